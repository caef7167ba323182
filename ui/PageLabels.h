#pragma once

#include "params/ParaDataInfo.h"

#include <QCoreApplication>
#include <QLabel>
#include <QString>

// What the parameter page and the register page show alike.

// A parameter's or register's source text as the translator has it (context
// "QObject").  The translation sources hold their keys in UTF-8 whatever the
// operator's locale, so a key with a "°" is looked up in UTF-8 too.
inline QString TranslatedPageText(const QString &p_text)
{
    return QCoreApplication::translate("QObject", p_text.toUtf8().constData());
}

// An option's text as the translator has it, in its list's context.
inline QString TranslatedOptionText(const CParaDataInfo &p_item, int p_option)
{
    return QCoreApplication::translate(p_item.OptionContext(), p_item.OptionText(p_option).toUtf8().constData());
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
