// The remote's reader against scripted 64-byte input reports: key changes of a
// paired remote are signalled once each, other remotes are ignored, the
// pairing combination is signalled in match mode, and the reader ends at a
// stop or at destruction because every read has a time-out.

#include "devices/CRemoterRecvThread.h"
#include "devices/CSysRemoter.h"
#include "devices/HidApiReportSource.h"
#include "devices/HidKeyTable.h"
#include "devices/IHidReportSource.h"
#include "params/ParaLiveValues.h"
#include "ScriptedHidRemote.h"
#include "WaitFor.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>

namespace {

const HidIdentity Paired{{11, 22, 33, 0x00ABCDEF, 55}};
const HidIdentity Stranger{{11, 22, 33, 0x00ABCDEF, 56}};

class Remoter : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSysPara *para = GetRawSysPara();
        std::copy_n(Paired.words, JoystickIdCount, para->m_joystickIds);
        para->JoystickMatchActive = false;
        m_remoter = std::make_unique<CSysRemoter>(std::make_unique<ScriptedReportSource>(m_shared));
        QObject::connect(m_remoter.get(), QOverload<int>::of(&CSysRemoter::SignalHidValChanged), &m_receiver,
                         [this](int p_value) { m_keyWords.push_back(p_value); }, Qt::QueuedConnection);
        QObject::connect(m_remoter.get(), QOverload<unsigned>::of(&CSysRemoter::SignalHidValChanged), &m_receiver,
                         [this](unsigned p_value) { m_unsignedKeyWords.push_back(p_value); }, Qt::QueuedConnection);
        QObject::connect(m_remoter.get(), &CSysRemoter::SignalPressJoystickMatchBtn, &m_receiver,
                         [this] { ++m_matchPresses; }, Qt::QueuedConnection);
    }
    void TearDown() override
    {
        m_remoter.reset();
        GetRawSysPara()->JoystickMatchActive = false;
    }

    void send(const HidIdentity &p_identity, uint32_t p_keyWord, int p_result = CSysRemoter::ReportSize)
    {
        {
            std::lock_guard<std::mutex> lock(m_shared->mutex);
            m_shared->queue.emplace_back(p_result, makeReport(p_identity, p_keyWord));
        }
        m_shared->arrived.notify_all();
    }

    // Waits until the reader has taken every queued report and the signals it
    // emitted have been delivered to this thread.
    bool waitForKeyWords(size_t p_count)
    {
        return QTest::qWaitFor([&] { return m_keyWords.size() >= p_count; }, 10000);
    }

    int readCount()
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        return m_shared->reads;
    }

    void waitForReads(int p_count)
    {
        std::unique_lock<std::mutex> lock(m_shared->mutex);
        ASSERT_TRUE(m_shared->readStarted.wait_for(lock, std::chrono::seconds(10),
                                                   [&] { return m_shared->reads >= p_count; }));
    }

    std::shared_ptr<ScriptedReportSource::Shared> m_shared = std::make_shared<ScriptedReportSource::Shared>();
    std::unique_ptr<CSysRemoter> m_remoter;
    QObject m_receiver;
    std::vector<int> m_keyWords;
    std::vector<unsigned> m_unsignedKeyWords;
    int m_matchPresses = 0;
};

} // namespace

TEST_F(Remoter, OpenConnectsOnlyWhenARemoteIsPresent)
{
    m_shared->present = false;
    m_remoter->Open();
    EXPECT_FALSE(m_remoter->IsConnected());

    m_shared->present = true;
    m_remoter->Open();
    EXPECT_TRUE(m_remoter->IsConnected());
    m_remoter->SetDisconnected();
    EXPECT_FALSE(m_remoter->IsConnected());
}

TEST_F(Remoter, EachKeyChangeOfThePairedRemoteIsSignalledOnce)
{
    m_remoter->Open();
    send(Paired, 0x20000); // X Plus pressed
    send(Paired, 0x20000);
    send(Paired, 0x20000);
    send(Paired, 0);       // released
    send(Paired, 0);
    send(Paired, 0x03000004); // A Plus with both modifier flags
    ASSERT_TRUE(waitForKeyWords(3));
    EXPECT_EQ(m_keyWords, (std::vector<int>{0x20000, 0, 0x03000004}));
    EXPECT_EQ(m_unsignedKeyWords, (std::vector<unsigned>{0x20000, 0, 0x03000004}));
    for (int i = 0; i < JoystickIdCount; ++i)
        EXPECT_EQ(GetRawSysPara()->CurrentJoystickIds[i], uint32_t(Paired.words[i])) << "identity word " << i + 1;
}

TEST_F(Remoter, ARemoteWithAnotherIdentityIsIgnored)
{
    m_remoter->Open();
    send(Stranger, 0x8);      // Start from a remote that is not paired
    send(Paired, 0x800);      // Pause from the paired one
    ASSERT_TRUE(waitForKeyWords(1));
    EXPECT_EQ(m_keyWords, std::vector<int>{0x800});
}

TEST_F(Remoter, WithUnpairedParametersOnlyAnAllZeroIdentityIsObeyed)
{
    std::fill_n(GetRawSysPara()->m_joystickIds, JoystickIdCount, 0);
    m_remoter->Open();
    send(Paired, 0x8);
    send(HidIdentity{{0, 0, 0, 0, 0}}, 0x10);
    ASSERT_TRUE(waitForKeyWords(1));
    EXPECT_EQ(m_keyWords, std::vector<int>{0x10});
}

TEST_F(Remoter, InMatchModeThePairingCombinationIsSignalledInstead)
{
    // The pairing dialog's flag, under either of its names.
    for (std::atomic<bool> *matchFlag : {&GetRawSysPara()->JoystickMatchActive, &GetRawSysPara()->JoystickMatchFlag}) {
        m_keyWords.clear();
        m_matchPresses = 0;
        *matchFlag = true;
        m_remoter->Open();
        send(Stranger, 0x20000);
        send(Stranger, HidMatchKeyWord);
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_matchPresses == 1; }, 10000));
        for (int i = 0; i < JoystickIdCount; ++i)
            EXPECT_EQ(GetRawSysPara()->CurrentJoystickIds[i], uint32_t(Stranger.words[i])) << "identity word " << i + 1;

        *matchFlag = false;
        send(Paired, 0x4); // after the dialog: the paired remote is obeyed again
        ASSERT_TRUE(waitForKeyWords(1));
        EXPECT_EQ(m_keyWords, std::vector<int>{0x4});
        EXPECT_EQ(m_matchPresses, 1);
    }
}

// The reader only reads the parameter block: the current identity words are
// written on the block's owner's thread, before the press reaches it.
TEST_F(Remoter, IdentityWordsAreWrittenOnTheParameterOwnersThread)
{
    std::fill_n(GetRawSysPara()->CurrentJoystickIds, JoystickIdCount, 0u);
    GetRawSysPara()->JoystickMatchActive = true;
    m_remoter->Open();
    const int readsBefore = readCount();
    send(Stranger, HidMatchKeyWord);
    // A read after the one that took the report: the report is handled.
    waitForReads(readsBefore + 2);
    EXPECT_EQ(GetRawSysPara()->CurrentJoystickIds[4], 0u) << "written by the reader thread";

    ASSERT_TRUE(QTest::qWaitFor([&] { return m_matchPresses == 1; }, 10000));
    for (int i = 0; i < JoystickIdCount; ++i)
        EXPECT_EQ(GetRawSysPara()->CurrentJoystickIds[i], uint32_t(Stranger.words[i])) << "identity word " << i + 1;
}

TEST_F(Remoter, AFailedReadIsDroppedAndReadingGoesOn)
{
    m_remoter->Open();
    send(Paired, 0x8, -1);
    send(Paired, 0x800);
    ASSERT_TRUE(waitForKeyWords(1));
    EXPECT_EQ(m_keyWords, std::vector<int>{0x800});
}

TEST_F(Remoter, OpenForgetsTheLastKeyWord)
{
    m_remoter->Open();
    send(Paired, 0x8);
    ASSERT_TRUE(waitForKeyWords(1));
    m_remoter->Open(); // the remote was plugged in again
    send(Paired, 0x8);
    ASSERT_TRUE(waitForKeyWords(2));
    EXPECT_EQ(m_keyWords, (std::vector<int>{0x8, 0x8}));
}

// A reader blocked in a read without a time-out could never end: destruction
// must return although no report ever comes.
TEST_F(Remoter, TheReaderEndsAtDestructionWhileWaitingForReports)
{
    m_remoter->Open();
    ASSERT_TRUE(QTest::qWaitFor([&] {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        return m_shared->lastTimeoutMs != 0;
    }, 10000));
    EXPECT_GE(m_shared->lastTimeoutMs, 0);
    m_remoter.reset();
    SUCCEED();
}

// Whether a thread of this process carries the remote reader's name.
bool runsRemoteReader()
{
    const QDir tasks("/proc/self/task");
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile name(tasks.filePath(task + "/comm"));
        if (name.open(QIODevice::ReadOnly) && name.readAll().trimmed() == CRemoterRecvThread::ThreadName)
            return true;
    }
    return false;
}

// The library's remote is made when the library loads, in every process that
// loads it (the shape reader among them); its reader thread starts only with
// the first Open, which only the program's start-up calls.
TEST_F(Remoter, TheReaderThreadRunsOnlyOnceTheRemoteIsOpened)
{
    // The readers of earlier cases may take a moment to leave the list.
    ASSERT_TRUE(WaitFor([] { return !runsRemoteReader(); }, 10000));
    m_remoter->Open();
    EXPECT_TRUE(WaitFor(runsRemoteReader, 10000));
}

// The program stops its remote's reader at the shutdown, while the
// application lives, and leaves its destructor nothing to stop.
TEST_F(Remoter, StopEndsTheReaderAndTheNextOpenStartsAnother)
{
    m_remoter->Open();
    EXPECT_TRUE(m_remoter->IsReading());
    m_remoter->Stop();
    EXPECT_FALSE(m_remoter->IsReading());
    EXPECT_TRUE(WaitFor([] { return !runsRemoteReader(); }, 10000));

    m_remoter->Open();
    EXPECT_TRUE(m_remoter->IsReading());
    send(Paired, 0x800);
    ASSERT_TRUE(waitForKeyWords(1));
    EXPECT_EQ(m_keyWords, std::vector<int>{0x800});
}

TEST(HidKeyTable, KeyWordsMapToTheirCommands)
{
    struct Case
    {
        int keyWord;
        const char *command;
        int mode;
        const char *text;
    };
    const Case cases[] = {
        {0x00000000, "HidJogStop", 0, ""},
        {0x00020000, "XPlus", 1, "Hid X Plus"},
        {0x00000002, "XSub", 1, "Hid X Sub"},
        {0x00040000, "ZPlus", 2, "Hid Z Plus"},
        {0x10000000, "Laser", 3, "Hid Laser On"},
        {0x00600000, "JoystickCustomFn", 0, "Hid Custom Fn"},
        {int(0x80200000u), "ReturnRotateCenterEx", 4, "Hid Return Center Point"},
        {0x00200200, "MainChuckSwitch", 4, "Hid Main Chuck Clamp/Loose"},
    };
    for (const Case &c : cases) {
        const HidKeyEntry *entry = FindHidKey(c.keyWord);
        ASSERT_NE(entry, nullptr) << std::hex << c.keyWord;
        EXPECT_STREQ(entry->command, c.command);
        EXPECT_EQ(entry->mode, c.mode) << c.command;
        EXPECT_EQ(entry->Text(), QString(c.text)) << c.command;
    }
    EXPECT_EQ(FindHidKey(HidMatchKeyWord), nullptr);
    EXPECT_EQ(FindHidKey(0x01000000), nullptr); // a modifier flag alone
    EXPECT_EQ(HidKeyTable[0].keyWord, 0);
    EXPECT_STREQ(HidKeyTable[HidKeyCount - 1].command, "MainChuckSwitch");
}

TEST(HidKeyTable, EveryKeyWordIsUniqueAndFunctionKeyCombinationsHaveMode4)
{
    for (int i = 0; i < HidKeyCount; ++i) {
        for (int j = i + 1; j < HidKeyCount; ++j)
            EXPECT_NE(HidKeyTable[i].keyWord, HidKeyTable[j].keyWord) << i << " " << j;
        const int keyWord = HidKeyTable[i].keyWord;
        const bool withFunctionKey = (keyWord & HidFunctionKeyBit) && keyWord != HidFunctionKeyBit &&
                                     keyWord != 0x00600000;
        EXPECT_EQ(HidKeyTable[i].mode == 4, withFunctionKey) << HidKeyTable[i].command;
    }
}

TEST(HidKeyTable, CustomFunctionChoicesNameTheirCommands)
{
    EXPECT_EQ(JoystickFnTable[0].Text(), QString("Disabled"));
    EXPECT_STREQ(JoystickFnTable[0].command, "");
    EXPECT_STREQ(JoystickFnTable[1].command, "TailChuckSwitch");
    EXPECT_EQ(JoystickFnTable[5].Text(), QString("All Holders Up/Down"));
    EXPECT_STREQ(JoystickFnTable[5].command, "AllHolderSwitch");
}

// No remote is plugged in here: the real path enumerates and finds none.
TEST(HidApiReportSource, WithoutARemoteNothingOpensAndReadsFail)
{
    CHidApiReportSource source;
    EXPECT_FALSE(source.OpenFirst(CSysRemoter::VendorId, CSysRemoter::ProductId));
    EXPECT_FALSE(source.IsOpen());
    uint8_t report[CSysRemoter::ReportSize];
    EXPECT_EQ(source.Read(report, CSysRemoter::ReportSize, 0), -1);
}
