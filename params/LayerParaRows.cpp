// The rows of the layer table, bound to layer 0's block.

#include "params/ParaCatalogue.h"
#include "params/ParaCatalogueRows.h"
#include "params/ParaOptionLists.h"
#include "params/ParaRowBuilder.h"
#include "params/ParaVocabulary.h"

// Describes the parameters of one layer as rows 0 to 66 without a gap, so t needs room for at
// least 67 entries. Each row ties an id, a display name, a default text and, for numbers, a range
// to one member of the layer block. Rows 1 to 24 are mostly the cut stage, 25 to 57 the three
// pierce stages, 58 to 63 the two dynamic curves, and 64 to 66 are pierce delays that stand apart
// from their blocks. The position is part of a row's identity: inserting one in the middle shifts
// every later index.
void FillLayerParaTable(CParaDataInfo *t)
{
    // One builder makes all the rows, so "Layer" is given once here instead of being repeated in
    // each call.
    const CParaRowBuilder r("Layer");
    // The rows take addresses inside this global block, not copies of its values. That works
    // because the layer blocks are global and their members never move; a local or resizable block
    // would leave the rows pointing at dead memory.
    CLayerPara &l = g_layerParas[0];
    // clang-format off
    t[0] = r.Option("{95CCBB9A-92F6-4FAE-88D6-CB43533EE92E}", QT_TRANSLATE_NOOP("QObject", "General.Process Mode"), &l.m_processMode, "0", ProcessModeNames);
    // The defaults are texts given to the builder and differ from the member initialisers. The
    // struct starts m_cutSpeed at 0.0 while this row's default is "100.0", so a block that was
    // only constructed does not yet hold the table's defaults.
    t[1] = r.Double("{87331146-1E58-492B-8840-36D234A3A17F}", QT_TRANSLATE_NOOP("QObject", "General.Cut Speed"), &l.m_cutSpeed, "100.0", 0, 100000000, UnitMmPerS);
    // The lift height is offered for the cut stage only. The pierce stages have the same
    // liftHeight member, but no row of this table is bound to it, so there it keeps whatever other
    // code gives it.
    t[2] = r.Double("{620D7031-4DE1-4203-AE7F-A36062D82197}", QT_TRANSLATE_NOOP("QObject", "Hvt.Lift Height"), &l.m_stages[LayerStageCut].liftHeight, "34.5", 0, 100000000, UnitMm);
    t[3] = r.Option("{6608D82A-20AB-45C5-BE2A-CB59EE107AB7}", QT_TRANSLATE_NOOP("QObject", "Hvt.Vibration Restrain Mode"), &l.m_vibrationRestrainMode, "0", VibrationRestrainModeNames);
    // A plain number from 0 to 90 with no unit argument, unlike the percent rows, which end at 100
    // and pass UnitPercent.
    t[4] = r.Int("{7F8B92C6-6411-44DC-9CB1-7CBBB4DF6A3B}", QT_TRANSLATE_NOOP("QObject", "Hvt.Vibration Restrain Factor"), &l.m_vibrationRestrainFactor, "0", 0, 90);
    // The followHeight member has a different range per use: 0 to 100 mm here for cutting, 0 to 50
    // mm in the pierce rows 27, 38 and 49. The separate curveFollowHeight of row 22 ends at 5 mm.
    // A value valid for cutting, such as 80, is therefore outside the range of a pierce stage.
    t[5] = r.Double("{A27820AE-9111-4C00-AE2C-C4AE7C5C2318}", QT_TRANSLATE_NOOP("QObject", "Hvt.HVT Height"), &l.m_stages[LayerStageCut].followHeight, "1.0", 0, 100, UnitMm);
    // The focus position is signed, from -100 to 100 mm, in the cut stage and in all three pierce
    // stages. The other numeric rows of this table start at 0.
    t[6] = r.Double("{F5AC2C52-07CD-458D-801B-357BEEB767D0}", QT_TRANSLATE_NOOP("QObject", "Laser.Focus Position"), &l.m_stages[LayerStageCut].focusPosition, "0.0", -100, 100, UnitMm);
    // Names such as "Laser.Peak Current" come back in the pierce blocks, here as rows 7, 29, 40
    // and 51. A name alone therefore does not identify a row; the id, the index and the bound
    // member do.
    t[7] = r.Int("{2B5EFED9-EEBE-4B51-ACD0-86E39EE00AEE}", QT_TRANSLATE_NOOP("QObject", "Laser.Peak Current"), &l.m_stages[LayerStageCut].peakCurrent, "100", 0, 100, UnitPercent);
    t[8] = r.Int("{4253F075-24BA-4A0C-AD32-39348B52F80E}", QT_TRANSLATE_NOOP("QObject", "Laser.PWM"), &l.m_stages[LayerStageCut].pwm, "100", 0, 100, UnitPercent);
    // The upper bound 100000000 serves as a wide limit throughout the table. It still fits a
    // 32-bit int, whose largest value is 2147483647, which matters for the integer members such as
    // this frequency.
    t[9] = r.Int("{287CE96C-B5CB-4FD2-A721-9F9AB7FD5EE1}", QT_TRANSLATE_NOOP("QObject", "Laser.Frequency"), &l.m_stages[LayerStageCut].frequency, "5000", 0, 100000000, UnitHz);
    // All four stages choose from the same GasNames list, and the member is a plain int. Changing
    // the order of that list would change which gas an already chosen number stands for, in every
    // stage at once.
    t[10] = r.Option("{D9BDE545-6D87-466E-B69A-D63C608C80B9}", QT_TRANSLATE_NOOP("QObject", "Gas.Gas Type"), &l.m_stages[LayerStageCut].gasType, "0", GasNames);
    t[11] = r.Double("{57495F38-098A-464F-AB0A-5DD42A45BB8C}", QT_TRANSLATE_NOOP("QObject", "Gas.Gas Pressure"), &l.m_stages[LayerStageCut].gasPressure, "5.0", 0, 100000000, UnitBar);
    // This is the cut stage's dwellDelay, the wait after the laser is switched on. The pierce rows
    // 34, 45 and 56 bind the same member under the name "Dwell Time" and default to 100 ms instead
    // of 200.
    t[12] = r.Int("{EA8A60FC-F84D-4BBD-90DE-DCD5072B2AD4}", QT_TRANSLATE_NOOP("QObject", "Delay.After Laser On Delay"), &l.m_stages[LayerStageCut].dwellDelay, "200", 0, 100000000, UnitMillisecond);
    t[13] = r.Int("{62E4A1F8-3F6C-4953-8A73-E8F9803211B5}", QT_TRANSLATE_NOOP("QObject", "Delay.Before Laser Off Delay"), &l.m_stages[LayerStageCut].beforeLaserOffDelay, "0", 0, 100000000, UnitMillisecond);
    t[14] = r.Int("{597F1AF5-137E-40F4-84D8-C068C89508EB}", QT_TRANSLATE_NOOP("QObject", "Delay.After Laser Off Delay"), &l.m_stages[LayerStageCut].afterLaserOffDelay, "0", 0, 100000000, UnitMillisecond);
    // Rows 15 to 18 bind members of the layer itself, not of a stage. Start and end each pair a
    // length with a PWM percentage, and the defaults are a length of 0 with 100 percent.
    t[15] = r.Double("{00C7F0D2-6DAA-43BD-B2DF-2491996175EA}", QT_TRANSLATE_NOOP("QObject", "Contour Start.Start Length"), &l.m_startLength, "0", 0, 100000000, UnitMm);
    t[16] = r.Int("{0DAE3C3F-7A22-4C64-95EA-C0F3C921A759}", QT_TRANSLATE_NOOP("QObject", "Contour Start.PWM Percent"), &l.m_startPwmPercent, "100", 0, 100, UnitPercent);
    t[17] = r.Double("{5BEA756F-AA35-40BC-861B-F3935BC53681}", QT_TRANSLATE_NOOP("QObject", "Contour End.End Length"), &l.m_endLength, "0", 0, 100000000, UnitMm);
    t[18] = r.Int("{3C99F8DA-81F9-4AFD-A756-5425E6AB12F5}", QT_TRANSLATE_NOOP("QObject", "Contour End.PWM Percent"), &l.m_endPwmPercent, "100", 0, 100, UnitPercent);
    t[19] = r.Bool("{1AAB996E-ED00-4BFE-8A1E-5A28BAE0276F}", QT_TRANSLATE_NOOP("QObject", "Advanced.Disable Follow"), &l.m_disableFollow, "0");
    t[20] = r.Double("{99D40F7A-8B03-4221-8E30-C030A9D5BE9F}", QT_TRANSLATE_NOOP("QObject", "General.Curve Max Rotate Speed"), &l.m_stages[LayerStageCut].curveMaxRotateSpeed, "100.0", 0, 100000000, UnitDegreePerS);
    // Rows 20 to 24 hold the curve settings, which this table offers for the cut stage only. The
    // switch in row 21 and the values after it are independent members, so turning the switch off
    // does not clear the height, PWM or frequency entered for curves.
    t[21] = r.Bool("{32805216-C23B-4384-AF6F-9108B662D841}", QT_TRANSLATE_NOOP("QObject", "Laser.Enable Curve Craft"), &l.m_stages[LayerStageCut].curveCraftOn, "0");
    t[22] = r.Double("{C3B1CA58-3EDE-46DE-9631-C8F4EB455A15}", QT_TRANSLATE_NOOP("QObject", "Laser.Curve HVT Height"), &l.m_stages[LayerStageCut].curveFollowHeight, "2.0", 0, 5, UnitMm);
    t[23] = r.Int("{73954BE5-0467-4F19-814A-D823B217FC4E}", QT_TRANSLATE_NOOP("QObject", "Laser.Curve PWM"), &l.m_stages[LayerStageCut].curvePwm, "100", 0, 100, UnitPercent);
    t[24] = r.Int("{91C7EFA0-A8FA-4087-BCE4-8FDAA6292B4E}", QT_TRANSLATE_NOOP("QObject", "Laser.Curve Frequency"), &l.m_stages[LayerStageCut].curveFrequency, "5000", 0, 100000000, UnitHz);
    // Rows 25 to 57 are three blocks of 11 rows in the same order, one block per pierce stage. The
    // row of a setting is 25 + 11 * (stage - 1) + its offset: the focus position has offset 3,
    // which gives rows 28, 39 and 50. Keep the blocks parallel when changing one, or the same
    // offset will mean different settings in different stages.
    t[25] = r.Bool("{FD940A29-A09B-4753-8848-6195E6D08C2C}", QT_TRANSLATE_NOOP("QObject", "General.Enable 1 Stage Pierce"), &l.m_stages[LayerStagePierce1].enable, "0");
    // Step time and the enable flag are bound for the pierce stages only. The cut stage carries
    // both members too, but has no row for them here.
    t[26] = r.Int("{3DD9A851-882E-4B6B-BA3A-2881BDDCA108}", QT_TRANSLATE_NOOP("QObject", "General.Step Time"), &l.m_stages[LayerStagePierce1].stepTime, "0", 0, 100000000, UnitMillisecond);
    t[27] = r.Double("{B84AA23E-91F2-49F6-AAD1-48EBFD83ADB8}", QT_TRANSLATE_NOOP("QObject", "Laser.HVT Height"), &l.m_stages[LayerStagePierce1].followHeight, "1.0", 0, 50, UnitMm);
    t[28] = r.Double("{727EB510-A36E-4CAD-9DBE-F957DE0A5201}", QT_TRANSLATE_NOOP("QObject", "Laser.Focus Position"), &l.m_stages[LayerStagePierce1].focusPosition, "0.0", -100, 100, UnitMm);
    t[29] = r.Int("{5A2C743D-C3CE-4248-9105-869E0670B6F5}", QT_TRANSLATE_NOOP("QObject", "Laser.Peak Current"), &l.m_stages[LayerStagePierce1].peakCurrent, "100", 0, 100, UnitPercent);
    t[30] = r.Int("{A03D0285-CBA5-462C-A5EF-8F472CF2F3D9}", QT_TRANSLATE_NOOP("QObject", "Laser.PWM"), &l.m_stages[LayerStagePierce1].pwm, "100", 0, 100, UnitPercent);
    t[31] = r.Int("{15933287-E60B-4064-8382-93E468D8B8FF}", QT_TRANSLATE_NOOP("QObject", "Laser.Frequency"), &l.m_stages[LayerStagePierce1].frequency, "5000", 0, 100000000, UnitHz);
    t[32] = r.Option("{49E2D055-307C-4FFC-804D-8AF40424776E}", QT_TRANSLATE_NOOP("QObject", "Gas.Gas Type"), &l.m_stages[LayerStagePierce1].gasType, "0", GasNames);
    t[33] = r.Double("{43B6A33E-2423-498C-84D2-CEBBDE150495}", QT_TRANSLATE_NOOP("QObject", "Gas.Gas Pressure"), &l.m_stages[LayerStagePierce1].gasPressure, "5.0", 0, 100000000, UnitBar);
    t[34] = r.Int("{BDAB968D-C24B-4B7F-9479-6CE004826FD1}", QT_TRANSLATE_NOOP("QObject", "Delay.Dwell Time"), &l.m_stages[LayerStagePierce1].dwellDelay, "100", 0, 100000000, UnitMillisecond);
    // "Stop Light Blow Gas" is bound to afterLaserOffDelay, the same member that the cut stage
    // shows as "After Laser Off Delay" in row 14. Search by member rather than by name when
    // following this delay.
    t[35] = r.Int("{FD0A1A12-3B30-44A0-9165-4FA48474308C}", QT_TRANSLATE_NOOP("QObject", "Delay.Stop Light Blow Gas"), &l.m_stages[LayerStagePierce1].afterLaserOffDelay, "0", 0, 100000000, UnitMillisecond);
    // Second pierce block, rows 36 to 46. Each row has the defaults and bounds of the row 11
    // places earlier; only the id, the stage index and the name of the enable row differ.
    t[36] = r.Bool("{0094F3A4-C4EC-479B-8353-6AA0B39A8CA0}", QT_TRANSLATE_NOOP("QObject", "General.Enable 2 Stage Pierce"), &l.m_stages[LayerStagePierce2].enable, "0");
    t[37] = r.Int("{76DD7DA8-B88A-40BD-8C4B-2A10E616EE89}", QT_TRANSLATE_NOOP("QObject", "General.Step Time"), &l.m_stages[LayerStagePierce2].stepTime, "0", 0, 100000000, UnitMillisecond);
    t[38] = r.Double("{9315E90B-F6DF-42ED-A1DB-ECA78F9B38A7}", QT_TRANSLATE_NOOP("QObject", "Laser.HVT Height"), &l.m_stages[LayerStagePierce2].followHeight, "1.0", 0, 50, UnitMm);
    t[39] = r.Double("{E3B5619E-8A2F-427E-BCF1-94288332E4F6}", QT_TRANSLATE_NOOP("QObject", "Laser.Focus Position"), &l.m_stages[LayerStagePierce2].focusPosition, "0.0", -100, 100, UnitMm);
    t[40] = r.Int("{B66F7A88-424A-4420-AFBD-4FEDBAB32224}", QT_TRANSLATE_NOOP("QObject", "Laser.Peak Current"), &l.m_stages[LayerStagePierce2].peakCurrent, "100", 0, 100, UnitPercent);
    t[41] = r.Int("{825CFFFB-3B31-4B36-8DAB-35BBCCB80EF6}", QT_TRANSLATE_NOOP("QObject", "Laser.PWM"), &l.m_stages[LayerStagePierce2].pwm, "100", 0, 100, UnitPercent);
    t[42] = r.Int("{3F0E4045-FBD9-498B-8361-0051C04DFEC2}", QT_TRANSLATE_NOOP("QObject", "Laser.Frequency"), &l.m_stages[LayerStagePierce2].frequency, "5000", 0, 100000000, UnitHz);
    t[43] = r.Option("{89977BB4-7704-4922-B23E-7D8285945568}", QT_TRANSLATE_NOOP("QObject", "Gas.Gas Type"), &l.m_stages[LayerStagePierce2].gasType, "0", GasNames);
    t[44] = r.Double("{8391D907-217C-4DF4-82B1-EBBB959FBA1C}", QT_TRANSLATE_NOOP("QObject", "Gas.Gas Pressure"), &l.m_stages[LayerStagePierce2].gasPressure, "5.0", 0, 100000000, UnitBar);
    t[45] = r.Int("{2ECF2879-0F39-4090-9536-7EEAEB91A4B6}", QT_TRANSLATE_NOOP("QObject", "Delay.Dwell Time"), &l.m_stages[LayerStagePierce2].dwellDelay, "100", 0, 100000000, UnitMillisecond);
    t[46] = r.Int("{971039D2-53B9-45ED-BA36-0212238A8FA7}", QT_TRANSLATE_NOOP("QObject", "Delay.Stop Light Blow Gas"), &l.m_stages[LayerStagePierce2].afterLaserOffDelay, "0", 0, 100000000, UnitMillisecond);
    // Third pierce block, rows 47 to 57. Its enable flag is separate from those of stages 1 and 2,
    // and nothing in the table makes one stage depend on another.
    t[47] = r.Bool("{5340DEC9-F7C1-4AB4-879C-CB5529DFD0B4}", QT_TRANSLATE_NOOP("QObject", "General.Enable 3 Stage Pierce"), &l.m_stages[LayerStagePierce3].enable, "0");
    t[48] = r.Int("{FCCA308B-9BA9-4294-B5A4-4BA8C06B0AC8}", QT_TRANSLATE_NOOP("QObject", "General.Step Time"), &l.m_stages[LayerStagePierce3].stepTime, "0", 0, 100000000, UnitMillisecond);
    t[49] = r.Double("{A3BCC091-342D-4A2E-8940-EC0B3FBBC421}", QT_TRANSLATE_NOOP("QObject", "Laser.HVT Height"), &l.m_stages[LayerStagePierce3].followHeight, "1.0", 0, 50, UnitMm);
    t[50] = r.Double("{617D14C3-DFC0-4E07-9BAD-8B8393C03BCC}", QT_TRANSLATE_NOOP("QObject", "Laser.Focus Position"), &l.m_stages[LayerStagePierce3].focusPosition, "0.0", -100, 100, UnitMm);
    t[51] = r.Int("{CA5A7F0A-EDEF-4A85-84BA-13D1CCC8F6B9}", QT_TRANSLATE_NOOP("QObject", "Laser.Peak Current"), &l.m_stages[LayerStagePierce3].peakCurrent, "100", 0, 100, UnitPercent);
    t[52] = r.Int("{252C9339-8E5E-4EC4-AB12-AAB62D2696E3}", QT_TRANSLATE_NOOP("QObject", "Laser.PWM"), &l.m_stages[LayerStagePierce3].pwm, "100", 0, 100, UnitPercent);
    t[53] = r.Int("{DEB48E2F-8558-41CF-9AC7-5E82148FFC9A}", QT_TRANSLATE_NOOP("QObject", "Laser.Frequency"), &l.m_stages[LayerStagePierce3].frequency, "5000", 0, 100000000, UnitHz);
    t[54] = r.Option("{D24134E4-FEC8-4649-9CBE-C5B445DFAE28}", QT_TRANSLATE_NOOP("QObject", "Gas.Gas Type"), &l.m_stages[LayerStagePierce3].gasType, "0", GasNames);
    t[55] = r.Double("{3D4FB625-987C-49B2-8F07-08E3BF5E80F4}", QT_TRANSLATE_NOOP("QObject", "Gas.Gas Pressure"), &l.m_stages[LayerStagePierce3].gasPressure, "5.0", 0, 100000000, UnitBar);
    t[56] = r.Int("{9874091F-26CD-43BF-8B72-BA423ECFB59E}", QT_TRANSLATE_NOOP("QObject", "Delay.Dwell Time"), &l.m_stages[LayerStagePierce3].dwellDelay, "100", 0, 100000000, UnitMillisecond);
    t[57] = r.Int("{D0933356-6AC5-47BE-BC7C-E58FA5EAB603}", QT_TRANSLATE_NOOP("QObject", "Delay.Stop Light Blow Gas"), &l.m_stages[LayerStagePierce3].afterLaserOffDelay, "0", 0, 100000000, UnitMillisecond);
    t[58] = r.Bool("{80FDBA1E-51D6-4318-B0FA-03EEDBFC5F0C}", QT_TRANSLATE_NOOP("QObject", "Enable Dynamic PWM Adjust"), &l.m_dynamicPwmAdjust, "0");
    // The smoothing choices of both curves, here and in row 62, take their names from
    // MoveModeNames, so an entry added to that list appears in both.
    t[59] = r.Option("{894FE4D8-C4EF-43AE-A52A-066A8B6D8A6D}", QT_TRANSLATE_NOOP("QObject", "Smooth Method"), &l.m_pwmCurveSmoothing, "0", MoveModeNames);
    // The row is bound to the text of the curve, not to m_pwmCurve. ParseLayerCurves turns the
    // text into points, so after a change of the text the parsed curve stays as it was until that
    // function runs for the layer.
    t[60] = r.Text("{4D4C1497-B15F-45B6-B96C-7C01A52D9DD6}", QT_TRANSLATE_NOOP("QObject", "Laser Curve.Points"), &l.m_pwmCurveText, "10/50,80/100");
    t[61] = r.Bool("{18087F31-99F0-455F-8D3A-17150FED0BB4}", QT_TRANSLATE_NOOP("QObject", "Enable Dynamic Frequency Adjust"), &l.m_dynamicFrequencyAdjust, "0");
    t[62] = r.Option("{D9E145E8-B831-4C0C-B595-4B12DCD78165}", QT_TRANSLATE_NOOP("QObject", "Smooth Method"), &l.m_frequencyCurveSmoothing, "0", MoveModeNames);
    // Same arrangement as row 60: the text is bound here and ParseLayerCurves fills
    // m_frequencyCurve from it. Both curves start from the same default text.
    t[63] = r.Text("{99C864D2-1110-4ACA-AFD0-F5055E84779D}", QT_TRANSLATE_NOOP("QObject", "Freq Curve.Points"), &l.m_frequencyCurveText, "10/50,80/100");
    // The delays before laser off of pierce stages 1 to 3 stand here, outside the blocks of 11, so
    // the offset rule of rows 25 to 57 does not reach them. Their rows are 63 + stage, for example
    // 65 for stage 2. The cut stage has its own in row 13.
    t[64] = r.Int("{A8541F6D-3F3B-4E39-A940-B1395A6A0522}", QT_TRANSLATE_NOOP("QObject", "Delay.Before Laser Off Delay"), &l.m_stages[LayerStagePierce1].beforeLaserOffDelay, "0", 0, 100000000, UnitMillisecond);
    t[65] = r.Int("{1EE98698-0D55-4E38-88D1-C8CA85F136EE}", QT_TRANSLATE_NOOP("QObject", "Delay.Before Laser Off Delay"), &l.m_stages[LayerStagePierce2].beforeLaserOffDelay, "0", 0, 100000000, UnitMillisecond);
    t[66] = r.Int("{D9719B68-D587-4B31-BA11-D5FAE2C90B1A}", QT_TRANSLATE_NOOP("QObject", "Delay.Before Laser Off Delay"), &l.m_stages[LayerStagePierce3].beforeLaserOffDelay, "0", 0, 100000000, UnitMillisecond);
    // clang-format on
}
