// The way back from a backup: the document copy reopened, the resume record
// read from the newest folder (or live from the card), and the stored lists
// parsed.

#include "service/RecoveryManager.h"

#include "Tools/TextExcerpt.h"
#include "devices/CardRegisterMap.h"
#include "devices/IMCDevice.h"
#include "geometry/Angles.h"
#include "nc/OpenDocumentPath.h"
#include "params/ParaLiveValues.h"
#include "service/CItemPropertyStore.h"
#include "vm/CVirtualMachine.h"
#include "widgets/MessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

// The follower whose Z counts downward.
constexpr int NegatedZConnectType = 2;

const char *const PositionKeys[] = {"X", "Y", "B", "ContourIndex", "ItemIndex", "SaveIndex"};

// The fields of each entry of a stored list, split at "||" then at ","; an
// entry with another field count is skipped.
std::vector<QStringList> StoredEntries(const QString &p_text, int p_fieldCount)
{
    std::vector<QStringList> entries;
    for (const QString &part : p_text.split(QStringLiteral("||"))) {
        const QStringList fields = part.trimmed().split(',');
        if (fields.size() == p_fieldCount)
            entries.push_back(fields);
    }
    return entries;
}

CAxisCoord CoordFrom(const QStringList &p_fields, int p_first)
{
    CAxisCoord coord;
    for (int i = 0; i < 6; ++i)
        coord[i] = p_fields[p_first + i].toDouble();
    return coord;
}

// A state file every write leaves whole holds the position and the index;
// one that lacks any of them was cut short (or damaged) and is not used
// while the other one is whole.
bool IsWholeStateFile(QSettings &p_file)
{
    if (p_file.status() != QSettings::NoError)
        return false;
    for (const char *key : PositionKeys) {
        bool isNumber = false;
        p_file.value(QLatin1String(key)).toDouble(&isNumber);
        if (!isNumber)
            return false;
    }
    return true;
}

} // namespace

RecoveryManager::DeformationMap RecoveryManager::ParseDynamicResult(const QString &p_text)
{
    DeformationMap deformations;
    for (const QStringList &fields : StoredEntries(p_text, 3))
        deformations.emplace(fields[0].toInt(), gp_XY(fields[1].toDouble(), fields[2].toDouble()));
    return deformations;
}

RecoveryManager::OriginMap RecoveryManager::ParseWorkPartOrigins(const QString &p_text)
{
    OriginMap origins;
    for (const QStringList &fields : StoredEntries(p_text, 13))
        origins.emplace(fields[0].toInt(), std::make_pair(CoordFrom(fields, 1), CoordFrom(fields, 7)));
    return origins;
}

RecoveryManager::AxisConfigMap RecoveryManager::ParseWorkPartAxisConfigs(const QString &p_text)
{
    AxisConfigMap configs;
    for (const QStringList &fields : StoredEntries(p_text, 17)) {
        NCAlgorithm::AxisConfigs axes;
        for (int axis = 0; axis < 4; ++axis) {
            NCAlgorithm::CAxisConfig &config = axes[size_t(axis)];
            const int first = 1 + 4 * axis;
            config.maxVelocity = fields[first].toDouble();
            config.maxAcceleration = fields[first + 1].toDouble();
            config.maxJerk = fields[first + 2].toDouble();
            config.pulsesPerUnit = fields[first + 3].toDouble();
        }
        configs.emplace(fields[0].toInt(), axes);
    }
    return configs;
}

std::vector<CAxisCoord> RecoveryManager::ParseDrillPoints(const QString &p_text)
{
    std::vector<CAxisCoord> points;
    for (const QStringList &fields : StoredEntries(p_text, 6))
        points.push_back(CoordFrom(fields, 0));
    return points;
}

void RecoveryManager::warnNoRecentFile()
{
    ShowWarningBox(tr("The recent file is not exist, can not recovery"));
}

// "FileName" names a file beside "ContourList.ini" and nothing else: a name
// with a folder in it could reach any file of the system.
QString RecoveryManager::storedDocumentPath(const QString &p_folder)
{
    const QString listPath = p_folder + QStringLiteral("/ContourList.ini");
    if (p_folder.isEmpty() || !QFileInfo::exists(listPath)) {
        warnNoRecentFile();
        return QString();
    }
    const QString name = QSettings(listPath, QSettings::IniFormat).value(QStringLiteral("FileName")).toString();
    if (!name.isEmpty() &&
        (QFileInfo(name).fileName() != name || name == QLatin1String(".") || name == QLatin1String(".."))) {
        ShowWarningBox(tr("The recent file \"%1\" is not in the backup folder, can not recovery")
                           .arg(TextExcerpt(name)));
        return QString();
    }
    const QString path = p_folder + '/' + name;
    if (name.isEmpty() || !QFileInfo(path).isFile()) {
        warnNoRecentFile();
        return QString();
    }
    return path;
}

bool RecoveryManager::RestoreRecentFile()
{
    const QString folder = LatestBackupFolder();
    const QString path = storedDocumentPath(folder);
    if (path.isEmpty() || refusesTornState(folder))
        return false;
    QString reason;
    if (!m_openDocument || !m_openDocument(path, reason)) {
        reportFailure(tr("The recent file %1 could not be opened: %2").arg(path, reason));
        return false;
    }
    SetOpenDocumentPath(path);
    resumeBackup(folder);
    return true;
}

void RecoveryManager::ResumeLatestBackup()
{
    const QString folder = LatestBackupFolder();
    if (!folder.isEmpty())
        resumeBackup(folder);
}

// The recovered run goes on writing where the interrupted one stopped, so
// that a second interruption comes back to the second break.
void RecoveryManager::resumeBackup(const QString &p_folder)
{
    removeLeftoverLocks(p_folder);
    m_itemStore.OpenBackup(p_folder);
    openStateFiles(p_folder, true);
}

// The settings store locks a file it writes with a lock file beside it
// (name + ".lock"), created first and then given its owner.  A program
// killed between the two leaves a lock that names no owner, and every later
// write of that file waits until the lock is half a minute old: the resumed
// plan's first item property would, so the machine would stand that long
// before it cut again.  Only this program writes a backup folder, and it
// runs once; taking a folder up again, whatever lock is beside its INI files
// was left by a program that has ended (the store's writers within this
// program are kept apart by an in-process lock, not by the file).
void RecoveryManager::removeLeftoverLocks(const QString &p_folder)
{
    QStringList written{CItemPropertyStore::FileName()};
    for (int file = 0; file < StateFileCount; ++file)
        written << StateFileName(file);
    for (const QString &name : written) {
        const QString lock = p_folder + '/' + name + QStringLiteral(".lock");
        if (QFileInfo::exists(lock) && !QFile::remove(lock))
            reportFailure(tr("The lock file %1 of an ended run could not be removed").arg(lock));
    }
}

bool RecoveryManager::recoverWorkState(bool p_fromFiles, NCAlgorithm::RecoveryInfo &p_info)
{
    p_info = NCAlgorithm::RecoveryInfo();
    if (p_fromFiles)
        return recoverFromFiles(p_info);
    if (!m_machine.Card())
        return false;
    recoverLive(p_info);
    return true;
}

bool RecoveryManager::recoverFromFiles(NCAlgorithm::RecoveryInfo &p_info)
{
    const QString folder = LatestBackupFolder();
    if (storedDocumentPath(folder).isEmpty())
        return false;
    const QString groups =
        QSettings(folder + QStringLiteral("/ContourList.ini"), QSettings::IniFormat)
            .value(QStringLiteral("ManuGroups"))
            .toString();
    p_info.groupIds = groups.split(',');
    return readStoredState(folder, p_info);
}

// The newer of the two whole state files: the larger "SaveIndex", file 1 on
// a tie.  Without any state the run never got to cut.
bool RecoveryManager::readStoredState(const QString &p_folder, NCAlgorithm::RecoveryInfo &p_info)
{
    bool found = false;
    const int chosen = newestWholeStateFile(p_folder, found);
    if (chosen < 0) {
        if (found)
            reportTornState(p_folder);
        return false;
    }
    QSettings state(p_folder + '/' + StateFileName(chosen), QSettings::IniFormat);
    const auto number = [&state](const char *p_key) { return state.value(QLatin1String(p_key)).toDouble(); };
    const auto integer = [&state](const char *p_key) { return state.value(QLatin1String(p_key)).toInt(); };
    p_info.axisPosition = currentPosition();
    CAxisCoord &breakPoint = p_info.recordedPosition;
    breakPoint[0] = number("X");
    breakPoint[1] = number("Y");
    // Every coordinate the move back reads is set: Z stays where it is now.
    breakPoint[2] = p_info.axisPosition[2];
    breakPoint[CAxisCoord::A] = number("B");
    breakPoint[3] = breakPoint[CAxisCoord::A] / RadiansPerDegree;
    breakPoint[5] = 0.0;
    p_info.ContourIndex = integer("ContourIndex");
    p_info.ItemIndex = integer("ItemIndex");
    p_info.LatestContourIndex = integer("LatestContourIndex");
    p_info.LatestContourNatura = number("LatestContourNatura");
    p_info.ActionCmdIndex = integer("ActionCmdIndex");
    p_info.dynamicResults = ParseDynamicResult(state.value(QStringLiteral("DynamicResult")).toString());
    p_info.workPartOrigins = ParseWorkPartOrigins(state.value(QStringLiteral("WorkPartOriginStr")).toString());
    p_info.workPartAxisConfigs =
        ParseWorkPartAxisConfigs(state.value(QStringLiteral("WorkPartAxisConfigStr")).toString());
    p_info.drillPoints = ParseDrillPoints(state.value(QStringLiteral("DrillPtsStr")).toString());
    return true;
}

int RecoveryManager::newestWholeStateFile(const QString &p_folder, bool &p_found)
{
    int chosen = -1;
    int chosenIndex = 0;
    p_found = false;
    for (int file = 0; file < StateFileCount; ++file) {
        const QString path = p_folder + '/' + StateFileName(file);
        if (!QFileInfo::exists(path))
            continue;
        p_found = true;
        QSettings state(path, QSettings::IniFormat);
        const int index = state.value(QStringLiteral("SaveIndex")).toInt();
        if (IsWholeStateFile(state) && (chosen < 0 || index >= chosenIndex)) {
            chosen = file;
            chosenIndex = index;
        }
    }
    return chosen;
}

bool RecoveryManager::refusesTornState(const QString &p_folder)
{
    bool found = false;
    if (newestWholeStateFile(p_folder, found) >= 0 || !found)
        return false;
    reportTornState(p_folder);
    return true;
}

void RecoveryManager::reportTornState(const QString &p_folder)
{
    reportFailure(tr("No state file of the backup folder %1 is whole, the process can not be recovered")
                      .arg(QDir::toNativeSeparators(p_folder)));
}

// Where the card stopped: its stop pulses, the rotary axis reduced by whole
// turns toward zero (so it keeps its sign).
void RecoveryManager::recoverLive(NCAlgorithm::RecoveryInfo &p_info)
{
    IMCDevice &card = *m_machine.Card();
    card.GetCurrentContourIndex(true);
    QThread::msleep(ContourIndexPauseMs);
    p_info.ContourIndex = card.GetCurrentContourIndex(true);
    p_info.ItemIndex = card.GetStatusValue(0, CardStatus::CurrentItemIndex);
    CAxisCoord &breakPoint = p_info.recordedPosition;
    breakPoint = m_machine.GetAxisStopCoord();
    if (GetHardPara()->m_zfConnectType == NegatedZConnectType)
        breakPoint[2] = -breakPoint[2];
    breakPoint[CAxisCoord::A] = breakPoint[3] * RadiansPerDegree;
    breakPoint[5] = 0.0;
    p_info.axisPosition = currentPosition();
}

CAxisCoord RecoveryManager::currentPosition()
{
    CAxisCoord position = m_machine.GetAxisCoord(true);
    if (GetHardPara()->m_zfConnectType == NegatedZConnectType)
        position[2] = -position[2];
    position[CAxisCoord::A] = position[3] * RadiansPerDegree;
    position[5] = 0.0;
    return position;
}
