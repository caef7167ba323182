#pragma once

#include "Tools/BaseLog.h"

namespace BrennUtil {

// Writes a titled hex dump of the bytes as one text record.
class BrennFormattedBinLog : public BaseLog
{
public:
    explicit BrennFormattedBinLog(const std::string &p_name);

    void WriteAlt(const char *, const char *, int, const char *, ...) override {}
    void Write(const char *, const char *, int, const char *, ...) override {}
    void WriteWide(const char *, const char *, int, const wchar_t *, ...) override {}
    void WriteBin(const char *, int) override {}
    // To the file, the console and the remote queue; never to the debugger output.
    void WriteHex(const char *p_srcFile, const char *p_function, int p_line, const char *p_title,
                  const char *p_data, int p_size) override;
};

// The title line "<title>(<n> bytes)", one line of 16 bytes in hex and as
// characters each, and a closing line end; all line ends CR LF.
std::string FormatHexDump(const std::string &p_title, const char *p_data, int p_size);

} // namespace BrennUtil
