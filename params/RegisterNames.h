#pragma once

#include <QString>

// Names of the registers and monitored values of the motion card and the
// height follower, by position.  Position i of a table names one register:
//   CardMonitorNames        card status register     1000 + 4 i (i 0..47)
//   CardRegisterNames       card parameter register  1200 + 4 j (j 0..105)
//   CardRegisterGroupNames  card command register     100 + 4 i (i 0..14)
//   FollowerMonitorNames    follower status register 1000 + 2 i (i 0..38)
// The marked names are translated in the context "QObject" when shown; the
// group names are plain.

struct CardRegisterKey
{
    QString key;
    int registerNumber;
};

extern const CardRegisterKey CardRegisterKeys[2];
extern const QString CardMonitorNames[48];
extern const QString CardRegisterNames[106];
extern const QString CardRegisterGroupNames[15];
extern const QString FollowerMonitorNames[39];

int CardMonitorRegister(int p_position);
int CardParameterRegister(int p_position);
int CardCommandRegister(int p_position);
int FollowerMonitorRegister(int p_position);
