#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

// The framing between the program and its shape reader process: a stream of
// records, each an 8-byte little-endian length followed by that many bytes.
// Shape texts and binary shapes travel unchanged, whatever bytes they hold.

constexpr size_t RecordHeaderBytes = 8;

// The length the RecordHeaderBytes at p_header announce.
uint64_t RecordLength(const char *p_header);

void WriteRecord(std::ostream &p_stream, const std::string &p_record);
// The same record added to the end of p_bytes.
void AppendRecord(std::string &p_bytes, const std::string &p_record);
// The header of a record of p_length bytes added to the end of p_bytes.
void AppendRecordHeader(std::string &p_bytes, uint64_t p_length);
// False at a clean end of the stream and for a truncated record.
bool ReadRecord(std::istream &p_stream, std::string &p_record);
// Counts and numbers beside the records: 4-byte little-endian.
constexpr size_t NumberBytes = 4;
void WriteNumber(std::ostream &p_stream, uint32_t p_number);
// Zero when the stream has no 4 bytes left.
uint32_t ReadNumber(std::istream &p_stream);
std::string NumbersToBytes(const std::vector<int> &p_numbers);
// False unless the bytes hold whole numbers.
bool BytesToNumbers(const std::string &p_bytes, std::vector<int> &p_numbers);

// Every record of the bytes; false when the last one is cut short.
bool SplitRecords(const std::string &p_bytes, std::vector<std::string> &p_records);
// The same for the p_size bytes at p_bytes.
bool SplitRecords(const char *p_bytes, size_t p_size, std::vector<std::string> &p_records);
