// The busy box of a long read is painted on the screen while the read holds
// the GUI thread: it shows as the box itself draws, not as a blank frame,
// also under a window manager that exposes a window a while after it was
// shown.  The part is read from a named pipe, so the read lasts until the
// test has taken the box's picture from the X server and only then writes
// the part.

#include "WindowFixture.h"
#include "WaitFor.h"
#include "WaitForExposed.h"

#include "SlowWindowManager.h"
#include "SquareRowDocument.h"
#include "nc/OpenDocumentPath.h"
#include "ui/GraphLoadDlg.h"
#include "view/GraphService.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <thread>

namespace {

// Records the window of the busy box as it shows, for the test's thread.
class BusyBoxWatch : public QObject
{
public:
    bool eventFilter(QObject *p_watched, QEvent *p_event) override
    {
        if (p_event->type() == QEvent::Show)
            if (auto *box = qobject_cast<GraphLoadDlg *>(p_watched))
                window.store(box->winId());
        return false;
    }

    std::atomic<WId> window{0};
};

// The share of the pixels of two pictures of one size that differ by more
// than the shades of a glyph's smoothed edge; 1 when the sizes differ.
double DifferingShare(const QImage &p_one, const QImage &p_other)
{
    if (p_one.size() != p_other.size() || p_one.isNull())
        return 1.0;
    const QImage one = p_one.convertToFormat(QImage::Format_RGB32);
    const QImage other = p_other.convertToFormat(QImage::Format_RGB32);
    constexpr int Shade = 48;
    qint64 differing = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) {
            const QRgb a = one.pixel(x, y);
            const QRgb b = other.pixel(x, y);
            differing += std::abs(qRed(a) - qRed(b)) > Shade || std::abs(qGreen(a) - qGreen(b)) > Shade ||
                         std::abs(qBlue(a) - qBlue(b)) > Shade;
        }
    }
    return double(differing) / (double(one.width()) * one.height());
}

// Whether the X server shows that window (its manager maps it a while after
// the program asked).
bool IsViewable(xcb_connection_t *p_connection, xcb_window_t p_window)
{
    xcb_get_window_attributes_reply_t *attributes = xcb_get_window_attributes_reply(
        p_connection, xcb_get_window_attributes(p_connection, p_window), nullptr);
    const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    free(attributes);
    return viewable;
}

// The window's pixels as the X server shows them once it shows the window;
// null when it never does or unless they are 32-bit pixels in this machine's
// byte order.  Taken on a connection of its own, because the GUI thread that
// Qt's grab would need is held by the read, and of this window only: a dump
// of the whole screen walks every window on it, and a window of another suite
// on the shared server may go meanwhile.
QImage PictureOnceViewable(WId p_window)
{
    const auto window = xcb_window_t(p_window);
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    bool viewable = false;
    PollFor(
        [&] {
            viewable = IsViewable(connection, window);
            return viewable || xcb_connection_has_error(connection) != 0;
        },
        30000);
    QImage picture;
    if (viewable) {
        const bool leastFirst = xcb_get_setup(connection)->image_byte_order == XCB_IMAGE_ORDER_LSB_FIRST;
        xcb_get_geometry_reply_t *geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
        xcb_get_image_reply_t *image =
            geometry ? xcb_get_image_reply(connection,
                                           xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                                         geometry->width, geometry->height, ~0u),
                                           nullptr)
                     : nullptr;
        if (image && leastFirst == (Q_BYTE_ORDER == Q_LITTLE_ENDIAN) &&
            xcb_get_image_data_length(image) == 4 * int(geometry->width) * int(geometry->height))
            picture = QImage(xcb_get_image_data(image), geometry->width, geometry->height, 4 * geometry->width,
                             QImage::Format_RGB32)
                          .copy();
        free(image);
        free(geometry);
    }
    xcb_disconnect(connection);
    return picture;
}

} // namespace

TEST_F(WindowTest, TheBusyBoxIsPaintedWhileAPartIsRead)
{
    BuildWindow();
    window->resize(1280, 900);
    window->show();
    ASSERT_TRUE(WaitForExposed(window.get()));
    QApplication::setActiveWindow(window.get());

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    hub->GetGraphService()->SetDocument(MakeSquareRow(4, 300.0, SquareRowPitch).document);
    const QString saved = folder.filePath("saved.tbf");
    ASSERT_EQ(hub->SaveToFile(saved, "Tube Graph files (*.tbf)"), CTQMainService::SaveOutcome::Written);
    QFile savedFile(saved);
    ASSERT_TRUE(savedFile.open(QIODevice::ReadOnly));
    const QByteArray part = savedFile.readAll();
    hub->GetGraphService()->SetDocument(MakePlanDocument(100.0));
    SetOpenDocumentPath(QString());

    const QString pipe = folder.filePath("piped.tbf");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // The box as it draws itself, with its line of text.
    GraphLoadDlg drawn(CTQMainService::tr("Graph Loading......"));
    const QImage expected = drawn.grab().toImage();
    BusyBoxWatch watch;
    QImage shown;
    qApp->installEventFilter(&watch);
    // Opened once the read has begun, which is after the box showed; the
    // part is written once the server shows the box as it draws itself.  The
    // program's drawing may still wait in the server's queue behind this
    // connection's first reads on a busy machine: the picture is taken again
    // until it shows the box, or the patience runs out.
    std::thread writer([&] {
        const int fd = open(QFile::encodeName(pipe).constData(), O_WRONLY);
        if (fd < 0)
            return;
        const WId box = watch.window.load();
        if (box != 0)
            PollFor(
                [&] {
                    shown = PictureOnceViewable(box);
                    return shown.isNull() || DifferingShare(shown, expected) < 0.02;
                },
                30000);
        for (qint64 written = 0; written < part.size();) {
            const ssize_t n = write(fd, part.constData() + written, size_t(part.size() - written));
            if (n <= 0)
                break;
            written += n;
        }
        close(fd);
    });
    {
        const SlowWindowManager manager(std::chrono::milliseconds(300));
        ASSERT_TRUE(manager.IsRunning());
        hub->OpenFileWithProgress(pipe);
        writer.join();
    }
    qApp->removeEventFilter(&watch);

    ASSERT_NE(watch.window.load(), WId(0)) << "no busy box showed";
    EXPECT_EQ(hub->GetGraphService()->Document()->GetContourGroups().size(), 4u) << "the piped part was opened";
    ASSERT_FALSE(shown.isNull()) << "no picture of 32-bit pixels was taken of the box";
    EXPECT_LT(DifferingShare(shown, expected), 0.02) << "the box was not painted";
}
