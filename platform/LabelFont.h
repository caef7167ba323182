#pragma once

// The font of the text labels in the 3-D views (part descriptions, preview
// labels) and of the whole interface in Chinese: a CJK-capable sans font that
// Debian installs with fonts-wqy-microhei, so Chinese texts show as well as
// Latin ones.
const char *LabelFontName();
