#include "ParaValueWriters.h"

#include "params/ParaDataInfo.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "params/ParaTextForms.h"
#include "params/ParaValueLock.h"

void StoreParaValue(const CParaDataInfo *p_item, const QString &p_text)
{
    if (!p_item || !p_item->valuePtr)
        return;
    switch (p_item->typeCode) {
    case ParaTypeInt:
    case ParaTypeOption:
    case ParaTypeRadio:
        *static_cast<int *>(p_item->valuePtr) = p_text.toInt(nullptr, 10);
        break;
    case ParaTypeDouble:
    case ParaTypeFineDouble: {
        double value = 0.0;
        ParseParaNumber(p_text, value);
        *static_cast<double *>(p_item->valuePtr) = value;
        break;
    }
    case ParaTypePulseEquivalent:
    case ParaTypeText:
    case ParaTypeFilePath:
        // Texts are copied by other threads under the value lock.
        AssignParaValue(*static_cast<QString *>(p_item->valuePtr), p_text);
        break;
    case ParaTypeBool:
        *static_cast<bool *>(p_item->valuePtr) = p_text != QLatin1String("0");
        break;
    default:
        return;
    }
    DeriveParaValues();
}

void StoreParaValueAndSave(const CParaDataInfo *p_item, const QString &p_text)
{
    if (!p_item)
        return;
    StoreParaValue(p_item, p_text);
    if (p_item->groupText == QLatin1String("Hard"))
        SaveHardParams();
    else
        SaveManualParams();
}
