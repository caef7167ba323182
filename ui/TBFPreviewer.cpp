#include "ui/TBFPreviewer.h"

#include "import/TubePreviewDisplay.h"

void TBFPreviewer::Display(const opencascade::handle<AIS_InteractiveContext> &p_context, bool p_showRaw)
{
    m_document.SetContext(p_context);
    if (!m_document.GetContext().IsNull()) {
        // A previewer shown before in another view still has its
        // presentations: they go before the document shows itself again.
        m_document.DisplayContours(false);
        m_document.DisplayTubeWireframe(false);
        m_document.DisplayInfoLabel(false);
        m_document.DisplayChamferLabel(false);
        m_document.DisplaySectionOutline(false);
        m_document.DisplayTubeShaded(false);
        m_document.DisplayAll();
    }
    // The preview writes the tube's description in its own label, never the
    // document's labels.
    const QString description = m_document.GetTubeCore().Description();
    m_document.DisplayInfoLabel(false);
    if (!description.isEmpty())
        DisplayPreviewDescription(p_context, description);
    m_document.ShowTubeShaded(p_showRaw);
}
