/*
 * Returns a string literal, which the caller must not free.
 */
#include "platform/LabelFont.h"

const char *LabelFontName()
{
    return "WenQuanYi Micro Hei";
}
