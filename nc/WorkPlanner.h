#pragma once

#include "geometry/AxisCoord.h"
#include "nc/AxisConfig.h"
#include "nc/IWorkPart.h"
#include "nc/RecoveryInfo.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include <gp_Pnt.hxx>
#include <gp_XY.hxx>

#include <atomic>
#include <map>
#include <memory>
#include <vector>

class CContourGroup;
class CTubeContour;
class CTubeDocument;
class WorkPartTimeEstimater;
struct TubeCoord;

namespace NCAlgorithm {
class ItemReceiver;
class TubeCoordFunction;
}

// The Y of the work origin a restored plan continues from; the machine's
// FIFO feeder reads it on its kernel thread.
extern std::atomic<double> g_restoreOriginY;

// Turns the contour groups of a tube document into a plan of work parts (feed
// the tube, cut what lies within reach, move forward, feed on, hand over to
// the tail chuck) and runs it on a thread of its own into an item receiver:
// the machine's when the machine cuts, the simulator's when a plan is played.
// It pauses, stops and resumes the plan, steps one part forward or back,
// restores a part from a recovery record, and answers the progress display's
// queries about items and contours.
//
// The owner changes the plan and the settings only while the planner's thread
// is idle: before a start, or after a pause or stop, which wait for it.
// ExecuteWorkParts and HandleOneStep reach the thread queued, by name.
class WorkPlanner : public QObject
{
    Q_OBJECT

public:
    using GroupList = std::vector<std::shared_ptr<CContourGroup>>;
    using PartList = std::vector<std::shared_ptr<IWorkPart>>;
    using ItemContours = std::map<int, std::vector<std::shared_ptr<CTubeContour>>>;

    // Without simulate the items go to the machine's receiver.
    WorkPlanner(std::shared_ptr<CTubeDocument> p_document, bool p_simulate);
    ~WorkPlanner() override;

    // Settings, called on the owner's thread.
    void SetItemReceiver(NCAlgorithm::ItemReceiver *p_receiver) { m_receiver = p_receiver; }
    NCAlgorithm::ItemReceiver *GetItemReceiver() const { return m_receiver; }
    void SetOrigin(const CAxisCoord &p_origin, const CAxisCoord &p_center);
    const WorkOrigin &GetOrigin() const { return m_origin; }
    // The two halves of the origin: after a restore, the ones the recovery
    // record kept for the interrupted part.
    const CAxisCoord &OriginPoint() const { return m_origin.first; }
    const CAxisCoord &RotationCentre() const { return m_origin.second; }
    void SetAxisConfigs(const NCAlgorithm::AxisConfigs &p_configs) { m_axisConfigs = p_configs; }
    const NCAlgorithm::AxisConfigs &GetAxisConfigs() const { return m_axisConfigs; }
    void SetAxisPos(const CAxisCoord &p_position) { m_axisPos = p_position; }
    const CAxisCoord &GetAxisPos() const { return m_axisPos; }
    // True runs without laser; set before the contour groups are given.
    void SetLaserOffFlag(bool p_laserOff) { m_laserOff = p_laserOff; }
    bool GetLaserOffFlag() const { return m_laserOff; }
    // A dry cut runs the plan without laser: the dry-cut flag is the
    // laser-off flag, under the name the command hub and the recovery use.
    void SetDryCutFlag(bool p_dryCut) { SetLaserOffFlag(p_dryCut); }
    bool GetDryCutFlag() const { return GetLaserOffFlag(); }
    void SetRecoveryInfo(const NCAlgorithm::RecoveryInfo &p_info) { m_recoveryInfo = p_info; }
    const NCAlgorithm::RecoveryInfo &GetRecoveryInfo() const { return m_recoveryInfo; }
    void ResetExecuted();
    bool IsExecuted() const;
    // The planner's own mutex: it guards the executed flag, and the plan
    // and its queue while StartWorkParts, ResumeWorkParts, SetContourGroups
    // or a pause or stop changes them.
    QMutex &Mutex() const { return m_mutex; }

    // Plan building, on the caller's thread (the machine's kernel thread when
    // a cycle of circular processing plans again).  Keeps the groups that
    // have something to cut, by ascending sort id, and builds the plan under
    // the planner's mutex.
    void SetContourGroups(const GroupList &p_groups);
    // The document's groups of the ids, in the order of the ids; ids that
    // name no group are skipped.
    void SetContourGroupsByIds(const std::vector<QString> &p_ids);
    // Replaces the plan by one built from the planner's groups.
    void buildWorkParts();

    // Execution.  StartWorkParts queues the plan under the planner's mutex,
    // unless a pause or stop came since the run was asked for
    // (ResetExecuted): a start step of the machine that was under way then
    // queues nothing.
    void StartWorkParts();
    void ResumeWorkParts();
    void PauseWorkParts();
    void StopWorkParts();
    void StepForward(double p_speed, double p_length);
    void StepBackward(double p_speed, double p_length);
    void RestoreFromRecovery();

    // Runs the parts in order while the first part's receiver is not
    // stopped, chaining each part's end origin, axis configs and machine
    // position into the next.  With a planner, the origin and axis configs
    // of each part are signalled before it runs.  The time estimate runs
    // its clones through it without a planner.
    static void RunWorkPartQueue(WorkPlanner *p_planner, const PartList &p_queue);

    // Queries, on the callers' threads.
    std::shared_ptr<IWorkPart> FindWorkPart(int p_itemId) const;
    gp_XY GetItemDeform(int p_itemId) const;
    bool AxisCoord2TubeCoord(int p_itemId, const CAxisCoord &p_axisCoord, TubeCoord &p_tubeCoord) const;
    bool TubeCoord2AxisCoord(int p_itemId, const TubeCoord &p_tubeCoord, CAxisCoord &p_axisCoord) const;
    // The tube coordinate function of the cut part that holds the item (the
    // calling thread's own copy, with the item's deformation), null when no
    // cut part does.
    NCAlgorithm::TubeCoordFunction *CoordFunctionForItem(int p_itemId) const;
    gp_Pnt FirstCutPoint() const;
    ItemContours ItemContourMap() const;
    QStringList ContourGroupIds() const;
    std::shared_ptr<CTubeDocument> Document() const { return m_document; }
    bool IsEmpty() const { return m_contourGroups.empty(); }
    const GroupList &ContourGroups() const { return m_contourGroups; }
    const PartList &WorkParts() const { return m_workParts; }
    bool IsSimulating() const { return m_simulate; }

    Q_INVOKABLE void ExecuteWorkParts();
    Q_INVOKABLE void HandleOneStep(bool p_bForward, double p_speed, double p_length);

public slots:
    // The machine's run is over: the time estimate ends.
    void SlotManuEnd();

signals:
    void SignalWorkPlanError(QString str);
    void SignalContourDeform(int p_contourID, double p_x, double p_y);
    void SignalLatestWorkPartOrigin(int p_contourID, CAxisCoord p_origin, CAxisCoord p_center);
    void SignalLatestWorkPartAxisConfig(int p_contourID, NCAlgorithm::CAxisConfig p_XAxisConfig,
                                        NCAlgorithm::CAxisConfig p_YAxisConfig,
                                        NCAlgorithm::CAxisConfig p_ZAxisConfig,
                                        NCAlgorithm::CAxisConfig p_AAxisConfig);
    void SignalLatestStartPos(int p_contourID, double p_natura);

private:
    // Pause and stop differ only in what they tell the parts.
    void HaltWorkParts(void (IWorkPart::*p_halt)());
    void StepWorkPart(bool p_forward, double p_speed, double p_length);
    // The plan failed before its end: the receiver closes what it opened and
    // stops the run, and the owner hears why.
    void FailPlan(const QString &p_reason);
    // The first part of the queue takes the planner's origin (unless it has
    // its own), axis configs and machine position: on the owner's thread,
    // before the run, as the simulator reads them on that thread while the
    // run goes on.
    void PlaceFirstPart();
    // A resumed or stepped part reads the record while it runs on the
    // planner's thread: it gets a copy of its own, which a later
    // SetRecoveryInfo on the owner's thread (the live record a pause or stop
    // leaves) does not change under it.
    void HandRecordTo(IWorkPart &p_part);
    void RunPlan();
    // Clones the queued parts as they stand before the plan runs them.
    void PrepareTimeEstimater(const PartList &p_queue);
    void StartTimeEstimater();
    void StopTimeEstimater();
    void ReleaseTimeEstimater();
    void ConnectDispatcherSignals();
    NCAlgorithm::ItemReceiver *m_receiver = nullptr;
    GroupList m_contourGroups;
    PartList m_workParts;
    PartList m_queue;
    std::shared_ptr<IWorkPart> m_currentPart;
    std::shared_ptr<CTubeDocument> m_document;
    bool m_simulate;
    WorkOrigin m_origin;
    NCAlgorithm::AxisConfigs m_axisConfigs{};
    CAxisCoord m_axisPos;
    bool m_laserOff = true;
    QThread m_thread;
    NCAlgorithm::RecoveryInfo m_recoveryInfo;
    NCAlgorithm::RecoveryInfo m_handedRecord;
    std::shared_ptr<WorkPartTimeEstimater> m_timeEstimater;
    mutable QMutex m_mutex;
    bool m_executed = false;
};
