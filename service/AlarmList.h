#pragma once

#include <QString>

#include <vector>

// The alarm codes the status timer publishes (CurrentAlarmList, the alarm
// panel, the Modbus server).  The custom warnings of the I/O table follow the
// input warnings: both ranges have a code of their own for every row.
enum AlarmCode : int {
    AlarmCardNotConnected = 0,
    AlarmCardWarningFirst = 1,       // + bit 0..31
    AlarmFollowerNotConnected = 33,
    AlarmFollowerWarningFirst = 34,  // + bit 0..31
    AlarmFocusNotConnected = 58,
    AlarmFocusWarningFirst = 59,     // + bit 0..15
    AlarmLaserNotOpen = 64,
    AlarmExtensionNotConnected = 65,
    AlarmExtensionWarningFirst = 67, // 67..86
    AlarmInputWarningFirst = 87,     // + input warning 0..11: 87..98
    AlarmCustomWarningFirst = 99,    // + custom warning row 0..19: 99..118
};

// The alarm sources of one status tick: -1 in a word means "not connected".
struct AlarmSources
{
    int card = 0;
    int follower = 0;
    int laser = 0;
    // Comma-terminated lists: the active custom warning rows, the active
    // input warnings.
    QString customWarnings;
    QString inputWarnings;
    int focus = 0;
    int extension = 0;

    bool operator==(const AlarmSources &p_other) const;
    bool operator!=(const AlarmSources &p_other) const { return !(*this == p_other); }
    bool AnyActive() const;
};

// Which optional devices report (connect type 1).
struct AlarmDevices
{
    bool follower = false;
    bool focus = false;
    bool extension = false;
};

// The codes in the order of the alarm panel: card, follower, laser, custom
// warnings, input warnings, auto-focus head, extension card.
std::vector<int> BuildAlarmList(const AlarmSources &p_sources, const AlarmDevices &p_devices);
