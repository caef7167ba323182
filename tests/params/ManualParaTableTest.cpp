/*
 * Holds ManualParaTable to an expected copy of its rows and to the rules that tie rows together.
 * One list gives key, type, unit, range and GUID for each row, a shorter one adds defaults, option
 * lists and levels, and further cases look across the table at shared values, ranges and memory
 * spans. Rows are addressed by number throughout, so a row added or removed in the middle shifts
 * the numbers that follow. The GUID index is the one piece of shared state built here, and the
 * case that uses it builds it first.
 */
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "params/ParaOptionLists.h"
#include "params/ParaVocabulary.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Each row as the catalogue lists it: key, type, unit and range, with the
// GUID wherever other code looks the row up by it (null where the GUID is
// the catalogue's own choice).
struct ListedRow
{
    // Repeats the entry's position in the list. The first test asserts that the two agree, and the
    // GUID case uses this number directly as the index it expects.
    int row;
    // Compared character by character with the row's key, so blanks and punctuation count: row 215
    // ends in a space and row 300 in a colon. It is not unique, since rows 78 and 80 have the same
    // key; a row is told apart by its number or GUID.
    const char *key;
    int type;
    // Rows that share a value may still differ in unit: row 78 uses UnitMm and row 80
    // UnitMmOrDegree for the same variable.
    int unit;
    // Lower end of the range, inclusive. A double serves integer and option rows too; for those
    // the bounds listed here are whole numbers, such as 0 and 90 for row 45.
    double min;
    // Upper end, also inclusive. For a row with choices it is the highest choice index, one less
    // than the number of choices: 6 gases give 5 on row 13, and 29 ports give 28 on row 252. With
    // no choices the same rule gives -1, as on rows 66 and 67.
    double max;
    // A null here cannot be compared as text, so both cases that read the field test it first.
    const char *guid;
};

// Returns a reference to one list that lives until the program ends. Callers keep references to
// single entries, as in ListedRows()[i], so returning a copy would leave them pointing into a
// destroyed temporary.
const std::vector<ListedRow> &ListedRows()
{
    // Built on the first call and kept. Entries stand in row order from 0 to 409, 410 in all, and
    // the comparison walks list and table with the same index. To insert a row, add it at the same
    // place here, raise the number of each later entry, and shift the row numbers in the groups,
    // the level and default sets, the argument range and ManualParaFileTest.cpp. A range or listed
    // GUID changed in the catalogue needs the same change here, or its entry fails.
    static const std::vector<ListedRow> rows = {
        // clang-format off
        {0, "Fast Mode", ParaTypeBool, UnitNone, 0, 1, "{ABFF235F-0FA0-43E8-9995-30BA7567A673}"},
        {1, "Step Move", ParaTypeBool, UnitNone, 0, 1, "{BC61BCD4-3DAC-48F8-A4E7-3C118A7D885F}"},
        {2, "Step Length", ParaTypeDouble, UnitMm, 0, 1e6, "{AA397911-EBCC-47AB-BBE9-1C3E828BA441}"},
        {3, "Jog Speed", ParaTypeDouble, UnitMmPerS, 0, 1000, "{D0B9EAC8-B83D-4C87-B331-7F8FA486BB00}"},
        {4, "Rotate Step Angle", ParaTypeDouble, UnitDegree, 0, 1e6, nullptr},
        {5, "Rotate Speed", ParaTypeDouble, UnitDegreePerS, 0, 1000, nullptr},
        {6, "HVT Jog Speed", ParaTypeDouble, UnitMmPerS, 0, 1e4, "{6438948C-8087-49BF-AB9D-1BF0B5D18944}"},
        {7, "HVT Follow Speed", ParaTypeDouble, UnitMmPerS, 0, 1e4, "{8BF30266-3B41-46F8-B9A1-230A6A7F5DA2}"},
        {8, "Manual Follow Height", ParaTypeDouble, UnitMm, 0, 5, nullptr},
        {9, "Manual Laser PWM", ParaTypeInt, UnitPercent, 0, 100, nullptr},
        {10, "Manual Laser Freq", ParaTypeInt, UnitHz, 0, 1e8, nullptr},
        {11, "Manual Laser Current", ParaTypeInt, UnitPercent, 0, 100, nullptr},
        {12, "Manual Gas Pressure", ParaTypeDouble, UnitBar, 0, 100, nullptr},
        {13, "Manual Gas Type", ParaTypeOption, UnitNone, 0, 5, "{5AF9C68A-9F2A-4507-A392-905BF82A96F8}"},
        {14, "Only Process Select Graphics", ParaTypeBool, UnitNone, 0, 1, "{90A92894-73B1-48D8-889D-C096B2BCA16A}"},
        {15, "Auto Laser Gate On/Off In Process", ParaTypeBool, UnitNone, 0, 1, "{B95262BB-00B8-419D-AD3A-F9FEC17D8C37}"},
        {16, "Finished Return Point", ParaTypeOption, UnitNone, 0, 2, "{8239007E-0D71-4101-81C2-8DE2451CA97B}"},
        {17, "Forward/Back Length", ParaTypeDouble, UnitMm, 0, 1e8, nullptr},
        {18, "Forward/Back Speed", ParaTypeDouble, UnitMmPerS, 0, 1e8, "{06142468-E9F7-4080-A30F-C8FF9FFBD63C}"},
        {19, "General.Jump Speed", ParaTypeDouble, UnitMmPerS, 0, 1e8, "{D50EAED3-9D6A-4C5C-8185-2108655641C2}"},
        {20, "General.Jump Acc", ParaTypeDouble, UnitMmPerS2, 0, 1e8, nullptr},
        {21, "General.Return Jump Speed", ParaTypeDouble, UnitMmPerS, 0, 1e8, nullptr},
        {22, "General.Return Jump Acc", ParaTypeDouble, UnitMmPerS2, 0, 1e8, nullptr},
        {23, "General.Axis B Return Jump Speed", ParaTypeDouble, UnitDegreePerS, 0, 1e8, nullptr},
        {24, "General.Axis B Return Jump Acc", ParaTypeDouble, UnitDegreePerS2, 0, 1e8, nullptr},
        {25, "General.Cut Acc", ParaTypeDouble, UnitMmPerS2, 0, 1e8, nullptr},
        {26, "Axis X.Max Speed", ParaTypeDouble, UnitMmPerS, 0, 1e8, nullptr},
        {27, "Axis X.Max Acc", ParaTypeDouble, UnitMmPerS2, 0, 1e8, nullptr},
        {28, "Axis Y.Max Speed", ParaTypeDouble, UnitMmPerS, 0, 1e8, nullptr},
        {29, "Axis Y.Max Acc", ParaTypeDouble, UnitMmPerS2, 0, 1e8, nullptr},
        {30, "Axis Z.Max Speed", ParaTypeDouble, UnitMmPerS, 0, 1e8, nullptr},
        {31, "Axis Z.Max Acc", ParaTypeDouble, UnitMmPerS2, 0, 1e8, nullptr},
        {32, "Axis B.Mark Max Speed", ParaTypeDouble, UnitDegreePerS, 0, 1e8, nullptr},
        {33, "Axis B.Mark Max Acc", ParaTypeDouble, UnitDegreePerS2, 0, 1e8, nullptr},
        {34, "Axis B.Jump Max Speed", ParaTypeDouble, UnitDegreePerS, 0, 1e8, nullptr},
        {35, "Axis B.Jump Max Acc", ParaTypeDouble, UnitDegreePerS2, 0, 1e8, nullptr},
        {36, "Advanced.Enable Curve Smooth", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {37, "Advanced.Curve Smooth Precision", ParaTypeDouble, UnitMm, 0.0001, 10, "{C1FC5B33-ABF4-453E-AF56-479589E1931F}"},
        {38, "General.Gas Delay", ParaTypeInt, UnitMillisecond, 0, 1e7, "{AB1A72F9-BD74-4118-A25C-EA4BD346473E}"},
        {39, "General.Initial Gas Delay", ParaTypeInt, UnitMillisecond, 0, 1e7, nullptr},
        {40, "General.Switch Gas Delay", ParaTypeInt, UnitMillisecond, 0, 1e7, nullptr},
        {41, "General.Cool Point Delay", ParaTypeInt, UnitMillisecond, 0, 1e7, nullptr},
        {42, "General.No Gas Off In Process", ParaTypeBool, UnitNone, 0, 1, "{7347EC9D-90B7-42C9-B3EA-395892E328E8}"},
        {43, "General.Enable Frog Style Lift", ParaTypeBool, UnitNone, 0, 1, "{C7623715-D4BE-4EDC-9D9B-799EAE112231}"},
        {44, "General.No Lift In Process", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {45, "General.Thin Plates Vibration Restrain Default Factor", ParaTypeInt, UnitNone, 0, 90, "{4A0CE6E5-5F41-4744-A58E-6431A81E6921}"},
        {46, "General.Safe Position", ParaTypeDouble, UnitMm, 0, 1e8, nullptr},
        {47, "General.Edge Cut Guide Line Length", ParaTypeDouble, UnitMm, 0, 1e8, "{BB914E5B-3478-4244-BC90-47BDA19F42AA}"},
        {48, "General.Enable Signal Correction", ParaTypeBool, UnitNone, 0, 1, "{C0F4D1AC-584C-4DB9-8A80-023904FF3D66}"},
        {49, "General.Signal Correction Interval", ParaTypeInt, UnitSecond, 0, 1e7, "{5A039035-5869-4AAF-A7F0-97DC9BACD00F}"},
        {50, "General.Enable Dynamic Adjust", ParaTypeBool, UnitNone, 0, 1, "{8FE5018F-A00B-4E0A-963E-D6830DDE4818}"},
        {51, "General.Dynamic Adjust Start From First Point", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {52, "General.Dynamic Adjust Spacing", ParaTypeDouble, UnitMm, 1, 1e8, "{0C16078C-88C1-480A-8E3C-2072EA329352}"},
        {53, "Cut Head.Enable Auto Cut Tube Head", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {54, "Cut Head.Auto Cut Tube Head Start Position", ParaTypeDouble, UnitMm, -1e8, 1e8, nullptr},
        {55, "Cut Head.Auto Cut Tube Head Rotate Angle", ParaTypeDouble, UnitDegree, 0, 1e8, nullptr},
        {56, "B Axis Record Pulse", ParaTypeDouble, UnitNone, -1e7, 1e7, nullptr},
        {57, "Rotation Limit Number Of Turns", ParaTypeInt, UnitNone, 1, 1, "{9411C7D6-1580-4218-BA3B-88FD81F7ABD0}"},
        {58, "General.Enable Graph Size Check Before Process", ParaTypeBool, UnitNone, 0, 1, "{751C13CB-9476-4C33-AC2C-C942825C1B56}"},
        {59, "Y Axis Coordinate Mode", ParaTypeOption, UnitNone, 0, 1, "{9A652E63-FEEE-4A75-9451-587EE83B80BA}"},
        {60, "Enable Soft Limit", ParaTypeBool, UnitNone, 0, 1, "{02413144-AF52-4CE3-99E5-999112B6BEE1}"},
        {61, "Enable Rotate Soft Limit", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {62, "Auto Clamp Mid Chuck Before Process", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {63, "Finished Return B Axis Absolutely Angle", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {64, "Auto Loose Mid Chuck After Process", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {65, "Auto Feed.Single Tube Length", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {66, "Auto Loading and Unloading.Auto Feeding", ParaTypeOption, UnitNone, 0, -1, "{71BF0715-B260-46BC-804F-857CCB70936E}"},
        {67, "Auto Loading and Unloading.Auto Cutting", ParaTypeOption, UnitNone, 0, -1, "{7FEA5FC9-F55B-408B-A9B4-8FFD501444F5}"},
        {68, "Continue.Continue And Re Puncture", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {69, "Fly Cut.Fly Cut Open Laser Compensate", ParaTypeDouble, UnitMm, -100, 100, nullptr},
        {70, "Fly Cut.Fly Cut Close Laser Compensate", ParaTypeDouble, UnitMm, -100, 100, "{96B1C2BC-195B-4306-84CE-AFD2CF75F665}"},
        {71, "General.Guide Line Type", ParaTypeOption, UnitNone, 0, 1, "{F9925DDE-2D0F-4306-9874-B3011AAB0843}"},
        {72, "General.Guide Line Angle", ParaTypeDouble, UnitDegree, 1, 90, "{6FB73AC4-2862-4898-A716-9FF9C8D12E8C}"},
        {73, "General.Guide Line Length", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {74, "Advanced.Only For Selected Graphics", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {75, "Advanced.Only For Closed Graphics", ParaTypeBool, UnitNone, 0, 1, "{F2227FD0-FE25-4342-A6CC-548BCF4FF3BA}"},
        {76, "General.Micro Link Length", ParaTypeDouble, UnitMm, 0, 1e7, "{C1B6FBEB-B4F4-4DFE-8DC5-33EBBDCD0BD2}"},
        {77, "Contour Move.Move Direction", ParaTypeOption, UnitNone, 0, 1, "{CCEBED7E-7F9C-4CAA-BFF5-0EFDF43B4DB2}"},
        {78, "Contour Move.Move Distance", ParaTypeDouble, UnitMm, -1e4, 1e4, "{6CC242C8-008F-4E8E-BBD2-3ECEACDFCEB5}"},
        {79, "Contour Move.Move Direction", ParaTypeOption, UnitNone, 0, 1, "{204B3F74-755D-4454-892B-855D1AA9524A}"},
        {80, "Contour Move.Move Distance", ParaTypeDouble, UnitMmOrDegree, -1e4, 1e4, "{2CD6874F-C7B1-4575-811D-47FA5EA60DD9}"},
        {81, "General.Gap Length", ParaTypeDouble, UnitMm, -1e7, 1e7, "{CB1EA809-0C71-474D-9237-1DB895667500}"},
        {82, "General.Offset Length", ParaTypeDouble, UnitMm, 0, 2, "{75966635-194B-4692-BAB7-FBFD426A1EB2}"},
        {83, "General.Offset Type", ParaTypeOption, UnitNone, 0, 1, "{0EF8D0A6-CC1F-4214-A117-C4F8B14A78AA}"},
        {84, "General.Alone Edges Combined Single Lead Pos", ParaTypeBool, UnitNone, 0, 1, "{0A14D050-CA57-4886-8E0B-344CB1522F3C}"},
        {85, "General.Only Merged Knife Paths", ParaTypeBool, UnitNone, 0, 1, "{9171AB6A-8E62-4841-AC43-2271DAE8F687}"},
        {86, "Fly Cut Start Position", ParaTypeOption, UnitNone, 0, 3, "{48724F1A-F4A4-43F8-9C8E-3DC4599B0BC8}"},
        {87, "Allowable Deviation Distance", ParaTypeDouble, UnitMm, 0, 1e6, nullptr},
        {88, "Smooth Connection Max Distance", ParaTypeDouble, UnitMm, 0, 1e6, "{9FB6E9BD-9FD4-450F-B21B-5170F07EEBAF}"},
        {89, "General.Array Total Number", ParaTypeInt, UnitNone, 1, 1e7, "{825F4746-4F66-4191-A251-7CFDDC65F630}"},
        {90, "General.Array Type", ParaTypeOption, UnitNone, 0, 1, "{80569368-EEA7-4D39-834C-AF2EDB09D780}"},
        {91, "General.Array Offset/Distance", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {92, "Advanced.Only For Selected Graphics", ParaTypeBool, UnitNone, 0, 1, "{ABA8A36A-90C2-42D0-A22B-B11548CA33B2}"},
        {93, "General.Replace Graph Type", ParaTypeOption, UnitNone, 0, 1, "{17C8021F-EDEB-4CFC-9EE2-A6D97BC351D0}"},
        {94, "General.Max Radius", ParaTypeDouble, UnitMm, 0, 7.7, "{A6F3B230-D1AA-4ED6-BC01-18111FE7B118}"},
        {95, "General.Y Axis Left Side Distance", ParaTypeDouble, UnitMm, -1e5, 1e5, "{73526B19-AF1C-4681-AAA7-148C3A9844A3}"},
        {96, "General.Cut Down Rotate Direction", ParaTypeOption, UnitNone, 0, 1, "{07FE8B44-37A5-4E79-AEDB-C65DBC6307D3}"},
        {97, "General.Cut Down Rotate Angle", ParaTypeDouble, UnitDegree, -180, 180, "{1C9317C3-8C79-43DB-8115-DE2E08AAD79D}"},
        {98, "General.Fillet Radius", ParaTypeDouble, UnitMm, 0, 1e7, "{B1570F71-9141-4327-978A-F8E6EBDF7783}"},
        {99, "Stretch Direction", ParaTypeRadio, UnitNone, 0, 3, "{348A82A3-CDC8-497D-8B0C-DA3C7EE8DB37}"},
        {100, "Tube Type", ParaTypeRadio, UnitNone, 0, 3, "{FD545C6F-88D2-4ECE-A19F-7E1571997A8D}"},
        {101, "Show Raw Graph", ParaTypeBool, UnitNone, 0, 1, "{D93AA0D4-9F6B-47AC-B9E1-FD11C73AE053}"},
        {102, "Tube Thickness", ParaTypeDouble, UnitMm, 0, 1e7, "{3EB73A9C-C964-4DE8-AC59-7DD127A6102E}"},
        {103, "Circle Radius", ParaTypeDouble, UnitMm, 1, 1e7, "{FF5C16F7-B6F2-49E8-8CFD-5C17279289DC}"},
        {104, "(t)Tube Thickness", ParaTypeDouble, UnitMm, 0, 1e7, "{AA516CE5-E29E-4BEE-99C9-6A4AA0B8AFBD}"},
        {105, "(R)Circle Radius", ParaTypeDouble, UnitMm, 1, 1e7, "{DAA252A6-27F5-4995-BECF-E5548B239598}"},
        {106, "Tube Thickness", ParaTypeDouble, UnitMm, 0, 1e7, "{60A62DA6-62E3-481B-997E-CED93E98B32B}"},
        {107, "Rect Width", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {108, "Rect Height", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {109, "Chamfer Radius", ParaTypeDouble, UnitMm, 0, 1e7, "{809D7A02-46AA-446E-8F92-5364E25F14E4}"},
        {110, "(t)Tube Thickness", ParaTypeDouble, UnitMm, 0, 1e7, "{F5A59199-2578-44EC-8E4A-81E99B670F73}"},
        {111, "(W)Rect Width", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {112, "(H)Rect Height", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {113, "(R)Chamfer Radius", ParaTypeDouble, UnitMm, 0, 1e7, "{6F869AE9-800F-418F-BCD7-3EC62245C86C}"},
        {114, "Tube Thickness", ParaTypeDouble, UnitMm, 0, 1e7, "{FC124F11-34EC-4AE0-B57F-C3D87369513C}"},
        {115, "Obround Width", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {116, "Obround Height", ParaTypeDouble, UnitMm, 0, 1e7, "{BCF6B734-1045-4687-9C3E-FE09D9004609}"},
        {117, "Tube Thickness", ParaTypeDouble, UnitMm, 0, 1e7, "{9FB2B259-366C-4DD3-9914-97467E4135D6}"},
        {118, "Dimension A", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {119, "Dimension B", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {120, "Dimension C", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {121, "Dimension D", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {122, "Chamfer Radius", ParaTypeDouble, UnitDegree, 0, 1e7, "{834E974E-5A38-43EA-91F0-B7696B70A4B4}"},
        {123, "Tube Thickness", ParaTypeDouble, UnitMm, 0, 1e7, "{6CC7D63F-433D-42C3-B53C-ACBE95529E37}"},
        {124, "Dimension A", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {125, "Dimension B", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {126, "Dimension C", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {127, "Dimension D", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {128, "Dimension E", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {129, "Dimension F", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {130, "Chamfer Radius 1", ParaTypeDouble, UnitDegree, 0, 1e7, nullptr},
        {131, "Chamfer Radius 2", ParaTypeDouble, UnitDegree, 0, 1e7, "{E6882D75-9FF1-42C2-9086-F165129E31E8}"},
        {132, "Tube Thickness", ParaTypeDouble, UnitMm, 0, 1e7, "{77D6385F-F867-405B-95CF-65B76E4E7E72}"},
        {133, "Dimension A", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {134, "Dimension B", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {135, "Dimension C", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {136, "Dimension D", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {137, "Chamfer Radius", ParaTypeDouble, UnitDegree, 0, 1e7, "{FD06BAA5-AFBB-4EC0-AF1E-4EC84C6D89D9}"},
        {138, "Side Part Length", ParaTypeDouble, UnitMm, 0, 1e7, "{5817AAC0-E7F3-4F63-8130-98F6C244EC73}"},
        {139, "Side Left Inclination", ParaTypeDouble, UnitDegree, -60, 60, nullptr},
        {140, "Side Right Inclination", ParaTypeDouble, UnitDegree, -60, 60, "{19D1F4EA-4C57-473A-A532-D51F85FF6598}"},
        {141, "(L)Side Part Length", ParaTypeDouble, UnitMm, 0, 1e7, "{AB77BFD7-3EDB-4FB1-82E1-15B54218B68F}"},
        {142, "Side Left Inclination", ParaTypeDouble, UnitDegree, -60, 60, "{296B5362-8F3E-4045-B603-4052136588DE}"},
        {143, "Side Right Inclination", ParaTypeDouble, UnitDegree, -60, 60, "{70796649-08A7-42D8-BDA3-0E97966784EF}"},
        {144, "Trajectory Error Determination Shape Type", ParaTypeOption, UnitNone, 0, 2, "{D5AB12BE-B486-4FA3-BDFD-8953B33C3231}"},
        {145, "Contour Shape.Circle Radius", ParaTypeDouble, UnitMm, 0, 1e7, "{94F250FD-31FE-4913-AE69-B2E01D235886}"},
        {146, "Contour Shape.(r)Circle Radius", ParaTypeDouble, UnitMm, 0, 1e7, "{4DD55D2A-3957-4A99-9CF9-FCDC8F7E16A3}"},
        {147, "Contour Shape.Circle Radius", ParaTypeDouble, UnitMm, 0, 100, "{1B3C63C7-7471-4051-913F-38659DB1113B}"},
        {148, "Contour Shape.Origin Position", ParaTypeDouble, UnitDegree, 0, 360, nullptr},
        {149, "Contour Shape.Trajectory Direction", ParaTypeOption, UnitNone, 0, 1, "{F3AE2D02-6C22-45D4-B227-803891A5A3FA}"},
        {150, "Contour Shape.Circle Radius", ParaTypeDouble, UnitMm, 0, 100, "{F3B9EC7A-7BFA-4730-830C-510E6EB94899}"},
        {151, "Contour Shape.Circle Tube Radius", ParaTypeDouble, UnitMm, 0, 100, "{52F537E6-5E1B-40E8-B3F2-8CC463115AF7}"},
        {152, "Contour Shape.Origin Position", ParaTypeDouble, UnitDegree, 0, 360, "{B97D5FAA-9F3B-4E9C-877C-25A2CE21C242}"},
        {153, "Contour Shape.Rectangle Width", ParaTypeDouble, UnitMm, 0, 1e7, "{60188CE1-696D-47A3-8C5A-D5B3B3894CA5}"},
        {154, "Contour Shape.Rectangle Height", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {155, "Contour Shape.Rectangle Chamfer Radius", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {156, "Contour Shape.Rotate Angle", ParaTypeDouble, UnitDegree, -180, 180, "{75881D9F-F5CC-42EB-B599-BC7482A00E6B}"},
        {157, "Contour Shape.Rectangle Width", ParaTypeDouble, UnitMm, 0, 200, "{ECF7825F-D013-4490-805B-87F5DD12B0C1}"},
        {158, "Contour Shape.Rectangle Height", ParaTypeDouble, UnitMm, 0, 200, nullptr},
        {159, "Contour Shape.Rectangle Chamfer Radius", ParaTypeDouble, UnitMm, 0, 5, "{F69BEEB1-C5ED-4125-929E-8FC6A2D5A6D0}"},
        {160, "Contour Shape.(w)Rectangle Width", ParaTypeDouble, UnitMm, 0, 1e7, "{37411C61-8ACB-438A-9479-34F0DDD7F783}"},
        {161, "Contour Shape.(h)Rectangle Height", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {162, "Contour Shape.(r)Rectangle Chamfer Radius", ParaTypeDouble, UnitMm, 0, 1e7, "{0153B8F2-6743-44ED-AE01-37DA42BD7362}"},
        {163, "Contour Shape.Obround Width", ParaTypeDouble, UnitMm, 0, 1e7, "{FD592F0C-21FC-4485-B514-929507BA9D3F}"},
        {164, "Contour Shape.Obround Height", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {165, "Contour Shape.Rotate Angle", ParaTypeDouble, UnitDegree, -180, 180, "{FD1C1515-7A0F-477A-B3B3-BE29259983F0}"},
        {166, "Contour Shape.Elips MajorRadius", ParaTypeDouble, UnitMm, 0, 1e7, "{FDBC402B-D6E2-495A-8D57-AB25E9C16B09}"},
        {167, "Contour Shape.Elips MinorRadius", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {168, "Contour Shape.Rotate Angle", ParaTypeDouble, UnitDegree, -180, 180, "{CCB3481B-48AA-4B49-A243-CF34D67C8C41}"},
        {169, "Contour Shape.Vgroove Width", ParaTypeDouble, UnitMm, 0, 1e7, "{7D5A878B-FE6F-4531-A0EF-168FAE94B36A}"},
        {170, "Contour Shape.Vgroove Height", ParaTypeDouble, UnitMm, 0, 1e7, "{6FD857A8-8F71-4342-B3AC-A70ECDAA05ED}"},
        {171, "Contour Shape.Rotate Angle", ParaTypeDouble, UnitDegree, -180, 180, "{E18CBCF5-571B-4BBA-958B-7E98F7CFB7B9}"},
        {172, "Contour Shape.Relase Vgroove Height", ParaTypeDouble, UnitMm, 0, 1e7, "{36B1F25C-F4A0-42C3-8755-2392E19C95B6}"},
        {173, "Contour Shape.Relase Vgroove Width", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {174, "Contour Shape.Relase Vgroove Rectangle Chamfer Radius", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {175, "Contour Shape.Relase Vgroove Gap", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {176, "Contour Shape.Relase Vgroove Overall Width", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {177, "Contour Shape.Relase Vgroove Angle", ParaTypeDouble, UnitDegree, 0, 179, "{FD914066-BF35-4CE9-BAB7-3880D62AA68F}"},
        {178, "Contour Shape.Relase Vgroove Thickness", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {179, "Contour Shape.Rotate Angle", ParaTypeDouble, UnitDegree, -180, 180, "{C77EECB0-59AB-4E00-9427-DFB2E3DE192F}"},
        {180, "Contour Shape.DXF File Path", ParaTypeFilePath, UnitNone, 0, 0, "{A818F0CB-559C-46BF-B529-9F512AEB6C01}"},
        {181, "Contour Shape.Shape Zoom Type", ParaTypeOption, UnitNone, 0, 2, "{26D96513-B89F-4921-B76B-1EA160514D8B}"},
        {182, "Contour Shape.Shape Fixed Length", ParaTypeDouble, UnitMm, 0, 1e7, "{6D3DDFBA-85D5-467A-A840-B9B8EBCCF03E}"},
        {183, "Contour Hole Info.Is Through Hole", ParaTypeBool, UnitNone, 0, 1, "{9FE0299F-9396-4261-B2A9-67D968F33B5A}"},
        {184, "Contour Hole Info.Hole Depth", ParaTypeDouble, UnitMm, 0, 1e7, "{6798DAA2-7FB9-4E49-958B-425F463BE899}"},
        {185, "Contour Hole Info.Hole Rotate Around Y", ParaTypeDouble, UnitDegree, -90, 90, nullptr},
        {186, "Contour Hole Info.Hole Rotate Around X", ParaTypeDouble, UnitDegree, -90, 90, nullptr},
        {187, "Contour Hole Info.Hole Reverse Offset", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {188, "Contour Position.Y Direction Left Distance", ParaTypeDouble, UnitMm, 0, 1e7, "{7B988356-CAC7-45AF-95B7-198B98B35B37}"},
        {189, "Contour Position.X Direction Rotate Angle", ParaTypeDouble, UnitDegree, -180, 180, "{764AEED8-BC00-4151-BD31-FC6DD064F9F3}"},
        {190, "Contour Array.Enable Contour Array", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {191, "Contour Array.B Dir Array Number", ParaTypeInt, UnitNone, 1, 1e6, nullptr},
        {192, "Contour Array.B Dir Offset Angle", ParaTypeDouble, UnitDegree, -180, 180, nullptr},
        {193, "Contour Array.Y Dir Array Number", ParaTypeInt, UnitNone, 1, 1e6, nullptr},
        {194, "Contour Array.Y Dir Offset", ParaTypeDouble, UnitMm, -1e7, 1e7, "{3B1A7167-36D4-4325-BC10-9D53DE4E1EE7}"},
        {195, "Contour Hole Info.Is Through Hole", ParaTypeBool, UnitNone, 0, 1, "{F6D6E296-8DC9-4C33-8882-C22123969840}"},
        {196, "Contour Hole Info.Hole Depth", ParaTypeDouble, UnitMm, 0, 1e7, "{9ADD95DC-6DBE-4F30-85C0-BE15102B74FF}"},
        {197, "Contour Hole Info.Hole Rotate Around Y", ParaTypeDouble, UnitDegree, -90, 90, nullptr},
        {198, "Contour Hole Info.Hole Rotate Around X", ParaTypeDouble, UnitDegree, -90, 90, nullptr},
        {199, "Contour Hole Info.Hole Reverse Offset", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {200, "Contour Position.Add Side Index", ParaTypeInt, UnitNone, 1, 1, "{4125C29B-1F64-4033-8121-FE95B18877F9}"},
        {201, "Contour Position.Y Direction Left Distance", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {202, "Contour Position.X Direction Center Distance", ParaTypeDouble, UnitMm, -1e7, 1e7, "{FFB3600B-AD65-4218-934F-C64333E26F42}"},
        {203, "Contour Array.Enable Contour Array", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {204, "Contour Array.X Dir Array Number", ParaTypeInt, UnitNone, 1, 1e6, nullptr},
        {205, "Contour Array.X Dir Offset", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {206, "Contour Array.Y Dir Array Number", ParaTypeInt, UnitNone, 1, 1e6, nullptr},
        {207, "Contour Array.Y Dir Offset", ParaTypeDouble, UnitMm, -1e7, 1e7, "{B9E9BCAD-94CD-4C96-9544-EA3842D796F6}"},
        {208, "Contour Wrap.DXF File Path", ParaTypeFilePath, UnitNone, 0, 0, "{73868150-8924-4EEC-BD94-10A56B25D904}"},
        {209, "Contour Wrap.Y Direction Left Distance", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {210, "Contour Wrap.X Direction Center Distance", ParaTypeDouble, UnitMm, -1e7, 1e7, "{C2979B99-E5B3-463A-812C-9D5AE434F1D9}"},
        {211, "HVT.Down Speed", ParaTypeDouble, UnitMmPerS, 0, 1e7, "{93454664-6DEF-4789-A432-6ECA9D375D9E}"},
        {212, "HVT.Follow Speed", ParaTypeDouble, UnitMmPerS, 0, 1e7, "{D26EA121-B15F-407B-B2E5-3679B7CF5C84}"},
        {213, "HVT.Follow Height", ParaTypeDouble, UnitMm, 0, 1e7, "{80761904-43DC-4D5B-B1FB-C475C20B05B0}"},
        {214, "HVT.Safe Up Height", ParaTypeDouble, UnitMm, 0, 1e7, "{6D355C96-2AAF-4117-9E69-80DDF73A4697}"},
        {215, "Axis X.Adjust Flat X Distance ", ParaTypeDouble, UnitMm, 1, 100, "{5C112FA8-4DC5-4DF6-BD0B-B10278B04547}"},
        {216, "Axis B.Adjust Flat Judge Tolerance", ParaTypeDouble, UnitDegree, 0, 1e7, nullptr},
        {217, "Axis B.Max Rotate Time", ParaTypeInt, UnitNone, 1, 1e7, nullptr},
        {218, "Axis B.Rotate Speed", ParaTypeDouble, UnitDegreePerS, 0, 1e7, "{4E81EEA6-A2BC-47A6-92BD-69B18D7BDA04}"},
        {219, "Axis B.Rotate Axis Mode", ParaTypeOption, UnitNone, 0, 2, "{71E43BF2-CB4C-4F04-B21D-5C51E42BF4DA}"},
        {220, "General.Enable Fast Mode", ParaTypeBool, UnitNone, 0, 1, "{4FBE1CEE-3787-4166-B003-3470693D1FA6}"},
        {221, "HVT.Down Speed", ParaTypeDouble, UnitMmPerS, 0, 1e7, "{D35D23D6-C3FD-4D0B-B631-EEEC47CA8660}"},
        {222, "HVT.Follow Speed", ParaTypeDouble, UnitMmPerS, 0, 1e7, "{13E09FA6-CD54-414D-8C97-7EB770172FFA}"},
        {223, "HVT.Follow Height", ParaTypeDouble, UnitMm, 0, 1e7, "{95A58176-D76B-4742-8030-92826782B3ED}"},
        {224, "HVT.Move Out Check Time", ParaTypeInt, UnitMillisecond, 0, 1e7, "{9B6EE64E-8C03-4765-811C-98D2BFC1CB4E}"},
        {225, "HVT.Move Out Tolerance", ParaTypeDouble, UnitMm, 0, 1e7, "{3D6829E7-09D9-4381-81C8-6C73801210BC}"},
        {226, "HVT.Safe Up Height", ParaTypeDouble, UnitMm, 0, 1e7, "{23B240C5-9662-405A-84C3-32FB93AF7F20}"},
        {227, "Seek Center Result.Seek Center Delta X", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {228, "Seek Center Result.Seek Center Delta Z", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {229, "Workpiece Y Axis Zero.Enable Fixed Y Start Pos", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {230, "Workpiece Y Axis Zero.Y Start Position", ParaTypeDouble, UnitMm, -1e7, 1e7, "{0D922D85-1B01-4B7E-81FA-5DE23AEDD3AB}"},
        {231, "Axis X.Fast Move Speed", ParaTypeDouble, UnitMmPerS, 0, 1e7, nullptr},
        {232, "Axis X.Slow Move Speed", ParaTypeDouble, UnitMmPerS, 0, 1e7, nullptr},
        {233, "Axis B.Max Rotate Time", ParaTypeInt, UnitNone, 1, 1e7, nullptr},
        {234, "Axis B.Rotate Speed", ParaTypeDouble, UnitDegreePerS, 0, 1e7, "{058E4972-2425-47A8-9235-D521FE2A57B9}"},
        {235, "Axis B.Max Edge Seek Time", ParaTypeInt, UnitNone, 1, 1e7, nullptr},
        {236, "Enable Single Sided Center", ParaTypeBool, UnitNone, 0, 1, "{B1BEC3D8-F034-4C4A-A6A9-4543CC5D4940}"},
        {237, "Single Sided Center Deviation A", ParaTypeDouble, UnitMm, -1e6, 1e6, nullptr},
        {238, "Single Sided Center Deviation B", ParaTypeDouble, UnitMm, -1e6, 1e6, nullptr},
        {239, "Single Sided Center Deviation C", ParaTypeDouble, UnitMm, -1e6, 1e6, nullptr},
        {240, "Single Sided Center Deviation D", ParaTypeDouble, UnitMm, -1e6, 1e6, "{BDE99031-141B-44D5-8B7D-D8E5CF146ABF}"},
        {241, "General.Auto Seek Tube Head Before Process Start", ParaTypeBool, UnitNone, 0, 1, "{751332E9-3DBF-481E-A160-496380A3799D}"},
        {242, "General.Seek Direction", ParaTypeOption, UnitNone, 0, 1, "{DCC7B9DE-8493-4009-B3B6-F1098F548E96}"},
        {243, "General.Head Offset", ParaTypeDouble, UnitMm, -9999, 9999, "{5F34A391-03E0-4377-9D71-B95A9AF80EE8}"},
        {244, "HVT.Down Speed", ParaTypeDouble, UnitMmPerS, 0, 1e7, "{981DE0F4-5824-4AFB-B018-5F4D6893AA85}"},
        {245, "HVT.Follow Speed", ParaTypeDouble, UnitMmPerS, 0, 1e7, "{937EE752-7C4F-4F23-BB2C-723EC3F5BB45}"},
        {246, "HVT.Follow Height", ParaTypeDouble, UnitMm, 0, 1e7, "{86AC33B1-BE24-4B93-B682-427EB34E310A}"},
        {247, "HVT.Move Out Check Time", ParaTypeInt, UnitMillisecond, 0, 1e7, "{4663A75D-6EDC-435A-BC9E-8AA151845E78}"},
        {248, "HVT.Move Out Tolerance", ParaTypeDouble, UnitMm, 0, 1e7, "{A565AEF6-AC03-43C8-A8A4-424257555C74}"},
        {249, "HVT.Safe Up Height", ParaTypeDouble, UnitMm, 0, 1e7, "{B02557FD-732F-4F00-8263-99495934D832}"},
        {250, "Axis Y.Move Speed", ParaTypeDouble, UnitMmPerS, 0, 1e7, nullptr},
        {251, "Axis Y.Max Seek Length", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {252, "After Seek Tube Done.DO Port", ParaTypeOption, UnitNone, 0, 28, "{574E17B7-6AFF-4E99-9E45-3A0AD44DFE95}"},
        {253, "After Seek Tube Done.Output Delay", ParaTypeInt, UnitMillisecond, 0, 1e8, nullptr},
        {254, "After Seek Tube Done.DO Auto Close After Delay", ParaTypeBool, UnitNone, 0, 1, "{BE939B4A-15CC-443D-8F14-2ED84C2DF978}"},
        {255, "General.Enable Standard Rotate Center", ParaTypeBool, UnitNone, 0, 1, "{D165C0A0-D699-48A1-B18C-3D0B0C472F42}"},
        {256, "General.Standard Origin Pt X Pos", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {257, "General.X Axis Move To Standard Rotate Center After Go Origin", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {258, "General.Standard Origin Pt B Pos", ParaTypeDouble, UnitDegree, 0, 360, nullptr},
        {259, "General.B Axis Move To Standard Rotate Center After Go Origin", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {260, "General.Enable Dynamic Origin Pt B Pos", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {261, "Tail Mode.Enable Tail Mode Rotate Center", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {262, "Tail Mode.Standard Origin Pt X Pos", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {263, "Tail Mode.Standard Origin Pt B Pos", ParaTypeDouble, UnitDegree, -1e7, 1e7, nullptr},
        {264, "Tail Mode.Enable Fixed Y Start Pos", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {265, "Tail Mode.Y Start Position", ParaTypeDouble, UnitMm, -1e7, 1e7, "{F982253A-8DE2-4A26-8116-3FFFBA3622BA}"},
        {266, "General.Standard Origin Pt Z Pos", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {267, "General.Standard Rotate Center X Pos", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {268, "General.Standard Rotate Center Z Pos", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {269, "Standard rectangular tube size.Tube Width", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {270, "Standard rectangular tube size.Tube Height", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {271, "Result.Mech Center Pt X Pos", ParaTypeDouble, UnitMm, -1e7, 1e7, "{C5054916-0144-49DE-A719-70863F2F1BD4}"},
        {272, "Result.Level Face Pt B Pos", ParaTypeDouble, UnitDegree, 0, 360, nullptr},
        {273, "Result.Bias Compensation Pt X", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {274, "Result.Bias Compensation Pt Z", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {275, "Other.Facula Deviation X Axis Direction", ParaTypeDouble, UnitMm, -1e7, 1e7, "{2BE12EB3-BD2C-4EF9-AEC7-5E2B9F2E721F}"},
        {276, "Advanced.Enable All Go Origin Together ECH", ParaTypeBool, UnitNone, 0, 1, "{9EC55099-403A-4FEE-915C-2F3CE3321163}"},
        {277, "Advanced.Enable All Go Origin Together Asyn Origin Z", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {278, "Advanced.Enable All Go Origin Doubledrive Rotate Together Asyn Origin", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {279, "Advanced.Holder Lift Up Automatically After Go Origin", ParaTypeBool, UnitNone, 0, 1, "{82CDF159-F459-4ED0-85E9-AC0142EA47AA}"},
        {280, "Software.Enable Custom PLC", ParaTypeBool, UnitNone, 0, 1, "{4893A7DD-AB23-4021-A7BC-470F99E6BBAB}"},
        {281, "Process Dock Pt X Pos", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {282, "Process Dock Pt Y Pos", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {283, "Process Dock Pt A Pos", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {284, "Process Dock Pt A Pulse", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {285, "Short Tail Enable", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {286, "Main Chuck Logic", ParaTypeOption, UnitNone, 0, 1, "{AD1F4F19-0812-4E30-8651-C7E0ADDC756B}"},
        {287, "Origin Pt.Origin Pt X Pos", ParaTypeDouble, UnitMm, -1e7, 1e7, "{81AA596D-0E57-43D7-A3B5-19E07525360C}"},
        {288, "Origin Pt.Origin Pt Y Pos", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {289, "Origin Pt.Origin Pt Z Pos", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {290, "Origin Pt.Origin Pt B Pos", ParaTypeDouble, UnitDegree, -1e7, 1e7, nullptr},
        {291, "Rotate Center.Rotate Center X Pos", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {292, "Rotate Center.Rotate Center Z Offset", ParaTypeDouble, UnitMm, -1e7, 1e7, "{2D2AFB97-8D9F-4519-AA33-1A7FDF9336F6}"},
        {293, "Motion Bound.Bound Length", ParaTypeDouble, UnitMm, 0, 1e8, "{2760442A-FD11-41AB-B7C1-B3D9B22001D6}"},
        {294, "Motion Bound.Bound Vel", ParaTypeDouble, UnitMmPerS, 0, 1e8, nullptr},
        {295, "Motion Bound.Bound Acc", ParaTypeDouble, UnitMmPerS2, 0, 1e8, nullptr},
        {296, "Motion Bound.Bound Jerk", ParaTypeDouble, UnitMmPerS3, 0, 1e8, "{35F9D872-5F8D-4EE6-80DC-5C0010BD81B8}"},
        {297, "L/U Path.Edge Gap Length", ParaTypeDouble, UnitMm, 0, 1000, "{812EE45C-1382-49AE-891F-19584397B921}"},
        {298, "L/U Path.Edge Gap Only For Selected Graphics", ParaTypeBool, UnitNone, 0, 1, "{11BB0B2A-DAB3-4AFE-B031-210CBA385793}"},
        {299, "Manual Sort.Selected Contour Sort ID", ParaTypeInt, UnitNone, 0, 1e8, "{339A4BC8-29EC-416B-8CFA-DA6C57098701}"},
        {300, "Process Record.Process Counting Type:", ParaTypeOption, UnitNone, 0, 1, "{BB7C7BF6-2BB9-4C31-BB38-FD55F0C251F1}"},
        {301, "Process Record.Number Of Parts In The File", ParaTypeInt, UnitNone, 1, 1e8, nullptr},
        {302, "Process Record.Planned Process Number", ParaTypeInt, UnitNone, 0, 1e8, nullptr},
        {303, "Process Record.Total Process Number", ParaTypeInt, UnitNone, 0, 1e8, nullptr},
        {304, "Process Record.After The Plan Is Completed:", ParaTypeOption, UnitNone, 0, 2, "{3971A3C5-BFE1-486E-873D-5734A2F3E1A1}"},
        {305, "Process Record.Enable Circular Process", ParaTypeBool, UnitNone, 0, 1, "{F3A68B0A-271A-47FC-8A5E-88D956FB04FA}"},
        {306, "Process Record.Planned Cycle Index Number", ParaTypeInt, UnitNone, 0, 1e8, nullptr},
        {307, "Process Record.Circular Process interval Time", ParaTypeInt, UnitMillisecond, 0, 1e7, nullptr},
        {308, "Process Record.Completed Cycle Process Number", ParaTypeInt, UnitNone, 0, 1e8, "{C307D8EC-493A-4072-BC04-444DD2CAF9E8}"},
        {309, "", ParaTypeSelector, UnitNone, 0, 6, "{F9F257C7-1FAB-467F-BDF4-CC71878CBA0A}"},
        {310, "", ParaTypeSelector, UnitNone, 0, 3, "{B98A0754-ED4E-49A4-90AC-FE5708F6BD5D}"},
        {311, "Length", ParaTypeDouble, UnitMmOrDegree, -1e7, 1e7, "{C39A705A-28B8-45D5-965A-396946ABD73B}"},
        {312, "Position", ParaTypeDouble, UnitMmOrDegree, -1e7, 1e7, "{A0EC1D5E-3438-488B-8497-12807D5AF579}"},
        {313, "Speed", ParaTypeDouble, UnitSpeedOrAngleSpeed, 0, 1e7, "{F8ED980D-92D7-4120-8463-EECE24EB836E}"},
        {314, "", ParaTypeSelector, UnitNone, 0, 6, "{22FA1436-4898-400C-BC91-14478D760C73}"},
        {315, "Follow Height", ParaTypeDouble, UnitMm, 0, 1e7, "{1D59F556-8D2E-41A5-BEB9-EA3BBC946C35}"},
        {316, "Lift Height", ParaTypeDouble, UnitMm, 0, 1e7, "{0B26612F-E514-4AF6-8260-4B564660D3F5}"},
        {317, "Position", ParaTypeDouble, UnitMm, 0, 1e7, "{3AE0E057-BF9B-43F1-B517-879D1548B24A}"},
        {318, "Gas Type", ParaTypeOption, UnitNone, 0, 5, "{E77AB31A-7C0D-412B-891C-00532453451D}"},
        {319, "Gas Pressure", ParaTypeDouble, UnitBar, 0, 1e8, "{BD343D4C-1286-4916-B1BB-3DE74EC8EF0A}"},
        {320, "DO Port", ParaTypeSelector, UnitNone, 0, 15, "{5D7D8EED-47C9-4B4E-9E57-70A191D1A0DA}"},
        {321, "DI Port", ParaTypeSelector, UnitNone, 0, 15, "{A353266F-3A1B-4391-9530-8EE8E6337F6E}"},
        {322, "Timeout", ParaTypeInt, UnitMillisecond, 0, 1e7, "{8D88ADA5-8BEC-46CD-87AD-65F935FB6115}"},
        {323, "Timeout Process", ParaTypeOption, UnitNone, 0, 2, "{3AC39F56-0716-4926-B422-2CB57E4C236C}"},
        {324, "DA Index", ParaTypeSelector, UnitNone, 0, 1, "{C3E15275-3859-4BE2-885D-FFFF998A7C84}"},
        {325, "DA Value", ParaTypeDouble, UnitVolt, 0, 1e7, "{01E6358B-C269-4C4E-A068-60CCEFEF57E4}"},
        {326, "Time", ParaTypeInt, UnitMillisecond, 0, 1e7, "{AEA8FF16-FFEA-40A8-AC37-7FD6F6345EBD}"},
        {327, "Loop Times", ParaTypeInt, UnitNone, -1, 1e7, "{ACDF8F93-E271-4021-935B-25D56C2AC1F4}"},
        {328, "Loop Jump Index", ParaTypeInt, UnitNone, 0, 1e7, "{6E1A4365-3B1D-4388-9A57-2D0B5519EEE9}"},
        {329, "Peak Power", ParaTypeInt, UnitPercent, 0, 100, "{0C1D8A93-C974-47CC-90C8-83BE4A095B9F}"},
        {330, "Laser PWM", ParaTypeInt, UnitPercent, 0, 100, "{938B75DD-280A-462B-A08B-47A96F1AC984}"},
        {331, "Laser Freq", ParaTypeInt, UnitHz, 0, 1e8, "{83AAB205-B4DB-4B6C-8903-EF12BA7F5CC6}"},
        {332, "Chuck Type", ParaTypeSelector, UnitNone, 0, 4, "{DF023FA5-52AE-4C83-843F-BCD031FBE75D}"},
        {333, "Holder Type", ParaTypeSelector, UnitNone, 0, 3, "{3BB523F2-B210-4848-8FEA-C0A9B432F614}"},
        {334, "Match Joystick ID 1", ParaTypeInt, UnitNone, 0, 1e8, "{B9048C06-A7C6-4442-BA5A-1D6EBDB044E1}"},
        {335, "Match Joystick ID 2", ParaTypeInt, UnitNone, 0, 1e8, "{7F19278F-3A36-4D32-B8B4-1A617277AC7C}"},
        {336, "Match Joystick ID 3", ParaTypeInt, UnitNone, 0, 1e8, "{E99217C6-C856-4B89-A34A-BD9479CEA519}"},
        {337, "Match Joystick ID 4", ParaTypeInt, UnitNone, 0, 1e8, "{EAA7D741-3802-47AA-BF23-F07944D362F9}"},
        {338, "Match Joystick ID 5", ParaTypeInt, UnitNone, 0, 1e8, "{F7DB00A3-C7A7-458D-9139-56F98A9A97D8}"},
        {339, "Joystick Custom Fn", ParaTypeText, UnitNone, 0, 0, "{11133134-513C-4CD4-AE0D-ABAEC60EDB69}"},
        {340, "Step Length", ParaTypeDouble, UnitMm, -1e4, 1e4, "{4ABF01AA-8A60-40C6-9B62-86785B23DB61}"},
        {341, "Jog Speed", ParaTypeDouble, UnitMmPerS, 0, 1000, "{E800A49F-F924-40E7-9E23-E2DB6D7A367B}"},
        {342, "Move Speed In Process", ParaTypeDouble, UnitMmPerS, 0, 1000, "{B58A9913-B7FE-461A-83A6-799E8F4CADC4}"},
        {343, "Fast Mode", ParaTypeBool, UnitNone, 0, 1, "{6125C419-17BC-4BCA-8EF3-26E89D59A512}"},
        {344, "Step Move", ParaTypeBool, UnitNone, 0, 1, "{169C6435-6008-4977-81A4-059F65C9E4C2}"},
        {345, "Step Length", ParaTypeDouble, UnitMm, 0, 1e6, "{8C9DC0BA-502E-4D82-AB72-3215D20193BC}"},
        {346, "Jog Speed", ParaTypeDouble, UnitMmPerS, 0, 1000, "{46C341C8-87CC-4DCC-9F27-B52C7C0D2B7B}"},
        {347, "Show Path Start", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {348, "Show Path Direction", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {349, "Show Path Index", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {350, "Show Jump Path", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {351, "Show Path Direction", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {352, "Sort Type", ParaTypeInt, UnitNone, 0, 1, "{FA9E0714-7B9E-4F69-9715-D4BB3A25C2E4}"},
        {353, "Auto Sort By Surface", ParaTypeBool, UnitNone, 0, 1, "{DA2298C2-7D38-491D-A209-2791E5CAC494}"},
        {354, "Enable Slag Remove Axis", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {355, "General.Mark Point Index", ParaTypeOption, UnitNone, 0, 5, "{2E34E105-0806-4C9D-93A7-8482BDBCEF27}"},
        {356, "Tube Length", ParaTypeDouble, UnitMm, 0, 1e7, "{1F9DD61C-D8A9-4B35-AFDB-19E493BF0C63}"},
        {357, "Max Tube Count", ParaTypeInt, UnitNone, 0, 1e7, "{AEBC369D-0EB3-437B-B2AB-C4C9AD3265DC}"},
        {358, "Part Gap", ParaTypeDouble, UnitMm, 0, 1e7, "{CCF11C6D-316E-444A-99DC-95392743F92B}"},
        {359, "Auto Combine Contour After Nest", ParaTypeBool, UnitNone, 0, 1, "{CBAEF3EC-D576-4734-9167-3F2F58AAB68D}"},
        {360, "Nest Strategy.Short Part In Front Tube", ParaTypeBool, UnitNone, 0, 1, "{6CB6EA54-C7B6-49B3-938B-E7B57CF77D78}"},
        {361, "Mark Pt.Center Mark Pt X Pos", ParaTypeDouble, UnitMm, -1e7, 1e7, "{0B9A4761-8DAD-4FFB-8ED9-1555194819AD}"},
        {362, "Mark Pt.Center Mark Pt Y Pos", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {363, "Mark Pt.Center Mark Pt Z Pos", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {364, "Mark Pt.Center Mark Pt B Pos", ParaTypeDouble, UnitDegree, -1e7, 1e7, nullptr},
        {365, "Mark Pt.Row Gap", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {366, "Mark Pt.Column Gap", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {367, "Camera Pt.Camera Pt X Offset", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {368, "Camera Pt.Camera Pt Y Offset", ParaTypeDouble, UnitMm, -1e7, 1e7, nullptr},
        {369, "Camera Pt.Camera Pt Z Offset", ParaTypeDouble, UnitMm, 0, 1e4, nullptr},
        {370, "Mark Cross.Cross Width/Height", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {371, "Mark Cross.Mark Speed", ParaTypeDouble, UnitMmPerS, 0, 1e7, nullptr},
        {372, "Mark Cross.Laser Power", ParaTypeInt, UnitPercent, 0, 100, "{9459F9CC-C5C2-47FA-9441-527D50A73D4A}"},
        {373, "Size Param.Enable Stair Railing Angle Setting", ParaTypeBool, UnitNone, 0, 1, nullptr},
        {374, "Size Param.Stair Railing Angle(A)", ParaTypeDouble, UnitDegree, 1, 90, nullptr},
        {375, "Size Param.Stair Width(W)", ParaTypeDouble, UnitMm, 1, 1e7, "{A23B4978-9CA2-4E12-850A-BD70502F8401}"},
        {376, "Size Param.Column Height(H1)", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {377, "Size Param.Montant Height(H2)", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {378, "Size Param.Surface Pipe Material Length(L)", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {379, "Size Param.Both Ends Distance(M)", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {380, "Size Param.Montant Num(N)", ParaTypeInt, UnitNone, 0, 1e8, "{736218D6-9538-4050-9E3A-486D75F91851}"},
        {381, "Material Param.Crosspiece", ParaTypeOption, UnitNone, 0, 1, "{B62CE04A-A69E-48D2-B4BC-86C8D807EB20}"},
        {382, "Material Param.Column", ParaTypeOption, UnitNone, 0, 1, "{8F461106-EF98-43BE-A2C3-B47B2A0A0B41}"},
        {383, "Material Param.Montant", ParaTypeOption, UnitNone, 0, 1, "{77C81C28-DDB2-4D18-980C-AE113CF924E0}"},
        {384, "Material Param.Surface Pipe Material", ParaTypeOption, UnitNone, 0, 1, "{A9011F9C-6998-47BB-B83D-9EA2C80BC871}"},
        {385, "Crosspiece.Tube Thickness", ParaTypeDouble, UnitMm, 0, 1e7, "{01D1BAA2-355D-4847-B0A0-DD56646AE350}"},
        {386, "Crosspiece.Circle Radius", ParaTypeDouble, UnitMm, 1, 1e7, "{5DA9D5BB-85F9-4FAC-9C1E-0CB84A85EF9D}"},
        {387, "Crosspiece.Tube Thickness", ParaTypeDouble, UnitMm, 0, 1e7, "{3BA15CA9-57AC-46D0-96FE-10CECCD7E7F3}"},
        {388, "Crosspiece.Rect Width", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {389, "Crosspiece.Rect Height", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {390, "Crosspiece.Chamfer Radius", ParaTypeDouble, UnitMm, 0, 1e7, "{B9D41F99-83A4-488E-94B1-0CDE76F12865}"},
        {391, "Column.Tube Thickness", ParaTypeDouble, UnitMm, 0, 1e7, "{AFEB1CC1-C5AE-4DA1-B550-77F1C3F04843}"},
        {392, "Column.Circle Radius", ParaTypeDouble, UnitMm, 1, 1e7, "{BEA49858-BB29-4E48-976A-9319783DAE51}"},
        {393, "Column.Tube Thickness", ParaTypeDouble, UnitMm, 0, 1e7, "{E392D120-F04B-40C6-848C-D5A4D442C7F6}"},
        {394, "Column.Rect Width", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {395, "Column.Rect Height", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {396, "Column.Chamfer Radius", ParaTypeDouble, UnitMm, 0, 1e7, "{8D8FDA0F-6F67-4F94-8033-D4456462F6E6}"},
        {397, "Montant.Tube Thickness", ParaTypeDouble, UnitMm, 0, 1e7, "{F2292DFB-9ED8-4118-9716-8D2292C97103}"},
        {398, "Montant.Circle Radius", ParaTypeDouble, UnitMm, 1, 1e7, "{9C8C293C-DA5E-4FC0-9E5A-2BF20059DDC2}"},
        {399, "Montant.Tube Thickness", ParaTypeDouble, UnitMm, 0, 1e7, "{DA6C65E8-A05A-4747-8ECE-A4F5A2187574}"},
        {400, "Montant.Rect Width", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {401, "Montant.Rect Height", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {402, "Montant.Chamfer Radius", ParaTypeDouble, UnitMm, 0, 1e7, "{3508248F-5F89-4FF2-8F80-554BE7300B36}"},
        {403, "Surface Pipe Material.Tube Thickness", ParaTypeDouble, UnitMm, 0, 1e7, "{155250A8-4864-4149-84D8-6AF793130189}"},
        {404, "Surface Pipe Material.Circle Radius", ParaTypeDouble, UnitMm, 1, 1e7, "{C81ABC45-5D01-48BC-96B3-8126E1DF80ED}"},
        {405, "Surface Pipe Material.Tube Thickness", ParaTypeDouble, UnitMm, 0, 1e7, "{11C7316A-0837-4022-BBA3-FDCAECDBBE30}"},
        {406, "Surface Pipe Material.Rect Width", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {407, "Surface Pipe Material.Rect Height", ParaTypeDouble, UnitMm, 0, 1e7, nullptr},
        {408, "Surface Pipe Material.Chamfer Radius", ParaTypeDouble, UnitMm, 0, 1e7, "{CB654C93-9F6C-40A0-B59E-07B48B24DA2C}"},
        {409, "Sampling Interval", ParaTypeOption, UnitMillisecond, 0, 1, "{38BCAD45-2998-47BE-AA77-4AD03ACE7845}"},
        // clang-format on
    };
    return rows;
}

// Groups of rows that show one live value.
const std::vector<std::vector<int>> &SharedValueGroups()
{
    // There are 28 groups covering 70 rows. Equal keys do not decide it: rows 77 and 79 have the
    // same key but separate values, while 102 and 104 differ in key and share one. Ranges may
    // differ inside a group as well; rows 145 and 147 show one radius with upper limits of 1e7 and
    // 100. The order matters when a file is loaded, where ManualParaFileTest.cpp expects row 132
    // to win over row 102.
    static const std::vector<std::vector<int>> groups = {
        {78, 80},
        {102, 104, 106, 110, 114, 117, 123, 132},
        {103, 105},
        {107, 111},
        {108, 112},
        {109, 113},
        {138, 141},
        {139, 142},
        {140, 143},
        {145, 146, 147, 150},
        {148, 152},
        {153, 157, 160},
        {154, 158, 161},
        {155, 159, 162},
        {156, 165, 168, 171, 179},
        {183, 195},
        {184, 196},
        {185, 197},
        {186, 198},
        {187, 199},
        {188, 201},
        {190, 203},
        {193, 206},
        {194, 207},
        {385, 387},
        {391, 393},
        {397, 399},
        {403, 405},
    };
    return groups;
}

// Tells whether a row is one of those without a live variable. Both ends count, which gives 333 -
// 309 + 1 = 25 rows, the same 25 that ManualParaFile subtracts when it counts saved keys. Row 334
// has a variable again. Moving or adding such a row means changing these bounds and that number
// together, since the sharing case demands null inside the range and a pointer outside it.
bool IsArgumentDescription(int p_row)
{
    return p_row >= 309 && p_row <= 333;
}

} // namespace

// Walks list and table side by side and compares them field by field. ASSERT is used where going
// on would be pointless or out of bounds, and EXPECT for the fields, so one run reports all
// differing fields of a row and then goes on to the next. GUIDs listed as null are checked just
// for being present.
TEST(ManualParaTable, EveryRowIsListedWithKeyTypeUnitRangeAndGuid)
{
    // Must come first and must stop the test: the loop runs to ManualParaCount and indexes the
    // list without a bounds check, so a list of 409 entries against 410 rows would be read past
    // its end. The cast gives both sides the same unsigned type.
    ASSERT_EQ(ListedRows().size(), size_t(ManualParaCount));
    for (int i = 0; i < ManualParaCount; ++i) {
        const ListedRow &listed = ListedRows()[i];
        const CParaDataInfo &info = ManualParaTable[i];
        // Adds the row number to the messages of checks made until the end of this iteration.
        // Without it a failed bound or unit would show two bare numbers and not which of the 410
        // rows they belong to.
        SCOPED_TRACE("row " + std::to_string(i));
        // Stops at the first entry out of step. If the entry for row 100 were missing and a later
        // one doubled, the sizes would still agree, yet position 100 would hold row 101, and
        // comparing on would report row after row as wrong.
        ASSERT_EQ(listed.row, i);
        EXPECT_EQ(info.keyText.toStdString(), listed.key);
        EXPECT_EQ(info.typeCode, listed.type);
        EXPECT_EQ(info.unitCode, listed.unit);
        // Exact equality of doubles works because nothing is computed: a bound such as 7.7 for row
        // 94 or 0.0001 for row 37 gives the same double wherever it is written as that literal. A
        // bound written as a calculation in the catalogue could differ in its last bit.
        EXPECT_EQ(info.minValue, listed.min);
        EXPECT_EQ(info.maxValue, listed.max);
        // Applies to rows listed with null as well. An empty GUID would leave the row without a
        // usable key in ParaManual.ini, where ManualParaFile looks for each bound row's GUID.
        EXPECT_FALSE(info.guid.isEmpty());
        // Guards the comparison below, as a std::string must not be compared with a null pointer.
        // Row 4 stops at the check for an empty GUID; row 3 goes on to the exact text.
        if (listed.guid) {
            EXPECT_EQ(info.guid.toStdString(), listed.guid);
        }
    }
}

// Every row is found by its GUID, with all tables in the index.
TEST(ManualParaTable, GuidIndexTurnsEveryGuidIntoItsRow)
{
    // The index has to be built before GetParaIndex is asked. Both builders run, manual table
    // first, so the lookups see the index with the other table's entries added: a GUID used in
    // both tables would show up here if it no longer led to its manual row.
    BuildManualParaIndex();
    BuildHardParaIndex();
    for (const ListedRow &listed : ListedRows()) {
        // Finding each row by its own GUID also proves the GUIDs unique inside the table. Were
        // rows 10 and 11 to carry the same one, a lookup could return 10 or 11 but not both, and
        // one of the two checks would fail.
        EXPECT_EQ(GetParaIndex(ManualParaTable[listed.row].guid), listed.row);
        // Looks up the text written in this list, not the text held by the table, so the index
        // must know the literal GUID that other code asks for. Rows with null have no such text
        // and rest on the check above.
        if (listed.guid) {
            EXPECT_EQ(GetParaIndex(QString::fromLatin1(listed.guid)), listed.row);
        }
    }
}

// The rows whose default, options or access level the catalogue states.
TEST(ManualParaTable, TellingRowsHaveTheirDefaultsOptionsAndLevels)
{
    // One entry for each row checked in detail; rows left out are still covered by the common and
    // range cases. The row number is written out because the list has gaps, from 7 to 13 for
    // instance. Most bool rows stay out, as CommonValues settles their default and level; 280,
    // 343, 344, 353, 359 and 360 are listed all the same.
    const struct
    {
        int row;
        // Compared as text, so the spelling of a number counts: row 6 must read "50.0" and row 214
        // "50", though both convert to 50.
        const char *defaultText;
        // First element of the option array, or null for a row without named options. The address
        // is compared, so the row must point at this very array, and a second array with the same
        // names would fail. Rows 320 and 321 point into g_sysPara, and their check does not depend
        // on what those names currently say.
        const QString *options;
        // How many choices the row offers, 0 where options is null. It goes with the range: the
        // maximum is the count less one, as in 4 choices and 0 to 3 for row 99. The listed rows
        // with options keep to this, but no case compares the two numbers directly, so change them
        // together.
        int optionCount;
        // Level 2 appears on rows 280, 286 and 334 to 339. CommonValues keeps the same rows in a
        // set of its own, so a change of level has to be made in both places.
        int level;
    } rows[] = {
        // clang-format off
        {3, "12.3", nullptr, 0, 1},
        {6, "50.0", nullptr, 0, 1},
        {7, "100.0", nullptr, 0, 1},
        {13, "0", GasNames, 6, 1},
        {16, "0", ReturnPointNames, 3, 1},
        {37, "0.001", nullptr, 0, 1},
        {45, "40", nullptr, 0, 1},
        {47, "5.0", nullptr, 0, 1},
        {57, "1", nullptr, 0, 1},
        {59, "0", CoordinateModeNames, 2, 1},
        {66, "0", nullptr, 0, 1},
        {67, "0", nullptr, 0, 1},
        {71, "1", GuideLineTypeNames, 2, 1},
        {72, "90", nullptr, 0, 1},
        {77, "0", MoveDirectionNames, 2, 1},
        {78, "1", nullptr, 0, 1},
        {79, "0", RotaryMoveDirectionNames, 2, 1},
        {80, "1", nullptr, 0, 1},
        {82, "0.5", nullptr, 0, 1},
        {83, "1", OffsetTypeNames, 2, 1},
        {86, "0", CornerNames, 4, 1},
        {90, "1", ArrayTypeNames, 2, 1},
        {93, "0", ReplaceGraphTypeNames, 2, 1},
        {94, "5.0", nullptr, 0, 1},
        {96, "0", CutDownAxisNames, 2, 1},
        {99, "3", StretchDirectionNames, 4, 1},
        {100, "0", ProfileTubeTypeNames, 4, 1},
        {144, "0", TrajectoryTestShapeNames, 3, 1},
        {145, "5", nullptr, 0, 1},
        {146, "5", nullptr, 0, 1},
        {147, "5", nullptr, 0, 1},
        {149, "0", TrajectoryDirectionNames, 2, 1},
        {150, "5", nullptr, 0, 1},
        {151, "5", nullptr, 0, 1},
        {153, "10", nullptr, 0, 1},
        {157, "10", nullptr, 0, 1},
        {159, "0", nullptr, 0, 1},
        {163, "20", nullptr, 0, 1},
        {166, "20", nullptr, 0, 1},
        {169, "20", nullptr, 0, 1},
        {170, "10", nullptr, 0, 1},
        {172, "20", nullptr, 0, 1},
        {173, "10", nullptr, 0, 1},
        {174, "1", nullptr, 0, 1},
        {175, "8", nullptr, 0, 1},
        {176, "50", nullptr, 0, 1},
        {177, "90", nullptr, 0, 1},
        {178, "2", nullptr, 0, 1},
        {180, "", nullptr, 0, 1},
        {181, "0", ShapeZoomTypeNames, 3, 1},
        {182, "0", nullptr, 0, 1},
        {184, "10", nullptr, 0, 1},
        {188, "10", nullptr, 0, 1},
        {192, "5", nullptr, 0, 1},
        {194, "5", nullptr, 0, 1},
        {196, "10", nullptr, 0, 1},
        {200, "1", nullptr, 0, 1},
        {205, "5", nullptr, 0, 1},
        {207, "5", nullptr, 0, 1},
        {208, "", nullptr, 0, 1},
        {211, "100", nullptr, 0, 1},
        {212, "10", nullptr, 0, 1},
        {213, "1", nullptr, 0, 1},
        {214, "50", nullptr, 0, 1},
        {215, "5", nullptr, 0, 1},
        {219, "0", RotateAxisModeNames, 3, 1},
        {221, "100", nullptr, 0, 1},
        {222, "10", nullptr, 0, 1},
        {223, "1", nullptr, 0, 1},
        {224, "0", nullptr, 0, 1},
        {225, "1", nullptr, 0, 1},
        {226, "50", nullptr, 0, 1},
        {242, "0", SeekDirectionNames, 2, 1},
        {243, "10", nullptr, 0, 1},
        {244, "100", nullptr, 0, 1},
        {245, "10", nullptr, 0, 1},
        {246, "3", nullptr, 0, 1},
        {247, "0", nullptr, 0, 1},
        {248, "1.2", nullptr, 0, 1},
        {249, "50", nullptr, 0, 1},
        {252, "0", IoPortNames, 29, 1},
        {280, "1", nullptr, 0, 2},
        {286, "0", MainChuckClipModeNames, 2, 2},
        {300, "1", CountingModeNames, 2, 1},
        {304, "2", PauseStopActionNames, 3, 1},
        {309, "0", MotionAxisNames, 7, 1},
        {310, "0", ExtAxisNames, 4, 1},
        {311, "10", nullptr, 0, 1},
        {312, "0", nullptr, 0, 1},
        {313, "100", nullptr, 0, 1},
        {314, "0", MarkPointSelectNames, 7, 1},
        {315, "1", nullptr, 0, 1},
        {316, "30", nullptr, 0, 1},
        {317, "0", nullptr, 0, 1},
        {318, "0", GasNames, 6, 1},
        {319, "5.0", nullptr, 0, 1},
        {320, "0", g_sysPara.m_outputPortNames, 16, 1},
        {321, "0", g_sysPara.m_inputPortNames, 16, 1},
        {322, "5000", nullptr, 0, 1},
        {323, "0", TimeoutActionNames, 3, 1},
        {324, "0", DaChannelNames, 2, 1},
        {325, "5.0", nullptr, 0, 1},
        {326, "1000", nullptr, 0, 1},
        {327, "1", nullptr, 0, 1},
        {328, "0", nullptr, 0, 1},
        {329, "50", nullptr, 0, 1},
        {330, "100", nullptr, 0, 1},
        {331, "5000", nullptr, 0, 1},
        {332, "0", ChuckNames, 5, 1},
        {333, "0", HolderNames, 4, 1},
        {334, "0", nullptr, 0, 2},
        {335, "0", nullptr, 0, 2},
        {336, "0", nullptr, 0, 2},
        {337, "0", nullptr, 0, 2},
        {338, "0", nullptr, 0, 2},
        {339, "", nullptr, 0, 2},
        {340, "0.1", nullptr, 0, 1},
        {341, "20.0", nullptr, 0, 1},
        {342, "20.0", nullptr, 0, 1},
        {343, "0", nullptr, 0, 1},
        {344, "0", nullptr, 0, 1},
        {345, "10.0", nullptr, 0, 1},
        {346, "10", nullptr, 0, 1},
        {352, "0", nullptr, 0, 1},
        {353, "0", nullptr, 0, 1},
        {355, "0", MarkPointNames, 6, 1},
        {356, "6000", nullptr, 0, 1},
        {357, "10000000", nullptr, 0, 1},
        {358, "5", nullptr, 0, 1},
        {359, "0", nullptr, 0, 1},
        {360, "0", nullptr, 0, 1},
        {381, "0", MaterialTubeNames, 2, 1},
        {382, "0", MaterialTubeNames, 2, 1},
        {383, "0", MaterialTubeNames, 2, 1},
        {384, "0", MaterialTubeNames, 2, 1},
        {409, "0", SamplingIntervalNames, 2, 1},
        // clang-format on
    };
    for (const auto &expected : rows) {
        const CParaDataInfo &info = ManualParaTable[expected.row];
        SCOPED_TRACE("row " + std::to_string(expected.row));
        EXPECT_EQ(info.defaultText.toStdString(), expected.defaultText);
        EXPECT_EQ(info.optionList, expected.options);
        EXPECT_EQ(info.optionCount, expected.optionCount);
        EXPECT_EQ(info.accessLevel, expected.level);
    }
    // "Holder Type" offers a fourth holder that its three names do not cover.
    EXPECT_EQ(ManualParaTable[333].optionList, HolderNames);
    // optionCount says how many choices exist, optionListSize how many names the array holds. Here
    // they are 4 and 3: index 3 lies within the row's range of 0 to 3, but HolderNames[3] would be
    // one element past the names. Code that turns an index into a name has to test against the
    // list size, not the count.
    EXPECT_EQ(ManualParaTable[333].optionListSize, 3);
}

// Checks what the rows have in common, over all 410 including those without a variable, and then
// the rules that depend on the type. The two sets name the exceptions, so a new row is expected to
// have level 1 and, if it is a bool, default 0 unless its number is added here.
TEST(ManualParaTable, CommonValues)
{
    const QSet<int> levelTwo = {280, 286, 334, 335, 336, 337, 338, 339};
    // Bool rows whose default text is 1; the other bool rows must have 0. The set is consulted for
    // bool rows alone, so the number of a row of another type would not be checked against
    // anything.
    const QSet<int> trueByDefault = {15, 58, 220, 254, 280, 285, 347, 348, 373};
    int boolRows = 0;
    for (int i = 0; i < ManualParaCount; ++i) {
        const CParaDataInfo &info = ManualParaTable[i];
        SCOPED_TRACE("row " + std::to_string(i));
        EXPECT_EQ(info.groupText, QStringLiteral("Manual"));
        EXPECT_TRUE(info.extraText.isEmpty());
        EXPECT_EQ(info.flags, 0);
        EXPECT_EQ(info.accessLevel, levelTwo.contains(i) ? 2 : 1);
        switch (info.typeCode) {
        case ParaTypeBool:
            ++boolRows;
            EXPECT_EQ(info.minValue, 0.0);
            EXPECT_EQ(info.maxValue, 1.0);
            // The text must be exactly 1 or 0. SetLiveValue in ManualParaFileTest.cpp relies on
            // it, as it compares the default with 1 to pick the opposite: a default spelled as the
            // word true would make it pick true, which is the default itself.
            EXPECT_EQ(info.defaultText.toStdString(), trueByDefault.contains(i) ? "1" : "0");
            break;
        // These two types have no numeric range, so both bounds are 0. The rows concerned are 180,
        // 208 and 339, the same ones that DefaultsLieWithinTheirRanges passes over because an
        // empty default is not a number.
        case ParaTypeText:
        case ParaTypeFilePath:
            EXPECT_TRUE(info.defaultText.isEmpty());
            EXPECT_EQ(info.minValue, 0.0);
            EXPECT_EQ(info.maxValue, 0.0);
            break;
        default:
            break;
        }
    }
    // Makes sure the bool branch did real work. The set has 9 rows, so at least 10 bool rows must
    // have been met, and since those in the set are the ones allowed a 1, at least one row was
    // held to 0. A loop that met no bool row would otherwise pass in silence. The cast matches the
    // signed counter.
    EXPECT_GT(boolRows, int(trueByDefault.size()));
}

// Parses each numeric default and places it between the row's bounds. It reaches rows that have no
// entry in the detailed list, such as 107, for which it is the one case in this file that looks at
// the default. Rows without a variable take part too, since they have a default and a range all
// the same.
TEST(ManualParaTable, DefaultsLieWithinTheirRanges)
{
    for (int i = 0; i < ManualParaCount; ++i) {
        const CParaDataInfo &info = ManualParaTable[i];
        SCOPED_TRACE("row " + std::to_string(i));
        // An empty text does not convert to a number, so these two types would trip the assertion
        // below. Bool rows stay in, their 0 or 1 being a number.
        if (info.typeCode == ParaTypeText || info.typeCode == ParaTypeFilePath)
            continue;
        bool ok = false;
        const double value = info.defaultText.toDouble(&ok);
        ASSERT_TRUE(ok) << info.defaultText.toStdString();
        // Both rows have the range 0 to -1 and the default 0. That 0 passes the lower bound but
        // not the upper one, as 0 <= -1 is false, so the general check cannot be used for them.
        if (i == 66 || i == 67) {
            // The custom PLC process choices: an empty range until groups exist.
            EXPECT_LT(info.maxValue, info.minValue);
            // The exception lasts only as long as the empty range. Once either row gets a maximum
            // of 0 or more, the check above fails, which is the sign to drop that row from the
            // condition and let the general check take over.
            continue;
        }
        // Inclusive on both sides because defaults do sit on the ends: row 72 has 90 in a range of
        // 1 to 90, row 357 has 10000000 with a maximum of 1e7, and row 57 has 1 with both bounds
        // at 1.
        EXPECT_GE(value, info.minValue);
        EXPECT_LE(value, info.maxValue);
    }
}

// Works in two passes. The first takes the groups: each row must point at the variable of its
// group's first row, and no two groups may have the same one. The second takes the whole table:
// argument rows must have no variable, grouped rows are done, and any other row must have one to
// itself. Together they catch sharing that the group list omits as well as sharing it claims
// wrongly. It matters because writing through one row changes what each row with the same pointer
// shows.
TEST(ManualParaTable, RowsOfOneGroupShareOneMemberAndNoOtherRowShares)
{
    QMap<const void *, int> groupOfMember;
    // Rows already checked as part of a group, so the second pass can step over them; their
    // repeated address would otherwise count as a clash.
    QSet<int> grouped;
    for (int g = 0; g < int(SharedValueGroups().size()); ++g) {
        const std::vector<int> &group = SharedValueGroups()[g];
        // The first row stands for the group; any of its rows would serve, since the rest must
        // match it. A group needs at least one row, as calling front on an empty vector is
        // undefined.
        const void *member = ManualParaTable[group.front()].valuePtr;
        // Null would make the comparison below worthless: a group made of argument rows would have
        // null throughout and so seem to share. The test ends here rather than store null as a
        // member.
        ASSERT_NE(member, nullptr);
        // Fails when two groups turn out to be one, for instance if rows 102 to 132 were split
        // over two lists. The message reads the earlier group from the map, and it is built only
        // on failure, when the key is sure to be there.
        EXPECT_FALSE(groupOfMember.contains(member))
            << "groups " << groupOfMember.value(member) << " and " << g << " share a member";
        groupOfMember.insert(member, g);
        for (int row : group) {
            EXPECT_EQ(ManualParaTable[row].valuePtr, member) << "row " << row;
            // Sharing an address is not enough, since the type code decides how the memory is
            // read. If row 206 were a double while row 193 is an int, reading 206 would take in
            // bytes that a write through 193 never set.
            EXPECT_EQ(ManualParaTable[row].typeCode, ManualParaTable[group.front()].typeCode);
            grouped.insert(row);
        }
    }
    QMap<const void *, int> ownerOfMember;
    for (int i = 0; i < ManualParaCount; ++i) {
        const void *member = ManualParaTable[i].valuePtr;
        // Argument rows come first because their null would fail the assertion below. They are not
        // entered in the map, where 25 equal nulls would look like a shared member.
        if (IsArgumentDescription(i)) {
            EXPECT_EQ(member, nullptr) << "row " << i;
            continue;
        }
        // The other 385 rows need a variable. ManualParaFile counts on the same split when it
        // expects ManualParaCount - 25 keys in the saved file.
        ASSERT_NE(member, nullptr) << "row " << i;
        if (grouped.contains(i))
            continue;
        // A row that uses a group's variable without being listed in that group fails here. If the
        // sharing is meant, add the row to the group; if not, it needs a variable of its own.
        EXPECT_FALSE(groupOfMember.contains(member)) << "row " << i << " joins a group";
        // Catches two rows outside the groups with one variable. The first of them is in the map
        // by then, so the message can name both.
        EXPECT_FALSE(ownerOfMember.contains(member))
            << "rows " << ownerOfMember.value(member) << " and " << i << " share a member";
        ownerOfMember.insert(member, i);
    }
}

// Members of different rows never overlap, so each row's value has the room
// its type needs.
TEST(ManualParaTable, MembersHaveTheSizeOfTheirType)
{
    // Start address of each variable, with its size in bytes and the row it came from. QMap keeps
    // its keys sorted, so walking it gives the variables in memory order whatever their order in
    // the table, and an overlap can be found by comparing neighbours. The rows of a group have one
    // address and so one entry: 385 bound rows less the 70 grouped ones plus 28 groups leave 343
    // entries.
    QMap<const char *, std::pair<size_t, int>> spans;
    for (int i = 0; i < ManualParaCount; ++i) {
        const CParaDataInfo &info = ManualParaTable[i];
        // Argument rows have no variable and so no span. The selector rows are all among them,
        // which is why the switch below needs no case for that type.
        if (!info.valuePtr)
            continue;
        size_t size = 0;
        // The size follows from the type code, because the table holds a bare pointer and cannot
        // tell how the member was declared. A row marked double over an int variable is thus given
        // the size of a double and runs into a variable that follows directly.
        switch (info.typeCode) {
        case ParaTypeBool:
            size = sizeof(bool);
            break;
        case ParaTypeInt:
        case ParaTypeOption:
        case ParaTypeRadio:
            size = sizeof(int);
            break;
        case ParaTypeDouble:
            size = sizeof(double);
            break;
        // What remains here is the text row 339 and the path rows 180 and 208, kept as QString. A
        // new type code would land here too and needs a case of its own if its variable is
        // something else.
        default:
            size = sizeof(QString);
            break;
        }
        // The cast to const char makes the later arithmetic count in bytes. For a group this
        // replaces the entry each time, so the last row is the one named in messages: the tube
        // thickness shows as row 132. The size stays the same, as the sharing case requires one
        // type code within a group.
        spans.insert(static_cast<const char *>(info.valuePtr), {size, i});
    }
    // Null stands for no variable seen yet, so the first one, which has no neighbour before it,
    // skips the overlap check.
    const char *previousEnd = nullptr;
    int previousRow = -1;
    // One pass over neighbours is enough. With starts in rising order, if each variable ends
    // before the next one starts, none can reach a variable further on either.
    for (auto it = spans.cbegin(); it != spans.cend(); ++it) {
        if (previousEnd) {
            // Touching is allowed, since the end is the first byte after the variable. An 8-byte
            // double at offset 16 ends at 24, so the next variable may start at 24 or later; one
            // starting at 20 would fail, as writing either value would damage the other.
            EXPECT_LE(previousEnd, it.key())
                << "rows " << previousRow << " and " << it.value().second;
        }
        // Gives the address just past this variable. It has to come after the check above, which
        // still needs the end of the one before.
        previousEnd = it.key() + it.value().first;
        previousRow = it.value().second;
        // The address of g_sysPara plus 1 lies just past the whole object, so a variable has to
        // end within it. The last variable in memory has no neighbour to run into, and this is the
        // check that catches it taking more room than is left. A live value kept outside g_sysPara
        // at a higher address fails too.
        EXPECT_LE(previousEnd, reinterpret_cast<const char *>(&g_sysPara + 1));
    }
}

// Pins keys and option texts letter by letter, with their spaces, brackets and capitals. The same
// keys stand in ListedRows, but there a change made in list and catalogue together would pass;
// this second copy still objects. Tidying a word in the catalogue therefore fails here, even when
// it looks harmless.
TEST(ManualParaTable, KeysKeepTheirExactSpelling)
{
    const struct
    {
        int row;
        const char *key;
    } cases[] = {
        {104, "(t)Tube Thickness"},
        {166, "Contour Shape.Elips MajorRadius"},
        {172, "Contour Shape.Relase Vgroove Height"},
        {215, "Axis X.Adjust Flat X Distance "},
        {300, "Process Record.Process Counting Type:"},
        {304, "Process Record.After The Plan Is Completed:"},
        {374, "Size Param.Stair Railing Angle(A)"},
    };
    // The row number is added to the message because no trace is set in this loop.
    for (const auto &c : cases)
        EXPECT_EQ(ManualParaTable[c.row].keyText.toStdString(), c.key) << c.row;
    // The text ends in a space, which is part of it. Index 0 is the row's default, and the
    // detailed case checks this row's option list by address alone, so its wording is pinned here.
    EXPECT_EQ(ManualParaTable[100].OptionText(0), QStringLiteral("Normal "));
    EXPECT_EQ(ManualParaTable[286].OptionText(0), QStringLiteral("Mian Chuck Entad Clip"));
    // Index 1 is the second option and also this row's default. The last word is in lower case,
    // unlike the two before it.
    EXPECT_EQ(ManualParaTable[300].OptionText(1), QStringLiteral("Part Counting mode"));
}
