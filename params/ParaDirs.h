#pragma once

#include <QString>

// Folders of the parameter files.  Each file exists twice: the working copy in
// the per-user folder and the installed copy in "Config" beside the program,
// which serves as default and fallback.

// First per-user application configuration location; empty when the platform
// has none.  Not created here.
QString GetUserConfigDir();

// The application folder followed by "/Config", created when missing.
QString GetAppConfigDir();

// "/Hard" and "/Layer" under each root, created (one level) when missing.
QString GetUserHardDir();
QString GetAppHardDir();
QString GetUserLayerDir();
QString GetAppLayerDir();
