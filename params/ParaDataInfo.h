#pragma once

#include <QString>

// Type code of a parameter's value: what the bound live variable is and how
// the value is written as text in the parameter files.
enum ParaTypeCode {
    ParaTypeInt = 1,             // int, decimal text
    ParaTypeDouble = 3,          // double, "g" form with 10 significant digits
    ParaTypePulseEquivalent = 4, // QString "pulses, distance"
    ParaTypeFineDouble = 5,      // double, shown with 10 significant digits
    ParaTypeText = 6,            // QString
    ParaTypeFilePath = 7,        // QString
    ParaTypePlainText = 8,       // QString, labels only
    ParaTypeOption = 9,          // int option index, combo box
    ParaTypeSelector = 10,       // no live value; option cell of PLC step tables
    ParaTypeBool = 11,           // one-byte bool, "1" or "0"
    ParaTypeLabelText = 21,      // QString, labels only
    ParaTypeRadio = 23,          // int option index, radio buttons
    ParaTypeTable = 25           // QString rows joined by "#-#", cells by "|-|"
};

// Unit code of a parameter: the index into UnitNames.
enum ParaUnitCode {
    UnitNone = 0,
    UnitMm = 1,
    UnitDegree = 2,
    UnitHz = 3,
    UnitPercent = 4,
    UnitPulsePerMm = 5,
    UnitPulsePerDegree = 6,
    UnitMicrosecond = 7,
    UnitMillisecond = 8,
    UnitSecond = 9,
    UnitMinute = 10,
    UnitMmPerS = 11,
    UnitDegreePerS = 12,
    UnitMmPerS2 = 13,
    UnitDegreePerS2 = 14,
    UnitMmPerS3 = 15,
    UnitDegreePerS3 = 16,
    UnitBit = 17,
    UnitCelsius = 18,
    UnitGramPerCm3 = 19,
    UnitBitPerMm = 20,
    UnitBar = 21,
    UnitMmOrDegree = 22,
    UnitSpeedOrAngleSpeed = 23,
    UnitVolt = 24
};

// Bits of CParaDataInfo::flags.
enum ParaFlag {
    ParaFlagRestart = 1,                 // takes effect after the program restarts
    ParaFlagFixedFirstColumn = 4,        // table record: first column shows fixed option texts
    ParaFlagReadOnly = 8,                // line edit of an int, double or text record is read-only
    ParaFlagModeBitsFrom = 8192,         // a flags word above this carries machine-mode bits
    ParaFlagThreeAxesAutoFeed = 16384,   // bit 14: machine type 3
    ParaFlagOneChuckFollowerTwo = 32768, // bit 15: machine type 0 with follower connect type 2
    ParaFlagSixAxes = 65536              // bit 16: machine type 4
};

// The definition of one parameter: where its value lives, how it is typed,
// stored, shown and limited.  Records are built once before the program
// starts and never change; the live value is written through valuePtr.
struct CParaDataInfo
{
    QString groupText;        // "Manual", "Layer", "CustomPLC", "Hard" or "PLC"
    QString guid;             // INI key and index key, "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
    QString keyText;          // untranslated display key, "Section.Name" or "Name"
    void *valuePtr = nullptr; // live variable; its type follows typeCode
    int typeCode = 0;         // ParaTypeCode
    QString defaultText;
    double minValue = 0.0;
    double maxValue = 0.0;
    const QString *optionList = nullptr;
    int optionCount = 0;
    QString extraText;
    int unitCode = UnitNone; // ParaUnitCode
    int accessLevel = 1;
    int flags = 0;
    // Number of texts optionList really holds.  A record may offer more
    // choices (optionCount) than its list names; those extra choices have no text.
    int optionListSize = 0;

    // The option text of a stored index, or an empty text for an index that
    // names no text: values read from a file may lie beyond the list.
    QString OptionText(int p_index) const;
    // The translation context of the option texts: "QObject", as for the
    // keys, unless the list has a context of its own.
    const char *OptionContext() const;

    // Whether the record is read and written in the given machine mode
    // ("Machine.Machine Type" and "Hardware.ZF Connect Type").
    bool TakesPartInMachineMode(int p_machineType, int p_zfConnectType) const;
};
