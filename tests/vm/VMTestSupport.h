#pragma once

// A virtual machine with a few steps of the tests' own, a console that
// records its lines and the system settings a case writes; the guard of the
// live values the machine reads comes with it.

#include "ScopedLiveParameters.h"
#include "devices/ILaserDevice.h"
#include "params/ParaDirs.h"
#include "params/ParaLiveValues.h"
#include "vm/CVirtualMachine.h"
#include "WaitFor.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include <gtest/gtest.h>

// The lines of a text file, without their line ends; none for a missing file.
inline QStringList TextFileLines(const QString &p_path)
{
    QFile file(p_path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    if (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

// The lines under the header of each day's seek-centre log in p_folder, in
// the order of the days; a log that does not start with the header, or
// holds it again, fails the test.  A run that crosses midnight writes into
// two days' logs, each with its header.
inline QStringList SeekCentreLogLines(const QString &p_folder)
{
    const QString header = "MinX,MinZ,MaxX,MaxZ,CenterX,CenterY,CenterZ,CenterB,TubeWidth";
    QStringList lines;
    for (const QString &name : QDir(p_folder).entryList({"*-SeekCenterLog.csv"}, QDir::Files, QDir::Name)) {
        const QStringList log = TextFileLines(p_folder + "/" + name);
        EXPECT_FALSE(log.isEmpty()) << name.toStdString();
        EXPECT_EQ(log.count(header), 1) << name.toStdString();
        if (!log.isEmpty() && log.front() == header)
            lines += log.mid(1);
        else
            ADD_FAILURE() << name.toStdString() << " does not start with the header";
    }
    return lines;
}

// How long a test waits for what the kernel thread does, far beyond its time
// on a loaded machine.
constexpr int VMPatienceMs = 20000;

// Runs the list on the machine's kernel thread until it is through.
inline void RunActionList(CVirtualMachine &p_machine, const std::vector<CVMStep> &p_steps)
{
    p_machine.ClearActionSteps();
    for (const CVMStep &step : p_steps)
        p_machine.AddActionStep(step);
    p_machine.StartActionSteps();
    ASSERT_TRUE(WaitFor([&] { return p_machine.Steps().ActionIndex() >= int(p_steps.size()); }, VMPatienceMs));
}

// The descriptions of the machine's action list, in order.
inline QStringList ActionDescriptions(CVirtualMachine &p_machine)
{
    QStringList descriptions;
    for (int i = 0; i < p_machine.Steps().ActionCount(); ++i)
        descriptions << p_machine.Steps().ActionStepAt(i).description;
    return descriptions;
}

// Whether the action list is the one the stop (or the pause) procedure built.
inline bool HoldsStopList(CVirtualMachine &p_machine)
{
    return ActionDescriptions(p_machine).contains("All Stop Done");
}
inline bool HoldsPauseList(CVirtualMachine &p_machine)
{
    return ActionDescriptions(p_machine).contains("All Pause Done");
}

// The lines the machine's console wrote, in order, with their colours.
class ConsoleRecord
{
public:
    CKernelConsole::Sink Sink()
    {
        return [this](const QString &p_text, const QColor &p_color) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(p_text);
            m_colors.push_back(p_color);
        };
    }
    // A list of its own: a copy that shared the record's list would be
    // released on the reader's thread while the writer grows the list, which
    // the thread sanitizer cannot see through Qt's uninstrumented count.
    QStringList Lines()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        QStringList lines;
        lines.reserve(int(m_lines.size()));
        for (const QString &line : m_lines)
            lines << line;
        return lines;
    }
    std::vector<QColor> Colors()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_colors;
    }

private:
    std::mutex m_mutex;
    std::vector<QString> m_lines;
    std::vector<QColor> m_colors;
};

class TestMachine : public CVirtualMachine
{
    Q_OBJECT

public:
    explicit TestMachine(ConsoleRecord &p_console)
        : CVirtualMachine(p_console.Sink())
    {
    }

    // Found by the action registration of Init.
    Q_INVOKABLE void addActionInfoProbe() { ++registrarCalls; }

    // Returns its first argument.
    int stepReturn(std::vector<QVariant> &p_arguments) { return p_arguments.at(0).toInt(); }
    // Returns 0 while its first argument, counted down each call, is above 0; then 1.
    int stepCountDown(std::vector<QVariant> &p_arguments)
    {
        const int left = p_arguments.at(0).toInt();
        if (left <= 0)
            return StepDone;
        p_arguments[0] = left - 1;
        return StepNotYet;
    }
    // Records its first two arguments (as a pair of ints) on the kernel thread.
    int stepRecordPair(std::vector<QVariant> &p_arguments)
    {
        const std::pair<int, int> pair(p_arguments.at(0).toInt(), p_arguments.at(1).toInt());
        std::lock_guard<std::mutex> lock(recordMutex);
        recorded.push_back(pair);
        return StepDone;
    }
    // Counts one round of a counted loop: the action list's loop counter + 1.
    int stepCountLoop(std::vector<QVariant> &)
    {
        ++Steps().LoopCounterOfRunningActionStep();
        return StepDone;
    }

    // Pauses the run, as the operator's Pause from the window may while a
    // step waits for its device, and fails.
    int stepPauseAndFail(std::vector<QVariant> &)
    {
        PauseProcess();
        return StepFailed;
    }
    // Puts a PLC list whose one step fails in place, in the PLC state: run
    // as an immediate step, the same cycle runs the failing step.
    int stepFailInPlcList(std::vector<QVariant> &)
    {
        Steps().ClearPLCSteps();
        AddPLCStep(CVMStep{static_cast<CVMStep::Callback>(&TestMachine::stepReturn), {StepFailed}, "Failing"});
        StartPLCSteps();
        SetState(VMStatePlcList);
        return StepDone;
    }

    // Closes the laser source on the thread that opened it.
    int stepCloseLaser(std::vector<QVariant> &)
    {
        if (Laser())
            Laser()->Close();
        return StepDone;
    }

    std::vector<std::pair<int, int>> Recorded()
    {
        std::lock_guard<std::mutex> lock(recordMutex);
        return recorded;
    }

    std::atomic<int> registrarCalls{0};
    std::mutex recordMutex;
    std::vector<std::pair<int, int>> recorded;
};

inline CVMStep TestStep(int (TestMachine::*p_callback)(std::vector<QVariant> &), std::vector<QVariant> p_arguments = {},
                        const QString &p_description = QString())
{
    return CVMStep{static_cast<CVMStep::Callback>(p_callback), std::move(p_arguments), p_description};
}

// "SysConfig.ini" of the test's application folder holding the given keys,
// removed again at the end.
class ScopedSysConfig
{
public:
    explicit ScopedSysConfig(const QVariantMap &p_values)
    {
        QFile::remove(Path());
        QSettings settings(Path(), QSettings::IniFormat);
        for (auto value = p_values.cbegin(); value != p_values.cend(); ++value)
            settings.setValue(value.key(), value.value());
    }
    ~ScopedSysConfig() { QFile::remove(Path()); }
    ScopedSysConfig(const ScopedSysConfig &) = delete;
    ScopedSysConfig &operator=(const ScopedSysConfig &) = delete;

    static QString Path() { return GetAppConfigDir() + "/SysConfig.ini"; }
};
