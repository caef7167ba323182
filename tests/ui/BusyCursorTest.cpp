// The busy cursor a slow dialog shows while it is built: on from its making
// until the dialog's first paint, or until it goes unshown; the cursor that
// was set before it comes back.

#include "WaitFor.h"
#include "WaitForExposed.h"

#include "widgets/BusyCursor.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

constexpr int PatienceMs = 120000;

std::optional<Qt::CursorShape> OverrideShape()
{
    if (const QCursor *cursor = QApplication::overrideCursor())
        return cursor->shape();
    return std::nullopt;
}

// A dialog that holds the busy cursor as the slow dialogs do.
class SlowDialog : public QDialog
{
public:
    CBusyCursor busyCursor{*this};
};

} // namespace

TEST(BusyCursor, LastsUntilTheFirstPaint)
{
    SlowDialog dialog;
    EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
    dialog.show();
    ASSERT_TRUE(WaitForExposed(&dialog));
    EXPECT_TRUE(WaitFor([] { return !OverrideShape(); }, PatienceMs));
    // A later paint takes back nothing more.
    QApplication::setOverrideCursor(Qt::CrossCursor);
    dialog.repaint();
    EXPECT_EQ(OverrideShape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();
}

TEST(BusyCursor, ADialogGoneUnshownGivesTheCursorBack)
{
    QApplication::setOverrideCursor(Qt::CrossCursor);
    auto dialog = std::make_unique<SlowDialog>();
    EXPECT_EQ(OverrideShape(), Qt::WaitCursor);
    dialog.reset();
    EXPECT_EQ(OverrideShape(), Qt::CrossCursor);
    QApplication::restoreOverrideCursor();
    EXPECT_EQ(OverrideShape(), std::nullopt);
}
