/*
 * Builds a small fixed-size, frameless window in its constructor and ties its three buttons to
 * slots. The folder and log buttons hand a local path to the desktop and leave the window open,
 * while the third ends the dialog. The class keeps no state of its own: the child widgets belong
 * to the dialog, and the paths are looked up at each click.
 */
#include "CAboutDlg.h"

#include "Tools/SysLogger.h"
#include "Tools/SysMessenger.h"
#include "params/ParaDirs.h"
#include "params/ParaTextForms.h"
#include "platform/DesktopOpener.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

CAboutDlg::CAboutDlg(QWidget *p_parent) : QDialog(p_parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);

    auto *logo = new QLabel(this);
    logo->setFixedSize(50, 50);
    // The path is relative, so the picture is found only when the program's working directory
    // holds the Resources folder.
    logo->setPixmap(QPixmap("Resources/Images/Logo.png"));
    logo->setScaledContents(true);
    auto *version = new QLabel(this);
    version->setObjectName("VersionLabel");
    version->setText(QStringLiteral("Pelmora v") + GetSoftVersionText());

    auto *top = new QHBoxLayout;
    top->setSpacing(20);
    top->setContentsMargins(20, 20, 20, 20);
    top->addWidget(logo);
    top->addWidget(version);

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    auto *paramFolder = new QPushButton(tr("Param Folder"), this);
    auto *sysLog = new QPushButton(tr("System Log"), this);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    bottom->addWidget(paramFolder);
    bottom->addWidget(sysLog);
    bottom->addWidget(cancel);
    connect(paramFolder, &QPushButton::clicked, this, &CAboutDlg::SlotParamFolder);
    connect(sysLog, &QPushButton::clicked, this, &CAboutDlg::SlotSysLog);
    connect(cancel, &QPushButton::clicked, this, &CAboutDlg::SlotCancel);

    auto *layout = new QVBoxLayout;
    layout->addLayout(top);
    layout->addLayout(bottom);
    setLayout(layout);
    setFixedSize(550, 160);
}

void CAboutDlg::SlotParamFolder()
{
    // The conversion to a file URL escapes characters such as "#", which would otherwise cut the
    // path short.
    QDesktopServices::openUrl(QUrl::fromLocalFile(GetUserConfigDir()));
}

void CAboutDlg::SlotSysLog()
{
    QString reason;
    // The reason is filled in by the opener and is used only when it returns false.
    if (!OpenWithDesktop(CSysLogger::GetLogFilePath(), &reason))
        CSysMessenger::GetInstance()->OutputMsg(
            tr("The system log cannot be opened: %1").arg(reason), QColor(255, 0, 0), false, true);
}

void CAboutDlg::SlotCancel()
{
    reject();
}
