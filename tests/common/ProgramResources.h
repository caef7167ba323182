#pragma once

#include <QFile>
#include <QFileInfo>
#include <QString>

// The program finds its pictures and style sheets under "Resources" of the
// application folder, its working folder; a test's run folder gets a link
// to the source tree's, so that the widgets show what the program shows.
inline void LinkProgramResources()
{
    if (!QFileInfo::exists("Resources"))
        QFile::link(QString(PELMORA_SOURCE_DIR) + "/Resources", "Resources");
}
