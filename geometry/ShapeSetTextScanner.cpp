/*
 * Translates a shape-set text into the bytes of its plain form in one pass from front to back.
 * Scan checks the version line, then the curve table, then the shapes; Words holds the position in
 * the text, and the helpers take words from it and append bytes as they go. The first thing that
 * does not fit returns false up through the callers, without stepping back. The kinds of the
 * shapes scanned so far are kept, because later shapes refer to them by number. Sizes, counts and
 * flags known too late are written as zero and filled in afterwards.
 */
#include "geometry/ShapeSetTextScanner.h"

#include "geometry/PlainShapeForm.h"

#include <Standard_Failure.hxx>
#include <TopAbs_Orientation.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <gp_Dir.hxx>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

namespace {

using PlainShapeForm::Curve;

// The words of the text, split where the library's stream reader splits.
class Words
{
public:
    explicit Words(std::string_view p_text) : m_at(p_text.data()), m_end(p_text.data() + p_text.size()) {}

    // The result is a view into the text, so the text must outlive it. At the end of the text the
    // view is empty, which the checks for a name or a number refuse.
    std::string_view Next()
    {
        while (m_at != m_end && IsSpace(*m_at))
            ++m_at;
        const char *start = m_at;
        while (m_at != m_end && !IsSpace(*m_at))
            ++m_at;
        return std::string_view(start, size_t(m_at - start));
    }

    bool Is(const char *p_word) { return Next() == p_word; }

    // A whole word that is a finite number in plain decimal notation, short
    // enough for the library's reader to take it whole.
    bool Real(double &p_value)
    {
        // The character filter keeps out words such as inf and nan, which from_chars would take as
        // numbers. The whole word must be used up: for 1.5e the conversion stops at the e, and the
        // word is refused.
        const std::string_view word = Next();
        if (word.empty() || word.size() > MaxRealWord
            || word.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
            return false;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), p_value);
        return error == std::errc() && end == word.data() + word.size();
    }

    // A whole word that is a number the library's reader takes as an int.
    bool Integer(int &p_value)
    {
        const std::string_view word = Next();
        if (word.empty())
            return false;
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), p_value);
        return error == std::errc() && end == word.data() + word.size();
    }

    bool Count(const char *p_name, int &p_count) { return Is(p_name) && Integer(p_count) && p_count >= 0; }

    // Skips blank lines; true when the next line is p_line (a carriage
    // return before its end aside), which it then passes.
    bool Line(std::string_view p_line)
    {
        while (m_at != m_end && (*m_at == '\n' || *m_at == '\r'))
            ++m_at;
        // A last line without a newline is refused. Otherwise the position moves past the line
        // even when it differs from p_line; Scan gives up in that case.
        const char *end = static_cast<const char *>(std::memchr(m_at, '\n', size_t(m_end - m_at)));
        if (end == nullptr)
            return false;
        std::string_view line(m_at, size_t(end - m_at));
        while (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        m_at = end + 1;
        return line == p_line;
    }

private:
    // The library reads a real from a word of at most this many characters.
    static constexpr size_t MaxRealWord = 255;

    static bool IsSpace(char p_char) { return p_char == ' ' || (p_char >= '\t' && p_char <= '\r'); }

    const char *m_at;
    const char *m_end;
};

// Appends the value as it lies in memory, so its type fixes how many bytes are written. This is
// why the casts of the callers matter: a uint8_t takes one byte, a uint32_t four.
template <class Value>
void Put(std::string &p_bytes, Value p_value)
{
    p_bytes.append(reinterpret_cast<const char *>(&p_value), sizeof(Value));
}

bool PutReals(Words &p_words, std::string &p_bytes, int p_count, double *p_values)
{
    for (int i = 0; i < p_count; ++i) {
        if (!p_words.Real(p_values[i]))
            return false;
        Put(p_bytes, p_values[i]);
    }
    return true;
}

// One curve of the table; false for another kind of curve or one the
// library would not build.  The text of a circle or an ellipse also holds
// the y direction after the x direction, which the library's reader only
// checks.
bool ScanCurve(Words &p_words, std::string &p_bytes)
{
    int kind = 0;
    // The range is tested before the cast to uint8_t, which would turn 257 into 1. A kind for
    // which CurveReals gives 0 is not scanned.
    if (!p_words.Integer(kind) || kind < 0 || kind > UINT8_MAX || PlainShapeForm::CurveReals(uint8_t(kind)) == 0)
        return false;
    const int count = PlainShapeForm::CurveReals(uint8_t(kind));
    // Nine reals stand before the y direction of a circle or an ellipse: centre, axis and x
    // direction, three each. The radii come after it. A line has no y direction, so its reals are
    // read in one go.
    const int beforeYDirection = kind == int(Curve::Line) ? count : 9;
    double reals[PlainShapeForm::MaxCurveReals];
    double yDirection[3];
    Put(p_bytes, Curve(kind));
    if (!PutReals(p_words, p_bytes, beforeYDirection, reals))
        return false;
    if (kind != int(Curve::Line)
        && (!p_words.Real(yDirection[0]) || !p_words.Real(yDirection[1]) || !p_words.Real(yDirection[2])
            || !PutReals(p_words, p_bytes, count - beforeYDirection, reals + beforeYDirection)))
        return false;
    try {
        // Both objects are built only so that the library can throw on bad values, such as a y
        // direction of no length; neither is kept.
        if (kind != int(Curve::Line))
            gp_Dir(yDirection[0], yDirection[1], yDirection[2]);
        PlainShapeForm::MakeCurve(Curve(kind), reals);
        return true;
    } catch (const Standard_Failure &) {
        return false;
    }
}

// The sections before the shapes: nothing but 3-D curves.
bool ScanGeometry(Words &p_words, std::string &p_curves, int &p_curveCount)
{
    int count = 0;
    if (!p_words.Count("Locations", count) || count != 0 || !p_words.Count("Curve2ds", count) || count != 0
        || !p_words.Count("Curves", p_curveCount))
        return false;
    Put(p_curves, uint32_t(p_curveCount));
    for (int i = 0; i < p_curveCount; ++i)
        if (!ScanCurve(p_words, p_curves))
            return false;
    // These sections must follow the curves in this order, each present with a count of 0.
    for (const char *empty : {"Polygon3D", "PolygonOnTriangulations", "Surfaces", "Triangulations"}) {
        int none = 0;
        if (!p_words.Count(empty, none) || none != 0)
            return false;
    }
    return true;
}

bool ShapeKind(std::string_view p_word, TopAbs_ShapeEnum &p_kind)
{
    static const std::pair<const char *, TopAbs_ShapeEnum> kinds[] = {
        {"Ve", TopAbs_VERTEX}, {"Ed", TopAbs_EDGE}, {"Wi", TopAbs_WIRE}, {"Co", TopAbs_COMPOUND}};
    for (const auto &kind : kinds) {
        if (p_word == kind.first) {
            p_kind = kind.second;
            return true;
        }
    }
    return false;
}

// What a shape of p_parent may hold, as the library's builder allows it.
bool MayHold(TopAbs_ShapeEnum p_parent, TopAbs_ShapeEnum p_child)
{
    // A vertex falls to the default and may hold nothing, so its list of sub-shapes must be just
    // "*".
    switch (p_parent) {
    case TopAbs_COMPOUND:
        return true;
    case TopAbs_WIRE:
        return p_child == TopAbs_EDGE;
    case TopAbs_EDGE:
        return p_child == TopAbs_VERTEX;
    default:
        return false;
    }
}

// A vertex without point representations: the list's end ("0 0") follows
// its point.
bool ScanVertex(Words &p_words, std::string &p_bytes)
{
    double values[4];
    return PutReals(p_words, p_bytes, 4, values) && p_words.Is("0") && p_words.Is("0");
}

// An edge whose representations are all 3-D curves of the table, unmoved.
bool ScanEdge(Words &p_words, int p_curveCount, std::string &p_bytes)
{
    double tolerance = 0;
    int sameParameter = 0;
    int sameRange = 0;
    int degenerated = 0;
    if (!PutReals(p_words, p_bytes, 1, &tolerance) || !p_words.Integer(sameParameter)
        || !p_words.Integer(sameRange) || !p_words.Integer(degenerated))
        return false;
    // Only 1 counts as set: a 2 in the text is stored as 0.
    for (int flag : {sameParameter, sameRange, degenerated})
        Put(p_bytes, uint8_t(flag == 1));
    // An index and not a pointer, as the string may move in memory when it grows. The count is
    // filled in after the loop.
    const size_t countAt = p_bytes.size();
    Put(p_bytes, uint32_t(0));
    uint32_t count = 0;
    // Each round takes one representation, until a kind of 0 ends the list: "1 3 0 0 5.5 0" gives
    // curve 3 with the range 0 to 5.5, then the end, so count is 1.
    for (;; ++count) {
        int kind = 0;
        int curve = 0;
        int location = 0;
        double range[2];
        if (!p_words.Integer(kind))
            return false;
        if (kind == 0)
            break;
        if (kind != 1 || !p_words.Integer(curve) || curve < 1 || curve > p_curveCount
            || !p_words.Integer(location) || location != 0)
            return false;
        Put(p_bytes, uint32_t(curve));
        if (!PutReals(p_words, p_bytes, 2, range))
            return false;
    }
    std::memcpy(&p_bytes[countAt], &count, sizeof(count));
    return count > 0;
}

bool Flags(std::string_view p_word, uint8_t &p_flags)
{
    if (p_word.size() != size_t(PlainShapeForm::FlagCount))
        return false;
    p_flags = 0;
    for (int i = 0; i < PlainShapeForm::FlagCount; ++i) {
        if (p_word[size_t(i)] != '0' && p_word[size_t(i)] != '1')
            return false;
        // The character at index i becomes bit i: a '1' in the third place sets bit 2, which has
        // the value 4.
        p_flags = uint8_t(p_flags | ((p_word[size_t(i)] == '1') << i));
    }
    return true;
}

bool Orientation(char p_sign, TopAbs_Orientation &p_orientation)
{
    switch (p_sign) {
    case '+': p_orientation = TopAbs_FORWARD; return true;
    case '-': p_orientation = TopAbs_REVERSED; return true;
    case 'i': p_orientation = TopAbs_INTERNAL; return true;
    case 'e': p_orientation = TopAbs_EXTERNAL; return true;
    default: return false;
    }
}

// The sub-shapes up to "*": each a shape read before this one (the text
// counts them from the last), unmoved, of a kind p_kind may hold.
bool ScanSubShapes(Words &p_words, TopAbs_ShapeEnum p_kind, const std::vector<TopAbs_ShapeEnum> &p_kinds,
                   int p_shapeCount, std::string &p_bytes)
{
    const size_t countAt = p_bytes.size();
    Put(p_bytes, uint32_t(0));
    uint32_t count = 0;
    // At the end of the text Next gives an empty word, which the size check refuses, so a missing
    // "*" cannot keep the loop going.
    for (std::string_view word = p_words.Next(); word != "*"; word = p_words.Next(), ++count) {
        TopAbs_Orientation orientation = TopAbs_FORWARD;
        int numberFromLast = 0;
        int location = 0;
        if (word.size() < 2 || !Orientation(word[0], orientation))
            return false;
        const auto [end, error] = std::from_chars(word.data() + 1, word.data() + word.size(), numberFromLast);
        if (error != std::errc() || end != word.data() + word.size() || !p_words.Integer(location) || location != 0)
            return false;
        // The text gives the last shape the number 1: with 10 shapes, "+3" means 10 - 3 + 1 = 8.
        // That is accepted only when p_kinds already holds at least 8 entries, so that shape 8 has
        // been scanned.
        const int number = p_shapeCount - numberFromLast + 1;
        if (numberFromLast < 1 || number < 1 || number > int(p_kinds.size())
            || !MayHold(p_kind, p_kinds[size_t(number - 1)]))
            return false;
        Put(p_bytes, uint8_t(orientation));
        Put(p_bytes, uint32_t(number));
    }
    std::memcpy(&p_bytes[countAt], &count, sizeof(count));
    return true;
}

bool ScanShape(Words &p_words, int p_curveCount, int p_shapeCount, std::vector<TopAbs_ShapeEnum> &p_kinds,
               std::string &p_bytes)
{
    TopAbs_ShapeEnum kind = TopAbs_SHAPE;
    if (!ShapeKind(p_words.Next(), kind))
        return false;
    const size_t sizeAt = p_bytes.size();
    Put(p_bytes, uint32_t(0));
    Put(p_bytes, uint8_t(kind));
    // The text gives the flags after the geometry, the plain form before it, so a zero byte holds
    // their place.
    const size_t flagsAt = p_bytes.size();
    Put(p_bytes, uint8_t(0));
    if ((kind == TopAbs_VERTEX && !ScanVertex(p_words, p_bytes))
        || (kind == TopAbs_EDGE && !ScanEdge(p_words, p_curveCount, p_bytes)))
        return false;
    uint8_t flags = 0;
    if (!Flags(p_words.Next(), flags) || !ScanSubShapes(p_words, kind, p_kinds, p_shapeCount, p_bytes))
        return false;
    p_bytes[flagsAt] = char(flags);
    // The size leaves out its own four bytes: a wire of two edges has 1 for the kind, 1 for the
    // flags, 4 for the count and twice 5 for the edges, 16 in all.
    const size_t size = p_bytes.size() - sizeAt - sizeof(uint32_t);
    if (size > PlainShapeForm::MaxShapeBytes)
        return false;
    const uint32_t size32 = uint32_t(size);
    std::memcpy(&p_bytes[sizeAt], &size32, sizeof(size32));
    // Added only now, so that a shape can refer neither to itself nor to one that comes after it.
    p_kinds.push_back(kind);
    return true;
}

} // namespace

bool CShapeSetTextScanner::Scan(const std::string &p_text)
{
    m_shapeCount = 0;
    m_curves.clear();
    m_shapes.clear();
    Words words(p_text);
    int curveCount = 0;
    int shapeCount = 0;
    if (!words.Line("CASCADE Topology V2, (c) Matra-Datavision") || !ScanGeometry(words, m_curves, curveCount))
        return false;
    if (!words.Count("TShapes", shapeCount))
        return false;
    std::vector<TopAbs_ShapeEnum> kinds;
    for (int i = 0; i < shapeCount; ++i)
        if (!ScanShape(words, curveCount, shapeCount, kinds, m_shapes))
            return false;
    // Set only when all shapes have been scanned. After false the count is 0, while the two
    // strings may hold the bytes scanned up to that point.
    m_shapeCount = uint32_t(shapeCount);
    return true;
}
