// The editing commands of the hub: each checks the machine state and the
// document, asks for its values where it has any, and hands a new editing
// command to the 3D view, which runs it and records it in the history.
#include "service/CTQMainService.h"

#include "Graph/TubeDocument.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "service/BusyScope.h"
#include "service/CHubDialogs.h"
#include "view/ArrayContourCmd.h"
#include "view/BDirRotateCmd.h"
#include "view/BreakContourCmd.h"
#include "view/ClearColdPointCmd.h"
#include "view/ClearGuideLineCmd.h"
#include "view/ClearMicroLinkCmd.h"
#include "view/ColdPointCmd.h"
#include "view/CombineContourCmd.h"
#include "view/CombineLinkContourCmd.h"
#include "view/ContourEdgeGapCmd.h"
#include "view/ContourGapCmd.h"
#include "view/ContourHGapCmd.h"
#include "view/ContourReplacePtCmd.h"
#include "view/CutContourCmd.h"
#include "view/EmptyCmd.h"
#include "view/FlipTubeCmd.h"
#include "view/FlyCutCmd.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "view/GuideLineCmd.h"
#include "view/InnerContourCutCmd.h"
#include "view/MicroLinkCmd.h"
#include "view/NodePointCmd.h"
#include "view/OffsetContourCmd.h"
#include "view/ReverseContourCmd.h"
#include "view/ReverseOutSideCmd.h"
#include "view/StartPointCmd.h"
#include "view/WeldJointCmd.h"
#include "view/XDirTranslateCmd.h"
#include "view/XYPlnCutCmd.h"
#include "view/YDirTranslateCmd.h"
#include "widgets/MessageBoxes.h"

#include <gp_Ax1.hxx>

#include <cmath>

namespace {
// Angles are kept in degrees in the parameters, while Open CASCADE rotations and the editing
// commands here are given radians: 90 becomes about 1.5708.
double radians(double p_degrees)
{
    return p_degrees * M_PI / 180.0;
}

// The parameter pages of the editing dialogs, first and last entry.
const QString GuideLineFirst = "{F9925DDE-2D0F-4306-9874-B3011AAB0843}";
const QString GuideLineLast = "{F2227FD0-FE25-4342-A6CC-548BCF4FF3BA}";
// An id without a First or Last partner stands for a page of one entry and is passed to askManual
// as both ends of the range. FilletRadius is the exception: SectionInfo looks it up in the
// catalogue itself.
const QString MicroLinkLength = "{C1B6FBEB-B4F4-4DFE-8DC5-33EBBDCD0BD2}";
const QString FlatMoveFirst = "{CCEBED7E-7F9C-4CAA-BFF5-0EFDF43B4DB2}";
const QString FlatMoveLast = "{6CC242C8-008F-4E8E-BBD2-3ECEACDFCEB5}";
const QString RoundMoveFirst = "{204B3F74-755D-4454-892B-855D1AA9524A}";
const QString RoundMoveLast = "{2CD6874F-C7B1-4575-811D-47FA5EA60DD9}";
const QString GapLength = "{CB1EA809-0C71-474D-9237-1DB895667500}";
const QString OffsetFirst = "{75966635-194B-4692-BAB7-FBFD426A1EB2}";
const QString OffsetLast = "{0EF8D0A6-CC1F-4214-A117-C4F8B14A78AA}";
const QString CombineLead = "{0A14D050-CA57-4886-8E0B-344CB1522F3C}";
const QString MergedPathsOnly = "{9171AB6A-8E62-4841-AC43-2271DAE8F687}";
const QString FlyCutFirst = "{48724F1A-F4A4-43F8-9C8E-3DC4599B0BC8}";
const QString FlyCutLast = "{9FB6E9BD-9FD4-450F-B21B-5170F07EEBAF}";
const QString ArrayFirst = "{825F4746-4F66-4191-A251-7CFDDC65F630}";
const QString ArrayLast = "{ABA8A36A-90C2-42D0-A22B-B11548CA33B2}";
const QString ReplaceFirst = "{17C8021F-EDEB-4CFC-9EE2-A6D97BC351D0}";
const QString ReplaceLast = "{A6F3B230-D1AA-4ED6-BC01-18111FE7B118}";
const QString CutDownFirst = "{73526B19-AF1C-4681-AAA7-148C3A9844A3}";
const QString CutDownLast = "{1C9317C3-8C79-43DB-8115-DE2E08AAD79D}";
const QString EdgeGapFirst = "{812EE45C-1382-49AE-891F-19584397B921}";
const QString EdgeGapLast = "{11BB0B2A-DAB3-4AFE-B031-210CBA385793}";
const QString FilletRadius = "{B1570F71-9141-4327-978A-F8E6EBDF7783}";
// The square chamfer may exceed the corner radius by this much.
constexpr double ChamferBeyondCorner = 3.0;
} // namespace

// The tube's axis Y turned to the cut plane's normal: through (0, d, 0), its
// direction -Y tilted by the angle about Z (direction 1) or X (any other).
gp_Ax1 CTQMainService::FixedLengthCutAxis(double p_yDistance, int p_rotateAxis, double p_angleDegrees)
{
    const gp_Pnt point(0.0, p_yDistance, 0.0);
    gp_Ax1 axis(point, gp_Dir(0.0, -1.0, 0.0));
    // The turning axis runs through the same point, so the rotation tilts the direction and leaves
    // the point where it is. With distance 100 and 30 degrees the point stays (0, 100, 0); the
    // direction becomes (0.5, -0.866, 0) about Z and (0, -0.866, -0.5) about X.
    const gp_Ax1 turnAbout(point, p_rotateAxis == 1 ? gp_Dir(0.0, 0.0, 1.0) : gp_Dir(1.0, 0.0, 0.0));
    return axis.Rotated(turnAbout, radians(p_angleDegrees));
}

// The common guard of the editing commands: machine idle, a document with content, and a view to
// work in. Code behind it uses view() and the document without testing them again, so a new
// command that skips this guard needs its own checks.
bool CTQMainService::CanEdit() const
{
    return IsIdle() && !IsDocumentEmpty() && view();
}

// The cursor stays until something else sets it, and it carries meaning: Measure takes a cross
// cursor as the sign that a point-picking tool is active. The overload without a cursor leaves the
// present one in place.
void CTQMainService::runEdit(std::shared_ptr<GraphOperateCommand> p_command, Qt::CursorShape p_cursor)
{
    view()->setCursor(p_cursor);
    runEdit(std::move(p_command));
}

// Dereferences view() unchecked, so callers must have made sure that there is one, through CanEdit
// or a test of their own.
void CTQMainService::runEdit(std::shared_ptr<GraphOperateCommand> p_command)
{
    view()->SetGraphOperateCmd(std::move(p_command));
}

// Tells only whether to go on. The values themselves are not returned: callers read them from
// GetSysPara() after a true result, so they must not copy them before asking.
bool CTQMainService::askManual(const QString &p_firstGuid, const QString &p_lastGuid)
{
    return m_dialogs->EditManualParameters(p_firstGuid, p_lastGuid);
}

void CTQMainService::Intersect()
{
    if (CanEdit())
        runEdit(std::make_shared<CXYPlnCutCmd>(view(), true));
}

void CTQMainService::ClearIntersect()
{
    if (CanEdit())
        runEdit(std::make_shared<CXYPlnCutCmd>(view(), false));
}

void CTQMainService::CutDown()
{
    // The cut plane sits at the origin with its normal along -Y, the same axis FixedLengthCutAxis
    // gives for distance 0 and angle 0. The false marks it off from the fixed-length cut, which
    // passes true.
    if (CanEdit())
        runEdit(std::make_shared<CCutContourCmd>(view(), false, gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, -1, 0))));
}

void CTQMainService::FixedLengthCutDown()
{
    if (!CanEdit() || !askManual(CutDownFirst, CutDownLast))
        return;
    const CSysPara &para = *GetSysPara();
    runEdit(std::make_shared<CCutContourCmd>(
        view(), true, FixedLengthCutAxis(para.m_yAxisLeftSideDistance, para.m_cutDownRotateAxis,
                                         para.m_cutDownRotateAngle)));
}

void CTQMainService::ReplacePt()
{
    if (CanEdit() && askManual(ReplaceFirst, ReplaceLast))
        setReplacePt();
}

// Applies the stored values without asking. ReplacePt comes here after its dialog, and the guard
// is repeated because the method can also be entered directly.
void CTQMainService::setReplacePt()
{
    const CSysPara &para = *GetSysPara();
    if (CanEdit())
        runEdit(std::make_shared<CContourReplacePtCmd>(view(), para.m_replaceGraphType == 0, para.m_replaceMaxRadius));
}

void CTQMainService::ClearReplacePt()
{
    // Clearing uses the same command as applying, with a maximum radius of 0. ClearGap,
    // ClearOffset and ClearLUPath follow the same pattern with a zero length.
    if (CanEdit())
        runEdit(std::make_shared<CContourReplacePtCmd>(view(), GetSysPara()->m_replaceGraphType == 0, 0.0));
}

void CTQMainService::CombineContour()
{
    if (CanEdit() && askManual(CombineLead, CombineLead))
        runEdit(std::make_shared<CCombineContourCmd>(view(), true, true, GetSysPara()->m_aloneEdgesCombinedSingleLead));
}

void CTQMainService::StraightLineFlyCut()
{
    if (!CanEdit() || !askManual(FlyCutFirst, FlyCutLast))
        return;
    const CSysPara &para = *GetSysPara();
    runEdit(std::make_shared<CFlyCutCmd>(view(), true, true, para.m_flyCutStartPosition,
                                         para.m_allowableDeviationDistance, para.m_smoothConnectionMaxDistance));
}

// The ribbon keeps the button; fly cuts along circles are not made.
void CTQMainService::CircleFlyCut()
{
    if (IsIdle())
        IsDocumentEmpty();
}

void CTQMainService::ClearFlyCut()
{
    if (CanEdit())
        runEdit(std::make_shared<CFlyCutCmd>(view(), false, true, 0, 0.0, 0.0));
}

void CTQMainService::LUHPath()
{
    if (!CanEdit() || !askManual(EdgeGapFirst, EdgeGapLast))
        return;
    // One parameter page serves both kinds of tube; only the command differs. H-shaped tubes get
    // the H gap command and every other type the edge gap command, both with the same length and
    // the same only-selected switch.
    if (m_graphService->Document()->GetTubeCore().Type() == HShapeTube)
        setHPath();
    else
        setLUPath();
}

// The remote interfaces call the apply members directly: they get the guard
// of their ribbon partner.
void CTQMainService::setLUPath()
{
    const CSysPara &para = *GetSysPara();
    if (CanEdit())
        runEdit(std::make_shared<CContourEdgeGapCmd>(view(), para.m_edgeGapLength, para.m_edgeGapOnlySelected));
}

void CTQMainService::setHPath()
{
    const CSysPara &para = *GetSysPara();
    if (CanEdit())
        runEdit(std::make_shared<CContourHGapCmd>(view(), para.m_edgeGapLength, para.m_edgeGapOnlySelected));
}

void CTQMainService::ClearLUPath()
{
    // The only-selected argument is fixed to true here, whatever m_edgeGapOnlySelected says.
    if (CanEdit())
        runEdit(std::make_shared<CContourEdgeGapCmd>(view(), 0.0, true));
}

void CTQMainService::setInnerContour()
{
    if (CanEdit())
        runEdit(std::make_shared<CInnerContourCutCmd>(view(), true));
}

void CTQMainService::ClearInnerContour()
{
    if (CanEdit())
        runEdit(std::make_shared<CInnerContourCutCmd>(view(), false));
}

void CTQMainService::GuideLine()
{
    if (CanEdit() && askManual(GuideLineFirst, GuideLineLast))
        ApplyGuideLine();
}

// Uses the stored type, length and angle without a dialog. Only the angle is converted, from
// degrees to radians; the length goes through as it is.
void CTQMainService::ApplyGuideLine()
{
    const CSysPara &para = *GetSysPara();
    if (CanEdit())
        runEdit(std::make_shared<CGuideLineCmd>(view(), para.m_guideLineType, para.m_guideLineLength,
                                                radians(para.m_guideLineAngle)));
}

void CTQMainService::ClearGuideLine()
{
    if (CanEdit())
        runEdit(std::make_shared<CClearGuideLineCmd>(view()));
}

void CTQMainService::ManualMicroLink()
{
    // Starts the same command as MicroLinkSettings, with the stored length. The split cursor shows
    // that the tool is at work in the view, and ClearMicroLink sets the arrow again.
    if (CanEdit())
        runEdit(std::make_shared<CMicroLinkCmd>(view(), GetSysPara()->m_microLinkLength), Qt::SplitHCursor);
}

// Runs on an empty document too: the length may be set before a part is open.
void CTQMainService::MicroLinkSettings()
{
    // CanEdit would refuse an empty document, so its other two conditions are tested one by one.
    // The view is still required, because runEdit dereferences it.
    if (IsIdle() && view() && askManual(MicroLinkLength, MicroLinkLength))
        runEdit(std::make_shared<CMicroLinkCmd>(view(), GetSysPara()->m_microLinkLength));
}

void CTQMainService::ClearMicroLink()
{
    if (CanEdit())
        runEdit(std::make_shared<CClearMicroLinkCmd>(view()), Qt::ArrowCursor);
}

void CTQMainService::ReverseDir()
{
    if (CanEdit())
        runEdit(std::make_shared<CReverseContourCmd>(view()));
}

void CTQMainService::ReverseInOut()
{
    if (CanEdit())
        runEdit(std::make_shared<CReverseOutSideCmd>(view()));
}

// The flipped part is ordered again from its new front end.
void CTQMainService::FlipTube()
{
    if (!CanEdit())
        return;
    runEdit(std::make_shared<CFlipTubeCmd>(view()));
    // Has to come after the flip: sorted before it, the contours would be ordered by the positions
    // they are about to leave.
    SortByAscendY();
}

void CTQMainService::ContourMove()
{
    if (!CanEdit())
        return;
    const int type = m_graphService->Document()->GetTubeCore().Type();
    // Round and revolution tubes can turn their contours about the tube, so they have a parameter
    // page and a direction setting of their own.
    const bool turning = type == CircleTube || type == RevolutionTube;
    if (!(turning ? askManual(RoundMoveFirst, RoundMoveLast) : askManual(FlatMoveFirst, FlatMoveLast)))
        return;
    const CSysPara &para = *GetSysPara();
    // One field holds the amount for all three moves, and its unit depends on the branch taken
    // below. A value of 90 on a round tube with direction 0 is an angle, passed on as about 1.5708
    // radians; with any other direction it is a length of 90 along Y.
    const double distance = para.m_contourMoveDistance;
    const int direction = turning ? para.m_rotaryMoveDirection : para.m_contourMoveDirection;
    if (direction != 0)
        runEdit(std::make_shared<CYDirTranslateCmd>(view(), distance));
    else if (turning)
        runEdit(std::make_shared<CBDirRotateCmd>(view(), radians(distance)));
    else
        runEdit(std::make_shared<CXDirTranslateCmd>(view(), distance));
}

// Moves by the stored values without a dialog. Only the flat-move direction is read: 0 shifts
// along X, 1 along Y, and any other value does nothing. The tube type plays no part here.
void CTQMainService::setContourMove()
{
    if (!CanEdit())
        return;
    const CSysPara &para = *GetSysPara();
    if (para.m_contourMoveDirection == 0)
        runEdit(std::make_shared<CXDirTranslateCmd>(view(), para.m_contourMoveDistance));
    else if (para.m_contourMoveDirection == 1)
        runEdit(std::make_shared<CYDirTranslateCmd>(view(), para.m_contourMoveDistance));
}

void CTQMainService::Gap()
{
    if (CanEdit() && askManual(GapLength, GapLength))
        setGap();
}

// Shared by the Gap dialog and by direct callers, so it tests CanEdit itself even though Gap has
// just done so.
void CTQMainService::setGap()
{
    if (CanEdit())
        runEdit(std::make_shared<CContourGapCmd>(view(), GetSysPara()->m_gapLength));
}

void CTQMainService::ClearGap()
{
    if (CanEdit())
        runEdit(std::make_shared<CContourGapCmd>(view(), 0.0));
}

void CTQMainService::Offset()
{
    if (CanEdit() && askManual(OffsetFirst, OffsetLast))
        setOffset();
}

// Offset type 1 puts the kerf to the other side of the contour.
void CTQMainService::setOffset()
{
    const CSysPara &para = *GetSysPara();
    // The side is carried by the sign of the length: a length of 0.1 is passed as -0.1 for type 1
    // and as 0.1 for any other type.
    if (CanEdit())
        runEdit(std::make_shared<COffsetContourCmd>(view(), para.m_offsetType == 1 ? -para.m_offsetLength
                                                                                   : para.m_offsetLength));
}

void CTQMainService::ClearOffset()
{
    if (CanEdit())
        runEdit(std::make_shared<COffsetContourCmd>(view(), 0.0));
}

// Maps a property number to its clear method. The called methods test CanEdit themselves, so no
// guard is needed here, and a call on a busy machine or an empty document changes nothing.
void CTQMainService::clearProperty(int p_type)
{
    switch (p_type) {
    case 0:
        // Number 0 runs the listed clear methods in this order, each handing its own command to
        // the view. A property not in the list, such as fly cuts or cooling points, keeps its
        // state; a new clear method must be added here to take part.
        for (Command clear : {&CTQMainService::ClearGuideLine, &CTQMainService::ClearGap, &CTQMainService::ClearMicroLink,
                              &CTQMainService::ClearOffset, &CTQMainService::ClearIntersect,
                              &CTQMainService::ClearReplacePt, &CTQMainService::ClearWeldCompensation})
            (this->*clear)();
        break;
    case 1:
        ClearGuideLine();
        break;
    case 2:
        ClearGap();
        break;
    case 3:
        ClearMicroLink();
        break;
    // Two numbers share the offset, since one command covers both.
    case 4:
    case 8:
        ClearOffset();
        break;
    case 6:
        ClearIntersect();
        break;
    case 7:
        ClearReplacePt();
        break;
    case 9:
        ClearWeldCompensation();
        break;
    // Numbers without a case, 5 among them, are ignored without a message.
    default:
        break;
    }
}

// Puts the view back to plain selection: the empty command takes the place of whatever tool was
// active and the arrow replaces its cursor. It does not ask for a document, so it also works
// before a part is open.
void CTQMainService::SelectMode()
{
    if (!IsIdle() || !view())
        return;
    runEdit(std::make_shared<CEmptyCmd>(view()), Qt::ArrowCursor);
    // The advanced mode selects single contours.
    view()->SetContourGroupSelectMode(m_advancedSelect ? SingleContourSelect : WholeGroupSelect);
}

void CTQMainService::AdvSelectMode()
{
    // Tested before the flag is flipped. SelectMode would refuse on a busy machine anyway, and the
    // flag would then no longer match the selection mode of the view.
    if (!IsIdle())
        return;
    m_advancedSelect = !m_advancedSelect;
    SelectMode();
}

void CTQMainService::NodePt()
{
    // The cross cursor is more than decoration: with it set, the next call of Measure ends this
    // tool instead of starting the ruler. The same goes for StartPt and CoolPt.
    if (CanEdit())
        runEdit(std::make_shared<CNodePointCmd>(view()), Qt::CrossCursor);
}

void CTQMainService::StartPt()
{
    if (CanEdit())
        runEdit(std::make_shared<CStartPointCmd>(view()), Qt::CrossCursor);
}

void CTQMainService::BreakContour()
{
    if (CanEdit())
        runEdit(std::make_shared<CBreakContourCmd>(view()), Qt::IBeamCursor);
}

void CTQMainService::CombineLinkContour()
{
    if (CanEdit() && askManual(MergedPathsOnly, MergedPathsOnly))
        runEdit(std::make_shared<CCombineLinkContourCmd>(view(), GetSysPara()->m_onlyMergedKnifePaths));
}

void CTQMainService::CoolPt()
{
    if (CanEdit())
        runEdit(std::make_shared<CColdPointCmd>(view()), Qt::CrossCursor);
}

void CTQMainService::ClearCoolPt()
{
    // Sets the arrow again, which also takes away the cross that CoolPt put up, so Measure no
    // longer sees a tool running.
    if (CanEdit())
        runEdit(std::make_shared<CClearColdPointCmd>(view()), Qt::ArrowCursor);
}

void CTQMainService::WeldCompensation()
{
    // The flag chooses between setting the compensation and removing it; ClearWeldCompensation
    // passes false to the same command.
    if (CanEdit())
        runEdit(std::make_shared<CWeldJointCmd>(view(), true));
}

void CTQMainService::ClearWeldCompensation()
{
    if (CanEdit())
        runEdit(std::make_shared<CWeldJointCmd>(view(), false));
}

void CTQMainService::Array()
{
    if (CanEdit() && askManual(ArrayFirst, ArrayLast))
        ApplyArray();
}

// Array type 0 asks for the clear gap between copies: the copied contours'
// length along the tube is added to get the pitch.
void CTQMainService::ApplyArray()
{
    if (!CanEdit())
        return;
    const CSysPara &para = *GetSysPara();
    // The array takes its choice of contours from m_replaceOnlySelected, so a change to that
    // switch affects this command too.
    const bool selectedOnly = para.m_replaceOnlySelected;
    const std::vector<CTubeContour *> contours =
        selectedOnly ? view()->SelectedContours() : m_graphService->Document()->GetContourPointers();
    // With only-selected on and nothing selected there is nothing to copy, and no command reaches
    // the view.
    if (contours.empty())
        return;
    double spacing = para.m_arrayOffsetDistance;
    // For any other type the entered distance already is the pitch. For type 0, a gap of 5 between
    // contours that reach from Y 10 to Y 40 gives 5 + 30 = 35 from one copy to the next.
    if (para.m_arrayType == 0) {
        const Bnd_Box box = GetCutPathsBox(contours);
        // Asking a void box for its corners raises an exception in Open CASCADE, so contours
        // without any extent leave the entered distance as the pitch.
        if (!box.IsVoid())
            spacing += std::fabs(box.CornerMax().Y() - box.CornerMin().Y());
    }
    // The same flag that chose the contours measured above goes along, so the pitch and the
    // copying rest on one choice.
    runEdit(std::make_shared<CArrayContourCmd>(view(), para.m_arrayTotalNumber, spacing, selectedOnly));
}

// A standard hole cut into the tube, in a dialog that replaces the document
// by the part rebuilt with it.  Flat parts, models and no tube take none.
void CTQMainService::AddContour()
{
    if (m_busy || !IsIdle() || !view())
        return;
    if (IsDocumentEmpty()) {
        ShowWarningBox(tr("Please load graphics before add contour"));
        return;
    }
    // Held as a shared pointer, so this part stays alive here even when the dialog puts another
    // document in its place.
    const std::shared_ptr<CTubeDocument> current = m_graphService->Document();
    // Relies on the order of the tube types: PlaneTube and everything after it is refused. A new
    // type that can take holes must be placed before it.
    if (current->GetTubeCore().Type() >= PlaneTube) {
        ShowWarningBox(tr("This tube do not support add contour"));
        return;
    }
    // Remote requests reach the hub while the dialog runs: none may replace
    // the part the dialog cuts.
    const BusyScope busy(m_busy);
    m_dialogs->RunAddContour(current->GetTubeCore().Wire2d().CurveCount(), *m_graphService);
}

// The square chamfer of a rectangle tube: the field starts at the chamfer
// set (the corner radius while none is), bounded by half the smaller side
// and the corner radius plus 3 mm, on a copy of the catalogue entry.
void CTQMainService::SectionInfo()
{
    const std::shared_ptr<CTubeDocument> doc = m_graphService ? m_graphService->Document() : nullptr;
    // A negative index means that the catalogue has no such entry; it is refused below, before the
    // table is read with it.
    const int index = GetParaIndex(FilletRadius);
    if (!IsIdle() || !doc || doc->GetTubeCore().Type() != RectangleTube || index < 0)
        return;
    const CTubeCore &core = doc->GetTubeCore();
    // A reference to the live parameter: the start value is written through it before the dialog
    // opens, and the accepted one is read through it afterwards.
    double &value = GetSysPara()->m_filletRadius;
    // A chamfer of exactly 0 means that none is set. With corner radius 2 the field starts at 2,
    // or at 4 once a chamfer of 4 has been set.
    value = core.SquareChamfer() == 0.0 ? core.CornerRadius() : core.SquareChamfer();
    CParaDataInfo entry = ManualParaTable[index];
    // A 60 by 40 tube with corner radius 3 allows min(20, 6) = 6; a 10 by 40 tube with radius 4
    // allows min(5, 7) = 5. Writing the limit into the shared table instead would carry it over to
    // the next tube.
    entry.maxValue = std::min(std::min(core.SizeX(), core.SizeZ()) / 2.0, core.CornerRadius() + ChamferBeyondCorner);
    // The copy is passed as a table of one entry, so both the first and the last index are 0. When
    // the dialog is refused, the chamfer of the document stays as it was.
    if (!Dialogs().EditParameters(&entry, 0, 0))
        return;
    doc->SetSquareChamfer(value);
    doc->DisplayChamferLabel(true);
}
