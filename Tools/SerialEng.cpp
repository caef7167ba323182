#include "Tools/SerialEng.h"

#include "Tools/ReplacingFile.h"

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

const char MagicWord[] = "tqFlie";
const char TrailerWord[] = "eof";
const char SerialLineEnd[] = "\r\n";

QByteArray NativePath(const std::wstring &p_path)
{
    return QFile::encodeName(QString::fromStdWString(p_path));
}

bool IsLineBreak(char p_char)
{
    return p_char == '\r' || p_char == '\n';
}

bool IsDecimalDigit(char p_char)
{
    return p_char >= '0' && p_char <= '9';
}

// The C conversions of the file's numbers, bounded and independent of the
// process locale: the file always uses the point as decimal separator.
int ToInt(const char *p_text)
{
    const long value = std::strtol(p_text, nullptr, 10);
    return static_cast<int>(std::max<long>(INT_MIN, std::min<long>(INT_MAX, value)));
}

double ToDouble(const char *p_text)
{
    double value = 0.0;
    std::from_chars(p_text, p_text + std::strlen(p_text), value);
    return value;
}

// "%.<decimals>f" right-aligned in a field of at least the width, followed by
// CR LF; the point stays the decimal separator whatever the process locale.
int FormatFixed(char *p_buffer, int p_capacity, double p_value, int p_decimals, int p_width)
{
    char digits[400];
    const auto result = std::to_chars(digits, digits + sizeof digits, p_value,
                                      std::chars_format::fixed, p_decimals);
    const int length = result.ec == std::errc() ? static_cast<int>(result.ptr - digits) : 0;
    const int padding = std::max(0, p_width - length);
    return std::snprintf(p_buffer, p_capacity, "%*s%.*s%s", padding, "", length, digits, SerialLineEnd);
}

} // namespace

CSerialEng::CSerialEng()
{
    m_lineBuf[0] = '\0';
    m_formatBuf[0] = '\0';
}

CSerialEng::~CSerialEng()
{
    CloseOutput();
}

void CSerialEng::ReleaseContent()
{
    m_content.clear();
    m_content.shrink_to_fit();
    m_contentSize = 0;
    m_readPos = 0;
    m_lineLen = 0;
    m_lineTooLong = false;
    m_lineBuf[0] = '\0';
}

bool CSerialEng::OpenRead(const std::wstring &p_path)
{
    ReleaseContent();
    const int file = ::open(NativePath(p_path).constData(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        m_errorCode = 1;
        return false;
    }
    struct stat status
    {
    };
    if (fstat(file, &status) != 0 || status.st_size >= INT_MAX) {
        ::close(file);
        m_errorCode = 3;
        return false;
    }
    if (status.st_size == 0) {
        ::close(file);
        m_errorCode = 2;
        return false;
    }
    const int size = static_cast<int>(status.st_size);
    m_content.resize(size);
    int done = 0;
    while (done < size) {
        const ssize_t count = ::read(file, m_content.data() + done, size - done);
        if (count <= 0) {
            ::close(file);
            ReleaseContent();
            m_errorCode = 3;
            return false;
        }
        done += static_cast<int>(count);
    }
    ::close(file);
    m_contentSize = size;

    if (!NextLine()) {
        m_errorCode = 2;
        return false;
    }
    if (m_lineTooLong || std::strcmp(m_lineBuf, MagicWord) != 0) {
        m_errorCode = 5;
        return false;
    }
    // Trailing line breaks, control bytes and bytes from 0x80 are passed over.
    int last = m_contentSize - 1;
    while (last >= 0 && static_cast<signed char>(m_content[last]) <= 13)
        --last;
    if (last < 2 || std::memcmp(m_content.data() + last - 2, TrailerWord, 3) != 0) {
        m_errorCode = 4;
        return false;
    }
    return true;
}

bool CSerialEng::NextLine()
{
    m_lineLen = 0;
    m_lineTooLong = false;
    bool lineEnded = false;
    while (!lineEnded && m_readPos < m_contentSize) {
        const char c = m_content[m_readPos++];
        if (c == ' ' || c == '\t')
            continue;
        if (IsLineBreak(c)) {
            lineEnded = true;
        } else if (m_lineLen < LineCapacity - 1) {
            m_lineBuf[m_lineLen++] = c;
        } else {
            m_lineTooLong = true;
        }
    }
    m_lineBuf[m_lineLen] = '\0';
    if (!lineEnded || m_readPos >= m_contentSize)
        return false;
    if (IsLineBreak(m_content[m_readPos]))
        ++m_readPos;
    return true;
}

// The next line for a value read; a line longer than the line buffer is a
// malformed value, never a cut one.
bool CSerialEng::NextValueLine()
{
    if (!NextLine()) {
        m_errorCode = 4;
        return false;
    }
    if (m_lineTooLong) {
        m_errorCode = 3;
        return false;
    }
    return true;
}

bool CSerialEng::ReadInt(int &p_value)
{
    if (!NextValueLine() || !IsIntText(m_lineBuf))
        return false;
    p_value = ToInt(m_lineBuf);
    return true;
}

bool CSerialEng::ReadDouble(double &p_value)
{
    if (!NextValueLine() || !IsDoubleText(m_lineBuf))
        return false;
    p_value = ToDouble(m_lineBuf);
    return true;
}

bool CSerialEng::ReadDoubles(std::vector<double> &p_values, int p_count)
{
    if (p_count < 0)
        return false;
    p_values.resize(p_count);
    for (double &value : p_values) {
        if (!ReadDouble(value))
            return false;
    }
    return true;
}

bool CSerialEng::ReadBool(bool &p_value)
{
    if (!NextValueLine() || !IsIntText(m_lineBuf))
        return false;
    p_value = std::strcmp(m_lineBuf, "1") == 0;
    return true;
}

bool CSerialEng::ReadText(char *p_buffer, int p_capacity, int &p_length)
{
    if (!NextValueLine())
        return false;
    if (!p_buffer || m_lineLen + 1 > p_capacity)
        return false;
    std::memcpy(p_buffer, m_lineBuf, m_lineLen + 1);
    p_length = m_lineLen;
    return true;
}

bool CSerialEng::ReadWideText(std::wstring &p_text)
{
    p_text.clear();
    if (!NextValueLine())
        return false;
    p_text = ToWideText(m_lineBuf);
    return true;
}

bool CSerialEng::ReadByte(unsigned char &p_byte)
{
    if (m_readPos >= m_contentSize) {
        m_errorCode = 4;
        return false;
    }
    p_byte = static_cast<unsigned char>(m_content[m_readPos++]);
    return true;
}

bool CSerialEng::ReadEnd()
{
    if (!m_lineTooLong && std::strcmp(m_lineBuf, TrailerWord) == 0)
        return true;
    if (!NextLine()) {
        m_errorCode = 4;
        return false;
    }
    if (m_lineTooLong || std::strcmp(m_lineBuf, TrailerWord) != 0)
        m_errorCode = 3;
    ReleaseContent();
    return m_errorCode == 0;
}

bool CSerialEng::IsIntText(const char *p_text)
{
    if (!p_text) {
        m_errorCode = 3;
        return false;
    }
    for (const char *c = p_text; *c; ++c) {
        if (!IsDecimalDigit(*c) && *c != '-') {
            m_errorCode = 3;
            return false;
        }
    }
    return true;
}

bool CSerialEng::IsDoubleText(const char *p_text)
{
    if (!p_text) {
        m_errorCode = 3;
        return false;
    }
    int points = 0;
    for (const char *c = p_text; *c; ++c) {
        if (*c == '.') {
            ++points;
        } else if (!IsDecimalDigit(*c) && *c != '-') {
            m_errorCode = 3;
            return false;
        }
    }
    return points <= 1;
}

bool CSerialEng::OpenWrite(const std::wstring &p_path, bool p_directMode)
{
    CloseOutput();
    m_directMode = p_directMode;
    m_valueRefused = false;
    m_output = std::make_unique<ReplacingFile>(QString::fromStdWString(p_path));
    if (!m_output->Open(m_directMode)) {
        m_output.reset();
        if (m_directMode)
            m_errorCode = 1;
        return false;
    }
    WriteText(MagicWord);
    return true;
}

int CSerialEng::WriteFailure() const
{
    return m_directMode ? 0 : -1;
}

// Direct mode: non-zero when the system took every byte.  Stream mode: the
// number of bytes the stream took, negative on an error.
int CSerialEng::WriteBytes(const char *p_bytes, int p_count)
{
    if (p_count < 0 || (!p_bytes && p_count > 0) || !m_output)
        return WriteFailure();
    if (p_count == 0)
        return m_directMode ? 1 : 0;
    if (m_output->Write(p_bytes, p_count) != p_count)
        return WriteFailure();
    return m_directMode ? 1 : p_count;
}

int CSerialEng::WriteLine(const char *p_text, int p_length)
{
    const int text = WriteBytes(p_text, p_length);
    const int end = WriteBytes(SerialLineEnd, 2);
    if (m_directMode)
        return text && end ? 1 : 0;
    return text < 0 || end < 0 ? -1 : text + end;
}

int CSerialEng::WriteText(const char *p_text)
{
    return WriteLine(p_text, p_text ? static_cast<int>(std::strlen(p_text)) : 0);
}

int CSerialEng::WriteNamedInt(const char *p_name, int p_value)
{
    const int name = WriteBytes(p_name, p_name ? static_cast<int>(std::strlen(p_name)) : 0);
    const int value = WriteInt(p_value);
    if (m_directMode)
        return name && value ? 1 : 0;
    return name < 0 || value < 0 ? -1 : name + value;
}

int CSerialEng::WriteInt(int p_value)
{
    const int length = std::snprintf(m_formatBuf, FormatCapacity, "%d%s", p_value, SerialLineEnd);
    return WriteBytes(m_formatBuf, length);
}

int CSerialEng::WriteDouble(double p_value)
{
    // The reader takes digits, a sign and a point only.
    if (!std::isfinite(p_value)) {
        m_valueRefused = true;
        return WriteFailure();
    }
    const double magnitude = std::fabs(p_value);
    int length = 0;
    if (magnitude < 1e-10)
        length =
            std::snprintf(m_formatBuf, FormatCapacity, "%s%s", m_directMode ? "0" : "0.0", SerialLineEnd);
    else if (magnitude < 1e-6)
        length = FormatFixed(m_formatBuf, FormatCapacity, p_value, 10, 12);
    else
        length = FormatFixed(m_formatBuf, FormatCapacity, p_value, 6, 0);
    return WriteBytes(m_formatBuf, length);
}

int CSerialEng::WriteBool(bool p_value)
{
    return WriteText(p_value ? "1" : "0");
}

void CSerialEng::WriteWideText(const std::wstring &p_text)
{
    WriteText(ToAnsiText(p_text.c_str()).c_str());
}

bool CSerialEng::CloseWrite()
{
    if (!m_output) // nothing open: a failed direct open stays a failure
        return !m_directMode;
    const int trailer = WriteText(TrailerWord);
    // A file without its trailer is unreadable: a lost "eof" line is a failure
    // too, and so is a refused value; the old file then stays.
    const bool whole = !m_valueRefused && (m_directMode ? trailer != 0 : trailer >= 0);
    const bool replaced = whole && m_output->Commit();
    m_output.reset();
    return replaced;
}

void CSerialEng::CloseOutput()
{
    m_output.reset();
}

bool SameText(const char *p_first, const char *p_second)
{
    if (!p_first || !p_second)
        return !p_first && !p_second;
    return std::strcmp(p_first, p_second) == 0;
}

std::wstring ToWideText(const char *p_text)
{
    return p_text ? QString::fromLocal8Bit(p_text).toStdWString() : std::wstring();
}

std::string ToAnsiText(const wchar_t *p_text)
{
    return p_text ? QString::fromWCharArray(p_text).toLocal8Bit().toStdString() : std::string();
}
