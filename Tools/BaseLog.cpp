/*
 * Turns a message into one line of text and sends it to the outputs that both the configuration
 * and the caller allow. FormatLine builds the line in a buffer that the loggers share, the
 * branches of Output read it from there, and ClearLineBuffer ends its use. The log file takes two
 * steps: OpenLogFile only computes a path, and GetLogFile opens it on demand and keeps the handle
 * in a table keyed by path, so loggers with the same path share one handle.
 */
#include "BaseLog.h"

#include "Tools/LogConfigFile.h"
#include "Tools/LogLibraryState.h"
#include "Tools/LogText.h"
#include "platform/PlatformOutput.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace BrennUtil {

static const char *const LineEnd = "\r\n";

BaseLog::BaseLog(const std::string &p_name)
    : m_name(p_name)
    , m_fileDate(GetLocalNow().Time)
{
    m_config.Enable = true;
}

BaseLog::~BaseLog() = default;

bool BaseLog::keepsLogFile(const LogConfig &p_config) const
{
    // Compares the configured names, not the generated path: if both stay empty, the stamped file
    // chosen earlier remains in use.
    return !m_logFilePath.empty() && EqualsNoCase(p_config.LogFileDir, m_config.LogFileDir) &&
           EqualsNoCase(p_config.LogFileName, m_config.LogFileName);
}

void BaseLog::Configure(const LogConfig &p_config)
{
    m_configFilePath.clear();
    // Has to come before the assignment, since keepsLogFile compares against the old names still
    // in m_config.
    const bool keepFile = keepsLogFile(p_config);
    m_config = p_config;
    if (!keepFile)
        OpenLogFile();
}

void BaseLog::SetConfigFile(const std::string &p_path)
{
    // A bare name is looked up in the program's folder rather than the working directory; a path
    // with a folder part is taken as given.
    m_configFilePath = IsBareFileName(p_path) ? CombinePath(GetProgramDir(), p_path) : p_path;
    LogConfig loaded = m_config;
    if (!LoadConfig(loaded)) {
        m_configFilePath.clear();
        m_config.Reset();
        return;
    }
    ApplyReloadedConfig(loaded);
}

// Unlike Configure, this keeps m_configFilePath, so the file can be read again later.
void BaseLog::ApplyReloadedConfig(const LogConfig &p_config)
{
    const bool keepFile = keepsLogFile(p_config);
    m_config = p_config;
    if (!keepFile)
        OpenLogFile();
}

static bool readFlag(const ConfigFileText &p_text, const std::string &p_section, const char *p_key,
                     int p_default)
{
    return p_text.Int(p_section, p_key, p_default) != 0;
}

// Combines the flags named between "|" with OR. A text that yields no pieces falls back to the
// console.
static uint32_t readOutFlag(const ConfigFileText &p_text, const std::string &p_section)
{
    std::vector<std::string> pieces;
    SplitString(p_text.String(p_section, "OutFlag", "stdout"), "|", pieces);
    if (pieces.empty())
        return ConsoleOutput;
    uint32_t flag = 0;
    for (const std::string &piece : pieces)
        flag |= ParseOutFlag(piece);
    return flag;
}

bool BaseLog::LoadConfig(LogConfig &p_target) const
{
    return LoadLogConfig(m_name, m_configFilePath, p_target);
}

bool LoadLogConfig(const std::string &p_section, const std::string &p_filePath, LogConfig &p_target)
{
    // One reading of the file serves every key.
    ConfigFileText text;
    if (!PathExists(p_filePath) || !text.Load(p_filePath))
        return false;
    // The default here is off, although a newly constructed logger is on: a section without this
    // key disables the logger.
    p_target.Enable = readFlag(text, p_section, "Enable", 0);
    p_target.OutFlag = readOutFlag(text, p_section);
    p_target.WithTime = readFlag(text, p_section, "WithTime", 1);
    p_target.WithMillisecond = readFlag(text, p_section, "WithMillisecond", 0);
    p_target.WithSrcFile = readFlag(text, p_section, "WithSrcFile", 0);
    p_target.WithFunction = readFlag(text, p_section, "WithFunction", 0);
    p_target.DestUrl = text.String(p_section, "DestUrl", "");
    p_target.Overwrite = readFlag(text, p_section, "Overwrite", 1);
    p_target.FlushBufferImmediately = readFlag(text, p_section, "FlushBufferImmediately", 0);
    p_target.GenNewLogFileDaily = readFlag(text, p_section, "GenNewLogFileDaily", 0);
    p_target.LogFileDir = text.String(p_section, "LogFileDir", "");
    p_target.LogFileName = text.String(p_section, "LogFileName", "");
    return true;
}

void BaseLog::OpenLogFile()
{
    const std::string folder =
        m_config.LogFileDir.empty() ? CombinePath(GetProgramDir(), "log") : m_config.LogFileDir;
    // A configured name is used unchanged, without a stamp, which is why GetLogFile changes files
    // daily only when that name is empty.
    const std::string name = m_config.LogFileName.empty()
                                 ? m_name + MakeStampedSuffix(m_kind != BinaryLogKind)
                                 : m_config.LogFileName;
    m_logFilePath = CombinePath(folder, name);
}

bool BaseLog::IsNewDay()
{
    // Any difference counts, so a clock set back by a day also reports a new day.
    const std::tm today = GetLocalNow().Time;
    if (today.tm_year == m_fileDate.tm_year && today.tm_mon == m_fileDate.tm_mon &&
        today.tm_mday == m_fileDate.tm_mday)
        return false;
    m_fileDate = today;
    return true;
}

FileHandle BaseLog::GetLogFile()
{
    std::map<std::string, FileHandle> &table = LibraryState().LogFileTable;
    // IsNewDay stays last because it updates m_fileDate: the date is not consumed while daily
    // files are off.
    if (m_config.GenNewLogFileDaily && m_config.LogFileName.empty() && IsNewDay()) {
        const auto entry = table.find(m_logFilePath);
        if (entry != table.end()) {
            // The old handle goes before OpenLogFile replaces the path, which is the key needed to
            // find it.
            CloseFile(entry->second);
            table.erase(entry);
        }
        OpenLogFile();
    }
    // An existing entry is kept and a new path starts with an invalid handle. The reference makes
    // the assignment below update the table itself, and an entry still invalid is tried again on
    // the next call.
    FileHandle &handle =
        table.try_emplace(m_logFilePath, Platform::InvalidFileHandle).first->second;
    if (!IsValidFile(handle)) {
        EnsureFolder(GetDirPart(m_logFilePath));
        handle = OpenAppendFile(m_logFilePath, m_config.Overwrite);
    }
    return handle;
}

int BaseLog::FormatLine(const std::string &p_message, const char *p_srcFile, const char *p_function,
                        int p_line)
{
    LogLibraryState &state = LibraryState();
    if (!state.LogLineBuffer)
        return 0; // the library is not started, or released

    const char *srcFile = p_srcFile ? p_srcFile : "";
    const char *function = p_function ? p_function : "";
    // The extra 100 bytes leave room for the time, line number, punctuation and line end. Lengths
    // of 4, 20, 30 and 10 give 164.
    const std::size_t needed =
        m_name.size() + p_message.size() + std::strlen(srcFile) + std::strlen(function) + 100;
    std::size_t size = LogLineBufferSize;
    char *line = state.LogLineBuffer.get();
    if (needed > LogLineBufferSize) {
        // The shared state owns this buffer, so the line outlives this call and can be read
        // through CurrentLine.
        state.LargeLine.reset(new char[needed]());
        state.LargeLineFlag = true;
        line = state.LargeLine.get();
        size = needed;
    }
    state.CurrentLine = line;

    // The function name appears only together with the file: main.cpp, run and 12 give
    // "main.cpp(run,12)", and without a source file or a positive line number both are left out.
    const bool filePart = m_config.WithSrcFile && *srcFile != '\0' && p_line > 0;
    const bool functionPart = filePart && m_config.WithFunction && *function != '\0';
    const std::string fileName = filePart ? GetFileNamePart(srcFile) : std::string();
    const std::string time =
        m_config.WithTime ? GetTimeText(m_config.WithMillisecond) : std::string();
    const char *name = m_name.c_str();
    const char *message = p_message.c_str();
    int length;
    if (m_config.WithTime) {
        if (functionPart)
            length = std::snprintf(line, size, "%s %s(%s,%d) [%s] -> %s%s", time.c_str(),
                                   fileName.c_str(), function, p_line, name, message, LineEnd);
        else if (filePart)
            length = std::snprintf(line, size, "%s %s(%d) [%s] -> %s%s", time.c_str(),
                                   fileName.c_str(), p_line, name, message, LineEnd);
        else
            length =
                std::snprintf(line, size, "%s [%s] -> %s%s", time.c_str(), name, message, LineEnd);
    } else {
        if (functionPart)
            length = std::snprintf(line, size, "%s(%s,%d) [%s] -> %s%s", fileName.c_str(), function,
                                   p_line, name, message, LineEnd);
        else if (filePart)
            length = std::snprintf(line, size, "%s(%d) [%s] -> %s%s", fileName.c_str(), p_line,
                                   name, message, LineEnd);
        else
            length = std::snprintf(line, size, "[%s] -> %s%s", name, message, LineEnd);
    }
    // A negative result is a formatting error; returning 0 makes Output skip every destination.
    if (length < 0)
        return 0;
    // snprintf returns the length the whole text would need, not what it stored: with a size of
    // 256 and a result of 300, 255 characters are in the buffer.
    const std::size_t written = std::min<std::size_t>(static_cast<std::size_t>(length), size - 1);
    // Counts the terminating zero too, so 40 characters give 41. A large line leaves the count
    // alone, as it is not in the regular buffer.
    if (!state.LargeLineFlag)
        state.UsedLineBytes = written + 1;
    return static_cast<int>(written);
}

const char *BaseLog::CurrentLine() const
{
    return LibraryState().CurrentLine;
}

// Queues a copy of the text, because the line buffer is reused for later messages.
void BaseLog::PushRemoteText(int p_length)
{
    PushRemote(LibraryState().RemoteTextQueue, m_name,
               std::string(CurrentLine(), static_cast<std::size_t>(p_length)));
}

void BaseLog::Output(const std::string &p_message, const char *p_srcFile, const char *p_function,
                     int p_line, uint32_t p_outputs)
{
    // An output needs its bit in both masks; the default of all ones leaves the choice to the
    // configuration.
    const uint32_t outputs = m_config.OutFlag & p_outputs;
    const int length = FormatLine(p_message, p_srcFile, p_function, p_line);
    if (length > 0) {
        const char *line = CurrentLine();
        if (outputs & FileOutput) {
            // Without a valid handle only the file output is skipped; the other outputs still
            // receive the line.
            const FileHandle file = GetLogFile();
            if (IsValidFile(file))
                WriteFileData(file, line, length, m_config.FlushBufferImmediately);
        }
        if (outputs & ConsoleOutput)
            Platform::WriteConsoleText(std::string(line, static_cast<std::size_t>(length)));
        if (outputs & RemoteOutput)
            PushRemoteText(length);
        if (outputs & DebuggerOutput)
            Platform::WriteDebuggerText(std::string(line, static_cast<std::size_t>(length)));
    }
    // Also runs when no line was built, since FormatLine may already have set CurrentLine before
    // failing.
    ClearLineBuffer();
}

} // namespace BrennUtil
