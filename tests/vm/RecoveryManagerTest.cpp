// The backup of a real run and its way back: the numbered folders and their
// pruning, the document copy and its groups, the two state files with their
// indexes, the entry lists, the choice of the newer state file, the stored
// lists parsed, the live reading from the card, and the refusals of a
// recovery that has nothing whole to go on.

#include "ProcedureMachine.h"
#include "UiTestSupport.h"

#include "Graph/LoadTubeFile.h"
#include "FileBytes.h"
#include "IniIntegerOnDisk.h"
#include "PlanDocumentFixture.h"
#include "nc/OpenDocumentPath.h"
#include "nc/RecoveryItemProperties.h"
#include "nc/WorkPlanner.h"
#include "service/RecoveryManager.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include <thread>

namespace {

using Info = NCAlgorithm::RecoveryInfo;

// Every file of the folder with its bytes.
std::map<QString, QByteArray> FolderBytes(const QString &p_folder)
{
    std::map<QString, QByteArray> files;
    for (const QString &name : QDir(p_folder).entryList(QDir::Files))
        files[name] = FileBytes(p_folder + '/' + name);
    return files;
}

// State files written one after another on the manager's thread, each with
// the card read and its pause before it and forced to the disk: 150 of them
// take 0.4 s on an idle machine, and once took more than 20 s on a loaded one.
constexpr int ManyStateWritesPatienceMs = 180000;

QVariant StateValue(const QString &p_folder, int p_file, const QString &p_key)
{
    return QSettings(p_folder + '/' + RecoveryManager::StateFileName(p_file), QSettings::IniFormat).value(p_key);
}

// While the manager writes: its files are replaced faster than QSettings
// notices.
int SaveIndexOnDisk(const QString &p_folder, int p_file)
{
    return IniIntegerOnDisk(p_folder + '/' + RecoveryManager::StateFileName(p_file), "SaveIndex");
}

class RecoveryManagerTest : public ProcedureMachine
{
protected:
    void SetUp() override
    {
        ProcedureMachine::SetUp();
        QDir(RecoveryManager::BackupRootPath()).removeRecursively();
        connection = QObject::connect(CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg,
                                      CSysMessenger::GetInstance(),
                                      [this](const CMsgInfo &p_message) {
                                          std::lock_guard<std::mutex> lock(messageMutex);
                                          messages << p_message.text;
                                      },
                                      Qt::DirectConnection);
        document = MakePlanDocument(400.0);
        for (int i = 0; i < 2; ++i)
            AddTopRectangle(*document, 50.0 + 60.0 * i, 20.0, i + 1);
        document->SetSorted(true);
        document->SetFilePath("/parts/Tube.igs");
        manager = MakeManager();
    }
    void TearDown() override
    {
        manager.reset();
        QObject::disconnect(connection);
        QDir(RecoveryManager::BackupRootPath()).removeRecursively();
        ProcedureMachine::TearDown();
    }

    std::unique_ptr<RecoveryManager> MakeManager()
    {
        return std::make_unique<RecoveryManager>(machine, [this](const QString &p_path, QString &p_reason) {
            openedPaths << p_path;
            std::shared_ptr<CTubeDocument> opened = std::make_shared<CTubeDocument>();
            return LoadTubeFile(opened, p_path, &p_reason);
        });
    }
    QSharedPointer<WorkPlanner> MakePlanner()
    {
        QSharedPointer<WorkPlanner> planner(new WorkPlanner(document, false));
        planner->SetContourGroups(document->GetContourGroups());
        manager->ConnectPlanner(*planner);
        return planner;
    }
    // A real run as the hub starts it: its folder, then the document copy
    // once the frame is known; the machine cuts with the laser.
    QString StartRealRun()
    {
        planner = MakePlanner();
        manager->backupWorkState(planner);
        manager->CreateBackupFile();
        machine.SetLaserProcess(true);
        return manager->CurrentBackupFolder();
    }
    static void MakeFolders(const QStringList &p_names)
    {
        for (const QString &name : p_names)
            QDir().mkpath(RecoveryManager::BackupRootPath() + '/' + name);
    }
    static QStringList FolderNames()
    {
        return QDir(RecoveryManager::BackupRootPath()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    QStringList Messages()
    {
        std::lock_guard<std::mutex> lock(messageMutex);
        return messages;
    }
    bool Reported(const QString &p_start)
    {
        for (const QString &text : Messages())
            if (text.startsWith(p_start))
                return true;
        return false;
    }
    // Writes a state file as a run leaves it.
    static void WriteState(const QString &p_folder, int p_file, const QVariantMap &p_values)
    {
        QSettings state(p_folder + '/' + RecoveryManager::StateFileName(p_file), QSettings::IniFormat);
        for (auto value = p_values.cbegin(); value != p_values.cend(); ++value)
            state.setValue(value.key(), value.value());
    }
    static QVariantMap Position(double p_x, int p_saveIndex)
    {
        return {{"X", p_x}, {"Y", 2.5}, {"B", 0.5}, {"ContourIndex", 3}, {"ItemIndex", 7}, {"SaveIndex", p_saveIndex}};
    }
    // A folder with the copy of the document and its list, as the kernel
    // thread leaves it.
    QString WriteBackupWithDocument(const QString &p_folder, const QString &p_fileName, const QString &p_groups)
    {
        const QString folder = RecoveryManager::BackupRootPath() + '/' + p_folder;
        QDir().mkpath(folder);
        document->SaveToFile(QFile::encodeName(folder + '/' + p_fileName).toStdString());
        QSettings list(folder + "/ContourList.ini", QSettings::IniFormat);
        list.setValue("FileName", p_fileName);
        list.setValue("ManuGroups", p_groups);
        return folder;
    }

    std::shared_ptr<CTubeDocument> document;
    QSharedPointer<WorkPlanner> planner;
    std::unique_ptr<RecoveryManager> manager;
    QStringList openedPaths;
    std::mutex messageMutex;
    QStringList messages;
    QMetaObject::Connection connection;
};

} // namespace

TEST_F(RecoveryManagerTest, ANewRunTakesTheNumberAfterTheHighestNumberedFolder)
{
    struct Case
    {
        QStringList existing;
        QString created;
        QStringList kept;
    };
    const Case cases[] = {
        {{}, "1", {"1"}},
        {{"7", "12", "abc", "3.5"}, "13", {"12", "13", "3.5", "7", "abc"}},
        {{"9", "10"}, "11", {"10", "11", "9"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.created.toStdString());
        QDir(RecoveryManager::BackupRootPath()).removeRecursively();
        MakeFolders(c.existing);
        manager->backupWorkState(MakePlanner());
        EXPECT_EQ(manager->CurrentBackupFolder(), RecoveryManager::BackupRootPath() + '/' + c.created);
        EXPECT_EQ(FolderNames(), c.kept);
    }
}

// Folder names read as 64-bit numbers, for the next number as for the
// listing: the new folder is the newest, never one pruned first.  Beyond the
// highest number there is, the run keeps no backup and says so.
TEST_F(RecoveryManagerTest, TheNextNumberIsReadInSixtyFourBits)
{
    struct Case
    {
        QStringList existing;
        QString created; // empty: none
    };
    const Case cases[] = {
        {{"4294967296"}, "4294967297"},
        {{"2147483647", "9"}, "2147483648"},
        {{"3", "18446744073709551614"}, "18446744073709551615"},
        {{"18446744073709551615"}, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.existing.join(' ').toStdString());
        QDir(RecoveryManager::BackupRootPath()).removeRecursively();
        MakeFolders(c.existing);
        const QString before = RecoveryManager::LatestBackupFolder();
        manager->backupWorkState(MakePlanner());
        if (c.created.isEmpty()) {
            EXPECT_TRUE(manager->CurrentBackupFolder().isEmpty());
            EXPECT_EQ(FolderNames().size(), c.existing.size());
            EXPECT_TRUE(Reported(QString("The backup folder %1 bears the highest number there is").arg(before)));
            continue;
        }
        const QString created = RecoveryManager::BackupRootPath() + '/' + c.created;
        EXPECT_EQ(manager->CurrentBackupFolder(), created);
        EXPECT_EQ(RecoveryManager::LatestBackupFolder(), created);
        EXPECT_TRUE(QFileInfo(created).isDir());
    }
}

// The oldest go beyond the setting; a setting below one still keeps the
// folder of the run just started.
TEST_F(RecoveryManagerTest, PruningKeepsTheNewestFoldersAndNeverTheNewOne)
{
    struct Case
    {
        QVariant maximum;
        QStringList kept;
    };
    const Case cases[] = {
        {QVariant(), {"2", "3", "4", "5", "6"}},
        {5, {"2", "3", "4", "5", "6"}},
        {2, {"5", "6"}},
        {0, {"6"}},
        {-3, {"6"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.maximum.toString().toStdString());
        QDir(RecoveryManager::BackupRootPath()).removeRecursively();
        MakeFolders({"1", "2", "3", "4", "5", "keep"});
        QVariantMap settings;
        if (c.maximum.isValid())
            settings["MaxBackupFolderNum"] = c.maximum;
        ScopedSysConfig config(settings);
        manager->backupWorkState(MakePlanner());
        QStringList expected = c.kept;
        expected << "keep";
        EXPECT_EQ(FolderNames(), expected);
        EXPECT_TRUE(QFileInfo::exists(manager->CurrentBackupFolder()));
    }
}

TEST_F(RecoveryManagerTest, TheCopyIsNamedAfterTheSourceFile)
{
    struct Case
    {
        const char *source;
        const char *copy;
    };
    const Case cases[] = {
        {"/parts/Tube.igs", "Tube.tbf"},   {"/parts/Tube.iges", "Tube.tbf"}, {"/parts/Tube.IGES", "Tube.IGES"},
        {"", "new.tbf"},                  {"/parts/Frame.dxf", "Frame.dxf"}, {"/parts/Tube.tbf", "Tube.tbf"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RecoveryManager::BackupDocumentName(c.source), c.copy) << c.source;
}

// The copy reads back as the cut document (saved again, the same bytes)
// and the list names it with the run's groups in the planner's order.
TEST_F(RecoveryManagerTest, TheBackupFileHoldsTheDocumentAndTheRunsGroups)
{
    const QString folder = StartRealRun();
    ASSERT_FALSE(folder.isEmpty());
    QSettings list(folder + "/ContourList.ini", QSettings::IniFormat);
    EXPECT_EQ(list.value("FileName").toString(), "Tube.tbf");
    EXPECT_EQ(list.value("ManuGroups").toString(), planner->ContourGroupIds().join(','));
    EXPECT_EQ(planner->ContourGroupIds().size(), 2);
    // The document is still the operator's file, not the copy.
    EXPECT_EQ(document->GetFilePath(), "/parts/Tube.igs");
    QTemporaryDir elsewhere;
    document->SaveToFile(QFile::encodeName(elsewhere.filePath("direct.tbf")).toStdString());
    EXPECT_EQ(FileBytes(folder + "/Tube.tbf"), FileBytes(elsewhere.filePath("direct.tbf")));
    std::shared_ptr<CTubeDocument> copy = std::make_shared<CTubeDocument>();
    QString reason;
    ASSERT_TRUE(LoadTubeFile(copy, folder + "/Tube.tbf", &reason)) << reason.toStdString();
    EXPECT_EQ(copy->GetContourGroups().size(), document->GetContourGroups().size());
}

// Each write of the state is on disk when the handler returns, file 0 with
// the counter, file 1 with the next value; the position comes from the card.
TEST_F(RecoveryManagerTest, EachStateWriteIsOnDiskWithIncreasingIndexes)
{
    const QString folder = StartRealRun();
    PlaceAxes(120.25, 340.5, 0.0, 90.0);
    cardPeer.setRegister(CardContourIndex, 4);
    machine.PollMCStatus(true);
    const int expected[][2] = {{0, 1}, {2, 3}};
    for (const auto &indexes : expected) {
        manager->SlotSaveProcessState();
        for (int file = 0; file < 2; ++file) {
            EXPECT_EQ(IniValueByPython(folder + '/' + RecoveryManager::StateFileName(file), "SaveIndex"),
                      QString::number(indexes[file]));
            EXPECT_EQ(StateValue(folder, file, "X").toDouble(), 120.25);
            EXPECT_EQ(StateValue(folder, file, "Y").toDouble(), 340.5);
            EXPECT_EQ(StateValue(folder, file, "B").toDouble(), 90.0 * 0.017453292519943295);
            EXPECT_EQ(StateValue(folder, file, "ContourIndex").toInt(), 4);
        }
    }
    // The signal's writes run on the manager's thread.
    manager->SaveProcessState();
    EXPECT_TRUE(WaitFor([&] { return SaveIndexOnDisk(folder, 1) == 5; }, VMPatienceMs));
}

// Entries keep their order, repeats included, and read back to the last
// digit; the parser keeps the first entry of a repeated contour.
TEST_F(RecoveryManagerTest, EntriesKeepEveryDigitAndTheirOrder)
{
    const QString folder = StartRealRun();
    manager->SlotContourDeform(4, 0.1234567, 12345.678);
    manager->SlotContourDeform(9, 1234567.0, -2.5e-7);
    manager->SlotContourDeform(4, 7.0, 7.0);
    CAxisCoord origin = Coord(1.0 / 3.0, 12345.678, -0.1, 90.0, 1.5707963267948966);
    CAxisCoord centre = Coord(0.0, 12345.678, 20.000000000000004, 0.0);
    manager->SlotLatestWorkPartOrigin(1, origin, centre);
    NCAlgorithm::CAxisConfig x{123.456789, 2000.0, 1e7, 1234.5678901};
    NCAlgorithm::CAxisConfig a{0.1, 0.2, 0.3, 57.29577951308232};
    manager->SlotLatestWorkPartAxisConfig(1, x, x, x, a);
    manager->SlotDrillPtSave(origin);
    manager->SlotLatestStartPos(9, 0.30000000000000004);
    EXPECT_EQ(StateValue(folder, 1, "DynamicResult").toString(), "4,0.1234567,12345.678||9,1234567,-2.5e-07||4,7,7");

    Info info;
    ASSERT_TRUE(manager->recoverWorkState(true, info));
    ASSERT_EQ(info.dynamicResults.size(), 2u);
    EXPECT_EQ(info.dynamicResults[4].X(), 0.1234567);
    EXPECT_EQ(info.dynamicResults[4].Y(), 12345.678);
    EXPECT_EQ(info.dynamicResults[9].X(), 1234567.0);
    EXPECT_EQ(info.workPartOrigins[1].first.values, origin.values);
    EXPECT_EQ(info.workPartOrigins[1].second.values, centre.values);
    EXPECT_EQ(info.workPartAxisConfigs[1][0].pulsesPerUnit, 1234.5678901);
    EXPECT_EQ(info.workPartAxisConfigs[1][3].pulsesPerUnit, 57.29577951308232);
    ASSERT_EQ(info.drillPoints.size(), 1u);
    EXPECT_EQ(info.drillPoints[0].values, origin.values);
    EXPECT_EQ(info.LatestContourIndex, 9);
    EXPECT_EQ(info.LatestContourNatura, 0.30000000000000004);
}

TEST_F(RecoveryManagerTest, TheNewerWholeStateFileIsRead)
{
    struct Case
    {
        const char *name;
        int index0;
        int index1;
        bool tornFile1;
        double x;
    };
    const Case cases[] = {
        {"6 and 5", 6, 5, false, 10.0},
        {"7 and 7", 7, 7, false, 11.0},
        {"5 and 6", 5, 6, false, 11.0},
        {"file 1 torn", 6, 7, true, 10.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(RecoveryManager::BackupRootPath()).removeRecursively();
        const QString folder = WriteBackupWithDocument("3", "Tube.tbf", "a,b");
        WriteState(folder, 0, Position(10.0, c.index0));
        WriteState(folder, 1, Position(11.0, c.index1));
        if (c.tornFile1) {
            // Cut short behind "SaveIndex": the position keys after it are gone.
            const QString path = folder + '/' + RecoveryManager::StateFileName(1);
            QByteArray bytes = FileBytes(path);
            bytes.truncate(bytes.indexOf("SaveIndex") + 12);
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(bytes);
        }
        Info info;
        ASSERT_TRUE(manager->recoverWorkState(true, info));
        EXPECT_EQ(info.recordedPosition[0], c.x);
        EXPECT_EQ(info.groupIds, (QStringList{"a", "b"}));
    }
}

TEST_F(RecoveryManagerTest, TheStoredListsSkipMalformedEntriesAndKeepTheFirstOfARepeat)
{
    const auto deformations = RecoveryManager::ParseDynamicResult("4,0.5,0.25||9,1,2||4,7,7||5,1|| 6 , 2 , 3 ||");
    ASSERT_EQ(deformations.size(), 3u);
    EXPECT_EQ(deformations.at(4).X(), 0.5);
    EXPECT_EQ(deformations.at(4).Y(), 0.25);
    EXPECT_EQ(deformations.at(9).Y(), 2.0);
    EXPECT_EQ(deformations.at(6).X(), 2.0);
    const auto points = RecoveryManager::ParseDrillPoints("1,2,3,4,5,6||1,2,3,4,5||6,5,4,3,2,1||1,2,3,4,5,6");
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[1][0], 6.0);
    EXPECT_EQ(points[2][5], 6.0);
    EXPECT_EQ(RecoveryManager::ParseWorkPartOrigins("1,1,2,3,4,5,6,7,8,9,10,11,12||2,1,2").size(), 1u);
    EXPECT_EQ(RecoveryManager::ParseWorkPartOrigins("1,1,2,3,4,5,6,7,8,9,10,11,12").at(1).second[5], 12.0);
    EXPECT_EQ(RecoveryManager::ParseWorkPartAxisConfigs("3,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16").at(3)[3].maxJerk,
              15.0);
    EXPECT_TRUE(RecoveryManager::ParseWorkPartAxisConfigs("3,1,2").empty());
    // A field that does not read is 0.
    EXPECT_EQ(RecoveryManager::ParseDynamicResult("x,y,2").at(0).X(), 0.0);

    struct Groups
    {
        const char *stored;
        QStringList ids;
    };
    for (const Groups &g : {Groups{"A,B", {"A", "B"}}, Groups{"", {""}}}) {
        QDir(RecoveryManager::BackupRootPath()).removeRecursively();
        const QString folder = WriteBackupWithDocument("1", "Tube.tbf", g.stored);
        WriteState(folder, 0, Position(1.0, 0));
        Info info;
        ASSERT_TRUE(manager->recoverWorkState(true, info));
        EXPECT_EQ(info.groupIds, g.ids) << g.stored;
    }
}

// From files every coordinate of the break point is set: B in degrees from
// the stored radians, Z where it is now.
TEST_F(RecoveryManagerTest, ARecordFromFilesSetsEveryCoordinateOfTheBreakPoint)
{
    const QString folder = WriteBackupWithDocument("2", "Tube.tbf", "g");
    QVariantMap values = Position(10.0, 1);
    values["B"] = 4.71238898038469;
    WriteState(folder, 0, values);
    PlaceAxes(1.0, 2.0, -3.5, 30.0);
    machine.PollMCStatus(true);
    Info info;
    ASSERT_TRUE(manager->recoverWorkState(true, info));
    EXPECT_EQ(info.recordedPosition[0], 10.0);
    EXPECT_EQ(info.recordedPosition[1], 2.5);
    EXPECT_EQ(info.recordedPosition[2], -3.5);
    EXPECT_NEAR(info.recordedPosition[3], 270.0, 1e-12);
    EXPECT_EQ(info.recordedPosition[CAxisCoord::A], 4.71238898038469);
    EXPECT_EQ(info.ContourIndex, 3);
    EXPECT_EQ(info.ItemIndex, 7);
    EXPECT_EQ(info.axisPosition[0], 1.0);
    EXPECT_EQ(info.axisPosition[CAxisCoord::A], 30.0 * 0.017453292519943295);
}

TEST_F(RecoveryManagerTest, TheLiveReadingTurnsTheStopAngleTowardZero)
{
    struct Case
    {
        int bPulses;
        double degrees;
        double radians;
    };
    for (const Case &c : {Case{-3000, -30.0, -0.5235987755982988}, Case{40000, 40.0, 40.0 * 0.017453292519943295}}) {
        cardPeer.setRegister(CardStopPulses, 1500);
        cardPeer.setRegister(CardStopPulses + 12, c.bPulses);
        cardPeer.setRegister(CardContourIndex, 12);
        machine.PollMCStatus(true);
        Info info;
        ASSERT_TRUE(manager->recoverWorkState(false, info));
        EXPECT_EQ(info.recordedPosition[0], 15.0);
        EXPECT_EQ(info.recordedPosition[3], c.degrees);
        EXPECT_EQ(info.recordedPosition[CAxisCoord::A], c.radians);
        EXPECT_EQ(info.ContourIndex, 12);
        EXPECT_TRUE(info.dynamicResults.empty());
    }
}

// Without a backup, with a list naming no plain file beside it or a missing
// copy, nothing is reopened and the hub gets no record.
TEST_F(RecoveryManagerTest, ARecoveryWithoutAWholeBackupFailsWithTheWarning)
{
    struct Case
    {
        const char *name;
        const char *fileName; // nullptr: no backup folder at all
    };
    const Case cases[] = {
        {"no backup", nullptr},  {"copy missing", "Gone.tbf"}, {"a path", "../outside.tbf"},
        {"absolute", "/tmp/x.tbf"}, {"empty", ""}, {"inside a folder", "sub/Tube.tbf"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QDir(RecoveryManager::BackupRootPath()).removeRecursively();
        QDir().mkpath(RecoveryManager::BackupRootPath());
        document->SaveToFile(QFile::encodeName(RecoveryManager::BackupRootPath() + "/outside.tbf").toStdString());
        if (c.fileName) {
            const QString folder = WriteBackupWithDocument("4", "Tube.tbf", "g");
            QSettings(folder + "/ContourList.ini", QSettings::IniFormat).setValue("FileName", c.fileName);
            WriteState(folder, 0, Position(1.0, 0));
        }
        RecordedBoxes boxes;
        openedPaths.clear();
        EXPECT_FALSE(manager->RestoreRecentFile());
        Info info;
        EXPECT_FALSE(manager->recoverWorkState(true, info));
        EXPECT_EQ(info.ContourIndex, -1);
        EXPECT_TRUE(openedPaths.isEmpty());
        // A stored name that holds a folder is named.
        const QString warning = c.fileName && QString(c.fileName).contains('/')
                                    ? QString("The recent file \"%1\" is not in the backup folder, can not recovery")
                                          .arg(c.fileName)
                                    : QString("The recent file is not exist, can not recovery");
        EXPECT_EQ(boxes.Texts(), (QStringList{warning, warning}));
    }
}

// The stored name is opened as stored, also where its case matters.
TEST_F(RecoveryManagerTest, TheCopyIsReopenedUnderItsStoredName)
{
    SetOpenDocumentPath(QString());
    const QString folder = WriteBackupWithDocument("5", "Tube.tbf", "g");
    WriteState(folder, 0, Position(1.0, 0));
    ASSERT_TRUE(manager->RestoreRecentFile());
    EXPECT_EQ(openedPaths, QStringList{folder + "/Tube.tbf"});
    EXPECT_EQ(OpenDocumentPath(), folder + "/Tube.tbf");
    SetOpenDocumentPath(QString());
}

// A dry cut after a real cut writes nothing into the real cut's folder:
// neither its planner's events, nor a state request, nor a pierce, nor the
// item properties of its plan.
TEST_F(RecoveryManagerTest, ADryCutLeavesTheLastRealRunsBackupAsItWas)
{
    const QString folder = StartRealRun();
    manager->SlotContourDeform(1, 0.5, 0.25);
    manager->SlotSaveProcessState();
    NCAlgorithm::WriteItemProperty(1, "MovePos", 300.0);
    const auto before = FolderBytes(folder);
    ASSERT_EQ(before.size(), 5u); // ParaMap, copy, list, two state files

    QSharedPointer<WorkPlanner> dryPlanner = MakePlanner();
    manager->StartRunWithoutBackup();
    emit dryPlanner->SignalContourDeform(2, 9.0, 9.0);
    emit dryPlanner->SignalLatestStartPos(2, 1.0);
    emit dryPlanner->SignalLatestWorkPartOrigin(2, CAxisCoord(), CAxisCoord());
    manager->SlotSaveProcessState();
    manager->SlotDrillPtSave(CAxisCoord());
    NCAlgorithm::WriteItemProperty(2, "MovePos", 50.0);
    EXPECT_EQ(NCAlgorithm::ReadItemProperty(2, "MovePos", QVariant()), 50.0);
    EXPECT_TRUE(manager->CurrentBackupFolder().isEmpty());
    EXPECT_EQ(FolderBytes(folder), before);
}

// After a restart the recovered run goes on in the same files, above the
// index it was read from, so a second break is the one recovered next.
TEST_F(RecoveryManagerTest, ARecoveredRunWritesOnAboveTheStoredIndex)
{
    const QString folder = StartRealRun();
    PlaceAxes(100.0, 10.0, 0.0, 0.0);
    machine.PollMCStatus(true);
    manager->SlotSaveProcessState();
    manager->SlotSaveProcessState();
    manager = MakeManager(); // the program starts again
    ASSERT_TRUE(manager->RestoreRecentFile());
    EXPECT_EQ(manager->CurrentBackupFolder(), folder);
    Info first;
    ASSERT_TRUE(manager->recoverWorkState(true, first));
    EXPECT_EQ(first.recordedPosition[0], 100.0);
    PlaceAxes(200.0, 10.0, 0.0, 0.0);
    machine.PollMCStatus(true);
    manager->SlotSaveProcessState();
    EXPECT_EQ(StateValue(folder, 0, "SaveIndex").toInt(), 4);
    EXPECT_EQ(StateValue(folder, 1, "SaveIndex").toInt(), 5);
    Info second;
    ASSERT_TRUE(manager->recoverWorkState(true, second));
    EXPECT_EQ(second.recordedPosition[0], 200.0);
}

// Until the card takes an item of a run it holds the indexes of the run
// before (a restarted card none at all): meanwhile a new run's state names
// the plan's first item, a resumed run's the contour and item it goes on
// from; once the card has moved on, its own indexes.
TEST_F(RecoveryManagerTest, UntilTheCardTakesAnItemOfTheRunTheStateNamesWhereTheRunBegins)
{
    struct Case
    {
        const char *name;
        bool resumed;
        int cardContour;
        int cardItem;
    };
    for (const Case &c : {Case{"a new run after one that ended in contour 11", false, 11, 300},
                          Case{"a run resumed after a restart", true, 0, 0}}) {
        SCOPED_TRACE(c.name);
        QDir(RecoveryManager::BackupRootPath()).removeRecursively();
        manager = MakeManager();
        const auto placeCard = [this](int p_contour, int p_item) {
            cardPeer.setRegister(CardContourIndex, p_contour);
            cardPeer.setRegister(CardItemIndex, p_item);
            machine.PollMCStatus(true);
        };
        std::pair<int, int> begins;
        QString folder;
        if (c.resumed) {
            folder = StartRealRun();
            placeCard(3, 120);
            manager->SlotSaveProcessState();
            manager = MakeManager(); // the program starts again
            placeCard(c.cardContour, c.cardItem);
            ASSERT_TRUE(manager->RestoreRecentFile());
            Info record;
            ASSERT_TRUE(manager->recoverWorkState(true, record));
            manager->ResumeFrom(record);
            begins = {3, 120};
        } else {
            placeCard(c.cardContour, c.cardItem);
            folder = StartRealRun();
            begins = {planner->WorkParts().front()->ItemIdRange().first, 0};
            ASSERT_NE(begins.first, c.cardContour);
        }
        manager->SlotSaveProcessState();
        for (int file = 0; file < 2; ++file) {
            EXPECT_EQ(StateValue(folder, file, "ContourIndex").toInt(), begins.first);
            EXPECT_EQ(StateValue(folder, file, "ItemIndex").toInt(), begins.second);
        }
        placeCard(begins.first + 1, 5);
        manager->SlotSaveProcessState();
        EXPECT_EQ(StateValue(folder, 1, "ContourIndex").toInt(), begins.first + 1);
        EXPECT_EQ(StateValue(folder, 1, "ItemIndex").toInt(), 5);
    }
}

// Each event writes its whole list again: a resumed run's entries go on
// after the stored ones, so that a second recovery still has those of
// before the first interruption; a pause resumed in the same program keeps
// each entry once.
TEST_F(RecoveryManagerTest, AResumedRunKeepsTheEntriesOfBeforeTheInterruption)
{
    const QString folder = StartRealRun();
    const CAxisCoord firstPierce = Coord(1.0, 2.0, 0.0, 90.0);
    const CAxisCoord secondPierce = Coord(3.0, 4.0, 0.0, 180.0);
    manager->SlotContourDeform(1, 0.5, 0.25);
    manager->SlotLatestWorkPartOrigin(0, Coord(0.0, 12345.678, 0.0, 0.0), Coord(0.0, 12345.678, 20.0, 0.0));
    manager->SlotDrillPtSave(firstPierce);
    manager = MakeManager(); // the program starts again
    ASSERT_TRUE(manager->RestoreRecentFile());
    Info record;
    ASSERT_TRUE(manager->recoverWorkState(true, record));
    manager->ResumeFrom(record);
    manager->SlotContourDeform(3, 1.5, 2.5);
    manager->SlotDrillPtSave(secondPierce);
    // Paused and resumed again in this program.
    ASSERT_TRUE(manager->recoverWorkState(true, record));
    manager->ResumeFrom(record);
    manager->SlotContourDeform(5, 7.0, 8.0);

    EXPECT_EQ(StateValue(folder, 1, "DynamicResult").toString().toStdString(), "1,0.5,0.25||3,1.5,2.5||5,7,8");
    Info second;
    ASSERT_TRUE(manager->recoverWorkState(true, second));
    ASSERT_EQ(second.dynamicResults.size(), 3u);
    EXPECT_EQ(second.dynamicResults[1].Y(), 0.25);
    EXPECT_EQ(second.dynamicResults[3].X(), 1.5);
    ASSERT_EQ(second.workPartOrigins.count(0), 1u);
    EXPECT_EQ(second.workPartOrigins[0].first[1], 12345.678);
    ASSERT_EQ(second.drillPoints.size(), 2u);
    EXPECT_EQ(second.drillPoints[0].values, firstPierce.values);
    EXPECT_EQ(second.drillPoints[1].values, secondPierce.values);
}

// Writes that fail are told: a folder that cannot be made (a file holds
// its name), a state file and a copy whose paths are folders.
TEST_F(RecoveryManagerTest, FailedWritesAreReported)
{
    QDir().mkpath(RecoveryManager::BackupRootPath());
    {
        QFile blocker(RecoveryManager::BackupRootPath() + "/1");
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    manager->backupWorkState(MakePlanner());
    EXPECT_TRUE(Reported("The backup folder"));
    EXPECT_TRUE(manager->CurrentBackupFolder().isEmpty());
    QFile::remove(RecoveryManager::BackupRootPath() + "/1");

    MakeFolders({"6"});
    planner = MakePlanner();
    manager->backupWorkState(planner);
    const QString folder = manager->CurrentBackupFolder();
    ASSERT_EQ(folder, RecoveryManager::BackupRootPath() + "/7");
    QDir().mkpath(folder + "/StateList1.ini");
    QDir().mkpath(folder + "/Tube.tbf");
    manager->CreateBackupFile();
    EXPECT_TRUE(Reported("The backup copy of the document could not be written"));
    machine.SetLaserProcess(true);
    manager->SlotSaveProcessState();
    EXPECT_TRUE(Reported("The backup state file " + folder + "/StateList1.ini"));
    EXPECT_EQ(StateValue(folder, 0, "SaveIndex").toInt(), 0);
}

// Events from the planner's thread, pierces and status requests at once:
// every entry is kept, every index is taken once.
TEST_F(RecoveryManagerTest, EventsFromSeveralThreadsKeepEveryEntryAndIndex)
{
    const QString folder = StartRealRun();
    constexpr int PerThread = 25;
    std::thread deformations([&] {
        for (int i = 0; i < PerThread; ++i)
            manager->SlotContourDeform(i, i, i);
    });
    std::thread pierces([&] {
        for (int i = 0; i < PerThread; ++i)
            manager->SlotDrillPtSave(Coord(i, 0, 0, 0));
    });
    for (int i = 0; i < PerThread; ++i)
        manager->SaveProcessState();
    deformations.join();
    pierces.join();
    const int writes = 3 * PerThread * 2;
    ASSERT_TRUE(WaitFor([&] { return SaveIndexOnDisk(folder, 1) == writes - 1 ||
                                     SaveIndexOnDisk(folder, 0) == writes - 1; },
                        ManyStateWritesPatienceMs));
    Info info;
    ASSERT_TRUE(manager->recoverWorkState(true, info));
    EXPECT_EQ(info.dynamicResults.size(), size_t(PerThread));
    EXPECT_EQ(info.drillPoints.size(), size_t(PerThread));
}

// A state file is replaced whole: a reader never finds one cut short, while
// the writes go on beside it.
TEST_F(RecoveryManagerTest, AReaderNeverFindsAStateFileCutShort)
{
    const QString folder = StartRealRun();
    for (int i = 0; i < 50; ++i)
        manager->SlotDrillPtSave(Coord(i, i, 0, 0));
    std::atomic<bool> writing{true};
    std::thread writer([&] {
        for (int i = 0; i < 30; ++i)
            manager->SlotSaveProcessState();
        writing = false;
    });
    int reads = 0;
    int partial = 0;
    while (writing) {
        for (int file = 0; file < 2; ++file) {
            const QByteArray bytes = FileBytes(folder + '/' + RecoveryManager::StateFileName(file));
            if (bytes.isEmpty())
                continue; // not written yet
            ++reads;
            for (const char *key : {"\nB=", "\nContourIndex=", "\nDrillPtsStr=", "\nItemIndex=", "\nSaveIndex=",
                                    "\nX=", "\nY="})
                if (!bytes.contains(key)) {
                    ++partial;
                    break;
                }
        }
    }
    writer.join();
    EXPECT_GT(reads, 0);
    EXPECT_EQ(partial, 0);
}

// With no whole state file in the newest backup there is no break point to
// go back to: the recovery is refused, naming the folder, and nothing is
// reopened or written.
TEST_F(RecoveryManagerTest, ARecoveryFromTornStateFilesIsRefused)
{
    const auto cutShort = [](const QString &p_path) {
        QByteArray bytes = FileBytes(p_path);
        bytes.truncate(bytes.indexOf("SaveIndex") + 12);
        QFile file(p_path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(bytes);
    };
    struct Case
    {
        const char *name;
        bool file1;       // state file 1 is there
        bool tornFile0;
    };
    for (const Case &c : {Case{"both torn", true, true}, Case{"the only one torn", false, true}}) {
        SCOPED_TRACE(c.name);
        QDir(RecoveryManager::BackupRootPath()).removeRecursively();
        manager = MakeManager();
        SetOpenDocumentPath("/parts/Open.tbf");
        const QString folder = WriteBackupWithDocument("6", "Tube.tbf", "g");
        WriteState(folder, 0, Position(10.0, 4));
        cutShort(folder + '/' + RecoveryManager::StateFileName(0));
        if (c.file1) {
            WriteState(folder, 1, Position(11.0, 5));
            cutShort(folder + '/' + RecoveryManager::StateFileName(1));
        }
        const auto before = FolderBytes(folder);
        openedPaths.clear();
        {
            std::lock_guard<std::mutex> lock(messageMutex);
            messages.clear();
        }
        EXPECT_FALSE(manager->RestoreRecentFile());
        Info info;
        EXPECT_FALSE(manager->recoverWorkState(true, info));
        EXPECT_EQ(info.ContourIndex, -1);
        const QString refusal = QString("No state file of the backup folder %1 is whole, the process can not be "
                                        "recovered")
                                    .arg(QDir::toNativeSeparators(folder));
        EXPECT_EQ(Messages(), (QStringList{refusal, refusal}));
        EXPECT_TRUE(openedPaths.isEmpty());
        EXPECT_EQ(OpenDocumentPath(), "/parts/Open.tbf");
        EXPECT_TRUE(manager->CurrentBackupFolder().isEmpty());
        manager->SlotSaveProcessState();
        EXPECT_EQ(FolderBytes(folder), before);
    }
    SetOpenDocumentPath(QString());
}
