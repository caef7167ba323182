#pragma once

#include "CFileDialogFrame.h"
#include "widgets/BusyCursor.h"

#include <Standard_Handle.hxx>

class AIS_InteractiveContext;
class CGraph3DWidget;

// Chooses DXF drawings (the drawing to import, the drawing of a new part)
// beside a top view of the drawing under the cursor with its width and
// height.  The drawing is read on the GUI thread whenever the current file
// changes; nothing of one preview outlives the next change.
class CDxfPreviewDlg : public CFileDialogFrame
{
    Q_OBJECT

public:
    CDxfPreviewDlg(QString p_nameFilter, QString p_settingsKey, QWidget *p_parent);
    ~CDxfPreviewDlg() override;

    // Starts in that folder instead of the one stored under the settings key.
    void SetDirectory(const QString &p_path);
    CGraph3DWidget *Preview() const { return m_preview; }

private:
    void OnCurrentChanged(const QString &p_path);

    // Made first, so that it covers the making of the views.
    CBusyCursor m_busyCursor;
    CGraph3DWidget *m_preview;
};

// Displays the drawing of a DXF file and its "width×height" label in the
// context, without a redraw; nothing when the file gives no shape.
void ShowDxfPreview(const QString &p_path, const opencascade::handle<AIS_InteractiveContext> &p_context);
