#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class IProgressWatcher;
class QProgressDialog;

// The cancel button of the wrap's progress dialog: asks the wrap to stop and
// keeps the dialog up, without its button and saying that the wrap is
// stopping, until the work has ended (the worker threads see the request at
// their next contour).
class CCoatCancelHandler : public QObject
{
    Q_OBJECT
public:
    CCoatCancelHandler(std::shared_ptr<IProgressWatcher> p_watcher, QProgressDialog *p_dialog);

    // A handler owned by the dialog, called on its cancel signal.
    static CCoatCancelHandler *ConnectTo(QProgressDialog *p_dialog,
                                         std::shared_ptr<IProgressWatcher> p_watcher);

    void OnCanceled();

private:
    std::shared_ptr<IProgressWatcher> m_watcher;
    QPointer<QProgressDialog> m_dialog;
};
