// The rows of the Manual table, bound to the machine block.

#include "params/ParaCatalogue.h"
#include "params/ParaCatalogueRows.h"
#include "params/ParaOptionLists.h"
#include "params/ParaRowBuilder.h"
#include "params/ParaVocabulary.h"

// Passes the literal through untranslated under the "QObject" context, so the rows below hold
// source texts, not texts in the current language.
#define TR(text) QT_TRANSLATE_NOOP("QObject", text)

// Fills only chosen slots of the table: 0 to 37, 47, 57, 66, 67, 77 to 80, 309 to 333, 352 and
// 353. The slots between them are left as the caller passed them, and t must have room for at
// least 354 entries. Rows up to 80 and the last two are bound to members of the machine block;
// rows 309 to 333 only describe arguments.
void FillManualParaTable(CParaDataInfo *t)
{
    const CParaRowBuilder r("Manual");
    CSysPara &s = g_sysPara;
    // Each limit record holds two speed and acceleration pairs, first and second. X, Y and Z use
    // only first in this table; B uses both.
    CAxisLimitRecord *limits = s.m_axisLimits;
    // The custom PLC groups are not loaded yet: the rows that choose one
    // offer no choice of their own.
    const int groups = s.m_customPLCGroups.size();
    // clang-format off
    t[0] = r.Bool("{ABFF235F-0FA0-43E8-9995-30BA7567A673}", TR("Fast Mode"), &s.m_fastMode, "0");
    t[1] = r.Bool("{BC61BCD4-3DAC-48F8-A4E7-3C118A7D885F}", TR("Step Move"), &s.m_stepMove, "0");
    // The bounds are written as floating-point literals such as 1e6 or 1e8. These are exact whole
    // numbers, and in the Int rows they also stay below the largest 32-bit int.
    t[2] = r.Double("{AA397911-EBCC-47AB-BBE9-1C3E828BA441}", TR("Step Length"), &s.m_stepLength, "1.0", 0, 1e6, UnitMm);
    t[3] = r.Double("{D0B9EAC8-B83D-4C87-B331-7F8FA486BB00}", TR("Jog Speed"), &s.m_jogSpeed, "12.3", 0, 1000, UnitMmPerS);
    t[4] = r.Double("{65A76D7E-CDE2-46A5-BA32-11DF578F661F}", TR("Rotate Step Angle"), &s.m_rotateStepAngle, "1.0", 0, 1e6, UnitDegree);
    t[5] = r.Double("{0E40891B-83C0-47F6-A677-16DECF15F8FA}", TR("Rotate Speed"), &s.m_rotateSpeed, "10.0", 0, 1000, UnitDegreePerS);
    t[6] = r.Double("{6438948C-8087-49BF-AB9D-1BF0B5D18944}", TR("HVT Jog Speed"), &s.m_hvtJogSpeed, "50.0", 0, 1e4, UnitMmPerS);
    t[7] = r.Double("{8BF30266-3B41-46F8-B9A1-230A6A7F5DA2}", TR("HVT Follow Speed"), &s.m_hvtFollowSpeed, "100.0", 0, 1e4, UnitMmPerS);
    // Limited to 5 mm, much tighter than the 100 mm that the layer table allows for the cut
    // height. A follow height copied from a layer can therefore be out of range here.
    t[8] = r.Double("{DD92674F-5BE6-429B-8A42-D537E2D00A92}", TR("Manual Follow Height"), &s.m_manualFollowHeight, "1.0", 0, 5, UnitMm);
    // Rows 9 to 13 are the manual laser and gas settings. They have members of their own in the
    // machine block, so changing them does not touch any layer, although the defaults equal those
    // of the layer's cut stage: PWM 100, frequency 5000, current 100, pressure 5.0.
    t[9] = r.Int("{F93F5C8B-E37E-4DED-BA63-A8434EC6676F}", TR("Manual Laser PWM"), &s.m_manualLaserPwm, "100", 0, 100, UnitPercent);
    t[10] = r.Int("{12BC5A09-8877-40E5-90AE-382751928D5A}", TR("Manual Laser Freq"), &s.m_manualLaserFreq, "5000", 0, 1e8, UnitHz);
    t[11] = r.Int("{6E801EEB-2930-43DD-B900-59A624CA3AD0}", TR("Manual Laser Current"), &s.m_manualLaserCurrent, "100", 0, 100, UnitPercent);
    t[12] = r.Double("{B4FFBC67-5860-47A2-943E-EAABB3765C1A}", TR("Manual Gas Pressure"), &s.m_manualGasPressure, "5.0", 0, 100, UnitBar);
    // Uses the same GasNames list as the layer rows, so a given number selects the same gas name
    // in both tables.
    t[13] = r.Option("{5AF9C68A-9F2A-4507-A392-905BF82A96F8}", TR("Manual Gas Type"), &s.m_manualGasType, "0", GasNames);
    t[14] = r.Bool("{90A92894-73B1-48D8-889D-C096B2BCA16A}", TR("Only Process Select Graphics"), &s.m_onlyProcessSelectGraphics, "0");
    t[15] = r.Bool("{B95262BB-00B8-419D-AD3A-F9FEC17D8C37}", TR("Auto Laser Gate On/Off In Process"), &s.m_autoLaserGate, "1");
    // The only switch of this table whose default is on.
    t[16] = r.Option("{8239007E-0D71-4101-81C2-8DE2451CA97B}", TR("Finished Return Point"), &s.m_finishedReturnPoint, "0", ReturnPointNames);
    t[17] = r.Double("{225704DB-4BFF-4A86-A231-32ED26C4A7FA}", TR("Forward/Back Length"), &s.m_forwardBackLength, "100.0", 0, 1e8, UnitMm);
    t[18] = r.Double("{06142468-E9F7-4080-A30F-C8FF9FFBD63C}", TR("Forward/Back Speed"), &s.m_forwardBackSpeed, "50.0", 0, 1e8, UnitMmPerS);
    t[19] = r.Double("{D50EAED3-9D6A-4C5C-8185-2108655641C2}", TR("General.Jump Speed"), &s.m_jumpSpeed, "300.0", 0, 1e8, UnitMmPerS);
    t[20] = r.Double("{929D22FF-2013-4A6E-8C70-8DD9EE8AAE96}", TR("General.Jump Acc"), &s.m_jumpAcc, "1000.0", 0, 1e8, UnitMmPerS2);
    // Return jumps have their own speed and acceleration, separate from rows 19 and 20. The
    // defaults are equal, but changing one pair leaves the other as it is.
    t[21] = r.Double("{DCB73E02-DBC0-437C-ACA3-58F5847F6C85}", TR("General.Return Jump Speed"), &s.m_returnJumpSpeed, "300.0", 0, 1e8, UnitMmPerS);
    t[22] = r.Double("{94A9D84B-6258-4E5C-BDB5-57097D328A7A}", TR("General.Return Jump Acc"), &s.m_returnJumpAcc, "1000.0", 0, 1e8, UnitMmPerS2);
    // Axis B turns, so its return values are in degrees per second and degrees per second squared
    // and cannot be compared with the mm values of rows 21 and 22.
    t[23] = r.Double("{F279D07F-8BF8-4372-8063-1E7BA5F9CA59}", TR("General.Axis B Return Jump Speed"), &s.m_axisBReturnJumpSpeed, "180.0", 0, 1e8, UnitDegreePerS);
    t[24] = r.Double("{628BF176-C580-4ACE-833D-D2C6D5A41FE2}", TR("General.Axis B Return Jump Acc"), &s.m_axisBReturnJumpAcc, "1000.0", 0, 1e8, UnitDegreePerS2);
    t[25] = r.Double("{DF777431-5D6B-41FE-AD95-1EC1F8951622}", TR("General.Cut Acc"), &s.m_cutAcc, "1000.0", 0, 1e8, UnitMmPerS2);
    t[26] = r.Double("{750BC789-9135-40A4-BE54-AAD224FAC6AA}", TR("Axis X.Max Speed"), &limits[AxisLimitX].first.speed, "500.0", 0, 1e8, UnitMmPerS);
    t[27] = r.Double("{8EDD9959-AADF-488C-80C9-7252A31D551D}", TR("Axis X.Max Acc"), &limits[AxisLimitX].first.acc, "2000.0", 0, 1e8, UnitMmPerS2);
    t[28] = r.Double("{A960B35A-CA1F-4ED4-821E-19B1C92951FD}", TR("Axis Y.Max Speed"), &limits[AxisLimitY].first.speed, "500.0", 0, 1e8, UnitMmPerS);
    t[29] = r.Double("{FC511319-07C5-48B3-B44D-92910027DCAB}", TR("Axis Y.Max Acc"), &limits[AxisLimitY].first.acc, "2000.0", 0, 1e8, UnitMmPerS2);
    t[30] = r.Double("{A7D60E81-FF99-4D5B-A5CE-AA0ACC8DB448}", TR("Axis Z.Max Speed"), &limits[AxisLimitZ].first.speed, "100.0", 0, 1e8, UnitMmPerS);
    t[31] = r.Double("{F003F74B-4175-425F-BBC7-D802657EEA1A}", TR("Axis Z.Max Acc"), &limits[AxisLimitZ].first.acc, "1000.0", 0, 1e8, UnitMmPerS2);
    // For axis B the mark limits are in second and the jump limits in first, and the mark rows
    // come before the jump rows. Swapping the two members would exchange the default speeds of 180
    // and 360 degrees per second without any compile error.
    t[32] = r.Double("{E985C902-057E-41E7-8B90-F11A5CF0C393}", TR("Axis B.Mark Max Speed"), &limits[AxisLimitB].second.speed, "180.0", 0, 1e8, UnitDegreePerS);
    t[33] = r.Double("{18D03B64-9A53-4BE6-9F95-46373262CAC0}", TR("Axis B.Mark Max Acc"), &limits[AxisLimitB].second.acc, "1000.0", 0, 1e8, UnitDegreePerS2);
    t[34] = r.Double("{C98997E7-6740-4A19-8384-F6BB93AB77D5}", TR("Axis B.Jump Max Speed"), &limits[AxisLimitB].first.speed, "360.0", 0, 1e8, UnitDegreePerS);
    t[35] = r.Double("{5CE25AAC-A661-4977-A4FB-B0835A033006}", TR("Axis B.Jump Max Acc"), &limits[AxisLimitB].first.acc, "2000.0", 0, 1e8, UnitDegreePerS2);
    t[36] = r.Bool("{E7DB9FEB-C07E-4497-94D0-0A9F7DDAAF56}", TR("Advanced.Enable Curve Smooth"), &s.m_enableCurveSmooth, "0");
    // The lower bound is 0.0001 mm rather than 0, so a precision of zero lies outside the range.
    t[37] = r.Double("{C1FC5B33-ABF4-453E-AF56-479589E1931F}", TR("Advanced.Curve Smooth Precision"), &s.m_curveSmoothPrecision, "0.001", 0.0001, 10, UnitMm);
    // The index jumps from 37 to 47 on purpose of position, not order: the slots between are not
    // filled here, so do not renumber the rows to close the gap.
    t[47] = r.Double("{BB914E5B-3478-4244-BC90-47BDA19F42AA}", TR("General.Edge Cut Guide Line Length"), &s.m_edgeCutGuideLineLength, "5.0", 0, 1e8, UnitMm);
    // Lower and upper bound are both 1, which leaves 1 as the only value in range.
    t[57] = r.Int("{9411C7D6-1580-4218-BA3B-88FD81F7ABD0}", TR("Rotation Limit Number Of Turns"), &s.m_rotationLimitTurns, "1", 1, 1);
    // groups was counted when this function started, and both rows get that same number. It is a
    // plain int, so groups parsed later by ParseCustomPLCGroups do not change it.
    t[66] = r.GroupChoice("{71BF0715-B260-46BC-804F-857CCB70936E}", TR("Auto Loading and Unloading.Auto Feeding"), &s.m_autoFeedingProcess, "0", groups);
    t[67] = r.GroupChoice("{7FEA5FC9-F55B-408B-A9B4-8FFD501444F5}", TR("Auto Loading and Unloading.Auto Cutting"), &s.m_autoCuttingProcess, "0", groups);
    // Rows 77 and 79 carry the same name but are separate settings, with their own members and
    // their own lists of directions. Tell them apart by index or id.
    t[77] = r.Option("{CCEBED7E-7F9C-4CAA-BFF5-0EFDF43B4DB2}", TR("Contour Move.Move Direction"), &s.m_contourMoveDirection, "0", MoveDirectionNames);
    // The distance may be negative, down to -10000 mm. Row 80 has the same default and bounds;
    // keep the two equal, since both edit one live value.
    t[78] = r.Double("{6CC242C8-008F-4E8E-BBD2-3ECEACDFCEB5}", TR("Contour Move.Move Distance"), &s.m_contourMoveDistance, "1", -1e4, 1e4, UnitMm);
    t[79] = r.Option("{204B3F74-755D-4454-892B-855D1AA9524A}", TR("Contour Move.Move Direction"), &s.m_rotaryMoveDirection, "0", RotaryMoveDirectionNames);
    // Shares the live value of row 78, shown in mm or degrees.
    t[80] = r.Double("{2CD6874F-C7B1-4575-811D-47FA5EA60DD9}", TR("Contour Move.Move Distance"), &s.m_contourMoveDistance, "1", -1e4, 1e4, UnitMmOrDegree);
    // Argument descriptions of the machine actions: no live value.
    t[309] = r.Selector("{F9F257C7-1FAB-467F-BDF4-CC71878CBA0A}", "", "0", MotionAxisNames);
    // Rows 309, 310 and 314 have an empty name, so the text of these selectors comes from their
    // choice lists only.
    t[310] = r.Selector("{B98A0754-ED4E-49A4-90AC-FE5708F6BD5D}", "", "0", ExtAxisNames);
    // From here to row 331 a null pointer stands where the other rows pass a member's address.
    // Code that walks the table must check for it before reading or writing a live value.
    t[311] = r.Double("{C39A705A-28B8-45D5-965A-396946ABD73B}", TR("Length"), nullptr, "10", -1e7, 1e7, UnitMmOrDegree);
    t[312] = r.Double("{A0EC1D5E-3438-488B-8497-12807D5AF579}", TR("Position"), nullptr, "0", -1e7, 1e7, UnitMmOrDegree);
    t[313] = r.Double("{F8ED980D-92D7-4120-8463-EECE24EB836E}", TR("Speed"), nullptr, "100", 0, 1e7, UnitSpeedOrAngleSpeed);
    t[314] = r.Selector("{22FA1436-4898-400C-BC91-14478D760C73}", "", "0", MarkPointSelectNames);
    t[315] = r.Double("{1D59F556-8D2E-41A5-BEB9-EA3BBC946C35}", TR("Follow Height"), nullptr, "1", 0, 1e7, UnitMm);
    t[316] = r.Double("{0B26612F-E514-4AF6-8260-4B564660D3F5}", TR("Lift Height"), nullptr, "30", 0, 1e7, UnitMm);
    // A second "Position", narrower than row 312: it starts at 0 and is in mm only, while row 312
    // allows negative values in mm or degrees.
    t[317] = r.Double("{3AE0E057-BF9B-43F1-B517-879D1548B24A}", TR("Position"), nullptr, "0", 0, 1e7, UnitMm);
    t[318] = r.Option("{E77AB31A-7C0D-412B-891C-00532453451D}", TR("Gas Type"), nullptr, "0", GasNames);
    t[319] = r.Double("{BD343D4C-1286-4916-B1BB-3DE74EC8EF0A}", TR("Gas Pressure"), nullptr, "5.0", 0, 1e8, UnitBar);
    // The port names of rows 320 and 321 come from lists in the machine block, whereas the other
    // selectors use shared name lists.
    t[320] = r.Selector("{5D7D8EED-47C9-4B4E-9E57-70A191D1A0DA}", TR("DO Port"), "0", s.m_outputPortNames);
    t[321] = r.Selector("{A353266F-3A1B-4391-9530-8EE8E6337F6E}", TR("DI Port"), "0", s.m_inputPortNames);
    t[322] = r.Int("{8D88ADA5-8BEC-46CD-87AD-65F935FB6115}", TR("Timeout"), nullptr, "5000", 0, 1e7, UnitMillisecond);
    t[323] = r.Option("{3AC39F56-0716-4926-B422-2CB57E4C236C}", TR("Timeout Process"), nullptr, "0", TimeoutActionNames);
    t[324] = r.Selector("{C3E15275-3859-4BE2-885D-FFFF998A7C84}", TR("DA Index"), "0", DaChannelNames);
    t[325] = r.Double("{01E6358B-C269-4C4E-A068-60CCEFEF57E4}", TR("DA Value"), nullptr, "5.0", 0, 1e7, UnitVolt);
    t[326] = r.Int("{AEA8FF16-FFEA-40A8-AC37-7FD6F6345EBD}", TR("Time"), nullptr, "1000", 0, 1e7, UnitMillisecond);
    // The range starts at -1, so code that reads this argument has to expect -1 and 0 as well as
    // positive counts.
    t[327] = r.Int("{ACDF8F93-E271-4021-935B-25D56C2AC1F4}", TR("Loop Times"), nullptr, "1", -1, 1e7);
    t[328] = r.Int("{6E1A4365-3B1D-4388-9A57-2D0B5519EEE9}", TR("Loop Jump Index"), nullptr, "0", 0, 1e7);
    // Defaults to 50 percent, unlike the manual laser current of row 11, which defaults to 100.
    t[329] = r.Int("{0C1D8A93-C974-47CC-90C8-83BE4A095B9F}", TR("Peak Power"), nullptr, "50", 0, 100, UnitPercent);
    t[330] = r.Int("{938B75DD-280A-462B-A08B-47A96F1AC984}", TR("Laser PWM"), nullptr, "100", 0, 100, UnitPercent);
    t[331] = r.Int("{83AAB205-B4DB-4B6C-8903-EF12BA7F5CC6}", TR("Laser Freq"), nullptr, "5000", 0, 1e8, UnitHz);
    t[332] = r.Selector("{DF023FA5-52AE-4C83-843F-BCD031FBE75D}", TR("Chuck Type"), "0", ChuckNames);
    // Four holders can be chosen; the fourth has no name of its own.
    t[333] = r.Selector("{3BB523F2-B210-4848-8FEA-C0A9B432F614}", TR("Holder Type"), "0", HolderNames, 4);
    // A bare number limited to 0 or 1, without a list of names. Rows 352 and 353 are bound to the
    // machine block again, after the argument rows.
    t[352] = r.Int("{FA9E0714-7B9E-4F69-9715-D4BB3A25C2E4}", TR("Sort Type"), &s.m_sortType, "0", 0, 1);
    t[353] = r.Bool("{DA2298C2-7D38-491D-A209-2791E5CAC494}", TR("Auto Sort By Surface"), &s.m_autoSortBySurface, "0");
    // clang-format on
}
