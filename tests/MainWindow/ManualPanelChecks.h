#pragma once

#include "window/CManuFrame.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QScrollArea>

#include <map>
#include <set>

#include <gtest/gtest.h>

// The manual panel's button reads whole: its picture (with the style's gap
// of 4) and each line of its text lie within the contents its style and
// style sheet leave inside the frame, and the lines within its height.
inline ::testing::AssertionResult TextFitsItsButton(const QPushButton &p_button)
{
    QStyleOptionButton option;
    option.initFrom(&p_button);
    option.text = p_button.text();
    option.icon = p_button.icon();
    option.iconSize = p_button.iconSize();
    const QRect contents = p_button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &p_button);
    const QFontMetrics metrics(p_button.font());
    const QStringList lines = p_button.text().split('\n');
    const int icon = option.icon.isNull() ? 0 : option.icon.actualSize(option.iconSize).width() + 4;
    for (const QString &line : lines) {
        if (icon + metrics.horizontalAdvance(line) > contents.width())
            return ::testing::AssertionFailure() << p_button.objectName().toStdString() << " \"" << line.toStdString()
                                                 << "\" needs " << icon + metrics.horizontalAdvance(line) << " in "
                                                 << contents.width();
    }
    if (lines.size() * metrics.lineSpacing() > contents.height())
        return ::testing::AssertionFailure() << p_button.text().toStdString() << " is higher than its button";
    return ::testing::AssertionSuccess();
}

// Every button of the panel shows its text whole and lies inside the part
// of the panel its scroll area shows across.
inline void ExpectTheManualPanelReads(const CManuFrame &p_panel)
{
    auto *area = qobject_cast<QScrollArea *>(p_panel.parentWidget() ? p_panel.parentWidget()->parentWidget() : nullptr);
    ASSERT_TRUE(area) << "the panel lies in its scroll area";
    const QWidget *viewport = area->viewport();
    for (const QPushButton *button : p_panel.findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!button->text().isEmpty()) {
            EXPECT_TRUE(TextFitsItsButton(*button));
        }
        const QRect shown = QRect(button->mapTo(viewport, QPoint(0, 0)), button->size());
        EXPECT_GE(shown.left(), 0) << button->objectName().toStdString();
        EXPECT_LE(shown.right(), viewport->width() - 1) << button->objectName().toStdString() << " is cut off";
    }
}

// No text of the panel is set in a font smaller than the panel's own: a
// longer translation goes onto two lines instead.
inline void ExpectTheManualPanelsTextsReadable(const CManuFrame &p_panel)
{
    const QFont &panelFont = p_panel.font();
    ASSERT_GT(panelFont.pointSizeF(), 0) << "the panel's font is given in points";
    for (const QPushButton *button : p_panel.findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!button->text().isEmpty()) {
            EXPECT_GE(button->font().pointSizeF(), panelFont.pointSizeF())
                << button->objectName().toStdString() << " \"" << button->text().toStdString() << "\"";
        }
    }
}

// A page's name keeps a gap before the check box of its row: a longer
// translation runs into its box first.
inline void ExpectThePageNamesClearOfTheirBoxes(const CManuFrame &p_panel)
{
    constexpr int SmallestGap = 4;
    int boxes = 0;
    for (const QCheckBox *box : p_panel.findChildren<QCheckBox *>()) {
        if (!box->isVisible())
            continue;
        ++boxes;
        QStyleOptionButton option;
        option.initFrom(box);
        const QRect indicator = box->style()
                                    ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box)
                                    .translated(box->mapTo(&p_panel, QPoint(0, 0)));
        for (const QLabel *label : p_panel.findChildren<QLabel *>("ParaDescLabel")) {
            const QRect place(label->mapTo(&p_panel, QPoint(0, 0)), label->size());
            if (!label->isVisible() || place.left() >= indicator.left() || place.bottom() < indicator.top() ||
                place.top() > indicator.bottom())
                continue;
            const int textEnd = place.left() + label->contentsRect().left() + label->margin() +
                                label->fontMetrics().horizontalAdvance(label->text());
            EXPECT_GE(indicator.left() - textEnd, SmallestGap) << label->text().toStdString();
        }
    }
    EXPECT_GT(boxes, 0) << "the pages' check boxes";
}

// The words the panel splits inside in some language and width, each with
// the places its syllables allow a split at (the letters before it), as a
// reader of the language divides it: "Про-должить" and "Продол-жить", never
// "Продо-лжить".
inline const std::map<QString, std::set<int>> &SyllableSplits()
{
    static const std::map<QString, std::set<int>> splits = {
        {QString::fromUtf8("Продолжить"), {3, 6}}, {QString::fromUtf8("Сохранить"), {3, 5}},
        {QString::fromUtf8("Слежение"), {3, 5}},   {QString::fromUtf8("Имитация"), {3, 5}},
        {QString::fromUtf8("Obturador"), {4, 6}},
    };
    return splits;
}

// Every word the panel splits inside is split where one of its syllables
// begins.
inline void ExpectWordsSplitBetweenSyllables(const CManuFrame &p_panel)
{
    for (const QPushButton *button : p_panel.findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString text = button->text().trimmed();
        const int hyphen = text.indexOf(QStringLiteral("-\n"));
        if (hyphen < 0)
            continue;
        const int wordStart = text.lastIndexOf(' ', hyphen) + 1;
        int wordEnd = hyphen + 2;
        while (wordEnd < text.size() && text.at(wordEnd).isLetter())
            ++wordEnd;
        const QString word = text.mid(wordStart, hyphen - wordStart) + text.mid(hyphen + 2, wordEnd - hyphen - 2);
        const auto known = SyllableSplits().find(word);
        const int split = hyphen - wordStart;
        EXPECT_TRUE(known != SyllableSplits().end() && known->second.count(split) > 0)
            << button->objectName().toStdString() << " splits \"" << word.toStdString() << "\" after " << split
            << " letters: \"" << text.toStdString() << "\"";
    }
}
