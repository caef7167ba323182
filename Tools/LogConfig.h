#pragma once

#include <cstdint>
#include <string>

namespace BrennUtil {

// The kind of a logger, the first field of every logger.
enum LogKind : int32_t {
    TextLogKind = 0,
    BinaryLogKind = 1,
    HexDumpLogKind = 2,
};

// Output bits of LogConfig::OutFlag.
enum LogOutput : uint32_t {
    FileOutput = 1,
    ConsoleOutput = 2,
    RemoteOutput = 4,
    DebuggerOutput = 8,
};

// What a logger writes, where to and how its lines look.
struct LogConfig
{
    bool Enable = false;
    uint32_t OutFlag = ConsoleOutput;
    bool WithTime = true;
    bool WithMillisecond = false;
    bool WithSrcFile = false;
    bool WithFunction = false; // shown only together with the source file
    std::string DestUrl;
    bool Overwrite = true; // opening the log file empties it
    bool FlushBufferImmediately = false;
    bool GenNewLogFileDaily = false; // only while LogFileName is empty
    std::string LogFileDir;          // empty: the folder "log" beside the program
    std::string LogFileName;         // empty: the logger name with a time stamp

    void Reset() { *this = LogConfig(); }
    bool operator==(const LogConfig &p_other) const;
    bool operator!=(const LogConfig &p_other) const { return !(*this == p_other); }
};

} // namespace BrennUtil
