/*
 * Formats printf-style calls into text and passes the result to the base logger's Output. The
 * public methods return before touching their arguments when the logger is disabled, and a message
 * that fails to format is dropped.
 */
#include "BrennLog.h"

#include "Tools/LogText.h"

namespace BrennUtil {

BrennLog::BrennLog(const std::string &p_name)
    : BaseLog(p_name)
{
    m_kind = TextLogKind;
}

// Shared by WriteAlt and Write, which therefore behave alike. It takes a va_list because a
// variadic method cannot forward its own arguments; the caller starts the list and must end it
// afterwards.
void BrennLog::writeFormatted(const char *p_srcFile, const char *p_function, int p_line,
                              const char *p_format, va_list p_arguments)
{
    std::string message;
    if (FormatText(message, p_format, p_arguments))
        Output(message, p_srcFile, p_function, p_line);
}

void BrennLog::WriteAlt(const char *p_srcFile, const char *p_function, int p_line,
                        const char *p_format, ...)
{
    if (!m_config.Enable)
        return;
    va_list arguments;
    va_start(arguments, p_format);
    writeFormatted(p_srcFile, p_function, p_line, p_format, arguments);
    va_end(arguments);
}

void BrennLog::Write(const char *p_srcFile, const char *p_function, int p_line,
                     const char *p_format, ...)
{
    if (!m_config.Enable)
        return;
    va_list arguments;
    va_start(arguments, p_format);
    writeFormatted(p_srcFile, p_function, p_line, p_format, arguments);
    va_end(arguments);
}

void BrennLog::WriteWide(const char *p_srcFile, const char *p_function, int p_line,
                         const wchar_t *p_format, ...)
{
    if (!m_config.Enable)
        return;
    va_list arguments;
    va_start(arguments, p_format);
    std::wstring message;
    // Formatted as wide text first and converted only then, so wide arguments are expanded before
    // the change of encoding.
    const bool formatted = FormatTextWide(message, p_format, arguments);
    va_end(arguments);
    if (formatted)
        Output(WideToLocal(message), p_srcFile, p_function, p_line);
}

} // namespace BrennUtil
