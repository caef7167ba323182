#pragma once

#include "params/ParaDataInfo.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

// Helpers of the user interface tests: modal boxes answered by the program's
// test hook, and parameter files read back by an independent INI reader.

// While it lives, every modal box of the program is answered with its default
// button and recorded in boxes.txt of a folder of its own.
class RecordedBoxes
{
public:
    RecordedBoxes() : m_previous(qgetenv("PELMORA_TEST_HOOKS"))
    {
        qputenv("PELMORA_TEST_HOOKS", m_folder.path().toUtf8());
    }
    ~RecordedBoxes()
    {
        if (m_previous.isEmpty())
            qunsetenv("PELMORA_TEST_HOOKS");
        else
            qputenv("PELMORA_TEST_HOOKS", m_previous);
    }
    RecordedBoxes(const RecordedBoxes &) = delete;
    RecordedBoxes &operator=(const RecordedBoxes &) = delete;

    // The buttons that answer the next boxes, in order ("Yes", "No", "Ok");
    // a box beyond them takes its default button.
    void Answer(const QStringList &p_buttons)
    {
        QFile file(QDir(m_folder.path()).filePath("answers.txt"));
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(p_buttons.join('\n').toUtf8());
    }

    // The texts of the boxes shown so far.
    QStringList Texts() const
    {
        QFile file(QDir(m_folder.path()).filePath("boxes.txt"));
        QStringList texts;
        if (!file.open(QIODevice::ReadOnly))
            return texts;
        for (const QString &line : QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts))
            texts.append(line.section('\t', 1));
        return texts;
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
};

// The value of a key of an INI file as Python's configparser reads it, with
// QSettings' escaping of keys, quoting of values and escapes inside values
// undone (values holding JSON carry escaped quotes, quoted or not); "<none>"
// when the file lacks the key.
inline QString IniValueByPython(const QString &p_path, const QString &p_key)
{
    const char *script = R"(
import configparser, sys, urllib.parse
parser = configparser.RawConfigParser(strict=False, interpolation=None)
parser.optionxform = str
parser.read(sys.argv[1], encoding='utf-8')
found = None
for section in parser.sections():
    for key, value in parser.items(section):
        if urllib.parse.unquote(key.replace('%U', '%u')) == sys.argv[2]:
            found = value
if found is None:
    print('<none>')
    sys.exit(0)
# QSettings quotes a value only where it holds a comma; escapes are in both.
if len(found) >= 2 and found[0] == '"' and found[-1] == '"':
    found = found[1:-1]
print(found.encode('utf-8').decode('unicode_escape').encode('latin-1').decode('utf-8'))
)";
    QProcess python;
    python.start("/usr/bin/python3", {"-c", QString::fromUtf8(script), p_path, p_key});
    if (!python.waitForFinished(120000))
        return "<python did not finish>";
    return QString::fromUtf8(python.readAllStandardOutput()).trimmed() +
           QString::fromUtf8(python.readAllStandardError()).trimmed();
}

template <typename T> T &LiveValue(const CParaDataInfo &p_entry)
{
    return *static_cast<T *>(p_entry.valuePtr);
}

// The push button of a dialog with that caption.
inline QPushButton *ButtonNamed(QWidget &p_dialog, const QString &p_text)
{
    for (QPushButton *button : p_dialog.findChildren<QPushButton *>()) {
        if (button->text() == p_text)
            return button;
    }
    ADD_FAILURE() << "no button " << p_text.toStdString();
    return nullptr;
}

// The exit button of a dialog's title bar: its one tool button that is
// neither checkable nor captioned.
inline QToolButton *TitleBarExitButton(QWidget &p_dialog)
{
    if (QWidget *bar = p_dialog.findChild<QWidget *>("CustomTitleBar")) {
        for (QToolButton *button : bar->findChildren<QToolButton *>("ToolBarBtn"))
            if (!button->isCheckable() && button->text().isEmpty())
                return button;
    }
    ADD_FAILURE() << "no exit button in the title bar";
    return nullptr;
}

// The ways an operator closes a window: Escape, the title bar's exit, the
// window's own Cancel, and the close the window system asks for.
enum class CloseWay { Escape, TitleBarExit, CancelButton, WindowSystem };

inline const char *CloseWayName(CloseWay p_way)
{
    switch (p_way) {
    case CloseWay::Escape:
        return "Escape";
    case CloseWay::TitleBarExit:
        return "title bar exit";
    case CloseWay::CancelButton:
        return "Cancel";
    case CloseWay::WindowSystem:
        return "window system close";
    }
    return "";
}

inline void CloseBy(QDialog &p_dialog, CloseWay p_way)
{
    switch (p_way) {
    case CloseWay::Escape:
        QTest::keyClick(&p_dialog, Qt::Key_Escape);
        break;
    case CloseWay::TitleBarExit:
        if (QToolButton *exit = TitleBarExitButton(p_dialog))
            exit->click();
        break;
    case CloseWay::CancelButton:
        if (QPushButton *cancel = ButtonNamed(p_dialog, "Cancel"))
            cancel->click();
        break;
    case CloseWay::WindowSystem:
        p_dialog.close();
        break;
    }
}

// The timer a window refreshes its live values with: its one timer of its own.
inline QTimer *RefreshTimerOf(QWidget &p_window)
{
    const QList<QTimer *> timers = p_window.findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_EQ(timers.size(), 1);
    return timers.value(0, nullptr);
}

// Replaces the text of a field as an operator does: select all, type, then
// Return, or Tab in a dialog, where Return presses the default button.
inline void RetypeAndFinish(QLineEdit *p_edit, const QString &p_text,
                            Qt::Key p_finish = Qt::Key_Return)
{
    QApplication::setActiveWindow(p_edit->window());
    p_edit->setFocus();
    p_edit->selectAll();
    QTest::keyClicks(p_edit, p_text);
    QTest::keyClick(p_edit, p_finish);
}

// A small table of its own, with its own live values, for cases the
// catalogue has no entry for.
struct OwnTable
{
    std::vector<CParaDataInfo> entries;
    std::deque<int> ints;
    std::deque<double> doubles;
    std::deque<QString> texts;
    std::deque<bool> bools;

    CParaDataInfo &Add(const QString &p_key, int p_type, double p_min = 0, double p_max = 0,
                       int p_unit = UnitNone, int p_level = 1)
    {
        CParaDataInfo entry;
        entry.groupText = "Manual";
        entry.guid = QString("{00000000-0000-0000-0000-%1}").arg(entries.size(), 12, 10, QChar('0'));
        entry.keyText = p_key;
        entry.typeCode = p_type;
        entry.minValue = p_min;
        entry.maxValue = p_max;
        entry.unitCode = p_unit;
        entry.accessLevel = p_level;
        switch (p_type) {
        case ParaTypeInt:
        case ParaTypeOption:
        case ParaTypeRadio:
            entry.valuePtr = &ints.emplace_back(0);
            break;
        case ParaTypeDouble:
        case ParaTypeFineDouble:
            entry.valuePtr = &doubles.emplace_back(0.0);
            break;
        case ParaTypeBool:
            entry.valuePtr = &bools.emplace_back(false);
            break;
        default:
            entry.valuePtr = &texts.emplace_back();
            break;
        }
        entries.push_back(entry);
        return entries.back();
    }
    const CParaDataInfo *Table() const { return entries.data(); }
    int Last() const { return int(entries.size()) - 1; }
};

inline const QString ThreeOptions[] = {"Red", "Green", "Blue"};

inline void WithOptions(CParaDataInfo &p_entry)
{
    p_entry.optionList = ThreeOptions;
    p_entry.optionCount = 3;
    p_entry.optionListSize = 3;
}
