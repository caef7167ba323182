#pragma once

#include <QString>

// The alarm panel's table: for every alarm code the hub reports (AlarmCode,
// service/AlarmList.h) its text, the hub command that remedies it and the
// caption of the panel's button while it is selected.
struct CAlarmInfo
{
    QString text;
    const char *handler = nullptr; // the hub's command, by name
    QString buttonText;
};

// Fills the process-wide table: the fixed rows, then one row per input
// warning whose port is set and one per named custom warning whose port is
// set, as the parameters stand now.  A code already present keeps its row.
void BuildAlarmTable();

// The row of a code; null when the table has none.
const CAlarmInfo *FindAlarmInfo(int p_code);
