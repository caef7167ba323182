/*
 * Vets a DXF text before it is parsed, in one pass over its pairs of lines. PairReader hands out
 * the lines; Check tests both lines of a pair for NUL bytes and length, then the group code, then
 * what the pair means within the current entity. The entity name and whether a vertex has begun
 * carry over from pair to pair, so pairs must be taken in file order. The first finding ends the
 * pass; a text without one, an empty text included, gives a null problem.
 */
#include "DxfTextCheck.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>

namespace DxfTextCheck {

namespace {

// The parser reads a line into 1024 bytes, its terminating NUL included.
constexpr size_t LongestLine = 1022;
// No group code has more digits; a longer one might not fit an int.
constexpr size_t LongestCode = 9;

std::string Trimmed(const std::string &p_line)
{
    const size_t first = p_line.find_first_not_of(" \t\r");
    const size_t last = p_line.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : p_line.substr(first, last - first + 1);
}

// Accepts one optional sign and one to nine digits: "-5" skips its sign, while "--5", a lone "-"
// and an empty code fail. Nine digits reach at most 999999999, which fits an int.
bool IsPlainCode(const std::string &p_code)
{
    const size_t digits = p_code.find_first_not_of("+-") == 1 ? 1 : 0;
    return p_code.size() > digits && p_code.size() - digits <= LongestCode &&
           std::all_of(p_code.begin() + long(digits), p_code.end(),
                       [](char p_char) { return p_char >= '0' && p_char <= '9'; });
}

// The file's pairs, read as the parser reads them once the lines passed.
class PairReader
{
public:
    explicit PairReader(const std::string &p_content) : m_content(p_content) {}

    // The next line without its line end; false at the end of the file.
    bool NextLine(std::string &p_line)
    {
        if (m_offset >= m_content.size())
            return false;
        size_t end = m_content.find('\n', m_offset);
        if (end == std::string::npos)
            end = m_content.size();
        p_line = m_content.substr(m_offset, end - m_offset);
        m_offset = end + 1;
        ++m_lineNumber;
        return true;
    }
    long long LineNumber() const { return m_lineNumber; }

private:
    const std::string &m_content;
    size_t m_offset = 0;
    long long m_lineNumber = 0;
};

bool IsCount(const std::string &p_entity, int p_code)
{
    return (p_entity == "LWPOLYLINE" && p_code == 90) ||
           (p_entity == "SPLINE" && (p_code == 72 || p_code == 73 || p_code == 74)) ||
           (p_entity == "LEADER" && p_code == 76);
}

} // namespace

Finding Check(const std::string &p_content)
{
    // Each item a count announces takes at least one pair of lines, so half the lines bounds the
    // count: 100 newlines give 101 here, and a stated 51 is refused where 50 passes.
    const long long lineCount = std::count(p_content.begin(), p_content.end(), '\n') + 1;
    PairReader reader(p_content);
    std::string codeLine;
    std::string value;
    std::string entity;
    bool vertexBegun = false;
    while (reader.NextLine(codeLine)) {
        const bool hasValue = reader.NextLine(value);
        for (const std::string *line : {&codeLine, &value}) {
            // With a lone last line, value still holds the text of the pair before, which was
            // already checked.
            if (line == &value && !hasValue)
                break;
            if (line->find('\0') != std::string::npos)
                return {QT_TRANSLATE_NOOP("QObject", "DXF file holds a NUL byte on line %1"),
                        reader.LineNumber() - (line == &codeLine && hasValue ? 1 : 0)};
            if (line->size() > LongestLine)
                return {QT_TRANSLATE_NOOP("QObject", "DXF file has a line too long to read: line %1"),
                        reader.LineNumber() - (line == &codeLine && hasValue ? 1 : 0)};
        }
        const std::string code = Trimmed(codeLine);
        if (!IsPlainCode(code))
            return {QT_TRANSLATE_NOOP("QObject", "DXF file has a group code that is no number: line %1"),
                    reader.LineNumber() - (hasValue ? 1 : 0)};
        if (!hasValue)
            break;
        const int groupCode = int(std::strtol(code.c_str(), nullptr, 10));
        if (groupCode == 0) {
            entity = Trimmed(value);
            vertexBegun = false;
        } else if (IsCount(entity, groupCode)) {
            // Stored as an int, as the parser stores it.
            if (int(std::strtol(value.c_str(), nullptr, 10)) > lineCount / 2)
                return {QT_TRANSLATE_NOOP("QObject", "DXF file states more items than it holds: line %1"),
                        reader.LineNumber()};
            // A bulge must follow a vertex begun after the latest count, not before it.
            vertexBegun = false;
        } else if (entity == "LWPOLYLINE" && groupCode == 10) {
            vertexBegun = true;
        } else if (entity == "LWPOLYLINE" && groupCode == 42 && !vertexBegun) {
            return {QT_TRANSLATE_NOOP("QObject", "DXF file has a bulge before any vertex: line %1"),
                    reader.LineNumber()};
        }
    }
    return {};
}

} // namespace DxfTextCheck
