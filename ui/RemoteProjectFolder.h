#pragma once

#include <QString>

// The folder the remote operator program keeps its projects in: two levels
// above the program's working directory (the program folder), where the
// remote requests name a project by its folder and file name.  A remote save
// writes only into it.
class RemoteProjectFolder
{
public:
    // The folder, absolute and clean, without a trailing slash.
    static QString Base();
    // Whether the path names a file inside the folder: it begins with the
    // folder, has no ".." among its parts and no backslash (a folder
    // separator to the remote program), and ends in a file name.
    static bool Holds(const QString &p_path);
};
