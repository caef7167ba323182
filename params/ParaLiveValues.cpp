/*
 * Connects the parameter tables to the global value blocks and reads those blocks for callers. The
 * two index builders map each GUID to its position in its table, and the hard one also makes the
 * per-layer table copies that GetLayerParaTableOf() hands out. DeriveParaValues() refreshes the
 * values computed from others, so it has to run after their sources change. The unit and voltage
 * functions work from the current choices in the machine and hardware blocks.
 */
#include "ParaLiveValues.h"

#include "params/ParaCatalogue.h"
#include "params/ParaVocabulary.h"

#include <climits>
#include <cmath>

static void insertGuids(const CParaDataInfo *table, int count)
{
    for (int i = 0; i < count; ++i) {
        // QMap and QHash replace the value of a key inserted twice, so this check keeps the first
        // index. The index counts within one table; the map does not tell which.
        if (!ParaIndexMap.contains(table[i].guid))
            ParaIndexMap.insert(table[i].guid, i);
    }
}

// Copy n of the layer table, whose value locations point into layer n's block
// instead of layer 0's.  The copies live in static storage until the process ends.
static CParaDataInfo *makeLayerTableCopy(int n)
{
    static CParaDataInfo copies[LayerCount][LayerParaCount];
    CParaDataInfo *copy = copies[n];
    CLayerPara &layer = g_layerParas[n];
    const char *layer0 = reinterpret_cast<const char *>(&g_layerParas[0]);
    char *target = reinterpret_cast<char *>(&layer);
    for (int i = 0; i < LayerParaCount; ++i) {
        copy[i] = LayerParaTable[i];
        const char *value = static_cast<const char *>(LayerParaTable[i].valuePtr);
        const std::ptrdiff_t offset = value - layer0;
        // A value at byte 16 of layer 0's block moves to byte 16 of layer n's block. A null
        // pointer or an address outside layer 0's block stays as copied, so all copies share that
        // variable.
        if (value && offset >= 0 && offset < std::ptrdiff_t(sizeof(CLayerPara)))
            copy[i].valuePtr = target + offset;
    }
    return copy;
}

void BuildManualParaIndex()
{
    insertGuids(ManualParaTable, ManualParaCount);
    insertGuids(CustomPLCParaTable, CustomPLCParaCount);
}

void BuildHardParaIndex()
{
    insertGuids(HardParaTable, HardParaCount);
    insertGuids(LayerParaTable, LayerParaCount);
    insertGuids(PLCParaTable, PLCParaCount);

    // A second build keeps the first copies.
    if (LayerParaCopies.isEmpty()) {
        // Appended in layer order, because GetLayerParaTableOf() takes the list position as the
        // layer number.
        for (int n = 0; n < LayerCount; ++n)
            LayerParaCopies.append(makeLayerTableCopy(n));
    }

    for (int axis = 0; axis < AxisSlotCount; ++axis) {
        g_hardPara.m_axisCheckHigh[axis] = INT_MAX;
        g_hardPara.m_axisCheckLow[axis] = -1;
    }
}

int GetParaIndex(const QString &p_guid)
{
    return ParaIndexMap.value(p_guid, -1);
}

// Takes no lock itself: the parameter store calls it while already holding the value lock for
// writing.
void DeriveParaValues()
{
    CSysPara &sys = g_sysPara;
    const double ratio = sys.m_accRatio;
    sys.m_jumpJerk = ratio * sys.m_jumpAcc;
    sys.m_cutJerk = ratio * sys.m_cutAcc;
    sys.m_seekWeldSeamJerk = ratio * sys.m_ext.m_seekWeldSeamAxisAcc;
    // The count is a stored value, so it is limited to the length of m_axisLimits before it steers
    // the loop.
    const int axisCount = qBound(0, sys.m_axisCount, int(AxisLimitCount));
    for (int axis = 0; axis < axisCount; ++axis) {
        CAxisLimitRecord &limits = sys.m_axisLimits[axis];
        limits.first.jerk = ratio * limits.first.acc;
        limits.second.jerk = ratio * limits.second.acc;
    }
    // The travel of the card's four axes starts at 0, or at minus its length
    // for an axis that homes at its positive end.
    CHardPara &hard = *GetHardPara();
    for (int axis = AxisSlotX; axis <= AxisSlotB1; ++axis) {
        CAxisPara &record = hard.m_axes[axis];
        // A maxLength of 3000 gives a start of -3000 when goOriginDirection is not 0.
        record.startPosition = record.goOriginDirection != 0 ? -record.maxLength : 0.0;
    }
}

CSysPara *GetSysPara()
{
    return &g_sysPara;
}

CSysPara *GetRawSysPara()
{
    return &g_sysPara;
}

CSysParaExt *GetSysParaExt()
{
    return &g_sysPara.m_ext;
}

CHardPara *GetHardPara()
{
    return &g_hardPara;
}

// The display choice (0 or 1) of a unit code's pair, -1 for codes without one.
static int unitChoice(int p_unitCode)
{
    const CSysParaExt &x = g_sysPara.m_ext;
    int choice = 0;
    switch (UnitAltIndex(p_unitCode)) {
    case UnitAltSpeed:
        choice = x.m_speedUnit;
        break;
    case UnitAltAngleSpeed:
        choice = x.m_angleSpeedUnit;
        break;
    case UnitAltAcceleration:
        choice = x.m_accelerationUnit;
        break;
    case UnitAltAnglePulseEquivalent:
        choice = x.m_anglePulseEquivalentUnit;
        break;
    default:
        return -1;
    }
    // A stored choice other than 1 counts as 0, so the result is a valid column of the pair
    // tables.
    return choice == 1 ? 1 : 0;
}

double UnitFactor(int p_unitCode)
{
    const int choice = unitChoice(p_unitCode);
    return choice < 0 ? 1.0 : UnitAltFactors[UnitAltIndex(p_unitCode)][choice];
}

QString UnitLabel(int p_unitCode)
{
    const int choice = unitChoice(p_unitCode);
    // UnitFactor() uses the same choice, which keeps a shown number and its unit text in step.
    if (choice >= 0)
        return UnitAltNames[UnitAltIndex(p_unitCode)][choice];
    if (p_unitCode < 0 || p_unitCode >= int(std::size(UnitNames)))
        return QString();
    return UnitNames[p_unitCode];
}

static bool isLayerIndex(int layer)
{
    return layer >= 0 && layer < LayerCount;
}

CLayerPara *GetLayerPara(int p_layer)
{
    // A write through the result for a bad layer number changes layer 0.
    return &g_layerParas[isLayerIndex(p_layer) ? p_layer : 0];
}

CLayerPara *GetLayerParaOrNull(int p_layer)
{
    return isLayerIndex(p_layer) ? &g_layerParas[p_layer] : nullptr;
}

CParaDataInfo *GetLayerParaTableOf(int p_layer)
{
    // The list is empty until BuildHardParaIndex() has run, so even a valid layer gives null
    // before that.
    if (!isLayerIndex(p_layer) || p_layer >= LayerParaCopies.size())
        return nullptr;
    return LayerParaCopies.at(p_layer);
}

int GetGasDOPort(int p_gas)
{
    return (p_gas >= 0 && p_gas < GasSlotCount) ? g_hardPara.m_gasOutputs[p_gas].port : 0;
}

int GetValvePowerDOPort(int p_valve)
{
    return (p_valve >= 0 && p_valve < ValveCount) ? g_hardPara.m_valvePowerOutputs[p_valve].port
                                                  : 0;
}

int GetValveDAIndex(int p_valve)
{
    return (p_valve >= 0 && p_valve < ValveCount) ? g_hardPara.m_valveOutputs[p_valve].daIndex : 0;
}

double GetDARangeVolts(int p_rangeOption)
{
    switch (p_rangeOption) {
    case 0:
        return 5.0;
    case 1:
        return 10.0;
    case 2:
        return 4.0;
    default:
        // An unknown range option gives 0 V full scale, which holds the computed outputs at 0 V.
        return 0.0;
    }
}

// Share of full scale, limited to 0..1; not-a-number counts as 0.
static double fullScaleShare(double share)
{
    if (share > 1.0)
        return 1.0;
    // Written as a negation because a comparison with not-a-number is false; "share <= 0.0" would
    // let it through.
    if (!(share > 0.0))
        return 0.0;
    return share;
}

double AnalogVoltageFromValue(int p_slot, double p_value)
{
    if (p_slot < 0 || p_slot >= ValveOutputCount)
        return 0.0;
    // A slot without a maximum pressure has no scale: its output stays at 0 V
    // instead of jumping to full scale.
    const double maxPressure = g_hardPara.m_valveOutputs[p_slot].maxPressure;
    if (!(maxPressure > 0.0))
        return 0.0;
    // With a maximum of 10 and range option 1, a pressure of 5 gives 0.5 x 10 V = 5 V, and 12 is
    // held at 10 V.
    return fullScaleShare(p_value / maxPressure) * GetDARangeVolts(g_hardPara.m_valveDaRange);
}

double AnalogVoltageFromPercent(int p_percent)
{
    // The general output has its own range option, apart from the valves': 50 percent with option
    // 2 gives 0.5 x 4 V = 2 V.
    return fullScaleShare(p_percent * 0.01) * GetDARangeVolts(g_hardPara.m_daRange);
}
