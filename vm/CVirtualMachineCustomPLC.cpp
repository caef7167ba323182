// The operator's PLC action groups as steps: the four fixed points of a
// process ("ParaPLC.ini") and the named custom groups ("ParaCustomPLC.ini").
// Both files are typed in by hand or copied between machines, so an entry
// runs only when it names a registered action with that action's own
// parameters, each a plain number of its catalogue type inside the
// parameter's minimum and maximum: a group with any other entry is refused
// whole, before any of it runs, since a skipped, shifted or stray argument
// would reach the wrong axis or port, or loop until stopped.

#include "vm/CVirtualMachine.h"

#include "Tools/TextExcerpt.h"
#include "params/ParaDataInfo.h"
#include "params/ParaLiveValues.h"
#include "vm/CurrentLayer.h"
#include "vm/VMColors.h"
#include "vm/VMStepAliases.h"

#include <QObject>

namespace {

constexpr int MiddleChuckReleaseDelayMs = 0;
// The axes of the head cut-off, as the axis actions number them: Y1 and B1,
// the drives a machine without switched drives moves.
constexpr int CutHeadYAxis = 1;
constexpr int CutHeadRotaryAxis = 3;
enum FinishedReturnPoint { ReturnToDockPoint = 1, ReturnToMarkPoint = 2 };

QString FixedPointName(int p_point)
{
    switch (p_point) {
    case CVirtualMachine::PLCPointBeforeStart: return QObject::tr("Before Start Process");
    case CVirtualMachine::PLCPointAfterProcessDone: return QObject::tr("After Process Done");
    case CVirtualMachine::PLCPointAfterProcessPaused: return QObject::tr("After Process Paused");
    default: return QObject::tr("Custom PLC Process");
    }
}

// The group's entries, or null when the source is none: a fixed point
// needs "Software.Enable Custom PLC"; custom group 0 stands for none.
const QList<CPLCDataInfo> *GroupEntries(int p_index, bool p_isCustomGroup, QString &p_name)
{
    const CSysPara &sys = *GetRawSysPara();
    if (p_isCustomGroup) {
        if (p_index < 1 || p_index >= sys.m_customPLCGroups.size())
            return nullptr;
        p_name = sys.m_customPLCGroups.at(p_index).groupName;
        return &sys.m_customPLCGroups.at(p_index).dataList;
    }
    if (p_index < 0 || p_index >= PLCProcessPointCount || !sys.m_enableCustomPLC)
        return nullptr;
    p_name = FixedPointName(p_index);
    return &sys.m_plcSequences[p_index].steps;
}

// Why parameter p_parameter's value is refused, the value quoted.
QString ValueRefusal(int p_parameter, const QString &p_guid, const QString &p_value, StoredValueFault p_fault)
{
    const QString parameter = QString::number(p_parameter + 1);
    const QString value = TextExcerpt(p_value);
    const CParaDataInfo *entry = ActionParameterEntry(p_guid);
    switch (p_fault) {
    case StoredValueFault::Not32Bits:
        return CVirtualMachine::tr("gives parameter %1 the value \"%2\", which is no whole number of 32 bits")
            .arg(parameter, value);
    case StoredValueFault::OutOfRange:
        return CVirtualMachine::tr("gives parameter %1 the value \"%2\", which lies outside its range %3 to %4")
            .arg(parameter, value, QString::number(entry->minValue), QString::number(entry->maxValue));
    default:
        return CVirtualMachine::tr("gives parameter %1 the value \"%2\", which is no number").arg(parameter, value);
    }
}

} // namespace

struct CVirtualMachine::PLCGroupEntry
{
    const CVMActionInfo *action;
    std::vector<QVariant> arguments;
};

bool CVirtualMachine::checkedPLCGroup(int p_index, bool p_isCustomGroup, std::vector<PLCGroupEntry> &p_entries)
{
    QString name;
    const QList<CPLCDataInfo> *entries = GroupEntries(p_index, p_isCustomGroup, name);
    if (!entries)
        return true;
    // Every text of the file is quoted cut short and filled in at once, so
    // that none of them is read as a place for the next.
    const auto refuse = [&](int p_entry, const QString &p_reason) {
        ReportLine(tr("PLC group \"%1\" refused, nothing of it runs: entry %2 \"%3\" %4")
                       .arg(TextExcerpt(name), QString::number(p_entry + 1),
                            TextExcerpt(entries->at(p_entry).ActionCmd), p_reason),
                   VMAlarmColor());
        p_entries.clear();
        return false;
    };
    for (int i = 0; i < entries->size(); ++i) {
        const CPLCDataInfo &entry = entries->at(i);
        const CVMActionInfo *action = GetActionInfo(entry.ActionCmd);
        if (!action)
            return refuse(i, tr("is no registered action"));
        const QList<CPLCParaData> &values = entry.PLCParaDataList;
        if (size_t(values.size()) != action->parameterGuids.size())
            return refuse(i, tr("has %1 parameters where the action takes %2")
                                 .arg(values.size())
                                 .arg(action->parameterGuids.size()));
        PLCGroupEntry checked{action, {}};
        for (int p = 0; p < values.size(); ++p) {
            const QString &guid = action->parameterGuids[size_t(p)];
            if (values.at(p).ParaID.compare(guid, Qt::CaseInsensitive) != 0)
                return refuse(i, tr("names parameter %1 %2, which the action does not take there")
                                     .arg(QString::number(p + 1), TextExcerpt(values.at(p).ParaID)));
            QVariant argument;
            const StoredValueFault fault = StoredActionArgument(guid, values.at(p).ParaValStr, argument);
            if (fault != StoredValueFault::None)
                return refuse(i, ValueRefusal(p, guid, values.at(p).ParaValStr, fault));
            checked.arguments.push_back(argument);
        }
        p_entries.push_back(std::move(checked));
    }
    return true;
}

// Expands the group into the action list or the PLC-command list.  An
// auxiliary function runs now and fills the same list.
void CVirtualMachine::appendPLCGroup(int p_index, bool p_isCustomGroup, bool p_actionList)
{
    std::vector<PLCGroupEntry> entries;
    if (!checkedPLCGroup(p_index, p_isCustomGroup, entries))
        return;
    for (PLCGroupEntry &entry : entries) {
        if (entry.action->group == ActionGroupAuxiliaryFunction) {
            std::vector<QVariant> target{p_actionList};
            (this->*entry.action->callback)(target);
            continue;
        }
        const CVMStep step{entry.action->callback, std::move(entry.arguments), entry.action->description};
        if (p_actionList)
            AddActionStep(step);
        else
            AddPLCStep(step);
    }
}

void CVirtualMachine::AppendPLCGroupActionSteps(int p_index, const bool &p_isCustomGroup)
{
    appendPLCGroup(p_index, p_isCustomGroup, true);
}

void CVirtualMachine::AppendPLCGroupCommandSteps(int p_index, const bool &p_isCustomGroup)
{
    appendPLCGroup(p_index, p_isCustomGroup, false);
}

void CVirtualMachine::StartCustomPLCProcess(int p_index, const bool &p_isCustomGroup)
{
    ClearActionSteps();
    appendStep(&CVirtualMachine::stepSetState, {int(VMStateActionList)});
    AppendPLCGroupActionSteps(p_index, p_isCustomGroup);
    if (p_index == GetHardPara()->m_straddleChuckAction)
        appendStep(StepAlias::stepExtendYAxisDistance, {}, tr("Extend Y Axis Distance Length"));
    appendStep(&CVirtualMachine::stepSetState, {int(VMStateBusy)});
    StartActionSteps();
}

void CVirtualMachine::AppendFinishReturnSteps()
{
    const CSysPara &sys = *GetRawSysPara();
    const int point = sys.m_finishedReturnPoint;
    if (GetHardPara()->m_enableLoopFeed || (point != ReturnToDockPoint && point != ReturnToMarkPoint))
        return;
    if (sys.m_autoLooseMidChuckAfterProcess) {
        appendStep(&CVirtualMachine::stepChuckLoose, {int(ChuckMiddle)}, tr("Middle Chuck Loose"));
        appendStep(&CVirtualMachine::stepWaitChuckLoose, {int(ChuckMiddle)}, tr("Wait Middle Chuck Loose Done"));
        appendStep(&CVirtualMachine::stepDelay, {MiddleChuckReleaseDelayMs});
    }
    if (point == ReturnToDockPoint)
        appendStep(&CVirtualMachine::stepReturnDockPoint, {}, tr("Return Dock Point"));
    else
        appendStep(&CVirtualMachine::stepReturnMarkPoint, {sys.m_markPointIndex}, tr("Return Mark Point"));
    appendStep(StepAlias::stepWaitAxisMoveDone, {}, tr("Axis Wait Move Done"));
}

void CVirtualMachine::AppendCutHeadSteps()
{
    const CSysPara &sys = *GetRawSysPara();
    const CLayerStage &cut = GetLayerPara(0)->m_stages[LayerStageCut];
    const double rotateSpeed = cut.curveMaxRotateSpeed;
    appendStep(&CVirtualMachine::actAxisMoveAbs,
               {CutHeadYAxis, sys.m_autoCutTubeHeadStartPosition, sys.m_jumpSpeed, sys.m_jumpAcc},
               tr("Cut Head Start"));
    appendStep(StepAlias::stepWaitAxisMoveDone);
    appendStep(&CVirtualMachine::stepZFFollow, {ExplicitStage, sys.m_hvtFollowSpeed, cut.followHeight});
    appendStep(StepAlias::stepZFWaitFollowDone);
    appendStep(&CVirtualMachine::stepGasOn, {ExplicitStage, cut.gasType, cut.gasPressure});
    appendStep(&CVirtualMachine::actLaserGateOpen);
    appendStep(&CVirtualMachine::actLaserSetPeakPower, {cut.peakCurrent});
    appendStep(&CVirtualMachine::actLaserEmissionOn, {cut.pwm, cut.frequency});
    appendStep(&CVirtualMachine::stepDelay, {cut.dwellDelay});
    appendStep(&CVirtualMachine::actAxisMoveRel,
               {CutHeadRotaryAxis, sys.m_autoCutTubeHeadRotateAngle, rotateSpeed, 10.0 * rotateSpeed});
    appendStep(StepAlias::stepWaitAxisMoveDone);
    appendStep(&CVirtualMachine::actLaserEmissionOff);
    appendStep(&CVirtualMachine::actLaserGateClose);
    appendStep(StepAlias::stepGasOff);
    appendStep(&CVirtualMachine::actZFMoveUp, {cut.liftHeight});
    appendStep(StepAlias::stepZFWaitMoveDone, {}, tr("Cut Head End"));
}

void CVirtualMachine::AppendReturnMechCenterSteps()
{
    const CSysPara &sys = *GetRawSysPara();
    CAxisCoord centre = GetAxisCoord(true);
    centre[0] = sys.m_mechCenterX;
    centre[3] = sys.m_levelFaceB;
    appendStep(StepAlias::stepZFMoveToSafePos);
    appendStep(StepAlias::stepZFWaitMoveDone);
    appendStep(StepAlias::stepAxisMoveToCoordEx,
               {QVariant::fromValue(centre), sys.m_returnJumpSpeed, sys.m_jumpAcc, true});
    appendStep(StepAlias::stepWaitAxisMoveDone);
}
