// The backup of a real run: its numbered folder, the document copy, the
// contour groups and the resume state written while it cuts.

#include "service/RecoveryManager.h"

#include "Graph/TubeDocument.h"
#include "Tools/ReplacingFile.h"
#include "Tools/SysMessenger.h"
#include "devices/IMCDevice.h"
#include "nc/WorkPlanner.h"
#include "params/FlatConfig.h"
#include "service/IniGeneralText.h"
#include "view/ViewConstants.h"
#include "vm/CVirtualMachine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <limits>

namespace {

const QString EntrySeparator = QStringLiteral("||");
// The keys of the entry lists, in the order of RecoveryManager's lists.
const char *const EntryListKeys[] = {"DynamicResult", "WorkPartOriginStr", "WorkPartAxisConfigStr", "DrillPtsStr"};

// The shortest text that reads back as the same number.
QString ExactText(double p_value)
{
    return QString::number(p_value, 'g', QLocale::FloatingPointShortest);
}

QString JoinedValues(const double *p_values, int p_count)
{
    QStringList texts;
    for (int i = 0; i < p_count; ++i)
        texts << ExactText(p_values[i]);
    return texts.join(',');
}

QString CoordText(const CAxisCoord &p_coord)
{
    return JoinedValues(p_coord.values.data(), int(p_coord.values.size()));
}

QString AxisConfigText(const NCAlgorithm::CAxisConfig &p_config)
{
    const double values[] = {p_config.maxVelocity, p_config.maxAcceleration, p_config.maxJerk,
                             p_config.pulsesPerUnit};
    return JoinedValues(values, 4);
}

} // namespace

RecoveryManager::RecoveryManager(CVirtualMachine &p_machine, DocumentOpener p_openDocument)
    : m_machine(p_machine)
    , m_openDocument(std::move(p_openDocument))
{
    qRegisterMetaType<CAxisCoord>("CAxisCoord");
    connect(this, &RecoveryManager::SignalCreateBackupFile, this, &RecoveryManager::SlotCreateBackupFile,
            Qt::DirectConnection);
    connect(this, &RecoveryManager::SignalSaveProcessState, this, &RecoveryManager::SlotSaveProcessState);
    connect(&m_machine, &CVirtualMachine::SignalDrillPtSave, this, &RecoveryManager::SlotDrillPtSave);
    m_thread.setObjectName(QStringLiteral("RecoveryManager"));
    moveToThread(&m_thread);
    m_thread.start(QThread::InheritPriority);
}

RecoveryManager::~RecoveryManager()
{
    m_thread.quit();
    m_thread.wait();
}

QString RecoveryManager::BackupRootPath()
{
    const QString root = QCoreApplication::applicationDirPath() + QStringLiteral("/Backup");
    QDir().mkpath(root);
    return root;
}

QStringList RecoveryManager::ListBackupFolders()
{
    const QString root = BackupRootPath();
    std::vector<std::pair<qulonglong, QString>> numbered;
    for (const QString &name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        qulonglong number = 0;
        if (BackupFolderNumber(name, number))
            numbered.emplace_back(number, name);
    }
    std::sort(numbered.begin(), numbered.end(),
              [](const auto &p_a, const auto &p_b) { return p_a.first < p_b.first; });
    QStringList folders;
    for (const auto &entry : numbered)
        folders << root + '/' + entry.second;
    return folders;
}

bool RecoveryManager::BackupFolderNumber(const QString &p_name, qulonglong &p_number)
{
    bool isNumber = false;
    p_number = p_name.toULongLong(&isNumber, 10);
    return isNumber;
}

QString RecoveryManager::LatestBackupFolder()
{
    const QStringList folders = ListBackupFolders();
    return folders.isEmpty() ? QString() : folders.back();
}

QString RecoveryManager::StateFileName(int p_file)
{
    return QStringLiteral("StateList%1.ini").arg(p_file);
}

// ".igs" and ".iges" (as written, in lower case) become ".tbf"; any other
// name is kept, and the copy is a ".tbf" file under it.
QString RecoveryManager::BackupDocumentName(const QString &p_sourcePath)
{
    QString name = p_sourcePath.isEmpty() ? QStringLiteral("new.tbf") : p_sourcePath;
    name.replace(QStringLiteral(".igs"), QStringLiteral(".tbf"));
    name.replace(QStringLiteral(".iges"), QStringLiteral(".tbf"));
    return QFileInfo(name).fileName();
}

QString RecoveryManager::CurrentBackupFolder() const
{
    QMutexLocker lock(&m_mutex);
    return m_stateFiles.empty() ? QString() : m_folder;
}

void RecoveryManager::ConnectPlanner(WorkPlanner &p_planner)
{
    connect(&p_planner, &WorkPlanner::SignalContourDeform, this, &RecoveryManager::SlotContourDeform,
            Qt::DirectConnection);
    connect(&p_planner, &WorkPlanner::SignalLatestStartPos, this, &RecoveryManager::SlotLatestStartPos,
            Qt::DirectConnection);
    connect(&p_planner, &WorkPlanner::SignalLatestWorkPartOrigin, this,
            &RecoveryManager::SlotLatestWorkPartOrigin, Qt::DirectConnection);
    connect(&p_planner, &WorkPlanner::SignalLatestWorkPartAxisConfig, this,
            &RecoveryManager::SlotLatestWorkPartAxisConfig, Qt::DirectConnection);
}

void RecoveryManager::backupWorkState(const QSharedPointer<WorkPlanner> &p_planner)
{
    {
        QMutexLocker lock(&m_mutex);
        m_planner = p_planner;
    }
    // Read as the listing reads it, so that the new folder is the newest: a
    // lower number would be pruned first and never be recovered.
    const QString latest = LatestBackupFolder();
    qulonglong newest = 0;
    if (!latest.isEmpty())
        BackupFolderNumber(QFileInfo(latest).fileName(), newest);
    if (newest == std::numeric_limits<qulonglong>::max()) {
        reportFailure(tr("The backup folder %1 bears the highest number there is, this run can not be recovered")
                          .arg(latest));
        StartRunWithoutBackup();
        return;
    }
    const QString folder = BackupRootPath() + '/' + QString::number(newest + 1);
    if (!QDir().mkpath(folder)) {
        // No folder, no backup: this run writes into no earlier one either.
        reportFailure(tr("The backup folder %1 could not be created, this run can not be recovered").arg(folder));
        StartRunWithoutBackup();
        return;
    }
    pruneBackupFolders();
    m_itemStore.OpenBackup(folder);
    openStateFiles(folder, false);
    // Until the card takes the plan's first item it still holds the last
    // run's indexes: a recovery from them would skip what this run never cut.
    if (p_planner && !p_planner->WorkParts().empty())
        holdProgress(p_planner->WorkParts().front()->ItemIdRange().first, 0);
}

void RecoveryManager::StartRunWithoutBackup()
{
    m_itemStore.OpenInMemory();
    closeStateFiles();
}

// The oldest folders go until "MaxBackupFolderNum" remain; the new one
// always stays, whatever the setting says.
void RecoveryManager::pruneBackupFolders()
{
    const int keep = std::max(1, ReadSysConfig(QStringLiteral("MaxBackupFolderNum"), DefaultMaxBackupFolders).toInt());
    const QStringList folders = ListBackupFolders();
    for (int i = 0; i < folders.size() - keep; ++i)
        if (!QDir(folders[i]).removeRecursively())
            reportFailure(tr("The old backup folder %1 could not be removed").arg(folders[i]));
}

void RecoveryManager::openStateFiles(const QString &p_folder, bool p_keepStored)
{
    QMutexLocker lock(&m_mutex);
    m_folder = p_folder;
    m_stateFiles.clear();
    m_heldProgress = HeldProgress();
    int nextIndex = 0;
    for (int file = 0; file < StateFileCount; ++file) {
        StateFile state;
        state.path = p_folder + '/' + StateFileName(file);
        if (p_keepStored) {
            QSettings stored(state.path, QSettings::IniFormat);
            for (const QString &key : stored.allKeys())
                state.values.insert(key, stored.value(key));
            nextIndex = std::max(nextIndex, state.values.value(QStringLiteral("SaveIndex")).toInt() + 1);
        }
        m_stateFiles.push_back(state);
    }
    if (p_keepStored)
        m_saveIndex = nextIndex;
}

void RecoveryManager::closeStateFiles()
{
    QMutexLocker lock(&m_mutex);
    m_stateFiles.clear();
    m_folder.clear();
    m_heldProgress = HeldProgress();
}

void RecoveryManager::CreateBackupFile()
{
    emit SignalCreateBackupFile();
}

void RecoveryManager::SaveProcessState()
{
    emit SignalSaveProcessState();
}

// On the kernel thread, once the run's frame is known.
void RecoveryManager::SlotCreateBackupFile()
{
    QString folder;
    QSharedPointer<WorkPlanner> planner;
    {
        QMutexLocker lock(&m_mutex);
        if (m_stateFiles.empty())
            return; // a run without a backup folder
        folder = m_folder;
        planner = m_planner;
    }
    if (!planner || !planner->Document())
        return;
    const std::shared_ptr<CTubeDocument> document = planner->Document();
    const std::string source = document->GetFilePath();
    const QString name = BackupDocumentName(QString::fromStdString(source));
    QString reason;
    if (!document->SaveToFile(QFile::encodeName(folder + '/' + name).toStdString(), reason))
        reportFailure(tr("The backup copy of the document could not be written: %1").arg(reason));
    // A save names the document after the file written; the copy is no
    // file of the operator's.
    document->SetFilePath(source);
    QSettings contours(folder + QStringLiteral("/ContourList.ini"), QSettings::IniFormat);
    contours.setValue(QStringLiteral("FileName"), name);
    contours.setValue(QStringLiteral("ManuGroups"), planner->ContourGroupIds().join(','));
    contours.sync();
    if (contours.status() != QSettings::NoError)
        reportFailure(tr("The backup file %1 could not be written").arg(contours.fileName()));
    {
        QMutexLocker lock(&m_mutex);
        m_saveIndex = 0;
    }
    ClearLists();
}

void RecoveryManager::ClearLists()
{
    QMutexLocker lock(&m_mutex);
    for (QStringList &entries : m_entries)
        entries.clear();
}

// The card's indexes are those of the last item it took: before it takes
// one of the resumed run they are the interrupted run's at best, and a
// restarted card's 0 (which would resume the cut from its first contour).
void RecoveryManager::ResumeFrom(const NCAlgorithm::RecoveryInfo &p_record)
{
    resumeEntries();
    if (p_record.ContourIndex >= 0)
        holdProgress(p_record.ContourIndex, p_record.ItemIndex);
}

// Each event writes its whole list again: the entries of before the
// interruption go on ahead of the resumed run's own, or a second recovery
// would lose the deformations, origins and drill points of the first run.
// They are those of the newer state file (after a restart, as read back).
void RecoveryManager::resumeEntries()
{
    QMutexLocker lock(&m_mutex);
    const StateFile *newest = nullptr;
    const QString indexKey = QStringLiteral("SaveIndex");
    for (const StateFile &file : m_stateFiles)
        if (file.values.contains(indexKey) &&
            (!newest || file.values.value(indexKey).toInt() >= newest->values.value(indexKey).toInt()))
            newest = &file;
    for (int list = 0; list < EntryListCount; ++list) {
        m_entries[list].clear();
        const QString stored = newest ? newest->values.value(QLatin1String(EntryListKeys[list])).toString() : QString();
        if (!stored.isEmpty())
            m_entries[list] = stored.split(EntrySeparator);
    }
}

void RecoveryManager::holdProgress(int p_contour, int p_item)
{
    HeldProgress held;
    if (IMCDevice *card = m_machine.Card()) {
        held.held = true;
        held.contour = p_contour;
        held.item = p_item;
        const CCardProgress progress = card->GetProgress();
        held.cardContour = progress.contour;
        held.cardItem = progress.item;
    }
    QMutexLocker lock(&m_mutex);
    m_heldProgress = held;
}

void RecoveryManager::applyHeldProgress(int &p_contour, int &p_item)
{
    QMutexLocker lock(&m_mutex);
    if (!m_heldProgress.held)
        return;
    if (p_contour == m_heldProgress.cardContour && p_item == m_heldProgress.cardItem) {
        p_contour = m_heldProgress.contour;
        p_item = m_heldProgress.item;
        return;
    }
    m_heldProgress.held = false; // the card has moved on into the resumed run
}

void RecoveryManager::SlotSaveProcessState()
{
    // The status tick asks only while a laser run cuts; a request still
    // queued when the run ended is no state of it.
    if (m_machine.IsLaserProcess())
        writeState({}, true);
}

void RecoveryManager::SlotDrillPtSave(CAxisCoord p_drillPt)
{
    addEntry(DrillPoints, CoordText(p_drillPt));
}

void RecoveryManager::SlotContourDeform(int p_contourID, double p_x, double p_y)
{
    const double values[] = {p_x, p_y};
    addEntry(Deformations, QString::number(p_contourID) + ',' + JoinedValues(values, 2));
}

void RecoveryManager::SlotLatestStartPos(int p_contourID, double p_natura)
{
    writeState({{QStringLiteral("LatestContourIndex"), p_contourID},
                {QStringLiteral("LatestContourNatura"), p_natura}},
               false);
}

void RecoveryManager::SlotLatestWorkPartOrigin(int p_contourID, CAxisCoord p_origin, CAxisCoord p_center)
{
    addEntry(Origins,
             QStringLiteral("%1,%2,%3").arg(p_contourID).arg(CoordText(p_origin), CoordText(p_center)));
}

void RecoveryManager::SlotLatestWorkPartAxisConfig(int p_contourID, NCAlgorithm::CAxisConfig p_x,
                                                   NCAlgorithm::CAxisConfig p_y, NCAlgorithm::CAxisConfig p_z,
                                                   NCAlgorithm::CAxisConfig p_a)
{
    addEntry(AxisConfigList,
             QStringLiteral("%1,%2,%3,%4,%5")
                 .arg(p_contourID)
                 .arg(AxisConfigText(p_x), AxisConfigText(p_y), AxisConfigText(p_z), AxisConfigText(p_a)));
}

void RecoveryManager::addEntry(EntryList p_list, const QString &p_entry)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_stateFiles.empty())
            return;
        m_entries[p_list] << p_entry;
    }
    writeState({}, false, p_list);
}

// The card's values are read for each file anew, outside the lock (the
// contour index needs its settling pause); the lock covers each file's
// values, the entry list as it is then, the index and the write, so that a
// later index never goes out with an older list or is overwritten by an
// earlier one.  Every file's first contour-index read is taken at the
// start: the files' pauses run together, and the later files' while the
// disk writes the earlier ones, instead of one after the other.
void RecoveryManager::writeState(const QVariantMap &p_eventKeys, bool p_withActionIndex, int p_list)
{
    QElapsedTimer sinceFirstRead[StateFileCount];
    for (QElapsedTimer &clock : sinceFirstRead)
        clock = firstContourRead();
    for (int file = 0; file < StateFileCount; ++file) {
        {
            QMutexLocker lock(&m_mutex);
            if (m_stateFiles.empty())
                return;
        }
        const QVariantMap card = cardState(p_withActionIndex, sinceFirstRead[file]);
        QMutexLocker lock(&m_mutex);
        if (file >= int(m_stateFiles.size()))
            return; // closed meanwhile
        StateFile &state = m_stateFiles[size_t(file)];
        for (auto key = p_eventKeys.cbegin(); key != p_eventKeys.cend(); ++key)
            state.values.insert(key.key(), key.value());
        if (p_list >= 0)
            state.values.insert(QLatin1String(EntryListKeys[p_list]), m_entries[p_list].join(EntrySeparator));
        for (auto key = card.cbegin(); key != card.cend(); ++key)
            state.values.insert(key.key(), key.value());
        state.values.insert(QStringLiteral("SaveIndex"), m_saveIndex++);
        writeStateFile(state);
    }
}

// Written to a new file that replaces the old one, forced to the disk, so
// that the old content goes only once the new one is whole.  The file is
// this manager's alone and written whole each time: the settings store's
// lock file (made and forced to the disk at every write) and its merge with
// the file on disk would only add to every write, which runs ten times a
// second while the machine cuts.
bool RecoveryManager::writeStateFile(StateFile &p_file)
{
    const QByteArray text = IniGeneralText(p_file.values);
    ReplacingFile file(p_file.path);
    const bool written = file.Open(false) && file.Write(text.constData(), text.size()) == text.size() && file.Commit();
    // A failing disk fails every tick: told once, until a write succeeds.
    if (!written && !p_file.failed)
        reportFailure(tr("The backup state file %1 could not be written").arg(p_file.path));
    p_file.failed = !written;
    return written;
}

// The first of the card's two contour-index reads; the clock of the pause
// before the second (invalid without a card).
QElapsedTimer RecoveryManager::firstContourRead()
{
    QElapsedTimer clock;
    if (IMCDevice *card = m_machine.Card()) {
        card->GetCurrentContourIndex(false);
        clock.start();
    }
    return clock;
}

// The rest of the pause first.  The position, the contour index and the item
// index are then read from one poll of the card's status: the resume searches
// the contour from the position onwards, and a position older than its item
// would cut again what the card had cut between the two polls.
QVariantMap RecoveryManager::cardState(bool p_withActionIndex, const QElapsedTimer &p_sinceFirstRead)
{
    if (p_sinceFirstRead.isValid()) {
        const qint64 left = qint64(ContourIndexPauseMs) - p_sinceFirstRead.elapsed();
        if (left > 0)
            QThread::msleep(static_cast<unsigned long>(left));
    }
    IMCDevice *card = m_machine.Card();
    const CCardProgress progress = card ? card->GetProgress() : CCardProgress();
    QVariantMap values;
    const CAxisCoord position = card ? m_machine.GetAxisCoord(progress.pulses) : CAxisCoord();
    values.insert(QStringLiteral("X"), position[0]);
    values.insert(QStringLiteral("Y"), position[1]);
    values.insert(QStringLiteral("B"), position[3] * RadiansPerDegree);
    if (p_withActionIndex)
        values.insert(QStringLiteral("ActionCmdIndex"), m_machine.GetActionStepIndex());
    int contour = 0;
    int item = 0;
    if (card && p_sinceFirstRead.isValid()) {
        contour = progress.contour;
        item = progress.item;
        applyHeldProgress(contour, item);
    }
    values.insert(QStringLiteral("ContourIndex"), contour);
    values.insert(QStringLiteral("ItemIndex"), item);
    return values;
}

void RecoveryManager::reportFailure(const QString &p_text)
{
    CSysMessenger::GetInstance()->OutputMsg(p_text, WarningColour, 0, 0, false, true);
}
