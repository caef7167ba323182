#include "service/CoatCancelHandler.h"

#include "Tools/IProgressWatcher.h"

#include <QProgressDialog>

CCoatCancelHandler::CCoatCancelHandler(std::shared_ptr<IProgressWatcher> p_watcher,
                                       QProgressDialog *p_dialog)
    : QObject(p_dialog)
    , m_watcher(std::move(p_watcher))
    , m_dialog(p_dialog)
{
}

CCoatCancelHandler *CCoatCancelHandler::ConnectTo(QProgressDialog *p_dialog,
                                                  std::shared_ptr<IProgressWatcher> p_watcher)
{
    auto *handler = new CCoatCancelHandler(std::move(p_watcher), p_dialog);
    // Queued: the button that was clicked is removed here, which must not
    // happen while it is still delivering its click.
    connect(p_dialog, &QProgressDialog::canceled, handler, &CCoatCancelHandler::OnCanceled,
            Qt::QueuedConnection);
    return handler;
}

void CCoatCancelHandler::OnCanceled()
{
    if (m_watcher)
        m_watcher->SetStop(1);
    if (m_dialog.isNull())
        return;
    m_dialog->setCancelButton(nullptr);
    m_dialog->setLabelText(tr("Stop Coating..."));
    m_dialog->show();
}
