/*
 * The constructor points each clone at the member receiver, so run() can push them through the
 * planner's own queue loop and read the sum from that receiver afterwards.
 */
#include "nc/WorkPartTimeEstimater.h"

#include "Tools/SysMessenger.h"
#include "nc/IWorkPart.h"
#include "nc/ItemPropertyWriteBlocker.h"
#include "nc/OpenDocumentPath.h"
#include "nc/WorkPlanner.h"

#include <QColor>

#include <exception>

WorkPartTimeEstimater::WorkPartTimeEstimater(std::vector<std::shared_ptr<IWorkPart>> &p_clones)
{
    m_parts.swap(p_clones);
    for (const std::shared_ptr<IWorkPart> &part : m_parts) {
        part->SetEstimating(true);
        part->SetReceiver(&m_receiver);
    }
}

// The thread must have ended before this: run() uses these members, and Qt aborts when a running
// QThread is destroyed.
WorkPartTimeEstimater::~WorkPartTimeEstimater()
{
    m_parts.clear();
}

void WorkPartTimeEstimater::run()
{
    CSysMessenger &messenger = *CSysMessenger::GetInstance();
    // The clones write the same recovery values under the same ids as the
    // live run; the backup a resume relies on must keep the live ones.
    const NCAlgorithm::ItemPropertyWriteBlocker keepBackup;
    // An exception leaving run() would end the whole program.
    try {
        // With a null planner the loop emits no origin or axis signals; it checks the first
        // clone's receiver for a stop before each part.
        WorkPlanner::RunWorkPartQueue(nullptr, m_parts);
        messenger.OutputMsg(tr("%1: Estimate Time: %2 s").arg(OpenDocumentName()).arg(m_receiver.TotalSeconds(), 0, 'f', 1),
                            QColor(0, 200, 0), 0, 0, false, true);
    } catch (const std::exception &p_error) {
        messenger.OutputMsg(tr("Time Estimate Error: %1").arg(QString::fromLocal8Bit(p_error.what())),
                            QColor(80, 127, 128), 0, 0, false, true);
    } catch (...) {
        messenger.OutputMsg(tr("Time Estimate Error: UnKnow error"), QColor(80, 127, 128), 0, 0, false, true);
    }
}
