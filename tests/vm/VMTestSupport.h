#pragma once

// A virtual machine with a few steps of the tests' own and a console that
// records its lines, and a guard of the live values the machine reads.

#include "params/ParaDirs.h"
#include "params/ParaLiveValues.h"
#include "vm/CVirtualMachine.h"

#include <QColor>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

// How long a test waits for what the kernel thread does, far beyond its time
// on a loaded machine.
constexpr int VMPatienceMs = 20000;

// The lines the machine's console wrote, in order, with their colours.
class ConsoleRecord
{
public:
    CKernelConsole::Sink Sink()
    {
        return [this](const QString &p_text, const QColor &p_color) {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines << p_text;
            m_colors.push_back(p_color);
        };
    }
    QStringList Lines()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    std::vector<QColor> Colors()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_colors;
    }

private:
    std::mutex m_mutex;
    QStringList m_lines;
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

// The live machine values as they were, put back at the end of a test.
class SavedMachineValues
{
public:
    SavedMachineValues()
        : m_hard(std::make_unique<CHardPara>(*GetHardPara()))
        , m_layer(GetRawSysPara()->m_curProcessLayer)
        , m_dryCut(GetRawSysPara()->m_dryCut)
        , m_lastCutY(GetRawSysPara()->m_lastCutY)
        , m_fedLength(GetRawSysPara()->m_fedLength)
    {
        for (int layer = 0; layer < LayerCount; ++layer)
            m_disableFollow[layer] = GetLayerPara(layer)->m_disableFollow;
    }
    ~SavedMachineValues()
    {
        *GetHardPara() = *m_hard;
        GetRawSysPara()->m_curProcessLayer = m_layer;
        GetRawSysPara()->m_dryCut = m_dryCut;
        GetRawSysPara()->m_lastCutY = m_lastCutY;
        GetRawSysPara()->m_fedLength = m_fedLength;
        for (int layer = 0; layer < LayerCount; ++layer)
            GetLayerPara(layer)->m_disableFollow = m_disableFollow[layer];
    }

private:
    std::unique_ptr<CHardPara> m_hard;
    int m_layer;
    bool m_dryCut;
    double m_lastCutY;
    double m_fedLength;
    bool m_disableFollow[LayerCount] = {};
};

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
