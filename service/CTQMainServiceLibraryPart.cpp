// The hub's part of the part library: the dialog after the save prompt, and
// the part built from what the library left in the live values, shown and
// offered to nesting.
#include "service/CTQMainService.h"

#include "Graph/TubeDocument.h"
#include "geometry/TubeCore.h"
#include "import/HolePositionInfo.h"
#include "import/HoleShapeInfo.h"
#include "nc/OpenDocumentPath.h"
#include "params/ParaLiveValues.h"
#include "service/CHubDialogs.h"
#include "view/GraphService.h"
#include "widgets/MessageBoxes.h"

#include <Standard_Failure.hxx>

#include <algorithm>
#include <exception>

namespace {

enum LibraryEndStyle {
    SquareEnds = 0,
    LeftOblique = 1,
    BothOblique = 2,
    OneCurvedEnd = 3,
    TwoCurvedEnds = 4,
    RoundHole = 5,
    RectHole = 6,
    RhombusHole = 7,
    VGroove = 8
};

constexpr int RoundProfile = 0;
constexpr int RectProfile = 1;
constexpr double RhombusTurn = 45.0;
constexpr double VGrooveTurn = 180.0;

// The outline of the hole of a hole style.
HoleShapeInfo libraryHole(int p_style, const CSysPara &p_para)
{
    HoleShapeInfo hole;
    switch (p_style) {
    case RoundHole:
        hole.m_kind = HoleShapeInfo::Circle;
        hole.m_radius = p_para.m_contourCircleRadius;
        break;
    case RectHole:
    case RhombusHole:
        hole.m_kind = HoleShapeInfo::Rectangle;
        hole.m_width = p_para.m_contourRectWidth;
        hole.m_height = p_para.m_contourRectHeight;
        hole.m_radius = p_para.m_contourRectChamferRadius;
        hole.m_rotateAngle = p_style == RhombusHole ? RhombusTurn : 0.0;
        break;
    default:
        hole.m_kind = HoleShapeInfo::Vgroove;
        hole.m_width = p_para.m_contourVgrooveWidth;
        hole.m_height = p_para.m_contourVgrooveHeight;
        hole.m_radius = p_para.m_contourRectChamferRadius;
        hole.m_rotateAngle = VGrooveTurn;
        break;
    }
    return hole;
}

// Where the holes go: by angle round a round tube, on a numbered side of a
// rectangular one.  A V-groove is cut through, once.
HolePositionInfo libraryPlacement(int p_profile, int p_style, const CSysPara &p_para)
{
    const bool round = p_profile == RoundProfile;
    HolePositionInfo placement;
    placement.m_tubeType = round ? CircleTube : RectangleTube;
    placement.m_sideIndex = round ? 1 : p_para.m_contourAddSideIndex;
    placement.m_yDistance = p_para.m_contourYLeftDistance;
    placement.m_position = round ? p_para.m_contourXRotateAngle : p_para.m_contourXCenterDistance;
    placement.m_holeDepth = p_para.m_contourHoleDepth;
    placement.m_throughHole = p_para.m_contourHoleThrough;
    placement.m_arrayEnabled = p_para.m_enableContourArray;
    placement.m_yCount = p_para.m_contourArrayYNumber;
    placement.m_yStep = p_para.m_contourArrayYOffset;
    placement.m_arrayCount = round ? p_para.m_contourArrayBNumber : p_para.m_contourArrayXNumber;
    placement.m_arrayStep = round ? p_para.m_contourArrayBOffsetAngle : p_para.m_contourArrayXOffset;
    if (p_style == VGroove) {
        placement.m_throughHole = true;
        placement.m_arrayEnabled = false;
    }
    return placement;
}

// Builds the library part into the graph service; false when the sizes
// give no part or the profile is none of the library's.  The hole maker's
// exceptions reach the caller.
bool buildLibraryPart(CGraphService &p_graph, const CSysPara &p_para)
{
    const int profile = p_para.m_newPartProfile;
    if (profile != RoundProfile && profile != RectProfile)
        return false;
    const bool round = profile == RoundProfile;
    const double radius = std::max(p_para.m_shapeCircleRadius, CTQMainService::MinNewRoundRadius);
    const double width = p_para.m_shapeRectWidth;
    const double height = p_para.m_shapeRectHeight;
    const double corner = p_para.m_shapeRectChamferRadius;
    const double length = p_para.m_sidePartLength;
    const double wall = p_para.m_shapeTubeThickness;
    // A style the library does not know builds the square-ended tube.
    int style = p_para.m_libraryEndStyle;
    if (style < SquareEnds || style > VGroove)
        style = SquareEnds;
    if (style <= BothOblique) {
        const double left = style == SquareEnds ? 0.0 : p_para.m_sideLeftInclination;
        const double right = style == BothOblique ? p_para.m_sideRightInclination : 0.0;
        return round ? p_graph.NewRoundTube(radius, length, left, right)
                     : p_graph.NewRectTube(width, height, corner, length, left, right, wall);
    }
    if (style <= TwoCurvedEnds) {
        const int ends = style == OneCurvedEnd ? 1 : 2;
        return round ? p_graph.NewRoundTubeRoundEndCut(radius, length, ends)
                     : p_graph.NewRectTubeRoundEndCut(width, height, corner, length, ends);
    }
    const HoleShapeInfo hole = libraryHole(style, p_para);
    const HolePositionInfo placement = libraryPlacement(profile, style, p_para);
    return round ? p_graph.NewRoundTubeProfileEndCut(hole, placement, radius, length, wall)
                 : p_graph.NewRectTubeProfileEndCut(hole, placement, width, height, corner, length, wall);
}

} // namespace

void CTQMainService::NewComponent()
{
    if (!IsIdle() || !AskSaveCurrentGraphics())
        return;
    if (m_dialogs->RunPartLibrary())
        CreateComponent();
}

// A part that cannot be built is reported and changes nothing: the shown
// part keeps its path, and nothing unasked-for is offered to nesting.  A
// hole that takes the whole tube leaves a part without a single cut, not
// even its ends: that part is refused too, and the one shown before is
// shown again.
void CTQMainService::CreateComponent()
{
    if (!m_graphService)
        return;
    const std::shared_ptr<CTubeDocument> shown = m_graphService->Document();
    QString failure;
    bool built = false;
    try {
        built = buildLibraryPart(*m_graphService, *GetSysPara());
    } catch (const Standard_Failure &p_failure) {
        failure = QString::fromUtf8(p_failure.GetMessageString());
    } catch (const std::exception &p_failure) {
        failure = QString::fromUtf8(p_failure.what());
    }
    const std::shared_ptr<CTubeDocument> part = m_graphService->Document();
    if (built && part->IsContourListEmpty()) {
        built = false;
        failure = tr("no cut of the part is left");
        m_graphService->SetDocument(shown);
    }
    if (!built) {
        ShowWarningBox(failure.isEmpty() ? tr("The tube can not be built from these sizes")
                                         : tr("The part can not be built: %1").arg(failure));
        return;
    }
    SetOpenDocumentPath(QString());
    m_nestEngine.AddDocument(part, 1);
    ShowPartList();
    m_graphService->SetDocument(part);
    emit SignalNestPartChanged();
    m_breakPoint = CAxisCoord();
}
