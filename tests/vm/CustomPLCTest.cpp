// The operator's PLC action groups read from a hostile "ParaCustomPLC.ini"
// text: only registered actions with their own parameters make steps, a
// group with any other entry is refused whole and reported, good groups run.

#include "PeerMachine.h"

#include "params/LiveValueParsers.h"
#include "params/ParaCatalogue.h"
#include "vm/VMStepAliases.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Parameters = QList<QPair<QString, QString>>;

QJsonObject Entry(const QString &p_action, const Parameters &p_parameters)
{
    QJsonArray parameters;
    for (const auto &parameter : p_parameters)
        parameters.append(QJsonObject{{"ParaID", parameter.first}, {"ParaValStr", parameter.second}});
    return QJsonObject{{"ActionCmd", p_action}, {"PLCParaDataList", parameters}};
}

QJsonObject Group(const QString &p_name, const QJsonArray &p_entries)
{
    return QJsonObject{{"groupName", p_name}, {"isButton", false}, {"dataList", p_entries}};
}

QString TextParameterGuid()
{
    for (const CParaDataInfo &entry : ManualParaTable)
        if (entry.typeCode == ParaTypeText)
            return entry.guid;
    return QString();
}

class CustomPLC : public PeerMachine
{
protected:
    void BeforeInit() override
    {
        PeerMachine::BeforeInit();
        // No group of the cases is the straddle chuck's, which would add its Y extension.
        GetHardPara()->m_straddleChuckAction = 99;
        GetRawSysPara()->m_enableCustomPLC = true;
    }
    // The groups as the custom PLC file's text holds them, parsed as a load does.
    void LoadGroups(const QJsonArray &p_groups)
    {
        GetRawSysPara()->m_customPLCText = QString::fromUtf8(QJsonDocument(p_groups).toJson());
        ParseCustomPLCGroups();
    }
    QString DOPort() { return machine.GetActionInfo("actDOOpen")->parameterGuids.at(0); }
    QString DelayTime() { return machine.GetActionInfo("actLogicDelay")->parameterGuids.at(0); }
    bool Written(const QString &p_line)
    {
        return WaitFor([&] { return console.Lines().contains(p_line); }, VMPatienceMs);
    }
};

} // namespace

TEST_F(CustomPLC, OnlyRegisteredActionsWithTheirOwnParametersRunAndABadEntryRefusesItsGroup)
{
    const QString port = DOPort();
    const QString delay = DelayTime();
    const QString text = TextParameterGuid();
    ASSERT_FALSE(text.isEmpty());
    const QJsonArray groups{
        Group("Disabled", {Entry("actDOOpen", {{port, "3"}})}),
        Group("Good", {Entry("actDOOpen", {{port, "4"}}), Entry("actLogicDelay", {{delay, "1"}})}),
        Group("Unregistered", {Entry("actDOOpen", {{port, "5"}}), Entry("actFormatDisk", {})}),
        Group("NearMiss", {Entry("actdoopen", {{port, "5"}})}),
        Group("Padded", {Entry("actDOOpen ", {{port, "5"}})}),
        Group("AuxiliaryLike", {Entry("actAuxiliaryFunctionSeekTubeHeadNow", {})}),
        Group("UnknownGuid", {Entry("actDOOpen", {{"{00000000-0000-0000-0000-000000000000}", "5"}})}),
        Group("TextType", {Entry("actDOOpen", {{text, "5"}})}),
        Group("Missing", {Entry("actDOOpen", {})}),
        Group("Empty", {Entry("actDOOpen", {{port, ""}})}),
        Group("Extra", {Entry("actDOOpen", {{port, "5"}, {delay, "7"}})}),
        Group("Shifted", {Entry("actDOOpen", {{delay, "5"}})}),
    };
    LoadGroups(groups);
    ASSERT_EQ(GetRawSysPara()->m_customPLCGroups.size(), groups.size());
    const auto run = [&](int p_index) {
        machine.StartCustomPLCProcess(p_index, true);
        return ActionDescriptions(machine);
    };
    // Group 0 stands for none, as do indexes beyond the groups.
    for (const int index : {0, -1, 12, 1 << 30})
        EXPECT_EQ(run(index), (QStringList{"", ""})) << index;
    EXPECT_EQ(run(1), (QStringList{"", "Open DO", "Delay", ""}));
    const struct Refusal
    {
        int group;
        QString line;
    } refusals[] = {
        {2, "PLC group \"Unregistered\" refused, nothing of it runs: entry 2 \"actFormatDisk\" is no registered action"},
        {3, "PLC group \"NearMiss\" refused, nothing of it runs: entry 1 \"actdoopen\" is no registered action"},
        {4, "PLC group \"Padded\" refused, nothing of it runs: entry 1 \"actDOOpen \" is no registered action"},
        {5, "PLC group \"AuxiliaryLike\" refused, nothing of it runs: entry 1 "
            "\"actAuxiliaryFunctionSeekTubeHeadNow\" is no registered action"},
        {6, "PLC group \"UnknownGuid\" refused, nothing of it runs: entry 1 \"actDOOpen\" names parameter 1 "
            "{00000000-0000-0000-0000-000000000000}, which the action does not take there"},
        {7, QString("PLC group \"TextType\" refused, nothing of it runs: entry 1 \"actDOOpen\" names parameter 1 %1, "
                    "which the action does not take there")
                .arg(text)},
        {8, "PLC group \"Missing\" refused, nothing of it runs: entry 1 \"actDOOpen\" has 0 parameters where the "
            "action takes 1"},
        {9, "PLC group \"Empty\" refused, nothing of it runs: entry 1 \"actDOOpen\" gives parameter 1 the value \"\", "
            "which is no number"},
        {10, "PLC group \"Extra\" refused, nothing of it runs: entry 1 \"actDOOpen\" has 2 parameters where the "
             "action takes 1"},
        {11, QString("PLC group \"Shifted\" refused, nothing of it runs: entry 1 \"actDOOpen\" names parameter 1 %1, "
                     "which the action does not take there")
                 .arg(delay)},
    };
    for (const Refusal &refusal : refusals) {
        EXPECT_EQ(run(refusal.group), (QStringList{"", ""})) << refusal.group;
        EXPECT_TRUE(Written(refusal.line)) << refusal.line.toStdString();
    }
}

// The good group runs to its end on the card; the refused one writes nothing.
TEST_F(CustomPLC, AGoodGroupRunsAndARefusedOneSwitchesNothing)
{
    const QString port = DOPort();
    LoadGroups({Group("Disabled", {}), Group("Good", {Entry("actDOOpen", {{port, "4"}})}),
                Group("Bad", {Entry("actDOOpen", {{port, "6"}}), Entry("actDOOpen", {{port, "x"}})})});
    const auto runToEnd = [&](int p_index) {
        cardPeer.clearRequests();
        machine.StartCustomPLCProcess(p_index, true);
        for (int cycle = 0; cycle < 100 && machine.State() != VMStateBusy; ++cycle)
            machine.RunKernelCycle();
        return OutputWrites();
    };
    EXPECT_EQ(runToEnd(1), (std::vector<std::pair<int, bool>>{{5, true}}));
    EXPECT_TRUE(runToEnd(2).empty());
    EXPECT_EQ(machine.State(), VMStateBusy);
}

// An auxiliary function fills the list being built: the action list in a
// group run by hand, in front of the step its entry follows.
TEST_F(CustomPLC, TheTubeHeadSeekOfAGroupGoesIntoTheListBeingBuilt)
{
    const QString delay = DelayTime();
    LoadGroups({Group("Disabled", {}), Group("Seek", {Entry("actLogicDelay", {{delay, "1"}}),
                                                      Entry("actAuxiliaryFunctionSeekTubeHead", {})})});
    machine.StartCustomPLCProcess(1, true);
    const QStringList list = ActionDescriptions(machine);
    ASSERT_GE(list.size(), 4);
    EXPECT_EQ(list.first(), "");
    EXPECT_EQ(list.last(), "");
    EXPECT_EQ(list[list.size() - 2], "Delay");
    EXPECT_TRUE(list.contains("Seek Tube Head Done"));
    EXPECT_LT(list.indexOf("Seek Tube Head Done"), list.indexOf("Delay"));
}

TEST_F(CustomPLC, TheFixedPointsNeedTheCustomPLCSwitchAndTheStraddleGroupExtendsY)
{
    GetRawSysPara()->m_enableCustomPLC = false;
    GetHardPara()->m_straddleChuckAction = 3;
    machine.StartCustomPLCProcess(3, false);
    EXPECT_EQ(ActionDescriptions(machine), (QStringList{"", "Extend Y Axis Distance Length", ""}));
    EXPECT_EQ(machine.State(), VMStateActionList);
}
