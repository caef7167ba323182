#pragma once

#include "params/HardPara.h"
#include "params/LayerPara.h"
#include "params/ParaDataInfo.h"
#include "params/SysPara.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVersionNumber>

// The parameter catalogue: five tables of parameter definitions addressed by
// row index, the live value blocks their rows are bound to, the GUID index
// and the version of the program.  Everything here exists before main() runs
// and lives until the process ends; nothing is locked.

enum {
    ManualParaCount = 410,
    LayerParaCount = 67,
    CustomPLCParaCount = 2,
    HardParaCount = 638,
    PLCParaCount = 5
};

extern CParaDataInfo ManualParaTable[ManualParaCount];
extern CParaDataInfo LayerParaTable[LayerParaCount];
extern CParaDataInfo CustomPLCParaTable[CustomPLCParaCount];
extern CParaDataInfo HardParaTable[HardParaCount];
extern CParaDataInfo PLCParaTable[PLCParaCount];

// The live values (the machine blocks g_sysPara and g_hardPara are declared
// with their types).  LayerParaTable is bound to g_layerParas[0].
extern CLayerPara g_layerParas[LayerCount];
// The names of the card's 16 outputs and inputs (entry n - 1 names port n),
// held in the machine block and filled by the custom PLC configuration.
extern QString (&OutputPortNames)[PortNameCount];
extern QString (&InputPortNames)[PortNameCount];

// GUID text to the row index within its own table; filled by the store.
extern QMap<QString, int> ParaIndexMap;
// The seven per-layer copies of LayerParaTable, appended by the store.
extern QList<CParaDataInfo *> LayerParaCopies;

extern const QVersionNumber SoftVersionNumber;
// The date and time of the build as "yyMMddhhmm".
extern const QString BuildStampText;
// The date ("Mmm dd yyyy") and time ("hh:mm:ss") of the build, written into a
// unit of their own at every build.
extern const char BuildDateText[];
extern const char BuildTimeText[];
// The stamp of the compiler's date ("Mmm dd yyyy") and time ("hh:mm:ss") texts.
QString BuildStampFromCompilerTexts(const char *p_date, const char *p_time);

// The default of the custom PLC process: four groups without steps.
extern const char DefaultCustomPLCProcessText[];
