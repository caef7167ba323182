#pragma once

// The operator's access level: 0 from the start of the program until a
// password is accepted, then the level of that code (1 to 4), replaced (not
// raised) by every accepted code.  Never stored.  GUI thread only.
extern int UserAccessLevel;
