#pragma once

#include <QString>
#include <QStringList>

#include <memory>

class CGraphService;
class CTubeDocument;
class QWidget;

// What the quick-draw window (CQuickDrawDlg) needs of the program around
// it: the file choosers, the program's open and save routines applied to
// the window's own graph service, and the main window's document.  The
// command hub implements it for the run of the window.
class IQuickDrawHost
{
public:
    struct SaveChoice
    {
        bool accepted = false;
        QStringList files;
        QString nameFilter;
    };

    virtual ~IQuickDrawHost() = default;

    // The part files chosen in the open dialog with preview over that
    // parent; empty when it was cancelled.
    virtual QStringList ChoosePartFiles(const QString &p_nameFilter, const QString &p_settingsKey,
                                        QWidget *p_parent) = 0;
    virtual SaveChoice ChooseSaveFile(const QString &p_nameFilter, const QString &p_settingsKey) = 0;
    // The program's open of a part file, into that graph service: the file
    // kinds and parameters of the main window's open, the combine of a nest
    // result, then the program's current file path and the recent list.
    // False, with the operator told, when the file loads nothing: the path,
    // the list and the service's document stay as they were.
    virtual bool OpenPartFile(CGraphService &p_service, const QString &p_path) = 0;
    // The program's save of that service's document under the name with the
    // suffix of the filter; false, with the operator told and the current
    // file path kept, when nothing was written.
    virtual bool SavePartFile(CGraphService &p_service, const QString &p_fileName,
                              const QString &p_nameFilter) = 0;
    // The document of the main window; null when it shows none.
    virtual std::shared_ptr<CTubeDocument> MainDocument() const = 0;
    // Shows the document in the main window.
    virtual void HandOver(std::shared_ptr<CTubeDocument> p_document) = 0;
};
