/*
 * Thin POSIX wrappers for files and folders that report failure through their return value. A
 * handle from OpenFileAtEnd goes to WriteToFile and FlushFile and is the caller's to close with
 * CloseFileHandle.
 */
#include "PlatformFile.h"

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

bool EntryExists(const std::string &p_path)
{
    struct stat info;
    return !p_path.empty() && ::stat(p_path.c_str(), &info) == 0;
}

static bool isFolder(const std::string &p_path)
{
    struct stat info;
    return ::stat(p_path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool CreateFolderTree(const std::string &p_path)
{
    if (p_path.empty())
        return false;
    // Create each level from the root down; a level that exists already is fine.
    for (std::size_t end = p_path.find(PathSeparator, 1);;
         end = p_path.find(PathSeparator, end + 1)) {
        // For "/a/b" the levels are "/a", then "/a/b" once the search gives npos; starting at
        // index 1 skips the root's empty name.
        const std::string level = p_path.substr(0, end);
        if (::mkdir(level.c_str(), 0777) != 0 && errno != EEXIST)
            return false;
        if (end == std::string::npos)
            break;
    }
    // EEXIST also comes for a plain file, so the last level is checked to be a folder.
    return isFolder(p_path);
}

FileHandle OpenFileAtEnd(const std::string &p_path, bool p_truncate)
{
    const int flags = O_RDWR | O_CREAT | O_CLOEXEC | (p_truncate ? O_TRUNC : 0);
    const int file = ::open(p_path.c_str(), flags, 0666);
    if (file < 0)
        return InvalidFileHandle;
    ::lseek(file, 0, SEEK_END);
    return file;
}

bool WriteToFile(FileHandle p_file, const char *p_data, std::size_t p_length)
{
    while (p_length > 0) {
        const ssize_t written = ::write(p_file, p_data, p_length);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        // write may take fewer bytes than asked; the loop goes on with the rest.
        p_data += written;
        p_length -= static_cast<std::size_t>(written);
    }
    return true;
}

bool FlushFile(FileHandle p_file)
{
    return ::fsync(p_file) == 0;
}

bool CloseFileHandle(FileHandle p_file)
{
    return ::close(p_file) == 0;
}

std::string ProgramFilePath()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
    if (length <= 0)
        return {};
    // readlink adds no terminating zero, so the length bounds the string.
    return std::string(path, static_cast<std::size_t>(length));
}

} // namespace Platform
