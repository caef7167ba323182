/*
 * Checks the text codec against a separately run reference and against fixed expectations for line
 * breaks, padding, foreign characters and truncated text. The helpers turn a length into
 * repeatable bytes and pass them through a new codec object on each call, so no case depends on
 * another.
 */
#include "Tools/TextCodec.h"

#include "FileFormatReference.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

namespace {

// The codec's alphabet as stored texts use it.
const char Alphabet[] = "Kq7XmB2vRz9NcHt0WfLy4PaJ8dGs6UeQk3VnDh1TxMb5YoFj_SgCr-ZuEwAp+iOl";

// The step 37 is odd, so 256 bytes in a row hold each byte value once: 11, 48, 85 and so on,
// wrapping from 233 to 14. Zero bytes occur too, which is why the helpers below pass lengths.
std::string Bytes(int p_count)
{
    std::string bytes;
    for (int i = 0; i < p_count; ++i)
        bytes += static_cast<char>((i * 37 + 11) & 0xFF);
    return bytes;
}

std::string Encode(const std::string &p_bytes)
{
    return CTextCodec().codecEncode(p_bytes.data(), static_cast<int>(p_bytes.size()));
}

std::string Decode(const std::string &p_text)
{
    return CTextCodec().codecDecode(p_text.data(), static_cast<int>(p_text.size()));
}

} // namespace

TEST(TextCodec, EncodingMatchesTheReferenceAndDecodesBack)
{
    // The lengths lie around the line limit: 57 bytes make 19 groups of four, which is 76
    // characters, and 114 bytes fill two lines.
    const int lengths[] = {0, 1, 2, 3, 4, 56, 57, 58, 59, 60, 113, 114, 115, 256, 1000};
    QByteArray input;
    for (int length : lengths)
        input += QByteArray::fromStdString(Bytes(length)).toHex() + "\n";
    const QJsonArray expected =
        QJsonDocument::fromJson(RunFileFormatReference({"codec", Alphabet}, input)).array();
    // Output that is no JSON array gives an empty list, and the loop below would then pass without
    // checking anything.
    ASSERT_EQ(expected.size(), static_cast<int>(std::size(lengths)));

    for (int i = 0; i < expected.size(); ++i) {
        const std::string bytes = Bytes(lengths[i]);
        const std::string text = Encode(bytes);
        EXPECT_EQ(text, expected[i].toString().toStdString()) << lengths[i] << " bytes";
        EXPECT_EQ(Decode(text), bytes) << lengths[i] << " bytes";
    }
}

TEST(TextCodec, LineBreakFollowsEverySeventySixCharactersOfFullGroups)
{
    EXPECT_EQ(Encode(""), "");
    const std::string full = Encode(Bytes(57));
    EXPECT_EQ(full.size(), 78u);
    EXPECT_EQ(full.substr(76), "\r\n");
    // The 58th byte starts a new group after the break: 76 + 2 + 4 = 82 characters, the last two
    // being padding.
    const std::string oneLeft = Encode(Bytes(58));
    EXPECT_EQ(oneLeft.substr(76, 2), "\r\n");
    EXPECT_EQ(oneLeft.size(), 82u);
    EXPECT_EQ(oneLeft.substr(80), "==");
    const std::string twoLeft = Encode(Bytes(59));
    EXPECT_EQ(twoLeft.substr(76, 2), "\r\n");
    EXPECT_EQ(twoLeft.size(), 82u);
    EXPECT_EQ(twoLeft[81], '=');
    EXPECT_NE(twoLeft[80], '=');
}

TEST(TextCodec, PadCharactersDecideTheBytesOfAGroup)
{
    // A pad in third place settles the group at one byte whatever follows, as "qq=q" shows; the
    // last text gives 3 + 1 bytes across a line break.
    const struct
    {
        std::string text;
        size_t bytes;
    } cases[] = {{"qqqq", 3}, {"qqq=", 2}, {"qq==", 1}, {"qq=q", 1}, {"qqqq\r\nqq==", 4}};
    for (const auto &c : cases)
        EXPECT_EQ(Decode(c.text).size(), c.bytes) << c.text;
    // Characters outside the alphabet, bytes from 0x80 included, count as the first one.
    EXPECT_EQ(Decode("\xC3\xA9qq"), Decode("KKqq"));
    EXPECT_EQ(Decode("#!qq"), Decode("KKqq"));
}

TEST(TextCodec, TextCutShortByItsEndGivesAnEmptyResult)
{
    // One incomplete group discards the whole result, even the full groups before it, as in
    // "qqqqq".
    const std::string cases[] = {"K", "qq", "qqq", "qqqqq", "qqqq\r\nqq", "qqqq\r\nq=="};
    for (const std::string &text : cases)
        EXPECT_EQ(Decode(text), "") << text;
    // Only the given length is read.
    EXPECT_EQ(CTextCodec().codecDecode("qqqqqqqq", 4).size(), 3u);
    EXPECT_EQ(CTextCodec().codecDecode("qqqqqqqq", 0), "");
    EXPECT_EQ(CTextCodec().codecDecode(nullptr, 8), "");
}
