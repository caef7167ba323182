#pragma once

#include "Tools/BaseLog.h"

namespace BrennUtil {

// Stores the bytes it is given unchanged: no time stamp, no name, no line end.
class BrennBinLog : public BaseLog
{
public:
    explicit BrennBinLog(const std::string &p_name);

    void WriteAlt(const char *, const char *, int, const char *, ...) override {}
    void Write(const char *, const char *, int, const char *, ...) override {}
    void WriteWide(const char *, const char *, int, const wchar_t *, ...) override {}
    // To the file and the remote queue; never to the console or the debugger output.
    void WriteBin(const char *p_data, int p_length) override;
    void WriteHex(const char *, const char *, int, const char *, const char *, int) override {}
};

} // namespace BrennUtil
