#pragma once

#include <memory>
#include <string>
#include <vector>

// A small line-oriented file of values: the first line "tqFlie", then one
// value per line in an order that writer and reader agree on, then "eof".
// Lines end with CR LF; a reader drops every blank and tab of a line and asks
// for each value by its type.  Failures are given by the results and by the
// error code (1 cannot open, 2 empty or no first line, 3 read failure or a
// malformed value, 4 no "eof" at the end or no line left, 5 wrong first line).
// A write replaces the old file only when the whole new file was written
// (see ReplacingFile); a value the reader would not take back (NaN, infinity)
// is refused and fails the write.
class ReplacingFile;

class CSerialEng
{
public:
    CSerialEng();
    virtual ~CSerialEng();
    CSerialEng(const CSerialEng &) = delete;
    CSerialEng &operator=(const CSerialEng &) = delete;

    int ErrorCode() const { return m_errorCode; }

    bool OpenRead(const std::wstring &p_path);
    bool NextLine();
    bool ReadInt(int &p_value);
    bool ReadDouble(double &p_value);
    bool ReadDoubles(std::vector<double> &p_values, int p_count);
    bool ReadBool(bool &p_value);
    bool ReadText(char *p_buffer, int p_capacity, int &p_length);
    bool ReadWideText(std::wstring &p_text);
    bool ReadByte(unsigned char &p_byte);
    bool ReadEnd();
    bool IsIntText(const char *p_text);
    bool IsDoubleText(const char *p_text);

    bool OpenWrite(const std::wstring &p_path, bool p_directMode);
    int WriteText(const char *p_text);
    int WriteNamedInt(const char *p_name, int p_value);
    int WriteInt(int p_value);
    int WriteDouble(double p_value);
    int WriteBool(bool p_value);
    void WriteWideText(const std::wstring &p_text);
    int WriteBytes(const char *p_bytes, int p_count);
    bool CloseWrite();

private:
    static const int LineCapacity = 1000;
    static const int FormatCapacity = 5000;

    void ReleaseContent();
    bool NextValueLine();
    int WriteLine(const char *p_text, int p_length);
    void CloseOutput();
    int WriteFailure() const;

    int m_errorCode = 0;
    std::vector<char> m_content;
    int m_contentSize = 0;
    int m_readPos = 0;
    char m_lineBuf[LineCapacity];
    int m_lineLen = 0;
    bool m_lineTooLong = false;
    bool m_directMode = false;
    std::unique_ptr<ReplacingFile> m_output;
    bool m_valueRefused = false;
    char m_formatBuf[FormatCapacity];
};

// True when both texts are absent or both hold the same characters.
bool SameText(const char *p_first, const char *p_second);
// Conversions between the system's 8-bit code page and wide characters.
std::wstring ToWideText(const char *p_text);
std::string ToAnsiText(const wchar_t *p_text);
