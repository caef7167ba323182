#pragma once

#include <memory>
#include <string>

// Reader of the logger configuration files: sections in square brackets and
// "key=value" lines.  Sections and keys match byte for byte (letter case
// counts), every lookup reads the file again, and the buffers are fixed.
namespace BrennUtil {

// Size of the text buffer: a longer file is read up to its first 32767 bytes.
constexpr int ConfigTextSize = 32768;
// Size of a value buffer: a longer value is cut to its first 4095 bytes.
constexpr int ConfigValueSize = 4096;

// Zero-based positions in the text; -1 until set.  The first two are set when
// a section header matches, the other four when the key is found.
struct ConfigValuePosition
{
    int SectionName = -1;
    int SectionBody = -1;
    int KeyLine = -1;
    int KeyLast = -1; // the last character before the "="
    int ValueStart = -1;
    int ValueEnd = -1; // the line end or the terminating zero
};

// 1 when the key is found in a section of that name, 0 otherwise.
int FindConfigValue(const std::string &p_section, const std::string &p_key, const char *p_text,
                    ConfigValuePosition &p_position);

// One reading of a configuration file for several lookups.  Only a regular
// file is read: a pipe or a device could block the reader without end.
class ConfigFileText
{
public:
    // False when the file is not a readable regular file.
    bool Load(const std::string &p_filePath);
    // Found: p_value is the value (cut to fit) and the result true.
    bool Find(const std::string &p_section, const std::string &p_key, std::string &p_value) const;
    // The value, or the default when the key is missing.
    std::string String(const std::string &p_section, const std::string &p_key,
                       const std::string &p_default) const;
    // The decimal number at the start of the value, as ReadConfigInt.
    int Int(const std::string &p_section, const std::string &p_key, int p_default) const;

private:
    std::unique_ptr<char[]> m_text;
};

// Found: p_value is the value and the result true.  Not found or file not
// readable: p_value is the default and the result false.
bool ReadConfigString(const std::string &p_section, const std::string &p_key, std::string &p_value,
                      const std::string &p_default, const std::string &p_filePath);

// Buffer form: p_value must hold ConfigValueSize bytes.  Found: 1.  Otherwise
// the default (cut to fit) when one is given, and 0.
int ReadConfigString(const char *p_section, const char *p_key, char *p_value, const char *p_default,
                     const char *p_filePath);

// The decimal number at the start of the value (leading white space and a
// sign allowed; no digits give 0); the default when the key is missing.
int ReadConfigInt(const std::string &p_section, const std::string &p_key, int p_default,
                  const std::string &p_filePath);

// Reads the file up to its first byte 0xFF into p_buffer, at most
// p_capacity - 1 bytes, followed by a terminating zero.  1 when read; 0 with
// length 0 when the file cannot be opened or is not a regular file.
int ReadWholeFile(const std::string &p_filePath, char *p_buffer, int p_capacity, int &p_length);

} // namespace BrennUtil
