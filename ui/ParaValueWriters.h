#pragma once

#include <QList>
#include <QString>

struct CParaDataInfo;

// Writes a value text, as a parameter page reports it, into the parameter's
// live value (at its own address) by its type code: 1, 9, 23 as an int (0
// for no number), 3, 5 as a double, 4, 6, 7 as the text, 11 as a bool that is
// true unless the text is "0"; other types are left as they are.
void StoreParaValue(const CParaDataInfo *p_item, const QString &p_text);

// The same, then saves the parameter's group: the machine file for "Hard",
// the Manual file for every other group.
void StoreParaValueAndSave(const CParaDataInfo *p_item, const QString &p_text);

// The live value as a text that StoreParaValue writes back unchanged (a
// double to its last bit); empty for the types it leaves alone.
QString ParaValueText(const CParaDataInfo *p_item);

// Saves the groups of the parameters, each file once.
void SaveParaGroups(const QList<const CParaDataInfo *> &p_items);
