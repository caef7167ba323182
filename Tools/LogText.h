#pragma once

#include <cstdarg>
#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

// Text, time and path helpers of the logging library.  Texts are 8-bit texts
// in the system's local code page; times are local times of the moment of the call.
namespace BrennUtil {

struct LocalTime
{
    std::tm Time{};
    int Millisecond = 0;
};

// printf-style formatting of the whole text, never cut; false when the
// conversion fails.
bool FormatText(std::string &p_text, const char *p_format, va_list p_arguments);
bool FormatTextWide(std::wstring &p_text, const wchar_t *p_format, va_list p_arguments);

LocalTime GetLocalNow();
// The clock behind GetLocalNow: the system's local time, unless another is
// handed in (tests move the date with it); nullptr restores the system's.
using LocalClock = LocalTime (*)();
void SetLocalClock(LocalClock p_clock);
// "yyyy-mm-dd hh:mm:ss", with ".mmm" when p_withMillisecond is set.
std::string GetTimeText(bool p_withMillisecond);
std::string GetDateText();
// "_yyyymmdd_hhmmss" followed by ".log" for text or ".bl" for raw bytes.
std::string MakeStampedSuffix(bool p_textKind);

// The folder of the running program file.
std::string GetProgramDir();
// Joins folder and name, resolving "." and ".." components; a name that is
// itself a full path wins.  Empty when the result does not fit the path limit.
std::string CombinePath(const std::string &p_folder, const std::string &p_name);
// The text before, or after, the last path separator (the whole text without one).
std::string GetDirPart(const std::string &p_path);
std::string GetFileNamePart(const std::string &p_path);
std::size_t FindText(const std::string &p_text, const std::string &p_pattern);
std::size_t FindLastText(const std::string &p_text, const std::string &p_pattern);
bool PathExists(const std::string &p_path);
// True when the text holds none of ':', '\' and '/'.
bool IsBareFileName(const std::string &p_text);

std::string WideToLocal(const std::wstring &p_text);
std::wstring LocalToWide(const std::string &p_text);

// "file" 1, "stdout" 2, "remote" 4, any other word 8; letter case ignored.
uint32_t ParseOutFlag(const std::string &p_word);
bool EqualsNoCase(const std::string &p_first, const std::string &p_second);
// The non-empty pieces of the text between the separators, left to right.
void SplitString(const std::string &p_text, const std::string &p_separator,
                 std::vector<std::string> &p_pieces);

} // namespace BrennUtil
