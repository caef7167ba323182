#pragma once

#include "ProgramResources.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QRegion>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

// What an operator sees of an on/off row of a parameter page: its check box
// drawn in the program's look, large enough to hit, beside its label, with
// the state readable at a glance, and a click on it changing the value; and
// the same of the radio buttons of a row of choices.

// One of the program's looks ("Vorlan-Black.qss", "Vorlan-White.qss") on the
// whole program for the scope, read as the program reads it, from the
// working folder's "Resources", where the sheet's pictures are found too.
class ScopedLook
{
public:
    explicit ScopedLook(const QString &p_sheet)
    {
        LinkProgramResources();
        QFile sheet("Resources/QSS/" + p_sheet);
        m_loaded = sheet.open(QIODevice::ReadOnly);
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
    }
    ~ScopedLook() { qApp->setStyleSheet(QString()); }
    ScopedLook(const ScopedLook &) = delete;
    ScopedLook &operator=(const ScopedLook &) = delete;

    bool Loaded() const { return m_loaded; }

private:
    bool m_loaded = false;
};

// The box of a check box, or the ring of a radio button, as its style places
// it, in the button's own coordinates.
inline QRect CheckIndicatorRect(const QAbstractButton &p_box)
{
    QStyleOptionButton option;
    option.initFrom(&p_box);
    const QStyle::SubElement indicator =
        qobject_cast<const QRadioButton *>(&p_box) ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator;
    return p_box.style()->subElementRect(indicator, &option, &p_box);
}

// The box as the window shows it, with a ring of what surrounds it.
constexpr int CheckSurroundingRing = 3;

inline QImage CheckIndicatorShot(QAbstractButton &p_box)
{
    QCoreApplication::sendPostedEvents();
    QWidget *window = p_box.window();
    const QRect box = CheckIndicatorRect(p_box);
    const QRect around(p_box.mapTo(window, box.topLeft()) - QPoint(CheckSurroundingRing, CheckSurroundingRing),
                       box.size() + QSize(2 * CheckSurroundingRing, 2 * CheckSurroundingRing));
    return window->grab(around).toImage().convertToFormat(QImage::Format_RGB32);
}

inline bool InCheckIndicator(const QImage &p_shot, int p_x, int p_y)
{
    return p_x >= CheckSurroundingRing && p_y >= CheckSurroundingRing &&
           p_x < p_shot.width() - CheckSurroundingRing && p_y < p_shot.height() - CheckSurroundingRing;
}

// How far the box's most distinct pixel is from the middle grey of the ring
// around it, in grey levels (0 to 255).
inline int CheckIndicatorContrast(const QImage &p_shot)
{
    std::vector<int> ring;
    for (int y = 0; y < p_shot.height(); ++y) {
        for (int x = 0; x < p_shot.width(); ++x) {
            if (!InCheckIndicator(p_shot, x, y))
                ring.push_back(qGray(p_shot.pixel(x, y)));
        }
    }
    if (ring.empty())
        return 0;
    std::nth_element(ring.begin(), ring.begin() + ring.size() / 2, ring.end());
    const int surrounding = ring[ring.size() / 2];
    int contrast = 0;
    for (int y = 0; y < p_shot.height(); ++y) {
        for (int x = 0; x < p_shot.width(); ++x) {
            if (InCheckIndicator(p_shot, x, y))
                contrast = std::max(contrast, std::abs(qGray(p_shot.pixel(x, y)) - surrounding));
        }
    }
    return contrast;
}

// The share of the box's pixels that differ by more than p_levels grey levels
// between two shots of it.
inline double ChangedCheckIndicatorShare(const QImage &p_before, const QImage &p_after, int p_levels)
{
    int changed = 0;
    int all = 0;
    for (int y = 0; y < p_before.height(); ++y) {
        for (int x = 0; x < p_before.width(); ++x) {
            if (!InCheckIndicator(p_before, x, y))
                continue;
            ++all;
            if (std::abs(qGray(p_before.pixel(x, y)) - qGray(p_after.pixel(x, y))) > p_levels)
                ++changed;
        }
    }
    return all > 0 ? double(changed) / all : 0.0;
}

// The description label of a page row, by the last part of its key.
inline QLabel *RowLabelOf(const QWidget &p_box)
{
    const QString text = p_box.objectName().section('.', -1);
    for (QLabel *label : p_box.parentWidget()->findChildren<QLabel *>("ParaDescLabel")) {
        if (label->text() == text)
            return label;
    }
    return nullptr;
}

// The operator sees the box of an on/off row whole beside its label, it
// stands out from the page checked or not, it reads differently checked and
// unchecked, and a click on it turns the stored value (p_stored) over and
// back.
inline void ExpectSeenReadAndClicked(QCheckBox &p_box, const std::function<bool()> &p_stored)
{
    SCOPED_TRACE(p_box.objectName().toStdString());
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(p_box.isVisible());
    const QRect box = CheckIndicatorRect(p_box);
    EXPECT_GE(box.width(), 13);
    EXPECT_GE(box.height(), 13);
    EXPECT_TRUE(p_box.rect().contains(box));
    EXPECT_TRUE((QRegion(box) - p_box.visibleRegion()).isEmpty()) << "the box is covered or cut off";
    const QLabel *label = RowLabelOf(p_box);
    ASSERT_NE(label, nullptr);
    const QRect boxOnPage(p_box.mapToParent(box.topLeft()), box.size());
    EXPECT_TRUE(label->geometry().top() <= boxOnPage.center().y() &&
                boxOnPage.center().y() <= label->geometry().bottom())
        << "the box is beside its label";
    EXPECT_GT(boxOnPage.left(), label->geometry().left());

    const bool first = p_stored();
    const QImage firstShot = CheckIndicatorShot(p_box);
    QTest::mouseClick(&p_box, Qt::LeftButton, Qt::NoModifier, box.center());
    EXPECT_EQ(p_stored(), !first);
    EXPECT_EQ(p_box.isChecked(), !first);
    const QImage secondShot = CheckIndicatorShot(p_box);
    // Unchecked and checked, the box stands out from the page around it.
    EXPECT_GE(CheckIndicatorContrast(firstShot), 60);
    EXPECT_GE(CheckIndicatorContrast(secondShot), 60);
    // The state is told apart by more than a thin mark.
    EXPECT_GE(ChangedCheckIndicatorShare(firstShot, secondShot, 40), 0.4);
    QTest::mouseClick(&p_box, Qt::LeftButton, Qt::NoModifier, box.center());
    EXPECT_EQ(p_stored(), first);
}

// The operator sees each radio button of a row of choices (p_group) whole,
// its ring standing out from the page chosen or not and reading differently
// chosen and not, the row beside its label, and a click on a button stores
// its index (p_stored) until another is clicked.
inline void ExpectRadiosSeenReadAndClicked(QWidget &p_group, const std::function<int()> &p_stored)
{
    SCOPED_TRACE(p_group.objectName().toStdString());
    QCoreApplication::sendPostedEvents();
    ASSERT_TRUE(p_group.isVisible());
    const QLabel *label = RowLabelOf(p_group);
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->geometry().top() <= p_group.geometry().center().y() &&
                p_group.geometry().center().y() <= label->geometry().bottom())
        << "the choices are beside their label";
    const QList<QRadioButton *> buttons = p_group.findChildren<QRadioButton *>();
    ASSERT_GE(buttons.size(), 2);
    const int first = p_stored();
    ASSERT_TRUE(first >= 0 && first < buttons.size());
    for (int index = 0; index < buttons.size(); ++index) {
        if (index == first)
            continue;
        SCOPED_TRACE(index);
        QRadioButton &button = *buttons[index];
        const QRect ring = CheckIndicatorRect(button);
        EXPECT_GE(ring.width(), 13);
        EXPECT_GE(ring.height(), 13);
        EXPECT_TRUE((QRegion(ring) - button.visibleRegion()).isEmpty()) << "the ring is covered or cut off";
        const QImage unchosen = CheckIndicatorShot(button);
        QTest::mouseClick(&button, Qt::LeftButton, Qt::NoModifier, ring.center());
        EXPECT_EQ(p_stored(), index);
        EXPECT_TRUE(button.isChecked());
        const QImage chosen = CheckIndicatorShot(button);
        EXPECT_GE(CheckIndicatorContrast(unchosen), 60);
        EXPECT_GE(CheckIndicatorContrast(chosen), 60);
        EXPECT_GE(ChangedCheckIndicatorShare(unchosen, chosen, 40), 0.3);
    }
    QTest::mouseClick(buttons[first], Qt::LeftButton, Qt::NoModifier, CheckIndicatorRect(*buttons[first]).center());
    EXPECT_EQ(p_stored(), first);
}
