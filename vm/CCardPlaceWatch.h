#pragma once

#include "geometry/AxisCoord.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <optional>

// Where the motion card stands by its own counters: its axis positions in
// the machine's units, its homed axes (bit n: card axis n), the index of the
// last FIFO frame it took, which only grows while the card runs, and the
// contour and item of its FIFO it stood in, read in the same poll as the
// positions.
struct CCardPlace
{
    CAxisCoord position;
    int homedAxes = 0;
    int frameIndex = 0;
    int contour = 0;
    int item = 0;
};

// Whether a motion card reached again after it was lost kept its place.  A
// card that started again, or another card on its address, counts from 0: a
// run resumed on it would plan its way back from a place the head is not at
// and cut the rest beside the contours.  The kernel thread hands in the
// card's status reads, its loss and the end of each homing; the first read
// after a loss decides.  A card that did not keep its place leaves the
// machine's position unknown until a homing has made every axis homed at the
// loss homed again.  Any thread asks whether the place is lost.
class CCardPlaceWatch
{
    Q_DECLARE_TR_FUNCTIONS(CCardPlaceWatch)

public:
    // How far an axis may stand from where it was last read before the loss
    // (mm, degrees for the rotary axis) and still be there, for a card that
    // stands in the FIFO item it stood in then: it was last read up to a
    // poll before it stopped.
    static constexpr double PositionTolerance = 0.5;

    // Kernel thread.  A status read of the card.  The first after a loss is
    // checked against the place at the loss: what differs, as the console
    // names it, empty when the card kept its place.
    QStringList NoteStatusRead(const CCardPlace &p_place);
    // Kernel thread: the card counts as lost, last read at p_lastRead.  That
    // place is kept for the check; the caller hands it in once per loss and
    // only when the card was read since it was last reached.
    void NoteLost(const CCardPlace &p_lastRead);
    // Kernel thread: a homing of the card's axes has ended with these axes
    // homed.
    void NoteHomingDone(int p_homedAxes);
    bool AwaitsCheck() const { return m_atLoss.has_value(); }
    // Any thread.
    bool IsPlaceLost() const { return m_placeLost.load(); }

    // What differs between the place at the loss and the place now.
    static QStringList Differences(const CCardPlace &p_atLoss, const CCardPlace &p_now);

private:
    std::optional<CCardPlace> m_atLoss;
    int m_homedAtLoss = 0;
    std::atomic<bool> m_placeLost{false};
};
