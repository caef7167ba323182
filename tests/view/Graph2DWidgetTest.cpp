/*
 * Shows the flat view on screen, reads its picture back and counts pixels by colour, and sends
 * wheel events to check the zoom. Colours are checked by amount, not position, so the drawing test
 * bounds how much of the picture the background, grid and square may take. The zoom test walks one
 * widget through the levels, each turn starting from where the last one ended.
 */
#include "view/Graph2DWidget.h"
#include "WaitForExposed.h"

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace {

int CountPixelsOf(const QImage &p_image, const QColor &p_colour)
{
    int count = 0;
    for (int y = 0; y < p_image.height(); ++y) {
        for (int x = 0; x < p_image.width(); ++x) {
            const QColor pixel = p_image.pixelColor(x, y);
            // Two steps of leeway per channel allow for rounding in the rendered picture.
            if (std::abs(pixel.red() - p_colour.red()) <= 2 && std::abs(pixel.green() - p_colour.green()) <= 2 &&
                std::abs(pixel.blue() - p_colour.blue()) <= 2)
                ++count;
        }
    }
    return count;
}

void Wheel(QWidget &p_widget, int p_notches)
{
    const QPointF centre(p_widget.width() / 2.0, p_widget.height() / 2.0);
    // Qt counts 120 for a wheel notch, and one event carries the whole turn: 8 notches make a
    // delta of 960.
    QWheelEvent event(centre, p_widget.mapToGlobal(centre.toPoint()), QPoint(), QPoint(0, 120 * p_notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&p_widget, &event);
}

} // namespace

TEST(Graph2DWidget, WithoutSettingsItDrawsTheGridAndSquareInTheDefaultColours)
{
    CGraph2DWidget widget;
    EXPECT_EQ(widget.BackgroundColour(), QColor(18, 49, 96));
    EXPECT_EQ(widget.GridColour(), QColor(31, 58, 101));
    widget.resize(690, 690);
    widget.show();
    ASSERT_TRUE(WaitForExposed(&widget));
    const QImage image = widget.grabFramebuffer();
    ASSERT_FALSE(image.isNull());
    EXPECT_DOUBLE_EQ(widget.Scale(), 1.0);
    const int background = CountPixelsOf(image, QColor(18, 49, 96));
    const int grid = CountPixelsOf(image, QColor(31, 58, 101));
    const int square = CountPixelsOf(image, QColor(160, 160, 160));
    EXPECT_GT(background, image.width() * image.height() / 2);
    // At the first level the lines stand 100 units apart: about seven each
    // way across the picture.
    EXPECT_GT(grid, 2 * 6 * 690);
    // The limits are 8280 and 24840 pixels: six one-pixel lines each way at the least, nine lines
    // two pixels wide at the most.
    EXPECT_LT(grid, 2 * 9 * 690 * 2);
    // The square of 600 units, two pixels wide.
    EXPECT_GT(square, 4 * 600);
}

TEST(Graph2DWidget, TheWheelZoomsLevelByLevelAndStopsAtTheLast)
{
    CGraph2DWidget widget;
    widget.resize(300, 200);
    widget.show();
    ASSERT_TRUE(WaitForExposed(&widget));
    widget.grabFramebuffer();
    Wheel(widget, 8);
    EXPECT_EQ(widget.ZoomLevel(), 8);
    EXPECT_DOUBLE_EQ(widget.Scale(), 20.0 / 50.0);
    Wheel(widget, 96 - 8);
    EXPECT_EQ(widget.ZoomLevel(), 96);
    EXPECT_DOUBLE_EQ(widget.Scale(), 2000.0);
    Wheel(widget, 1);
    EXPECT_EQ(widget.ZoomLevel(), 96);
    EXPECT_DOUBLE_EQ(widget.Scale(), 2000.0);
    // From 96, going 97 levels back would give -1; the whole turn is refused, not cut short at 0.
    Wheel(widget, -97);
    EXPECT_EQ(widget.ZoomLevel(), 96) << "before the first level nothing changes either";
}
