#pragma once

#include "nc/ITubeMachine.h"
#include "nc/ItemReceiver.h"
#include "nc/SimulatorItemQueue.h"

#include <QObject>
#include <QSharedPointer>
#include <QTimer>

#include <array>
#include <memory>
#include <vector>

class CContourGroup;
class CTubeDocument;
class ISimulatorHost;
class IWorkPart;
class WorkPlanner;

// Plays a cutting plan on the machine presentation of the 3D view without a
// machine.  A work planner executes the plan on its own thread with the
// simulator as its item receiver; a GUI-thread timer takes the received
// items at the machine's pace and animates the presentation: the axes move
// by the motion items' pulses, the work item being cut is highlighted, the
// head shows the laser lit or dark, dwells pause the view, and everything is
// marked done when the plan ends.
class CSimulator : public QObject, public NCAlgorithm::ItemReceiver
{
public:
    CSimulator();
    ~CSimulator() override;

    // The program's services; without a host the state word is not set and
    // "Only Process Select Graphics" finds no selection.
    void SetHost(ISimulatorHost *p_host) { m_host = p_host; }
    // Items one tick takes from the queue (the main service sets 200).
    void SetItemsPerTick(int p_count);
    // Room for this many items in the buffer a tick fills, so that the ticks
    // do not reallocate it (the main service sets 200, the items per tick).
    void SetItemBufferSize(int p_items);
    std::size_t ItemBufferCapacity() const { return m_workBuffer.capacity(); }
    int ItemsPerTick() const { return m_itemsPerTick; }
    int TickInterval() const { return m_tickInterval; }

    // Plans the document the machine presentation shows and starts playing
    // it; false when the plan holds no work part.  GUI thread.
    bool Start(const std::shared_ptr<ITubeMachine> &p_machine);
    // Stops the planner and the animation and drops the items not shown.
    void Stop();

    bool IsStopped() const { return m_stopped; }
    // The timer runs: a plan is being played and has not ended.
    bool IsAnimating() const { return m_timer.isActive(); }
    // The plan being played, for the owner's queries about its items.
    const QSharedPointer<WorkPlanner> &Planner() const { return m_planner; }
    int CurrentItemId() const { return m_currentItemId; }
    int DwellCountdown() const { return m_dwellCountdown; }
    const SimulatorItemQueue &Queue() const { return m_queue; }

    // Planner thread: the items of the plan, kept until the animation takes
    // them; the planner never waits for it.
    void AddItem(const CInterpItem &p_item) override;
    void EndInterp() override;

    // One step of the animation; the timer runs it every tick interval.
    void Tick();

private:
    // What one tick gathered from the items it played.
    struct TickProgress
    {
        std::array<long long, 4> pulses{};
        bool planEnded = false;
    };

    void PlaceTube();
    void BeginPlaying();
    void OnPlanError(const QString &p_text);
    void PlayItem(const CInterpItem &p_item, TickProgress &p_progress);
    void FastForward(TickProgress &p_progress);
    void PlayMotion(const CInterpItem &p_item, TickProgress &p_progress);
    void HandleItemStart(int p_id, TickProgress &p_progress);
    bool IsStretchWithoutContour(const IWorkPart &p_part, int p_id) const;
    void ShowLaserLit(bool p_lit);
    void StartDwell(int p_milliseconds);
    void AdvanceAxes(const std::array<long long, 4> &p_pulses);
    void FinishPlan();
    std::vector<std::shared_ptr<CContourGroup>> GroupsToPlan(bool p_onlySelected) const;

    std::shared_ptr<CTubeDocument> m_document;
    // The contours cut under each item id of the plan being played.
    ItemContourMap m_itemContours;
    SimulatorItemQueue m_queue;
    std::vector<CInterpItem> m_workBuffer;
    QTimer m_timer;
    bool m_stopped = true;
    int m_itemsPerTick = 200;
    int m_tickInterval = 20;
    int m_currentItemId = -1;
    QSharedPointer<WorkPlanner> m_planner;
    std::shared_ptr<ITubeMachine> m_machine;
    int m_dwellCountdown = 0;
    IWorkPart *m_lastWorkPart = nullptr;
    // Set while the items play at once: the stretch of an NC-cut part that
    // cuts no contour.  Kept across ticks, so a stretch the planner had not
    // produced in full when a tick drained the queue goes on at once.
    bool m_fastForward = false;
    ISimulatorHost *m_host = nullptr;
};
