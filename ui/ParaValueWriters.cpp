/*
 * Moves parameter values between text and the live variables that the table entries point to, and
 * saves the groups they belong to. The type code alone decides what valuePtr is cast to, so the
 * switches in StoreParaValue and ParaValueText must group the codes alike. Storing and saving are
 * separate steps, joined by StoreParaValueAndSave.
 */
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
        // Starts at 0.0 so that a defined number is stored even if the parser leaves it untouched.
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
    // Reached only after a value was written: a null item or pointer and an unknown type return
    // earlier.
    DeriveParaValues();
}

void StoreParaValueAndSave(const CParaDataInfo *p_item, const QString &p_text)
{
    if (!p_item)
        return;
    // Stored first, so that the save comes after the new value and the derived ones. An item that
    // stores nothing still has its group saved.
    StoreParaValue(p_item, p_text);
    SaveParaGroups({p_item});
}

QString ParaValueText(const CParaDataInfo *p_item)
{
    if (!p_item || !p_item->valuePtr)
        return QString();
    switch (p_item->typeCode) {
    case ParaTypeInt:
    case ParaTypeOption:
    case ParaTypeRadio:
        return QString::number(*static_cast<const int *>(p_item->valuePtr));
    case ParaTypeDouble:
    case ParaTypeFineDouble:
        // 17 significant digits bring a double back exactly: 0.1 becomes "0.10000000000000001",
        // which parses to the same bits.
        return QString::number(*static_cast<const double *>(p_item->valuePtr), 'g', 17);
    case ParaTypePulseEquivalent:
    case ParaTypeText:
    case ParaTypeFilePath:
        return *static_cast<const QString *>(p_item->valuePtr);
    case ParaTypeBool:
        return QLatin1String(*static_cast<const bool *>(p_item->valuePtr) ? "1" : "0");
    default:
        return QString();
    }
}

void SaveParaGroups(const QList<const CParaDataInfo *> &p_items)
{
    // Two flags fold the list into one save per file: three "Hard" items and two others give one
    // call of each. An empty list saves nothing; the items themselves must not be null.
    bool hard = false;
    bool manual = false;
    for (const CParaDataInfo *item : p_items)
        (item->groupText == QLatin1String("Hard") ? hard : manual) = true;
    if (hard)
        SaveHardParams();
    if (manual)
        SaveManualParams();
}
