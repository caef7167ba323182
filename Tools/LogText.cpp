/*
 * Formats text, tells the time and takes paths and strings apart for the rest of the library.
 * Every time and date text gets its moment from GetLocalNow, which calls whatever clock is set, so
 * replacing the clock moves them all together. That clock pointer is the only state kept between
 * calls. Path functions split at the platform's separator, and the wide and local conversions go
 * through QString.
 */
#include "LogText.h"

#include "platform/PlatformFile.h"

#include <atomic>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cwchar>
#include <sys/time.h>

namespace BrennUtil {

bool FormatText(std::string &p_text, const char *p_format, va_list p_arguments)
{
    char first[1024];
    va_list again;
    // The first vsnprintf uses up p_arguments, so a second pass needs its own copy, released on
    // each way out.
    va_copy(again, p_arguments);
    const int length = std::vsnprintf(first, sizeof(first), p_format, p_arguments);
    if (length < 0) {
        va_end(again);
        return false;
    }
    // The returned length leaves out the terminating zero: 1023 characters still fit, while 1024
    // need a second pass with 1025 bytes.
    if (static_cast<std::size_t>(length) < sizeof(first)) {
        p_text.assign(first, static_cast<std::size_t>(length));
    } else {
        std::vector<char> larger(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(larger.data(), larger.size(), p_format, again);
        p_text.assign(larger.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
    return true;
}

bool FormatTextWide(std::wstring &p_text, const wchar_t *p_format, va_list p_arguments)
{
    // The wide formatter does not tell the needed size: grow until the text fits.
    std::vector<wchar_t> buffer(1024);
    for (;;) {
        va_list attempt;
        // Each attempt consumes its argument list, hence a new copy per round.
        va_copy(attempt, p_arguments);
        const int length = std::vswprintf(buffer.data(), buffer.size(), p_format, attempt);
        va_end(attempt);
        if (length >= 0 && static_cast<std::size_t>(length) < buffer.size()) {
            p_text.assign(buffer.data(), static_cast<std::size_t>(length));
            return true;
        }
        // The buffer doubles from 1024 to 67108864 characters, so a text that cannot be converted
        // fails after 17 attempts.
        if (buffer.size() >= (1u << 26))
            return false; // a conversion error, not a lack of room
        buffer.resize(buffer.size() * 2);
    }
}

static LocalTime systemLocalNow()
{
    timeval now;
    ::gettimeofday(&now, nullptr);
    LocalTime local;
    const std::time_t seconds = now.tv_sec;
    ::localtime_r(&seconds, &local.Time);
    // Integer division cuts downwards: 999999 microseconds give 999, which keeps to three digits.
    local.Millisecond = static_cast<int>(now.tv_usec / 1000);
    return local;
}

// Atomic, so the clock can be exchanged while other threads ask for the time.
static std::atomic<LocalClock> localClock{systemLocalNow};

void SetLocalClock(LocalClock p_clock)
{
    localClock = p_clock ? p_clock : systemLocalNow;
}

LocalTime GetLocalNow()
{
    return localClock.load()();
}

std::string GetTimeText(bool p_withMillisecond)
{
    // The clock is read once for all fields, so date and time cannot fall on different sides of
    // midnight. tm_year counts from 1900 and tm_mon from 0, hence the additions below.
    const LocalTime now = GetLocalNow();
    const std::tm &t = now.Time;
    char text[64];
    if (p_withMillisecond)
        std::snprintf(text, sizeof(text), "%04u-%02u-%02u %02u:%02u:%02u.%03u", t.tm_year + 1900,
                      t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec, now.Millisecond);
    else
        std::snprintf(text, sizeof(text), "%04u-%02u-%02u %02u:%02u:%02u", t.tm_year + 1900,
                      t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

std::string GetDateText()
{
    const std::tm t = GetLocalNow().Time;
    char text[32];
    std::snprintf(text, sizeof(text), "%04u-%02u-%02u", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday);
    return text;
}

std::string MakeStampedSuffix(bool p_textKind)
{
    const std::tm t = GetLocalNow().Time;
    char text[64];
    std::snprintf(text, sizeof(text), "_%04u%02u%02u_%02u%02u%02u%s", t.tm_year + 1900,
                  t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec,
                  p_textKind ? ".log" : ".bl");
    return text;
}

std::string GetProgramDir()
{
    std::string program = Platform::ProgramFilePath();
    // A path at or over the limit gives an empty folder instead of a cut one.
    if (program.size() >= Platform::MaxPathLength)
        return {};
    return GetDirPart(program);
}

std::string CombinePath(const std::string &p_folder, const std::string &p_name)
{
    const char separator = Platform::PathSeparator;
    std::string joined;
    if (!p_name.empty() && p_name.front() == separator)
        joined = p_name;
    else if (p_folder.empty())
        joined = p_name;
    else
        joined = p_folder + separator + p_name;

    // Noted before splitting, because the leading separator yields just an empty component, which
    // is dropped.
    const bool absolute = !joined.empty() && joined.front() == separator;
    std::vector<std::string> components;
    std::size_t start = 0;
    // The last component ends at the text's end, which sets start to size + 1 and stops the loop.
    while (start <= joined.size()) {
        std::size_t end = joined.find(separator, start);
        if (end == std::string::npos)
            end = joined.size();
        const std::string component = joined.substr(start, end - start);
        if (component == "..") {
            // A ".." removes the component before it: "/a/b" with "../c" gives "/a/c". With
            // nothing left to remove it is dropped at the root but kept in a relative path, so "a"
            // with "../../b" gives "../b".
            if (!components.empty() && components.back() != "..")
                components.pop_back();
            else if (!absolute)
                components.push_back(component);
        } else if (!component.empty() && component != ".") {
            components.push_back(component);
        }
        start = end + 1;
    }
    std::string result = absolute ? std::string(1, separator) : std::string();
    for (std::size_t i = 0; i < components.size(); ++i)
        result += (i > 0 ? std::string(1, separator) : std::string()) + components[i];
    // Empty is not only the sign of an over-long path: "a" with ".." also ends up empty.
    if (result.size() >= Platform::MaxPathLength)
        return {};
    return result;
}

std::string GetDirPart(const std::string &p_path)
{
    const std::size_t last = p_path.rfind(Platform::PathSeparator);
    // "/x" gives an empty folder, while "x" comes back whole.
    return last == std::string::npos ? p_path : p_path.substr(0, last);
}

std::string GetFileNamePart(const std::string &p_path)
{
    const std::size_t last = p_path.rfind(Platform::PathSeparator);
    return last == std::string::npos ? p_path : p_path.substr(last + 1);
}

std::size_t FindText(const std::string &p_text, const std::string &p_pattern)
{
    return p_text.find(p_pattern);
}

std::size_t FindLastText(const std::string &p_text, const std::string &p_pattern)
{
    return p_text.rfind(p_pattern);
}

bool PathExists(const std::string &p_path)
{
    return Platform::EntryExists(p_path);
}

bool IsBareFileName(const std::string &p_text)
{
    return p_text.find_first_of(":\\/") == std::string::npos;
}

std::string WideToLocal(const std::wstring &p_text)
{
    // Characters that the local encoding lacks are lost, so converting there and back need not
    // return the same text.
    return QString::fromStdWString(p_text).toLocal8Bit().toStdString();
}

std::wstring LocalToWide(const std::string &p_text)
{
    return QString::fromLocal8Bit(p_text.data(), static_cast<int>(p_text.size())).toStdWString();
}

static std::string lowered(const std::string &p_text)
{
    std::string result = p_text;
    // The character is taken as unsigned because tolower is undefined for negative values other
    // than EOF, which bytes above 127 could become.
    std::transform(result.begin(), result.end(), result.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return result;
}

bool EqualsNoCase(const std::string &p_first, const std::string &p_second)
{
    return lowered(p_first) == lowered(p_second);
}

uint32_t ParseOutFlag(const std::string &p_word)
{
    // The results are separate bits, so the flags of several words can be joined in one mask. An
    // empty word gives 8 as well.
    const std::string word = lowered(p_word);
    if (word == "file")
        return 1;
    if (word == "stdout")
        return 2;
    if (word == "remote")
        return 4;
    return 8;
}

void SplitString(const std::string &p_text, const std::string &p_separator,
                 std::vector<std::string> &p_pieces)
{
    p_pieces.clear();
    // An empty separator would be found at the same place again and again, and the loop below
    // would never advance.
    if (p_text.empty() || p_separator.empty())
        return;
    std::size_t start = 0;
    while (start <= p_text.size()) {
        std::size_t end = p_text.find(p_separator, start);
        if (end == std::string::npos)
            end = p_text.size();
        // "a,,b" split at "," gives "a" and "b"; the empty stretch between the commas is skipped.
        if (end > start)
            p_pieces.push_back(p_text.substr(start, end - start));
        start = end + p_separator.size();
    }
}

} // namespace BrennUtil
