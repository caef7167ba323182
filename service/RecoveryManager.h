#pragma once

#include "nc/AxisConfig.h"
#include "nc/RecoveryInfo.h"
#include "service/CRunItemStore.h"
#include "service/IProcessRecovery.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QSharedPointer>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class CVirtualMachine;
class QSettings;

// Keeps on disk what a cut needs to be taken up again after the program, the
// computer or the machine was interrupted, and reads it back.  Each real run
// gets a numbered folder under the application folder's "Backup" ("1", "2",
// ..., the oldest pruned beyond "MaxBackupFolderNum" of "SysConfig.ini"):
// the document copy, "ContourList.ini" (its file name and the run's contour
// groups), the item-property store "ParaMap.ini" and the resume state, kept
// twice ("StateList0.ini", "StateList1.ini") with an increasing "SaveIndex".
// Each state file is written whole and replaced at once, the first before
// the second is touched, so that a kill or a power loss at any moment leaves
// at least one whole file with the latest or the previous state.
//
// Only the run that opened a folder writes into it: a run without one (a dry
// cut) closes the state files and keeps its item properties in memory.  A
// recovery reopens the folder it resumes and counts on above its stored
// "SaveIndex", so that a second interruption resumes from the second break;
// until the card has taken an item of a run, the state names the first item
// of a new run, and the contour and item a resumed run goes on from.
//
// Threads: the state written on the status tick and at a pierce runs on the
// manager's own thread, the document copy on the kernel thread, the planner's
// events on the planner's thread, the rest on the GUI thread.  One mutex
// guards the state files, the entry lists and the save counter.
class RecoveryManager : public QObject, public IProcessRecovery
{
    Q_OBJECT

public:
    // Opens a document file in the program (the graph service); false when it
    // could not be read, with the reason.
    using DocumentOpener = std::function<bool(const QString &p_path, QString &p_reason)>;

    using DeformationMap = std::map<int, gp_XY>;
    using OriginMap = std::map<int, std::pair<CAxisCoord, CAxisCoord>>;
    using AxisConfigMap = std::map<int, NCAlgorithm::AxisConfigs>;

    static constexpr int StateFileCount = 2;
    static constexpr int DefaultMaxBackupFolders = 5;
    // Degrees to the radians the state files keep for the rotary axis.
    static constexpr double RadiansPerDegree = 0.017453292519943295;
    // The card's cached contour index is read twice, this far apart.
    static constexpr unsigned long ContourIndexPauseMs = 10;

    RecoveryManager(CVirtualMachine &p_machine, DocumentOpener p_openDocument);
    ~RecoveryManager() override;
    RecoveryManager(const RecoveryManager &) = delete;
    RecoveryManager &operator=(const RecoveryManager &) = delete;

    // The backup root (application folder + "/Backup"), created when missing.
    static QString BackupRootPath();
    // The numbered folders, ascending by number ("9" before "10").
    static QStringList ListBackupFolders();
    // The number a folder's name reads as, unsigned 64-bit decimal; false
    // for a name that is no backup folder's.
    static bool BackupFolderNumber(const QString &p_name, qulonglong &p_number);
    // The highest-numbered folder; empty when there is none.
    static QString LatestBackupFolder();
    static QString StateFileName(int p_file);
    // The name of the document copy for a document read from p_sourcePath.
    static QString BackupDocumentName(const QString &p_sourcePath);

    // The stored lists back as containers; malformed entries are skipped and
    // a repeated id keeps its first value.
    static DeformationMap ParseDynamicResult(const QString &p_text);
    static OriginMap ParseWorkPartOrigins(const QString &p_text);
    static AxisConfigMap ParseWorkPartAxisConfigs(const QString &p_text);
    static std::vector<CAxisCoord> ParseDrillPoints(const QString &p_text);

    // IProcessRecovery.
    void ConnectPlanner(WorkPlanner &p_planner) override;
    void backupWorkState(const QSharedPointer<WorkPlanner> &p_planner) override;
    void StartRunWithoutBackup() override;
    void ResumeLatestBackup() override;
    void CreateBackupFile() override;
    void SaveProcessState() override;
    bool recoverWorkState(bool p_fromFiles, NCAlgorithm::RecoveryInfo &p_info) override;
    void ResumeFrom(const NCAlgorithm::RecoveryInfo &p_record) override;
    bool RestoreRecentFile() override;

    // Empties the four entry lists (the counter stays), as a new run's
    // backup file does.
    void ClearLists();
    // The folder the current run writes to; empty when it writes none.
    QString CurrentBackupFolder() const;

    // The event handlers, as the signals reach them.
    void SlotCreateBackupFile();
    void SlotSaveProcessState();
    void SlotDrillPtSave(CAxisCoord p_drillPt);
    void SlotContourDeform(int p_contourID, double p_x, double p_y);
    void SlotLatestStartPos(int p_contourID, double p_natura);
    void SlotLatestWorkPartOrigin(int p_contourID, CAxisCoord p_origin, CAxisCoord p_center);
    void SlotLatestWorkPartAxisConfig(int p_contourID, NCAlgorithm::CAxisConfig p_x, NCAlgorithm::CAxisConfig p_y,
                                      NCAlgorithm::CAxisConfig p_z, NCAlgorithm::CAxisConfig p_a);

signals:
    void SignalCreateBackupFile();
    void SignalSaveProcessState();

private:
    enum EntryList { Deformations, Origins, AxisConfigList, DrillPoints, EntryListCount };

    // One state file: where it is and every key it holds.
    struct StateFile
    {
        QString path;
        QVariantMap values;
        bool failed = false; // the last write failed (reported once)
    };

    // The contour and item a new or resumed run names until the card has
    // taken an item of it, and the card's indexes at its start, which that
    // item changes.
    struct HeldProgress
    {
        bool held = false;
        int contour = 0;
        int item = 0;
        int cardContour = 0;
        int cardItem = 0;
    };

    void openStateFiles(const QString &p_folder, bool p_keepStored);
    // The item properties and state files of a backup being resumed.
    void resumeBackup(const QString &p_folder);
    // The lock files an ended program left beside the folder's INI files.
    static void removeLeftoverLocks(const QString &p_folder);
    void closeStateFiles();
    // Appends the entry to its list and writes the whole list into both
    // state files.
    void addEntry(EntryList p_list, const QString &p_entry);
    // The event's keys (and the whole entry list p_list), the machine
    // position and the card's indexes into each state file, each with its
    // own "SaveIndex".
    void writeState(const QVariantMap &p_eventKeys, bool p_withActionIndex, int p_list = -1);
    bool writeStateFile(StateFile &p_file);
    void pruneBackupFolders();
    QElapsedTimer firstContourRead();
    QVariantMap cardState(bool p_withActionIndex, const QElapsedTimer &p_sinceFirstRead);
    void resumeEntries();
    // The card's indexes stand for p_contour and p_item until they change.
    void holdProgress(int p_contour, int p_item);
    void applyHeldProgress(int &p_contour, int &p_item);
    CAxisCoord currentPosition();
    bool readStoredState(const QString &p_folder, NCAlgorithm::RecoveryInfo &p_info);
    // The newer whole state file of the folder, -1 when none is; p_found
    // tells whether the folder holds any state file.
    static int newestWholeStateFile(const QString &p_folder, bool &p_found);
    // True, after telling so, when the folder holds state files and none is
    // whole: the position of a torn file is no break point to move back to.
    static bool refusesTornState(const QString &p_folder);
    static void reportTornState(const QString &p_folder);
    bool recoverFromFiles(NCAlgorithm::RecoveryInfo &p_info);
    void recoverLive(NCAlgorithm::RecoveryInfo &p_info);
    // The folder's "ContourList.ini" names a document copy beside it: its
    // path, or empty after the warning.
    QString storedDocumentPath(const QString &p_folder);
    static void reportFailure(const QString &p_text);
    static void warnNoRecentFile();

    QThread m_thread;
    CVirtualMachine &m_machine;
    DocumentOpener m_openDocument;
    CRunItemStore m_itemStore;

    mutable QMutex m_mutex;
    QString m_folder;
    std::vector<StateFile> m_stateFiles;
    QStringList m_entries[EntryListCount];
    int m_saveIndex = 0;
    HeldProgress m_heldProgress;
    QSharedPointer<WorkPlanner> m_planner;
};
