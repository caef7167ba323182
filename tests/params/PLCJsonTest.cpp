/*
 * Checks the PLC JSON parsers and formatters against Python's json module, so that a mistake
 * shared by the C++ reader and writer cannot pass unnoticed. Text goes through a small script on
 * standard input, and what the script prints is either compared literally or parsed back into C++
 * structures. The tests need an interpreter at /usr/bin/python3.
 */
#include "params/ParaCatalogue.h"
#include "params/ParaTextForms.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Runs a script of an independent JSON reader and writer over p_input.
QString RunPython(const char *p_script, const QString &p_input)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromUtf8(p_script)});
    if (!python.waitForStarted())
        return QStringLiteral("<python did not start>");
    python.write(p_input.toUtf8());
    // The scripts call sys.stdin.read(), which returns only at end of input, so without this close
    // the script would block until waitForFinished times out.
    python.closeWriteChannel();
    python.waitForFinished();
    // Appending standard error puts a Python traceback into the failed comparison. Trimming drops
    // print's last newline, so expected strings end without one.
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed() +
           QString::fromUtf8(python.readAllStandardError()).trimmed();
}

} // namespace

TEST(PLCJson, DefaultCustomPLCProcessIsCompactJsonOfFourEmptyGroups)
{
    const QString text = QString::fromUtf8(DefaultCustomPLCProcessText);
    EXPECT_EQ(CustomPLCParaTable[1].defaultText, text);
    // The last line re-serialises without spaces and compares exactly, so a stray blank in the
    // default text would print False.
    const char *script = R"(
import json, sys
text = sys.stdin.read()
groups = json.loads(text)
print([(g['groupName'], g['dataList'], 'isButton' in g) for g in groups])
print(json.dumps(groups, separators=(',', ':')) == text)
)";
    EXPECT_EQ(RunPython(script, text),
              QStringLiteral("[('Disabled', [], False), ('Custom PLC 1', [], False), "
                             "('Custom PLC 2', [], False), ('Custom PLC 3', [], False)]\nTrue"));

    const QList<CPLCGroupInfo> groups = ParsePLCGroupJson(text);
    ASSERT_EQ(groups.size(), 4);
    EXPECT_EQ(groups[3].groupName, QStringLiteral("Custom PLC 3"));
    // The default text has no isButton key, so this pins the parser's result for an absent key.
    EXPECT_FALSE(groups[0].isButton);
}

TEST(PLCJson, StepListsWrittenHereAreReadThereAndBack)
{
    CPLCDataInfo open;
    open.ActionCmd = QStringLiteral("stepOpenGas");
    open.PLCParaDataList = {{ManualParaTable[318].guid, QStringLiteral("2")},
                            {ManualParaTable[319].guid, QStringLiteral("5.5")}};
    CPLCDataInfo wait;
    wait.ActionCmd = QStringLiteral("stepDelay \u00B0");
    const QString written = FormatPLCDataJson({open, wait});

    const char *reader = R"(
import json, sys
steps = json.loads(sys.stdin.read())['PLCDataInfoList']
for s in steps:
    print(s['ActionCmd'], [(p['ParaID'], p['ParaValStr']) for p in s['PLCParaDataList']])
)";
    EXPECT_EQ(RunPython(reader, written),
              QStringLiteral("stepOpenGas [('{E77AB31A-7C0D-412B-891C-00532453451D}', '2'), "
                             "('{BD343D4C-1286-4916-B1BB-3DE74EC8EF0A}', '5.5')]\n"
                             "stepDelay \u00B0 []"));

    // Reversing the steps shows that order follows the array: wait comes back at index 0 and open
    // at 1.
    const char *writer = R"(
import json, sys
steps = json.loads(sys.stdin.read())['PLCDataInfoList']
steps.reverse()
print(json.dumps({'PLCDataInfoList': steps}))
)";
    const QList<CPLCDataInfo> back = ParsePLCDataJson(RunPython(writer, written));
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[0].ActionCmd, wait.ActionCmd);
    EXPECT_TRUE(back[0].PLCParaDataList.isEmpty());
    EXPECT_EQ(back[1].ActionCmd, open.ActionCmd);
    ASSERT_EQ(back[1].PLCParaDataList.size(), 2);
    EXPECT_EQ(back[1].PLCParaDataList[1].ParaValStr, QStringLiteral("5.5"));
}

TEST(PLCJson, CustomGroupsWrittenHereAreReadThere)
{
    QList<CPLCGroupInfo> groups = ParsePLCGroupJson(QString::fromUtf8(DefaultCustomPLCProcessText));
    ASSERT_EQ(groups.size(), 4);
    groups[1].isButton = true;
    groups[1].dataList.append(
        {QStringLiteral("stepClampChuck"), {{QStringLiteral("{X}"), QStringLiteral("1")}}});
    // Here g['isButton'] raises KeyError if the key is missing, so the formatter must write it for
    // false too, and "is True" accepts only a JSON boolean, not 1.
    const char *reader = R"(
import json, sys
for g in json.loads(sys.stdin.read()):
    print(g['groupName'], g['isButton'] is True, len(g['dataList']))
)";
    EXPECT_EQ(RunPython(reader, FormatPLCGroupJson(groups)),
              QStringLiteral("Disabled False 0\nCustom PLC 1 True 1\nCustom PLC 2 False 0\n"
                             "Custom PLC 3 False 0"));
}
