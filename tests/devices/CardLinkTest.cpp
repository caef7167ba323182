#include "CardPeer.h"
#include "DeviceTestSupport.h"

#include "devices/CardLink.h"
#include "devices/TcpStream.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

namespace {

using Fault = CardPeer::Fault;

class CardLinkTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        peer.setRegister(1004, 0x20240501);
        port = peer.start();
    }

    void open(int p_retries = 3, int p_timeoutMs = 1000)
    {
        ASSERT_EQ(link.Open(loopbackSettings(port, p_retries, p_timeoutMs)), 1);
    }

    int readRegister(int p_address, int &p_value)
    {
        QList<int> reply;
        const int result = link.cardTransaction({0x30, p_address, 1}, reply);
        if (result == 1)
            p_value = reply.at(3);
        return result;
    }

    CardPeer peer;
    int port = 0;
    CCardLink link;
};

} // namespace

TEST_F(CardLinkTest, ClosedLinkAnswersMinusTwoAndKeepsTheSequence)
{
    QList<int> reply;
    EXPECT_EQ(link.IsConnected(), -1);
    EXPECT_EQ(link.cardTransaction({0x30, 1004, 1}, reply), -2);
    EXPECT_EQ(link.sequence(), 0);
    EXPECT_EQ(link.Close(), 0);

    open();
    EXPECT_EQ(link.Close(), 1);
    EXPECT_EQ(link.IsConnected(), -1);
    EXPECT_EQ(link.cardTransaction({0x30, 1004, 1}, reply), -2);
    EXPECT_EQ(link.sequence(), 0);
}

TEST_F(CardLinkTest, ReadsAndWritesRegistersOfThePeer)
{
    open();
    EXPECT_EQ(link.IsConnected(), 1);
    int value = 0;
    ASSERT_EQ(readRegister(1004, value), 1);
    EXPECT_EQ(value, 0x20240501);

    QList<int> reply;
    ASSERT_EQ(link.cardTransaction({0x40, 1208, 2, 2500, -7}, reply), 1);
    EXPECT_EQ(peer.getRegister(1208), 2500);
    EXPECT_EQ(peer.getRegister(1212), -7);

    ASSERT_EQ(link.cardTransaction({0x30, 1208, 2}, reply), 1);
    EXPECT_EQ(reply, (QList<int>{0x30, 1208, 2, 2500, -7}));
    ASSERT_EQ(link.cardTransaction({0x20, 0, 3, 1, 2, 3}, reply), 1);
    ASSERT_EQ(link.cardTransaction({0x26, 512, 2, 0xAB, 0xCD}, reply), 1);

    const auto requests = peer.requests();
    ASSERT_EQ(requests.size(), 5u);
    for (size_t i = 0; i < requests.size(); ++i)
        EXPECT_EQ(requests[i].sequence, int(i)) << "one sequence number per exchange";
    EXPECT_EQ(requests[3].values, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(requests[4].address, 512);
    EXPECT_EQ(requests[4].values, (std::vector<int32_t>{0xAB, 0xCD}));
    EXPECT_EQ(link.sequence(), 5);
}

TEST_F(CardLinkTest, UnencodableRequestSendsNothingButAdvancesTheSequence)
{
    open();
    QList<int> reply;
    EXPECT_EQ(link.cardTransaction({0x40, 124, 3, 1, 2}, reply), -1002);
    EXPECT_EQ(link.cardTransaction({0x30, 124}, reply), -1001);
    EXPECT_EQ(link.sequence(), 2);
    int value = 0;
    ASSERT_EQ(readRegister(1004, value), 1);
    ASSERT_EQ(peer.requestCount(), 1);
    EXPECT_EQ(peer.requests()[0].sequence, 2);
}

TEST_F(CardLinkTest, ReplyCodesAfterEveryTry)
{
    struct Case
    {
        const char *what;
        Fault fault;
        int expected;
    };
    const Case cases[] = {
        {"exception code 2", Fault::Exception, 1002},
        {"reply to another function", Fault::WrongFunction, 2000},
        {"no reply", Fault::Drop, -2},
        {"stale sequence", Fault::StaleSequence, -2004},
    };
    for (const Case &c : cases) {
        // A try that gets no reply waits its time-out; every other try's reply
        // is waited for as long as a loaded machine may take to send it, so
        // that no reply is late for its try.
        const int timeoutMs = c.fault == Fault::Drop ? 300 : 60000;
        open(3, timeoutMs);
        peer.clearRequests();
        for (int i = 0; i < 3; ++i)
            peer.pushFault({c.fault, 0, 2});
        const uint16_t sequence = link.sequence();
        int value = 0;
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(readRegister(1004, value), c.expected) << c.what;
        // The last try's time-out may end before the peer has taken its frame.
        EXPECT_TRUE(peer.waitRequests(3, 60000)) << c.what;
        const auto requests = peer.requests();
        ASSERT_EQ(requests.size(), 3u) << c.what << ": one request per try";
        for (const auto &request : requests)
            EXPECT_EQ(request.sequence, sequence) << c.what << ": every try sends the same frame";
        EXPECT_EQ(link.sequence(), uint16_t(sequence + 1)) << c.what;
        if (c.fault == Fault::Drop) {
            EXPECT_GE(clock.elapsed(), 3 * timeoutMs - 30) << "each try waits its time-out";
        }
    }
}

TEST_F(CardLinkTest, NoTryWhenRetriesAreZero)
{
    open(0);
    int value = 0;
    EXPECT_EQ(readRegister(1004, value), 0);
    EXPECT_EQ(link.sequence(), 1);
    // Nothing was sent: the next exchange is the first request the peer sees.
    open(1);
    ASSERT_EQ(readRegister(1004, value), 1);
    ASSERT_EQ(peer.requestCount(), 1);
    EXPECT_EQ(peer.requests()[0].sequence, 1);
}

// A damaged, cut or split reply is retried (or reassembled) instead of being
// read past its end or accepted with a wrong CRC.
TEST_F(CardLinkTest, DamagedRepliesAreRetriedAndSplitRepliesReassembled)
{
    struct Case
    {
        const char *what;
        Fault fault;
        int requests;
    };
    const Case cases[] = {
        {"wrong CRC", Fault::CorruptCrc, 2},
        {"cut after 10 bytes", Fault::Truncate, 2},
        {"one byte per read", Fault::Split, 1},
        {"late within the time-out", Fault::Delay, 1},
    };
    // The split reply trickles in over a few hundred milliseconds on a slow
    // machine; the time-out leaves it room so that only damage causes a retry.
    open(3, 5000);
    for (const Case &c : cases) {
        peer.clearRequests();
        peer.pushFault({c.fault, 100, 0});
        int value = 0;
        EXPECT_EQ(readRegister(1004, value), 1) << c.what;
        EXPECT_EQ(value, 0x20240501) << c.what;
        EXPECT_EQ(peer.requestCount(), c.requests) << c.what;
    }
    // Nothing of a damaged reply is left for the next exchange.
    peer.clearRequests();
    int value = 0;
    EXPECT_EQ(readRegister(1004, value), 1);
    EXPECT_EQ(peer.requestCount(), 1);
}

// The peer holds its reply past the exchange's time-out and sends it only
// then, and the next exchange starts once the reply lies in the link's
// socket: late, and in the way, whatever the machine's speed.
TEST_F(CardLinkTest, LateReplyOfAnEarlierExchangeDoesNotPoisonTheNext)
{
    open(1, 200);
    peer.pushFault({Fault::Hold, 0, 0});
    int value = 0;
    EXPECT_EQ(readRegister(1004, value), -2);
    peer.releaseHeldReply();
    ASSERT_TRUE(peer.waitReplies(1, 60000)) << "the late reply reached the link";
    peer.setRegister(1004, 77);
    EXPECT_EQ(readRegister(1004, value), 1);
    EXPECT_EQ(value, 77);
}

// Every try of one exchange sends the same frame, so a device tells a try
// whose reply was lost from a new exchange by its sequence number: the card
// and the follower peers answer a further try of a write they took without
// taking it again (a relative move run twice would move twice), and take the
// same write again in a new exchange.  The tries are many, so that a reply
// late for its try is taken by a later one.
TEST(CardPeerTries, AFurtherTryOfATakenWriteIsAnsweredWithoutBeingTakenAgain)
{
    const struct
    {
        const char *what;
        int stride;
        bool cardModel;
    } peers[] = {{"card", 4, true}, {"follower", 2, false}};
    // A relative move by 5 pulses in X and -3 in B.
    const QList<int> move{0x40, 116, 7, 100, 200, 0, 5, 0, 0, -3};
    for (const auto &p : peers) {
        SCOPED_TRACE(p.what);
        CardPeer peer(p.stride, p.cardModel);
        std::atomic<int> taken{0};
        peer.setWriteHook([&taken](const CardPeer::Request &, std::map<int, int32_t> &) { ++taken; });
        CCardLink link;
        ASSERT_EQ(link.Open(loopbackSettings(peer.start(), 200, 300)), 1);
        peer.pushFault({Fault::Drop, 0, 0});
        QList<int> reply;
        ASSERT_EQ(link.cardTransaction(move, reply), 1);
        ASSERT_EQ(link.cardTransaction({0x30, 116, 1}, reply), 1);
        EXPECT_EQ(taken, 1);
        const std::vector<CardPeer::Request> tries = peer.requests();
        ASSERT_GE(tries.size(), 3u) << "the first try's reply was lost";
        EXPECT_FALSE(tries[0].repeated);
        EXPECT_TRUE(tries[1].repeated);
        EXPECT_EQ(tries[1].sequence, tries[0].sequence);
        EXPECT_EQ(peer.writes().size(), 1u);
        if (p.cardModel) {
            EXPECT_EQ(peer.getRegister(1032), 5);
            EXPECT_EQ(peer.getRegister(1044), -3);
        }

        ASSERT_EQ(link.cardTransaction(move, reply), 1);
        EXPECT_EQ(taken, 2) << "a new exchange is taken";
        EXPECT_EQ(peer.writes().size(), 2u);
        if (p.cardModel) {
            EXPECT_EQ(peer.getRegister(1032), 10);
            EXPECT_EQ(peer.getRegister(1044), -6);
        }
    }
}

TEST_F(CardLinkTest, RecoversWhenThePeerDropsAndComesBack)
{
    open(2, 60000);
    int value = 0;
    ASSERT_EQ(readRegister(1004, value), 1);

    peer.stop();
    EXPECT_LT(readRegister(1004, value), 0);
    EXPECT_EQ(link.IsConnected(), 0);
    EXPECT_EQ(readRegister(1004, value), -2) << "a lost link answers at once";
    EXPECT_EQ(link.Open(loopbackSettings(port, 2, 300)), 0) << "nobody listens";

    peer.start(port);
    const uint16_t sequence = link.sequence();
    ASSERT_EQ(link.Open(loopbackSettings(port, 2, 60000)), 1);
    EXPECT_EQ(link.IsConnected(), 1);
    ASSERT_EQ(readRegister(1004, value), 1);
    EXPECT_EQ(value, 0x20240501);
    EXPECT_EQ(peer.requests().back().sequence, sequence) << "reconnecting keeps the sequence";
}

TEST_F(CardLinkTest, ReopensAfterThePeerClosesTheConnection)
{
    open(2, 60000);
    peer.pushFault({Fault::Close, 0, 0});
    int value = 0;
    EXPECT_LT(readRegister(1004, value), 0);
    EXPECT_EQ(link.IsConnected(), 0);
    ASSERT_EQ(link.Open(loopbackSettings(port, 2, 60000)), 1);
    ASSERT_EQ(readRegister(1004, value), 1);
    EXPECT_EQ(value, 0x20240501);
}

TEST_F(CardLinkTest, ConcurrentExchangesNeverInterleave)
{
    open();
    std::vector<std::thread> callers;
    std::atomic<int> failures{0};
    for (int t = 0; t < 3; ++t)
        callers.emplace_back([&, t] {
            for (int i = 0; i < 40; ++i) {
                QList<int> reply;
                if (link.cardTransaction({0x40, 2000 + 4 * t, 1, i}, reply) != 1)
                    ++failures;
            }
        });
    for (auto &caller : callers)
        caller.join();
    EXPECT_EQ(failures, 0);
    std::set<int> sequences;
    for (const auto &request : peer.requests())
        sequences.insert(request.sequence);
    EXPECT_EQ(sequences.size(), 120u);
    EXPECT_EQ(peer.getRegister(2008), 39);
}

TEST(ConnectWithRetriesTest, GivesUpAfterItsTries)
{
    CardPeer probe;
    const int port = probe.start();
    probe.stop(); // a port nobody listens on now
    CDeviceSettings settings = loopbackSettings(port);
    settings.ConnRetries = 3;
    settings.RetryInterval = 100;
    TcpStream stream;
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(connectWithRetries(stream, settings), 0);
    EXPECT_GE(clock.elapsed(), 2 * 100 - 10) << "three tries, two pauses";
    settings.ConnRetries = 0;
    EXPECT_EQ(connectWithRetries(stream, settings), 0);
    settings.address = "not an address";
    settings.ConnRetries = 1;
    EXPECT_EQ(connectWithRetries(stream, settings), 0);
}

// A record nobody filled (a driver's copy before its first Open) still
// connects, a second per try, twice, and sends nothing.
TEST_F(CardLinkTest, AnUnfilledRecordConnectsAndSendsNothing)
{
    const CDeviceSettings unfilled;
    const struct
    {
        const char *field;
        int value;
        int expected;
    } fields[] = {
        {"port", unfilled.port, 0},
        {"ConnTimeout", unfilled.ConnTimeout, 1000},
        {"ConnRetries", unfilled.ConnRetries, 2},
        {"SendRecvTimeout", unfilled.SendRecvTimeout, 0},
        {"SendRecvRetries", unfilled.SendRecvRetries, 0},
        {"RetryInterval", unfilled.RetryInterval, 100},
        {"BaudRate", unfilled.BaudRate, 9600},
    };
    for (const auto &f : fields)
        EXPECT_EQ(f.value, f.expected) << f.field;
    EXPECT_TRUE(unfilled.address.isEmpty());

    CDeviceSettings settings;
    settings.address = "127.0.0.1";
    settings.port = port;
    ASSERT_EQ(link.Open(settings), 1);
    int value = 0;
    EXPECT_EQ(readRegister(1004, value), 0);
    EXPECT_EQ(peer.requestCount(), 0);
}
