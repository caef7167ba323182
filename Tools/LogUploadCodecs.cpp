#include "Tools/LogUploadCodecs.h"

namespace BrennUtil {

namespace {

const char Base64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(unsigned char p_char)
{
    if (p_char >= 'A' && p_char <= 'Z')
        return p_char - 'A';
    if (p_char >= 'a' && p_char <= 'z')
        return p_char - 'a' + 26;
    if (p_char >= '0' && p_char <= '9')
        return p_char - '0' + 52;
    return p_char == '+' ? 62 : 63;
}

bool IsUnreservedChar(unsigned char p_char)
{
    return (p_char >= 'A' && p_char <= 'Z') || (p_char >= 'a' && p_char <= 'z') ||
           (p_char >= '0' && p_char <= '9') || p_char == '-' || p_char == '_' || p_char == '.' ||
           p_char == '~';
}

} // namespace

std::string Base64Encode(const char *p_bytes, int p_length)
{
    std::string text;
    if (!p_bytes || p_length <= 0)
        return text;
    text.reserve((p_length + 2) / 3 * 4);
    const auto *bytes = reinterpret_cast<const unsigned char *>(p_bytes);
    for (int i = 0; i < p_length; i += 3) {
        const int left = p_length - i;
        const unsigned b0 = bytes[i];
        const unsigned b1 = left > 1 ? bytes[i + 1] : 0;
        const unsigned b2 = left > 2 ? bytes[i + 2] : 0;
        text += Base64Alphabet[b0 >> 2];
        text += Base64Alphabet[((b0 & 0x03) << 4) | (b1 >> 4)];
        text += left > 1 ? Base64Alphabet[((b1 & 0x0F) << 2) | (b2 >> 6)] : '=';
        text += left > 2 ? Base64Alphabet[b2 & 0x3F] : '=';
    }
    return text;
}

std::string Base64Decode(const std::string &p_text)
{
    std::string bytes;
    unsigned group[4];
    int count = 0;
    for (const char c : p_text) {
        if (!IsBase64Char(static_cast<unsigned char>(c)))
            break;
        group[count++] = Base64Value(static_cast<unsigned char>(c));
        if (count == 4) {
            bytes += static_cast<char>((group[0] << 2) | (group[1] >> 4));
            bytes += static_cast<char>(((group[1] & 0x0F) << 4) | (group[2] >> 2));
            bytes += static_cast<char>(((group[2] & 0x03) << 6) | group[3]);
            count = 0;
        }
    }
    if (count >= 2)
        bytes += static_cast<char>((group[0] << 2) | (group[1] >> 4));
    if (count == 3)
        bytes += static_cast<char>(((group[1] & 0x0F) << 4) | (group[2] >> 2));
    return bytes;
}

bool IsBase64Char(unsigned char p_char)
{
    return (p_char >= 'A' && p_char <= 'Z') || (p_char >= 'a' && p_char <= 'z') ||
           (p_char >= '0' && p_char <= '9') || p_char == '+' || p_char == '/';
}

std::string UrlEncode(const std::string &p_text)
{
    std::string encoded;
    encoded.reserve(p_text.size());
    for (const char c : p_text) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsUnreservedChar(byte)) {
            encoded += c;
        } else if (byte == ' ') {
            encoded += '+';
        } else {
            encoded += '%';
            encoded += HexDigit(byte >> 4);
            encoded += HexDigit(byte & 0x0F);
        }
    }
    return encoded;
}

std::string UrlDecode(const std::string &p_text)
{
    std::string decoded;
    decoded.reserve(p_text.size());
    for (size_t i = 0; i < p_text.size(); ++i) {
        const char c = p_text[i];
        if (c == '+') {
            decoded += ' ';
        } else if (c == '%' && i + 2 < p_text.size()) {
            decoded += static_cast<char>(HexValue(p_text[i + 1]) * 16 + HexValue(p_text[i + 2]));
            i += 2;
        } else {
            decoded += c;
        }
    }
    return decoded;
}

char HexDigit(int p_value)
{
    return "0123456789ABCDEF"[p_value & 0x0F];
}

int HexValue(char p_char)
{
    if (p_char >= '0' && p_char <= '9')
        return p_char - '0';
    if (p_char >= 'A' && p_char <= 'Z')
        return p_char - 'A' + 10;
    if (p_char >= 'a' && p_char <= 'z')
        return p_char - 'a' + 10;
    return 0;
}

} // namespace BrennUtil
