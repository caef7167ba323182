/*
 * Measures the straight distance between two picked points. The first click stores a point, from
 * which OnMouseMove draws a line to the cursor; the second click runs Measure, which prints the
 * differences, replaces the result label and removes the line. TakePoint decides what a click
 * yields and can be overridden for another way of picking.
 */
#include "view/RulerCmd.h"

#include "Graph/TubeContour.h"
#include "Tools/SysMessenger.h"
#include "geometry/ColorNumber.h"
#include "geometry/EdgeCurveHelpers.h"
#include "geometry/ViewLabel.h"
#include "view/Graph3DWidget.h"
#include "view/MeasureValueFormat.h"
#include "view/ViewConstants.h"

#include <AIS_InteractiveContext.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <V3d_View.hxx>

#include <cmath>

namespace {

constexpr int MeasureColour = 510;
constexpr double ResultLabelHeight = 24.0;
const Graphic3d_Vec2i ResultLabelOffset(30, 43);

// Measured points and differences are results for the operator, not
// command lines: they print even though the ruler has no name.
void PostMeasure(const QString &p_text)
{
    CSysMessenger::GetInstance()->OutputMsg(p_text, CommandLogColour, false, true);
}

} // namespace

// The base class gets neither a view nor a name here, so the ruler reaches the view through
// m_rulerView.
CRulerCmd::CRulerCmd(CGraph3DWidget *p_view)
    : m_rulerView(p_view)
{
}

CRulerCmd::~CRulerCmd()
{
    // A ruler dropped after its first point would otherwise leave its rubber line in the view.
    RemoveRubberLine(true);
}

void CRulerCmd::Activate()
{
    m_rulerView->EnableVertexSelect(true);
    m_rulerView->EnableContourSelect(false);
}

bool CRulerCmd::TakePoint(gp_Pnt &p_point) const
{
    const CTubeContour *contour = m_rulerView->SelectedContour();
    if (contour == nullptr)
        return false;
    const CurveParam picked = m_rulerView->SelectedPoint();
    // The pick is an edge index with a parameter on that edge, which is turned into a point in
    // space here.
    p_point = PointOnEdge(contour->EdgeList().EdgeAt(picked.index), picked.parameter);
    return true;
}

void CRulerCmd::OnClick(int, int)
{
    gp_Pnt point;
    // A click without a point changes nothing: a first point already taken is kept and the next
    // click can still complete the pair.
    if (!TakePoint(point))
        return;
    PostMeasure(tr("Selected Point: (%1, %2, %3)")
                    .arg(FormatMeasureValue(point.X()), FormatMeasureValue(point.Y()), FormatMeasureValue(point.Z())));
    if (!m_firstTaken) {
        m_first = point;
        m_firstTaken = true;
        m_rulerView->update();
        return;
    }
    m_second = point;
    // With the flag off, further mouse moves draw no new line.
    m_firstTaken = false;
    Measure();
}

void CRulerCmd::Measure()
{
    // The vector runs from first to second, so the differences carry a sign: (1, 2, 3) to (4, 6,
    // 3) gives 3, 4, 0 and a length of 5.
    const gp_Vec d(m_first, m_second);
    const double length = std::sqrt(d.X() * d.X() + d.Y() * d.Y() + d.Z() * d.Z());
    PostMeasure(tr("X: %1, Y: %2, Z: %3, Length: %4")
                    .arg(FormatMeasureValue(d.X()), FormatMeasureValue(d.Y()), FormatMeasureValue(d.Z()),
                         FormatMeasureValue(length)));
    ShowResult(tr("Measure Results %1 mm").arg(FormatMeasureValue(length)));
    RemoveRubberLine(true);
    m_pending = 0;
    m_rulerView->update();
}

void CRulerCmd::ShowResult(const QString &p_text)
{
    const opencascade::handle<AIS_InteractiveContext> &context = m_rulerView->Context();
    // The label outlives the ruler that made it. The view holds its handle, which lets a later
    // ruler take the old result away.
    if (!m_rulerView->GetMeasureText().IsNull())
        context->Remove(m_rulerView->GetMeasureText(), true);
    const opencascade::handle<AIS_TextLabel> label =
        MakeCornerLabel(p_text, MeasureColour, ResultLabelHeight, Aspect_TOTP_RIGHT_LOWER, ResultLabelOffset,
                        Graphic3d_HTA_RIGHT);
    context->Display(label, true);
    m_rulerView->SetMeasureText(label);
}

void CRulerCmd::OnMouseMove(int p_x, int p_y)
{
    if (m_firstTaken) {
        Standard_Real x = 0, y = 0, z = 0;
        // A pixel has no depth, so the converted point lies on the view's projection plane and not
        // on the part.
        m_rulerView->View()->Convert(p_x, p_y, x, y, z);
        // No redraw here, since displaying the new line below updates the viewer anyway.
        RemoveRubberLine(false);
        const gp_Pnt cursor(x, y, z);
        // An edge cannot be built between coincident points, and asking the failed builder for its
        // edge would throw.
        if (cursor.Distance(m_first) > gp::Resolution()) {
            m_rubberLine = new AIS_Shape(BRepBuilderAPI_MakeEdge(m_first, cursor).Edge());
            m_rubberLine->SetColor(ColorFromNumber(MeasureColour));
            m_rulerView->Context()->Display(m_rubberLine, true);
        }
    }
    m_rulerView->update();
}

void CRulerCmd::RemoveRubberLine(bool p_update)
{
    if (m_rubberLine.IsNull())
        return;
    m_rulerView->Context()->Remove(m_rubberLine, p_update);
    // Clearing the handle makes a repeated call harmless, as when the destructor runs after
    // Measure.
    m_rubberLine.Nullify();
}

std::shared_ptr<GraphOperateCommand> CRulerCmd::NextCommand()
{
    return std::make_shared<CRulerCmd>(m_rulerView);
}
