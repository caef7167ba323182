// The 74 commands of the JSON command server, on the GUI thread: each
// replies first (savePrj after its work), reads its values, stores them where
// the operator's own dialogs do and calls the hub member of its ribbon twin.

#include "Server/CVorlanWebServer.h"

#include "Server/RemoteProjectPath.h"
#include "Server/RemoteValues.h"
#include "Server/ServerHelper.h"
#include "devices/DeviceWord.h"
#include "devices/FollowerRegisters.h"
#include "params/ParaLiveValues.h"
#include "service/CTQMainService.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "vm/CVirtualMachine.h"

#include <QJsonObject>

namespace {

using RemoteValues::ReadInt;
using RemoteValues::ReadText;

// The profile kinds of a new standard tube.
constexpr int CircularProfile = 0;
constexpr int RectangularProfile = 1;
constexpr int ObroundProfile = 6;

// The homing masks of the hub's own commands.
constexpr int RemoteHomeX = 1;
// Each mask is one bit, so axes are combined with |: X and B give 1 | 8 = 9, both Y bits 2 | 4 =
// 6.
constexpr int RemoteHomeY1 = 2;
constexpr int RemoteHomeY2 = 4;
constexpr int RemoteHomeB = 8;

// A missing key or a value that is not an object comes back as an empty object, which the callers
// take as nothing sent.
QJsonObject member(const QString &p_jsonStr, const char *p_key)
{
    return ParseJsonObject(p_jsonStr).value(QLatin1String(p_key)).toObject();
}

CGraph3DWidget *viewOf(CTQMainService &p_hub)
{
    CGraphService *graph = p_hub.GetGraphService();
    return graph ? graph->Widget() : nullptr;
}

} // namespace

// Project and file commands --------------------------------------------------------

void CVorlanWebServer::createPrj4Stadard(QString p_jsonStr)
{
    const QJsonObject tube = member(p_jsonStr, "stadardInVo");
    CSysPara &sys = *GetSysPara();
    // The shape text selects both the profile code and the keys that are read. Any text other than
    // "rect" and "runway" means a circular tube: with "rect" the key rectThickness fills
    // m_shapeTubeThickness, with an unknown shape circleThickness does.
    const QString shape = ReadText(tube, "shape");
    int profile = CircularProfile;
    std::vector<RemoteValue> values;
    if (shape == QLatin1String("rect")) {
        profile = RectangularProfile;
        values = {RemoteValue::Double("rectShortSideLen", 50, &sys.m_shapeRectHeight),
                  RemoteValue::Double("rectLenSideLen", 100, &sys.m_shapeRectWidth),
                  RemoteValue::Double("rectChamferingRadius", 5, &sys.m_shapeRectChamferRadius),
                  RemoteValue::Double("rectThickness", 1, &sys.m_shapeTubeThickness)};
    } else if (shape == QLatin1String("runway")) {
        profile = ObroundProfile;
        values = {RemoteValue::Double("runwayDiameters", 100, &sys.m_shapeObroundHeight),
                  RemoteValue::Double("runwayWidth", 50, &sys.m_shapeObroundWidth),
                  RemoteValue::Double("runwayThickness", 5, &sys.m_shapeTubeThickness)};
    } else {
        values = {RemoteValue::Double("circleRadius", 50, &sys.m_shapeCircleRadius),
                  RemoteValue::Double("circleThickness", 1, &sys.m_shapeTubeThickness)};
    }
    // Side length and angles belong to every shape, so they are appended after the choice and
    // checked in the same pass as the shape's own sizes.
    values.push_back(RemoteValue::Double("sideFaceLen", 100, &sys.m_sidePartLength));
    values.push_back(RemoteValue::Double("leftSideAngle", 0, &sys.m_sideLeftInclination));
    values.push_back(RemoteValue::Double("rightSideAngle", 0, &sys.m_sideRightInclination));
    if (!storeValues("createPrj4Stadard", tube, values))
        return;
    // Set only after the values were accepted, so a refused or empty request leaves the former
    // profile in place. CreateStandardTube takes no arguments, so the profile has to be set before
    // it.
    sys.m_newPartProfile = profile;
    m_hub->CreateStandardTube();
}

void CVorlanWebServer::createPrj4Wrap(QString)
{
    // begin is asked before m_hub is touched, since it rules out a null hub. The QString parameter
    // is unused but has to stay: HandleRequest invokes commands with one QString argument, and
    // another signature would not be found.
    if (begin("createPrj4Wrap"))
        m_hub->AddWrap();
}

void CVorlanWebServer::openPrjUI(QString)
{
    // The reply has gone out when the hub call starts, so the peer does not wait for it and learns
    // nothing of its outcome.
    if (begin("openPrjUI"))
        m_hub->OpenGraphFileForRemoteUI();
}

// Shared by createPrj4OpenIges and openPrjFinish, which differ in the key of the file name:
// IgesFileName or ResultFileName. begin replies before the path is resolved, so when Resolve gives
// no path nothing is opened and the peer still has the empty reply.
void CVorlanWebServer::openProject(const char *p_command, const QString &p_jsonStr, const char *p_nameKey)
{
    if (!begin(p_command))
        return;
    const QJsonObject project = member(p_jsonStr, "prjInfoVo");
    if (project.isEmpty())
        return;
    const std::optional<QString> path =
        RemoteProjectPath::Resolve(QLatin1String(p_command), ReadText(project, "KernelDirPath"),
                                   ReadText(project, p_nameKey), RemoteProjectPath::Use::Read);
    if (path)
        m_hub->OpenFileWithProgress(*path);
}

void CVorlanWebServer::createPrj4OpenIges(QString p_jsonStr)
{
    openProject("createPrj4OpenIges", p_jsonStr, "IgesFileName");
}

void CVorlanWebServer::savePrj(QString p_jsonStr)
{
    // The reply is withheld here, so each way out below has to send one itself; otherwise the peer
    // would be left without an answer.
    if (!begin("savePrj", false))
        return;
    const QJsonObject project = member(p_jsonStr, "prjInfoVo");
    if (project.isEmpty()) {
        ServerHelper::SendReply(QString());
        return;
    }
    const std::optional<QString> path =
        RemoteProjectPath::Resolve(QStringLiteral("savePrj"), ReadText(project, "KernelDirPath"),
                                   ReadText(project, "ResultFileName"), RemoteProjectPath::Use::Write);
    if (path)
        m_hub->SaveProjectForRemoteUI(*path);
    ServerHelper::SendReply(CTQMainService::JsonObjectToText(QJsonObject{{QStringLiteral("finish"), 1}}));
}

void CVorlanWebServer::openPrj4UIPreview(QString p_jsonStr)
{
    if (!begin("openPrj4UIPreview"))
        return;
    const QJsonObject para = ParseJsonObject(p_jsonStr);
    if (para.isEmpty())
        return;
    const std::optional<QString> path = RemoteProjectPath::ResolveWhole(
        QStringLiteral("openPrj4UIPreview"), ReadText(para, "previewFilePath"), RemoteProjectPath::Use::Read);
    // Sent as a signal and not as a hub call; instance() has connected it to the preview relay for
    // the first server object.
    if (path)
        emit SignalPrj4UIPreview(*path);
}

void CVorlanWebServer::openPrjFinish(QString p_jsonStr)
{
    openProject("openPrjFinish", p_jsonStr, "ResultFileName");
}

void CVorlanWebServer::showSelectDxfDialog(QString)
{
    if (begin("showSelectDxfDialog"))
        m_hub->SelectDxfForRemoteUI();
}

// Editing and display commands ------------------------------------------------------

void CVorlanWebServer::Undo(QString)
{
    if (begin("Undo"))
        m_hub->Undo();
}

void CVorlanWebServer::Redo(QString)
{
    if (begin("Redo"))
        m_hub->Redo();
}

void CVorlanWebServer::select_mode_select(QString)
{
    if (begin("select_mode_select"))
        m_hub->SelectMode();
}

void CVorlanWebServer::select_mode_advance_select(QString)
{
    if (begin("select_mode_advance_select"))
        m_hub->AdvSelectMode();
}

void CVorlanWebServer::select_mode_translation(QString p_jsonStr)
{
    const QJsonObject para = ParseJsonObject(p_jsonStr);
    CSysPara &sys = *GetSysPara();
    // The list only pairs JSON keys with the addresses of parameter fields. Building it ahead of
    // the check writes nothing; storeValues does the writing once the whole list is valid, and
    // setContourMove, which takes no arguments, runs after that.
    const std::vector<RemoteValue> values{RemoteValue::Int("type", 0, &sys.m_contourMoveDirection),
                                          RemoteValue::Double("distance", 5, &sys.m_contourMoveDistance)};
    if (storeValues("select_mode_translation", para, values))
        m_hub->setContourMove();
}

void CVorlanWebServer::filter_select_all_contour(QString)
{
    if (!begin("filter_select_all_contour"))
        return;
    // The view is asked for after begin, because viewOf needs an existing hub; without a view the
    // command ends quietly after its reply.
    if (CGraph3DWidget *view = viewOf(*m_hub))
        view->SelectAll();
}

void CVorlanWebServer::filter_deselect_all_contour(QString)
{
    if (!begin("filter_deselect_all_contour"))
        return;
    if (CGraph3DWidget *view = viewOf(*m_hub))
        view->ReverseSelected();
}

void CVorlanWebServer::filter_select_closed_contour(QString)
{
    if (!begin("filter_select_closed_contour"))
        return;
    if (CGraph3DWidget *view = viewOf(*m_hub))
        view->SelectAllUnClosed();
}

void CVorlanWebServer::showSwitch(const char *p_command, bool &p_flag, bool p_shown,
                                  void (CTQMainService::*p_toggle)())
{
    if (!begin(p_command))
        return;
    // The hub member flips the flag, so it is first set to the opposite of the wanted state. For
    // view_contour_start p_shown is true: the flag goes to false and the flip leaves it true,
    // whatever it was before. Sending the command twice therefore still shows the path start,
    // where a bare flip would hide it again.
    p_flag = !p_shown;
    (m_hub->*p_toggle)();
}

void CVorlanWebServer::view_contour_start(QString)
{
    showSwitch("view_contour_start", GetSysPara()->m_showPathStart, true, &CTQMainService::ShowPathStart);
}

void CVorlanWebServer::view_contour_start_cancel(QString)
{
    // Same flag and same hub member as view_contour_start; only p_shown differs. The other display
    // pairs are built alike.
    showSwitch("view_contour_start_cancel", GetSysPara()->m_showPathStart, false, &CTQMainService::ShowPathStart);
}

void CVorlanWebServer::view_contour_direct(QString)
{
    showSwitch("view_contour_direct", GetSysPara()->m_showPathDirection, true, &CTQMainService::ShowPathDir);
}

void CVorlanWebServer::view_contour_direct_cancel(QString)
{
    showSwitch("view_contour_direct_cancel", GetSysPara()->m_showPathDirection, false, &CTQMainService::ShowPathDir);
}

void CVorlanWebServer::view_contour_order(QString)
{
    showSwitch("view_contour_order", GetSysPara()->m_showPathIndex, true, &CTQMainService::ShowPathIndex);
}

void CVorlanWebServer::view_contour_order_cancel(QString)
{
    showSwitch("view_contour_order_cancel", GetSysPara()->m_showPathIndex, false, &CTQMainService::ShowPathIndex);
}

void CVorlanWebServer::view_blank_jump_track(QString)
{
    showSwitch("view_blank_jump_track", GetSysPara()->m_showJumpPath, true, &CTQMainService::ShowJumpPath);
}

void CVorlanWebServer::view_blank_jump_track_cancel(QString)
{
    showSwitch("view_blank_jump_track_cancel", GetSysPara()->m_showJumpPath, false, &CTQMainService::ShowJumpPath);
}

void CVorlanWebServer::view_tube_section(QString)
{
    showSwitch("view_tube_section", GetSysPara()->m_showCrossSection, true, &CTQMainService::ShowCrossSection);
}

void CVorlanWebServer::view_tube_section_cancel(QString)
{
    showSwitch("view_tube_section_cancel", GetSysPara()->m_showCrossSection, false,
               &CTQMainService::ShowCrossSection);
}

void CVorlanWebServer::view_center(QString)
{
    if (begin("view_center"))
        m_hub->ViewCenter();
}

// Contour process commands ----------------------------------------------------------

void CVorlanWebServer::lead_create(QString p_jsonStr)
{
    const QJsonObject para = ParseJsonObject(p_jsonStr);
    CSysPara &sys = *GetSysPara();
    const std::vector<RemoteValue> values{RemoteValue::Int("type", 0, &sys.m_guideLineType),
                                          RemoteValue::Double("angle", 90, &sys.m_guideLineAngle),
                                          RemoteValue::Double("length", 3, &sys.m_guideLineLength),
                                          RemoteValue::Bool("isApplyToSelect", false, &sys.m_guideLineOnlySelected),
                                          RemoteValue::Bool("isApplyToClosedContour", false, &sys.m_guideLineOnlyClosed)};
    if (storeValues("lead_create", para, values))
        m_hub->ApplyGuideLine();
}

void CVorlanWebServer::direct_reverse(QString)
{
    if (begin("direct_reverse"))
        m_hub->ReverseDir();
}

void CVorlanWebServer::inside_outside(QString)
{
    if (begin("inside_outside"))
        m_hub->ReverseInOut();
}

void CVorlanWebServer::gap(QString p_jsonStr)
{
    if (storeValues("gap", ParseJsonObject(p_jsonStr), {RemoteValue::Double("length", 2, &GetSysPara()->m_gapLength)}))
        m_hub->setGap();
}

// The name is part of the protocol, as HandleRequest invokes the method by its text. It hides
// QObject::connect inside this class, so instance() and SetHub have to write QObject::connect in
// full.
void CVorlanWebServer::connect(QString p_jsonStr)
{
    if (storeValues("connect", ParseJsonObject(p_jsonStr),
                    {RemoteValue::Double("length", 2, &GetSysPara()->m_microLinkLength)}))
        m_hub->ManualMicroLink();
}

void CVorlanWebServer::cold_point(QString p_jsonStr)
{
    if (storeValues("cold_point", ParseJsonObject(p_jsonStr),
                    {RemoteValue::Int("delay", 1000, &GetSysPara()->m_coolPointDelay)}))
        m_hub->CoolPt();
}

void CVorlanWebServer::start_point(QString)
{
    if (begin("start_point"))
        m_hub->StartPt();
}

void CVorlanWebServer::clear_technology(QString p_jsonStr)
{
    if (!begin("clear_technology"))
        return;
    const QJsonObject para = ParseJsonObject(p_jsonStr);
    // The type is handed straight to the hub and not stored. An empty object clears nothing; for
    // an object without "type", 0 is the fallback given to ReadInt.
    if (!para.isEmpty())
        m_hub->clearProperty(ReadInt(para, "type", 0));
}

void CVorlanWebServer::mergeSide(QString)
{
    if (begin("mergeSide"))
        m_hub->CombineContour();
}

void CVorlanWebServer::breakIn(QString)
{
    if (begin("breakIn"))
        m_hub->BreakContour();
}

// Called with an empty object too: the stored values stay.
void CVorlanWebServer::compensation_slot(QString p_jsonStr)
{
    const QJsonObject para = ParseJsonObject(p_jsonStr);
    CSysPara &sys = *GetSysPara();
    const std::vector<RemoteValue> values{RemoteValue::Int("type", 0, &sys.m_offsetType),
                                          RemoteValue::Double("distance", 0.5, &sys.m_offsetLength)};
    // storeValues would not do here: it returns false for an empty object as well as for a
    // refusal, and this command must tell the two apart. beginWithValues returns true for an empty
    // object, so only a refusal ends the command.
    if (!beginWithValues("compensation_slot", para, values))
        return;
    if (!para.isEmpty())
        RemoteValues::Store(para, values);
    m_hub->setOffset();
}

void CVorlanWebServer::compensation_weld(QString)
{
    if (begin("compensation_weld"))
        m_hub->WeldCompensation();
}

void CVorlanWebServer::order(QString p_jsonStr)
{
    if (!begin("order"))
        return;
    const QJsonObject para = ParseJsonObject(p_jsonStr);
    if (para.isEmpty())
        return;
    // The type is a choice and not a stored setting: 0 sorts by ascending Y, 1 by descending Y, 2
    // by surface. Another number, such as 3, leaves the order alone, though the empty reply has
    // gone out.
    switch (ReadInt(para, "type", 0)) {
    case 0:
        m_hub->SortByAscendY();
        break;
    case 1:
        m_hub->SortByDescendY();
        break;
    case 2:
        m_hub->SortBySurface();
        break;
    default:
        break;
    }
}

void CVorlanWebServer::array(QString p_jsonStr)
{
    const QJsonObject para = ParseJsonObject(p_jsonStr);
    CSysPara &sys = *GetSysPara();
    const std::vector<RemoteValue> values{RemoteValue::Int("count", 2, &sys.m_arrayTotalNumber),
                                          RemoteValue::Int("type", 0, &sys.m_arrayType),
                                          RemoteValue::Double("distance", 5, &sys.m_arrayOffsetDistance),
                                          RemoteValue::Bool("isApplyToSelect", false, &sys.m_replaceOnlySelected)};
    if (storeValues("array", para, values))
        m_hub->ApplyArray();
}

void CVorlanWebServer::cutOff(QString)
{
    if (begin("cutOff"))
        m_hub->CutDown();
}

void CVorlanWebServer::runThrough(QString)
{
    if (begin("runThrough"))
        m_hub->Intersect();
}

void CVorlanWebServer::replaceCircleToPoint(QString p_jsonStr)
{
    const QJsonObject para = ParseJsonObject(p_jsonStr);
    CSysPara &sys = *GetSysPara();
    const std::vector<RemoteValue> values{RemoteValue::Int("type", 0, &sys.m_replaceGraphType),
                                          RemoteValue::Double("r", 5, &sys.m_replaceMaxRadius)};
    if (storeValues("replaceCircleToPoint", para, values))
        m_hub->setReplacePt();
}

void CVorlanWebServer::measure(QString)
{
    if (begin("measure"))
        m_hub->Measure();
}

void CVorlanWebServer::selectLayerChange(QString p_jsonStr)
{
    if (!begin("selectLayerChange"))
        return;
    const QJsonObject layer = member(p_jsonStr, "layerVo");
    if (layer.isEmpty())
        return;
    bool ok = false;
    // The id arrives as text: "12" gives layer 12, while an empty or non-numeric text fails the
    // conversion and selects layer 0.
    int number = ReadText(layer, "id").toInt(&ok);
    if (!ok)
        number = 0;
    m_hub->SetLayerImpl(number);
}

// The peer's layer names, colours and B-axis settings are parsed and not used.
void CVorlanWebServer::updateLayerNameAndColor(QString)
{
    // begin is called for its reply; its result is dropped because no action follows. Without the
    // call the peer would get no answer. setLayerSetVoEx and bAxis work the same way.
    begin("updateLayerNameAndColor");
}

void CVorlanWebServer::setLayerSetVoEx(QString)
{
    begin("setLayerSetVoEx");
}

void CVorlanWebServer::bAxis(QString)
{
    begin("bAxis");
}

// Levelling and centre seeking ---------------------------------------------------------

// Levelling keeps the heights and speeds of its own procedure where it has
// them; the rest are the centre search's, as its dialog shows them.  The lift
// and target heights have no catalogue entry: they are heights like the safe
// up height and keep its range (a lift below 0 would move the head toward the
// tube), up to what the follower's word they go out in holds.
std::vector<RemoteValue> CVorlanWebServer::seekSettingValues(bool p_levelling)
{
    CSysPara &sys = *GetSysPara();
    const double longest = DeviceWord::LargestValue(FollowerRegisters::MicrometresPerMm);
    // The safe up field of the chosen procedure serves twice: as the target of safetyHeight and as
    // the model for the range of upliftHeight and targetHeight.
    double *const safeUp = p_levelling ? &sys.m_flattenHvtSafeUpHeight : &sys.m_seekCenterHvtSafeUpHeight;
    // Only the entries with a p_levelling choice, and safetyHeight through safeUp, are kept apart
    // for the two procedures. The rest, such as quickSearch, inspectTime and lowSpeed, go to the
    // same fields either way, so what a levelling request stores there is also what a later centre
    // seek finds.
    return {RemoteValue::Bool("quickSearch", true, &sys.m_seekCenterFastMode),
            RemoteValue::Double("underFastSpeed", 100,
                                p_levelling ? &sys.m_flattenHvtDownSpeed : &sys.m_seekCenterHvtDownSpeed),
            RemoteValue::Double("servoSpeed", 10,
                                p_levelling ? &sys.m_flattenHvtFollowSpeed : &sys.m_seekCenterHvtFollowSpeed),
            RemoteValue::Double("followSearch", 1,
                                p_levelling ? &sys.m_flattenHvtFollowHeight : &sys.m_seekCenterHvtFollowHeight),
            RemoteValue::DoubleLike("upliftHeight", 3, &sys.m_edgeSeekUpliftHeight, safeUp, longest),
            RemoteValue::Int("inspectTime", 2, &sys.m_seekCenterHvtMoveOutCheckTime),
            RemoteValue::Double("inspectTolerance", 1, &sys.m_seekCenterHvtMoveOutTolerance),
            RemoteValue::DoubleLike("targetHeight", 6, &sys.m_edgeSeekTargetHeight, safeUp, longest),
            RemoteValue::Double("safetyHeight", 50, safeUp),
            RemoteValue::Double("quickSpeed", 100, &sys.m_seekCenterXFastSpeed),
            RemoteValue::Double("lowSpeed", 5, &sys.m_seekCenterXSlowSpeed),
            RemoteValue::Int("maxFrequency", 5,
                             p_levelling ? &sys.m_flattenMaxRotateTime : &sys.m_seekCenterMaxRotateTime),
            RemoteValue::Double("rotateSpeed", 100,
                                p_levelling ? &sys.m_flattenRotateSpeed : &sys.m_seekCenterRotateSpeed)};
}

// The settings are checked before the reply, stored only once the devices
// answer and the machine is idle.
bool CVorlanWebServer::beginSeek(const char *p_command, const QJsonObject &p_settings,
                                 const std::vector<RemoteValue> &p_values)
{
    // The order counts. beginWithValues comes first because it replies and rules out a null hub,
    // which CheckDevicesConnected and isIdle dereference. An empty object is turned away only
    // after the device check, so it starts nothing yet can still raise a not-connected signal.
    // isIdle is read last, just before the store.
    if (!beginWithValues(p_command, p_settings, p_values) || !CheckDevicesConnected()
        || p_settings.isEmpty() || !isIdle())
        return false;
    RemoteValues::Store(p_settings, p_values);
    return true;
}

void CVorlanWebServer::levelling(QString p_jsonStr)
{
    if (beginSeek("levelling", member(p_jsonStr, "inVo"), seekSettingValues(true)))
        m_hub->startAdjustFlat();
}

void CVorlanWebServer::levelResClear(QString)
{
    // Levelling and centre seeking are cleared by the same hub call: centerSeekFinishResClear also
    // ends in clearSeekCenterResult.
    if (beginMotion("levelResClear"))
        m_hub->clearSeekCenterResult();
}

void CVorlanWebServer::centerSeek(QString p_jsonStr)
{
    if (beginSeek("centerSeek", member(p_jsonStr, "centerSeekVo"), seekSettingValues(false)))
        m_hub->startSeekCenter();
}

void CVorlanWebServer::centerSeekFinishResClear(QString)
{
    if (beginMotion("centerSeekFinishResClear"))
        m_hub->clearSeekCenterResult();
}

void CVorlanWebServer::autoCenterSeek(QString)
{
    // Takes nothing from the peer and goes to the machine itself, unlike centerSeek, which stores
    // settings and calls the hub. isIdle must follow beginMotion, since it uses the hub without
    // testing it.
    if (beginMotion("autoCenterSeek") && isIdle())
        m_hub->Machine().StartSeekCenter();
}

void CVorlanWebServer::manualCenterSeek(QString)
{
    if (begin("manualCenterSeek"))
        emit SignalManualCenterSeek();
}

// Machine motion -----------------------------------------------------------------------

void CVorlanWebServer::backPivot(QString)
{
    if (beginMotion("backPivot"))
        m_hub->ReturnRotateCenter();
}

void CVorlanWebServer::backZero(QString)
{
    if (beginMotion("backZero"))
        m_hub->ReturnDockPt();
}

void CVorlanWebServer::fifoStartOrContinue(QString)
{
    // The flag separates this from fifoEmpty, which passes true. No idle test is made here, so the
    // call also reaches the hub while the machine is in another state; fifoEmpty does test it.
    if (beginMotion("fifoStartOrContinue"))
        m_hub->startProcess(false);
}

// Pause and stop act whatever dialog runs, as the window's own.
void CVorlanWebServer::fifoPause(QString)
{
    if (beginMotion("fifoPause", true))
        m_hub->Pause();
}

void CVorlanWebServer::fifoStop(QString)
{
    // The third argument skips the dialog gate, and begin in place of beginMotion skips the device
    // poll, so a disconnected device does not keep Stop from reaching the hub.
    if (begin("fifoStop", true, true))
        m_hub->Stop();
}

void CVorlanWebServer::fifoEmpty(QString)
{
    if (beginMotion("fifoEmpty") && isIdle())
        m_hub->startProcess(true);
}

void CVorlanWebServer::fifoBorder(QString)
{
    if (beginMotion("fifoBorder"))
        m_hub->Border();
}

void CVorlanWebServer::fifoSim(QString)
{
    if (begin("fifoSim"))
        m_hub->Sim();
}

void CVorlanWebServer::fifoForward(QString)
{
    if (beginMotion("fifoForward"))
        m_hub->Forward();
}

void CVorlanWebServer::fifoBackward(QString)
{
    if (beginMotion("fifoBackward"))
        m_hub->Backward();
}

void CVorlanWebServer::fifoDebug(QString)
{
    if (beginMotion("fifoDebug"))
        m_hub->BreakPt();
}

void CVorlanWebServer::allDevOrigin(QString p_jsonStr)
{
    if (!beginMotion("allDevOrigin"))
        return;
    const QJsonObject para = ParseJsonObject(p_jsonStr);
    // oInVo has to be a non-empty object, but its content is not read: the choice comes from iType
    // beside it. A request without it moves nothing.
    if (para.value(QStringLiteral("oInVo")).toObject().isEmpty())
        return;
    const int type = ReadInt(para, "iType", 0);
    CVirtualMachine &machine = m_hub->Machine();
    // The first switch holds the two types that go through the hub, 0 and 6, with no state test
    // here. Types 1 to 5 call the machine directly and are let through only when it is idle or
    // paused, so the test stands between the two switches.
    switch (type) {
    case 0:
        m_hub->AllGoOrigin();
        return;
    case 6:
        m_hub->AFGoOrigin();
        return;
    default:
        break;
    }
    if (!isIdleOrPaused())
        return;
    switch (type) {
    case 1:
        // 1 | 8 = 9: X and B start in one call, where types 3 and 5 home each of them alone.
        machine.StartGoOrigin(RemoteHomeX | RemoteHomeB);
        break;
    case 2:
        machine.StartZFGoOrigin();
        break;
    case 3:
        machine.StartGoOrigin(RemoteHomeX);
        break;
    case 4:
        // MachineOneChuckSixAxes homes with both Y bits, 2 | 4 = 6; other machine types use only
        // the first, 2.
        machine.StartGoOrigin(GetHardPara()->m_machineType == MachineOneChuckSixAxes ? RemoteHomeY1 | RemoteHomeY2 : RemoteHomeY1);
        break;
    case 5:
        machine.StartGoOrigin(RemoteHomeB);
        break;
    // A type outside 0 to 6, such as 7 or -1, ends here without motion even when the state test
    // lets it through.
    default:
        break;
    }
}

// Frame, PLC and mark points --------------------------------------------------------------

void CVorlanWebServer::onSaveConfigInFW(QString)
{
    if (begin("onSaveConfigInFW"))
        m_hub->FrameConfigSave();
}

void CVorlanWebServer::onReconnectInFW(QString)
{
    // Must stay with begin: beginMotion returns false when a device is disconnected, which is just
    // when a reconnect is wanted.
    if (begin("onReconnectInFW"))
        m_hub->Reconnect();
}

void CVorlanWebServer::openPLC(QString)
{
    if (begin("openPLC"))
        m_hub->PLCConfig();
}

void CVorlanWebServer::recoverProcess(QString)
{
    if (begin("recoverProcess"))
        m_hub->Recovery();
}

void CVorlanWebServer::selectSignPoint(QString)
{
    // The three mark point commands ignore para, so a request cannot name a point; which one is
    // meant is settled on the hub's side.
    if (begin("selectSignPoint"))
        m_hub->MarkPtIndexSet();
}

void CVorlanWebServer::saveSignPoint(QString)
{
    if (begin("saveSignPoint"))
        m_hub->SaveMarkPt();
}

void CVorlanWebServer::returnSignPoint(QString)
{
    if (begin("returnSignPoint"))
        m_hub->ReturnMarkPt();
}
