/*
 * Checks the Base64, URL and hexadecimal conversions, encoders mostly against Qt's own and
 * decoders by round trips and fixed tables. Some inputs hold all 256 byte values, so strings are
 * passed with their length and a zero byte does not end them.
 */
#include "Tools/LogUploadCodecs.h"

#include <QByteArray>

#include <gtest/gtest.h>

using namespace BrennUtil;

namespace {

std::string AllByteValues()
{
    std::string bytes;
    for (int value = 0; value < 256; ++value)
        bytes += static_cast<char>(value);
    return bytes;
}

QByteArray ToQt(const std::string &p_text)
{
    return QByteArray(p_text.data(), static_cast<int>(p_text.size()));
}

} // namespace

TEST(LogUploadCodecs, Base64MatchesTheStandardEncoderAndRoundTrips)
{
    // The short inputs cover each kind of padding; the long ones leave a remainder too: 256 = 3 *
    // 85 + 1 and 200 = 3 * 66 + 2.
    const std::string inputs[] = {
        "", "a", "ab", "abc", "abcd", AllByteValues(), AllByteValues().substr(7, 200)};
    for (const std::string &input : inputs) {
        const std::string text = Base64Encode(input.data(), static_cast<int>(input.size()));
        EXPECT_EQ(ToQt(text), ToQt(input).toBase64()) << input.size() << " bytes";
        EXPECT_EQ(Base64Decode(text), input) << input.size() << " bytes";
    }
}

TEST(LogUploadCodecs, Base64DecodeStopsAtPadOrForeignCharacter)
{
    // Only whole bytes come out: "YQ" carries 12 bits and gives one byte, "Y" carries 6 and gives
    // none. "YW=Jj" ends at the pad and so equals "YW".
    const struct
    {
        std::string text;
        std::string bytes;
    } cases[] = {
        {"YWJj", "abc"}, {"YWI=", "ab"},       {"YQ==", "a"}, {"YQ", "a"}, {"Y", ""},
        {"YW=Jj", "a"},  {"YWJj*YWJj", "abc"}, {"=YWJj", ""}, {"", ""},    {"YWJjYQ", "abca"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Base64Decode(c.text), c.bytes) << c.text;
    EXPECT_TRUE(IsBase64Char('+'));
    EXPECT_TRUE(IsBase64Char('/'));
    EXPECT_FALSE(IsBase64Char('='));
    EXPECT_FALSE(IsBase64Char(0xC3));
}

TEST(LogUploadCodecs, UrlEncodeMatchesStandardFormEncoding)
{
    const std::string bytes = AllByteValues();
    // Form encoding writes a space as "+". The replacement touches only spaces, since a percent
    // sign in the input has already become "%25".
    const QByteArray expected = ToQt(bytes).toPercentEncoding().replace("%20", "+");
    EXPECT_EQ(ToQt(UrlEncode(bytes)), expected);
    EXPECT_EQ(UrlDecode(UrlEncode(bytes)), bytes);
    EXPECT_EQ(UrlEncode("YQ=="), "YQ%3D%3D");
    EXPECT_EQ(UrlEncode("a+/b"), "a%2B%2Fb");
}

TEST(LogUploadCodecs, UrlDecodeKeepsAPercentSignWithoutTwoCharactersAfterIt)
{
    const struct
    {
        std::string text;
        std::string decoded;
    } cases[] = {
        {"a+b", "a b"}, {"%41%2f%2F", "A//"}, {"abc%", "abc%"}, {"abc%4", "abc%4"},
        {"%", "%"},     {"%4", "%4"},         {"x%41", "xA"},   {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(UrlDecode(c.text), c.decoded) << c.text;
}

TEST(LogUploadCodecs, HexDigitsAndValues)
{
    EXPECT_EQ(HexDigit(0), '0');
    EXPECT_EQ(HexDigit(9), '9');
    EXPECT_EQ(HexDigit(10), 'A');
    EXPECT_EQ(HexDigit(15), 'F');
    // HexValue does not reject anything: letters count on past F, so 'z' is 10 + 25 = 35, and the
    // other characters tried give 0, just like '0'.
    const struct
    {
        char character;
        int value;
    } cases[] = {{'0', 0},  {'9', 9},  {'A', 10}, {'f', 15},
                 {'G', 16}, {'z', 35}, {'%', 0},  {' ', 0}};
    for (const auto &c : cases)
        EXPECT_EQ(HexValue(c.character), c.value) << c.character;
}
