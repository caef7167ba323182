/*
 * Encodes bytes as text and decodes them again through two tables that the constructor fills: one
 * from a 6-bit value to its character, the other back. Both directions work on whole groups of
 * four characters and only read the tables, so they must use the same alphabet to undo each other.
 */
#include "Tools/TextCodec.h"

#include <cstring>

namespace {

const char CodecAlphabet[] = "Kq7XmB2vRz9NcHt0WfLy4PaJ8dGs6UeQk3VnDh1TxMb5YoFj_SgCr-ZuEwAp+iOl";

// 19 groups of 4 characters make a line of 76, which is 57 input bytes.
const int GroupsPerLine = 19;

} // namespace

void CTextCodec::initCodecAlphabet()
{
    std::memcpy(m_alphabet, CodecAlphabet, sizeof m_alphabet);
    // Characters outside the alphabet, "=" among them, keep the value 0, which is also that of the
    // first alphabet character.
    std::memset(m_inverse, 0, sizeof m_inverse);
    for (int value = 0; value < 64; ++value)
        m_inverse[m_alphabet[value]] = static_cast<unsigned char>(value);
}

std::string CTextCodec::codecEncode(const char *p_bytes, int p_length) const
{
    std::string text;
    if (!p_bytes || p_length <= 0)
        return text;
    const auto *b = reinterpret_cast<const unsigned char *>(p_bytes);
    int i = 0;
    int groups = 0;
    for (; p_length - i >= 3; i += 3) {
        text += m_alphabet[b[i] >> 2];
        text += m_alphabet[((b[i] & 0x03) << 4) | (b[i + 1] >> 4)];
        text += m_alphabet[((b[i + 1] & 0x0F) << 2) | (b[i + 2] >> 6)];
        text += m_alphabet[b[i + 2] & 0x3F];
        // Only full groups count here: 57 bytes end with a line break, while a padded last group
        // adds none.
        if (++groups % GroupsPerLine == 0)
            text += "\r\n";
    }
    // One byte left over gives two characters: 0x41 becomes the values 16 and 16, then "==".
    if (p_length - i == 1) {
        text += m_alphabet[b[i] >> 2];
        text += m_alphabet[(b[i] & 0x03) << 4];
        text += "==";
    } else if (p_length - i == 2) {
        text += m_alphabet[b[i] >> 2];
        text += m_alphabet[((b[i] & 0x03) << 4) | (b[i + 1] >> 4)];
        text += m_alphabet[(b[i + 1] & 0x0F) << 2];
        text += '=';
    }
    return text;
}

std::string CTextCodec::codecDecode(const char *p_text, int p_length) const
{
    std::string bytes;
    if (!p_text || p_length <= 0)
        return bytes;
    const auto value = [this](char p_char) {
        const auto code = static_cast<unsigned char>(p_char);
        // The unsigned code keeps the index from going negative, and codes from 0x80 up lie beyond
        // the 128 entries.
        return code < 0x80 ? static_cast<unsigned>(m_inverse[code]) : 0u;
    };
    int p = 0;
    while (p < p_length) {
        if (p_text[p] == '\r' || p_text[p] == '\n') {
            ++p;
            continue;
        }
        if (p_length - p < 4)
            return std::string();
        const unsigned w = value(p_text[p]);
        const unsigned x = value(p_text[p + 1]);
        const unsigned y = value(p_text[p + 2]);
        const unsigned z = value(p_text[p + 3]);
        bytes += static_cast<char>(((w << 2) | (x >> 4)) & 0xFF);
        // Padding is tested on the raw character, because its table value 0 looks like data. "=="
        // yields one byte, a single "=" two, none three.
        if (p_text[p + 2] != '=') {
            bytes += static_cast<char>((((x & 0x0F) << 4) | (y >> 2)) & 0xFF);
            if (p_text[p + 3] != '=')
                bytes += static_cast<char>((((y & 0x03) << 6) | z) & 0xFF);
        }
        p += 4;
    }
    return bytes;
}
