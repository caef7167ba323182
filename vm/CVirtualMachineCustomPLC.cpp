// The operator's PLC action groups as steps: the four fixed points of a
// process ("ParaPLC.ini") and the named custom groups ("ParaCustomPLC.ini").
// Both files are typed in by hand or copied between machines, so an entry
// runs only when it names a registered action with that action's own
// parameters, each a value of its catalogue type: a group with any other
// entry is refused whole, before any of it runs, since a skipped or shifted
// argument would reach the wrong axis or port.

#include "vm/CVirtualMachine.h"

#include "params/ParaLiveValues.h"
#include "vm/VMColors.h"
#include "vm/VMStepAliases.h"

#include <QObject>

namespace {

constexpr int MiddleChuckReleaseDelayMs = 0;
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
    const auto refuse = [&](int p_entry, const QString &p_reason) {
        ReportLine(tr("PLC group \"%1\" refused, nothing of it runs: entry %2 \"%3\" %4")
                       .arg(name)
                       .arg(p_entry + 1)
                       .arg(entries->at(p_entry).ActionCmd, p_reason),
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
            QVariant argument;
            if (values.at(p).ParaID.compare(action->parameterGuids[size_t(p)], Qt::CaseInsensitive) != 0)
                return refuse(i, tr("names parameter %1 %2, which the action does not take there")
                                     .arg(p + 1)
                                     .arg(values.at(p).ParaID));
            if (!StoredActionArgument(action->parameterGuids[size_t(p)], values.at(p).ParaValStr, argument))
                return refuse(i, tr("gives parameter %1 the value \"%2\", which is no %3")
                                     .arg(p + 1)
                                     .arg(values.at(p).ParaValStr, tr("number")));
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
