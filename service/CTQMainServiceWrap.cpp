// The drawing wrap of the hub: a DXF drawing wrapped onto the open tube on a
// worker thread, while a modal dialog follows its progress and offers Cancel.
#include "service/CTQMainService.h"

#include "Graph/TubeDocument.h"
#include "Tools/IProgressWatcher.h"
#include "params/ParaLiveValues.h"
#include "service/BusyScope.h"
#include "service/CoatCancelHandler.h"
#include "service/CoatTask.h"
#include "view/CommandHistory.h"
#include "view/GraphService.h"
#include "view/TubeGeneralEditCmd.h"
#include "widgets/MessageBoxes.h"

#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {
// The wrap's page of the Manual table: drawing, axial and round offsets.
const QString WrapFirst = "{73868150-8924-4EEC-BD94-10A56B25D904}";
const QString WrapLast = "{C2979B99-E5B3-463A-812C-9D5AE434F1D9}";
constexpr int CoatDialogWidth = 550;
constexpr int CoatDialogHeight = 150;
constexpr int CoatPollMs = 100;
} // namespace

void CTQMainService::AddWrap()
{
    if (m_busy || !IsIdle() || !view())
        return;
    const std::shared_ptr<CTubeDocument> current = m_graphService->Document();
    if (IsDocumentEmpty()) {
        ShowWarningBox(tr("Please load graphics before add wrap"));
        return;
    }
    if (current->GetTubeCore().Type() >= PlaneTube) {
        ShowWarningBox(tr("This tube do not support add wrap"));
        return;
    }
    if (!askManual(WrapFirst, WrapLast))
        return;
    const CSysPara &para = *GetSysPara();
    // Without a drawing the wrap has nothing to read, and the reader's
    // refusals would name no file.
    if (para.m_contourWrapDxfFilePath.isEmpty()) {
        ShowWarningBox(tr("No drawing was chosen to wrap: choose its DXF file in \"DXF File Path\"."));
        return;
    }
    SetProgressWatcher(std::make_shared<IProgressWatcher>());
    const std::shared_ptr<IProgressWatcher> watcher = m_progressWatcher;
    CoatTask task(current,
                  {para.m_contourWrapDxfFilePath, para.m_contourWrapXCenterDistance,
                   para.m_contourWrapYLeftDistance},
                  watcher);
    {
        // Remote requests reach the hub while the dialog runs: none may
        // replace the part being wrapped.
        const BusyScope busy(m_busy);
        RunCoatTask(task);
    }
    const QString failure = task.Failure();
    if (!failure.isEmpty())
        ShowWarningBox(tr("The drawing could not be wrapped: %1").arg(failure));
    if (watcher->IsCanceled() || !failure.isEmpty()) {
        m_graphService->SetDocument(current);
        return;
    }
    CCommandHistory::Instance()->Push(
        std::make_shared<CTubeGeneralEditCmd>(view(), current, task.Result(), CoatTubeCmdId));
    m_graphService->SetDocument(task.Result());
}

void CTQMainService::RunCoatTask(CoatTask &p_task)
{
    const std::shared_ptr<IProgressWatcher> watcher = m_progressWatcher;
    const std::unique_ptr<QThread> worker(QThread::create(CoatTask(p_task)));
    if (!worker || !watcher)
        return;

    QProgressDialog dialog(tr("Coating..."), tr("Cancel"), 0, 100);
    dialog.setWindowFlags((dialog.windowFlags() | Qt::WindowStaysOnTopHint | Qt::FramelessWindowHint)
                          & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    dialog.setFixedSize(CoatDialogWidth, CoatDialogHeight);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    CCoatCancelHandler::ConnectTo(&dialog, watcher);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.show();

    // The wait ends when the thread does, whatever the progress: a wrap that
    // stops or fails short of 100 must not keep the dialog up.
    QEventLoop wait;
    connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit);
    QTimer poll;
    connect(&poll, &QTimer::timeout, &dialog, [&] {
        const double progress = watcher->Progress();
        // After a cancel the dialog says it is stopping, without a value.
        if (progress >= watcher->MaxProgress() || watcher->IsCanceled()) {
            poll.stop();
            return;
        }
        dialog.setValue(std::max(0, int(progress)));
    });
    worker->start(QThread::InheritPriority);
    poll.start(CoatPollMs);
    wait.exec();
    poll.stop();
    // A Cancel pressed as the thread ended reached the dialog but not yet
    // its handler: it counts all the same.
    if (dialog.wasCanceled())
        watcher->SetCanceled(1);
    worker->wait();
    dialog.hide();
}
