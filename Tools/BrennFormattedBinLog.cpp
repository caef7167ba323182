/*
 * Turns a block of bytes into a text dump and hands it to the base logger as a single record.
 * WriteHex drops the call when the logger is disabled or the size is not positive, and
 * FormatHexDump builds the whole text in memory first.
 */
#include "BrennFormattedBinLog.h"

#include "Tools/LogLibraryState.h"

#include <cstdio>

namespace BrennUtil {

BrennFormattedBinLog::BrennFormattedBinLog(const std::string &p_name)
    : BaseLog(p_name)
{
    m_kind = HexDumpLogKind;
}

void BrennFormattedBinLog::WriteHex(const char *p_srcFile, const char *p_function, int p_line,
                                    const char *p_title, const char *p_data, int p_size)
{
    if (!m_config.Enable || p_size <= 0)
        return;
    const std::string dump = FormatHexDump(p_title ? p_title : "", p_data, p_size);
    // Hex dumps never go to the debugger output.
    Output(dump, p_srcFile, p_function, p_line, FileOutput | ConsoleOutput | RemoteOutput);
}

// Printable in the default locale: the codes 0x20 to 0x7E.
static bool isPrintable(unsigned char p_byte)
{
    return p_byte >= 0x20 && p_byte <= 0x7E;
}

std::string FormatHexDump(const std::string &p_title, const char *p_data, int p_size)
{
    constexpr int BytesPerLine = 16;
    std::string dump;
    // A full line takes 98 characters: 49 of hex (15 × 3 + 4) and 49 of characters, CR LF
    // included.
    dump.reserve(static_cast<std::size_t>(p_size / BytesPerLine) * 98 + 99 + p_title.size() + 30);

    char titleLine[64];
    std::snprintf(titleLine, sizeof(titleLine), "(%d bytes)\r\n", p_size);
    dump += p_title;
    dump += titleLine;

    std::string hexColumn;
    std::string charColumn;
    char entry[8];
    for (int i = 0; i < p_size; ++i) {
        // Without the unsigned type, a byte from 0x80 up could be sign-extended and print as more
        // than two hex digits.
        const unsigned char byte = static_cast<unsigned char>(p_data[i]);
        const int position = i % BytesPerLine;
        const bool lastOfLine = position == BytesPerLine - 1;
        std::snprintf(entry, sizeof(entry), lastOfLine ? "%02X  " : "%02X ", byte);
        hexColumn += entry;
        if (isPrintable(byte))
            std::snprintf(entry, sizeof(entry), lastOfLine ? "%c \r\n" : "%c  ", byte);
        else
            std::snprintf(entry, sizeof(entry), lastOfLine ? "..\r\n" : ".. ");
        charColumn += entry;
        if (lastOfLine || i == p_size - 1) {
            dump += hexColumn;
            // Pads a short last line so that its characters start at column 49 as well: with 4
            // bytes, position is 3, and 12 hex characters plus 37 blanks make 49.
            if (!lastOfLine)
                dump.append(static_cast<std::size_t>(46 - 3 * position), ' ');
            dump += charColumn;
            hexColumn.clear();
            charColumn.clear();
        }
    }
    // Ends a short last line, which has no line end of its own; after a full one it adds an empty
    // line.
    dump += "\r\n";
    return dump;
}

} // namespace BrennUtil
