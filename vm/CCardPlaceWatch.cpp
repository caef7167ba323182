#include "vm/CCardPlaceWatch.h"

#include <cmath>

namespace {

// The card's four pulse channels, in the order of a machine coordinate's
// first four values.
constexpr int CardChannels = 4;
const char *const ChannelNames[CardChannels] = {"X", "Y", "B2", "B1"};

QString Number(double p_value)
{
    return QString::number(p_value, 'f', 3);
}

QString AxisBits(int p_axes)
{
    return QString::number(p_axes & 0xF, 2).rightJustified(CardChannels, '0');
}

} // namespace

QStringList CCardPlaceWatch::NoteStatusRead(const CCardPlace &p_place)
{
    if (!m_atLoss)
        return QStringList();
    const QStringList differences = Differences(*m_atLoss, p_place);
    m_homedAtLoss = m_atLoss->homedAxes;
    m_atLoss.reset();
    if (!differences.isEmpty())
        m_placeLost.store(true);
    return differences;
}

void CCardPlaceWatch::NoteLost(const CCardPlace &p_lastRead)
{
    m_atLoss = p_lastRead;
}

void CCardPlaceWatch::NoteHomingDone(int p_homedAxes)
{
    if ((p_homedAxes & m_homedAtLoss) == m_homedAtLoss)
        m_placeLost.store(false);
}

// A frame index below the one at the loss is a FIFO counted from the start
// again; an axis homed then and not now lost its reference.  A card that
// kept both and stands in another item of its FIFO ran on along it while it
// was unreachable, as a card cut off from its link does until a halt reaches
// it: it moved as its FIFO told it, and its positions are genuine however
// far they are from the last read.  Only a card still in the item it stood
// in then must stand where it stood.
QStringList CCardPlaceWatch::Differences(const CCardPlace &p_atLoss, const CCardPlace &p_now)
{
    QStringList differences;
    if (p_now.frameIndex < p_atLoss.frameIndex)
        differences << tr("its FIFO frame index is %1, was %2").arg(p_now.frameIndex).arg(p_atLoss.frameIndex);
    if ((p_now.homedAxes & p_atLoss.homedAxes) != p_atLoss.homedAxes)
        differences << tr("its homed axes are %1, were %2").arg(AxisBits(p_now.homedAxes), AxisBits(p_atLoss.homedAxes));
    const bool ranOn = p_now.contour != p_atLoss.contour || p_now.item != p_atLoss.item;
    if (ranOn && differences.isEmpty())
        return differences;
    for (int channel = 0; channel < CardChannels; ++channel) {
        const double now = p_now.position[channel];
        const double before = p_atLoss.position[channel];
        if (std::abs(now - before) > PositionTolerance)
            differences << tr("%1 stands at %2, was at %3").arg(ChannelNames[channel], Number(now), Number(before));
    }
    return differences;
}
