#include "ui/AccessLevel.h"
#include "ui/CAccessCodes.h"
#include "ui/CParaItemWidget.h"
#include "ui/CPwdVerifyDlg.h"

#include "ParaTestSupport.h"
#include "UiTestSupport.h"
#include "WaitFor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

namespace {

// Types a code into a new dialog and presses OK; the dialog's result.
struct CodeTry
{
    CPwdVerifyDlg dialog{nullptr};
    QLineEdit *edit = dialog.findChild<QLineEdit *>();
    QPushButton *ok = ButtonNamed(dialog, "OK");

    explicit CodeTry(const QString &p_code)
    {
        dialog.open();
        QApplication::setActiveWindow(&dialog);
        QTest::keyClicks(edit, p_code);
        QTest::mouseClick(ok, Qt::LeftButton);
    }
};

QString SysConfigPath()
{
    return GetAppConfigDir() + "/SysConfig.ini";
}

// Every case starts at level 0, with the delivered codes and no failures.
class PasswordDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        UserAccessLevel = 0;
        QFile::remove(SysConfigPath());
    }
    void TearDown() override
    {
        UserAccessLevel = 0;
        QFile::remove(SysConfigPath());
        CodeTry accepted("8024");
    }
    RecordedBoxes m_boxes;
};

} // namespace

TEST_F(PasswordDialog, EachCodeGivesItsLevelReplacingTheLevelBefore)
{
    const struct
    {
        const char *code;
        int level;
    } cases[] = {{"8024", 4}, {"5802", 1}, {"6147", 2}, {"5068", 2}, {"6391", 3}, {"5802", 1}};
    for (const auto &c : cases) {
        CodeTry attempt(c.code);
        EXPECT_EQ(attempt.dialog.result(), QDialog::Accepted) << c.code;
        EXPECT_EQ(UserAccessLevel, c.level) << c.code;
    }
    EXPECT_TRUE(m_boxes.Texts().isEmpty());
}

TEST_F(PasswordDialog, ANearCodeIsAnErrorAndTheTypedTextStaysMasked)
{
    UserAccessLevel = 2;
    for (const char *code : {"5802 ", " 5802", "", "58020"}) {
        CodeTry attempt(code);
        EXPECT_EQ(attempt.dialog.result(), QDialog::Rejected) << code;
        EXPECT_TRUE(attempt.dialog.isVisible()) << code;
        EXPECT_EQ(attempt.edit->text(), code);
        EXPECT_EQ(attempt.edit->echoMode(), QLineEdit::Password);
        EXPECT_TRUE(attempt.edit->hasFocus()) << code;
        CodeTry accepted("6147");
    }
    EXPECT_EQ(m_boxes.Texts(), QStringList({"Password is error", "Password is error", "Password is error", "Password is error"}));
    EXPECT_EQ(UserAccessLevel, 2);
}

TEST_F(PasswordDialog, CancelKeepsTheLevel)
{
    UserAccessLevel = 3;
    CodeTry failed("1234");
    QTest::mouseClick(ButtonNamed(failed.dialog, "Cancel"), Qt::LeftButton);
    EXPECT_EQ(failed.dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(failed.dialog.isVisible());
    EXPECT_EQ(UserAccessLevel, 3);
}

// The codes are settings, stored hashed: a code set there works, the one it
// replaced does not, and no code is written in clear.
TEST_F(PasswordDialog, ACodeChangedInTheSettingsWorks)
{
    {
        QSettings settings(SysConfigPath(), QSettings::IniFormat);
        settings.setValue(CAccessCodes::SettingsKey(4), CAccessCodes::StoredForm(3, "73915"));
    }
    EXPECT_EQ(IniValueByPython(SysConfigPath(), "AccessCodes/Code4").contains("73915"), false);
    CodeTry replaced("6391");
    EXPECT_EQ(replaced.dialog.result(), QDialog::Rejected);
    CodeTry changed("73915");
    EXPECT_EQ(changed.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(UserAccessLevel, 3);
    CodeTry other("8024");
    EXPECT_EQ(UserAccessLevel, 4);

    // A damaged entry matches nothing.
    QSettings(SysConfigPath(), QSettings::IniFormat)
        .setValue(CAccessCodes::SettingsKey(5), "4$x$$");
    CodeTry damaged("8024");
    EXPECT_EQ(damaged.dialog.result(), QDialog::Rejected);
}

// Three wrong codes in a row make OK wait: the right code is not taken until
// the wait is over, in this dialog or a new one.
TEST_F(PasswordDialog, TheWaitHoldsAfterThreeFailures)
{
    for (int i = 0; i < 2; ++i) {
        CodeTry wrong("0000");
        EXPECT_TRUE(wrong.ok->isEnabled());
    }
    CodeTry third("0000");
    EXPECT_FALSE(third.ok->isEnabled());
    third.edit->clear();
    QTest::keyClicks(third.edit, "5802");
    QTest::keyClick(third.edit, Qt::Key_Return);
    third.dialog.okSlot();
    EXPECT_EQ(UserAccessLevel, 0);
    EXPECT_EQ(third.dialog.result(), QDialog::Rejected);

    CodeTry next("5802");
    EXPECT_FALSE(next.ok->isEnabled());
    EXPECT_EQ(UserAccessLevel, 0);

    ASSERT_TRUE(WaitFor([&] { return next.ok->isEnabled(); }, 60000));
    QTest::mouseClick(next.ok, Qt::LeftButton);
    EXPECT_EQ(next.dialog.result(), QDialog::Accepted);
    EXPECT_EQ(UserAccessLevel, 1);
    EXPECT_EQ(m_boxes.Texts().size(), 3);
}

// A page built for the operator's level shows what that level may edit.
TEST_F(PasswordDialog, TheLevelGatesThePageItems)
{
    BuildManualParaIndex();
    BuildHardParaIndex();
    std::vector<int> counts;
    for (const char *code : {"", "5802", "6147", "6391", "8024"}) {
        if (*code)
            CodeTry attempt(code);
        CParaItemWidget page("HardParaItems");
        page.BuildParaItems(HardParaTable, 0, HardParaCount - 1, 1, UserAccessLevel);
        counts.push_back(page.ItemCount());
    }
    EXPECT_EQ(counts[0], counts[1]);
    EXPECT_LT(counts[1], counts[4]);
    EXPECT_LE(counts[2], counts[3]);
    EXPECT_LE(counts[3], counts[4]);
}
