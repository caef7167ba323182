#pragma once

#include <QDialog>
#include <QStandardPaths>
#include <QStringList>

class QFileDialog;

// The frame of the program's file dialogs: a frameless dialog with the
// program's title bar over an embedded, non-native file dialog that opens in
// the folder stored under its UI-settings key and, when a choice is
// accepted, stores the folder of that choice under the same key.  Each use
// names its own key, so uses keep their own last folders.
class CFileDialogFrame : public QDialog
{
    Q_OBJECT

public:
    QStringList SelectedFiles() const;
    QString SelectedNameFilter() const;

protected:
    // Builds the title bar and the embedded dialog, with its name filter,
    // start folder and the sidebar (the drives, then p_sidebarPlaces).
    CFileDialogFrame(QWidget *p_parent, const QString &p_nameFilter, const QString &p_settingsKey,
                     const QString &p_lookInLabel,
                     const QList<QStandardPaths::StandardLocation> &p_sidebarPlaces);

    QFileDialog *FileDialog() const { return m_fileDialog; }
    QWidget *TitleBar() const { return m_titleBar; }
    // Lays out the title bar over the embedded dialog in a fixed 900 x 600,
    // centred on the desktop and never at a negative position.
    void LayOutCentred();
    // Fixes the dialog's size at p_size, or larger where its laid-out parts
    // need more room: a translation's longer texts beside the file list.
    void FixSizeAtLeast(const QSize &p_size);
    // The folder stored for an accepted choice: the folder of the first path.
    virtual QString FolderToRemember(const QString &p_firstPath) const;

private:
    static QString PlaceName(QStandardPaths::StandardLocation p_place);
    // The drives, then the places, named in the operator's language.
    void setUpSidebar(const QList<QStandardPaths::StandardLocation> &p_places);
    void OnAccepted();
    void OnRejected();

    QString m_settingsKey;
    QFileDialog *m_fileDialog = nullptr;
    QWidget *m_titleBar = nullptr;
    QStringList m_selectedFiles;
};
