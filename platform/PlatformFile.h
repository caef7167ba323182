#pragma once

#include <cstddef>
#include <string>

// Plain file services for the logging library: raw descriptors, written
// through at once (no buffering in the process), so that a line reaches the
// file as soon as it is written and survives a crash of the program.
namespace Platform {

using FileHandle = int;
constexpr FileHandle InvalidFileHandle = -1;

// Separator between the components of a path.
constexpr char PathSeparator = '/';

// Longest path the logging library handles (terminating zero included).
constexpr std::size_t MaxPathLength = 260;

bool EntryExists(const std::string &p_path);

// Creates the folder and every missing parent; true when it exists afterwards.
bool CreateFolderTree(const std::string &p_path);

// Opens for reading and writing, creating the file when missing; emptied when
// p_truncate is set.  The position is at the end.  InvalidFileHandle on failure.
FileHandle OpenFileAtEnd(const std::string &p_path, bool p_truncate);

// Writes all bytes; false when the system refuses part of them.
bool WriteToFile(FileHandle p_file, const char *p_data, std::size_t p_length);

// Forces the written data to the disk.
bool FlushFile(FileHandle p_file);

bool CloseFileHandle(FileHandle p_file);

// Absolute path of the running program file; empty when it cannot be read.
std::string ProgramFilePath();

} // namespace Platform
