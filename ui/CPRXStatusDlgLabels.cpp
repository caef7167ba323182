// The port labels of the motion card's status window.
#include "CPRXStatusDlg.h"

#include "params/HardPara.h"
#include "params/ParaLiveValues.h"
#include "params/ParaVocabulary.h"

#include <iterator>

namespace {

// The vocabulary's entries are translated again as the window's texts.
QString trEntry(const QString &p_text)
{
    // tr needs a UTF-8 literal, so the entry goes through a byte array that lives until the call
    // ends. An entry without a translation comes back as it was.
    return CPRXStatusDlg::tr(p_text.toUtf8().constData());
}

} // namespace

// Labels pile up in the order of the calls. Nothing is checked or merged here: the port goes in as
// the parameters give it, and two functions on one port make two labels.
void CPRXStatusDlg::PortLabelList::Output(int p_port, const QString &p_text)
{
    labels.push_back({true, p_port, p_text});
}

// Same as Output, with the flag false: output 3 and input 3 are different ports, told apart by
// this flag alone.
void CPRXStatusDlg::PortLabelList::Input(int p_port, const QString &p_text)
{
    labels.push_back({false, p_port, p_text});
}

// Labels the outputs with one fixed function each, then the rows the user defined, which bring
// their own description.
void CPRXStatusDlg::addOutputFunctions(PortLabelList &p_list, const CHardPara &p_hard)
{
    // The order is tied to OutputFunctionNames: element k takes name k, so m_gasOutputs[0], the
    // fourth element, gets OutputFunctionNames[3]. Moving or inserting an element here without the
    // same change in the names puts wrong labels on the ports after it.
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
    for (int k = 0; k < 16; ++k)
        p_list.Output(outputs[k]->port, trEntry(OutputFunctionNames[k]));
    p_list.Output(p_hard.m_afterZfSafePositionOutput.port, tr("After ZF Move To Safe Position Output"));
    p_list.Output(p_hard.m_dustExtractionOutput.port, tr("Dust Extraction DO"));
    p_list.Output(p_hard.m_holderMainValveOutput.port, tr("Holder Main Valve"));
    // The description is shown as entered, without a pass through trEntry.
    for (const CustomDORow &row : p_hard.m_customDORows)
        p_list.Output(row.port, row.description);
}

// Each holder and each chuck gives two outputs and, beside each, the input that confirms its
// movement.
void CPRXStatusDlg::addHoldersAndChucks(PortLabelList &p_list, const CHardPara &p_hard)
{
    for (int h = 0; h < HolderCount; ++h) {
        const CHolderPara &holder = p_hard.m_holders[h];
        // Texts count from 1, the array from 0: m_holders[0] is labelled "Holder 1".
        const QString number = QString::number(h + 1);
        p_list.Output(holder.layDownOutput.port, tr("Holder %1 Lay Down").arg(number));
        p_list.Input(holder.layDownDoneInput.port, tr("Holder %1 Lay Down Done").arg(number));
        p_list.Output(holder.liftUpOutput.port, tr("Holder %1 Lift Up").arg(number));
        p_list.Input(holder.liftUpDoneInput.port, tr("Holder %1 Lift Up Done").arg(number));
    }
    for (int c = 0; c < ChuckCount; ++c) {
        const CChuckPara &chuck = p_hard.m_chucks[c];
        // The name is translated by itself and then put into the translated pattern, so a
        // translation can place %1 where its language needs it.
        const QString name = trEntry(ChuckNames[c]);
        p_list.Output(chuck.clamp.output.port, tr("%1 Clamp").arg(name));
        p_list.Input(chuck.clamp.doneInput.port, tr("%1 Clamp Done").arg(name));
        p_list.Output(chuck.loose.output.port, tr("%1 Loose").arg(name));
        p_list.Input(chuck.loose.doneInput.port, tr("%1 Loose Done").arg(name));
    }
}

// Covers the parameters kept as tables: lamps, axes, offloaders and the custom action, warning and
// info rows.
void CPRXStatusDlg::addTablesAndAxes(PortLabelList &p_list, const CHardPara &p_hard)
{
    for (int r = 0; r < IndicatorRowCount; ++r)
        p_list.Output(p_hard.m_indicatorRows[r].port, trEntry(IndicatorLampNames[r]));
    // AxisNames sets the count, so m_axes must have at least as many elements, in the same order.
    for (int a = 0; a < int(std::size(AxisNames)); ++a) {
        const QString axis = trEntry(AxisNames[a]);
        p_list.Output(p_hard.m_axes[a].enableLowBitOutput.port, tr("%1 Axis Change Low Bit").arg(axis));
        p_list.Output(p_hard.m_axes[a].enableHighBitOutput.port, tr("%1 Axis Change High Bit").arg(axis));
    }
    for (int i = 0; i < OffloaderCount; ++i)
        p_list.Output(p_hard.m_offloaderOutputs[i].port, tr("Tube Offloader %1").arg(i + 1));
    for (const CustomActionRow &row : p_hard.m_customActionRows) {
        // The action is an index into ManualButtonTexts. A row whose index lies outside that array
        // gets no label, which keeps the lookup from reading past its end.
        if (row.action >= 0 && row.action < int(std::size(ManualButtonTexts)))
            p_list.Input(row.port, trEntry(ManualButtonTexts[row.action]));
    }
    // Warning and info rows carry their own text, which goes in untranslated.
    for (const CustomWarningRow &row : p_hard.m_customWarningRows)
        p_list.Input(row.port, row.text);
    for (const CustomInfoRow &row : p_hard.m_customInfoRows)
        p_list.Input(row.port, row.text);
    // A second pass over the axes, so that these inputs come after the custom rows in the list.
    for (int a = 0; a < int(std::size(AxisNames)); ++a)
        p_list.Input(p_hard.m_axes[a].enableCheckInput.port, tr("%1 Axis Enable Check").arg(trEntry(AxisNames[a])));
}

// The follower's edge-seek jog output and input have no parameter that sets
// them: they never label a port and are left out.
void CPRXStatusDlg::addLoadingAndMappings(PortLabelList &p_list, const CHardPara &p_hard)
{
    p_list.Input(p_hard.m_allowHolderLiftUpInput.port, tr("Allow Holder Auto Lift Up"));
    p_list.Output(p_hard.m_motionCardCurveOutput.port, tr("ZF Curve Output"));
    p_list.Output(p_hard.m_followDoneControlOutput.port, tr("Follow Done Control"));
    p_list.Output(p_hard.m_afterNormalModeOutput.port, tr("After Switch Normal Mode Done"));
    p_list.Output(p_hard.m_afterTailModeOutput.port, tr("After Switch Tail Mode Done"));
    for (int i = 0; i < PressCylinderCount; ++i)
        p_list.Output(p_hard.m_pressCylinders[i].output.port, tr("Press Tube Gas Cylinder %1").arg(i + 1));
    p_list.Output(p_hard.m_clearDustOutput.port, tr("Clear Dust"));
    for (int i = 0; i < LoadTubeOutputCount; ++i)
        p_list.Output(p_hard.m_loadTubeOutputs[i].port, tr("Load Tube Output %1").arg(i + 1));
    p_list.Output(p_hard.m_afterAutoLoadTubeDoneOutput.port, tr("After Load Tube Done Output"));
    for (int i = 0; i < LoadTubeSensorCount; ++i)
        p_list.Input(p_hard.m_loadTubeSensors[i].port, tr("Load Tube Sensor %1").arg(i + 1));
    p_list.Input(p_hard.m_blockTubeSensor.port, tr("Block Tube Sensor"));
    p_list.Input(p_hard.m_cutHeadCheckInput.port, tr("Cut Tube Head Check"));
    p_list.Input(p_hard.m_feedTubeStopSensor.port, tr("Feed Tube Stop Sensor"));
    // The five mapping parameters are passed as port numbers themselves; they have no port member
    // like the entries above.
    p_list.Input(p_hard.m_aPositiveLimitMapping, tr("A Axis Pos Limit Mapping"));
    p_list.Input(p_hard.m_aNegativeLimitMapping, tr("A Axis Neg Limit Mapping"));
    p_list.Input(p_hard.m_zPositiveLimitMapping, tr("Z Axis Pos Limit Mapping"));
    p_list.Input(p_hard.m_zNegativeLimitMapping, tr("Z Axis Neg Limit Mapping"));
    p_list.Input(p_hard.m_zOriginMapping, tr("Z Axis Origin Mapping"));
}

// Collects the labels afresh from the hardware parameters on each call, so a changed port shows up
// only in a list fetched after the change. Labels that share a port stay in the order of the calls
// below.
std::vector<CardPortLabel> CPRXStatusDlg::PortLabels()
{
    const CHardPara &hard = *GetHardPara();
    PortLabelList list;
    addOutputFunctions(list, hard);
    // InputWarningNames is matched by index, as the output names are: warning k takes name k.
    for (int k = 0; k < InputWarningCount; ++k)
        list.Input(hard.m_inputWarnings[k].port, trEntry(InputWarningNames[k]));
    addHoldersAndChucks(list, hard);
    addTablesAndAxes(list, hard);
    addLoadingAndMappings(list, hard);
    // The vector is a member of a local object, which a plain return would copy; the move hands
    // its storage over instead.
    return std::move(list.labels);
}
