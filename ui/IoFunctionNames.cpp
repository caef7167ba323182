#include "ui/IoFunctionNames.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "params/ParaVocabulary.h"
#include "ui/PageLabels.h"

#include <QObject>

#include <iterator>

namespace {

// Ports outside 1 to 16 (0 is "no port") name no entry.
bool IsCardPort(int p_port)
{
    return p_port >= 1 && p_port <= PortNameCount;
}

void AppendName(QString (&p_names)[PortNameCount], int p_port, const QString &p_label)
{
    if (!IsCardPort(p_port))
        return;
    QString &entry = p_names[p_port - 1];
    if (entry == QString::number(p_port))
        entry += QLatin1Char(' ') + p_label;
    else
        entry += QLatin1Char('/') + p_label;
}

void ResetNames(QString (&p_names)[PortNameCount])
{
    for (int port = 1; port <= PortNameCount; ++port)
        p_names[port - 1] = QString::number(port);
}

// Outputs of the 16 output functions, in OutputFunctionNames order.
void AddOutputFunctions(const CHardPara &p_hard)
{
    const int ports[16] = {p_hard.m_laserGateOutput.port,
                           p_hard.m_laserOutput.port,
                           p_hard.m_redLightOutput.port,
                           p_hard.m_gasOutputs[0].port,
                           p_hard.m_gasOutputs[1].port,
                           p_hard.m_gasOutputs[2].port,
                           p_hard.m_gasOutputs[3].port,
                           p_hard.m_gasOutputs[4].port,
                           p_hard.m_gasOutputs[5].port,
                           p_hard.m_valvePowerOutputs[0].port,
                           p_hard.m_valvePowerOutputs[1].port,
                           p_hard.m_valvePowerOutputs[2].port,
                           p_hard.m_selfLubricateOutput.port,
                           p_hard.m_systemStartAutoOpenOutput.port,
                           p_hard.m_afterProcessDoneOutput.port,
                           p_hard.m_sideProtectGasOutput.port};
    for (int i = 0; i < 16; ++i)
        AppendOutputName(ports[i], TranslatedPageText(OutputFunctionNames[i]));
    AppendOutputName(p_hard.m_afterZfSafePositionOutput.port,
                     QObject::tr("After ZF Move To Safe Position Output"));
    AppendOutputName(p_hard.m_dustExtractionOutput.port, QObject::tr("Dust Extraction DO"));
    AppendOutputName(p_hard.m_holderMainValveOutput.port, QObject::tr("Holder Main Valve"));
}

// The operator's own output and lamp rows; their texts are the operator's, kept as typed.
void AddOutputTables(const CHardPara &p_hard)
{
    for (const CustomDORow &row : p_hard.m_customDORows)
        AppendOutputName(row.port, row.description);
    for (int i = 0; i < IndicatorRowCount; ++i)
        AppendOutputName(p_hard.m_indicatorRows[i].port,
                         TranslatedPageText(IndicatorLampNames[i]));
}

// Only Y1, B1, B3, Y2 and Y3 have switch ports; the other records hold 0 and
// add nothing, the auto-focus record (which has no name) included.
void AddAxisSwitchOutputs(const CHardPara &p_hard)
{
    for (int slot = 0; slot < int(std::size(AxisNames)); ++slot) {
        const CAxisPara &axis = p_hard.m_axes[slot];
        AppendOutputName(axis.enableLowBitOutput.port,
                         QObject::tr("%1 Axis Change Low Bit").arg(TranslatedPageText(AxisNames[slot])));
        AppendOutputName(axis.enableHighBitOutput.port,
                         QObject::tr("%1 Axis Change High Bit").arg(TranslatedPageText(AxisNames[slot])));
    }
}

void AddOffloaderOutputs(const CHardPara &p_hard)
{
    for (int i = 0; i < OffloaderCount; ++i)
        AppendOutputName(p_hard.m_offloaderOutputs[i].port, QObject::tr("Tube Offloader %1").arg(i + 1));
}

void AddInputWarnings(const CHardPara &p_hard)
{
    for (int i = 0; i < InputWarningCount; ++i)
        AppendInputName(p_hard.m_inputWarnings[i].port,
                        TranslatedPageText(InputWarningNames[i]));
}

void AddHolderPorts(const CHardPara &p_hard)
{
    for (int i = 0; i < HolderCount; ++i) {
        const CHolderPara &holder = p_hard.m_holders[i];
        AppendOutputName(holder.layDownOutput.port, QObject::tr("Holder %1 Lay Down").arg(i + 1));
        AppendInputName(holder.layDownDoneInput.port, QObject::tr("Holder %1 Lay Down Done").arg(i + 1));
        AppendOutputName(holder.liftUpOutput.port, QObject::tr("Holder %1 Lift Up").arg(i + 1));
        AppendInputName(holder.liftUpDoneInput.port, QObject::tr("Holder %1 Lift Up Done").arg(i + 1));
    }
}

void AddChuckPorts(const CHardPara &p_hard)
{
    for (int i = 0; i < ChuckCount; ++i) {
        const CChuckPara &chuck = p_hard.m_chucks[i];
        const QString name = TranslatedPageText(ChuckNames[i]);
        AppendOutputName(chuck.clamp.output.port, QObject::tr("%1 Clamp").arg(name));
        AppendInputName(chuck.clamp.doneInput.port, QObject::tr("%1 Clamp Done").arg(name));
        AppendOutputName(chuck.loose.output.port, QObject::tr("%1 Loose").arg(name));
        AppendInputName(chuck.loose.doneInput.port, QObject::tr("%1 Loose Done").arg(name));
    }
}

void AddInputTables(const CHardPara &p_hard)
{
    // A row read from a file may name an action beyond the list: it names nothing.
    for (const CustomActionRow &row : p_hard.m_customActionRows) {
        if (row.action >= 0 && row.action < int(std::size(ManualButtonTexts)))
            AppendInputName(row.port, TranslatedPageText(ManualButtonTexts[row.action]));
    }
    for (const CustomWarningRow &row : p_hard.m_customWarningRows)
        AppendInputName(row.port, row.text);
    for (const CustomInfoRow &row : p_hard.m_customInfoRows)
        AppendInputName(row.port, row.text);
    for (int slot = 0; slot < int(std::size(AxisNames)); ++slot)
        AppendInputName(p_hard.m_axes[slot].enableCheckInput.port,
                        QObject::tr("%1 Axis Enable Check").arg(TranslatedPageText(AxisNames[slot])));
}

void AddAdvancedPorts(const CHardPara &p_hard, const CSysPara &p_sys)
{
    AppendInputName(p_hard.m_allowHolderLiftUpInput.port, QObject::tr("Allow Holder Auto Lift Up"));
    AppendOutputName(p_hard.m_motionCardCurveOutput.port, QObject::tr("ZF Curve Output"));
    AppendOutputName(p_hard.m_followDoneControlOutput.port, QObject::tr("Follow Done Control"));
    AppendOutputName(p_sys.m_zfEdgeSeekJogOutput, QObject::tr("ZF Edge Seek Jog Output"));
    AppendInputName(p_sys.m_zfEdgeSeekInput, QObject::tr("ZF Edge Seek Input"));
    AppendOutputName(p_hard.m_afterNormalModeOutput.port, QObject::tr("After Switch Normal Mode Done"));
    AppendOutputName(p_hard.m_afterTailModeOutput.port, QObject::tr("After Switch Tail Mode Done"));
}

void AddLoadingPorts(const CHardPara &p_hard)
{
    for (int i = 0; i < PressCylinderCount; ++i)
        AppendOutputName(p_hard.m_pressCylinders[i].output.port,
                         QObject::tr("Press Tube Gas Cylinder %1").arg(i + 1));
    AppendOutputName(p_hard.m_clearDustOutput.port, QObject::tr("Clear Dust"));
    for (int i = 0; i < LoadTubeOutputCount; ++i)
        AppendOutputName(p_hard.m_loadTubeOutputs[i].port, QObject::tr("Load Tube Output %1").arg(i + 1));
    AppendOutputName(p_hard.m_afterAutoLoadTubeDoneOutput.port, QObject::tr("After Load Tube Done Output"));
    for (int i = 0; i < LoadTubeSensorCount; ++i)
        AppendInputName(p_hard.m_loadTubeSensors[i].port, QObject::tr("Load Tube Sensor %1").arg(i + 1));
    AppendInputName(p_hard.m_blockTubeSensor.port, QObject::tr("Block Tube Sensor"));
    AppendInputName(p_hard.m_cutHeadCheckInput.port, QObject::tr("Cut Tube Head Check"));
    AppendInputName(p_hard.m_feedTubeStopSensor.port, QObject::tr("Feed Tube Stop Sensor"));
}

void AddAxisMappingInputs(const CHardPara &p_hard)
{
    AppendInputName(p_hard.m_aPositiveLimitMapping, QObject::tr("A Axis Pos Limit Mapping"));
    AppendInputName(p_hard.m_aNegativeLimitMapping, QObject::tr("A Axis Neg Limit Mapping"));
    AppendInputName(p_hard.m_zPositiveLimitMapping, QObject::tr("Z Axis Pos Limit Mapping"));
    AppendInputName(p_hard.m_zNegativeLimitMapping, QObject::tr("Z Axis Neg Limit Mapping"));
    AppendInputName(p_hard.m_zOriginMapping, QObject::tr("Z Axis Origin Mapping"));
}

} // namespace

void AppendOutputName(int p_port, const QString &p_label)
{
    AppendName(OutputPortNames, p_port, p_label);
}

void AppendInputName(int p_port, const QString &p_label)
{
    AppendName(InputPortNames, p_port, p_label);
}

void BuildIoFunctionNames()
{
    const CHardPara &hard = *GetHardPara();
    ResetNames(OutputPortNames);
    ResetNames(InputPortNames);
    AddOutputFunctions(hard);
    AddOutputTables(hard);
    AddAxisSwitchOutputs(hard);
    AddOffloaderOutputs(hard);
    AddInputWarnings(hard);
    AddHolderPorts(hard);
    AddChuckPorts(hard);
    AddInputTables(hard);
    AddAdvancedPorts(hard, *GetSysPara());
    AddLoadingPorts(hard);
    AddAxisMappingInputs(hard);
}
