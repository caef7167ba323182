// The stair railing: its dialog and the four members built from the live
// values, each offered for nesting.
#include "service/CTQMainService.h"

#include "geometry/TubeCore.h"
#include "import/HolePositionInfo.h"
#include "import/HoleShapeInfo.h"
#include "nc/OpenDocumentPath.h"
#include "params/ParaLiveValues.h"
#include "service/CHubDialogs.h"
#include "ui/GraphLoadDlg.h"
#include "view/GraphService.h"
#include "widgets/MessageBoxes.h"

#include <Standard_Failure.hxx>

#include <QApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

namespace {

constexpr int RectangleTubeMaterial = 1;
// The railing's angle without the angle setting: the stair's rise is 0.
constexpr double LevelRailingAngle = 90.0;
constexpr int ColumnCount = 2;
constexpr int CrosspieceCount = 2;
constexpr int SurfacePipeCount = 1;

bool isRectangular(const CRailingMember &p_member)
{
    return p_member.material == RectangleTubeMaterial;
}

// The railing's angle in degrees: the operator's when the setting is on,
// otherwise that of a stair without rise.
double railingAngle(const CSysPara &p_para)
{
    return p_para.m_enableStairRailingAngle ? p_para.m_stairRailingAngle : LevelRailingAngle;
}

// The cotangent, exactly 0 at 90 degrees: a level railing has its cuts on the
// ends, not a rounding error beside them.
double cotangentOfDegrees(double p_degrees)
{
    return p_degrees >= LevelRailingAngle ? 0.0 : 1.0 / std::tan(p_degrees * M_PI / 180.0);
}

// A member's section as the outline of the cut another member passes
// through: the rounded rectangle or the circle.
HoleShapeInfo sectionOutline(const CRailingMember &p_member)
{
    HoleShapeInfo outline;
    if (isRectangular(p_member)) {
        outline.m_kind = HoleShapeInfo::Rectangle;
        outline.m_width = p_member.rectWidth;
        outline.m_height = p_member.rectHeight;
        outline.m_radius = p_member.chamferRadius;
    } else {
        outline.m_kind = HoleShapeInfo::Circle;
        outline.m_radius = p_member.circleRadius;
    }
    return outline;
}

// Half of a member's section along the tube it passes through.
double halfHeight(const CRailingMember &p_member)
{
    return isRectangular(p_member) ? p_member.rectHeight / 2.0 : p_member.circleRadius;
}

// A through cut into the tube at p_distance along it, as deep as p_depth,
// tilted along the tube by the railing's slope (none on a level railing).
HolePositionInfo railCut(const CRailingMember &p_tube, double p_distance, double p_depth, double p_angle)
{
    HolePositionInfo placement;
    placement.m_tubeType = isRectangular(p_tube) ? 0 : int(CircleTube);
    placement.m_size = isRectangular(p_tube) ? p_tube.rectWidth : p_tube.circleRadius;
    placement.m_yDistance = p_distance;
    placement.m_holeDepth = p_depth;
    placement.m_throughHole = true;
    placement.m_rotateAroundX = p_angle - LevelRailingAngle;
    return placement;
}

// A plain tube of the member's section and length.
bool newPlainTube(CGraphService &p_graph, const CRailingMember &p_member, double p_length)
{
    if (isRectangular(p_member))
        return p_graph.NewRectTube(p_member.rectWidth, p_member.rectHeight, p_member.chamferRadius, p_length, 0,
                                   0, p_member.tubeThickness);
    return p_graph.NewRoundTube(p_member.circleRadius, p_length, 0, 0, p_member.tubeThickness);
}

// A tube of the member's section and length with the cuts made into it.
bool newCutTube(CGraphService &p_graph, const CRailingMember &p_member, double p_length,
                const HoleShapeInfo &p_outline, const HolePositionInfo &p_placement)
{
    if (isRectangular(p_member))
        return p_graph.NewRectTubeProfileEndCut(p_outline, p_placement, p_member.rectWidth, p_member.rectHeight,
                                                p_member.chamferRadius, p_length, p_member.tubeThickness);
    return p_graph.NewRoundTubeProfileEndCut(p_outline, p_placement, p_member.circleRadius, p_length,
                                             p_member.tubeThickness);
}

// Runs one member's build; a refusal or a fault of the modelling counts as
// not built.
bool built(const std::function<bool()> &p_build)
{
    try {
        return p_build();
    } catch (const Standard_Failure &) {
        return false;
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

void CTQMainService::NewRailComponent()
{
    if (!IsIdle() || !AskSaveCurrentGraphics() || !m_dialogs->RunRailComponent())
        return;
    GraphLoadDlg busy(tr("Graph Create......"));
    busy.setModal(true);
    busy.show();
    busy.raise();
    QApplication::processEvents();
    CreateRailComponent();
    busy.close();
}

void CTQMainService::CreateRailComponent()
{
    if (!m_graphService)
        return;
    CGraphService &graph = *m_graphService;
    const CSysPara &para = *GetSysPara();
    const CRailingMember &crosspiece = para.m_railingMembers[RailingCrosspiece];
    const CRailingMember &column = para.m_railingMembers[RailingColumn];
    const CRailingMember &montant = para.m_railingMembers[RailingMontant];
    const CRailingMember &surfacePipe = para.m_railingMembers[RailingSurfacePipe];
    const double angle = railingAngle(para);
    const double cotangent = cotangentOfDegrees(angle);
    const int montantCount = std::max(para.m_railingMontantCount, 0);

    QStringList failed;
    std::shared_ptr<CTubeDocument> lastOffered;
    // Each member built is offered that many times; the last one offered is
    // shown (a member half built is not).
    const auto offer = [&](const QString &p_name, int p_planCount, const std::function<bool()> &p_build) {
        if (!built(p_build)) {
            failed << p_name;
            return;
        }
        lastOffered = graph.Document();
        m_nestEngine.AddDocument(lastOffered, p_planCount);
    };

    // Without montants there is nothing to offer of them.
    if (montantCount > 0)
        offer(tr("montant"), montantCount, [&] { return newPlainTube(graph, montant, para.m_railingMontantHeight); });
    offer(tr("surface pipe"), SurfacePipeCount,
          [&] { return newPlainTube(graph, surfacePipe, para.m_railingSurfacePipeLength); });

    // The column's top takes the surface pipe at the railing's angle.
    const double pipeReach = halfHeight(surfacePipe) * cotangent;
    offer(tr("column"), ColumnCount, [&] {
        return newCutTube(graph, column, para.m_railingColumnHeight, sectionOutline(surfacePipe),
                          railCut(column, pipeReach, pipeReach + column.tubeThickness, angle));
    });

    // The crosspiece runs along the slope; the montants pass through it,
    // evenly spread between the end distances, and its ends take the columns.
    const double length = para.m_stairWidth / std::sin(angle * M_PI / 180.0);
    offer(tr("crosspiece"), CrosspieceCount, [&] {
        if (montantCount == 0) {
            if (!newPlainTube(graph, crosspiece, length))
                return false;
        } else {
            const double firstMontant = halfHeight(montant) + para.m_railingBothEndsDistance;
            HolePositionInfo montants = railCut(crosspiece, firstMontant,
                                                halfHeight(montant) * cotangent + crosspiece.tubeThickness, angle);
            montants.m_arrayEnabled = true;
            montants.m_yCount = montantCount;
            // One montant needs no spacing: it stands at the first place.
            montants.m_yStep = montantCount > 1 ? (length - 2.0 * firstMontant) / (montantCount - 1) : 0.0;
            if (!newCutTube(graph, crosspiece, length, sectionOutline(montant), montants))
                return false;
        }
        const double columnReach = halfHeight(column) * cotangent;
        HolePositionInfo columns = railCut(crosspiece, columnReach, columnReach + crosspiece.tubeThickness, angle);
        columns.m_arrayEnabled = true;
        columns.m_yCount = 2;
        columns.m_yStep = length;
        return graph.NewModelTubeWithCuts(sectionOutline(column), columns, graph.Document(), length);
    });

    if (!failed.isEmpty())
        ShowWarningBox(tr("The railing's %1 can not be built from these sizes").arg(failed.join(", ")));
    // Nothing built leaves the shown part with its own path.
    if (!lastOffered)
        return;
    ShowPartList();
    SetOpenDocumentPath(QString());
    graph.SetDocument(lastOffered);
    emit SignalNestPartChanged();
    m_breakPoint = CAxisCoord();
}
