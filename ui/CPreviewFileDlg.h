#pragma once

#include "CFileDialogFrame.h"
#include "ui/PreviewCache.h"
#include "widgets/BusyCursor.h"

#include <QSharedPointer>

class CGraph3DWidget;
class CParaItemWidget;

// Opens part files (".tbf", IGES, and for the remote interface ".3dprj")
// beside a 3D preview of the file under the cursor and the Manual values
// that govern how an IGES model becomes a tube ("Stretch Direction", "Tube
// Type", "Show Raw Graph"), edited in the live values, so that the preview
// shows what the import will build.  Previews are made by the program's
// preview controller in the background; those delivered are kept for the
// dialog's life.  Only the dialog built last receives the controller's
// previews.
class CPreviewFileDlg : public CFileDialogFrame
{
    Q_OBJECT

public:
    CPreviewFileDlg(QString p_nameFilter, QString p_settingsKey, QWidget *p_parent);
    ~CPreviewFileDlg() override;

    // Shows the preview of an existing file with one of the dialog's
    // suffixes: from the cache at once, else "Loading..." until the
    // controller delivers it.  Anything else leaves the preview as it is.
    void RequestPreview(const QString &p_path);
    // The same for a path the remote interface names: only a file in its
    // project folder.
    void RequestRemotePreview(const QString &p_path);

    CGraph3DWidget *Preview() const { return m_preview; }
    CParaItemWidget *ParaPage() const { return m_paraPage; }
    const PreviewCache &Cache() const { return m_previewCache; }

public slots:
    // Keeps and shows a previewer; null shows "Fault File!".
    void SlotUpdatePreviewer(QSharedPointer<ITubePreviewer> p_preivewer, PreveiwPara p_par);

private:
    void OnParaValueChanged();
    bool IsPreviewable(const QString &p_path) const;
    void ShowLoading();

    // Made first, so that it covers the making of the views.
    CBusyCursor m_busyCursor;
    CGraph3DWidget *m_preview;
    CParaItemWidget *m_paraPage;
    QStringList m_suffixes;
    PreviewCache m_previewCache;
};
