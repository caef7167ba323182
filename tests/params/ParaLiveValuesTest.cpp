/*
 * Exercises the functions that reach the live parameter blocks: lookup by GUID, layer blocks and
 * their table copies, derived values, units, output voltages and ports. The tests usually write a
 * value by one path, such as GetSysPara or a catalogue entry's valuePtr, and read it by another to
 * show that both meet in the same memory. The blocks are global, so a change stays until something
 * puts it back. Derived values follow only when DeriveParaValues runs after the store. The last
 * test changes the catalogued values with a text form inside a ScopedLiveParameters scope and
 * expects them back afterwards.
 */
#include "ParaTestSupport.h"
#include "ScopedLiveParameters.h"

#include <QSet>

#include <climits>
#include <cmath>
#include <vector>

namespace {

using ParaLiveValues = ParaStoreFixture;

// The result is an index without its table: 2 is the answer for a layer GUID here and equally for
// the GUID of manual row 2. A caller must already know which table the GUID belongs to.
TEST_F(ParaLiveValues, GuidLookupGivesTheIndexWithinItsOwnTable)
{
    // Reading a Qt map through operator[] adds a missing key. The unchanged size shows that a
    // failed lookup leaves the shared map as it was.
    const int size = ParaIndexMap.size();
    EXPECT_EQ(GetParaIndex("{00000000-0000-0000-0000-000000000000}"), -1);
    EXPECT_EQ(ParaIndexMap.size(), size);

    EXPECT_EQ(GetParaIndex("{620D7031-4DE1-4203-AE7F-A36062D82197}"), 2);  // "Hvt.Lift Height"
    EXPECT_EQ(GetParaIndex("{D0B9EAC8-B83D-4C87-B331-7F8FA486BB00}"), 3);  // "Jog Speed"
    EXPECT_EQ(GetParaIndex("{EAA786DF-C407-436C-B90E-458496E823B3}"), 33); // "X Axis.Max Length"
    EXPECT_EQ(GetParaIndex("{6CE05C62-BBC3-4862-852C-4ECF0B51D8FE}"), 0);
    EXPECT_EQ(GetParaIndex("{54AC0E96-49D1-4C0B-84D2-805F30FDCCC6}"), 4);
    const struct
    {
        const CParaDataInfo *table;
        int count;
    } tables[] = {{ManualParaTable, ManualParaCount},
                  {HardParaTable, HardParaCount},
                  {LayerParaTable, LayerParaCount},
                  {PLCParaTable, PLCParaCount},
                  {CustomPLCParaTable, CustomPLCParaCount}};
    QSet<QString> guids;
    for (const auto &t : tables) {
        for (int i = 0; i < t.count; ++i) {
            // Inserted before the test for an empty GUID, so unwritten rows add one common empty
            // key to the set. The map must hold that key too for the sizes to agree at the end.
            guids.insert(t.table[i].guid);
            if (t.table[i].guid.isEmpty())
                continue;
            EXPECT_EQ(GetParaIndex(t.table[i].guid), i) << t.table[i].keyText.toStdString();
        }
    }
    EXPECT_EQ(ParaIndexMap.size(), guids.size());
}

// Layers 0 to 6 are valid. GetLayerPara answers any other number tried here with block 0, so a
// caller that must notice a bad layer needs GetLayerParaOrNull or the null result of
// GetLayerParaTableOf.
TEST_F(ParaLiveValues, LayerBlocksAndTheirTableCopies)
{
    EXPECT_EQ(GetLayerPara(7), &g_layerParas[0]);
    EXPECT_EQ(GetLayerPara(-1), &g_layerParas[0]);
    EXPECT_EQ(GetLayerPara(4), &g_layerParas[4]);
    EXPECT_EQ(GetLayerParaOrNull(7), nullptr);
    EXPECT_EQ(GetLayerParaOrNull(-1), nullptr);
    EXPECT_EQ(GetLayerParaOrNull(6), &g_layerParas[6]);
    EXPECT_EQ(GetLayerParaTableOf(7), nullptr);
    EXPECT_EQ(GetLayerParaTableOf(-1), nullptr);

    for (int layer = 0; layer < LayerCount; ++layer) {
        // Each layer has its own copy of the table, equal to LayerParaTable except that valuePtr
        // leads into that layer's block. Layer 0 goes through the same check.
        const CParaDataInfo *copy = GetLayerParaTableOf(layer);
        ASSERT_TRUE(copy);
        const char *block = reinterpret_cast<const char *>(&g_layerParas[layer]);
        for (int i = 0; i < LayerParaCount; ++i) {
            EXPECT_EQ(copy[i].guid, LayerParaTable[i].guid);
            EXPECT_EQ(copy[i].defaultText, LayerParaTable[i].defaultText);
            EXPECT_EQ(copy[i].flags, LayerParaTable[i].flags);
            const char *value = static_cast<const char *>(copy[i].valuePtr);
            ASSERT_TRUE(value >= block && value < block + sizeof(CLayerPara)) << layer << " " << i;
            // Being inside the right block is not enough: the byte offset must equal the one in
            // block 0, otherwise a row would show a different member of the same layer.
            EXPECT_EQ(value - block, static_cast<const char *>(LayerParaTable[i].valuePtr) -
                                         reinterpret_cast<const char *>(&g_layerParas[0]));
        }
    }
    // Written through the block and read back through the copied entry, so the copy refers to the
    // live text of layer 5 and holds no value of its own.
    g_layerParas[5].m_pwmCurveText = "1/2";
    EXPECT_EQ(Live<QString>(EntryOf(GetLayerParaTableOf(5), LayerParaCount,
                                    "{4D4C1497-B15F-45B6-B96C-7C01A52D9DD6}")),
              "1/2");
}

// Building the index also resets the check limits of all axis slots to INT_MAX and -1. Calling it
// again therefore discards limits that were set in the meantime.
TEST_F(ParaLiveValues, IndexBuildStartsThePerAxisRunTimeArrays)
{
    // Two different slots get a wrong value first, so the loop cannot pass merely because the
    // arrays already held their starting values.
    g_hardPara.m_axisCheckHigh[3] = 5;
    g_hardPara.m_axisCheckLow[10] = 5;
    BuildHardParaIndex();
    for (int axis = 0; axis < AxisSlotCount; ++axis) {
        EXPECT_EQ(g_hardPara.m_axisCheckHigh[axis], INT_MAX);
        EXPECT_EQ(g_hardPara.m_axisCheckLow[axis], -1);
    }
}

// The jerks are derived where the accelerations are stored; reading the
// block writes nothing, so any thread may read it.
TEST_F(ParaLiveValues, JerksAreDerivedWhereTheAccelerationsAreStored)
{
    CSysPara *sys = GetSysPara();
    // With a ratio of 10 each jerk is its acceleration times 10: 1000 gives 10000, 300 gives 3000,
    // and the two phases of the B limit give 200 and 70.
    sys->m_accRatio = 10;
    sys->m_cutAcc = 1000.0;
    sys->m_jumpAcc = 300.0;
    sys->m_ext.m_seekWeldSeamAxisAcc = 4000.0;
    sys->m_axisLimits[AxisLimitB].first.acc = 20.0;
    sys->m_axisLimits[AxisLimitB].second.acc = 7.0;
    // Cleared so that a result left from an earlier derivation cannot satisfy the check, and so
    // that a getter that derives on reading would show up.
    sys->m_cutJerk = 0.0;
    EXPECT_EQ(GetRawSysPara(), sys);
    EXPECT_EQ(GetSysParaExt(), &sys->m_ext);
    EXPECT_DOUBLE_EQ(GetSysPara()->m_cutJerk, 0.0) << "reading wrote the block";

    CHardPara &hard = *GetHardPara();
    // Whole copies of both axes are kept because the derivation also writes startPosition;
    // restoring only the two fields set here would leave that behind.
    const CAxisPara savedX = hard.m_axes[AxisSlotX];
    const CAxisPara savedY = hard.m_axes[AxisSlotY1];
    hard.m_axes[AxisSlotX].maxLength = 3000.0;
    hard.m_axes[AxisSlotX].goOriginDirection = 0;
    hard.m_axes[AxisSlotY1].maxLength = 1200.0;
    hard.m_axes[AxisSlotY1].goOriginDirection = 1;
    // Has to come after all the stores above, since changing an acceleration or a length does not
    // update the derived value by itself.
    DeriveParaValues();
    // The travel starts at 0, or at minus the length when homing positive.
    EXPECT_DOUBLE_EQ(hard.m_axes[AxisSlotX].startPosition, 0.0);
    EXPECT_DOUBLE_EQ(hard.m_axes[AxisSlotY1].startPosition, -1200.0);
    // The axes go back before the remaining checks. Those read the system block's jerks, which the
    // restore does not touch.
    hard.m_axes[AxisSlotX] = savedX;
    hard.m_axes[AxisSlotY1] = savedY;
    EXPECT_DOUBLE_EQ(sys->m_cutJerk, 10000.0);
    EXPECT_DOUBLE_EQ(sys->m_jumpJerk, 3000.0);
    EXPECT_DOUBLE_EQ(sys->m_seekWeldSeamJerk, 40000.0);
    EXPECT_DOUBLE_EQ(sys->m_axisLimits[AxisLimitB].first.jerk, 200.0);
    EXPECT_DOUBLE_EQ(sys->m_axisLimits[AxisLimitB].second.jerk, 70.0);
}

TEST_F(ParaLiveValues, UnitsFollowTheMachineChoices)
{
    CSysParaExt &x = *GetSysParaExt();
    // Choice 0 selects the units in which values are stored, so the factor is 1 and the label that
    // of the unit code itself.
    x.m_speedUnit = x.m_angleSpeedUnit = x.m_accelerationUnit = x.m_anglePulseEquivalentUnit = 0;
    EXPECT_EQ(UnitLabel(UnitMmPerS), "mm/s");
    EXPECT_DOUBLE_EQ(UnitFactor(UnitMmPerS), 1.0);
    EXPECT_EQ(UnitLabel(0), "");
    EXPECT_EQ(UnitLabel(22), QString::fromUtf8("mm(\u00B0)"));
    EXPECT_EQ(UnitLabel(23), QString::fromUtf8("mm/s(\u00B0/s)"));
    EXPECT_EQ(UnitLabel(25), "");
    // Codes outside the label list give an empty label, just as code 0 does.
    EXPECT_EQ(UnitLabel(-1), "");

    x.m_speedUnit = x.m_angleSpeedUnit = x.m_accelerationUnit = x.m_anglePulseEquivalentUnit = 1;
    // 100 mm/s = 6 m/min; 5000 mm/s2 = 0.5 G; 10 pulse/degree = 3600 pulse/round;
    // 60 degree/s = 10 round/min.
    EXPECT_EQ(UnitLabel(UnitMmPerS), "m/min");
    // The factor turns a stored value into the shown one: 100 * 60 / 1000 = 6. Going back from an
    // entry field means dividing by it, as the next line does.
    EXPECT_NEAR(100 * UnitFactor(UnitMmPerS), 6.0, 1e-12);
    EXPECT_NEAR(6.0 / UnitFactor(UnitMmPerS), 100.0, 1e-12);
    EXPECT_EQ(UnitLabel(UnitMmPerS2), "G");
    // 5000 mm/s2 shown as 0.5 means that 1 G counts as 10000 mm/s2 here, not as the physical
    // 9806.65.
    EXPECT_NEAR(5000 * UnitFactor(UnitMmPerS2), 0.5, 1e-12);
    EXPECT_EQ(UnitLabel(UnitPulsePerDegree), "pulse/round");
    // A round has 360 degrees, so this factor is 360, while degree/s to round/min takes 60 / 360,
    // a sixth.
    EXPECT_NEAR(10 * UnitFactor(UnitPulsePerDegree), 3600.0, 1e-9);
    EXPECT_EQ(UnitLabel(UnitDegreePerS), "round/min");
    EXPECT_NEAR(60 * UnitFactor(UnitDegreePerS), 10.0, 1e-12);
    // Codes without alternatives keep factor 1.
    EXPECT_EQ(UnitLabel(UnitMm), "mm");
    EXPECT_DOUBLE_EQ(UnitFactor(UnitMm), 1.0);
    x.m_speedUnit = x.m_angleSpeedUnit = x.m_accelerationUnit = x.m_anglePulseEquivalentUnit = 0;
}

// The catalogue's origin, the edge seek records and the center results are different names for the
// same storage. Writing one changes what the others report, so they cannot hold independent
// values.
TEST_F(ParaLiveValues, SeekRecordsShareTheCataloguedOrigin)
{
    CSysPara *sys = GetSysPara();
    // Found by GUID, but the next three rows are then reached by pointer steps. Origin Y, Z and B
    // must stay directly behind X in the table.
    const CParaDataInfo *originX = EntryOf(ManualParaTable, ManualParaCount,
                                           "{81AA596D-0E57-43D7-A3B5-19E07525360C}");
    ASSERT_NE(originX, nullptr);
    Live<double>(originX) = 12.5;
    EXPECT_DOUBLE_EQ(sys->EdgeSeekRecord[0].originX, 12.5);
    EXPECT_DOUBLE_EQ(sys->m_seekCenterResults[0].CenterX, 12.5);
    // Origin Y, Z and B follow the X row in the catalogue.
    for (int k = 1; k <= 3; ++k)
        Live<double>(originX + k) = 10.0 * k;
    EXPECT_DOUBLE_EQ(sys->EdgeSeekRecord[0].originY, 10.0);
    EXPECT_DOUBLE_EQ(sys->EdgeSeekRecord[0].originZ, 20.0);
    EXPECT_DOUBLE_EQ(sys->EdgeSeekRecord[0].originB, 30.0);

    // The result and the limit are the width found and the search distance
    // of the pass; record 1 is pass 1.
    sys->m_seekCenterResults[1].TubeWidth = 61.0;
    // Written from the other side this time: the seek record changes and the center result shows
    // it, so the sharing works in both directions.
    sys->EdgeSeekRecord[1].seekLimit = 90.0;
    EXPECT_DOUBLE_EQ(sys->EdgeSeekRecord[1].seekResult, 61.0);
    EXPECT_DOUBLE_EQ(sys->m_seekCenterResults[1].SearchDistance, 90.0);

    // GetHardPara hands out the part inside the system block, so code that treats that block as a
    // whole also covers the hard parameters.
    EXPECT_EQ(&sys->m_hard, GetHardPara());
    EXPECT_EQ(&g_deformProbeHeights, &sys->m_deformProbeHeights);
}

TEST_F(ParaLiveValues, AnalogVoltages)
{
    CHardPara *hard = GetHardPara();
    // Slot 0 is an ordinary valve; slots 4 and 5 have a zero and a negative maximum, by which no
    // pressure can be scaled.
    hard->m_valveOutputs[0].maxPressure = 10.0;
    hard->m_valveOutputs[4].maxPressure = 0.0;
    hard->m_valveOutputs[5].maxPressure = -2.0;
    hard->m_valveDaRange = 1;
    const struct
    {
        int slot;
        double value;
        // Range option 1 is 10 V and the voltage is value / maxPressure * 10. A value of 5 gives 5
        // V, 12 is held at the maximum and gives 10 V, and -1 gives 0. NaN needs care because
        // every ordered comparison with it is false, so a plain limit check would let it through.
        double volts;
    } valveCases[] = {{0, 12.0, 10.0}, {0, 5.0, 5.0}, {0, -1.0, 0.0}, {0, NAN, 0.0}, {6, 5.0, 0.0},
                      {-1, 5.0, 0.0},  {4, 3.0, 0.0}, {4, 0.0, 0.0},  {5, 3.0, 0.0}};
    for (const auto &c : valveCases) {
        SCOPED_TRACE(QString("slot %1 value %2").arg(c.slot).arg(c.value).toStdString());
        EXPECT_DOUBLE_EQ(AnalogVoltageFromValue(c.slot, c.value), c.volts);
    }
    // An option without a voltage makes the output 0 even for a valid slot and pressure.
    hard->m_valveDaRange = 3;
    EXPECT_DOUBLE_EQ(AnalogVoltageFromValue(0, 5.0), 0.0);

    // Percentages use m_daRange, a separate setting from the valves' range. Option 0 is 5 V, and
    // 150 percent is held at 100; with option 2, which is 4 V, 50 percent gives 2 V.
    hard->m_daRange = 0;
    EXPECT_DOUBLE_EQ(AnalogVoltageFromPercent(150), 5.0);
    hard->m_daRange = 2;
    EXPECT_DOUBLE_EQ(AnalogVoltageFromPercent(50), 2.0);
    EXPECT_DOUBLE_EQ(AnalogVoltageFromPercent(-10), 0.0);

    const double rangeVolts[] = {5.0, 10.0, 4.0, 0.0};
    for (int option = 0; option < 4; ++option)
        EXPECT_DOUBLE_EQ(GetDARangeVolts(option), rangeVolts[option]);
    EXPECT_DOUBLE_EQ(GetDARangeVolts(-1), 0.0);
}

// Port and index 0 are the answer for a number out of range, so callers must treat 0 as no output.
// The stored values start at 10, 20 and 1, which keeps a real result from looking like that.
TEST_F(ParaLiveValues, GasAndValveLookups)
{
    CHardPara *hard = GetHardPara();
    for (int gas = 0; gas < GasSlotCount; ++gas)
        hard->m_gasOutputs[gas].port = 10 + gas;
    for (int valve = 0; valve < ValveCount; ++valve) {
        hard->m_valvePowerOutputs[valve].port = 20 + valve;
        hard->m_valveOutputs[valve].daIndex = 1 + valve % 2;
    }
    // Entry 3 of this array exists and receives a valid index, so the 0 expected below comes from
    // the lookup refusing valve 3 and not from an empty entry.
    hard->m_valveOutputs[3].daIndex = 2;
    EXPECT_EQ(GetGasDOPort(5), 15);
    EXPECT_EQ(GetGasDOPort(0), 10);
    EXPECT_EQ(GetGasDOPort(6), 0);
    EXPECT_EQ(GetGasDOPort(-1), 0);
    EXPECT_EQ(GetValvePowerDOPort(2), 22);
    EXPECT_EQ(GetValvePowerDOPort(3), 0);
    EXPECT_EQ(GetValveDAIndex(1), 2);
    EXPECT_EQ(GetValveDAIndex(3), 0);
}

// Every catalogued value of every block is changed inside the guard's scope
// (and some run-time state beside them): all come back when it ends.
TEST_F(ParaLiveValues, TheLiveParameterGuardPutsEveryBlockBack)
{
    std::vector<const CParaDataInfo *> entries;
    // Takes rows that have storage and a text form, because the comparison before and after works
    // on texts. The pointers lead into the catalogue's own tables and stay valid throughout the
    // test.
    const auto collect = [&entries](const CParaDataInfo *p_table, int p_count) {
        for (int i = 0; i < p_count; ++i)
            if (p_table[i].valuePtr && HasTextForm(p_table[i].typeCode))
                entries.push_back(&p_table[i]);
    };
    collect(ManualParaTable, ManualParaCount);
    collect(HardParaTable, HardParaCount);
    collect(PLCParaTable, PLCParaCount);
    collect(CustomPLCParaTable, CustomPLCParaCount);
    // Uses each layer's own copy; LayerParaTable would reach block 0 only and leave the other
    // layers unchecked.
    for (int layer = 0; layer < LayerCount; ++layer)
        collect(GetLayerParaTableOf(layer), LayerParaCount);
    QStringList before;
    for (const CParaDataInfo *entry : entries)
        before << LiveText(*entry);
    // These two are run-time state and are checked by hand beside the catalogue entries. For the
    // queue only the length is compared.
    const bool dryCut = GetSysPara()->m_dryCut;
    const int followPositions = GetSysPara()->m_followPositionQueue.size();

    {
        // Must exist before the first change, as it can only bring back what it finds when it is
        // made.
        ScopedLiveParameters guard;
        for (const CParaDataInfo *entry : entries) {
            // The cast has to match the type behind valuePtr, so the type code chooses it. Codes
            // not named here are treated as QString, which holds for what collect lets through.
            switch (entry->typeCode) {
            case ParaTypeInt:
            case ParaTypeOption:
            case ParaTypeRadio:
                ++Live<int>(entry);
                break;
            case ParaTypeDouble:
            case ParaTypeFineDouble:
                Live<double>(entry) += 1.5;
                break;
            case ParaTypeBool:
                Live<bool>(entry) = !Live<bool>(entry);
                break;
            default:
                Live<QString>(entry) += "x";
            }
        }
        GetSysPara()->m_dryCut = !dryCut;
        GetSysPara()->m_followPositionQueue << 1.0;
        // Proves that the loop really altered the blocks; otherwise the final comparison would
        // pass without a guard. The count may stay below the number of entries, because rows can
        // share a value and a switch flipped twice is back where it was.
        int changed = 0;
        for (size_t i = 0; i < entries.size(); ++i)
            changed += LiveText(*entries[i]) != before[int(i)];
        // If this fails, the test returns from inside the scope, and the guard's destructor still
        // runs.
        ASSERT_GT(changed, 1000);
    }

    // The guard has ended with the closing brace above, so these texts are read after the restore.
    // Both lists follow the same order, which makes the index enough to pair them.
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(LiveText(*entries[i]), before[int(i)]) << entries[i]->keyText.toStdString();
    EXPECT_EQ(GetSysPara()->m_dryCut, dryCut);
    EXPECT_EQ(GetSysPara()->m_followPositionQueue.size(), followPositions);
}

} // namespace
