/*
 * Looks up values in configuration text made of bracketed sections and key=value lines.
 * ReadWholeFile brings a file into a zero-terminated buffer, FindConfigValue walks that buffer
 * once and reports positions instead of copying, and ConfigFileText keeps one loaded buffer so
 * that several lookups share a single reading. The free ReadConfig functions load, look up once
 * and throw the text away. The scanning helpers rely on the terminating zero to stop.
 */
#include "LogConfigFile.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace BrennUtil {

static bool isLineEnd(char p_char)
{
    return p_char == '\n' || p_char == '\r';
}

static bool isBlankOrTab(char p_char)
{
    return p_char == ' ' || p_char == '\t';
}

// A bracket counts only at the start of the text or right after a line end, so the one in "a=[x]"
// opens no section. The test for position 0 comes first, as there is no character before it to
// look at.
static bool isHeaderStart(const char *p_text, int p_position)
{
    return p_text[p_position] == '[' && (p_position == 0 || isLineEnd(p_text[p_position - 1]));
}

static int lineEnd(const char *p_text, int p_position)
{
    while (p_text[p_position] != '\0' && !isLineEnd(p_text[p_position]))
        ++p_position;
    return p_position;
}

static bool equalsPart(const char *p_text, int p_first, int p_length, const std::string &p_name)
{
    return p_length == static_cast<int>(p_name.size()) &&
           std::memcmp(p_text + p_first, p_name.data(), p_name.size()) == 0;
}

// Looks for the key on one body line; fills the key and value positions when it matches.
static bool matchKeyLine(const char *p_text, int p_lineStart, int p_lineEnd,
                         const std::string &p_key, ConfigValuePosition &p_position)
{
    // For "ab  = 5" the key ends at 1, the "=" is at 4, the value starts at 6 and ends at 7.
    // Blanks before the "=" are left out of the key, while blanks at the line start are part of
    // it.
    int keyLast = p_lineStart; // the first character always belongs to the key
    int equals = p_lineStart;
    while (equals < p_lineEnd && p_text[equals] != '=') {
        if (equals > p_lineStart && !isBlankOrTab(p_text[equals]))
            keyLast = equals;
        ++equals;
    }
    // The compared part is at least one character long, so an empty key never matches.
    if (equals == p_lineEnd || !equalsPart(p_text, p_lineStart, keyLast - p_lineStart + 1, p_key))
        return false;
    int valueStart = equals + 1;
    // Only blanks before the value are skipped; those after it stay in. "k=" is found with an
    // empty value, start and end being equal.
    while (valueStart < p_lineEnd && isBlankOrTab(p_text[valueStart]))
        ++valueStart;
    p_position.KeyLine = p_lineStart;
    p_position.KeyLast = keyLast;
    p_position.ValueStart = valueStart;
    p_position.ValueEnd = p_lineEnd;
    return true;
}

int FindConfigValue(const std::string &p_section, const std::string &p_key, const char *p_text,
                    ConfigValuePosition &p_position)
{
    // Cleared first, so that after a result of 0 the section positions tell whether a section of
    // that name was met.
    p_position = ConfigValuePosition();
    int position = 0;
    while (p_text[position] != '\0') {
        if (!isHeaderStart(p_text, position)) {
            ++position;
            continue;
        }
        const int nameStart = position + 1;
        int nameEnd = nameStart;
        while (p_text[nameEnd] != '\0' && p_text[nameEnd] != ']')
            ++nameEnd;
        if (!equalsPart(p_text, nameStart, nameEnd - nameStart, p_section)) {
            position = nameEnd;
            continue;
        }
        p_position.SectionName = nameStart;
        int line = nameEnd;
        if (p_text[line] == ']')
            ++line;
        // The test for zero must come first: strchr also finds the terminating zero of its list
        // and would carry the loop past the end of the text.
        while (p_text[line] != '\0' && std::strchr(" \t\n\v\f\r", p_text[line]))
            ++line;
        p_position.SectionBody = line;
        // Body lines up to the next header or the end of the text.
        while (p_text[line] != '\0' && !isHeaderStart(p_text, line)) {
            const int end = lineEnd(p_text, line);
            // Lines starting with ";" are comments. A CR LF pair shows up here as an empty line
            // between two real ones and is passed over.
            if (p_text[line] != ';' && end > line &&
                matchKeyLine(p_text, line, end, p_key, p_position))
                return 1;
            // Stays on the terminating zero instead of stepping over it, so both loops end there.
            line = p_text[end] == '\0' ? end : end + 1;
        }
        position = line; // a later section of the same name is searched as well
    }
    return 0;
}

int ReadWholeFile(const std::string &p_filePath, char *p_buffer, int p_capacity, int &p_length)
{
    p_length = 0;
    // Without room for even the terminating zero nothing can be stored.
    if (p_capacity <= 0)
        return 0;
    // Opened without waiting, so that a pipe cannot hold the reader; only a
    // regular file is read.
    const int descriptor = ::open(p_filePath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return 0;
    struct stat status
    {
    };
    std::FILE *file = nullptr;
    // The check is made on the open descriptor, so it holds for the very file that is read. fdopen
    // comes last: until it succeeds the descriptor must be closed here, afterwards fclose closes
    // it too.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) ||
        !(file = ::fdopen(descriptor, "rb"))) {
        ::close(descriptor);
        return 0;
    }
    int byte;
    // The room is tested before a byte is fetched, keeping one place for the zero. The byte is
    // held as an int, so 0xFF (255) stays distinct from EOF.
    while (p_length < p_capacity - 1 && (byte = std::fgetc(file)) != EOF && byte != 0xFF)
        p_buffer[p_length++] = static_cast<char>(byte);
    p_buffer[p_length] = '\0';
    std::fclose(file);
    return 1;
}

bool ConfigFileText::Load(const std::string &p_filePath)
{
    m_text.reset(new char[ConfigTextSize]());
    int length = 0;
    if (ReadWholeFile(p_filePath, m_text.get(), ConfigTextSize, length))
        return true;
    // With no text held, Find fails and String and Int return their defaults, also when an earlier
    // Load had succeeded.
    m_text.reset();
    return false;
}

bool ConfigFileText::Find(const std::string &p_section, const std::string &p_key,
                          std::string &p_value) const
{
    ConfigValuePosition position;
    if (!m_text || !FindConfigValue(p_section, p_key, m_text.get(), position))
        return false;
    // One less than ConfigValueSize, so the value plus a terminating zero fits the buffer form of
    // ReadConfigString.
    const int valueLength = std::min(position.ValueEnd - position.ValueStart, ConfigValueSize - 1);
    p_value.assign(m_text.get() + position.ValueStart, static_cast<std::size_t>(valueLength));
    return true;
}

std::string ConfigFileText::String(const std::string &p_section, const std::string &p_key,
                                   const std::string &p_default) const
{
    std::string value;
    return Find(p_section, p_key, value) ? value : p_default;
}

int ConfigFileText::Int(const std::string &p_section, const std::string &p_key, int p_default) const
{
    std::string value;
    if (!Find(p_section, p_key, value))
        return p_default;
    // "12abc" gives 12, and an empty value gives 0 rather than the default. "3000000000" is held
    // at INT_MAX, 2147483647.
    const long number = std::strtol(value.c_str(), nullptr, 10);
    if (number > INT_MAX)
        return INT_MAX;
    if (number < INT_MIN)
        return INT_MIN;
    return static_cast<int>(number);
}

// Loads the file and looks the key up; on success p_value holds the value, cut to fit.
static bool lookUp(const std::string &p_section, const std::string &p_key,
                   const std::string &p_filePath, std::string &p_value)
{
    ConfigFileText text;
    return text.Load(p_filePath) && text.Find(p_section, p_key, p_value);
}

bool ReadConfigString(const std::string &p_section, const std::string &p_key, std::string &p_value,
                      const std::string &p_default, const std::string &p_filePath)
{
    if (lookUp(p_section, p_key, p_filePath, p_value))
        return true;
    p_value = p_default;
    return false;
}

static void copyCut(char *p_target, const char *p_source, std::size_t p_length)
{
    // Of 5000 bytes 4095 are copied, and the last byte of the target stays zero. The whole target
    // is zeroed before the copy, so the source must not lie inside it.
    const std::size_t length = std::min(p_length, static_cast<std::size_t>(ConfigValueSize - 1));
    std::memset(p_target, 0, ConfigValueSize);
    std::memcpy(p_target, p_source, length);
}

int ReadConfigString(const char *p_section, const char *p_key, char *p_value, const char *p_default,
                     const char *p_filePath)
{
    std::string value;
    // The pointers are tested before they are turned into std::string, which must not be built
    // from null.
    if (p_section && p_key && p_filePath && lookUp(p_section, p_key, p_filePath, value)) {
        copyCut(p_value, value.data(), value.size());
        return 1;
    }
    // Without a default the caller's buffer is left untouched.
    if (p_default)
        copyCut(p_value, p_default, std::strlen(p_default));
    return 0;
}

int ReadConfigInt(const std::string &p_section, const std::string &p_key, int p_default,
                  const std::string &p_filePath)
{
    ConfigFileText text;
    return text.Load(p_filePath) ? text.Int(p_section, p_key, p_default) : p_default;
}

} // namespace BrennUtil
