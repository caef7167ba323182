#pragma once

#include "Tools/LogConfig.h"
#include "Tools/LogFile.h"

#include <ctime>
#include <string>

#define BRENN_PRINTF_FORMAT(formatIndex, firstArgument)                                            \
    __attribute__((format(printf, formatIndex, firstArgument)))

namespace BrennUtil {

// A named logger of the logging library.  Its write operations expect the
// caller to hold LogRegistryLock for the whole call; so do the operations on
// its configuration and file.
class BaseLog
{
public:
    explicit BaseLog(const std::string &p_name);
    virtual ~BaseLog();

    BaseLog(const BaseLog &) = delete;
    BaseLog &operator=(const BaseLog &) = delete;

    // The format is a printf format: callers with a finished text pass "%s"
    // and the text as its one argument.
    BRENN_PRINTF_FORMAT(5, 6)
    virtual void WriteAlt(const char *p_srcFile, const char *p_function, int p_line,
                          const char *p_format, ...) = 0;
    BRENN_PRINTF_FORMAT(5, 6)
    virtual void Write(const char *p_srcFile, const char *p_function, int p_line,
                       const char *p_format, ...) = 0;
    virtual void WriteWide(const char *p_srcFile, const char *p_function, int p_line,
                           const wchar_t *p_format, ...) = 0;
    virtual void WriteBin(const char *p_data, int p_length) = 0;
    virtual void WriteHex(const char *p_srcFile, const char *p_function, int p_line,
                          const char *p_title, const char *p_data, int p_size) = 0;

    LogKind Kind() const { return m_kind; }
    const std::string &Name() const { return m_name; }
    const LogConfig &Config() const { return m_config; }
    const std::string &ConfigFilePath() const { return m_configFilePath; }
    const std::string &LogFilePath() const { return m_logFilePath; }

    // Replaces the configuration; a new log file is chosen when the folder or
    // the file name changes other than in letter case, or none is chosen yet.
    // The configuration file, if any, is forgotten.
    void Configure(const LogConfig &p_config);
    // Takes the configuration from the file, now and at every sender cycle.
    void SetConfigFile(const std::string &p_path);
    // Reads this logger's section of its configuration file; false when the
    // file does not exist or is not a readable regular file (the target is
    // then unchanged).
    bool LoadConfig(LogConfig &p_target) const;
    // Applies a configuration read again from the configuration file.
    void ApplyReloadedConfig(const LogConfig &p_config);

    // Chooses the log-file path from the configuration; opens nothing.
    void OpenLogFile();
    // The handle of the log file, opened when needed.
    FileHandle GetLogFile();
    // True when the date differs from the file date, which then becomes today.
    bool IsNewDay();

protected:
    // Builds one line in the shared line buffer; its length, 0 when none was built.
    int FormatLine(const std::string &p_message, const char *p_srcFile, const char *p_function,
                   int p_line);
    // The line being output (valid between FormatLine and ClearLineBuffer).
    const char *CurrentLine() const;
    // Formats the message into a line and sends it to the configured outputs
    // that p_outputs allows (a logger kind may ignore some of them).
    void Output(const std::string &p_message, const char *p_srcFile, const char *p_function,
                int p_line, uint32_t p_outputs = ~0u);
    void PushRemoteText(int p_length);

    LogKind m_kind = TextLogKind;
    LogConfig m_config;
    std::string m_configFilePath;
    std::string m_logFilePath;
    std::string m_name;
    std::tm m_fileDate{};

private:
    bool keepsLogFile(const LogConfig &p_config) const;
};

// A logger's section of a configuration file, read without any lock, as
// BaseLog::LoadConfig reads it.
bool LoadLogConfig(const std::string &p_section, const std::string &p_filePath,
                   LogConfig &p_target);

} // namespace BrennUtil
