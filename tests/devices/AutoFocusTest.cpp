// The auto-focus head's driver against a Modbus RTU device on 127.0.0.1 that
// decodes the frames on its own: register writes as pairs of 16-bit
// registers, status and parameter reads, and the exchange codes of damaged,
// foreign and refused replies.

#include "DeviceTestSupport.h"
#include "ModbusRtuPeer.h"
#include "WaitFor.h"

#include "devices/ModbusRtuFrame.h"
#include "devices/ModbusRtuLink.h"
#include "devices/PRXSerialAFDevice.h"

#include <QTest>

#include <functional>

#include <gtest/gtest.h>

namespace {

using RtuFault = ModbusRtuPeer::Fault;

// Appends the checksum low byte first, the order Modbus RTU sends it in: the bytes 01 11 00 65 00
// 02 end in 6C 17, so the sum is 0x176C. The sum comes from the peer's own function, so the
// expected frames don't rest on the driver's arithmetic.
std::vector<uint8_t> withCrc(std::vector<uint8_t> p_bytes)
{
    const uint16_t crc = peerCrc(p_bytes.data(), p_bytes.size());
    p_bytes.push_back(uint8_t(crc & 0xFF));
    p_bytes.push_back(uint8_t(crc >> 8));
    return p_bytes;
}

// The size is passed explicitly because frames hold zero bytes, at which a plain C string would
// end.
QByteArray bytesOf(const std::vector<uint8_t> &p_bytes)
{
    return QByteArray(reinterpret_cast<const char *>(p_bytes.data()), int(p_bytes.size()));
}

// A reply is waited for as long as a loaded machine may take to send it; a
// case whose tries get no reply opens the head again with a short time-out.
constexpr int PatientTimeoutMs = 60000;
constexpr int ShortTimeoutMs = 300;

// Gives each test a fresh peer and a head already opened on it with three tries per exchange. The
// peer is declared before the head, so it outlives the head on destruction. GoogleTest runs
// TearDown even when the assertion in SetUp fails, so Close may meet a head that never opened.
class AutoFocus : public ::testing::Test
{
protected:
    void SetUp() override
    {
        port = peer.start();
        ASSERT_EQ(head.Open(loopbackSettings(port, 3, PatientTimeoutMs)), 1);
    }
    void TearDown() override { head.Close(); }

    // The newest request the peer took, by value. With none taken it is a default-constructed one,
    // so the caller's comparison is still defined instead of reading the back of an empty vector.
    ModbusRtuPeer::Request lastRequest()
    {
        const std::vector<ModbusRtuPeer::Request> requests = peer.requests();
        return requests.empty() ? ModbusRtuPeer::Request() : requests.back();
    }

    ModbusRtuPeer peer;
    int port = 0;
    PRXSerialAFDevice head;
};

} // namespace

TEST_F(AutoFocus, AValueIsWrittenAsTwoRegistersLowHalfFirst)
{
    // 0x00012345 splits into 0x2345 for register 100 and 0x0001 for register 101. Inside a
    // register the high byte still goes first, hence 23 45 00 01 after the byte count 4.
    EXPECT_EQ(head.WriteRegister(100, 0x00012345, 0), 1);
    EXPECT_EQ(lastRequest().bytes, withCrc({0x01, 0x10, 0x00, 0x64, 0x00, 0x02, 0x04, 0x23, 0x45, 0x00, 0x01}));
    EXPECT_EQ(peer.getRegister(100), 0x2345);
    EXPECT_EQ(peer.getRegister(101), 0x0001);

    // Each value takes two registers, so the second starts at 202. -2 is 0xFFFFFFFE and shows that
    // the sign survives the split into 0xFFFE and 0xFFFF.
    EXPECT_EQ(head.WriteRegisters(200, {-2, 0x7FFF0001}, 0), 1);
    EXPECT_EQ(lastRequest().values, (std::vector<uint16_t>{0xFFFE, 0xFFFF, 0x0001, 0x7FFF}));
    int value = 0;
    EXPECT_EQ(head.ReadRegisters(202, value), 1);
    EXPECT_EQ(value, 0x7FFF0001);
    EXPECT_EQ(lastRequest().bytes, withCrc({0x01, 0x03, 0x00, 0xCA, 0x00, 0x02}));
}

TEST_F(AutoFocus, TheStatusBlockFillsTheCache)
{
    // The values run from -5 to 839995. Most don't fit 16 bits, so a lost or swapped register half
    // would show, and no two are alike, so a shifted index would too.
    for (int i = 0; i < 13; ++i)
        peer.setValue(1000 + 2 * i, 70000 * i - 5);
    EXPECT_EQ(head.UpdateStatus(), 1);
    const ModbusRtuPeer::Request request = lastRequest();
    EXPECT_EQ(request.function, 3);
    EXPECT_EQ(request.address, 1000);
    EXPECT_EQ(request.count, 26);
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(head.GetStatusValue(0, i), 70000 * i - 5) << i;
    // The state code is status value 4 (70000 * 4 - 5), and the run state is the pair of values 5
    // and 6.
    EXPECT_EQ(head.GetStateCode(), 279995);
    int state[2] = {0, 0};
    head.GetRunState(state);
    EXPECT_EQ(state[0], 349995);
    EXPECT_EQ(state[1], 419995);
    // An index past the 13 values and a block number other than 0 (status) and 1 (parameters) both
    // read as 0.
    EXPECT_EQ(head.GetStatusValue(0, 13), 0);
    EXPECT_EQ(head.GetStatusValue(2, 0), 0);
}

TEST_F(AutoFocus, TheFirstParameterCountsTheParametersRead)
{
    struct Case
    {
        int32_t first;
        int registers;
    };
    // The low half of both first values is zero, so the count has to come from the high half:
    // 0x0030 leads to 24 registers, or 12 values, and 0x0190 to 42 registers, or 21 values, as
    // many as the peer is given.
    for (const Case &c : {Case{0x00300000, 24}, Case{0x01900000, 42}}) {
        peer.setValue(2000, c.first);
        for (int j = 1; j < 21; ++j)
            peer.setValue(2000 + 2 * j, -j);
        EXPECT_EQ(head.UpdateParams(), 1);
        EXPECT_EQ(lastRequest().address, 2000);
        EXPECT_EQ(lastRequest().count, c.registers) << std::hex << c.first;
        EXPECT_EQ(head.GetStatusValue(1, 0), c.first);
        // The last value inside the block read: index 11 holds -11 in the first case, index 20
        // holds -20 in the second.
        EXPECT_EQ(head.GetStatusValue(1, c.registers / 2 - 1), -(c.registers / 2 - 1));
    }
}

TEST_F(AutoFocus, DamagedForeignAndRefusedRepliesGiveTheirCodes)
{
    struct Case
    {
        RtuFault fault;
        int exceptionCode;
        int expected;
    };
    // Drop stays last: it reopens the head with the short time-out, which the cases before it must
    // not run under.
    const Case cases[] = {
        {RtuFault::CorruptCrc, 0, -2001},
        {RtuFault::OtherUnit, 0, -2003},
        {RtuFault::Exception, 2, 1002},
        {RtuFault::WrongFunction, 0, 2000},
        {RtuFault::Drop, 0, -2},
    };
    for (const Case &c : cases) {
        // With the patient time-out three unanswered tries would take three minutes; with this one
        // they take about a second.
        if (c.fault == RtuFault::Drop)
            ASSERT_EQ(head.Open(loopbackSettings(port, 3, ShortTimeoutMs)), 1);
        peer.clearRequests();
        // One fault for each try. With fewer, a later try would be answered properly and the call
        // would return 1, as the write to register 300 below shows.
        for (int i = 0; i < 3; ++i)
            peer.pushFault({c.fault, c.exceptionCode});
        int value = 0;
        EXPECT_EQ(head.ReadRegisters(2000, value), c.expected) << int(c.fault);
        // The last try's time-out may end before the peer has taken its frame.
        EXPECT_TRUE(PollFor([&] { return peer.requests().size() >= 3u; }, 60000)) << int(c.fault);
        EXPECT_EQ(peer.requests().size(), 3u) << "every try sent, fault " << int(c.fault);
    }

    // Back to the patient time-out, so that a slow machine can't turn the retry and the split
    // reply into time-outs.
    ASSERT_EQ(head.Open(loopbackSettings(port, 3, PatientTimeoutMs)), 1);
    peer.pushFault({RtuFault::CorruptCrc});
    EXPECT_EQ(head.WriteRegister(300, 7, 0), 1); // the second try is answered whole
    EXPECT_EQ(peer.getRegister(300), 7);

    peer.pushFault({RtuFault::Split});
    peer.setValue(400, 123456789);
    int value = 0;
    EXPECT_EQ(head.ReadRegisters(400, value), 1); // a reply in pieces is gathered
    EXPECT_EQ(value, 123456789);
}

// A device that answers with a function the request did not have: the reply
// is gathered whole by its own length, so it is a mismatch (2000), not a
// damaged frame.
TEST_F(AutoFocus, AReplyOfAnotherFunctionIsAMismatchWhateverItsLayout)
{
    // The write of 1 to register 101 answered by function 0x11.
    EXPECT_EQ(withCrc({0x01, 0x11, 0x00, 0x65, 0x00, 0x02}),
              (std::vector<uint8_t>{0x01, 0x11, 0x00, 0x65, 0x00, 0x02, 0x6C, 0x17}));

    const struct
    {
        const char *what;
        std::function<int(PRXSerialAFDevice &)> call;
        int replyFunction;
    } cases[] = {
        {"write answered by 0x11", [](auto &d) { return d.WriteRegister(101, 1, 0); }, 0x11},
        {"write answered by 0x30", [](auto &d) { return d.WriteRegister(101, 1, 0); }, 0x30},
        {"read answered by 0x04", [](auto &d) { int v = 0; return d.ReadRegisters(2000, v); }, 0x04},
        {"read answered by 0x30", [](auto &d) { int v = 0; return d.ReadRegisters(2000, v); }, 0x30},
    };
    // A mismatch is retried like a damaged frame, so three wrong answers are needed before 2000
    // comes back. Each try gets a reply here, so the count is read without polling, unlike the
    // dropped replies above.
    for (const auto &c : cases) {
        peer.clearRequests();
        for (int i = 0; i < 3; ++i)
            peer.pushFault({RtuFault::OtherFunction, 0, c.replyFunction});
        EXPECT_EQ(c.call(head), 2000) << c.what;
        EXPECT_EQ(peer.requests().size(), 3u) << c.what;
    }
}

TEST(ModbusRtuLink, AReplyToA0x30RequestIsGatheredWhole)
{
    ModbusRtuPeer peer;
    CModbusRtuLink link;
    // A single try, so one pushed fault decides the outcome of an exchange.
    ASSERT_EQ(link.Open(loopbackSettings(peer.start(), 1, PatientTimeoutMs)), 1);
    peer.setRegister(2000, 0x1234);
    peer.setRegister(2001, 0x5678);

    QList<int> reply;
    EXPECT_EQ(link.rtuTransaction({ModbusRtu::ReadRegistersAlt, 2000, 2}, reply), 1);
    // For function 0x30 the list holds only the function and the byte count; the register values
    // are not in it, whereas a reply to function 3 lists them.
    EXPECT_EQ(reply, (QList<int>{0x30, 4}));

    const struct
    {
        int replyFunction;
        int expected;
    } others[] = {{ModbusRtu::ReadRegisters, 2000}, {0x11, 2000}, {0x41, 2000}};
    for (const auto &c : others) {
        peer.pushFault({RtuFault::OtherFunction, 0, c.replyFunction});
        EXPECT_EQ(link.rtuTransaction({ModbusRtu::ReadRegistersAlt, 2000, 2}, reply), c.expected) << c.replyFunction;
    }
    link.Close();
}

TEST_F(AutoFocus, AFailedStatusRefreshMarksTheStateCode)
{
    // Value 4 of the status block, at register 1008, is the one GetStateCode returns.
    peer.setValue(1000 + 2 * 4, 12);
    ASSERT_EQ(head.UpdateStatus(), 1);
    EXPECT_EQ(head.GetStateCode(), 12);
    for (int i = 0; i < 3; ++i)
        peer.pushFault({RtuFault::Exception, 4});
    // The refresh reports plain failure as 0, not the exchange's code, and the state code turns
    // from the cached 12 into -1, so a stale state can't pass for a current one.
    EXPECT_EQ(head.UpdateStatus(), 0);
    EXPECT_EQ(head.GetStateCode(), -1);

    // Unanswered: the opening clears the cache, the failed refresh marks it.
    ASSERT_EQ(head.Open(loopbackSettings(port, 3, ShortTimeoutMs)), 1);
    EXPECT_EQ(head.GetStateCode(), 0);
    for (int i = 0; i < 3; ++i)
        peer.pushFault({RtuFault::Drop});
    EXPECT_EQ(head.UpdateStatus(), 0);
    EXPECT_EQ(head.GetStateCode(), -1);
}

TEST_F(AutoFocus, ConnectionStatesAndOpenClearsTheCaches)
{
    peer.setValue(1000, 99);
    ASSERT_EQ(head.UpdateStatus(), 1);
    ASSERT_EQ(head.Open(loopbackSettings(port, 3, 300)), 1);
    EXPECT_EQ(head.GetStatusValue(0, 0), 0);
    EXPECT_EQ(head.IsConnected(), 1);

    // IsConnected tells three states apart: 1 open, -1 closed by the caller, 0 lost from the other
    // side. A read on a closed head gives -2, the same code as an unanswered one, and a second
    // Close returns 0.
    EXPECT_EQ(head.Close(), 1);
    EXPECT_EQ(head.IsConnected(), -1);
    int value = 0;
    EXPECT_EQ(head.ReadRegisters(1000, value), -2);
    EXPECT_EQ(head.Close(), 0);

    ASSERT_EQ(head.Open(loopbackSettings(port, 3, 300)), 1);
    peer.stop();
    // qWaitFor handles events while it waits, so a disconnect delivered through the event loop can
    // arrive; PollFor would not let it. Opening has set the state code to 0, so the -1 below comes
    // from the loss, without a refresh.
    EXPECT_TRUE(QTest::qWaitFor([&] { return head.IsConnected() == 0; }, 10000));
    EXPECT_EQ(head.GetStateCode(), -1);
}

TEST(ModbusRtuFrame, RequestsAreEncodedOrRefused)
{
    QByteArray frame;
    EXPECT_EQ(buildRtuFrame({3, 1000, 26}, frame), 1);
    EXPECT_EQ(frame, bytesOf(withCrc({0x01, 0x03, 0x03, 0xE8, 0x00, 0x1A})));
    // Function 0x26 has a layout of its own: a four-byte address and a two-byte count, both low
    // byte first, then one byte per value. 0x1CD is cut to its low byte 0xCD.
    EXPECT_EQ(buildRtuFrame({0x26, 0x01020304, 2, 0xAB, 0x1CD}, frame), 1);
    EXPECT_EQ(frame, bytesOf(withCrc({0x01, 0x26, 0x04, 0x03, 0x02, 0x01, 0x02, 0x00, 0xAB, 0xCD})));
    // Refused with -2 because the count says three registers and only two values follow; the next
    // request lacks its count and gives -1.
    EXPECT_EQ(buildRtuFrame({16, 0, 3, 1, 2}, frame), -2);
    EXPECT_EQ(buildRtuFrame({3, 0}, frame), -1);
}

// A parsed reply starts with its function. A read adds the byte count and the registers, a write
// the address and count, an exception its code. Failures are -1 for a frame too short or with a
// wrong checksum, -2 for a length that doesn't fit the function, and -3 for a unit other than 1.
TEST(ModbusRtuFrame, RepliesAreDecodedOrRejected)
{
    QList<int> reply;
    EXPECT_EQ(parseRtuFrame(bytesOf(withCrc({0x01, 0x03, 0x04, 0x12, 0x34, 0xFF, 0xFE})), reply), 1);
    EXPECT_EQ(reply, (QList<int>{3, 4, 0x1234, 0xFFFE}));
    EXPECT_EQ(parseRtuFrame(bytesOf(withCrc({0x01, 0x10, 0x00, 0x64, 0x00, 0x02})), reply), 1);
    EXPECT_EQ(reply, (QList<int>{16, 100, 2}));
    EXPECT_EQ(parseRtuFrame(bytesOf(withCrc({0x01, 0x83, 0x02})), reply), 1);
    EXPECT_EQ(reply, (QList<int>{0x83, 2}));

    EXPECT_EQ(parseRtuFrame(QByteArray("\x01\x03", 2), reply), -1);
    EXPECT_EQ(parseRtuFrame(bytesOf(withCrc({0x01, 0x03, 0x04, 0x12, 0x34})), reply), -2); // byte count says 4
    EXPECT_EQ(parseRtuFrame(bytesOf(withCrc({0x01, 0x10, 0x00})), reply), -2);           // write reply cut short
    EXPECT_EQ(parseRtuFrame(bytesOf(withCrc({0x02, 0x83, 0x02})), reply), -3);
    std::vector<uint8_t> spoiled = withCrc({0x01, 0x83, 0x02});
    // Flips one bit of the checksum's high byte and leaves the contents intact, so only the
    // checksum test can reject the frame.
    spoiled.back() ^= 1;
    EXPECT_EQ(parseRtuFrame(bytesOf(spoiled), reply), -1);

    const QByteArray other = bytesOf(withCrc({0x01, 0x11, 0x00, 0x65, 0x00, 0x02}));
    // A function the parser has no layout for is still accepted, so that the exchange can report a
    // mismatch instead of damage.
    EXPECT_EQ(parseRtuFrame(other, reply), 1);
    EXPECT_EQ(reply, (QList<int>{0x11, 0}));
}

TEST(ModbusRtuFrame, AReplyEndsWhereItsOwnFunctionSays)
{
    const QByteArray other = bytesOf(withCrc({0x01, 0x11, 0x00, 0x65, 0x00, 0x02}));
    const QByteArray read30 = bytesOf(withCrc({0x01, 0x30, 0x04, 0x12, 0x34, 0x56, 0x78}));
    const struct
    {
        const char *what;
        QByteArray bytes;
        // The full frame length with unit and checksum, or 0 while bytes are still to come. The
        // 0x30 reply is 3 bytes of head, 4 of data and 2 of checksum, 9 in all; bytes after the
        // end of a frame are not counted.
        int size;
    } cases[] = {
        {"write reply", bytesOf(withCrc({0x01, 0x10, 0x00, 0x64, 0x00, 0x02})), 8},
        {"exception", bytesOf(withCrc({0x01, 0x90, 0x02})), 5},
        {"another function", other, 8},
        {"another function, not all come", other.left(7), 0},
        {"another function and more bytes", other + QByteArray("\x01\x03", 2), 8},
        {"a 0x30 reply", read30, 9},
        {"one byte", QByteArray("\x01", 1), 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rtuReplySize(c.bytes), c.size) << c.what;
}
