#pragma once

#include <QString>

// Descriptions of the device registers that the status and parameter dialogs
// of the height follower, the auto-focus head and the extension card show.
// Names are English source texts, translated in the context "QObject" when
// shown; a name "Group.Name" is shown under a title of its group.

// One editable register.  Shown value = register value x scale.
struct CRWDataInfo
{
    int registerNumber;
    QString name;
    double scale;
    int typeCode; // 1 integer, 3 decimal, 9 option, 11 flag
    int unitCode; // ParaUnitCode
    const QString *optionList;
    int optionCount;
    double minValue;
    double maxValue;
    int flags; // read by the dialogs that show the register
};

// One read-only status register.
struct CRegStatusInfo
{
    int registerNumber;
    QString name;
    double scale;
    int typeCode; // 1 integer, 3 decimal, 22 state or configuration word
    int unitCode;
};

enum {
    ZFStatusRegCount = 10,
    ZFParaRegCount = 50,
    ZFAxisRegCount = 4,
    AFStatusRegCount = 13,
    AFParaRegCount = 3,
    ECStatusRegCount = 47
};

extern const CRegStatusInfo ZFStatusRegTable[ZFStatusRegCount];
extern const CRWDataInfo ZFParaRegTable[ZFParaRegCount];
extern const CRWDataInfo ZFAxisRegTable[ZFAxisRegCount];
// The follower's debug page shows the axis registers.
extern const CRWDataInfo (&ZFDebugRegTable)[ZFAxisRegCount];
extern const CRegStatusInfo AFStatusRegTable[AFStatusRegCount];
extern const CRWDataInfo AFParaRegTable[AFParaRegCount];
extern const CRegStatusInfo ECStatusRegTable[ECStatusRegCount];

// The first record of a table; its record count is the matching constant.
const CRegStatusInfo *GetZFStatusRegTable();
const CRWDataInfo *GetZFParaRegTable();
const CRWDataInfo *GetZFAxisRegTable();
const CRegStatusInfo *GetAFStatusRegTable();
const CRWDataInfo *GetAFParaRegTable();
const CRegStatusInfo *GetECStatusRegTable();
