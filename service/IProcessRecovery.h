#pragma once

#include "nc/RecoveryInfo.h"

#include <QSharedPointer>

class WorkPlanner;

// What the hub's process commands need of the recovery manager, which keeps
// the numbered backup folders of real runs and the resume record.  The
// manager registers itself with CTQMainService::SetRecoveryManager.
class IProcessRecovery
{
public:
    virtual ~IProcessRecovery() = default;

    // Connects the planner's recorders (deformation, start position, work
    // part origin and axis configs), run on the planner's thread.
    virtual void ConnectPlanner(WorkPlanner &p_planner) = 0;
    // The numbered backup folder of a new real run.
    virtual void backupWorkState(const QSharedPointer<WorkPlanner> &p_planner) = 0;
    // A run that keeps no backup (a dry cut): it must not write into the
    // last real run's folder.
    virtual void StartRunWithoutBackup() {}
    // The run about to be recovered from the newest backup goes on writing
    // into it, whatever ran since (a dry cut, the border).
    virtual void ResumeLatestBackup() {}
    // The backup file of the run, once its frame is known (any thread).
    virtual void CreateBackupFile() = 0;
    // The run's state, saved on the manager's own thread.
    virtual void SaveProcessState() = 0;
    // The resume record, from the backup on disk or live from the card;
    // false when none was found (no backup, nothing recorded).
    virtual bool recoverWorkState(bool p_fromDisk, NCAlgorithm::RecoveryInfo &p_info) = 0;
    // A paused run goes on from p_record, just read from the backup: its
    // entry lists go on from the stored ones, and until the card has taken
    // an item of it, its state names the record's contour and item, not what
    // the card still holds from before (nothing at all after a restart).
    virtual void ResumeFrom(const NCAlgorithm::RecoveryInfo &) {}
    // Reopens the backed-up file and its parameters; reports its own failure.
    virtual bool RestoreRecentFile() = 0;
};
