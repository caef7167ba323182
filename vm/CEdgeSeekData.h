#pragma once

#include "vm/CKernelFileRecord.h"

#include <QMap>
#include <QString>

#include <mutex>

class IMCDevice;
class IZFDevice;
class QDateTime;

// What the card and the follower recorded where the follower's signal changed
// during an edge seek: pairs of numbers, key and value, kept in key order (a
// key read again takes the later value).  The edge-seek step empties both
// before a seek; the maps can be read from the devices and make a record of
// a CSV measurement log.  Any thread: one lock guards both maps.
class CEdgeSeekData
{
public:
    // At most this many words are read from either device.
    static constexpr int MostWords = 300;
    // The card's parameter register with the number of pairs, and the start
    // of the recorded words.
    static constexpr int CardCountRegister = 1576;
    static constexpr int CardDataRegister = 152;

    void Clear();
    // Each reads the number of pairs n, then min(2 n, 300) words, and keeps
    // the pairs.  A count below 1 or a read that fails or comes back short
    // keeps nothing.
    void ReadFromCard(IMCDevice &p_card);
    void ReadFromFollower(IZFDevice &p_follower);
    QMap<int, int> CardData() const;
    QMap<int, int> FollowerData() const;

    // The log's name for a save at p_now: "yyyyMMdd-hhmmss-EdgeSeekDataFile.csv".
    static QString FileName(const QDateTime &p_now);
    // The card's pairs, three empty lines, then the follower's pairs, one
    // "key,value" line each, as a new file of that name in p_folder; an
    // existing file of that name is kept, nothing written.
    CKernelFileRecord Record(const QString &p_folder, const QDateTime &p_now) const;

private:
    void keepPairs(const QList<int> &p_words, QMap<int, int> &p_into);

    mutable std::mutex m_mutex;
    QMap<int, int> m_card;
    QMap<int, int> m_follower;
};
