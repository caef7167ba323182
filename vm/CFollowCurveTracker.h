#pragma once

#include <QList>

class CVMItemQueue;
class IMCDevice;
class IZFDevice;

// Sends the height profile of each arc-marking stretch to the follower when
// the card reports that it has reached the stretch: the Z motion of the
// stretch's kept items, in the axis's units, summed in groups of the merge
// count, handed over in batches as the follower has room.  Runs on the
// kernel thread only, once per cycle while the FIFO is fed.
class CFollowCurveTracker
{
public:
    // The card's "Tube Curve Flag": the card has reached a stretch, or left it.
    static constexpr int CurveReached = 1;
    static constexpr int CurveLeft = 2;
    // Follower register holding the number of profile values it takes now.
    static constexpr int FollowerRoomRegister = 1066;

    void Track(IMCDevice &p_card, IZFDevice *p_follower, CVMItemQueue &p_items, int p_batchLimit);

    // The profile being sent, for inspection.
    const QList<double> &Profile() const { return m_profile; }
    int NextIndex() const { return m_nextIndex; }
    bool IsPending() const { return m_pending; }

private:
    static bool followApplies(int p_layer);
    bool buildProfile(IMCDevice &p_card, CVMItemQueue &p_items);
    void sendBatch(IZFDevice &p_follower, int p_batchLimit);

    bool m_pending = false;
    QList<double> m_profile;
    int m_nextIndex = 0;
};
