#pragma once

#include "nc/InterpItem.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <vector>

// The plan's items on their way to the card's FIFO.  The plan's thread adds
// them one by one; on the way every arc-marking stretch is shifted ahead by
// the look-ahead cycles and the card's curve output is switched on the delay
// cycles after the stretch's start (before it when the delay is negative),
// through a look-ahead queue; the motion items of each stretch are kept so
// that the kernel thread can send the stretch's height profile to the
// follower when the card reaches it.  The kernel thread takes the items.
//
// Two locks: the item lock guards only the queue the card is fed from, held
// for one append or one batch; the producer lock guards the look-ahead queue,
// the stretch bookkeeping and the kept stretches, which the kernel thread
// takes and a stop clears while the plan's thread may be adding.  The
// producer lock is always taken before the item lock.
//
// A pause or a stop ends the plan for the machine, while the plan's thread
// may go on adding items until it hears of it (and closes the plan with its
// end items): those items are dropped, or a resumed run would send them to
// the card ahead of its own when the feeder runs before the new plan opens.
class CVMItemQueue
{
public:
    // Marker values of an arc-marking item that live only in the look-ahead
    // queue: where the stretch begins for the card, and where its delay
    // count starts.
    static constexpr std::int32_t StretchBeginMark = 101;
    static constexpr std::int32_t DelayStartMark = 102;

    // Opens a plan: the shift cycles, no stretch being recorded, no kept
    // stretches, planning on, the plan-end mark off, both queues empty.
    void Reset(int p_lookAheadCycles, int p_delayCycles);
    // Empties the card's queue, a held batch and the look-ahead queue.
    void Clear();
    // The machine ended the plan (paused or stopped it): planning off, the
    // queues and the kept stretches empty, and every item added from now on
    // dropped until Reset opens the next plan.
    void Abandon();
    void Add(const CInterpItem &p_item);
    // The plan has produced everything: the feeder may send a last short frame.
    void EndPlanning() { m_planning.store(false); }
    void MarkPlanEnd() { m_planEnd.store(true); }
    // When interpolation resumes, the plan's end lies ahead again.
    void ClearPlanEnd() { m_planEnd.store(false); }
    bool IsPlanning() const { return m_planning.load(); }
    bool IsPlanEnd() const { return m_planEnd.load(); }

    // What the FIFO feeder takes in one go: nothing while fewer than a frame
    // of items is queued and either the queue is empty or the plan still
    // produces items without its end mark (unless p_sendPartial: the plan
    // waits for the machine); otherwise, from the front, the smallest of
    // p_maxItems, the card's free space and the queue length.
    std::vector<CInterpItem> TakeForFifo(int p_itemsPerFrame, int p_maxItems, int p_freeSpace,
                                         bool p_sendPartial = false);
    // Puts items never sent back at the front, in their order.
    void PutBack(const std::vector<CInterpItem> &p_items);
    // A batch whose FIFO write failed: the card may hold some of its frames,
    // or none, and which cannot always be told.  It is kept whole with the
    // frame index it was sent under and is the feeder's next batch, sent
    // again under the same indexes: the card acknowledges a frame it holds
    // without taking it twice and takes the others.
    void HoldUnconfirmed(std::vector<CInterpItem> p_batch, int p_baseFrameIndex);
    // The held batch and its index, no longer held; false when none is.
    bool TakeUnconfirmed(std::vector<CInterpItem> &p_batch, int &p_baseFrameIndex);
    // The items on their way to the card, a held batch included.
    int QueuedCount() const;

    // The oldest kept stretch of a contour, removed; false when there is none.
    bool TakeStretch(int p_contourKey, std::vector<CInterpItem> &p_motionItems);
    // Changes whenever a plan opens (Reset) or the machine ends one
    // (Abandon): what was taken under one value belongs to a plan that is
    // over once it differs.
    unsigned PlanSerial() const { return m_planSerial.load(); }

    // Copies, for inspection (a held batch first).
    std::vector<CInterpItem> QueuedItems() const;
    std::vector<CInterpItem> LookAheadItems() const;

private:
    void addLocked(const CInterpItem &p_item);
    void beginStretch();
    void flushLookAhead();
    void passFrontOn();
    // The position reached walking back from the end of the look-ahead queue
    // by at most p_steps items, stopping at its front and at an item start.
    size_t walkBack(int p_steps) const;
    void append(const CInterpItem &p_item);
    void append(const CInterpItem &p_first, const CInterpItem &p_second);
    static int curvePort();
    static CInterpItem curveOutput(bool p_on);

    mutable std::mutex m_itemMutex;
    std::deque<CInterpItem> m_items;
    std::vector<CInterpItem> m_unconfirmed;
    int m_unconfirmedBase = 0;

    mutable std::mutex m_producerMutex;
    std::deque<CInterpItem> m_lookAhead;
    int m_leadCycles = 0;
    int m_delayCycles = 0;
    int m_lookAheadLength = 0;
    bool m_curveRecording = false;
    bool m_delayCounting = false;
    int m_delayCounter = 0;
    int m_contourKey = 0;
    std::map<int, std::deque<std::vector<CInterpItem>>> m_stretches;

    // Written under both locks, read under either.
    bool m_abandoned = false;

    std::atomic<unsigned> m_planSerial{0};
    std::atomic<bool> m_planning{false};
    std::atomic<bool> m_planEnd{false};
};
