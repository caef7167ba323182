/*
 * Flattens the machine's port settings into one list of labels, each with a direction, a port and
 * a text. Every Add function walks one group of settings and appends to a LabelList, which drops
 * the ports that are out of range. The two public functions run the same eight steps in different
 * orders. Nothing is sorted or merged: a port with several functions appears several times, and
 * the order of the steps decides which label comes first.
 */
#include "ui/CardPortLabels.h"

#include "params/HardPara.h"
#include "params/ParaVocabulary.h"
#include "params/SysPara.h"
#include "ui/PageLabels.h"

#include <QObject>

#include <iterator>

namespace {

// Keeps the labels in the order of the calls. Output 5 and input 5 are different ports, told apart
// by the flag that Output and Input set.
class LabelList
{
public:
    void Output(int p_port, const QString &p_text) { add(true, p_port, p_text); }
    void Input(int p_port, const QString &p_text) { add(false, p_port, p_text); }
    std::vector<CardPortLabel> labels;

private:
    // 0 is "no port"; outputs above 16 live on the extension card.
    void add(bool p_output, int p_port, const QString &p_text)
    {
        // The one range check for all groups, so the walkers pass on every setting without looking
        // at it. With 16 ports, 1 and 16 are kept while 0 and 17 are dropped.
        if (p_port >= 1 && p_port <= PortNameCount)
            labels.push_back({p_output, p_port, p_text});
    }
};

// The 16 output functions in OutputFunctionNames order, three more outputs
// and the operator's own outputs, whose texts are kept as typed.
void AddOutputFunctions(LabelList &p_list, const CHardPara &p_hard)
{
    // The position in this table selects the name: entry 3 is the first gas output, so
    // OutputFunctionNames[3] must be its name. Moving an entry here without moving its name would
    // label the wrong port.
    const CIOInfo *outputs[16] = {&p_hard.m_laserGateOutput,
                                  &p_hard.m_laserOutput,
                                  &p_hard.m_redLightOutput,
                                  &p_hard.m_gasOutputs[0],
                                  &p_hard.m_gasOutputs[1],
                                  &p_hard.m_gasOutputs[2],
                                  &p_hard.m_gasOutputs[3],
                                  &p_hard.m_gasOutputs[4],
                                  &p_hard.m_gasOutputs[5],
                                  &p_hard.m_valvePowerOutputs[0],
                                  &p_hard.m_valvePowerOutputs[1],
                                  &p_hard.m_valvePowerOutputs[2],
                                  &p_hard.m_selfLubricateOutput,
                                  &p_hard.m_systemStartAutoOpenOutput,
                                  &p_hard.m_afterProcessDoneOutput,
                                  &p_hard.m_sideProtectGasOutput};
    // The count is written out here and in the table's size; a new entry needs both raised and a
    // name added at the same index.
    for (int k = 0; k < 16; ++k)
        p_list.Output(outputs[k]->port, TranslatedPageText(OutputFunctionNames[k]));
    p_list.Output(p_hard.m_afterZfSafePositionOutput.port, QObject::tr("After ZF Move To Safe Position Output"));
    p_list.Output(p_hard.m_dustExtractionOutput.port, QObject::tr("Dust Extraction DO"));
    p_list.Output(p_hard.m_holderMainValveOutput.port, QObject::tr("Holder Main Valve"));
    // These come last in the group, so on a shared port the built-in functions above are named
    // before the operator's. A row with a valid port is listed even when its description is empty.
    for (const CustomDORow &row : p_hard.m_customDORows)
        p_list.Output(row.port, row.description);
}

// Only Y1, B1, B3, Y2 and Y3 have switch ports; the other axis records hold
// 0 and add nothing.
void AddLampsSwitchesAndOffloaders(LabelList &p_list, const CHardPara &p_hard)
{
    // Row and lamp name are paired by index, so the two must keep the same order.
    for (int r = 0; r < IndicatorRowCount; ++r)
        p_list.Output(p_hard.m_indicatorRows[r].port, TranslatedPageText(IndicatorLampNames[r]));
    // The name table sets the number of rounds, so m_axes needs at least as many records as there
    // are names.
    for (int a = 0; a < int(std::size(AxisNames)); ++a) {
        const QString axis = TranslatedPageText(AxisNames[a]);
        // The pattern is looked up with %1 still in it and the axis name is put in afterwards, so
        // one translation serves all axes.
        p_list.Output(p_hard.m_axes[a].enableLowBitOutput.port, QObject::tr("%1 Axis Change Low Bit").arg(axis));
        p_list.Output(p_hard.m_axes[a].enableHighBitOutput.port, QObject::tr("%1 Axis Change High Bit").arg(axis));
    }
    for (int i = 0; i < OffloaderCount; ++i)
        p_list.Output(p_hard.m_offloaderOutputs[i].port, QObject::tr("Tube Offloader %1").arg(i + 1));
}

void AddInputWarnings(LabelList &p_list, const CHardPara &p_hard)
{
    // Warnings and their names are paired by index too, and this group adds inputs only.
    for (int k = 0; k < InputWarningCount; ++k)
        p_list.Input(p_hard.m_inputWarnings[k].port, TranslatedPageText(InputWarningNames[k]));
}

void AddHoldersAndChucks(LabelList &p_list, const CHardPara &p_hard)
{
    // Each movement gives its output and then the input that reports it done. Holders are counted
    // from 0 in the array but from 1 in the texts, so m_holders[0] is shown as Holder 1.
    for (int h = 0; h < HolderCount; ++h) {
        const CHolderPara &holder = p_hard.m_holders[h];
        p_list.Output(holder.layDownOutput.port, QObject::tr("Holder %1 Lay Down").arg(h + 1));
        p_list.Input(holder.layDownDoneInput.port, QObject::tr("Holder %1 Lay Down Done").arg(h + 1));
        p_list.Output(holder.liftUpOutput.port, QObject::tr("Holder %1 Lift Up").arg(h + 1));
        p_list.Input(holder.liftUpDoneInput.port, QObject::tr("Holder %1 Lift Up Done").arg(h + 1));
    }
    for (int c = 0; c < ChuckCount; ++c) {
        const CChuckPara &chuck = p_hard.m_chucks[c];
        // Chucks are told apart by name instead of number; the name is translated once and used in
        // all four labels.
        const QString name = TranslatedPageText(ChuckNames[c]);
        p_list.Output(chuck.clamp.output.port, QObject::tr("%1 Clamp").arg(name));
        p_list.Input(chuck.clamp.doneInput.port, QObject::tr("%1 Clamp Done").arg(name));
        p_list.Output(chuck.loose.output.port, QObject::tr("%1 Loose").arg(name));
        p_list.Input(chuck.loose.doneInput.port, QObject::tr("%1 Loose Done").arg(name));
    }
}

// The operator's input rows (their warning and info texts kept as typed) and
// the axis switches' checks.
void AddCustomInputsAndAxisChecks(LabelList &p_list, const CHardPara &p_hard)
{
    // A row read from a file may name an action beyond the list: it names nothing.
    for (const CustomActionRow &row : p_hard.m_customActionRows) {
        // The action is used directly as an index into the button texts, so both bounds must be
        // tested before the lookup; a negative action is skipped as well.
        if (row.action >= 0 && row.action < int(std::size(ManualButtonTexts)))
            p_list.Input(row.port, TranslatedPageText(ManualButtonTexts[row.action]));
    }
    for (const CustomWarningRow &row : p_hard.m_customWarningRows)
        p_list.Input(row.port, row.text);
    for (const CustomInfoRow &row : p_hard.m_customInfoRows)
        p_list.Input(row.port, row.text);
    // A second walk over the axes, apart from the one for their switch outputs, so that the check
    // inputs follow the operator's input rows in both orders.
    for (int a = 0; a < int(std::size(AxisNames)); ++a)
        p_list.Input(p_hard.m_axes[a].enableCheckInput.port,
                     QObject::tr("%1 Axis Enable Check").arg(TranslatedPageText(AxisNames[a])));
}

void AddHolderLiftAndFollowPorts(LabelList &p_list, const CHardPara &p_hard)
{
    p_list.Input(p_hard.m_allowHolderLiftUpInput.port, QObject::tr("Allow Holder Auto Lift Up"));
    p_list.Output(p_hard.m_motionCardCurveOutput.port, QObject::tr("ZF Curve Output"));
    p_list.Output(p_hard.m_followDoneControlOutput.port, QObject::tr("Follow Done Control"));
}

// The only group read from the system parameters. Its ports are plain numbers, not records with a
// port member, but they pass the same range check.
void AddEdgeSeekPorts(LabelList &p_list, const CSysPara &p_sys)
{
    p_list.Output(p_sys.m_zfEdgeSeekJogOutput, QObject::tr("ZF Edge Seek Jog Output"));
    p_list.Input(p_sys.m_zfEdgeSeekInput, QObject::tr("ZF Edge Seek Input"));
}

void AddLoadingAndMappings(LabelList &p_list, const CHardPara &p_hard)
{
    p_list.Output(p_hard.m_afterNormalModeOutput.port, QObject::tr("After Switch Normal Mode Done"));
    p_list.Output(p_hard.m_afterTailModeOutput.port, QObject::tr("After Switch Tail Mode Done"));
    for (int i = 0; i < PressCylinderCount; ++i)
        p_list.Output(p_hard.m_pressCylinders[i].output.port, QObject::tr("Press Tube Gas Cylinder %1").arg(i + 1));
    p_list.Output(p_hard.m_clearDustOutput.port, QObject::tr("Clear Dust"));
    for (int i = 0; i < LoadTubeOutputCount; ++i)
        p_list.Output(p_hard.m_loadTubeOutputs[i].port, QObject::tr("Load Tube Output %1").arg(i + 1));
    p_list.Output(p_hard.m_afterAutoLoadTubeDoneOutput.port, QObject::tr("After Load Tube Done Output"));
    for (int i = 0; i < LoadTubeSensorCount; ++i)
        p_list.Input(p_hard.m_loadTubeSensors[i].port, QObject::tr("Load Tube Sensor %1").arg(i + 1));
    p_list.Input(p_hard.m_blockTubeSensor.port, QObject::tr("Block Tube Sensor"));
    p_list.Input(p_hard.m_cutHeadCheckInput.port, QObject::tr("Cut Tube Head Check"));
    p_list.Input(p_hard.m_feedTubeStopSensor.port, QObject::tr("Feed Tube Stop Sensor"));
    // The limit and origin mappings are plain port numbers as well, where 0 leaves the mapping out
    // of the list.
    p_list.Input(p_hard.m_aPositiveLimitMapping, QObject::tr("A Axis Pos Limit Mapping"));
    p_list.Input(p_hard.m_aNegativeLimitMapping, QObject::tr("A Axis Neg Limit Mapping"));
    p_list.Input(p_hard.m_zPositiveLimitMapping, QObject::tr("Z Axis Pos Limit Mapping"));
    p_list.Input(p_hard.m_zNegativeLimitMapping, QObject::tr("Z Axis Neg Limit Mapping"));
    p_list.Input(p_hard.m_zOriginMapping, QObject::tr("Z Axis Origin Mapping"));
}

} // namespace

// A lamp and Holder 1 Lay Down that share output 5 give the holder's label first here and the
// lamp's first in PlcStepPortLabels. The step that changes place adds outputs only, so the inputs
// come in the same order from both functions.
std::vector<CardPortLabel> StatusWindowPortLabels(const CHardPara &p_hard, const CSysPara &p_sys)
{
    LabelList list;
    AddOutputFunctions(list, p_hard);
    AddInputWarnings(list, p_hard);
    AddHoldersAndChucks(list, p_hard);
    AddLampsSwitchesAndOffloaders(list, p_hard);
    AddCustomInputsAndAxisChecks(list, p_hard);
    AddHolderLiftAndFollowPorts(list, p_hard);
    AddEdgeSeekPorts(list, p_sys);
    AddLoadingAndMappings(list, p_hard);
    // The labels are a member of the local list, so a plain return would copy the vector; the move
    // hands it over.
    return std::move(list.labels);
}

// A new group of settings has to be added to both functions, or one of the two places would not
// name its ports.
std::vector<CardPortLabel> PlcStepPortLabels(const CHardPara &p_hard, const CSysPara &p_sys)
{
    LabelList list;
    AddOutputFunctions(list, p_hard);
    AddLampsSwitchesAndOffloaders(list, p_hard);
    AddInputWarnings(list, p_hard);
    AddHoldersAndChucks(list, p_hard);
    AddCustomInputsAndAxisChecks(list, p_hard);
    AddHolderLiftAndFollowPorts(list, p_hard);
    AddEdgeSeekPorts(list, p_sys);
    AddLoadingAndMappings(list, p_hard);
    return std::move(list.labels);
}
