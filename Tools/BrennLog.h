/*
 * Declares the logger for formatted text, whose narrow and wide writes do the work while the
 * binary and hex writes are accepted and ignored.
 */
#pragma once

#include "Tools/BaseLog.h"

#include <cstdarg>

namespace BrennUtil {

// The text logger: each write is one formatted line.
class BrennLog : public BaseLog
{
public:
    explicit BrennLog(const std::string &p_name);

    // The positions count the implicit this as 1, so the format is 5 and its first argument 6;
    // adding a parameter before the format shifts both.
    BRENN_PRINTF_FORMAT(5, 6)
    void WriteAlt(const char *p_srcFile, const char *p_function, int p_line, const char *p_format,
                  ...) override;
    BRENN_PRINTF_FORMAT(5, 6)
    void Write(const char *p_srcFile, const char *p_function, int p_line, const char *p_format,
               ...) override;
    void WriteWide(const char *p_srcFile, const char *p_function, int p_line,
                   const wchar_t *p_format, ...) override;
    void WriteBin(const char *, int) override {}
    void WriteHex(const char *, const char *, int, const char *, const char *, int) override {}

private:
    void writeFormatted(const char *p_srcFile, const char *p_function, int p_line,
                        const char *p_format, va_list p_arguments);
};

} // namespace BrennUtil
