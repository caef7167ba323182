/*
 * Checks the frame codec on byte arrays alone, with no socket: the CRC, the building of requests,
 * the parsing of replies, the size and integrity checks and the sorting of result codes. Expected
 * requests are written out byte by byte, while replies come from replyFrame. That helper computes
 * its CRC with the same crc16Modbus the codec's tests rely on, so the first test pins the CRC to
 * fixed values independently.
 */
#include "devices/CardFrame.h"
#include "devices/Crc16Modbus.h"

#include <gtest/gtest.h>

namespace {

// Takes int so that bytes above 127, such as 0xEC, need no cast at the call: in a list of char
// they would be a narrowing error.
QByteArray frameBytesOf(std::initializer_list<int> p_bytes)
{
    QByteArray bytes;
    for (int byte : p_bytes)
        bytes.append(char(byte));
    return bytes;
}

// A reply frame laid out by hand: sequence, CRC (high byte first), length, 0, function, body.
QByteArray replyFrame(int p_sequence, int p_function, const QByteArray &p_body)
{
    QByteArray frame = frameBytesOf({p_sequence >> 8, p_sequence & 0xFF, 0, 0});
    // The length counts the 0 byte and the function besides the body: a 6-byte body gives 8, and
    // the whole frame is 6 + 8 = 14 bytes.
    const int length = 2 + p_body.size();
    frame += frameBytesOf({length >> 8, length & 0xFF, 0, p_function});
    frame += p_body;
    // The CRC runs from the length field to the end, so it can only be computed once the body is
    // in place. The sequence is not covered by it.
    const uint16_t crc = crc16Modbus(frame.mid(4));
    frame[2] = char(crc >> 8);
    frame[3] = char(crc & 0xFF);
    return frame;
}

} // namespace

TEST(Crc16ModbusTest, MatchesTheCatalogueCheckValues)
{
    EXPECT_EQ(crc16Modbus(QByteArray("123456789")), 0x4B37);
    // The read-holding-registers request 01 03 00 00 00 0A carries C5 CD (low byte first on RTU).
    EXPECT_EQ(crc16Modbus(frameBytesOf({0x01, 0x03, 0x00, 0x00, 0x00, 0x0A})), 0xCDC5);
    // With no byte to work on, the CRC's start value comes back unchanged.
    EXPECT_EQ(crc16Modbus(QByteArray()), 0xFFFF);
}

TEST(CardFrameTest, ReadOfOneRegisterIsTheDocumentedFourteenBytes)
{
    QByteArray frame;
    ASSERT_EQ(buildCardFrame({0x30, 1004, 1}, frame, 0), 1);
    // Length 8 is 2 + 4 address bytes + 2 count bytes. The length goes high byte first, but
    // address and count go low byte first: 1004 is 0x3EC, hence EC 03 00 00.
    const QByteArray tail = frameBytesOf({0x00, 0x08, 0x00, 0x30, 0xEC, 0x03, 0x00, 0x00, 0x01, 0x00});
    ASSERT_EQ(frame.size(), 14);
    EXPECT_EQ(frame.left(2), frameBytesOf({0, 0}));
    EXPECT_EQ(frame.mid(4), tail);
    const uint16_t crc = crc16Modbus(tail);
    EXPECT_EQ(uint8_t(frame[2]), crc >> 8);
    EXPECT_EQ(uint8_t(frame[3]), crc & 0xFF);
}

TEST(CardFrameTest, BodiesOfEachFunction)
{
    struct Case
    {
        QList<int> request;
        uint16_t sequence;
        QByteArray expectedFromOffset4;
    };
    // The lengths follow from the layouts: the write has 2 + 4 + 2 + 2 * 4 = 16, function 0x26 has
    // 2 + 4 + 2 + 3 = 11 and cuts 0x1AA to AA. Function 0x20 sends no address, so its request's 0
    // does not show in the frame.
    const Case cases[] = {
        {{0x40, 124, 2, 5, -1}, 0x1234,
         frameBytesOf({0x00, 0x10, 0x00, 0x40, 124, 0, 0, 0, 2, 0, 5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF})},
        {{0x26, 0x10203, 3, 0x1AA, 0xBB, 0xCC}, 7,
         frameBytesOf({0x00, 0x0B, 0x00, 0x26, 0x03, 0x02, 0x01, 0x00, 3, 0, 0xAA, 0xBB, 0xCC})},
        {{0x20, 0, 2, 0x41, 0x42}, 0xFFFF, frameBytesOf({0x00, 0x06, 0x00, 0x20, 2, 0, 0x41, 0x42})},
    };
    for (const Case &c : cases) {
        QByteArray frame;
        ASSERT_EQ(buildCardFrame(c.request, frame, c.sequence), 1) << c.request[0];
        EXPECT_EQ(uint8_t(frame[0]), c.sequence >> 8);
        EXPECT_EQ(uint8_t(frame[1]), c.sequence & 0xFF);
        EXPECT_EQ(frame.mid(4), c.expectedFromOffset4) << c.request[0];
        EXPECT_TRUE(isIntactCardFrame(frame));
    }
}

TEST(CardFrameTest, RequestsThatCannotBeEncoded)
{
    // -1 stands for a request that is too short or has an unknown function, -2 for a count that
    // disagrees with the number of values given.
    const struct
    {
        QList<int> request;
        int result;
    } cases[] = {
        {{0x30, 1000}, -1},
        {{}, -1},
        {{0x55, 1000, 1}, -1},
        {{0x40, 124, 3, 1, 2}, -2},
        {{0x26, 0, 1}, -2},
        {{0x20, 0, 0, 9}, -2},
    };
    for (const auto &c : cases) {
        // Starts filled, so that the test shows a failed build empties the caller's buffer.
        QByteArray frame("left over");
        EXPECT_EQ(buildCardFrame(c.request, frame, 3), c.result);
        EXPECT_TRUE(frame.isEmpty());
    }
    // The length field has 16 bits. 16382 values need 2 + 6 + 4 * 16382 = 65536, one more than it
    // can hold; 16381 need 65532 and fit.
    QList<int> tooLong{0x40, 100, 16382};
    for (int i = 0; i < 16382; ++i)
        tooLong << i;
    QByteArray frame;
    EXPECT_EQ(buildCardFrame(tooLong, frame, 0), -1);
    // Value and count go down together, or the request would fail for its mismatch instead.
    tooLong.removeLast();
    tooLong[2] = 16381;
    EXPECT_EQ(buildCardFrame(tooLong, frame, 0), 1);
    EXPECT_EQ(frame.size(), 6 + 8 + 4 * 16381);
}

TEST(CardFrameTest, DecodesEachReplyKind)
{
    QList<int> reply;
    const QByteArray read = replyFrame(9, 0x30, frameBytesOf({0xEC, 3, 0, 0, 2, 0, 1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF}));
    ASSERT_EQ(parseCardFrame(read, reply, 9), 1);
    EXPECT_EQ(reply, (QList<int>{0x30, 1004, 2, 1, -2}));

    ASSERT_EQ(parseCardFrame(replyFrame(9, 0x40, frameBytesOf({124, 0, 0, 0, 2, 0})), reply, 9), 1);
    EXPECT_EQ(reply, (QList<int>{0x40, 124, 2}));

    ASSERT_EQ(parseCardFrame(replyFrame(9, 0x20, frameBytesOf({2, 0, 0x41, 0x42})), reply, 9), 1);
    // The reply carries no address, so the list holds 0 in its place, and the echoed bytes are
    // left out.
    EXPECT_EQ(reply, (QList<int>{0x20, 0, 2}));

    // 0xB0 is function 0x30 with the top bit set, an exception reply. Parsing it succeeds; the
    // code follows the function in the list.
    ASSERT_EQ(parseCardFrame(replyFrame(9, 0xB0, frameBytesOf({2})), reply, 9), 1);
    EXPECT_EQ(reply.mid(0, 2), (QList<int>{0xB0, 2}));
}

TEST(CardFrameTest, RepliesThatCannotBeDecoded)
{
    const QByteArray writeReply = replyFrame(5, 0x40, frameBytesOf({124, 0, 0, 0, 2, 0}));
    const struct
    {
        const char *what;
        QByteArray bytes;
        int result;
    } cases[] = {
        {"fewer than 8 bytes", writeReply.left(7), -1},
        {"another sequence", replyFrame(6, 0x40, frameBytesOf({124, 0, 0, 0, 2, 0})), -4},
        {"read reply of count 2 in 21 bytes", replyFrame(5, 0x30, frameBytesOf({0xE8, 3, 0, 0, 2, 0, 1, 0, 0, 0, 2, 0, 0})), -2},
        {"send reply longer than its count", replyFrame(5, 0x20, frameBytesOf({1, 0, 0x41, 0x42})), -6},
        // Too short for the fields of its function: not read past the end.
        {"write reply cut after the address", writeReply.left(12), -1},
        {"read reply without its count", replyFrame(5, 0x30, frameBytesOf({0xE8, 3, 0})), -1},
        {"exception reply without its code", replyFrame(5, 0xB0, QByteArray()), -1},
        {"send reply without its count", replyFrame(5, 0x20, frameBytesOf({1})), -1},
    };
    for (const auto &c : cases) {
        // A value from before must not survive a failed parse.
        QList<int> reply{42};
        EXPECT_EQ(parseCardFrame(c.bytes, reply, 5), c.result) << c.what;
        EXPECT_TRUE(reply.isEmpty()) << c.what;
    }
}

TEST(CardFrameTest, IntactFramesHaveTheirLengthAndCrc)
{
    const QByteArray good = replyFrame(1, 0x40, frameBytesOf({124, 0, 0, 0, 2, 0}));
    EXPECT_TRUE(isIntactCardFrame(good));
    EXPECT_EQ(cardFrameSize(good.left(6)), good.size());
    // The length field ends at offset 5, so five bytes cannot tell the size yet.
    EXPECT_EQ(cardFrameSize(good.left(5)), 0);

    QByteArray badCrc = good;
    badCrc[3] = char(badCrc[3] ^ 1);
    EXPECT_FALSE(isIntactCardFrame(badCrc));
    QByteArray badBody = good;
    badBody[10] = char(badBody[10] ^ 1);
    EXPECT_FALSE(isIntactCardFrame(badBody));
    EXPECT_FALSE(isIntactCardFrame(good.left(good.size() - 1)));
    EXPECT_FALSE(isIntactCardFrame(good + '\0'));
}

// Only an exchange that sent nothing or that the device refused surely left
// the device as it was; any other failure may hide a request it took.  Only
// an exception reply is the device's refusal: the other failures had no
// answer of it.
TEST(CardFrameTest, OnlyAnUnsentOrRefusedRequestIsSurelyUntaken)
{
    // The codes carry their origin in an offset: 1000 + the exception code, -1000 + the build
    // error, -2000 + the parse error. So 1002 is exception 2, -1002 a wrong count and -2004 a
    // foreign sequence.
    const struct
    {
        int result;
        bool untaken;
        bool refused;
    } cases[] = {
        {0, true, false},     // no try made
        {-1001, true, false}, // not encodable
        {-1002, true, false},
        {1002, true, true}, // exception replies
        {1006, true, true},
        {1255, true, true},
        {1, false, false},  // taken
        {-1, false, false}, // not written in time: part of it may have gone
        {-2, false, false}, // no reply
        {-2001, false, false}, {-2002, false, false}, {-2004, false, false}, {-2006, false, false}, // not decodable
        {2000, false, false}, // a reply to another request
    };
    for (const auto &c : cases) {
        EXPECT_EQ(isSurelyUntaken(c.result), c.untaken) << c.result;
        EXPECT_EQ(isDeviceRefusal(c.result), c.refused) << c.result;
    }
}
