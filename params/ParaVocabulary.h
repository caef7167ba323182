#pragma once

#include <QString>

// The program's vocabulary: each list is read by position, and the position is
// the number that parameters and messages carry (unit code, gas code, axis
// slot, ...).  Texts are English source texts; the marked ones are translated
// in the context "QObject" where they are shown.

// Unit texts by unit code, translated where they are shown (in Russian by
// its own letters, "мм", "мс").
extern const QString UnitNames[25];

// Display alternatives of the unit codes 11, 12, 13 and 6, in that order:
// entry 0 or 1 of each pair, with the factor that turns the stored value into
// the shown one.
enum {
    UnitAltSpeed = 0,
    UnitAltAngleSpeed = 1,
    UnitAltAcceleration = 2,
    UnitAltAnglePulseEquivalent = 3,
    UnitAltCount = 4
};
extern const QString UnitAltNames[UnitAltCount][2];
extern const double UnitAltFactors[UnitAltCount][2];
// The pair of a unit code, or -1 for a code without alternatives.
int UnitAltIndex(int p_unitCode);

extern const QString GasNames[6];
extern const QString MarkPointNames[6];
extern const QString MarkPointSelectNames[7];
extern const QString CountingModeNames[2];
extern const QString MainChuckClipModeNames[2];
extern const QString PauseStopActionNames[3];
extern const QString MoveModeNames[2];
extern const QString ChuckNames[5];
extern const QString PierceModeNames[5];
extern const QString PLCProcessPointNames[4];
extern const QString AxisNames[10];
extern const QString HolderNames[3];
extern const QString WarningKindNames[3];
extern const QString IndicatorLampNames[4];
extern const QString OutputFunctionNames[16];
extern const QString InputWarningNames[12];

// Input function codes: the caption and the command of the main command
// service that an input assigned to code c triggers (0 is no function).
extern const QString ManualButtonTexts[18];
extern const QString ManualButtonIds[18];

// Messages of the part-import error codes (0 accepted).
extern const QString ImportErrorMessages[7];
