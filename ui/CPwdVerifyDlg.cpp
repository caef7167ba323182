/*
 * Checks a typed access code and raises the wait before the next try with each wrong one. okSlot
 * asks CAccessCodes for the code's level, and either stores the level and accepts or reports the
 * failure to the wait. The wait is one object for the program, so closing and reopening the dialog
 * does not shorten it. holdOkWhileWaiting mirrors it on the OK button.
 */
#include "CPwdVerifyDlg.h"

#include "AccessLevel.h"
#include "CAccessCodes.h"
#include "widgets/MessageBoxes.h"

#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Wrong codes in a row and the wait they impose on the next try.
class FailedCodeWait
{
public:
    void Failed()
    {
        ++m_failures;
        if (m_failures < FreeTries)
            return;
        // The third failure gives 2000 ms, the fourth 4000, the seventh 32000; the eighth would
        // give 64000 and is cut to 60000. Limiting the doublings keeps the shift from overflowing
        // however many failures follow.
        const int doublings = qMin(m_failures - FreeTries, 5);
        m_waitMs = qMin<qint64>(FirstWaitMs << doublings, LongestWaitMs);
        m_since.start();
    }
    void Accepted()
    {
        m_failures = 0;
        m_waitMs = 0;
    }
    qint64 RemainingMs() const
    {
        // The clock has no valid start before the first imposed wait, and elapsed() is undefined
        // until then.
        if (m_waitMs == 0 || !m_since.isValid())
            return 0;
        return qMax<qint64>(0, m_waitMs - m_since.elapsed());
    }

private:
    static constexpr int FreeTries = 3;
    static constexpr qint64 FirstWaitMs = 2000;
    static constexpr qint64 LongestWaitMs = 60000;

    int m_failures = 0;
    qint64 m_waitMs = 0;
    QElapsedTimer m_since;
};

FailedCodeWait s_failedCodeWait;

} // namespace

CPwdVerifyDlg::CPwdVerifyDlg(QWidget *p_parent)
    : QDialog(p_parent, Qt::Dialog | Qt::FramelessWindowHint),
      m_label(new QLabel(tr("Please Input Password"), this)), m_passwordEdit(new QLineEdit(this)),
      m_okButton(new QPushButton(tr("OK"), this)), m_cancelButton(new QPushButton(tr("Cancel"), this))
{
    auto *layout = new QGridLayout;
    layout->addWidget(m_label, 0, 0);
    layout->addWidget(m_passwordEdit, 0, 1, 1, 3);
    layout->addWidget(m_okButton, 1, 2);
    layout->addWidget(m_cancelButton, 1, 3);
    layout->setSpacing(10);
    layout->setContentsMargins(10, 10, 10, 10);
    m_passwordEdit->setEchoMode(QLineEdit::Password);
    connect(m_okButton, &QPushButton::clicked, this, &CPwdVerifyDlg::okSlot);
    connect(m_cancelButton, &QPushButton::clicked, this, &CPwdVerifyDlg::cancelSlot);
    // Closing this dialog as the last visible window must not end the application.
    setAttribute(Qt::WA_QuitOnClose, false);
    setLayout(layout);
    setFixedSize(sizeHint());
    m_passwordEdit->setFocus();
    // A dialog opened during a running wait starts with OK disabled.
    holdOkWhileWaiting();
}

void CPwdVerifyDlg::okSlot()
{
    // The slot is public and can be called without the button, so the wait is checked here too.
    if (s_failedCodeWait.RemainingMs() > 0)
        return;
    const int level = CAccessCodes::LevelOf(m_passwordEdit->text());
    // A level of 0 or below counts as a wrong code.
    if (level > 0) {
        s_failedCodeWait.Accepted();
        UserAccessLevel = level;
        accept();
        return;
    }
    s_failedCodeWait.Failed();
    holdOkWhileWaiting();
    ShowWarningBox(tr("Password is error"));
    m_passwordEdit->setFocus();
}

void CPwdVerifyDlg::cancelSlot()
{
    reject();
}

void CPwdVerifyDlg::holdOkWhileWaiting()
{
    const qint64 remaining = s_failedCodeWait.RemainingMs();
    // The remaining time is measured anew on each call, so a timer that fires early just sets
    // another. The button is the timer's context, so a pending call is dropped when the dialog is
    // destroyed.
    m_okButton->setEnabled(remaining <= 0);
    if (remaining > 0)
        QTimer::singleShot(int(remaining) + 1, m_okButton, [this] { holdOkWhileWaiting(); });
}
