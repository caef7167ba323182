// The firmware of the card and of the follower: updated from a file the
// operator picks or, when the start found a device too old, from the files
// shipped in the program's Update folder; and the small device commands
// beside it.

#include "service/CTQMainService.h"

#include "params/ParaLiveValues.h"
#include "ui/COpenFileDlg.h"
#include "vm/CVirtualMachine.h"
#include "widgets/MessageBoxes.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QProgressDialog>
#include <QTimer>

#include <map>

namespace {

// A firmware file holds more than its header.
constexpr int MinFirmwareBytes = 14;
constexpr int ProgressPollMs = 100;
constexpr int ProgressWidth = 550;
constexpr int ProgressHeight = 150;

// The shipped files by model code: name prefix and extension.
const std::map<int, const char *> CardFirmwareNames = {
    {1, "PRXBoreal_V1"}, {2, "PRXAtlas_V2"}, {3, "PRXAtlasH_V3"}, {5, "PRXAtlasNC_V5"}, {6, "PRXAtlasNB_V6"}};
const std::map<int, const char *> FollowerFirmwareNames = {
    {70, "PRXAtlasNB_ZF_V70"}, {90, "PRXAtlasNA_ZF_V90"}, {92, "Luma_V92"}};


QString ChooseOneFile(const char *p_filter, const char *p_settingsKey)
{
    COpenFileDlg dialog(QCoreApplication::translate("CTQMainService", p_filter), QString::fromLatin1(p_settingsKey));
    if (dialog.exec() != QDialog::Accepted || dialog.SelectedFiles().size() != 1)
        return QString();
    return dialog.SelectedFiles().first();
}

} // namespace

QString CTQMainService::ShippedFirmwarePath(bool p_card, int p_model, int p_version)
{
    const std::map<int, const char *> &names = p_card ? CardFirmwareNames : FollowerFirmwareNames;
    const auto found = names.find(p_model);
    if (found == names.end())
        return QString();
    return QString("%1/Update/%2%3%4")
        .arg(QCoreApplication::applicationDirPath(), QLatin1String(found->second))
        .arg(p_version)
        .arg(QLatin1String(p_card ? ".tqb" : ".zfb"));
}

void CTQMainService::PRXHardwareUpate()
{
    if (!IsIdle())
        return;
    const QString path = ChooseOneFile(QT_TR_NOOP("PRX Update Files (*.tqb)"), "LastPRXUpdateDir");
    if (!path.isEmpty())
        LoadPRXFirmwareFile(path);
}

void CTQMainService::HVTHardwareUpate()
{
    if (!IsIdle())
        return;
    const QString path = ChooseOneFile(QT_TR_NOOP("HVT Update Files (*.zfb)"), "LastZFUpdateDir");
    if (!path.isEmpty())
        LoadHVTFirmwareFile(path);
}

void CTQMainService::CheckPRXFirmware()
{
    if (RunFramelessBox(QMessageBox::Warning,
                        tr("The PRX hardware version of controller is too old, click ok and the hardware will be "
                           "updated automatically"),
                        QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const CVirtualMachine::CDeviceVersions versions = m_machine.DeviceVersions();
    LoadPRXFirmwareFile(ShippedFirmwarePath(true, versions.cardMajor, versions.cardMinimum));
}

void CTQMainService::CheckHVTFirmware()
{
    if (RunFramelessBox(QMessageBox::Warning,
                        tr("The HVT hardware version of controller is too old, click ok and the hardware will be "
                           "updated automatically"),
                        QMessageBox::Yes | QMessageBox::No)
        != QMessageBox::Yes)
        return;
    const CVirtualMachine::CDeviceVersions versions = m_machine.DeviceVersions();
    LoadHVTFirmwareFile(ShippedFirmwarePath(false, versions.followerMajor, versions.followerMinimum));
}

void CTQMainService::LoadPRXFirmwareFile(QString p_path)
{
    const QByteArray image = readFirmwareFile(p_path);
    if (image.isEmpty())
        return;
    if (transferFirmware([&] { m_machine.WriteCardFirmware(image); },
                         tr("PRX Hardware Update failed, please check the device"),
                         tr("PRX Hardware Update OK, the hardware will restart")))
        m_machine.RestartCard();
}

void CTQMainService::LoadHVTFirmwareFile(QString p_path)
{
    const QByteArray image = readFirmwareFile(p_path);
    if (image.isEmpty())
        return;
    if (transferFirmware([&] { m_machine.WriteZFFirmware(image); },
                         tr("HVT Hardware Update failed, please check the device"),
                         tr("HVT Hardware Update OK, the hardware will restart")))
        m_machine.RestartZF();
}

// The whole file, or nothing (with the operator told) when it holds no more
// than a header: a missing or unreadable file reads as empty.
QByteArray CTQMainService::readFirmwareFile(const QString &p_path)
{
    QFile file(p_path);
    const QByteArray image = !p_path.isEmpty() && file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (image.size() < MinFirmwareBytes) {
        ShowWarningBox(tr("The file is not valid, the update can not start"));
        return QByteArray();
    }
    return image;
}

// Posts the write and follows its progress until the device reports the
// end; true after a complete write.  The progress and continue flag are set
// before the write is posted, so a value an earlier update left behind never
// ends this one.
bool CTQMainService::transferFirmware(const std::function<void()> &p_post, const QString &p_failed,
                                      const QString &p_done)
{
    CSysPara &sys = *GetSysPara();
    sys.m_firmwareProgress = 0;
    sys.m_firmwareContinue = true;
    p_post();
    QProgressDialog progress(tr("Updating..."), tr("Cancel"), 0, 100);
    progress.setWindowFlags((progress.windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint)
                            & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    progress.setFixedSize(ProgressWidth, ProgressHeight);
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(0);
    connect(&progress, &QProgressDialog::canceled, [&sys] { sys.m_firmwareContinue = false; });
    progress.show();
    QEventLoop wait;
    QTimer poll;
    connect(&poll, &QTimer::timeout, [&] {
        if (progress.wasCanceled())
            sys.m_firmwareContinue = false;
        const int value = sys.m_firmwareProgress;
        if (value < 100 && sys.m_firmwareContinue) {
            progress.setValue(std::max(0, value));
            return;
        }
        wait.quit();
    });
    poll.start(ProgressPollMs);
    wait.exec();
    poll.stop();
    progress.close();
    const int result = sys.m_firmwareProgress;
    if (result == -1) {
        ShowWarningBox(p_failed);
        return false;
    }
    if (result != 100)
        return false; // cancelled: no box, no restart
    RunFramelessBox(QMessageBox::Information, p_done, QMessageBox::Ok);
    return true;
}

void CTQMainService::PRXHardwareRestart()
{
    if (IsIdle())
        m_machine.RestartCard();
}

void CTQMainService::FrameConfigSave()
{
    if (!IsIdle())
        return;
    m_machine.DisconnectDevices();
    m_machine.ConnectDevices();
}

void CTQMainService::OnReconnectDone()
{
    if (RunFramelessBox(QMessageBox::Question, tr("The system will go origin automatically, continue?"),
                        QMessageBox::Yes | QMessageBox::No)
        == QMessageBox::Yes)
        AllGoOrigin();
}
