// The alarm strip: each code's row text, console line and remedy button;
// reports without codes hide it, a console message in the alarm colour turns
// it yellow; input and custom warnings each show their own text.

#include "WindowFixture.h"

#include "service/AlarmList.h"
#include "window/AlarmTable.h"
#include "window/CWarningFrame.h"

#include <QDockWidget>
#include <QPushButton>
#include <QTableWidget>

namespace {

// The tests compare these with the colour of the stored console line: the first for a reported
// code, the second for the line an empty report writes.
const QColor AlarmLineColour(255, 97, 2);
const QColor AllClearColour(80, 127, 128);

class AlarmPanel : public WindowTest
{
protected:
    // The strip belongs to the window, so the window has to exist before the frame can be looked
    // up.
    void SetUp() override
    {
        BuildWindow();
        window->show();
        frame = window->findChild<CWarningFrame *>();
        // A fatal failure here keeps the test body from running, so the tests use frame without
        // checking it again.
        ASSERT_TRUE(frame);
        RecordCommands();
    }

    // Reports as the hub does, through its signal.
    void Report(std::vector<int> p_codes, const QString &p_message = QString())
    {
        // Dropping the earlier lines means Message() can find only what this report wrote. It also
        // ends the life of any pointer Message() returned before.
        messages.clear();
        emit hub->SignalWarningStateChanged(p_codes, p_message);
    }

    // Reads column 0 from top to bottom, so a comparison with the result checks the number of rows
    // and their order as well as the texts.
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < frame->AlarmList()->rowCount(); ++row)
            rows << frame->AlarmList()->item(row, 0)->text();
        return rows;
    }

    // Returns the first line whose whole text matches, or null. The pointer leads into messages,
    // so it must not be kept across another Report().
    const CMsgInfo *Message(const QString &p_text) const
    {
        for (const CMsgInfo &message : messages)
            if (message.text == p_text)
                return &message;
        return nullptr;
    }

    CWarningFrame *frame = nullptr;
};

} // namespace

TEST_F(AlarmPanel, ACodeListsItsTextWritesItInTheAlarmColourAndCaptionsItsRemedy)
{
    EXPECT_FALSE(window->WarningDock()->isVisible());
    Report({7});
    EXPECT_TRUE(window->WarningDock()->isVisible());
    // The row and the console line write the same alarm differently: code 7 is padded to E0007 in
    // both, but the row puts four spaces before the text and the console a hyphen.
    EXPECT_EQ(Rows(), QStringList{"E0007    Axis B2 encoder alarm"});
    const CMsgInfo *line = Message("E0007-Axis B2 encoder alarm");
    ASSERT_TRUE(line);
    EXPECT_EQ(line->color, AlarmLineColour);
    EXPECT_FALSE(line->showMsgBox);
    // The report itself selects the first row, which is why the button has a remedy before any row
    // is clicked.
    EXPECT_EQ(frame->AlarmList()->currentRow(), 0);
    EXPECT_EQ(frame->FuncButton()->text(), "Clear Warning");
    frame->FuncButton()->click();
    EXPECT_EQ(TakeCommand(), "ClearWarning");
}

TEST_F(AlarmPanel, EachBlockHasItsRemedy)
{
    // Caption and command are checked separately because a caption does not settle the command: 63
    // and 66 both read "Clear Warning", yet 66 sends ExtCardClearWarning.
    const struct {
        int code;
        const char *row;
        const char *caption;
        const char *command;
    } cases[] = {
        {0, "E0000    Motion card is not connected, please check the device", "Reconnect", "Reconnect"},
        {32, "E0032    Axis B1 software negative limit alarm", "Clear Warning", "ClearWarning"},
        {33, "E0033    HVT is not connected, please check the device", "Reconnect", "Reconnect"},
        {38, "E0038    HVT servo alarm", "Clear Warning", "ClearWarning"},
        {39, "E0039    HVT touch sheet alarm", "HVT Go Orgin", "HVTGoOrigin"},
        {43, "E0043    HVT signal change is too small", "HVT Go Orgin", "HVTGoOrigin"},
        {49, "E0049    HVT is not go origin", "HVT Go Orgin", "HVTGoOrigin"},
        {58, "E0058    ECH is not connected, please check the device", "Reconnect", "Reconnect"},
        {63, "E0063    ECH servo alarm", "Clear Warning", "ClearWarning"},
        {64, "E0064    Laser is not connected, please check the device", "Reconnect", "Reconnect"},
        {65, "E0065    Extend Card is not connected, please check the device", "Reconnect", "Reconnect"},
        {66, "E0066    Extend Card Emergency stop is alarm", "Clear Warning", "ExtCardClearWarning"},
        {86, "E0086    Extend Card Axis 4 servo alarm", "Clear Warning", "ExtCardClearWarning"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        Report({c.code});
        // One strip serves all the cases, so a single row here also shows that each report
        // replaces the rows of the one before.
        EXPECT_EQ(Rows(), QStringList{c.row});
        EXPECT_EQ(frame->FuncButton()->text(), c.caption);
        frame->FuncButton()->click();
        EXPECT_EQ(TakeCommand(), c.command);
    }
}

TEST_F(AlarmPanel, TwoDevicesNotConnectedReconnectFromEitherRow)
{
    Report({0, 33});
    EXPECT_EQ(Rows().size(), 2);
    EXPECT_EQ(frame->FuncButton()->text(), "Reconnect");
    // Row 1 holds the second reported code, so the selection moves from 0 to 33 while the caption
    // stays the same.
    frame->OnRowClicked(frame->AlarmList()->item(1, 0));
    EXPECT_EQ(frame->SelectedCode(), 33);
    EXPECT_EQ(frame->FuncButton()->text(), "Reconnect");
    frame->FuncButton()->click();
    EXPECT_EQ(TakeCommand(), "Reconnect");
}

TEST_F(AlarmPanel, AnEmptyReportHidesTheStripEachTime)
{
    Report({7});
    // The second round reports nothing to a strip that is already hidden. The all-clear line must
    // be written again, since Report() emptied messages.
    for (int report = 0; report < 2; ++report) {
        Report({});
        EXPECT_FALSE(window->WarningDock()->isVisible());
        const CMsgInfo *line = Message("All warnings are clear");
        ASSERT_TRUE(line) << report;
        EXPECT_EQ(line->color, AllClearColour);
        // -1 stands for no selected code, and a click then sends no command.
        EXPECT_EQ(frame->SelectedCode(), -1);
        frame->FuncButton()->click();
        EXPECT_EQ(TakeCommand(), "<none>");
    }
}

TEST_F(AlarmPanel, AMessageReportShowsTheTextInYellowAndWritesNothing)
{
    Report({1}, "Follower lost its signal");
    // The message takes the place of code 1's own text in the row.
    EXPECT_EQ(Rows(), QStringList{"Follower lost its signal"});
    EXPECT_TRUE(frame->styleSheet().contains("rgb(255, 204, 0)"));
    EXPECT_TRUE(messages.empty());
    frame->FuncButton()->click();
    EXPECT_EQ(TakeCommand(), "ClearWarning");
    // The yellow stays for later reports.
    Report({7});
    EXPECT_TRUE(frame->styleSheet().contains("rgb(255, 204, 0)"));
}

TEST_F(AlarmPanel, ACodeWithoutARowShowsTheMessageAndRunsNothing)
{
    // Gives the strip a code with a working remedy first, so the last check shows that
    // ClearWarning is not left over for code 500.
    Report({7});
    Report({500});
    // This is one row with an empty text, not an empty list: the report carried no message to
    // show.
    EXPECT_EQ(Rows(), QStringList{""});
    EXPECT_TRUE(frame->styleSheet().contains("rgb(255, 204, 0)"));
    EXPECT_EQ(frame->FuncButton()->text(), "Clear Warning");
    frame->FuncButton()->click();
    EXPECT_EQ(TakeCommand(), "<none>");
}

// Input warning 9 and custom warning 0, both configured, are two alarms with
// two texts: the table keys them as the hub reports them.
TEST_F(AlarmPanel, InputAndCustomWarningsEachShowTheirOwnText)
{
    CHardPara &hard = *GetHardPara();
    hard.m_inputWarnings[9].port = 5;
    for (int row = 0; row < 3; ++row) {
        hard.m_customWarningRows[row].text = QString("Door %1 open").arg(row + 1);
        hard.m_customWarningRows[row].port = 6 + row;
    }
    // The table takes in the ports when it is built, so this must come after they are set.
    BuildAlarmTable();
    AlarmSources sources;
    sources.inputWarnings = "9,";
    sources.customWarnings = "0,2,";
    const std::vector<int> codes = BuildAlarmList(sources, AlarmDevices());
    Report(codes);
    // The custom warnings come first, numbered from 99: 0 gives E0099 and 2 gives E0101. Input
    // warning 9 gives E0096, so input numbering starts at 87. Custom row 1 is configured but not
    // reported, and gets no row.
    EXPECT_EQ(Rows(), (QStringList{"E0099    Door 1 open", "E0101    Door 3 open", "E0096    High Air Warn"}));
    for (const QString &row : Rows()) {
        // Finding the row by its text works because the three texts differ.
        frame->OnRowClicked(frame->AlarmList()->item(Rows().indexOf(row), 0));
        EXPECT_EQ(frame->FuncButton()->text(), "Clear Warning");
    }
}

// An input warning whose port is 0 when the table is built has no row, even
// once its port is set.
TEST_F(AlarmPanel, AWarningConfiguredLaterHasNoRowUntilTheNextStart)
{
    const int code = AlarmInputWarningFirst + 11;
    // Guards the premise: if the table already had this code, the empty row below would prove
    // nothing.
    ASSERT_FALSE(FindAlarmInfo(code));
    // BuildAlarmTable() is deliberately not called after this, so the table still lacks the code
    // and the report shows an empty text, as for an unknown code.
    GetHardPara()->m_inputWarnings[11].port = 4;
    Report({code});
    EXPECT_EQ(Rows(), QStringList{""});
}
