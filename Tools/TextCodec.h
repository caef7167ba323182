#pragma once

#include <string>

// Turns bytes into text of 64 printable characters and back: three bytes to
// four characters, "=" as pad character, the program's own alphabet, and a
// line break (CR LF) after every 76 encoded characters.
class CTextCodec
{
public:
    CTextCodec() { initCodecAlphabet(); }
    virtual ~CTextCodec() = default;

    std::string codecEncode(const char *p_bytes, int p_length) const;
    // Line breaks are passed over where a group begins.  A text whose last
    // group is cut short by its end is malformed and gives an empty result.
    std::string codecDecode(const char *p_text, int p_length) const;

private:
    void initCodecAlphabet();

    unsigned char m_alphabet[64];
    unsigned char m_inverse[128];
};
