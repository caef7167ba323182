#pragma once

#include "params/ParaDataInfo.h"
#include "params/ParaVocabulary.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QString>

#include <iterator>

// What the parameter page and the register page show alike.

// A parameter's or register's source text as the translator has it (context
// "QObject").  The translation sources hold their keys in UTF-8 whatever the
// operator's locale, so a key with a "°" is looked up in UTF-8 too.
inline QString TranslatedPageText(const QString &p_text)
{
    return QCoreApplication::translate("QObject", p_text.toUtf8().constData());
}

// A unit's name by its code in the operator's language, as the unit-name
// table holds it (not switched to the operator's unit choice: a device counts
// in these units); empty for an unknown code.
inline QString TranslatedUnitName(int p_unitCode)
{
    return p_unitCode >= 0 && p_unitCode < int(std::size(UnitNames)) ? TranslatedPageText(UnitNames[p_unitCode])
                                                                      : QString();
}

// An option's text as the translator has it, in its list's context.
inline QString TranslatedOptionText(const CParaDataInfo &p_item, int p_option)
{
    return QCoreApplication::translate(p_item.OptionContext(), p_item.OptionText(p_option).toUtf8().constData());
}

// An option box as wide as the fields beside it, or as its longest option
// (a translation's) needs beside the arrow, and never narrower than that
// where its row gets less room than the fields (a page of one short row
// beside a stretch): under a style sheet the size hint leaves the arrow out,
// and the arrow covered the text's end.
inline void FitOptionBoxWidth(QComboBox &p_box, int p_fieldWidth)
{
    constexpr int ArrowRoom = 30; // the arrow, the frame and the padding
    int widest = 0;
    for (int option = 0; option < p_box.count(); ++option)
        widest = qMax(widest, p_box.fontMetrics().horizontalAdvance(p_box.itemText(option)));
    const int least = widest + ArrowRoom;
    p_box.setMaximumWidth(qMax(p_fieldWidth, least));
    p_box.setMinimumWidth(least);
}

// A description or unit label of a page row.
inline QLabel *MakeParaDescLabel(const QString &p_text, QWidget *p_parent)
{
    auto *label = new QLabel(p_text, p_parent);
    label->setObjectName("ParaDescLabel");
    return label;
}

// Grid alignment of a page's check boxes: left, horizontal and vertical centre.
inline const Qt::Alignment PageCheckBoxAlignment(0x85);
