#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The framing between the program and its shape reader process: a stream of
// records, each an 8-byte little-endian length followed by that many bytes.
// Shape texts and binary shapes travel unchanged, whatever bytes they hold.

void WriteRecord(std::ostream &p_stream, const std::string &p_record);
// The same record added to the end of p_bytes.
void AppendRecord(std::string &p_bytes, const std::string &p_record);
// False at a clean end of the stream and for a truncated record.
bool ReadRecord(std::istream &p_stream, std::string &p_record);
// Every record of the bytes; false when the last one is cut short.
bool SplitRecords(const std::string &p_bytes, std::vector<std::string> &p_records);
// The same for the p_size bytes at p_bytes.
bool SplitRecords(const char *p_bytes, size_t p_size, std::vector<std::string> &p_records);
