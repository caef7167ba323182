#pragma once

#include <string>

// Text codings of the log upload: the standard Base64 alphabet, form
// percent-encoding and single hex digits.  Texts and byte strings are 8-bit.
namespace BrennUtil {

std::string Base64Encode(const char *p_bytes, int p_length);
// Reads up to the first "=" or the first character outside the alphabet.
std::string Base64Decode(const std::string &p_text);
bool IsBase64Char(unsigned char p_char);

std::string UrlEncode(const std::string &p_text);
// A "%" without two characters after it is copied as it stands.
std::string UrlDecode(const std::string &p_text);

char HexDigit(int p_value);
// Letters count on past F (G gives 16, z gives 35); other characters give 0.
int HexValue(char p_char);

} // namespace BrennUtil
