#include "import/IGESTubePreviewer.h"

#include "platform/LabelFont.h"

#include <AIS_Shape.hxx>
#include <AIS_TextLabel.hxx>
#include <Graphic3d_NameOfMaterial.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Graphic3d_ZLayerId.hxx>
#include <Quantity_Color.hxx>
#include <TCollection_ExtendedString.hxx>

namespace {

const Quantity_NameOfColor kContourColor = Quantity_NameOfColor(229);
const Quantity_NameOfColor kWireColor = Quantity_NameOfColor(133);
const Quantity_NameOfColor kLabelColor = Quantity_NameOfColor(516);

void DisplayEdge(const opencascade::handle<AIS_InteractiveContext> &p_context,
                 const PathSegment &p_segment, Quantity_NameOfColor p_color, double p_width)
{
    Handle(AIS_Shape) shape = new AIS_Shape(p_segment.Edge());
    shape->SetColor(p_color);
    if (p_width > 0)
        shape->SetWidth(p_width);
    p_context->Display(shape, false);
}

void DisplayDescription(const opencascade::handle<AIS_InteractiveContext> &p_context,
                        const QString &p_text)
{
    Handle(AIS_TextLabel) label = new AIS_TextLabel();
    label->SetText(TCollection_ExtendedString(p_text.toUtf8().constData(), true));
    label->SetHeight(16);
    label->SetColor(kLabelColor);
    label->SetFont(LabelFontName());
    label->SetTransformPersistence(new Graphic3d_TransformPers(
        Graphic3d_TMF_TriedronPers, Aspect_TOTP_LEFT_UPPER, Graphic3d_Vec2i(5, 21)));
    label->SetZLayer(Graphic3d_ZLayerId_Topmost);
    label->SetHJustification(Graphic3d_HTA_LEFT);
    p_context->Display(label, false);
}

} // namespace

void IGESTubePreviewer::Display(const opencascade::handle<AIS_InteractiveContext> &p_context,
                                bool p_showRaw)
{
    for (const PathSegment &segment : m_contourEdges)
        DisplayEdge(p_context, segment, kContourColor, 1.5);
    for (const PathSegment &segment : m_wireEdges)
        DisplayEdge(p_context, segment, kWireColor, 0);
    const QString description = m_core.Description();
    if (!description.isEmpty())
        DisplayDescription(p_context, description);
    if (!p_showRaw)
        return;
    p_context->SetDisplayMode(AIS_Shaded, false);
    // The empty preview of a revolution part has no body: nothing to shade.
    if (m_core.Shape().IsNull()) {
        p_context->UpdateCurrentViewer();
        return;
    }
    Handle(AIS_Shape) body = new AIS_Shape(m_core.Shape());
    body->SetMaterial(Graphic3d_NOM_STEEL);
    p_context->Display(body, true);
}
