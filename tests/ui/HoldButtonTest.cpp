/*
 * Checks that a held button sends one signal for the press and one for the end of the hold,
 * whatever ends it. The typed cases put a button of either kind beside a line edit in a shown,
 * active window, send it mouse events and count its two signals with spies. The plain cases after
 * them get their buttons from the maker functions. They check that a click leaves the checked
 * state alone, that the picture follows that state, and that the makers' arguments reach the
 * button.
 */
#include "widgets/CAxisMotionBtn.h"
#include "widgets/CManualCheckBtn.h"
#include "widgets/UiHelpers.h"

#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Both button kinds behave alike while held; the cases run on each.
template <typename Button> class HoldButton : public ::testing::Test
{
protected:
    // The window owns both widgets as their parent, so nothing is deleted by hand. The line edit
    // is there to take the focus from a held button.
    HoldButton()
    {
        auto *layout = new QVBoxLayout(&m_window);
        m_button = new Button(&m_window);
        m_button->setText("B1 -");
        m_button->setMinimumSize(80, 40);
        layout->addWidget(m_button);
        layout->addWidget(m_other = new QLineEdit(&m_window));
        m_window.show();
        // In an inactive window setFocus() only notes the widget for later, so without this line
        // moving the focus to the line edit would send the button no focus-out event.
        QApplication::setActiveWindow(&m_window);
        m_presses = std::make_unique<QSignalSpy>(m_button, &Button::SignalMousePress);
        m_releases = std::make_unique<QSignalSpy>(m_button, &Button::SignalMouseRelease);
    }
    QPoint Centre() const { return m_button->rect().center(); }

    QWidget m_window;
    Button *m_button;
    QLineEdit *m_other;
    // Declared after the window, so destroyed before it, while the button they watch still exists.
    std::unique_ptr<QSignalSpy> m_presses;
    std::unique_ptr<QSignalSpy> m_releases;
};

using ButtonKinds = ::testing::Types<CAxisMotionBtn, CManualCheckBtn>;
// Each TYPED_TEST below runs once per type in ButtonKinds. A kind added there must be
// constructible from a parent widget and have both signals, since the fixture's constructor uses
// them.
TYPED_TEST_SUITE(HoldButton, ButtonKinds);

} // namespace

// The body is compiled in a class template derived from the fixture, so inherited members are
// reached through this->. The right and middle buttons go first, while the counts are still 0; the
// one press counted at the end can then only be the left button's.
TYPED_TEST(HoldButton, TheLeftButtonPressesAndReleasesOthersDoNothing)
{
    QSignalSpy pressed(this->m_button, &QAbstractButton::pressed);
    for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
        QTest::mousePress(this->m_button, button, {}, this->Centre());
        EXPECT_FALSE(this->m_button->isDown());
        QTest::mouseRelease(this->m_button, button, {}, this->Centre());
    }
    EXPECT_EQ(this->m_presses->count(), 0);
    EXPECT_EQ(this->m_releases->count(), 0);
    EXPECT_EQ(pressed.count(), 0);

    QTest::mousePress(this->m_button, Qt::LeftButton, {}, this->Centre());
    EXPECT_EQ(this->m_presses->count(), 1);
    EXPECT_EQ(this->m_releases->count(), 0);
    EXPECT_TRUE(this->m_button->isDown());
    QTest::mouseRelease(this->m_button, Qt::LeftButton, {}, this->Centre());
    EXPECT_EQ(this->m_releases->count(), 1);
    EXPECT_EQ(pressed.count(), 1);
}

// Positions are relative to the button, so (-40, -40) lies outside it, left of and above its
// corner. Qt gives no click for a release out there, so the end of a hold cannot hang on the
// click; move and release together must give one signal.
TYPED_TEST(HoldButton, ADragOffTheButtonStillReleasesOnce)
{
    QTest::mousePress(this->m_button, Qt::LeftButton, {}, this->Centre());
    QTest::mouseMove(this->m_button, QPoint(-40, -40));
    QTest::mouseRelease(this->m_button, Qt::LeftButton, {}, QPoint(-40, -40));
    EXPECT_EQ(this->m_presses->count(), 1);
    EXPECT_EQ(this->m_releases->count(), 1);
}

// The status update may disable or hide a held button; a held button may lose
// the focus to another window.  The jog must stop all the same, and once.
TYPED_TEST(HoldButton, ADisabledHiddenOrUnfocusedHoldEndsOnce)
{
    // A failure prints the index: 0 is disabling, 1 hiding, 2 the focus going to the line edit.
    const std::vector<std::function<void()>> interruptions = {
        [this] { this->m_button->setEnabled(false); }, [this] { this->m_button->hide(); },
        [this] { this->m_other->setFocus(); }};
    for (size_t way = 0; way < interruptions.size(); ++way) {
        // The way before left the button changed. The focus is set last because a disabled button
        // cannot take it, and without it way 2 would have no focus to take away.
        this->m_button->setEnabled(true);
        this->m_button->show();
        this->m_button->setFocus();
        this->m_releases->clear();
        QTest::mousePress(this->m_button, Qt::LeftButton, {}, this->Centre());
        interruptions[way]();
        EXPECT_EQ(this->m_releases->count(), 1) << way;
        // Whatever comes later ends nothing more.
        this->m_button->setEnabled(true);
        this->m_button->show();
        // The mouse is let go after the hold has already ended, and the button is then disabled
        // once more. Either would end a live hold, so a count still at 1 shows that the first end
        // cleared it.
        QTest::mouseRelease(this->m_button, Qt::LeftButton, {}, this->Centre());
        this->m_button->setEnabled(false);
        this->m_button->setEnabled(true);
        EXPECT_EQ(this->m_releases->count(), 1) << way;
    }
    // Without a hold nothing is released.
    this->m_releases->clear();
    this->m_button->setEnabled(false);
    this->m_button->setEnabled(true);
    this->m_button->hide();
    EXPECT_EQ(this->m_releases->count(), 0);
}

// A checkable Qt button normally flips on a click. Here both states are clicked, and each must
// stay as setChecked() or the start left it, while the clicked, press and release signals still
// come for both clicks.
TEST(ManualCheckButton, AClickKeepsTheStateTheOwnerSet)
{
    QWidget window;
    CManualCheckBtn *button = MakeManualCheckButton("ManuCmdBtn", "Main Chuck Clamp", "", "",
                                                    "", QSize(60, 30), &window);
    window.show();
    QSignalSpy clicked(button, &QAbstractButton::clicked);
    QSignalSpy presses(button, &CManualCheckBtn::SignalMousePress);
    QSignalSpy releases(button, &CManualCheckBtn::SignalMouseRelease);
    EXPECT_TRUE(button->isCheckable());
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(button->isChecked());
    button->setChecked(true);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_EQ(presses.count(), 2);
    EXPECT_EQ(releases.count(), 2);
}

// The toggle shows its off picture while unchecked and its on picture while checked.
TEST(ManualCheckButton, ShowsThePictureOfItsState)
{
    QTemporaryDir folder;
    const QString off = QDir(folder.path()).filePath("Off.png");
    const QString on = QDir(folder.path()).filePath("On.png");
    for (const auto &[path, colour] : {std::pair{off, Qt::red}, std::pair{on, Qt::green}}) {
        // As large as the icon size passed below, so the picture needs no scaling.
        QImage picture(60, 30, QImage::Format_RGB32);
        picture.fill(colour);
        ASSERT_TRUE(picture.save(path));
    }
    QWidget window;
    CManualCheckBtn *button =
        MakeManualCheckButton("ManuCmdBtn", "", "", off, on, QSize(60, 30), &window, QRect(0, 0, 90, 50));
    EXPECT_EQ(button->geometry(), QRect(0, 0, 90, 50));
    EXPECT_EQ(button->iconSize(), QSize(60, 30));
    window.show();
    // The centre of the 90 by 50 button is pixel (44, 24), well inside a 60 by 30 picture drawn in
    // its middle, so the colour read is the picture's and not the background's. Each call renders
    // the button anew.
    auto centreColour = [button] {
        return button->grab().toImage().pixelColor(button->rect().center());
    };
    EXPECT_EQ(centreColour(), QColor(Qt::red));
    button->setChecked(true);
    EXPECT_EQ(centreColour(), QColor(Qt::green));
}

// The plain button gets a caption and a tip that differ, so an exchange of the two would show. The
// buttons given a rectangle must keep it exactly; no layout in this window moves them.
TEST(ButtonMakers, BuildTheirButtons)
{
    QWidget window;
    CAxisMotionBtn *captioned = MakeAxisMotionButton("AxisMoveBtn", "U -", "U -", &window);
    EXPECT_EQ(captioned->objectName(), "AxisMoveBtn");
    EXPECT_EQ(captioned->text(), "U -");
    EXPECT_EQ(captioned->toolTip(), "U -");
    EXPECT_EQ(captioned->parent(), &window);

    CAxisMotionBtn *pictured =
        MakeAxisMotionButton("ManuAxisBtn", QIcon(), QSize(40, 40), &window, QRect(5, 6, 70, 50));
    EXPECT_EQ(pictured->geometry(), QRect(5, 6, 70, 50));
    EXPECT_EQ(pictured->iconSize(), QSize(40, 40));
    EXPECT_TRUE(pictured->text().isEmpty());

    QPushButton *plain = MakePushButton("StatusCmdBtn", "U Origin", "tip", QIcon(), QSize(16, 16),
                                        &window, QRect(1, 2, 80, 30));
    EXPECT_EQ(plain->geometry(), QRect(1, 2, 80, 30));
    EXPECT_EQ(plain->text(), "U Origin");
    EXPECT_EQ(plain->toolTip(), "tip");
    EXPECT_EQ(plain->objectName(), "StatusCmdBtn");
}
