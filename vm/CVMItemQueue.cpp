/*
 * Passes interpolation items from the plan's thread to the card's feeder and moves markers and
 * curve-output commands to their places on the way. Add puts an item into the look-ahead queue;
 * once that is longer than its set length, the front item moves on to the queue from which
 * TakeForFifo cuts batches. Motion items of an arc-marking stretch are also copied under their
 * contour key for TakeStretch. A batch already taken can come back through PutBack or
 * HoldUnconfirmed. Reset has to open each plan, since after Abandon items are dropped until it
 * runs.
 */
#include "vm/CVMItemQueue.h"

#include "params/ParaLiveValues.h"

#include <algorithm>

namespace {

// "Hardware.ZF Connect Type" of the follower inside the card, which takes
// every item as it comes.
constexpr int ItemQueueZfInsideCard = 2;

} // namespace

void CVMItemQueue::Reset(int p_lookAheadCycles, int p_delayCycles)
{
    {
        std::lock_guard<std::mutex> lock(m_producerMutex);
        m_leadCycles = p_lookAheadCycles;
        m_delayCycles = p_delayCycles;
        // The look-ahead queue keeps as many items as a stretch start is moved ahead, so the place
        // to move it to is still here: with 3 lead cycles three items wait, and the begin mark
        // goes in front of them.
        m_lookAheadLength = p_lookAheadCycles;
        m_curveRecording = false;
        m_delayCounting = false;
        m_delayCounter = 0;
        m_stretches.clear();
        std::lock_guard<std::mutex> items(m_itemMutex);
        m_abandoned = false;
    }
    ++m_planSerial;
    m_planning.store(true);
    // A new plan has not reached its end, whatever the last one did.
    m_planEnd.store(false);
    // Clear takes both locks itself, and a std::mutex cannot be locked twice by one thread, so it
    // has to run after the block above has released them.
    Clear();
}

void CVMItemQueue::Clear()
{
    // The old items are swapped out and destroyed on return, after the locks are released, so the
    // feeder does not wait for that. The two locks are held one after the other, never together,
    // so the lock order does not matter here.
    std::deque<CInterpItem> old;
    std::vector<CInterpItem> unconfirmed;
    {
        std::lock_guard<std::mutex> lock(m_itemMutex);
        old.swap(m_items);
        unconfirmed.swap(m_unconfirmed);
    }
    std::lock_guard<std::mutex> lock(m_producerMutex);
    m_lookAhead.clear();
}

void CVMItemQueue::Abandon()
{
    EndPlanning();
    {
        std::lock_guard<std::mutex> producer(m_producerMutex);
        // A stretch the card reaches now belongs to a plan that is over:
        // taken under the serial changed below, it would count as pending and
        // go to the follower.
        m_stretches.clear();
        std::lock_guard<std::mutex> items(m_itemMutex);
        m_abandoned = true;
    }
    ++m_planSerial;
    // Nothing is added from here on: what was added before goes with the rest.
    Clear();
}

void CVMItemQueue::Add(const CInterpItem &p_item)
{
    // On this path no marker is shifted and nothing is kept for TakeStretch. The producer lock is
    // not taken either; append makes the check for an abandoned plan.
    if (GetHardPara()->m_zfConnectType == ItemQueueZfInsideCard) {
        append(p_item);
        return;
    }
    // Held through the whole of addLocked, so Abandon cannot come between the check and the last
    // append.
    std::lock_guard<std::mutex> lock(m_producerMutex);
    if (!m_abandoned)
        addLocked(p_item);
}

void CVMItemQueue::addLocked(const CInterpItem &p_item)
{
    switch (p_item.type) {
    case CInterpItem::ItemStart:
        m_contourKey = p_item.value;
        // If a contour key comes again, stretches left from its earlier use must not be handed out
        // for the new contour.
        m_stretches[m_contourKey].clear();
        break;
    case CInterpItem::ArcMarking:
        // The begin item is not queued itself: beginStretch puts StretchBeginMark in its place,
        // which passFrontOn turns back into ArcMarkingBegins. Without a curve port it passes like
        // any other item and no stretch is recorded.
        if (p_item.value == CInterpItem::ArcMarkingBegins && curvePort() > 0) {
            beginStretch();
            return;
        }
        if (p_item.value == CInterpItem::ArcMarkingEnds) {
            m_curveRecording = false;
            m_delayCounting = false;
        }
        break;
    case CInterpItem::PlanEnd:
        m_lookAhead.push_back(p_item);
        flushLookAhead();
        return;
    default:
        break;
    }
    if (m_curveRecording && p_item.type == CInterpItem::Motion) {
        const auto stretches = m_stretches.find(m_contourKey);
        // An item start that arrives while recording is still on leaves its contour without a
        // stretch, and back() on an empty deque is undefined.
        if (stretches != m_stretches.end() && !stretches->second.empty())
            stretches->second.back().push_back(p_item);
    }
    m_lookAhead.push_back(p_item);
    if (int(m_lookAhead.size()) > m_lookAheadLength)
        passFrontOn();
}

void CVMItemQueue::beginStretch()
{
    m_stretches[m_contourKey].emplace_back();
    m_curveRecording = true;
    // Only the mark moves ahead. The kept stretch holds the motion items added from now on, not
    // the ones the mark is moved in front of.
    const size_t begin = walkBack(m_leadCycles);
    m_lookAhead.insert(m_lookAhead.begin() + long(begin),
                       CInterpItem::MakeMarker(CInterpItem::ArcMarking, StretchBeginMark));
    if (m_delayCycles < 0) {
        // A follower that leads gets the output that many cycles early.
        const size_t on = walkBack(-m_delayCycles);
        m_lookAhead.insert(m_lookAhead.begin() + long(on), curveOutput(true));
        return;
    }
    // The delay counts from the unshifted start: this mark sits behind the items already waiting,
    // and counting begins when it leaves the front.
    m_lookAhead.push_back(CInterpItem::MakeMarker(CInterpItem::ArcMarking, DelayStartMark));
}

size_t CVMItemQueue::walkBack(int p_steps) const
{
    // With five items queued and p_steps 2 the position goes 5, 4, 3, so an insert there lands
    // before the last two. An item start at position 4 would end the walk at 4, so nothing is
    // moved into the contour before it.
    size_t position = m_lookAhead.size();
    for (int counted = 0; counted < p_steps && position > 0;) {
        --position;
        if (position == 0)
            break;
        ++counted;
        if (m_lookAhead[position].type == CInterpItem::ItemStart)
            break;
    }
    return position;
}

// At a plan's end (and so before every deformation probe, which ends its
// plan) the look-ahead empties by the rule every item passes by: its own
// markers never reach the card, and a stretch that ends here still switches
// the curve output off.
void CVMItemQueue::flushLookAhead()
{
    while (!m_lookAhead.empty())
        passFrontOn();
}

void CVMItemQueue::passFrontOn()
{
    CInterpItem item = m_lookAhead.front();
    m_lookAhead.pop_front();
    if (item.type == CInterpItem::ArcMarking) {
        if (item.value == StretchBeginMark) {
            // A delay count still open from the stretch before is dropped here.
            m_delayCounting = false;
            item.value = CInterpItem::ArcMarkingBegins;
        } else if (item.value == DelayStartMark) {
            m_delayCounting = true;
            m_delayCounter = 0;
            return;
        } else if (item.value == CInterpItem::ArcMarkingEnds) {
            if (curvePort() > 0)
                append(curveOutput(false), item);
            else
                append(item);
            return;
        }
    }
    if (m_delayCounting) {
        // With a delay of 2 the counter reads 0, 1 and 2 for the three items after the mark, so
        // the command goes in just before the third; a delay of 0 puts it before the first.
        // Markers and commands that get here count as well as motion items.
        if (m_delayCounter >= m_delayCycles) {
            append(curveOutput(true));
            m_delayCounting = false;
        }
        ++m_delayCounter;
    }
    append(item);
}

void CVMItemQueue::append(const CInterpItem &p_item)
{
    std::lock_guard<std::mutex> lock(m_itemMutex);
    if (!m_abandoned)
        m_items.push_back(p_item);
}

// Needs no check for an abandoned plan: it is called only from passFrontOn, after Add has checked
// and while it holds the producer lock that Abandon has to take first.
void CVMItemQueue::append(const CInterpItem &p_first, const CInterpItem &p_second)
{
    std::lock_guard<std::mutex> lock(m_itemMutex);
    m_items.push_back(p_first);
    m_items.push_back(p_second);
}

int CVMItemQueue::curvePort()
{
    return GetHardPara()->m_motionCardCurveOutput.port;
}

CInterpItem CVMItemQueue::curveOutput(bool p_on)
{
    // Ports count from 1 in the parameters and from 0 in the command: port 3 becomes 2.
    return CInterpItem::MakeCommand(CInterpItem::DigitalOutput, curvePort() - 1, p_on ? 1 : 0);
}

std::vector<CInterpItem> CVMItemQueue::TakeForFifo(int p_itemsPerFrame, int p_maxItems, int p_freeSpace,
                                                   bool p_sendPartial)
{
    std::vector<CInterpItem> batch;
    std::lock_guard<std::mutex> lock(m_itemMutex);
    const int queued = int(m_items.size());
    // Planning ended, the end mark set or p_sendPartial: one of them is enough to let a short
    // frame go.
    const bool stillProducing = m_planning.load() && !m_planEnd.load() && !p_sendPartial;
    if (queued < p_itemsPerFrame && (queued == 0 || stillProducing))
        return batch;
    // With 30 queued, p_maxItems 40 and 25 free, 25 items go; the count is not rounded to whole
    // frames. Without free space the batch is empty and the queue stays as it was.
    const int count = std::min({p_maxItems, p_freeSpace, queued});
    if (count <= 0)
        return batch;
    batch.assign(m_items.begin(), m_items.begin() + count);
    m_items.erase(m_items.begin(), m_items.begin() + count);
    return batch;
}

void CVMItemQueue::PutBack(const std::vector<CInterpItem> &p_items)
{
    std::lock_guard<std::mutex> lock(m_itemMutex);
    // The order holds only if nothing was taken in between: a later batch would already be ahead
    // of these items.
    m_items.insert(m_items.begin(), p_items.begin(), p_items.end());
}

void CVMItemQueue::HoldUnconfirmed(std::vector<CInterpItem> p_batch, int p_baseFrameIndex)
{
    std::lock_guard<std::mutex> lock(m_itemMutex);
    // One batch is held at a time; a second call replaces the first, so the held one has to be
    // taken before.
    m_unconfirmed = std::move(p_batch);
    m_unconfirmedBase = p_baseFrameIndex;
}

bool CVMItemQueue::TakeUnconfirmed(std::vector<CInterpItem> &p_batch, int &p_baseFrameIndex)
{
    std::lock_guard<std::mutex> lock(m_itemMutex);
    if (m_unconfirmed.empty())
        return false;
    p_batch.swap(m_unconfirmed);
    // After the swap the member holds whatever the caller's vector contained, which would pass for
    // a held batch.
    m_unconfirmed.clear();
    p_baseFrameIndex = m_unconfirmedBase;
    return true;
}

int CVMItemQueue::QueuedCount() const
{
    std::lock_guard<std::mutex> lock(m_itemMutex);
    return int(m_unconfirmed.size() + m_items.size());
}

bool CVMItemQueue::TakeStretch(int p_contourKey, std::vector<CInterpItem> &p_motionItems)
{
    std::lock_guard<std::mutex> lock(m_producerMutex);
    const auto stretches = m_stretches.find(p_contourKey);
    if (stretches == m_stretches.end() || stretches->second.empty())
        return false;
    // A stretch without motion items still gives true, with an empty vector.
    p_motionItems = std::move(stretches->second.front());
    stretches->second.pop_front();
    return true;
}

std::vector<CInterpItem> CVMItemQueue::QueuedItems() const
{
    std::lock_guard<std::mutex> lock(m_itemMutex);
    std::vector<CInterpItem> items(m_unconfirmed);
    items.insert(items.end(), m_items.begin(), m_items.end());
    return items;
}

std::vector<CInterpItem> CVMItemQueue::LookAheadItems() const
{
    std::lock_guard<std::mutex> lock(m_producerMutex);
    return std::vector<CInterpItem>(m_lookAhead.begin(), m_lookAhead.end());
}
