/*
 * Gathers the number pairs two devices recorded during an edge seek and lays them out as CSV text.
 * Each read talks to its device without the lock and takes it just to merge the words, so a slow
 * device does not hold up threads asking for the maps. Reads add to what is there until Clear
 * empties both maps. Record works on copies and leaves the disk to whoever writes the record.
 */
#include "vm/CEdgeSeekData.h"

#include "devices/FollowerRegisters.h"
#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"

#include <QDateTime>

#include <algorithm>

namespace {

// The recorded words of a device that reports n pairs, or nothing when the
// count is below 1 or a read fails or comes back short.
template <class Device>
QList<int> ReadRecordedWords(Device &p_device, int p_countRegister, int p_dataRegister)
{
    int pairs = 0;
    if (p_device.ReadRegister(p_countRegister, pairs) != 1 || pairs < 1)
        return {};
    // Doubled in 64 bits, so a huge count cannot overflow: 200 pairs would be 400 words and are
    // cut to 300, which is 150 pairs.
    const int words = int(std::min<qint64>(2 * qint64(pairs), CEdgeSeekData::MostWords));
    QList<int> values;
    if (p_device.ReadRegisters(p_dataRegister, words, values) != 1 || values.size() != words)
        return {};
    return values;
}

QString PairLines(const QMap<int, int> &p_pairs)
{
    QString lines;
    for (auto it = p_pairs.cbegin(); it != p_pairs.cend(); ++it)
        lines += QString("%1,%2\n").arg(it.key()).arg(it.value());
    return lines;
}

} // namespace

void CEdgeSeekData::Clear()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_card.clear();
    m_follower.clear();
}

void CEdgeSeekData::ReadFromCard(IMCDevice &p_card)
{
    const QList<int> words = ReadRecordedWords(p_card, CardCountRegister, CardDataRegister);
    keepPairs(words, m_card);
}

void CEdgeSeekData::ReadFromFollower(IZFDevice &p_follower)
{
    const QList<int> words = ReadRecordedWords(p_follower, FollowerRegisters::EdgeSeekCountRegister,
                                               FollowerRegisters::EdgeSeekDataRegister);
    keepPairs(words, m_follower);
}

void CEdgeSeekData::keepPairs(const QList<int> &p_words, QMap<int, int> &p_into)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Words 5, 10, 7, 20 become 5 to 10 and 7 to 20. A last word without a partner is left out,
    // and an empty list from a failed read leaves the map as it was.
    for (int i = 0; i + 1 < p_words.size(); i += 2)
        p_into.insert(p_words[i], p_words[i + 1]);
}

QMap<int, int> CEdgeSeekData::CardData() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_card;
}

QMap<int, int> CEdgeSeekData::FollowerData() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_follower;
}

QString CEdgeSeekData::FileName(const QDateTime &p_now)
{
    return p_now.toString("yyyyMMdd-hhmmss") + "-EdgeSeekDataFile.csv";
}

CKernelFileRecord CEdgeSeekData::Record(const QString &p_folder, const QDateTime &p_now) const
{
    // The pair lines end with their own line feed, so three more make three empty lines, also when
    // there are no card pairs.
    return CKernelFileRecord::NewFile(p_folder + "/" + FileName(p_now),
                                      PairLines(CardData()) + "\n\n\n" + PairLines(FollowerData()));
}
