#pragma once

// The font of the text labels in the 3-D views (part descriptions, preview
// labels): a CJK-capable sans font that Debian installs with
// fonts-wqy-microhei, so Chinese part names show as well as Latin ones.
const char *LabelFontName();
