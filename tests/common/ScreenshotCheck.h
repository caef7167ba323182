#pragma once

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// The screenshot check: a widget's grab against a reference picture in
// tests/data/ui, or any picture against its reference file.  Pixels may
// differ by a few levels per channel (anti-aliasing of one font build
// against another) and a small share of pixels may differ more; anything
// else fails.  A failed or missing comparison leaves the actual picture and
// a difference picture (differing pixels in red) in "screenshot-failures"
// beside the test executable's folder.  With
// PELMORA_UPDATE_SCREENSHOTS=1 in the environment the check writes the
// references instead (tests/data/ui/update-references.sh).

// Pins what a picture depends on for the scope: the Fusion style and the
// DejaVu Sans font at 9 points, the one the packages install.
class PinnedScreenshotLook
{
public:
    PinnedScreenshotLook() : m_font(QApplication::font()), m_style(QApplication::style()->objectName())
    {
        QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
        QApplication::setStyle(QStyleFactory::create("Fusion"));
        QFont font("DejaVu Sans", 9);
        font.setHintingPreference(QFont::PreferFullHinting);
        QApplication::setFont(font);
    }
    ~PinnedScreenshotLook()
    {
        QApplication::setFont(m_font);
        QApplication::setStyle(QStyleFactory::create(m_style));
    }
    PinnedScreenshotLook(const PinnedScreenshotLook &) = delete;
    PinnedScreenshotLook &operator=(const PinnedScreenshotLook &) = delete;

private:
    QFont m_font;
    QString m_style;
};

struct ScreenshotTolerance
{
    int channelLevels = 24;        // per channel, out of 255
    double differingShare = 0.002; // of all pixels, beyond channelLevels
};

// A child run of a test executable (tests/MainWindow/PrivateScreen.h) works
// in a folder inside its parent's run folder, which goes with the parent: the
// parent names its own failure folder to the child in this variable.
inline const char *const ScreenshotFailuresVariable = "PELMORA_SCREENSHOT_FAILURES";

inline QString ScreenshotFailureFolder()
{
    QString folder = qEnvironmentVariable(ScreenshotFailuresVariable);
    if (folder.isEmpty())
        folder = QDir(QCoreApplication::applicationDirPath() + "/../screenshot-failures").absolutePath();
    QDir().mkpath(folder);
    return folder;
}

// A picture against its reference file (a rendering, say); p_name names the
// pictures a failure leaves.
inline ::testing::AssertionResult MatchesReferencePicture(
    const QImage &p_picture, const QString &p_reference, const QString &p_name,
    ScreenshotTolerance p_tolerance = {})
{
    const QImage actual = p_picture.convertToFormat(QImage::Format_RGB32);
    const QString &reference = p_reference;
    if (qEnvironmentVariable("PELMORA_UPDATE_SCREENSHOTS") == "1") {
        QDir().mkpath(QFileInfo(reference).path());
        return actual.save(reference) ? ::testing::AssertionSuccess()
                                      : ::testing::AssertionFailure() << "cannot write "
                                                                      << reference.toStdString();
    }
    const QString actualPath = ScreenshotFailureFolder() + "/" + p_name + ".actual.png";
    const QImage expected = QImage(reference).convertToFormat(QImage::Format_RGB32);
    if (expected.isNull() || expected.size() != actual.size()) {
        actual.save(actualPath);
        return ::testing::AssertionFailure()
               << "no reference of the grab's size " << actual.width() << "x" << actual.height()
               << " in " << reference.toStdString() << "; the grab is in "
               << actualPath.toStdString();
    }
    QImage difference(actual.size(), QImage::Format_RGB32);
    qint64 differing = 0;
    for (int y = 0; y < actual.height(); ++y) {
        for (int x = 0; x < actual.width(); ++x) {
            const QColor a = actual.pixelColor(x, y);
            const QColor e = expected.pixelColor(x, y);
            const int largest = qMax(qMax(qAbs(a.red() - e.red()), qAbs(a.green() - e.green())),
                                     qAbs(a.blue() - e.blue()));
            const bool differs = largest > p_tolerance.channelLevels;
            differing += differs;
            difference.setPixelColor(x, y, differs ? QColor(Qt::red) : QColor(a.lightness(), a.lightness(), a.lightness()));
        }
    }
    const double share = double(differing) / (double(actual.width()) * actual.height());
    if (share <= p_tolerance.differingShare)
        return ::testing::AssertionSuccess();
    actual.save(actualPath);
    const QString differencePath = ScreenshotFailureFolder() + "/" + p_name + ".difference.png";
    difference.save(differencePath);
    return ::testing::AssertionFailure()
           << differing << " pixels (" << share * 100 << " %) differ from "
           << reference.toStdString() << "; see " << actualPath.toStdString() << " and "
           << differencePath.toStdString();
}

// The widget drawn as its grab draws it, on black: a widget that paints on
// the screen itself (the 3D view, through OpenGL) paints nothing into a
// picture, and a grab leaves its part as the memory happened to hold it,
// once the glyphs of earlier pictures.  Black is the grab's transparent
// background as the comparison sees it.
inline QImage GrabOnBlack(QWidget &p_widget)
{
    QImage picture(p_widget.size() * p_widget.devicePixelRatioF(), QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(p_widget.devicePixelRatioF());
    picture.fill(Qt::black);
    p_widget.render(&picture, QPoint(), QRegion(p_widget.rect()),
                    QWidget::DrawWindowBackground | QWidget::DrawChildren | QWidget::IgnoreMask);
    return picture;
}

inline ::testing::AssertionResult MatchesReferenceScreenshot(
    QWidget &p_widget, const QString &p_name, ScreenshotTolerance p_tolerance = {})
{
    return MatchesReferencePicture(GrabOnBlack(p_widget),
                                   QString(PELMORA_TEST_DATA_DIR) + "/ui/" + p_name + ".png", p_name,
                                   p_tolerance);
}
