/*
 * Passes file work on to the Platform layer and turns its answers into the integer codes of this
 * library.
 */
#include "LogFile.h"

namespace BrennUtil {

int EnsureFolder(const std::string &p_path)
{
    if (Platform::EntryExists(p_path))
        return 1;
    // Three results are possible: 1 for a path already there, 0 for a folder just created, -1 for
    // a failure.
    return Platform::CreateFolderTree(p_path) ? 0 : -1;
}

FileHandle OpenAppendFile(const std::string &p_path, bool p_overwrite)
{
    return Platform::OpenFileAtEnd(p_path, p_overwrite);
}

int WriteFileData(FileHandle p_file, const char *p_data, int p_length, bool p_flush)
{
    // A length of zero is accepted, so a call can serve just to flush.
    if (!IsValidFile(p_file) || p_length < 0)
        return 0;
    const bool written = Platform::WriteToFile(p_file, p_data, static_cast<std::size_t>(p_length));
    if (p_flush)
        return Platform::FlushFile(p_file) ? 1 : 0;
    return written ? 1 : 0;
}

int CloseFile(FileHandle p_file)
{
    return IsValidFile(p_file) && Platform::CloseFileHandle(p_file) ? 1 : 0;
}

bool IsValidFile(FileHandle p_file)
{
    return p_file != Platform::InvalidFileHandle;
}

} // namespace BrennUtil
