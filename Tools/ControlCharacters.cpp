/*
 * Tests single UTF-16 code units against fixed ranges; the text check stops at the first match and
 * is false for empty text.
 */
#include "Tools/ControlCharacters.h"

#include <algorithm>

bool IsControlCharacter(QChar p_char)
{
    const ushort code = p_char.unicode();
    return code < 0x20 || (code >= 0x7F && code <= 0x9F) || code == 0x2028 || code == 0x2029;
}

bool HoldsControlCharacter(const QString &p_text)
{
    return std::any_of(p_text.cbegin(), p_text.cend(), IsControlCharacter);
}
