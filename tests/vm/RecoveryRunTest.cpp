// A cut killed in the middle of a contour, recovered after the restart,
// killed again in the middle of a later contour and recovered again: each
// recovery reopens the cut document, comes back to the contour and the
// position of its own break, moves the machine there and cuts on from it.
// A cut on a machine that feeds the tube, killed while the feed holds the
// tube between two strokes, is recovered to the feed.  The cut runs in a
// process of its own (cut_session) on the simulated card and logs every item
// the card takes; the logs of the processes together hold every contour of
// an uninterrupted cut, none skipped.

#include "CutSessionProcess.h"
#include "VMTestSupport.h"

#include "service/RecoveryManager.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <utility>

#include <utime.h>

namespace {

// A whole cut takes seconds; far more on a loaded machine.
constexpr int SessionPatienceMs = 300000;
constexpr double PulsesPerMm = 1000.0;
// The resumed path is interpolated afresh from the break: its end meets the
// uninterrupted cut's within a few pulses of rounding.
constexpr int EndPulseTolerance = 3;

// What a contour's motion items came to: how many, where the first began
// and where the last ended.
struct ContourRun
{
    int items = 0;
    long start[2] = {0, 0};
    long end[2] = {0, 0};
};

std::map<int, ContourRun> ContourRuns(const std::vector<CardItem> &p_items)
{
    std::map<int, ContourRun> runs;
    for (const CardItem &item : p_items) {
        if (item.type != MotionType)
            continue;
        ContourRun &run = runs[item.contour];
        if (run.items++ == 0)
            for (int axis = 0; axis < 2; ++axis)
                run.start[axis] = item.pulses[axis] - item.delta[axis];
        for (int axis = 0; axis < 2; ++axis)
            run.end[axis] = item.pulses[axis];
    }
    return runs;
}

// The cut program run from a folder of its own.
class CutSession
{
public:
    CutSession(const QString &p_folder, const QString &p_mode, const QString &p_log,
               const QStringList &p_options = {})
    {
        m_process.setProcessChannelMode(QProcess::SeparateChannels);
        StartCutSession(m_process, p_folder, p_mode, p_log, p_options);
    }
    ~CutSession()
    {
        if (m_process.state() != QProcess::NotRunning) {
            m_process.kill();
            m_process.waitForFinished(SessionPatienceMs);
        }
    }
    CutSession(const CutSession &) = delete;
    CutSession &operator=(const CutSession &) = delete;

    // The words of the first output line that starts with p_key, waited for.
    QStringList Line(const QString &p_key)
    {
        QStringList words;
        WaitFor([&] {
            m_output += QString::fromUtf8(m_process.readAllStandardOutput());
            for (const QString &line : m_output.split('\n', Qt::SkipEmptyParts))
                if (line.startsWith(p_key + ' ') || line == p_key) {
                    words = line.split(' ');
                    return true;
                }
            return m_process.state() == QProcess::NotRunning && !m_process.bytesAvailable();
        }, SessionPatienceMs);
        return words;
    }
    void Kill()
    {
        m_process.kill(); // SIGKILL: nothing of the program runs after it
        m_process.waitForFinished(SessionPatienceMs);
    }
    bool Running() { return m_process.state() != QProcess::NotRunning; }
    bool Finished()
    {
        if (Running())
            m_process.waitForFinished(SessionPatienceMs);
        return !Running() && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    QString Output() { return m_output + QString::fromUtf8(m_process.readAllStandardError()); }

private:
    QProcess m_process;
    QString m_output;
};

class RecoveryRun : public ::testing::Test
{
protected:
    QString Folder(const char *p_name)
    {
        const QString folder = root.filePath(p_name);
        QDir().mkpath(folder);
        return folder;
    }
    // The "SaveIndex" and the contour of the newest state file of the
    // session's backup; -1 and -1 before any.
    static std::pair<int, int> NewestRecord(const QString &p_folder)
    {
        std::pair<int, int> newest{-1, -1};
        for (int file = 0; file < RecoveryManager::StateFileCount; ++file) {
            QSettings state(p_folder + "/Backup/1/" + RecoveryManager::StateFileName(file), QSettings::IniFormat);
            const QVariant index = state.value("SaveIndex");
            if (index.isValid() && index.toInt() > newest.first)
                newest = {index.toInt(), state.value("ContourIndex").toInt()};
        }
        return newest;
    }
    static int RecordedContour(const QString &p_folder) { return NewestRecord(p_folder).second; }
    // The option that stops the session's card in the middle of the k-th
    // contour it cuts, until the kill.
    static QString StallIn(int p_contour) { return QStringLiteral("stall=%1").arg(p_contour); }
    // Kills the session in the middle of the contour its card stalled in,
    // once the backup has recorded the machine in it; p_contour is the
    // contour.  However slow the machine, the card is there at the kill.
    static void KillStalled(CutSession &p_session, CardLogReader &p_log, const QString &p_folder, int &p_contour)
    {
        const QStringList stalled = p_session.Line("STALLED");
        ASSERT_EQ(stalled.size(), 2) << p_session.Output().toStdString();
        p_contour = stalled[1].toInt();
        ASSERT_TRUE(WaitFor([&] { return RecordedContour(p_folder) == p_contour; }, SessionPatienceMs))
            << p_session.Output().toStdString();
        p_session.Kill();
        EXPECT_GE(p_log.MotionItemsOf(p_contour), ItemsBeforeStall);
    }
    // The record's break point is a position the killed session's card
    // passed in that contour; returns how many items it cut after it.
    static void ExpectBreakOnTheCutPath(const QStringList &p_record, const std::vector<CardItem> &p_killed,
                                        int &p_itemsAfter)
    {
        ASSERT_EQ(p_record.size(), 6);
        const int contour = p_record[1].toInt();
        const long x = std::lround(p_record[3].toDouble() * PulsesPerMm);
        const long y = std::lround(p_record[4].toDouble() * PulsesPerMm);
        p_itemsAfter = -1;
        for (size_t i = 0; i < p_killed.size(); ++i)
            if (p_killed[i].contour == contour && p_killed[i].pulses[0] == x && p_killed[i].pulses[1] == y)
                p_itemsAfter = int(p_killed.size() - 1 - i);
        EXPECT_GE(p_itemsAfter, 0) << "the break point " << x << ", " << y << " is not on contour " << contour;
    }
    // The recovered session moved to the break point and cut on from there,
    // the recorded contour first (after the jump that leads into it).
    static void ExpectResumedAtTheBreak(const QStringList &p_record, const QStringList &p_atBreak,
                                        const std::vector<CardItem> &p_resumed, const std::vector<int> &p_contours)
    {
        ASSERT_EQ(p_atBreak.size(), 4);
        EXPECT_NEAR(p_atBreak[1].toDouble(), p_record[3].toDouble(), 1.0 / PulsesPerMm);
        EXPECT_NEAR(p_atBreak[2].toDouble(), p_record[4].toDouble(), 1.0 / PulsesPerMm);
        const auto first = std::find_if(p_resumed.begin(), p_resumed.end(), [&](const CardItem &p_item) {
            return p_item.type == MotionType &&
                   std::find(p_contours.begin(), p_contours.end(), p_item.contour) != p_contours.end();
        });
        ASSERT_NE(first, p_resumed.end());
        EXPECT_EQ(first->contour, p_record[1].toInt());
        const ContourRun resumed = ContourRuns(p_resumed).at(first->contour);
        EXPECT_NEAR(resumed.start[0], std::lround(p_record[3].toDouble() * PulsesPerMm), 1);
        EXPECT_NEAR(resumed.start[1], std::lround(p_record[4].toDouble() * PulsesPerMm), 1);
    }

    // The uninterrupted cut of the part, in a folder of its own: what each
    // contour came to, the six cut contours in cutting order, the card's
    // item count.
    struct WholeCut
    {
        std::map<int, ContourRun> runs;
        std::vector<int> contours;
        size_t items = 0;
    };
    void CutWhole(const QStringList &p_options, WholeCut &p_cut)
    {
        const QString whole = Folder("whole");
        CardLogReader log(whole + "/card.log");
        {
            CutSession session(whole, "cut", whole + "/card.log", p_options);
            ASSERT_TRUE(session.Finished()) << session.Output().toStdString();
        }
        p_cut.runs = ContourRuns(log.Items());
        p_cut.contours = CutContours(log.Items());
        p_cut.items = log.Items().size();
        ASSERT_EQ(p_cut.contours.size(), 6u);
    }

    QTemporaryDir root;
};

} // namespace

TEST_F(RecoveryRun, TwoKillsMidContourAreRecoveredToTheirBreaksAndTheCutEndsWhole)
{
    // The uninterrupted cut.
    WholeCut whole;
    ASSERT_NO_FATAL_FAILURE(CutWhole({}, whole));
    const std::map<int, ContourRun> &wholeRuns = whole.runs;
    const std::vector<int> &contours = whole.contours;
    const int firstBreak = contours[2];
    const int secondBreak = contours[4];

    const QString folder = Folder("killed");
    CardLogReader killed(folder + "/card1.log");
    QStringList groups;
    {
        CutSession session(folder, "cut", folder + "/card1.log", {StallIn(3)});
        groups = session.Line("GROUPS");
        int stalledIn = -1;
        ASSERT_NO_FATAL_FAILURE(KillStalled(session, killed, folder, stalledIn));
        ASSERT_EQ(stalledIn, firstBreak);
    }
    CardLogReader firstRecovery(folder + "/card2.log");
    QStringList firstRecord;
    QStringList firstAtBreak;
    {
        // The broken contour comes first, then the next two.
        CutSession session(folder, "recover", folder + "/card2.log", {StallIn(3)});
        firstRecord = session.Line("RECORD");
        firstAtBreak = session.Line("AT_BREAK");
        int stalledIn = -1;
        ASSERT_NO_FATAL_FAILURE(KillStalled(session, firstRecovery, folder, stalledIn));
        ASSERT_EQ(stalledIn, secondBreak);
    }
    CardLogReader secondRecovery(folder + "/card3.log");
    QStringList secondRecord;
    QStringList secondAtBreak;
    {
        CutSession session(folder, "recover", folder + "/card3.log");
        secondRecord = session.Line("RECORD");
        secondAtBreak = session.Line("AT_BREAK");
        ASSERT_TRUE(session.Finished()) << session.Output().toStdString();
    }

    // The copy is the document cut, with the run's groups; the recoveries
    // made no backup of their own.
    QFile copy(folder + "/Backup/1/Tube.tbf");
    QFile asCut(folder + "/parts/AsCut.tbf");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && asCut.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), asCut.readAll());
    ASSERT_EQ(groups.size(), 2);
    EXPECT_EQ(QSettings(folder + "/Backup/1/ContourList.ini", QSettings::IniFormat).value("ManuGroups").toString(),
              groups[1]);
    EXPECT_EQ(QDir(folder + "/Backup").entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{"1"});

    // Each recovery comes back to its own break.
    ASSERT_FALSE(firstRecord.isEmpty());
    ASSERT_FALSE(secondRecord.isEmpty());
    EXPECT_EQ(firstRecord[1].toInt(), firstBreak);
    EXPECT_EQ(secondRecord[1].toInt(), secondBreak);
    int itemsAfterFirst = 0;
    int itemsAfterSecond = 0;
    ExpectBreakOnTheCutPath(firstRecord, killed.Items(), itemsAfterFirst);
    ExpectBreakOnTheCutPath(secondRecord, firstRecovery.Items(), itemsAfterSecond);
    ExpectResumedAtTheBreak(firstRecord, firstAtBreak, firstRecovery.Items(), contours);
    ExpectResumedAtTheBreak(secondRecord, secondAtBreak, secondRecovery.Items(), contours);
    std::printf("[ figures  ] items cut after the recorded break: %d and %d\n", itemsAfterFirst, itemsAfterSecond);

    // Every contour is whole: cut through in one session, or begun in one
    // and ended where the uninterrupted cut ends it in the next.
    const std::map<int, ContourRun> runs[] = {ContourRuns(killed.Items()), ContourRuns(firstRecovery.Items()),
                                              ContourRuns(secondRecovery.Items())};
    const int sessionOf[] = {0, 0, 1, 1, 2, 2}; // the session that ends each contour
    for (size_t c = 0; c < contours.size(); ++c) {
        SCOPED_TRACE(contours[c]);
        const ContourRun &expected = wholeRuns.at(contours[c]);
        const auto found = runs[sessionOf[c]].find(contours[c]);
        ASSERT_NE(found, runs[sessionOf[c]].end());
        EXPECT_NEAR(found->second.end[0], expected.end[0], EndPulseTolerance);
        EXPECT_NEAR(found->second.end[1], expected.end[1], EndPulseTolerance);
        const bool broken = contours[c] == firstBreak || contours[c] == secondBreak;
        if (!broken) {
            EXPECT_EQ(found->second.items, expected.items);
        }
        for (int session = sessionOf[c] + 1; session < 3; ++session)
            EXPECT_EQ(runs[session].count(contours[c]), 0u) << "cut again in session " << session;
    }
}

TEST_F(RecoveryRun, AKillDuringAFeedIsRecoveredToTheFeedAndTheCutEndsWhole)
{
    // The uninterrupted cut: three contours, the feed, three contours.
    WholeCut whole;
    ASSERT_NO_FATAL_FAILURE(CutWhole({"feed"}, whole));
    const std::map<int, ContourRun> &wholeRuns = whole.runs;
    const std::vector<int> &contours = whole.contours;

    // Killed while the card holds at the feed and the backup records it:
    // the feed holds until the kill, since on a loaded machine the backup's
    // write can take longer than the feed's few seconds.
    const QString folder = Folder("killed");
    CardLogReader killed(folder + "/card1.log");
    int feed = -1;
    {
        CutSession session(folder, "cut", folder + "/card1.log", {"feed", "hold-feed"});
        const QStringList feedLine = session.Line("FEED");
        ASSERT_EQ(feedLine.size(), 2) << session.Output().toStdString();
        feed = feedLine[1].toInt();
        const auto heldAtTheFeed = [&] {
            const std::vector<CardItem> &items = killed.Items();
            return !items.empty() && items.back().type == WorkPartPlcType && items.back().contour == feed;
        };
        ASSERT_TRUE(WaitFor([&] { return heldAtTheFeed() && RecordedContour(folder) == feed; }, SessionPatienceMs))
            << session.Output().toStdString();
        session.Kill();
        // Nothing after the feed's halt: the kill came while the feed held.
        ASSERT_TRUE(heldAtTheFeed());
    }
    CardLogReader recovered(folder + "/card2.log");
    QStringList record;
    QStringList atBreak;
    {
        CutSession session(folder, "recover", folder + "/card2.log", {"feed"});
        record = session.Line("RECORD");
        atBreak = session.Line("AT_BREAK");
        ASSERT_TRUE(session.Finished()) << session.Output().toStdString();
    }

    // The record names the feed, and the machine went back to where it held.
    ASSERT_EQ(record.size(), 6);
    EXPECT_EQ(record[1].toInt(), feed);
    ASSERT_EQ(atBreak.size(), 4);
    EXPECT_NEAR(atBreak[1].toDouble(), record[3].toDouble(), 1.0 / PulsesPerMm);
    EXPECT_NEAR(atBreak[2].toDouble(), record[4].toDouble(), 1.0 / PulsesPerMm);
    // The recovered cut starts at the feed: its halt comes before any motion.
    const std::vector<CardItem> &resumed = recovered.Items();
    const auto firstHaltOrMotion = std::find_if(resumed.begin(), resumed.end(), [](const CardItem &p_item) {
        return p_item.type == MotionType || p_item.type == WorkPartPlcType;
    });
    ASSERT_NE(firstHaltOrMotion, resumed.end());
    EXPECT_EQ(firstHaltOrMotion->type, WorkPartPlcType);
    EXPECT_EQ(firstHaltOrMotion->contour, feed);

    // Every contour whole, in the session that cut it, and only there: the
    // first stroke's before the kill, the second's after the recovery.
    const std::map<int, ContourRun> runs[] = {ContourRuns(killed.Items()), ContourRuns(resumed)};
    for (size_t c = 0; c < contours.size(); ++c) {
        SCOPED_TRACE(contours[c]);
        const size_t session = c < contours.size() / 2 ? 0 : 1;
        const ContourRun &expected = wholeRuns.at(contours[c]);
        const auto found = runs[session].find(contours[c]);
        ASSERT_NE(found, runs[session].end());
        EXPECT_EQ(found->second.items, expected.items);
        EXPECT_NEAR(found->second.end[0], expected.end[0], EndPulseTolerance);
        EXPECT_NEAR(found->second.end[1], expected.end[1], EndPulseTolerance);
        EXPECT_EQ(runs[1 - session].count(contours[c]), 0u) << "cut in the other session too";
    }
}

// A recovered run whose plan comes later than the status period writes its
// state before the card has taken any item of it, while the card still holds
// the indexes of before the restart (none at all).  That state names the
// break the run was resumed from: killed there, the next recovery comes back
// to the same break and cuts nothing again that was cut whole before it.
TEST_F(RecoveryRun, AKillBeforeTheRecoveredRunReachedTheCardRecoversToTheSameBreak)
{
    const QString folder = Folder("killed");
    CardLogReader killed(folder + "/card1.log");
    int broken = -1;
    {
        CutSession session(folder, "cut", folder + "/card1.log", {StallIn(2)});
        ASSERT_NO_FATAL_FAILURE(KillStalled(session, killed, folder, broken));
    }
    CardLogReader held(folder + "/card2.log");
    QStringList firstRecord;
    {
        const int writtenBefore = NewestRecord(folder).first;
        CutSession session(folder, "recover", folder + "/card2.log", {"held"});
        firstRecord = session.Line("RECORD");
        ASSERT_TRUE(WaitFor([&] { return NewestRecord(folder).first > writtenBefore; }, SessionPatienceMs))
            << session.Output().toStdString();
        session.Kill();
    }
    CardLogReader recovered(folder + "/card3.log");
    QStringList secondRecord;
    {
        CutSession session(folder, "recover", folder + "/card3.log");
        secondRecord = session.Line("RECORD");
        ASSERT_TRUE(session.Finished()) << session.Output().toStdString();
    }

    // The held run's state came while its card had taken nothing.
    EXPECT_TRUE(held.Items().empty());
    ASSERT_EQ(firstRecord.size(), 6);
    ASSERT_EQ(secondRecord.size(), 6);
    EXPECT_EQ(firstRecord[1].toInt(), broken);
    EXPECT_EQ(secondRecord[1].toInt(), firstRecord[1].toInt());
    EXPECT_EQ(secondRecord[2].toInt(), firstRecord[2].toInt());
    for (int coordinate = 3; coordinate < 6; ++coordinate)
        EXPECT_NEAR(secondRecord[coordinate].toDouble(), firstRecord[coordinate].toDouble(), 1.0 / PulsesPerMm);

    // The cut goes on in the broken contour; the contours cut whole before
    // the kill are not cut again.
    const std::vector<int> before = CutContours(killed.Items());
    const std::vector<int> after = CutContours(recovered.Items());
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), broken);
    for (size_t c = 0; c + 1 < before.size(); ++c)
        EXPECT_EQ(std::count(after.begin(), after.end(), before[c]), 0) << "contour " << before[c] << " cut again";
}

// The settings store locks a file it writes with a lock file beside it,
// created first and given its owner after.  Killed in between, the program
// leaves a lock that names no owner, and the store waits for such a lock to
// age before it writes the file again.  Kept as fresh as if the killed
// program had just made them, the planted locks would hold the recovered
// run for good: it has to take its folder up without them, write its state
// and cut to the end.
TEST_F(RecoveryRun, LocksLeftByTheKilledProgramDoNotHoldUpTheRecoveredCut)
{
    const QString folder = Folder("killed");
    CardLogReader killed(folder + "/card1.log");
    {
        CutSession session(folder, "cut", folder + "/card1.log", {StallIn(2)});
        int stalledIn = -1;
        ASSERT_NO_FATAL_FAILURE(KillStalled(session, killed, folder, stalledIn));
    }
    QStringList locks;
    for (const QString &name : {QStringLiteral("ParaMap.ini"), RecoveryManager::StateFileName(0),
                                RecoveryManager::StateFileName(1)}) {
        locks << folder + "/Backup/1/" + name + ".lock";
        QFile lock(locks.back());
        ASSERT_TRUE(lock.open(QIODevice::WriteOnly)) << locks.back().toStdString();
    }
    const auto keepFresh = [&locks] {
        for (const QString &lock : locks)
            ::utime(QFile::encodeName(lock).constData(), nullptr); // fails once it is gone
    };

    const int writtenBefore = NewestRecord(folder).first;
    CardLogReader recovered(folder + "/card2.log");
    CutSession session(folder, "recover", folder + "/card2.log");
    ASSERT_TRUE(WaitFor([&] { keepFresh(); return !session.Running(); }, SessionPatienceMs))
        << session.Output().toStdString();
    ASSERT_TRUE(session.Finished()) << session.Output().toStdString();
    EXPECT_GT(NewestRecord(folder).first, writtenBefore);
    EXPECT_FALSE(CutContours(recovered.Items()).empty());
    for (const QString &lock : locks)
        EXPECT_FALSE(QFile::exists(lock)) << lock.toStdString();
}

// Kills at seeded moments: each cut is killed once its card has taken a
// seeded number of items (and its backup holds a state), each recovery once
// its card has taken a seeded number of its own, none meaning as soon as it
// has read its record, before it moved or cut; the last recovery cuts to the
// end.  Every restart finds the backup and a record whose break the card
// passed before, and every contour ends where the uninterrupted cut ends it.
TEST_F(RecoveryRun, KillsAtSeededMomentsAreEachRecoveredAndTheCutEndsWhole)
{
    constexpr int Rounds = 3;
    constexpr int KilledRecoveries = 3;
    constexpr int MostItemsOfARecovery = 300;
    WholeCut whole;
    ASSERT_NO_FATAL_FAILURE(CutWhole({}, whole));

    std::mt19937 seeded(41);
    std::uniform_int_distribution<int> cutMoment(1, int(whole.items) - 1);
    std::uniform_int_distribution<int> recoveryMoment(0, MostItemsOfARecovery);
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const QString folder = Folder(qPrintable(QString("round%1").arg(round)));
        std::vector<std::vector<CardItem>> logs;
        const auto logPath = [&folder](size_t p_session) { return folder + QString("/card%1.log").arg(p_session); };
        {
            CutSession session(folder, "cut", logPath(0));
            CardLogReader log(logPath(0));
            const size_t moment = size_t(cutMoment(seeded));
            ASSERT_TRUE(WaitFor([&] { return log.Items().size() >= moment && NewestRecord(folder).first >= 0; },
                                SessionPatienceMs))
                << session.Output().toStdString();
            session.Kill();
            logs.push_back(log.Items());
        }
        bool ended = false;
        for (int recovery = 0; recovery <= KilledRecoveries && !ended; ++recovery) {
            SCOPED_TRACE("recovery " + std::to_string(recovery));
            CutSession session(folder, "recover", logPath(logs.size()));
            CardLogReader log(logPath(logs.size()));
            const QStringList record = session.Line("RECORD");
            ASSERT_EQ(record.size(), 6) << session.Output().toStdString();
            // The break is a position the card passed in that contour before.
            const long x = std::lround(record[3].toDouble() * PulsesPerMm);
            const long y = std::lround(record[4].toDouble() * PulsesPerMm);
            const bool passed = std::any_of(logs.begin(), logs.end(), [&](const std::vector<CardItem> &p_log) {
                return std::any_of(p_log.begin(), p_log.end(), [&](const CardItem &p_item) {
                    return p_item.contour == record[1].toInt() && p_item.pulses[0] == x && p_item.pulses[1] == y;
                });
            });
            EXPECT_TRUE(passed) << "break " << x << ", " << y << " in contour " << record[1].toStdString();
            if (recovery < KilledRecoveries) {
                const size_t moment = size_t(recoveryMoment(seeded));
                ASSERT_TRUE(WaitFor([&] { return log.Items().size() >= moment || !session.Running(); },
                                    SessionPatienceMs));
                ended = !session.Running();
                if (ended) {
                    EXPECT_TRUE(session.Finished()) << session.Output().toStdString();
                }
                session.Kill();
            }
            else {
                ASSERT_TRUE(session.Finished()) << session.Output().toStdString();
                ended = true;
            }
            logs.push_back(log.Items());
        }

        // Each contour is cut, and its last cut ends where the uninterrupted one does.
        for (const int contour : whole.contours) {
            SCOPED_TRACE(contour);
            const auto last = std::find_if(logs.rbegin(), logs.rend(), [contour](const std::vector<CardItem> &p_log) {
                return ContourRuns(p_log).count(contour) != 0;
            });
            ASSERT_NE(last, logs.rend());
            const ContourRun run = ContourRuns(*last).at(contour);
            EXPECT_NEAR(run.end[0], whole.runs.at(contour).end[0], EndPulseTolerance);
            EXPECT_NEAR(run.end[1], whole.runs.at(contour).end[1], EndPulseTolerance);
        }
    }
}
