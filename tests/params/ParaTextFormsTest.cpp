/*
 * Checks the conversions between stored parameter texts and typed values: pulse ratios, curves,
 * PLC steps and groups, JSON helpers and the version text. Each test passes literal input straight
 * to the free functions, so no live parameter value or file is set up and the tests need no order
 * among themselves. Tables of cases pin how odd input is read, while the round trips format a
 * value, parse the text and compare what comes back. Malformed text is expected to give a neutral
 * result, such as 1.0 or an empty list.
 */
#include "params/ParaTextForms.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The ratio is the first number over the second, and a part that is zero or not a finite number
// counts as 1. So "0,5" gives 1/5 = 0.2, "5,0" gives 5/1 and "1e400,2", which overflows a double,
// gives 1/2. Three parts give 1.0 whatever they hold.
TEST(ParaTextForms, PulseRatioTexts)
{
    const struct
    {
        const char *text;
        double expected;
    } cases[] = {{"1000.0, 1.0", 1000.0},
                 {"0,5", 0.2},
                 {"500,2.5", 200.0},
                 {"5,0", 5.0},
                 {"abc,4", 0.25},
                 {"250", 250.0},
                 {"word", 1.0},
                 {"1,2,3", 1.0},
                 {"", 1.0},
                 {",", 1.0},
                 // Texts Qt's parser reads as NaN or infinity are not numbers either.
                 {"nan", 1.0},
                 {"inf,4", 0.25},
                 {"-inf", 1.0},
                 {"1e400,2", 0.5},
                 {"8,nan", 8.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(ParsePulseRatio(QString::fromUtf8(c.text)), c.expected);
    }
}

// Points come out ordered by their first number. That number loses its sign and 250 folds to 50,
// yet 100 stays 100, so a plain remainder by 100 would fail here. The second number is held within
// 0 to 100: 150 becomes 100 and -5 becomes 0. An item without exactly two parts drops out, while
// "x/y" stays as 0/0.
TEST(ParaTextForms, CurveTexts)
{
    const struct
    {
        const char *text;
        ParaCurve expected;
    } cases[] = {{"10/50,80/100", {{10, 50}, {80, 100}}},
                 {"80/100,10/50", {{10, 50}, {80, 100}}},
                 {"-20/150", {{20, 100}}},
                 {"250/-5", {{50, 0}}},
                 {"-250/0", {{50, 0}}},
                 {"100/100", {{100, 100}}},
                 {"10/50,30,40/20/1,,x/y", {{0, 0}, {10, 50}}},
                 {"", {}},
                 {"10/", {{10, 0}}}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ParseCurveText(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST(ParaTextForms, CurveFormsJoinItemsWithoutTrailingSeparator)
{
    EXPECT_EQ(FormatCurvePairs({{10, 50}, {80, 100}}), QStringLiteral("10/50,80/100"));
    EXPECT_EQ(FormatCurvePairs({}), QString());
    // Fractions are cut toward zero, not rounded or floored: 10.9 gives 10 and -3.7 gives -3. The
    // sign is kept here, unlike in parsing.
    EXPECT_EQ(FormatCurveText({QPointF(10.9, 50.2), QPointF(-3.7, 99.99)}),
              QStringLiteral("10/50,-3/99"));
    EXPECT_EQ(FormatCurveText({}), QString());
    // Only a curve already sorted and within range comes back equal, because parsing reorders and
    // folds other points.
    const ParaCurve curve = {{5, 0}, {42, 17}, {100, 100}};
    EXPECT_EQ(ParseCurveText(FormatCurvePairs(curve)), curve);
}

TEST(ParaTextForms, PLCStepsRoundTripThroughTheirText)
{
    const QList<CPLCDataInfo> steps = {
        {"Open DO", {{"{11111111-2222-3333-4444-555555555555}", "3"}, {"{A}", "x y"}}},
        {"Wait", {}},
    };
    const QString text = FormatPLCDataJson(steps);
    EXPECT_TRUE(text.contains("\n    \"PLCDataInfoList\""));

    const QList<CPLCDataInfo> parsed = ParsePLCDataJson(text);
    // ASSERT ends the test here, so the indexing below cannot run past a shorter list.
    ASSERT_EQ(parsed.size(), 2);
    EXPECT_EQ(parsed[0].ActionCmd, "Open DO");
    ASSERT_EQ(parsed[0].PLCParaDataList.size(), 2);
    EXPECT_EQ(parsed[0].PLCParaDataList[1].ParaID, "{A}");
    EXPECT_EQ(parsed[0].PLCParaDataList[1].ParaValStr, "x y");
    EXPECT_EQ(parsed[1].ActionCmd, "Wait");
    EXPECT_TRUE(parsed[1].PLCParaDataList.isEmpty());
}

TEST(ParaTextForms, MalformedPLCTextsGiveEmptyLists)
{
    EXPECT_TRUE(ParsePLCDataJson("[1, 2]").isEmpty());
    EXPECT_TRUE(ParsePLCDataJson("no json {").isEmpty());
    EXPECT_TRUE(ParsePLCDataJson("{}").isEmpty());
    EXPECT_TRUE(ParsePLCDataJson("").isEmpty());
    EXPECT_TRUE(ParsePLCDataJson("{\"PLCDataInfoList\": 5}").isEmpty());

    // A step without a parameter list is still a step; only its parameters are empty.
    const QList<CPLCDataInfo> noParams =
        ParsePLCDataJson("{\"PLCDataInfoList\": [{\"ActionCmd\": \"Go\"}]}");
    ASSERT_EQ(noParams.size(), 1);
    EXPECT_EQ(noParams[0].ActionCmd, "Go");
    EXPECT_TRUE(noParams[0].PLCParaDataList.isEmpty());

    EXPECT_TRUE(ParsePLCGroupJson("{\"groupName\": \"x\"}").isEmpty());
    EXPECT_TRUE(ParsePLCGroupJson("[ broken").isEmpty());
}

TEST(ParaTextForms, DefaultCustomGroupsParseAsFourPlainGroups)
{
    const QString defaultText = "[{\"dataList\":[],\"groupName\":\"Disabled\"},"
                                "{\"dataList\":[],\"groupName\":\"Custom PLC 1\"},"
                                "{\"dataList\":[],\"groupName\":\"Custom PLC 2\"},"
                                "{\"dataList\":[],\"groupName\":\"Custom PLC 3\"}]";
    // The text has no "isButton" key, so the loop below also pins that a missing flag reads as
    // false.
    const QList<CPLCGroupInfo> groups = ParsePLCGroupJson(defaultText);
    ASSERT_EQ(groups.size(), 4);
    const QStringList names = {"Disabled", "Custom PLC 1", "Custom PLC 2", "Custom PLC 3"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(groups[i].groupName, names[i]);
        EXPECT_FALSE(groups[i].isButton);
        EXPECT_TRUE(groups[i].dataList.isEmpty());
    }
}

TEST(ParaTextForms, CustomGroupsRoundTripWithTheButtonFlagAsBool)
{
    const QList<CPLCGroupInfo> groups = {{"Disabled", false, {}},
                                         {"Clamp", true, {{"Close DO", {{"{B}", "7"}}}}}};
    const QString text = FormatPLCGroupJson(groups);
    EXPECT_TRUE(text.contains("\"isButton\": true"));
    const QList<CPLCGroupInfo> parsed = ParsePLCGroupJson(text);
    ASSERT_EQ(parsed.size(), 2);
    EXPECT_EQ(parsed[1].groupName, "Clamp");
    EXPECT_TRUE(parsed[1].isButton);
    ASSERT_EQ(parsed[1].dataList.size(), 1);
    EXPECT_EQ(parsed[1].dataList[0].PLCParaDataList[0].ParaValStr, "7");
}

TEST(ParaTextForms, PropValueIsOneLessAndNeverNegative)
{
    const QJsonArray array = {QJsonObject{{"propValue", 3}}, QJsonObject{{"propValue", 0}},
                              QJsonObject{{"other", 9}}};
    // The result is the stored number less one, held at 0: 3 gives 2 and 0 gives 0. A missing key
    // and an index outside the array, on either side, give 0 as well.
    EXPECT_EQ(GetPropValueAt(array, 0), 2);
    EXPECT_EQ(GetPropValueAt(array, 1), 0);
    EXPECT_EQ(GetPropValueAt(array, 2), 0);
    EXPECT_EQ(GetPropValueAt(array, 3), 0);
    EXPECT_EQ(GetPropValueAt(array, -1), 0);
}

TEST(ParaTextForms, JsonHelpersConvertBothWays)
{
    const QJsonObject object = JsonTextToObject("{\"b\": 1, \"a\": \"x\"}");
    EXPECT_EQ(object.value("a").toString(), "x");
    EXPECT_EQ(JsonTextToObject(JsonObjectToText(object)), object);
    EXPECT_TRUE(JsonTextToObject("[1]").isEmpty());
    EXPECT_EQ(JsonArrayToText(QJsonArray{1, 2}), QStringLiteral("[\n    1,\n    2\n]\n"));
}

TEST(ParaTextForms, VersionTextCarriesTheTenDigitBuildStamp)
{
    const QString text = GetSoftVersionText();
    EXPECT_TRUE(QRegularExpression("^1\\.1\\.29  \\(\\d{10}\\)$").match(text).hasMatch())
        << text.toStdString();
}

} // namespace
