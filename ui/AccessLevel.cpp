/*
 * Holds the one definition behind the header's extern, starting at level 0.
 */
#include "AccessLevel.h"

int UserAccessLevel = 0;
