#pragma once

#include "vm/CVMItemQueue.h"

#include <QList>

#include <optional>

class IMCDevice;
class IZFDevice;

// Sends the height profile of each arc-marking stretch to the follower when
// the card reports that it has reached the stretch: the Z motion of the
// stretch's kept items, in the axis's units, summed in groups of the merge
// count, handed over in batches as the follower has room.  Runs on the
// kernel thread only, once per cycle while the FIFO is fed.
//
// Each value is the Z travel of one fixed period (the merge count times the
// interpolation cycle, told to the follower with the stretch): a value its
// word cannot hold cannot be split or carried into other values without
// shifting the rest of the stretch against the cut.  So no part of a stretch
// is sent unless all of it fits, and the next batch goes only after the
// follower's reply said that it took the one before: a write it refused is
// sent again in the next cycle.  What the follower holds is known only from
// its replies and its room.  It appends what it takes, so a batch whose reply
// was lost is never sent again: the stretch goes on once the follower's room,
// read in the next cycle, shows that it took the batch (settleUnanswered);
// where the room cannot show it, the stretch cannot reach the follower whole.
class CFollowCurveTracker
{
public:
    // The card's "Tube Curve Flag": the card has reached a stretch, or left it.
    static constexpr int CurveReached = 1;
    static constexpr int CurveLeft = 2;
    // Follower register holding the number of profile values it takes now.
    static constexpr int FollowerRoomRegister = 1066;

    // A stretch that cannot reach the follower whole, on which the run must
    // pause: a value the follower's curve word cannot hold (nothing of the
    // stretch was sent), a batch the follower refused too often, or one whose
    // reply was lost and whose taking the follower's room cannot show.
    struct Refusal
    {
        int contour = 0;
        std::optional<double> valueBeyondWord;
        std::optional<int> writeResult; // of the last failed write
        bool takenUnknown = false;
    };

    std::optional<Refusal> Track(IMCDevice &p_card, IZFDevice *p_follower, CVMItemQueue &p_items, int p_batchLimit);

    // The profile being sent, for inspection.  It is pending only while the
    // plan it was taken from runs: once the machine pauses or stops that plan,
    // or another opens, the rest of it belongs to no stretch the card runs.
    const QList<double> &Profile() const { return m_profile; }
    int NextIndex() const { return m_nextIndex; }
    bool IsPending() const { return m_pending && m_source && m_source->PlanSerial() == m_planSerial; }

private:
    static bool followApplies(int p_layer);
    bool buildProfile(IMCDevice &p_card, CVMItemQueue &p_items);
    std::optional<double> valueBeyondWord() const;
    std::optional<Refusal> sendBatch(IZFDevice &p_follower, int p_batchLimit);
    bool settleUnanswered(int p_room);
    std::optional<Refusal> countFailure(int p_writeResult);

    // A batch the follower may or may not have taken: its reply was lost.
    struct UnansweredBatch
    {
        int count = 0;
        int roomBefore = 0;
        int writeResult = 0;
    };

    bool m_pending = false;
    const CVMItemQueue *m_source = nullptr;
    unsigned m_planSerial = 0;
    QList<double> m_profile;
    int m_nextIndex = 0;
    int m_contour = 0;
    int m_writeFailures = 0;
    std::optional<UnansweredBatch> m_unanswered;
};
