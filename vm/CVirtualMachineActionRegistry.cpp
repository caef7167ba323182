// The registry of the named actions: one registrar per action, invoked by
// Init, and the tube-head seek's hand-over.

#include "vm/CVirtualMachine.h"


namespace {

// The catalogue entries ("Manual") of the actions' arguments.
const QString AxisGuid = QStringLiteral("{F9F257C7-1FAB-467F-BDF4-CC71878CBA0A}");
// Kept apart from AxisGuid: the extend-card motion entries list this argument, the axis-motion
// entries list AxisGuid. Swapping them would tie an action to the other kind of axis argument.
const QString ExtAxisGuid = QStringLiteral("{B98A0754-ED4E-49A4-90AC-FE5708F6BD5D}");
// A length goes with the relative moves and a position with the absolute ones; both are shared by
// the axis-motion and extend-card groups, so changing either literal affects two registrars.
const QString LengthGuid = QStringLiteral("{C39A705A-28B8-45D5-965A-396946ABD73B}");
const QString PositionGuid = QStringLiteral("{A0EC1D5E-3438-488B-8497-12807D5AF579}");
// Shared by four moves, relative and absolute, in both the axis-motion and extend-card groups.
const QString SpeedGuid = QStringLiteral("{F8ED980D-92D7-4120-8463-EECE24EB836E}");
const QString MarkPointGuid = QStringLiteral("{22FA1436-4898-400C-BC91-14478D760C73}");
const QString FollowHeightGuid = QStringLiteral("{1D59F556-8D2E-41A5-BEB9-EA3BBC946C35}");
const QString LiftHeightGuid = QStringLiteral("{0B26612F-E514-4AF6-8260-4B564660D3F5}");
// The follower's absolute move has its own position argument and does not reuse PositionGuid, so
// the two can be described separately in the catalogue.
const QString FollowerPositionGuid = QStringLiteral("{3AE0E057-BF9B-43F1-B517-879D1548B24A}");
const QString GasTypeGuid = QStringLiteral("{E77AB31A-7C0D-412B-891C-00532453451D}");
const QString GasPressureGuid = QStringLiteral("{BD343D4C-1286-4916-B1BB-3DE74EC8EF0A}");
const QString DOPortGuid = QStringLiteral("{5D7D8EED-47C9-4B4E-9E57-70A191D1A0DA}");
const QString DIPortGuid = QStringLiteral("{A353266F-3A1B-4391-9530-8EE8E6337F6E}");
const QString TimeoutGuid = QStringLiteral("{8D88ADA5-8BEC-46CD-87AD-65F935FB6115}");
// Used only beside TimeoutGuid in the DI wait, where it is the third argument.
const QString TimeoutProcessGuid = QStringLiteral("{3AC39F56-0716-4926-B422-2CB57E4C236C}");
const QString DAIndexGuid = QStringLiteral("{C3E15275-3859-4BE2-885D-FFFF998A7C84}");
const QString DAValueGuid = QStringLiteral("{01E6358B-C269-4C4E-A068-60CCEFEF57E4}");
// The argument of the delay action; it is separate from TimeoutGuid, which belongs to the DI wait.
const QString TimeGuid = QStringLiteral("{AEA8FF16-FFEA-40A8-AC37-7FD6F6345EBD}");
const QString LoopTimesGuid = QStringLiteral("{ACDF8F93-E271-4021-935B-25D56C2AC1F4}");
const QString LoopJumpIndexGuid = QStringLiteral("{6E1A4365-3B1D-4388-9A57-2D0B5519EEE9}");
const QString PeakPowerGuid = QStringLiteral("{0C1D8A93-C974-47CC-90C8-83BE4A095B9F}");
const QString LaserPwmGuid = QStringLiteral("{938B75DD-280A-462B-A08B-47A96F1AC984}");
const QString LaserFreqGuid = QStringLiteral("{83AAB205-B4DB-4B6C-8903-EF12BA7F5CC6}");
// One argument shared by the four chuck actions, so clamping, loosening and their waits select a
// chuck through the same catalogue entry.
const QString ChuckTypeGuid = QStringLiteral("{DF023FA5-52AE-4C83-843F-BCD031FBE75D}");
const QString HolderTypeGuid = QStringLiteral("{3BB523F2-B210-4848-8FEA-C0A9B432F614}");

} // namespace

// Shows the pattern the other registrars follow: build one entry and pass it to m_actionRegistry.
// The entry refers to the QString constants above, which are namespace-scope objects, so a
// registrar must not run from another source file's static initialiser, where they may not be
// constructed yet.
void CVirtualMachine::addActionInfoactAxisMoveRel()
{
    // The fields are the group, the action's name, the handler, the argument GUIDs, and a short
    // and a longer caption. The name is a plain string repeating the handler's name; the compiler
    // does not check that they agree, so a rename has to change both. The handler is a pointer to
    // member and names no object, so calling it needs a machine instance.
    m_actionRegistry.Add({ActionGroupAxisMotion, "actAxisMoveRel", &CVirtualMachine::actAxisMoveRel, {AxisGuid, LengthGuid, SpeedGuid},
                          QObject::tr("Relative Move"), QObject::tr("Axis Relative Move")});
}

void CVirtualMachine::addActionInfoactAxisMoveAbs()
{
    // Differs from the relative move only in its second argument, a position in place of a length.
    // The captions are translated when this line runs, so a translator installed later does not
    // alter text already produced here.
    m_actionRegistry.Add({ActionGroupAxisMotion, "actAxisMoveAbs", &CVirtualMachine::actAxisMoveAbs, {AxisGuid, PositionGuid, SpeedGuid},
                          QObject::tr("Absolute Move"), QObject::tr("Axis Absolute Move")});
}

void CVirtualMachine::addActionInfoactAxisSingleGoOrigin()
{
    // Takes the axis alone; no speed or target is listed, so neither can be set through this
    // action's arguments.
    m_actionRegistry.Add({ActionGroupAxisMotion, "actAxisSingleGoOrigin", &CVirtualMachine::actAxisSingleGoOrigin, {AxisGuid},
                          QObject::tr("Go Origin"), QObject::tr("Axis Go Origin")});
}

void CVirtualMachine::addActionInfoactAxisWaitMotionDone()
{
    // The empty braces give an empty argument list, so a program step cannot name the axis to wait
    // for here. The extend-card counterpart does list an axis.
    m_actionRegistry.Add({ActionGroupAxisMotion, "actAxisWaitMotionDone", &CVirtualMachine::actAxisWaitMotionDone, {},
                          QObject::tr("Wait Move Done"), QObject::tr("Axis Wait Move Done")});
}

void CVirtualMachine::addActionInfoactAxisReturnCenter()
{
    m_actionRegistry.Add({ActionGroupAxisMotion, "actAxisReturnCenter", &CVirtualMachine::actAxisReturnCenter, {},
                          QObject::tr("Return Center"), QObject::tr("Return Center")});
}

void CVirtualMachine::addActionInfoactAxisReturnMarkPt()
{
    // The mark point is chosen by an argument, unlike the return to center, which has none.
    m_actionRegistry.Add({ActionGroupAxisMotion, "actAxisReturnMarkPt", &CVirtualMachine::actAxisReturnMarkPt, {MarkPointGuid},
                          QObject::tr("Return Mark Pt"), QObject::tr("Return Mark Pt")});
}

void CVirtualMachine::addActionInfoactAxisChange()
{
    m_actionRegistry.Add({ActionGroupAxisMotion, "actAxisChange", &CVirtualMachine::actAxisChange, {AxisGuid},
                          QObject::tr("Change Axis"), QObject::tr("Change Enable Axis")});
}

void CVirtualMachine::addActionInfoactDOOpen()
{
    // Opening and closing a DO are two actions sharing DOPortGuid, rather than one action with an
    // on/off argument.
    m_actionRegistry.Add({ActionGroupDO, "actDOOpen", &CVirtualMachine::actDOOpen, {DOPortGuid},
                          QObject::tr("Open DO"), QObject::tr("Open DO")});
}

void CVirtualMachine::addActionInfoactDOClose()
{
    m_actionRegistry.Add({ActionGroupDO, "actDOClose", &CVirtualMachine::actDOClose, {DOPortGuid},
                          QObject::tr("Close DO"), QObject::tr("Close DO")});
}

void CVirtualMachine::addActionInfoactDIWaitOn()
{
    // With three arguments this is among the longest lists here: the port, then the timeout, then
    // the timeout process. Keep list and handler in step when changing either.
    m_actionRegistry.Add({ActionGroupDI, "actDIWaitOn", &CVirtualMachine::actDIWaitOn, {DIPortGuid, TimeoutGuid, TimeoutProcessGuid},
                          QObject::tr("Wait DI On"), QObject::tr("Wait DI On")});
}

void CVirtualMachine::addActionInfoactDAOpen()
{
    // Opening lists an index and then a value, while closing lists only the index.
    m_actionRegistry.Add({ActionGroupDA, "actDAOpen", &CVirtualMachine::actDAOpen, {DAIndexGuid, DAValueGuid},
                          QObject::tr("Open DA"), QObject::tr("Open DA")});
}

void CVirtualMachine::addActionInfoactDAClose()
{
    m_actionRegistry.Add({ActionGroupDA, "actDAClose", &CVirtualMachine::actDAClose, {DAIndexGuid},
                          QObject::tr("Close DA"), QObject::tr("Close DA")});
}

void CVirtualMachine::addActionInfoactGasOpen()
{
    // Gas type and pressure are given on opening only; the closing entry has no arguments, so a
    // step cannot say which gas to close.
    m_actionRegistry.Add({ActionGroupGas, "actGasOpen", &CVirtualMachine::actGasOpen, {GasTypeGuid, GasPressureGuid},
                          QObject::tr("Open Gas"), QObject::tr("Open Gas")});
}

void CVirtualMachine::addActionInfoactGasClose()
{
    m_actionRegistry.Add({ActionGroupGas, "actGasClose", &CVirtualMachine::actGasClose, {},
                          QObject::tr("Close Gas"), QObject::tr("Close Gas")});
}

void CVirtualMachine::addActionInfoactZFCustomFollow()
{
    // Starting to follow and waiting for it to finish are separate actions, so a program can place
    // other steps between them.
    m_actionRegistry.Add({ActionGroupZFollower, "actZFCustomFollow", &CVirtualMachine::actZFCustomFollow, {FollowHeightGuid},
                          QObject::tr("Follow to"), QObject::tr("ZF Follow to")});
}

void CVirtualMachine::addActionInfoactZFWaitCustomFollowDone()
{
    m_actionRegistry.Add({ActionGroupZFollower, "actZFWaitCustomFollowDone", &CVirtualMachine::actZFWaitCustomFollowDone, {},
                          QObject::tr("Wait Follow Done"), QObject::tr("Wait ZF Follow Done")});
}

void CVirtualMachine::addActionInfoactZFMoveUp()
{
    // Lists the lift height, not the follow height used by the follow action; the two have
    // separate catalogue entries.
    m_actionRegistry.Add({ActionGroupZFollower, "actZFMoveUp", &CVirtualMachine::actZFMoveUp, {LiftHeightGuid},
                          QObject::tr("Move Up"), QObject::tr("ZF Move Up")});
}

void CVirtualMachine::addActionInfoactZFAbsoluteMove()
{
    // The short caption equals that of the axis absolute move. Both go through QObject::tr, hence
    // share one translation context and one translated text; the group and the longer caption tell
    // them apart.
    m_actionRegistry.Add({ActionGroupZFollower, "actZFAbsoluteMove", &CVirtualMachine::actZFAbsoluteMove, {FollowerPositionGuid},
                          QObject::tr("Absolute Move"), QObject::tr("ZF Absolute Move")});
}

void CVirtualMachine::addActionInfoactZFWaitZFMoveDone()
{
    // Distinct from the wait for following: this one is registered as the wait for a follower
    // move, and the two have different handlers.
    m_actionRegistry.Add({ActionGroupZFollower, "actZFWaitZFMoveDone", &CVirtualMachine::actZFWaitZFMoveDone, {},
                          QObject::tr("Wait Move Done"), QObject::tr("Wait ZF Move Done")});
}

void CVirtualMachine::addActionInfoactLaserGateOpen()
{
    m_actionRegistry.Add({ActionGroupLaser, "actLaserGateOpen", &CVirtualMachine::actLaserGateOpen, {},
                          QObject::tr("Open Laser Gate"), QObject::tr("Open Laser Gate")});
}

void CVirtualMachine::addActionInfoactLaserGateClose()
{
    m_actionRegistry.Add({ActionGroupLaser, "actLaserGateClose", &CVirtualMachine::actLaserGateClose, {},
                          QObject::tr("Close Laser Gate"), QObject::tr("Close Laser Gate")});
}

void CVirtualMachine::addActionInfoactLaserSetPeakPower()
{
    // Peak power has an action of its own because the emission-on entry lists only PWM and
    // frequency.
    m_actionRegistry.Add({ActionGroupLaser, "actLaserSetPeakPower", &CVirtualMachine::actLaserSetPeakPower, {PeakPowerGuid},
                          QObject::tr("Set Peak Power"), QObject::tr("Set Peak Power")});
}

void CVirtualMachine::addActionInfoactLaserEmissionOn()
{
    // The order is PWM first, then frequency; the matching off action lists nothing.
    m_actionRegistry.Add({ActionGroupLaser, "actLaserEmissionOn", &CVirtualMachine::actLaserEmissionOn, {LaserPwmGuid, LaserFreqGuid},
                          QObject::tr("Set Laser On"), QObject::tr("Set Laser On")});
}

void CVirtualMachine::addActionInfoactLaserEmissionOff()
{
    m_actionRegistry.Add({ActionGroupLaser, "actLaserEmissionOff", &CVirtualMachine::actLaserEmissionOff, {},
                          QObject::tr("Set Laser Off"), QObject::tr("Set Laser Off")});
}

void CVirtualMachine::addActionInfoactChuckClampOn()
{
    // Clamping and waiting for the clamp are registered as two actions with the same
    // ChuckTypeGuid, so a program gives the chuck type in both steps.
    m_actionRegistry.Add({ActionGroupChuck, "actChuckClampOn", &CVirtualMachine::actChuckClampOn, {ChuckTypeGuid},
                          QObject::tr("Clamp On"), QObject::tr("Chuck Clamp On")});
}

void CVirtualMachine::addActionInfoactChuckWaitClampOn()
{
    m_actionRegistry.Add({ActionGroupChuck, "actChuckWaitClampOn", &CVirtualMachine::actChuckWaitClampOn, {ChuckTypeGuid},
                          QObject::tr("Wait Clamp Done"), QObject::tr("Wait Chuck Clamp Done")});
}

void CVirtualMachine::addActionInfoactChuckLooseOff()
{
    m_actionRegistry.Add({ActionGroupChuck, "actChuckLooseOff", &CVirtualMachine::actChuckLooseOff, {ChuckTypeGuid},
                          QObject::tr("Loose Off"), QObject::tr("Chuck Loose Off")});
}

void CVirtualMachine::addActionInfoactChuckWaitLooseOff()
{
    m_actionRegistry.Add({ActionGroupChuck, "actChuckWaitLooseOff", &CVirtualMachine::actChuckWaitLooseOff, {ChuckTypeGuid},
                          QObject::tr("Wait Loose Done"), QObject::tr("Wait Chuck Loose Done")});
}

void CVirtualMachine::addActionInfoactHolderLiftUp()
{
    // The holder group mirrors the chuck group: two movements, a wait for each, and one shared
    // type argument across the four entries.
    m_actionRegistry.Add({ActionGroupHolder, "actHolderLiftUp", &CVirtualMachine::actHolderLiftUp, {HolderTypeGuid},
                          QObject::tr("Lift Up"), QObject::tr("Holder Lift Up")});
}

void CVirtualMachine::addActionInfoactHolderWaitLiftUpDone()
{
    m_actionRegistry.Add({ActionGroupHolder, "actHolderWaitLiftUpDone", &CVirtualMachine::actHolderWaitLiftUpDone, {HolderTypeGuid},
                          QObject::tr("Wait Up Done"), QObject::tr("Wait Holder Lift Up Done")});
}

void CVirtualMachine::addActionInfoactHolderLayDown()
{
    m_actionRegistry.Add({ActionGroupHolder, "actHolderLayDown", &CVirtualMachine::actHolderLayDown, {HolderTypeGuid},
                          QObject::tr("Lay Down"), QObject::tr("Holder Lay Down")});
}

void CVirtualMachine::addActionInfoactHolderWaitLayDownDone()
{
    m_actionRegistry.Add({ActionGroupHolder, "actHolderWaitLayDownDone", &CVirtualMachine::actHolderWaitLayDownDone, {HolderTypeGuid},
                          QObject::tr("Wait Down Done"), QObject::tr("Wait Holder Lay Down Done")});
}

void CVirtualMachine::addActionInfoactLogicDelay()
{
    m_actionRegistry.Add({ActionGroupLogic, "actLogicDelay", &CVirtualMachine::actLogicDelay, {TimeGuid},
                          QObject::tr("Delay"), QObject::tr("Delay")});
}

void CVirtualMachine::addActionInfoactLogicLoop()
{
    // Lists the number of times first and the index to jump to second, so the loop is described by
    // a single step with a jump target rather than by a start and end pair.
    m_actionRegistry.Add({ActionGroupLogic, "actLogicLoop", &CVirtualMachine::actLogicLoop, {LoopTimesGuid, LoopJumpIndexGuid},
                          QObject::tr("Loop"), QObject::tr("Start Loop")});
}

void CVirtualMachine::addActionInfoactLogicResumeProcess()
{
    m_actionRegistry.Add({ActionGroupLogic, "actLogicResumeProcess", &CVirtualMachine::actLogicResumeProcess, {},
                          QObject::tr("Resume Process"), QObject::tr("Resume Process")});
}

void CVirtualMachine::addActionInfoactAuxiliaryFunctionSeekTubeHead()
{
    // The seek takes no arguments, so nothing about it can be set from the program step itself.
    m_actionRegistry.Add({ActionGroupAuxiliaryFunction, "actAuxiliaryFunctionSeekTubeHead", &CVirtualMachine::actAuxiliaryFunctionSeekTubeHead, {},
                          QObject::tr("Seek Tube Head"), QObject::tr("Seek Tube Head")});
}

void CVirtualMachine::addActionInfoactECAxisMoveRel()
{
    // Both captions are identical to those of the axis-motion relative move. Only the group, the
    // name and the handler separate the two, so anything that looks up or lists actions by caption
    // alone would confuse them.
    m_actionRegistry.Add({ActionGroupExtendCard, "actECAxisMoveRel", &CVirtualMachine::actECAxisMoveRel, {ExtAxisGuid, LengthGuid, SpeedGuid},
                          QObject::tr("Relative Move"), QObject::tr("Axis Relative Move")});
}

void CVirtualMachine::addActionInfoactECAxisMoveAbs()
{
    m_actionRegistry.Add({ActionGroupExtendCard, "actECAxisMoveAbs", &CVirtualMachine::actECAxisMoveAbs, {ExtAxisGuid, PositionGuid, SpeedGuid},
                          QObject::tr("Absolute Move"), QObject::tr("Axis Absolute Move")});
}

void CVirtualMachine::addActionInfoactECAxisGoOrigin()
{
    m_actionRegistry.Add({ActionGroupExtendCard, "actECAxisGoOrigin", &CVirtualMachine::actECAxisGoOrigin, {ExtAxisGuid},
                          QObject::tr("Go Origin"), QObject::tr("Axis Go Origin")});
}

void CVirtualMachine::addActionInfoactECAxisWaitMoveDone()
{
    // Unlike the axis-motion wait, this one lists the axis, so a program that starts two
    // extend-card axes can wait for one of them by name in its own step.
    m_actionRegistry.Add({ActionGroupExtendCard, "actECAxisWaitMoveDone", &CVirtualMachine::actECAxisWaitMoveDone, {ExtAxisGuid},
                          QObject::tr("Wait Move Done"), QObject::tr("Axis Wait Move Done")});
}
