/*
 * Passes a caller's raw bytes on to the log file and the remote queue, each picked by its own bit
 * of the configured output flags.
 */
#include "BrennBinLog.h"

#include "Tools/LogLibraryState.h"

namespace BrennUtil {

BrennBinLog::BrennBinLog(const std::string &p_name)
    : BaseLog(p_name)
{
    m_kind = BinaryLogKind;
}

void BrennBinLog::WriteBin(const char *p_data, int p_length)
{
    if (!m_config.Enable || p_length <= 0)
        return;
    if (m_config.OutFlag & FileOutput) {
        const FileHandle file = GetLogFile();
        if (IsValidFile(file))
            WriteFileData(file, p_data, p_length, m_config.FlushBufferImmediately);
    }
    // The explicit length keeps zero bytes inside the data from ending the copy early.
    if (m_config.OutFlag & RemoteOutput)
        PushRemote(LibraryState().RemoteBinQueue, m_name,
                   std::string(p_data, static_cast<std::size_t>(p_length)));
}

} // namespace BrennUtil
