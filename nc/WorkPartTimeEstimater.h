#pragma once

#include "nc/TimeEstimater.h"

#include <QString>
#include <QThread>

#include <memory>
#include <vector>

class IWorkPart;

// Estimates how long a simulated plan takes on the machine: clones of the
// plan's work parts run on this thread into a receiver that sums the item
// times, and the sum goes to the console.  It runs beside the simulation;
// the planner stops it through the receiver's stop flag and waits for it.
class WorkPartTimeEstimater : public QThread
{
    Q_OBJECT

public:
    // Takes the clones (the caller's vector is emptied) and makes them
    // estimate into this estimator's receiver.
    explicit WorkPartTimeEstimater(std::vector<std::shared_ptr<IWorkPart>> &p_clones);
    ~WorkPartTimeEstimater() override;

    NCAlgorithm::TimeEstimater &Receiver() { return m_receiver; }

signals:
    void SignalError(QString p_str);

protected:
    void run() override;

private:
    NCAlgorithm::TimeEstimater m_receiver;
    std::vector<std::shared_ptr<IWorkPart>> m_parts;
};
