#pragma once

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

// The working directory two levels inside a folder of its own, put back
// afterwards: the folder is then the project folder.  It lies inside the
// case's temporary folder, so that a file that escaped it stays there too.
class ProjectFolderScope
{
public:
    ProjectFolderScope() : m_previous(QDir::currentPath())
    {
        QDir(m_root.path()).mkpath(QStringLiteral("projects/program/bin"));
        QDir::setCurrent(m_root.filePath(QStringLiteral("projects/program/bin")));
    }
    ~ProjectFolderScope() { QDir::setCurrent(m_previous); }
    ProjectFolderScope(const ProjectFolderScope &) = delete;
    ProjectFolderScope &operator=(const ProjectFolderScope &) = delete;

    // The folder as the working directory reaches it (links resolved).
    QString Path() const { return QFileInfo(m_root.filePath(QStringLiteral("projects"))).canonicalFilePath(); }

private:
    QTemporaryDir m_root;
    QString m_previous;
};
