#pragma once

#include "nc/CutPathLock.h"
#include "nc/DispatchRunState.h"
#include "nc/FollowCurve.h"
#include "nc/NCDispatcherData.h"

#include <Bnd_Box.hxx>
#include <gp_Ax1.hxx>
#include <gp_Pnt.hxx>

#include <QObject>

#include <map>
#include <memory>
#include <utility>
#include <vector>

class CContourGroup;
class CTubeContour;

namespace NCAlgorithm {

class ItemReceiver;

// Turns the contours cut at one feed position of the tube into the item
// stream of the machine: jumps between contours, PLC-sequence items, one
// motion item per interpolation cycle along every contour and the craft
// events along each path.  Set up with the document, the contour groups, the
// first item id, the coordinate functions, the axis configurations, the
// start position and the receiver; then run as a start, a resume or a step.
// Copying copies every value; the QObject part of a copy is fresh.
class NCDispatcherEx : public QObject, private NCDispatcherData
{
    Q_OBJECT

public:
    NCDispatcherEx();
    NCDispatcherEx(const NCDispatcherEx &p_other);
    NCDispatcherEx &operator=(const NCDispatcherEx &p_other);
    ~NCDispatcherEx() override;

    // Setup and input.
    void Setup(CTubeDocument *p_document, bool p_jumpFlag, bool p_simulate);
    void SetContourGroups(const std::vector<std::shared_ptr<CContourGroup>> &p_groups);
    void SetContourGroupIds(const std::vector<QString> &p_ids);
    // Negative ids read 0; odd ids are rounded up to the next even one.
    void SetFirstItemId(int p_id);
    // First and last item id; (-1, -1) for an empty list.
    std::pair<int, int> ItemIdRange() const;
    void SetReceiver(ItemReceiver *p_receiver) { m_receiver = p_receiver; }
    void SetAxisPos(const CAxisCoord &p_position) { m_startPosition = p_position; }
    CAxisCoord GetAxisPos() const { return m_startPosition; }
    void SetStopPosition(const CAxisCoord &p_position) { m_stopPosition = p_position; }
    CAxisCoord GetStopPosition() const { return m_stopPosition; }
    void SetFeedOffset(double p_offset) { m_feedOffset = p_offset; }
    double GetFeedOffset() const { return m_feedOffset; }
    void SetAxisConfigs(const AxisConfigs &p_configs) { m_axisConfigs = p_configs; }
    void SetSimulate(bool p_simulate) { m_simulate = p_simulate; }
    void SetLaserOffFlag(bool p_off) { m_laserOff = p_off; }
    void SetLastCut(bool p_lastCut) { m_lastCut = p_lastCut; }
    void SetZeroTailStarted(bool p_started) { m_zeroTailStarted = p_started; }
    void SetMachineProgress(int p_itemId, int p_itemCount);
    void SetMachineItemId(int p_id) { m_machineItemId = p_id; }
    int GetMachineItemId() const { return m_machineItemId; }
    void SetMachineItemCount(int p_count) { m_machineItemCount = p_count; }
    int GetMachineItemCount() const { return m_machineItemCount; }
    void SetResumePosition(int p_itemId, double p_natura);
    void SetInterpCycle(double p_seconds) { m_interpCycle = p_seconds; }
    double GetInterpCycle() const { return m_interpCycle; }
    void SetMaxPulsePerCycle(int p_pulses) { m_maxPulsePerCycle = p_pulses; }
    int GetMaxPulsePerCycle() const { return m_maxPulsePerCycle; }
    void InitCoordFunctions(const CAxisCoord &p_origin, const gp_Ax1 &p_rotationAxis);
    const TubeCoordFunction &CutCoordFunction() const { return m_cutCoordFunction; }

    // Runs.  Every failure is a std::exception thrown to the caller.
    void Start();
    void Resume();
    void StepForward(double p_speed, double p_length);
    void StepBackward(double p_speed, double p_length);
    // Safe from any thread: asks the run in progress to stop.
    void StopOutput();
    // After the owner restored progress, resume position and deformations
    // from a recovery record: the next resume or step prepares first.
    void MarkRestored();
    void RestoreDeformations(const std::map<int, gp_XY> &p_deformations);

    // Queries.
    Bnd_Box CutBoundingBox() const;
    std::map<int, std::vector<std::shared_ptr<CTubeContour>>> ItemContourMap() const;
    gp_Pnt FirstCutPoint() const;
    gp_Pnt LastCutPoint() const;
    gp_XY GetItemDeform(int p_id) const;
    // The query coordinate function with the item's deformation applied;
    // null for an id outside the list or before InitCoordFunctions.  A copy
    // of the calling thread's own, valid until that thread's next call.
    TubeCoordFunction *TubeCoordFunctionForItem(int p_id);
    const std::vector<NCDispatchItem> &Items() const { return m_items; }
    CAxisCoord GetEndPosition() const { return m_endPosition; }
    gp_XY CurrentDeform() const { return m_currentDeform; }
    const std::map<int, gp_XY> &FaceDeforms() const { return m_faceDeforms; }
    int CurrentItemId() const { return m_currentItemId; }
    double CurrentNatura() const { return m_currentNatura; }
    int ResumeItemId() const { return m_resumeItemId; }
    double ResumeNatura() const { return m_resumeNatura; }
    bool PierceNext() const { return m_pierce; }

    // The path cut for one contour.  p_forward false (stepping backwards)
    // gives the path reversed and without events.  The path follows
    // p_profiles (the dispatcher's own); the first form makes them afresh
    // from p_tube.  p_tube is only read.
    static void BuildCutPath(CTubeCore *p_tube, std::shared_ptr<CTubeContour> p_contour,
                             bool p_forward, NCCutPath &p_out);
    static void BuildCutPath(CTubeCore *p_tube, const std::shared_ptr<CutSectionProfiles> &p_profiles,
                             std::shared_ptr<CTubeContour> p_contour, bool p_forward, NCCutPath &p_out);
    static NCCutPath TrimCutPath(const NCCutPath &p_path, double p_natura);

    // The axis configs with every velocity capped so that no axis needs
    // more than the maximum pulses per cycle minus one in a cycle.
    AxisConfigs CutAxisConfigs() const;
    // CutAxisConfigs with the rotation axis's jump limits.
    AxisConfigs JumpAxisConfigs() const;
    // CutAxisConfigs with the rotation limited to the layer's "General.Curve
    // Max Rotate Speed": the configs a contour of that layer is cut with.
    AxisConfigs LayerCutAxisConfigs(int p_layer) const;

    // The generation run over a copy of (part of) the item list.
    void RunItems(std::vector<NCDispatchItem> p_items, ItemReceiver *p_receiver, bool p_simulate);

    // Section deformation and zero tail.
    void PlanDynamicAdjust();
    // Throws std::exception when a contour spans the whole zero-tail window.
    void DetectZeroTail();
    // Where the machine stands: (item id, natura on its path), id -1 when
    // the position lies on no item of this dispatcher.
    std::pair<int, double> FindCurrentPosition();

signals:
    void SignalDisplayManuingShape(const void *p_obj);
    void SignalDynamicAdjustResult(int p_contourID, double p_deformX, double p_deformY);
    void SignalLatestStartPos(int p_contourID, double p_natura);

private:
    void BuildItems();
    void AssignFaceIndex(NCDispatchItem &p_item) const;
    void NumberItems();
    void RunInMode(RunMode p_mode);
    void Run();
    // The first (or last) point of the path cut for the contour; the point
    // of a point contour, the origin for an empty path.
    gp_Pnt CutPathEnd(const std::shared_ptr<CTubeContour> &p_contour, bool p_atEnd) const;
    void ResumeRun();
    void StepForwardRun();
    void StepBackwardRun();
    void RunStep(const std::vector<NCDispatchItem> &p_list);
    // Where a resume or step begins, kept as the current position; after a
    // restore the probes and the zero tail are planned first.
    std::pair<int, double> EnterCurrentPosition();
    // FindCurrentPosition from the machine's progress and stop position.  A
    // stop on a jump slot lies before the contour that follows it.
    std::pair<int, double> PositionFromMachineProgress();
    // The machine's progress, not a step, gives the position, and it stopped
    // on a jump slot: in the jump to a contour or in its pierce.
    bool MachineStoppedInApproach() const;
    // The natura of motion item p_index of the cut of p_rest, -1 when the cut
    // has fewer items.
    double NaturaOfMotionItem(const NCDispatchItem &p_item, const TubeCoordFunction &p_coord,
                              const NCCutPath &p_rest, int p_index) const;
    // Whether a step walk stops before pair p_pair of p_list at zero tail.
    bool ZeroTailStopsStep(const std::vector<NCDispatchItem> &p_list, size_t p_pair,
                           bool p_forward) const;

    // Steps of the generation run for one pair (jump slot, contour item).
    // The zero-tail jump: type 3 item, jump over the contour's start point
    // with the tube at its origin angle, "ZeroTailModeStart".
    void ZeroTailJump(DispatchRunState &p_run, const NCDispatchItem &p_slot,
                      const NCDispatchItem &p_contour, const TubeCoord &p_start, int p_layer);
    // The deformation probe before a contour; false when the run was
    // stopped while it waited for the measurement (the run then ends at once).
    bool ProbeDeformation(DispatchRunState &p_run, const NCDispatchItem &p_slot,
                          const NCDispatchItem &p_contour, int p_layer);
    void ProbeFace(DispatchRunState &p_run, const NCDispatchItem &p_slot,
                   const NCDispatchItem &p_contour);
    void ApplySingleSidedCentre(DispatchRunState &p_run, const NCDispatchItem &p_contour);
    // A type 3 item with p_slotId, then a jump from the run's machine
    // position to p_target, which becomes the machine position.
    void JumpTo(DispatchRunState &p_run, int p_slotId, const CAxisCoord &p_target) const;

    // Index in the item list of the item with that id, -1 when none.
    int IndexOfId(int p_id) const;
};

// The laser curve of a process layer over the path speed: with p_enabled one
// point (speed % x cut speed, value % x base) per stored pair, else the
// single point (cut speed, base).
FollowCurve BuildFollowCurve(bool p_enabled, const std::vector<std::pair<double, double>> &p_points,
                             double p_cutSpeed, double p_base);

// The box of everything the groups cut in the document (lead-ins left out).
Bnd_Box ComputeDocumentCutBox(CTubeDocument *p_document,
                              const std::vector<std::shared_ptr<CContourGroup>> &p_groups);
Bnd_Box ComputeDocumentCutBoxByIds(CTubeDocument *p_document, const std::vector<QString> &p_groupIds);

} // namespace NCAlgorithm
