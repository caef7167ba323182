/*
 * Checks the label built for each output and input port from the functions assigned to it. Each
 * case writes port numbers into the live values through the parameter table, parses a custom
 * output text, builds the names and compares both whole lists, so a label on a wrong port fails
 * too. The live values and name arrays are shared by the whole process; the fixture therefore
 * resets them before each case and rebuilds the names after it. A small translator makes
 * translated labels recognisable.
 */
#include "ui/IoFunctionNames.h"

#include "params/LiveValueParsers.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"

#include "ParaTestSupport.h"

#include <QCoreApplication>
#include <QTranslator>

#include <vector>

namespace {

// The Hard parameter of a key text, so that each case sets its port through
// the catalogue row the operator edits, not through a member of our choosing.
CParaDataInfo &HardEntry(const QString &p_key)
{
    // ADD_FAILURE() does not leave the function, so an unknown key still needs something to
    // return; the static entry keeps that reference valid after the call.
    for (CParaDataInfo &entry : HardParaTable) {
        if (entry.keyText == p_key)
            return entry;
    }
    ADD_FAILURE() << "no Hard parameter " << p_key.toStdString();
    static CParaDataInfo none;
    return none;
}

void SetPort(const QString &p_key, int p_port)
{
    // The cast below is unchecked, so the key must belong to an int parameter. A failed assertion
    // ends only this function, and the case goes on to its next port.
    CParaDataInfo &entry = HardEntry(p_key);
    ASSERT_NE(entry.valuePtr, nullptr) << p_key.toStdString();
    *static_cast<int *>(entry.valuePtr) = p_port;
}

// The array is taken by reference with its length in the type, so an array of another size does
// not compile.
QStringList Names(const QString (&p_names)[PortNameCount])
{
    return QStringList(std::begin(p_names), std::end(p_names));
}

// The label of a port without a function is its bare number, counted from 1.
QStringList Plain()
{
    QStringList names;
    for (int port = 1; port <= PortNameCount; ++port)
        names.append(QString::number(port));
    return names;
}

// Ports count from 1 and the list from 0, so port 5 replaces element 4; the port must lie within
// the list. The list is a copy, which lets calls be nested to label several ports.
QStringList With(QStringList p_names, int p_port, const QString &p_text)
{
    p_names[p_port - 1] = p_text;
    return p_names;
}

// Translates a few source texts of the context "QObject", so that a case can
// tell a translated label from one kept as stored.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator that has loaded no file reports itself empty, and installTranslator() then
    // returns false.
    bool isEmpty() const override { return false; }
    QString translate(const char *p_context, const char *p_source, const char *, int) const override
    {
        if (QByteArray(p_context) == "QObject" && QByteArray(p_source) == "Laser")
            return QStringLiteral("Laser (tr)");
        // A null string means "no translation here", so Qt falls back to the source text: "Red
        // Light" stays as it is while "Laser" is marked.
        return QString();
    }
};

// Both lists hold the expected label of every port, not just of the assigned ones.
struct PortCase
{
    const char *name;
    std::vector<std::pair<QString, int>> ports; // parameter key, port
    QString customDOText;                      // the "Custom DO" table's text
    QStringList outputs;
    QStringList inputs;
};

class IoFunctionNamesTest : public ::testing::TestWithParam<PortCase>
{
protected:
    void SetUp() override
    {
        ResetLiveValues();
        QCoreApplication::installTranslator(&m_translator);
    }
    void TearDown() override
    {
        // Removed before the names are rebuilt, so that no marked label is left behind for later
        // tests.
        QCoreApplication::removeTranslator(&m_translator);
        ResetLiveValues();
        BuildIoFunctionNames();
    }

    // A parse leaves rows its text does not hold as they were: they are
    // cleared here, so no case sees the rows of the one before.
    static void ResetLiveValues()
    {
        ResetAllToDefaults();
        for (CustomDORow &row : GetHardPara()->m_customDORows)
            row = CustomDORow();
        // Parsed after the clearing, which would otherwise wipe the rows just read.
        ParseAllListParams();
    }

    MarkingTranslator m_translator;
};

} // namespace

TEST_P(IoFunctionNamesTest, NamesEachPortByTheFunctionsAssignedToIt)
{
    const PortCase &c = GetParam();
    for (const auto &[key, port] : c.ports)
        SetPort(key, port);
    // The text alone names nothing: the parse turns it into rows, and it must run before the
    // build.
    GetHardPara()->m_customDOText = c.customDOText;
    ParseCustomDOList();

    BuildIoFunctionNames();
    EXPECT_EQ(Names(OutputPortNames), c.outputs);
    EXPECT_EQ(Names(InputPortNames), c.inputs);

    // The reset comes first: a second build gives the same names.
    BuildIoFunctionNames();
    EXPECT_EQ(Names(OutputPortNames), c.outputs);
    EXPECT_EQ(Names(InputPortNames), c.inputs);
}

// A label is the port number, a space and the function names joined by "/". Their order is the
// table's and not that of assignment: Red Light is set first, yet port 5 reads "5 Laser (tr)/Red
// Light". Outputs and inputs are separate, so 4 can be used in both. The ports 0, -1 and 17 change
// no label, while 16 is still named. In the custom row the third field, 9, is the port, and its
// "Laser" stays unmarked. The lambda makes each case's name part of the test name, so names must
// be unique.
INSTANTIATE_TEST_SUITE_P(
    Cases, IoFunctionNamesTest,
    ::testing::Values(
        PortCase{"NoneAssigned", {}, QString(), Plain(), Plain()},
        PortCase{"TwoFunctionsShareOutput5InTableOrder",
                 {{"IO.Red Light", 5}, {"IO.Laser", 5}},
                 QString(),
                 With(Plain(), 5, "5 Laser (tr)/Red Light"),
                 Plain()},
        PortCase{"PortsOutside1To16AddNothing",
                 {{"IO.Laser", 0}, {"IO.Red Light", 17}, {"Normal Pressure.Air", -1},
                  {"Total.Gas Warn DI", 17}, {"Holder 1 Lay Down.Lay Down Done DI Port", -1},
                  {"Y1 Axis Switch.Enable Axis Low Bit DO Port", 0}},
                 QString(),
                 Plain(),
                 Plain()},
        PortCase{"Holder2LayDownOnOutputAndInput4",
                 {{"Holder 2 Lay Down.Lay Down DO Port", 4},
                  {"Holder 2 Lay Down.Lay Down Done DI Port", 4}},
                 QString(),
                 With(Plain(), 4, "4 Holder 2 Lay Down"),
                 With(Plain(), 4, "4 Holder 2 Lay Down Done")},
        PortCase{"CustomDORowKeepsItsTextUntranslated",
                 {{"IO.Laser", 3}},
                 "Laser|-|9|-|0|-|0",
                 With(With(Plain(), 3, "3 Laser (tr)"), 9, "9 Laser"),
                 Plain()},
        PortCase{"AxisSwitchChuckAndMappingPorts",
                 {{"Y1 Axis Switch.Enable Axis Low Bit DO Port", 2},
                  {"Y1 Axis Switch.Enable Axis Check DI Port", 2},
                  {"Main Chuck Clamp.Clamp DO Port", 2},
                  {"Tube Flip Clutch Loose.Loose Done DI Port", 16},
                  {"Axis Mapping.Z Axis Origin Mapping DI Port", 16},
                  {"Dust Extraction.Dust Extraction DO Port", 1},
                  {"Clear Dust.Open DO Port", 1}},
                 QString(),
                 With(With(Plain(), 1, "1 Dust Extraction DO/Clear Dust"), 2,
                      "2 Y1 Axis Change Low Bit/Main Chuck Clamp"),
                 With(With(Plain(), 2, "2 Y1 Axis Enable Check"), 16,
                      "16 Flip Clutch Loose Done/Z Axis Origin Mapping")}),
    [](const ::testing::TestParamInfo<PortCase> &p_info) { return std::string(p_info.param.name); });
