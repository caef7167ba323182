// The edge-seek data the card and the follower record, read from the card
// and follower peers, and its CSV log.

#include "MachineWithPeers.h"
#include "Tools/AppDirs.h"
#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"
#include "vm/CEdgeSeekData.h"

#include <QDateTime>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Fills the registers of the two peers with key and value words, has the machine read them into
// one map per device, and checks the maps and the CSV file made from them. A read first takes the
// pair count and then the words, two for each pair. The maps are ordered by key, which decides the
// order of the lines in the file.
constexpr int CardPairCount = 1576;
constexpr int CardPairWords = 152;
constexpr int FollowerPairCount = 1068;
constexpr int FollowerPairWords = 104;

class EdgeSeekDataRead : public MachineWithPeers
{
protected:
    // Word i of the recorded data: key 2 i / 2 + 1, value - (i + 1) x 10.
    static void Record(CardPeer &p_peer, int p_first, int p_stride, int p_words)
    {
        // Even words are keys and odd words are values: words 0 and 1 give the pair 1, -20, and
        // words 298 and 299 give 150, -3000.
        for (int i = 0; i < p_words; ++i)
            p_peer.setRegister(p_first + p_stride * i, i % 2 ? -(i + 1) * 10 : i / 2 + 1);
    }
    // Adds up the sizes of the requests that start at this register, so the sum covers a read done
    // in several parts and any repeated tries.
    static int WordsRead(CardPeer &p_peer, int p_register)
    {
        int words = 0;
        for (const CardPeer::Request &request : p_peer.exchanges())
            if (request.address == p_register)
                words += request.count;
        return words;
    }
};

} // namespace

// Both peers offer 200 complete pairs, yet only 150 are taken. The limit therefore comes from the
// reader and not from a lack of data.
TEST_F(EdgeSeekDataRead, TwoHundredPairsReadThreeHundredWordsFromEachDevice)
{
    cardPeer.setRegister(CardPairCount, 200);
    followerPeer.setRegister(FollowerPairCount, 200);
    Record(cardPeer, CardPairWords, 4, 400);
    Record(followerPeer, FollowerPairWords, 2, 400);
    machine.ReadCardEdgeSeekData();
    machine.ReadFollowerEdgeSeekData();
    EXPECT_EQ(WordsRead(cardPeer, CardPairWords), 300);
    EXPECT_EQ(WordsRead(followerPeer, FollowerPairWords), 300);
    for (const QMap<int, int> &pairs : {machine.EdgeSeekData().CardData(), machine.EdgeSeekData().FollowerData()}) {
        ASSERT_EQ(pairs.size(), 150);
        EXPECT_EQ(pairs.firstKey(), 1);
        EXPECT_EQ(pairs.value(1), -20);
        EXPECT_EQ(pairs.lastKey(), 150);
        EXPECT_EQ(pairs.value(150), -3000);
    }
}

TEST_F(EdgeSeekDataRead, ARepeatedKeyKeepsTheLaterValue)
{
    cardPeer.setRegister(CardPairCount, 3);
    // The words form the pairs 5/50, 2/20 and 5/55. The third overwrites the first, which leaves
    // two entries.
    const int words[] = {5, 50, 2, 20, 5, 55};
    for (int i = 0; i < 6; ++i)
        cardPeer.setRegister(CardPairWords + 4 * i, words[i]);
    machine.ReadCardEdgeSeekData();
    const QMap<int, int> expected{{2, 20}, {5, 55}};
    EXPECT_EQ(machine.EdgeSeekData().CardData(), expected);
}

TEST_F(EdgeSeekDataRead, ACountBelowOneReadsNothingFromEitherDevice)
{
    // Valid words are in place, so the empty maps below can only result from the count.
    Record(cardPeer, CardPairWords, 4, 10);
    Record(followerPeer, FollowerPairWords, 2, 10);
    for (int count : {0, -3}) {
        cardPeer.setRegister(CardPairCount, count);
        followerPeer.setRegister(FollowerPairCount, count);
        machine.ReadCardEdgeSeekData();
        machine.ReadFollowerEdgeSeekData();
        EXPECT_EQ(WordsRead(cardPeer, CardPairWords), 0) << count;
        EXPECT_EQ(WordsRead(followerPeer, FollowerPairWords), 0) << count;
        EXPECT_TRUE(machine.EdgeSeekData().CardData().isEmpty()) << count;
        EXPECT_TRUE(machine.EdgeSeekData().FollowerData().isEmpty()) << count;
    }
}

TEST_F(EdgeSeekDataRead, AReadThatFailsOrComesBackShortKeepsNothing)
{
    Record(cardPeer, CardPairWords, 4, 10);
    // A count of 5 asks for ten words, all of which the peer holds.
    cardPeer.setRegister(CardPairCount, 5);
    // The count goes through, then every try of the words is refused.
    cardPeer.pushFault({});
    for (int i = 0; i < 3; ++i) // the link's three tries
        cardPeer.pushFault({CardPeer::Fault::Exception, 0, 2});
    machine.ReadCardEdgeSeekData();
    EXPECT_TRUE(machine.EdgeSeekData().CardData().isEmpty());

    // A well-formed reply that holds one word fewer than asked.
    cardPeer.clearRequests();
    // The queue must match the exchanges one by one: one entry for the count, then three for the
    // tries at the words. A surplus entry would hit a later exchange.
    cardPeer.pushFault({});
    for (int i = 0; i < 3; ++i)
        cardPeer.pushFault({CardPeer::Fault::ShortCount});
    machine.ReadCardEdgeSeekData();
    // Shows that the words were really asked for, so the empty map means a rejected reply and not
    // a skipped read.
    EXPECT_GT(WordsRead(cardPeer, CardPairWords), 0);
    EXPECT_TRUE(machine.EdgeSeekData().CardData().isEmpty());
}

TEST_F(EdgeSeekDataRead, TheLogHoldsTheCardsPairsThreeEmptyLinesThenTheFollowersAndASecondSaveKeepsTheFirstFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The keys are recorded as 9 and then 3, but the file lists 3 first because the map sorts
    // them.
    cardPeer.setRegister(CardPairCount, 2);
    for (int i = 0; i < 4; ++i)
        cardPeer.setRegister(CardPairWords + 4 * i, std::vector<int>{9, -1, 3, 30}[size_t(i)]);
    followerPeer.setRegister(FollowerPairCount, 1);
    followerPeer.setRegister(FollowerPairWords, 4);
    followerPeer.setRegister(FollowerPairWords + 2, 44);
    machine.ReadCardEdgeSeekData();
    machine.ReadFollowerEdgeSeekData();

    const QDateTime when(QDate(2026, 3, 4), QTime(5, 6, 7));
    ASSERT_TRUE(machine.EdgeSeekData().Record(folder.path(), when).Write());
    const QString path = folder.path() + "/20260304-050607-EdgeSeekDataFile.csv";
    EXPECT_EQ(TextFileLines(path), (QStringList{"3,30", "9,-1", "", "", "", "4,44"}));

    machine.EdgeSeekData().Clear();
    // The file name goes down to seconds, so 900 ms later it is still the same. The write reports
    // false and leaves the first file untouched, although the data has been cleared meanwhile.
    EXPECT_FALSE(machine.EdgeSeekData().Record(folder.path(), when.addMSecs(900)).Write());
    EXPECT_EQ(TextFileLines(path), (QStringList{"3,30", "9,-1", "", "", "", "4,44"}));

    // The machine's own save goes into the system log folder, named by the time.
    const QDateTime before = QDateTime::currentDateTime();
    machine.SaveEdgeSeekData();
    const QDateTime after = QDateTime::currentDateTime();
    // Waits for the console before looking for the file on disk.
    ASSERT_TRUE(machine.Console().WaitWritten(VMPatienceMs));
    EXPECT_TRUE(QFile::exists(GetSysLoggerDir() + "/" + CEdgeSeekData::FileName(before)) ||
                QFile::exists(GetSysLoggerDir() + "/" + CEdgeSeekData::FileName(after)));
}
