/*
 * Translates the raw source words and lists of one status tick into a flat list of alarm codes.
 * BuildAlarmList goes through the sources in panel order and hands bit words to AppendBits and
 * text lists to AppendListed, each with the first code of its range.
 */
#include "service/AlarmList.h"

#include <QStringList>

namespace {

void AppendBits(std::vector<int> &p_list, int p_word, int p_bits, int p_firstCode)
{
    // Bit n becomes p_firstCode + n: a card word of 5 (bits 0 and 2) gives codes 1 and 3.
    for (int bit = 0; bit < p_bits; ++bit)
        if (uint32_t(p_word) & (1u << bit))
            p_list.push_back(p_firstCode + bit);
}

void AppendListed(std::vector<int> &p_list, const QString &p_text, int p_firstCode)
{
    // The closing comma leaves an empty part, which is skipped: "0,3," with first code 87 gives 87
    // and 90.
    for (const QString &part : p_text.split(',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int index = part.toInt(&ok);
        if (ok)
            p_list.push_back(p_firstCode + index);
    }
}

} // namespace

bool AlarmSources::operator==(const AlarmSources &p_other) const
{
    return card == p_other.card && follower == p_other.follower && laser == p_other.laser
           && customWarnings == p_other.customWarnings && inputWarnings == p_other.inputWarnings
           && focus == p_other.focus && extension == p_other.extension;
}

bool AlarmSources::AnyActive() const
{
    return card != 0 || follower != 0 || laser != 0 || !customWarnings.isEmpty() || !inputWarnings.isEmpty()
           || focus != 0 || extension != 0;
}

std::vector<int> BuildAlarmList(const AlarmSources &p_sources, const AlarmDevices &p_devices)
{
    std::vector<int> list;
    // Tested before the bits: -1 has all 32 of them set and would otherwise list every card
    // warning.
    if (p_sources.card == -1)
        list.push_back(AlarmCardNotConnected);
    else
        AppendBits(list, p_sources.card, 32, AlarmCardWarningFirst);
    if (p_devices.follower) {
        if (p_sources.follower == -1)
            list.push_back(AlarmFollowerNotConnected);
        else
            AppendBits(list, p_sources.follower, 32, AlarmFollowerWarningFirst);
    }
    if (p_sources.laser == -1)
        list.push_back(AlarmLaserNotOpen);
    AppendListed(list, p_sources.customWarnings, AlarmCustomWarningFirst);
    AppendListed(list, p_sources.inputWarnings, AlarmInputWarningFirst);
    if (p_devices.focus) {
        if (p_sources.focus == -1)
            list.push_back(AlarmFocusNotConnected);
        else
            AppendBits(list, p_sources.focus, 16, AlarmFocusWarningFirst);
    }
    if (p_devices.extension) {
        if (p_sources.extension == -1) {
            list.push_back(AlarmExtensionNotConnected);
        } else {
            // Four groups of five bits, listed column by column.
            for (int i = 0; i < 5; ++i)
                for (int k = 0; k < 4; ++k) {
                    // The inner loop steps by a whole group: bits 0, 5, 10, 15 (codes 67, 72, 77,
                    // 82) come first, then bits 1, 6, 11, 16.
                    const int code = AlarmExtensionWarningFirst + i + 5 * k;
                    if (uint32_t(p_sources.extension) & (1u << (code - AlarmExtensionWarningFirst)))
                        list.push_back(code);
                }
        }
    }
    return list;
}
