#pragma once

#include "geometry/AxisCoord.h"
#include "nc/AxisConfig.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <memory>
#include <utility>

struct CInterpItem;

namespace NCAlgorithm {
class ItemReceiver;
struct RecoveryInfo;
}

// The work origin of a tube placement: where the tube's zero lies on the
// machine, then the centre its rotation turns about; the recovery record
// keeps them in the same form.
using WorkOrigin = std::pair<CAxisCoord, CAxisCoord>;

// Step lengths and speeds of the step commands, by "GoForward_Speed",
// "GoForward_Length", "GoBack_Speed" and "GoBack_Length"; read as doubles by
// the work parts that step.
extern QMap<QString, QVariant> g_workPartStepSettings;

// One step of a work plan: the feed-in of the tube, the cutting at one feed
// position, a forward move, a feed, or the hand-over to the tail chuck.  It
// emits its items into the plan's receiver and knows the work origin, the
// axis configuration and the machine position at its start and at its end,
// so that the planner can chain the end of one part into the start of the
// next.  Held in std::shared_ptr; clones feed the time estimate.
class IWorkPart
{
public:
    // What the next Run does; the dispatcher keeps modes of its own
    // (NCDispatcherData::RunMode), numbered without restore.  Held as an int,
    // so that any number is a mode, one Run leaves alone when it names none.
    enum RunMode : int { RunStart = 0, RunResume = 1, RunRestore = 2, RunStepForward = 3, RunStepBackward = 4 };

    IWorkPart() = default;
    IWorkPart(const IWorkPart &) = default;
    IWorkPart &operator=(const IWorkPart &) = delete;
    virtual ~IWorkPart() = default;

    virtual void Start() = 0;
    virtual void Resume() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
    virtual void RestoreState() = 0;
    virtual void StepForward(double p_speed, double p_length) = 0;
    virtual void StepBackward(double p_speed, double p_length) = 0;
    virtual void SetEstimating(bool p_estimating) { m_estimating = p_estimating; }
    virtual bool IsEstimating() const { return m_estimating; }
    virtual void SetReceiver(NCAlgorithm::ItemReceiver *p_receiver) { m_receiver = p_receiver; }
    virtual NCAlgorithm::ItemReceiver *GetReceiver() const { return m_receiver; }
    // Hands the item to the receiver; dropped when there is none.
    virtual void EmitItem(const CInterpItem &p_item);
    virtual void SetFirstItemId(int p_id) = 0;
    // First and last item id the part owns.
    virtual std::pair<int, int> ItemIdRange() const = 0;
    virtual void SetOrigin(const WorkOrigin &p_origin);
    // The origin kept so far no longer counts as set: the next run's origin
    // replaces it.
    void ForgetOrigin() { m_originSet = false; }
    virtual void SetAxisConfigs(const NCAlgorithm::AxisConfigs &p_configs) { m_axisConfigs = p_configs; }
    virtual void SetEndOrigin(const WorkOrigin &p_origin) { m_endOrigin = p_origin; }
    virtual void SetEndAxisConfigs(const NCAlgorithm::AxisConfigs &p_configs) { m_endAxisConfigs = p_configs; }
    virtual void SetAxisPos(const CAxisCoord &p_position) { m_axisPos = p_position; }
    virtual std::shared_ptr<IWorkPart> Clone() const = 0;

    // Runs the part by its run mode; an unknown mode does nothing.
    void Run();

    void SetRecoveryInfo(NCAlgorithm::RecoveryInfo *p_info) { m_recoveryInfo = p_info; }
    NCAlgorithm::RecoveryInfo *GetRecoveryInfo() const { return m_recoveryInfo; }
    void SetRunMode(RunMode p_mode) { m_runMode = p_mode; }
    RunMode GetRunMode() const { return m_runMode; }

    const WorkOrigin &GetOrigin() const { return m_origin; }
    bool IsOriginSet() const { return m_originSet; }
    const NCAlgorithm::AxisConfigs &GetAxisConfigs() const { return m_axisConfigs; }
    const CAxisCoord &GetAxisPos() const { return m_axisPos; }
    const WorkOrigin &GetEndOrigin() const { return m_endOrigin; }
    const NCAlgorithm::AxisConfigs &GetEndAxisConfigs() const { return m_endAxisConfigs; }
    const CAxisCoord &GetEndAxisPos() const { return m_endAxisPos; }

protected:
    void SetEndAxisPos(const CAxisCoord &p_position) { m_endAxisPos = p_position; }

private:
    WorkOrigin m_endOrigin;
    NCAlgorithm::AxisConfigs m_endAxisConfigs{};
    CAxisCoord m_axisPos;
    CAxisCoord m_endAxisPos;
    NCAlgorithm::ItemReceiver *m_receiver = nullptr;
    NCAlgorithm::RecoveryInfo *m_recoveryInfo = nullptr;
    RunMode m_runMode = RunStart;
    WorkOrigin m_origin;
    NCAlgorithm::AxisConfigs m_axisConfigs{};
    bool m_originSet = false;
    bool m_estimating = false;
};
