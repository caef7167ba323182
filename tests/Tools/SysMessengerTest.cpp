/*
 * Sends messages through the CSysMessenger singleton and checks the two places they can end up: a
 * console object fed by a queued signal, and the system log read back as text. Every case gets a
 * fresh fixture, which opens the log and then connects the console in SetUp, and ends the log in
 * TearDown. Messages leave from a worker thread or straight from the GUI thread, and pending
 * events have to be handled before the console's record is complete.
 */
#include "LogTestSupport.h"
#include "RunLog.h"

#include "Tools/SysLogger.h"
#include "Tools/SysMessenger.h"
#include "app/SysLogStart.h"

#include <QRegularExpression>
#include <QThread>

#include <thread>

namespace {

class ConsoleStandIn : public QObject
{
public:
    std::vector<CMsgInfo> received;
    std::vector<QThread *> threads;

    // The queued connection runs this in the thread the object lives in, whichever thread sent the
    // message. Both vectors grow together, so equal indexes belong to the same message.
    void Receive(CMsgInfo p_msg)
    {
        received.push_back(p_msg);
        threads.push_back(QThread::currentThread());
    }
};

} // namespace

class Messenger : public ::testing::Test
{
protected:
    void SetUp() override
    {
        StartSysLog();
        connect();
    }
    void TearDown() override { WriteExitSysLog(); }

    void connect()
    {
        // A bare connect would name the fixture's own method, hence the QObject:: prefix. Qt drops
        // the connection when m_console is destroyed, so messages of later cases cannot reach it.
        QObject::connect(CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg, &m_console,
                         &ConsoleStandIn::Receive, Qt::QueuedConnection);
    }

    // Sends from a worker thread and lets the GUI thread handle what arrives.
    void SendFromWorker(const QString &p_text, bool p_showMsgBox, bool p_toConsole)
    {
        std::thread worker([&] {
            CSysMessenger::GetInstance()->OutputMsg(p_text, QColor(255, 204, 0), p_showMsgBox,
                                                    p_toConsole);
        });
        // The lambda holds references to this call's arguments, so the thread must end before the
        // method returns.
        worker.join();
        QCoreApplication::processEvents();
    }

    // Splitting at '\n' leaves the '\r' of each line end in place, which the expected lines must
    // include.
    QList<QByteArray> LogLinesWith(const QByteArray &p_text) const
    {
        QList<QByteArray> found;
        for (const QByteArray &line : m_log.Text().split('\n'))
            if (line.contains(p_text))
                found << line;
        return found;
    }

    // Made before the case starts the log.
    const RunLog m_log{QCoreApplication::applicationDirPath() + "/SysLogger"};
    ConsoleStandIn m_console;
};

TEST_F(Messenger, AWorkerMessageReachesTheGuiThreadAndTheLog)
{
    SendFromWorker("Hid Start", false, true);
    ASSERT_TRUE(WaitFor([&] { return !m_console.received.empty(); }, 60000));
    ASSERT_EQ(m_console.received.size(), 1u);
    EXPECT_EQ(m_console.threads.front(), QCoreApplication::instance()->thread());

    const CMsgInfo &msg = m_console.received.front();
    EXPECT_EQ(msg.text, "Hid Start");
    EXPECT_EQ(msg.color, QColor(255, 204, 0));
    EXPECT_FALSE(msg.bold);
    EXPECT_TRUE(msg.withTime);
    EXPECT_FALSE(msg.showMsgBox);
    EXPECT_TRUE(msg.toLog);
    EXPECT_TRUE(msg.toConsole);
    EXPECT_TRUE(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$").match(msg.time).hasMatch());
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\.\\d{3}$")
                    .match(msg.dateTime)
                    .hasMatch());

    const QList<QByteArray> lines = LogLinesWith("Hid Start");
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines.front(), "[Info] -> " + msg.dateTime.toLatin1() + "  Hid Start\r");
}

TEST_F(Messenger, TheSixArgumentFormSendsTheSameMessage)
{
    CSysMessenger::GetInstance()->OutputMsg("Deform X: 1  Z: 2", QColor(255, 97, 2), 0, 0, false,
                                            true);
    // With p_toConsole false this one may reach the log only; the count of one below would become
    // two if it were signalled as well.
    CSysMessenger::GetInstance()->OutputMsg("six log only", QColor(0, 200, 0), 7, 9, false, false);
    ASSERT_TRUE(WaitFor([&] { return !m_console.received.empty(); }, 60000));
    QCoreApplication::processEvents();
    ASSERT_EQ(m_console.received.size(), 1u);
    const CMsgInfo &msg = m_console.received.front();
    EXPECT_EQ(msg.text, "Deform X: 1  Z: 2");
    EXPECT_EQ(msg.color, QColor(255, 97, 2));
    EXPECT_FALSE(msg.showMsgBox);
    EXPECT_TRUE(msg.toConsole);
    EXPECT_EQ(LogLinesWith("Deform X: 1  Z: 2").size(), 1);
    EXPECT_EQ(LogLinesWith("six log only").size(), 1);
}

TEST_F(Messenger, WhatIsSignalledAndWhatIsLogged)
{
    SendFromWorker("", false, true);
    SendFromWorker("log only", true, false);
    // Sent last on purpose: once it has arrived, anything queued for the console earlier has
    // arrived too.
    SendFromWorker("   ", false, true);
    ASSERT_TRUE(WaitFor([&] { return !m_console.received.empty(); }, 60000));
    QCoreApplication::processEvents();

    // Only the text of blanks reaches the console; the empty text goes nowhere.
    ASSERT_EQ(m_console.received.size(), 1u);
    EXPECT_EQ(m_console.received.front().text, "   ");
    EXPECT_EQ(LogLinesWith("log only").size(), 1);
    // An entry is a 23-character date and time, two blanks and the text, so an empty text would
    // leave exactly two blanks before '\r'.
    const QRegularExpression emptyEntry("^\\[Info\\] -> [-0-9: .]{23}  \r$");
    int emptyEntries = 0;
    for (const QByteArray &line : m_log.Text().split('\n'))
        emptyEntries += emptyEntry.match(QString::fromLatin1(line)).hasMatch();
    EXPECT_EQ(emptyEntries, 0);
    // Five blanks are the two separators plus the three of the message, which shows that the text
    // is logged untrimmed.
    const QRegularExpression blanksEntry("^\\[Info\\] -> [-0-9: .]{23}     \r$");
    int blanksEntries = 0;
    for (const QByteArray &line : m_log.Text().split('\n'))
        blanksEntries += blanksEntry.match(QString::fromLatin1(line)).hasMatch();
    EXPECT_EQ(blanksEntries, 1);
}
