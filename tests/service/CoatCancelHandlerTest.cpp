#include "Graph/TubeDocument.h"
#include "LogTestSupport.h"
#include "Tools/IProgressWatcher.h"
#include "import/TubeBuilder.h"
#include "service/CoatCancelHandler.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

constexpr int GenerousWait = 120000; // milliseconds

QString CancelDrawing()
{
    return QStringLiteral(PELMORA_TEST_DATA_DIR "/import/wrap_circles.dxf");
}

// A watcher that holds the first contour to finish until the test lets it
// go, so that the cancel click lands while the wrap is surely running.
class GatedWatcher : public IProgressWatcher
{
public:
    void AddProgress(double p_step) override
    {
        IProgressWatcher::AddProgress(p_step);
        if (!m_holding.exchange(true)) {
            reached.release();
            gate.acquire();
        }
    }

    QSemaphore reached;
    QSemaphore gate;

private:
    std::atomic<bool> m_holding{false};
};

// The dialog of the wrap as the command hub shows it.
void SetUpCoatingDialog(QProgressDialog &p_dialog)
{
    p_dialog.setLabelText(QStringLiteral("Coating..."));
    p_dialog.setCancelButtonText(QStringLiteral("Cancel"));
    p_dialog.setRange(0, 100);
    p_dialog.setFixedSize(550, 150);
    p_dialog.show();
}

void ClickCancel(QProgressDialog &p_dialog)
{
    QPushButton *cancel = p_dialog.findChild<QPushButton *>();
    ASSERT_NE(cancel, nullptr);
    QTest::mouseClick(cancel, Qt::LeftButton);
}

} // namespace

// Cancel asks the work to stop and leaves the dialog up without its button,
// saying that the wrap is stopping.
TEST(CoatCancelHandler, CancelStopsTheWatcherAndKeepsTheDialogUp)
{
    auto watcher = std::make_shared<IProgressWatcher>();
    QProgressDialog dialog;
    SetUpCoatingDialog(dialog);
    CCoatCancelHandler::ConnectTo(&dialog, watcher);
    ClickCancel(dialog);
    ASSERT_TRUE(WaitFor([&] { return watcher->IsStopped(); }, GenerousWait));
    EXPECT_EQ(dialog.findChild<QPushButton *>(), nullptr);
    EXPECT_EQ(dialog.labelText(), QStringLiteral("Stop Coating..."));
    EXPECT_TRUE(dialog.isVisible());
}

// The cancel button stops a wrap running on a worker thread: the contours
// wrapped so far stay, the others are not wrapped, and the wrap still ends
// at 100.
TEST(CoatCancelHandler, CancelButtonStopsARunningWrap)
{
    TubeBuilder builder;
    builder.m_length = 400;
    ASSERT_TRUE(builder.BuildRoundTube(30, 2));
    auto watcher = std::make_shared<GatedWatcher>();
    QProgressDialog dialog;
    SetUpCoatingDialog(dialog);
    CCoatCancelHandler::ConnectTo(&dialog, watcher);

    std::thread worker([&] { builder.CoatWithDxf(CancelDrawing(), 0, 10, watcher.get()); });
    const bool running = WaitFor([&] { return watcher->reached.available() > 0; }, GenerousWait);
    if (running) {
        ClickCancel(dialog);
        EXPECT_TRUE(WaitFor([&] { return watcher->IsStopped(); }, GenerousWait));
    }
    watcher->gate.release();
    worker.join();
    ASSERT_TRUE(running);

    ASSERT_TRUE(builder.m_coatDocument);
    const size_t wrapped = builder.m_coatDocument->GetContourGroups().size();
    EXPECT_GE(wrapped, 1u);
    EXPECT_LT(wrapped, 120u);
    EXPECT_EQ(watcher->Progress(), 100);
    EXPECT_EQ(dialog.labelText(), QStringLiteral("Stop Coating..."));
}
