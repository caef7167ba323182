#pragma once

#include "platform/PlatformFile.h"

#include <string>

// File primitives of the logging library.
namespace BrennUtil {

using FileHandle = Platform::FileHandle;

// Non-zero when the path exists; otherwise creates the folder with every
// missing parent and returns 0 when that succeeded.
int EnsureFolder(const std::string &p_path);

// Opens for reading and writing (created when missing, emptied when
// p_overwrite is set) with the position at the end; the invalid handle on failure.
FileHandle OpenAppendFile(const std::string &p_path, bool p_overwrite);

// Writes the bytes, then flushes when p_flush is set; 1 on success, 0 on failure.
int WriteFileData(FileHandle p_file, const char *p_data, int p_length, bool p_flush);

int CloseFile(FileHandle p_file);
bool IsValidFile(FileHandle p_file);

} // namespace BrennUtil
