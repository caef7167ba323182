// Where the tube really lies: the edge-seek and rotating-mechanism centre
// searches, the multi-point, four-point and five-point searches, their
// results, and the settings page of the search.

#include "service/CTQMainService.h"

#include "Graph/TubeDocument.h"
#include "Tools/SysMessenger.h"
#include "geometry/Angles.h"
#include "geometry/CenterSeekSection.h"
#include "geometry/SeekCenterPlanner.h"
#include "geometry/TubeCore.h"
#include "nc/OpenDocumentPath.h"
#include "nc/WorkPlanner.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "service/CHubDialogs.h"
#include "service/HubConsole.h"
#include "service/IRemotePeer.h"
#include "service/MachineDialog.h"
#include "service/OriginRules.h"
#include "service/ProcessVars.h"
#include "ui/CEdgeSeekDlg.h"
#include "view/GraphService.h"
#include "view/ViewConstants.h"
#include "vm/CVirtualMachine.h"
#include "widgets/MessageBoxes.h"

#include <gp_Ax1.hxx>

#include <cmath>
#include <stdexcept>

namespace {

// Multiplies the tube's SizeX to give the seek limit of each edge record: a tube of SizeX 100 gets
// a limit of 150.
constexpr double SeekLimitFactor = 1.5;
// The m_zfConnectType value on which edgeSeekReady refuses every edge search.
constexpr int NoFollower = 0;
// In degrees, like the converted section angle that startSeekCenter writes to the same
// SeekFaceAngle field.
constexpr int FaceAngleMechCenter = 180;
// Applied twice: when a plan is built and again once the measured heights have been handed to it.
constexpr int MinPlanProbes = 2;
// The round-tube branch of fourPtSeekCenterExDone indexes probes 0 to 3, so a smaller plan must
// never reach it.
constexpr int FourPointProbes = 4;



// Builds the result line shared by the done handlers. The centre is expected in the same
// coordinates as the origin, so callers add their relative centre first: origin X 100 with a
// centre offset of 2 is passed as 102. The angle must already be in degrees. p_head may be empty.
QString CentreText(const QString &p_head, double p_x, double p_z, double p_bDegrees, double p_centreX, double p_centreZ)
{
    // One arg call with all the strings fills the markers in a single pass, so a percent sign
    // inside p_head is not taken for a marker.
    return QCoreApplication::translate("CTQMainService", "%1Origin Point (X%2, Z%3, B%4), Rotate Center (X%5, Z%6)")
        .arg(p_head, MeasuredNumber(p_x), MeasuredNumber(p_z), MeasuredNumber(p_bDegrees), MeasuredNumber(p_centreX), MeasuredNumber(p_centreZ));
}

// The start value handed to ComputeCenter: a Z-directed axis through the zero point. Callers read
// the centre from its location afterwards.
gp_Ax1 PresetAxis()
{
    return gp_Ax1(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1));
}

} // namespace

// The probed face --------------------------------------------------------------

// A search the remote peer asked for tells it why nothing started: every
// early end of a start is reported as the search's failed finish.
void CTQMainService::reportCenterSeekRefusal(const QString &p_message)
{
    // Without a connected peer the refusal is dropped here, so a message the operator should see
    // needs its own box or console line.
    if (IRemotePeer *peer = RemotePeer())
        peer->ReportCenterSeekRefused(p_message);
}

// Fills p_section from the open tube. It returns false both when no document is open, leaving
// p_section untouched, and when the tube gives no section to probe.
bool CTQMainService::SeekFace(CenterSeekSection &p_section)
{
    const std::shared_ptr<CTubeDocument> doc = m_graphService ? m_graphService->Document() : nullptr;
    if (!doc)
        return false;
    return InitCenterSeekSection(p_section, &doc->GetTubeCore());
}

// The edge searches probe with the follower on the open tube's face.
bool CTQMainService::edgeSeekReady(CenterSeekSection &p_section)
{
    if (GetHardPara()->m_zfConnectType == NoFollower) {
        const QString refusal = tr("The HVT  is not enabled, seek center is stopped");
        PostConsoleLine(refusal, WarningColour);
        reportCenterSeekRefusal(refusal);
        return false;
    }
    if (!SeekFace(p_section)) {
        reportCenterSeekRefusal(tr("This tube do not support seek center"));
        return false;
    }
    return true;
}

// No open document reads as NoneTube, so callers need one comparison to cover both a missing
// document and an empty tube.
int CTQMainService::seekTubeType() const
{
    const std::shared_ptr<CTubeDocument> doc = m_graphService ? m_graphService->Document() : nullptr;
    return doc ? doc->GetTubeCore().Type() : int(NoneTube);
}

// SizeX of the open tube, or 0.0 without a document. The seek limits and the preloaded results are
// both derived from it.
double CTQMainService::seekTubeSize() const
{
    const std::shared_ptr<CTubeDocument> doc = m_graphService ? m_graphService->Document() : nullptr;
    return doc ? doc->GetTubeCore().SizeX() : 0.0;
}

void CTQMainService::setSeekLimits()
{
    // Must run before the machine procedure starts, and again for each search, because the open
    // tube may have changed since the last one.
    CSysPara &sys = *GetSysPara();
    for (EdgeSeekRecordView &record : sys.EdgeSeekRecord)
        record.seekLimit = SeekLimitFactor * seekTubeSize();
}

void CTQMainService::preloadSeekResults()
{
    // In fast mode the records start out holding the nominal tube size. Otherwise they keep
    // whatever they held before.
    CSysPara &sys = *GetSysPara();
    if (!sys.m_seekCenterFastMode)
        return;
    for (EdgeSeekRecordView &record : sys.EdgeSeekRecord)
        record.seekResult = seekTubeSize();
}

// Edge-seek and rotating-mechanism searches ---------------------------------------

void CTQMainService::startSeekCenter()
{
    // The checks run from cheapest to most specific, and each refusal leaves before this method
    // writes any seek parameter, so a rejected start keeps the earlier results.
    if (!IsIdle()) {
        reportCenterSeekRefusal(tr("Non idle state"));
        return;
    }
    if (seekTubeType() == NoneTube) {
        reportCenterSeekRefusal(tr("No valid tube graph data"));
        return;
    }
    CenterSeekSection section;
    if (!edgeSeekReady(section))
        return;
    CSysPara &sys = *GetSysPara();
    // An earlier multi-point centre stops counting as valid as soon as a new edge search begins.
    m_multiPtCenterValid = false;
    setSeekLimits();
    // The section holds its face angle in radians and the parameter is in degrees: an angle of
    // pi/2 is stored as 90.
    sys.SeekFaceAngle = RadiansToDegrees(section.faceAngle);
    preloadSeekResults();
    sys.SeekStartFlag = 1;
    if (seekTubeType() == CircleTube) {
        // A round tube is searched from one side only. The second record is zeroed after the
        // preload, since in fast mode the preload has just put the tube size into both records;
        // swapping the two steps would bring that value back.
        sys.EdgeSeekRecord[1].seekResult = 0.0;
        m_machine.StartSingleSideSeekCenter();
    } else {
        m_machine.StartSeekCenter();
    }
}

// Follows the same path as startSeekCenter, but also warns the operator in message boxes, asks
// about homing and the B drives, and uses a fixed face angle. The section is filled only to prove
// that the tube has a face.
void CTQMainService::rotateMechCenter()
{
    if (!IsIdle()) {
        ShowWarningBox(tr("Non idle state"));
        reportCenterSeekRefusal(tr("Non idle state"));
        return;
    }
    if (seekTubeType() == NoneTube) {
        ShowWarningBox(tr("No valid tube graph data"));
        reportCenterSeekRefusal(tr("No valid tube graph data"));
        return;
    }
    CenterSeekSection section;
    if (!edgeSeekReady(section))
        return;
    // All the required bits must be set: with 0101 required and 0001 reported, the masked value
    // differs and the question appears. The box opens only in that case, and any answer but Yes
    // ends the start.
    const int required = requiredHomedBits(XHomedBit | BHomedBit);
    if ((m_machine.GetCardStatusValue(0, 3) & required) != required
        && RunFramelessBox(QMessageBox::Question,
                           tr("The system is not go origin, the axis coordinate may be not correct, are you sure "
                              "to continue?"),
                           QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes) {
        // Declining starts no procedure, so the busy flag is released on the way out.
        m_busy = false;
        return;
    }
    if (!confirmBDrivesSynchronised()) {
        m_busy = false;
        return;
    }
    CSysPara &sys = *GetSysPara();
    m_multiPtCenterValid = false;
    setSeekLimits();
    sys.SeekFaceAngle = FaceAngleMechCenter;
    preloadSeekResults();
    sys.SeekStartFlag = 1;
    m_machine.StartRotateMechCenter();
}

void CTQMainService::seekCenterDone()
{
    // X and Z are slots 0 and 2 of the origin. The B angle sits in slot A in radians and is
    // converted once for the level-face value and the console line.
    const CAxisCoord origin = UpdateProcessOrigin(false);
    CSysPara &sys = *GetSysPara();
    sys.SeekOriginX = origin[0];
    sys.SeekOriginZ = origin[2];
    sys.SeekOriginBRad = origin[CAxisCoord::A];
    const double bDegrees = RadiansToDegrees(origin[CAxisCoord::A]);
    g_processVars.levelFaceB = bDegrees;
    const std::shared_ptr<CTubeDocument> doc = m_graphService ? m_graphService->Document() : nullptr;
    // The axis location is relative to the process origin. Without a document it is the zero
    // point, so the reported centre then equals the origin.
    const gp_Pnt centre = doc ? doc->GetTubeCore().Axis().Location() : gp_Pnt();
    sys.EdgeSeekRotateCenterX = sys.SeekRotateCenterX = centre.X();
    sys.EdgeSeekRotateCenterZ = sys.SeekRotateCenterZ = centre.Z();
    // The info text shows the relative centre, while the console line below shows origin plus
    // centre.
    setSeekInfo(CEdgeSeekDlg::RotateCenterText(centre.X(), centre.Z()));
    PostConsoleLine(CentreText(QString(), origin[0], origin[2], bDegrees, origin[0] + centre.X(), origin[2] + centre.Z()),
             ResultColour);
}

// Turns the two edge records into an origin and, as a side effect, writes the computed axis into
// the open tube. With no document open it returns the current machine position unchanged.
CAxisCoord CTQMainService::RotateMechCenterResult()
{
    const CAxisCoord current = m_machine.GetAxisCoord(true);
    CSysPara &sys = *GetSysPara();
    CAxisCoord origin = current;
    const std::shared_ptr<CTubeDocument> doc = m_graphService ? m_graphService->Document() : nullptr;
    if (!doc)
        return origin;
    CenterSeekSection section;
    InitCenterSeekSection(section, &doc->GetTubeCore());
    // Converts one record to the form the geometry code takes: Z changes sign, B goes from degrees
    // to radians, and Y comes from the current position. A record with originZ 40 and originB 90
    // becomes Z -40 and about 1.571 rad.
    const auto measurement = [&](int p_record) {
        const EdgeSeekRecordView &record = sys.EdgeSeekRecord[p_record];
        return CenterSeekMeasurement{record.originX, current[1], -record.originZ, DegreesToRadians(record.originB),
                                     record.seekResult};
    };
    section.measurement1 = measurement(0);
    section.measurement2 = measurement(1);
    gp_Ax1 axis = doc->GetTubeCore().Axis();
    // The tube's axis is replaced only when the computation succeeds; otherwise the old axis
    // stays. The origin offset is applied in both cases.
    if (ComputeRotateCenter(section, axis))
        doc->GetTubeCore().SetAxis(axis);
    ComputeSeekOriginOffset(section, origin);
    const QSharedPointer<WorkPlanner> planner = m_planner;
    // Moves Y back by the first cut point: Y 500 with a first cut at 30 gives 470. DXF documents,
    // two-chuck machines and a missing planner skip this. The local shared pointer keeps the
    // planner alive throughout.
    if (planner && !IsDxfPath(OpenDocumentPath()) && GetHardPara()->m_machineType != MachineTwoChuck)
        origin[1] -= planner->FirstCutPoint().Y();
    return origin;
}

void CTQMainService::seekRotateMechCenterDone()
{
    // Has to come before the axis is read below, because this call is what stores the new axis in
    // the tube.
    const CAxisCoord origin = RotateMechCenterResult();
    CSysPara &sys = *GetSysPara();
    const double bDegrees = RadiansToDegrees(origin[CAxisCoord::A]);
    g_processVars.levelFaceB = bDegrees;
    const std::shared_ptr<CTubeDocument> doc = m_graphService ? m_graphService->Document() : nullptr;
    const gp_Pnt centre = doc ? doc->GetTubeCore().Axis().Location() : gp_Pnt();
    sys.EdgeSeekRotateCenterX = centre.X();
    sys.EdgeSeekRotateCenterZ = centre.Z();
    // The results become the mechanical origin only while its dialog exists.
    if (SettingDialog(MachineDialog::SeekRotateMechCenter)) {
        // The mechanical centre is absolute and the bias is the bare offset: centre 2 and origin
        // 100 give 102 and 2. The deltas restart at zero because the four-point search measures
        // them against this bias.
        sys.m_mechCenterX = centre.X() + origin[0];
        sys.m_standardOriginZ = centre.Z() + origin[2];
        sys.m_levelFaceB = bDegrees;
        sys.m_biasCompensationX = centre.X();
        sys.m_biasCompensationZ = centre.Z();
        sys.m_seekCenterDeltaX = 0.0;
        sys.m_seekCenterDeltaZ = 0.0;
        refreshSettingDialog(MachineDialog::SeekRotateMechCenter);
    }
    PostConsoleLine(CentreText(QString(), origin[0], origin[2], bDegrees, origin[0] + centre.X(), origin[2] + centre.Z()),
             ResultColour);
}

void CTQMainService::clearSeekCenterResult()
{
    // Zero is what MultiPtSeekCenter takes as missing basic data, so after this it needs a new
    // result or the standard rotate centre.
    for (EdgeSeekRecordView &record : GetSysPara()->EdgeSeekRecord)
        record.seekResult = 0.0;
    setSeekInfo(tr("No Valid Data"));
}

// A number from a remote peer: only a finite angle is taken, and only while
// the machine may move.
void CTQMainService::SetRotateCenterAxisBPos(double p_axisBPos)
{
    // A machine that may not move ignores the value silently, whereas a NaN or infinity is
    // reported. The accepted number is stored unconverted in the first record, where
    // RotateMechCenterResult reads it as degrees.
    if (!CanMove())
        return;
    if (!std::isfinite(p_axisBPos)) {
        PostConsoleLine(tr("Rotate center B position refused: the value is not a number"), WarningColour);
        return;
    }
    GetSysPara()->EdgeSeekRecord[0].originB = p_axisBPos;
}

// The search's own page of the Manual table: its follower heights and
// speeds up to the B axis's rotate speed.
void CTQMainService::SeekSettings()
{
    if (!IsIdle())
        return;
    m_dialogs->EditManualParameters("{D35D23D6-C3FD-4D0B-B631-EEEC47CA8660}", "{058E4972-2425-47A8-9235-D521FE2A57B9}");
}

// Multi-point searches -------------------------------------------------------------

// The checks the three multi-point searches share: a tube with a face to
// probe.  A refusal says why.
bool CTQMainService::checkSeekTube()
{
    if (seekTubeType() == NoneTube) {
        ShowWarningBox(tr("No valid tube graph data"));
        return false;
    }
    // The section is thrown away; only whether it could be filled matters here.
    CenterSeekSection section;
    if (!SeekFace(section)) {
        ShowWarningBox(tr("This tube do not support seek center"));
        m_busy = false;
        return false;
    }
    return true;
}

// Replaces the pending plan with one for the open tube. A document must be open, which callers
// ensure by passing checkSeekTube first. Returning true means the plan has at least p_minProbes
// probes and is kept for the done handler.
bool CTQMainService::planSeek(const CAxisCoord &p_origin, int p_minProbes, const QString &p_refusal)
{
    const std::shared_ptr<CTubeDocument> doc = m_graphService->Document();
    const CTubeCore &core = doc->GetTubeCore();
    m_seekCenterPlanner = std::make_shared<CSeekCenterPlanner>(p_origin, core.Axis(), &core);
    // The planner receives the address of a core that lives inside this document. Holding the
    // document beside it keeps that core alive until the plan is discarded, even if another tube
    // is opened meanwhile.
    m_seekCenterDocument = doc;
    if (int(m_seekCenterPlanner->Probes().size()) < p_minProbes) {
        ShowWarningBox(p_refusal);
        discardSeekPlan();
        return false;
    }
    // Reached only with a usable plan, so a refused one leaves the validity of the previous centre
    // as it was.
    m_multiPtCenterValid = false;
    return true;
}

// Planner and document are released together, since the document is held only for the planner.
// References into the probe list are dead after this call.
void CTQMainService::discardSeekPlan()
{
    m_seekCenterPlanner.reset();
    m_seekCenterDocument.reset();
}

void CTQMainService::MultiPtSeekCenter()
{
    // A busy machine ends this silently, unlike the four- and five-point searches, which go
    // through checkSeekStart.
    if (!IsIdle() || !checkSeekTube())
        return;
    const CAxisCoord current = m_machine.GetAxisCoord(true);
    const CAxisCoord origin = UpdateProcessOrigin(false);
    const CSysPara &sys = *GetSysPara();
    // The plan needs a starting point: either a positive first edge result or the standard rotate
    // centre. Written as a negated comparison, the test also rejects NaN.
    if (!(sys.EdgeSeekRecord[0].seekResult > 0.0) && !sys.m_enableStandardRotateCenter) {
        ShowWarningBox(tr("No valid basic data, The four points seek center can not process"));
        return;
    }
    m_seekStartOrigin = origin;
    if (!planSeek(origin, MinPlanProbes, tr("The four points seek center can not process")))
        return;
    // The probe targets are built with the machine's current Y.
    m_machine.StartMultiPtSeekCenter(m_seekCenterPlanner->ProbeTargets(current[1]), current);
}

// The four- and five-point searches say why they do not start.
bool CTQMainService::checkSeekStart()
{
    if (!IsIdle()) {
        ShowWarningBox(tr("Non idle state"));
        return false;
    }
    return checkSeekTube();
}

void CTQMainService::FourPtSeekCenterEx()
{
    if (!checkSeekStart())
        return;
    // Asked before the position is read and the plan is built, so declining leaves the pending
    // plan and start origin untouched.
    if (!confirmBDrivesSynchronised()) {
        m_busy = false;
        return;
    }
    const CAxisCoord current = m_machine.GetAxisCoord(true);
    const CAxisCoord origin = MechanicalOrigin();
    // Kept for the done handler, which reports it for a round tube.
    m_seekStartOrigin = origin;
    // The done handler reads four probes: a plan of fewer cannot be used.
    if (!planSeek(origin, FourPointProbes, tr("The four points seek center can not process")))
        return;
    m_machine.StartFourPtSeekCenterEx(m_seekCenterPlanner->ProbeTargets(current[1]), current);
}

void CTQMainService::FivePtSeekCenterEx()
{
    if (!checkSeekStart())
        return;
    const CAxisCoord current = m_machine.GetAxisCoord(true);
    const CAxisCoord origin = MechanicalOrigin();
    m_seekStartOrigin = origin;
    // The first record is seeded with the nominal tube size, so this search does not depend on an
    // earlier edge search as MultiPtSeekCenter does.
    GetSysPara()->EdgeSeekRecord[0].seekResult = seekTubeSize();
    if (!planSeek(origin, MinPlanProbes, tr("The five points level seek center can not process")))
        return;
    m_machine.StartFivePtSeekCenterEx(m_seekCenterPlanner->ProbeTargets(current[1]));
}

// The heights the procedure measured, handed to the pending plan; false,
// with the plan discarded and the operator told, when they do not fit it.
bool CTQMainService::takeMeasuredHeights(int p_minProbes)
{
    // Nothing is pending, for example because the plan was already taken or discarded, so there is
    // nothing to report.
    if (!m_seekCenterPlanner)
        return false;
    try {
        // Heights that the planner rejects arrive as an exception. Catching it here turns it into
        // a console line and ends the plan, so the done handlers see only false.
        m_seekCenterPlanner->SetMeasuredZ(GetSysPara()->SeekMeasuredZList);
    } catch (const std::exception &p_error) {
        PostConsoleLine(tr("Seek center failed: %1").arg(QString::fromUtf8(p_error.what())), WarningColour);
        discardSeekPlan();
        return false;
    }
    if (int(m_seekCenterPlanner->Probes().size()) < p_minProbes) {
        PostConsoleLine(tr("Seek center failed: %1 probes measured, %2 needed")
                     .arg(m_seekCenterPlanner->Probes().size())
                     .arg(p_minProbes),
                 WarningColour);
        discardSeekPlan();
        return false;
    }
    return true;
}

// The centre the multi-point search's heights give, kept as its result.
bool CTQMainService::takeMultiPointCentre(CAxisCoord &p_origin, double &p_centreX, double &p_centreZ)
{
    // On false the output arguments are left as they were, so callers must return without using
    // them.
    if (!takeMeasuredHeights(MinPlanProbes))
        return false;
    gp_Ax1 axis = PresetAxis();
    // Fills both the origin and the axis from the measured probes. The plan can be discarded only
    // after this, and the centre read from the axis is relative to the origin.
    m_seekCenterPlanner->ComputeCenter(p_origin, axis);
    discardSeekPlan();
    p_centreX = axis.Location().X();
    p_centreZ = axis.Location().Z();
    SetMultiPointResult(p_origin, p_centreX, p_centreZ);
    m_multiPtCenterValid = true;
    m_lastSeekOrigin = p_origin;
    return true;
}

void CTQMainService::multiPtSeekCenterDone()
{
    CAxisCoord origin;
    double centreX = 0.0;
    double centreZ = 0.0;
    // The plan is used up by this call, so a second call without a new search returns here.
    if (!takeMultiPointCentre(origin, centreX, centreZ))
        return;
    const gp_Pnt centre(centreX, 0.0, centreZ);
    refreshSettingDialog(MachineDialog::EdgeSeek);
    PostConsoleLine(CentreText(tr("Four Points Seek Center Done, "), origin[0], origin[2],
                        RadiansToDegrees(origin[CAxisCoord::A]), centre.X() + origin[0], origin[2] + centre.Z()),
             ResultColour);
    setSeekInfo(CEdgeSeekDlg::RotateCenterText(centre.X(), centre.Z()));
}

void CTQMainService::fourPtSeekCenterExDone()
{
    if (!takeMeasuredHeights(FourPointProbes))
        return;
    CSysPara &sys = *GetSysPara();
    // A reference into the planner's own list, valid only until discardSeekPlan below; the offsets
    // must be worked out before that.
    const std::vector<SeekProbe> &probes = m_seekCenterPlanner->Probes();
    // A round tube computes no origin: the line shows the one searched from.
    CAxisCoord origin = m_seekStartOrigin;
    double offsetX = 0.0;
    double offsetZ = 0.0;
    if (seekTubeType() == CircleTube) {
        // Half the height difference of two opposite probes is the shift of the centre: heights
        // 50.4 and 50.0 give 0.2, and equal heights give 0. Probes 1 and 3 yield X, probes 2 and 0
        // yield Z.
        offsetX = (probes[1].measuredZ - probes[3].measuredZ) / 2.0;
        offsetZ = (probes[2].measuredZ - probes[0].measuredZ) / 2.0;
    } else {
        gp_Ax1 axis = PresetAxis();
        // Other tubes take both the origin and the centre from the planner, replacing the start
        // origin set above.
        m_seekCenterPlanner->ComputeCenter(origin, axis);
        offsetX = axis.Location().X();
        offsetZ = axis.Location().Z();
    }
    discardSeekPlan();
    // Only the change against the stored bias is kept: an offset of 0.5 with a bias of 0.2 gives a
    // delta of 0.3.
    sys.m_seekCenterDeltaX = offsetX - sys.m_biasCompensationX;
    sys.m_seekCenterDeltaZ = offsetZ - sys.m_biasCompensationZ;
    refreshSettingDialog(MachineDialog::SeekCenter);
    PostConsoleLine(CentreText(tr("Four Points Seek Center Done, "), origin[0], origin[2],
                        RadiansToDegrees(origin[CAxisCoord::A]), offsetX + origin[0], offsetZ + origin[2]),
             ResultColour);
}

void CTQMainService::fivePtSeekCenterExDone()
{
    CAxisCoord origin;
    double centreX = 0.0;
    double centreZ = 0.0;
    // Shares this step with the multi-point search, so the five-point centre also becomes the
    // valid multi-point result, which the four-point handler does not do.
    if (!takeMultiPointCentre(origin, centreX, centreZ))
        return;
    const gp_Pnt centre(centreX, 0.0, centreZ);
    CSysPara &sys = *GetSysPara();
    const double b = m_machine.GetAxisCoord(true)[3];
    sys.m_levelFaceB = b;
    sys.EdgeSeekRecord[0].originB = b;
    sys.m_seekCenterDeltaX = centre.X();
    sys.m_seekCenterDeltaZ = centre.Z();
    refreshSettingDialog(MachineDialog::SeekCenter);
    PostConsoleLine(CentreText(tr("Five Points Level Seek Center Done, "), origin[0], origin[2],
                        RadiansToDegrees(origin[CAxisCoord::A]), centre.X() + origin[0], centre.Z() + origin[2]),
             ResultColour);
}
