/*
 * Draws a hole outline, or holes on a tube, into a 3D view. Both Show functions hand their drawing
 * to redrawPreview, which empties the view, runs the drawing, turns a failure into a label and
 * fits the result. SetUpOutlinePreview prepares the outline's view.
 */
#include "ContourPreviews.h"

#include "Graph/TubeDocument.h"
#include "geometry/TubeCore.h"
#include "import/HolePositionInfo.h"
#include "import/HoleShapeInfo.h"
#include "import/HoleWireCreator.h"
#include "import/TubeBuilder.h"
#include "import/TubeHoleMaker.h"
#include "import/TubePreviewDisplay.h"
#include "view/Graph3DWidget.h"

#include <AIS_InteractiveContext.hxx>
#include <Standard_Failure.hxx>
#include <V3d_View.hxx>

#include <QCoreApplication>

#include <exception>
#include <functional>

namespace {

constexpr int PreviewFaultColour = 412;

void redrawPreview(CGraph3DWidget &p_preview, const std::function<void()> &p_draw)
{
    const opencascade::handle<V3d_View> &view = p_preview.View();
    const opencascade::handle<AIS_InteractiveContext> &context = p_preview.Context();
    view->SetImmediateUpdate(false);
    // Clears without redrawing, so the emptied view does not flash up before the new drawing.
    context->RemoveAll(false);
    QString failure;
    try {
        p_draw();
    } catch (const Standard_Failure &p_fault) {
        failure = QString::fromUtf8(p_fault.GetMessageString());
    } catch (const std::exception &p_fault) {
        failure = QString::fromUtf8(p_fault.what());
    }
    // Tests for null, not for empty: an exception with an empty message still gives a non-null
    // string and so still counts as a failure.
    if (!failure.isNull()) {
        // The drawing may have shown some objects before it threw; they are removed so that the
        // label stands alone.
        context->RemoveAll(false);
        DisplayPreviewLabel(context, QCoreApplication::translate("ContourPreviews", "No preview: %1").arg(failure),
                            PreviewFaultColour, false);
    }
    // The fit draws nothing: the paint asked for below draws the view once
    // (a view not shown yet, once it is shown).
    view->ZFitAll(1.0);
    view->FitAll(PreviewFitMargin, false);
    view->SetImmediateUpdate(true);
    p_preview.update();
}

} // namespace

// Nothing is drawn while the view is set up, which each step would
// otherwise do at once (a view not shown yet for nothing): the next paint
// draws it.
void SetUpOutlinePreview(CGraph3DWidget &p_view)
{
    const opencascade::handle<V3d_View> &view = p_view.View();
    // The call returns the previous setting, which is put back at the end.
    const bool immediateUpdate = view->SetImmediateUpdate(false);
    view->SetProj(V3d_Zpos);
    view->TriedronErase();
    p_view.EnableRotate(false);
    p_view.DrawTrihedron2d();
    view->SetImmediateUpdate(immediateUpdate);
}

void ShowOutlinePreview(CGraph3DWidget &p_view, const HoleShapeInfo &p_outline)
{
    // Capturing by reference works because redrawPreview runs the drawing before it returns.
    redrawPreview(p_view, [&p_view, &p_outline] {
        p_view.DrawTrihedron2d();
        HoleWireCreator creator;
        creator.SetContext(p_view.Context());
        creator.Create(p_outline);
        creator.Show();
    });
}

void ShowPlacementPreview(CGraph3DWidget &p_view, const std::shared_ptr<CTubeDocument> &p_tube,
                          const HoleShapeInfo &p_outline, const HolePositionInfo &p_placement)
{
    redrawPreview(p_view, [&] {
        // Leaves only the drawing, so the view is still emptied, fitted and repainted.
        if (!p_tube || p_tube->GetTubeCore().Shape().IsNull())
            return;
        TubeBuilder builder;
        builder.InitFromDocument(p_tube);
        TubeHoleMaker maker(builder);
        maker.SetContext(p_view.Context());
        // The outline has to exist before it can be placed, and the placement before the preview
        // is made from it.
        maker.m_holeWireCreator.Create(p_outline);
        maker.PlacePreview(p_placement);
        maker.MakePreview();
    });
}
