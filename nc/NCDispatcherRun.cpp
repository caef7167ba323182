/*
 * Turns a planned list of contours into the ordered stream of markers and motion items that a
 * receiver gets. RunItems takes the list in pairs, a jump slot followed by its contour, and for
 * each pair settles the deformation, jumps to the start of the path, emits the PLC and work-part
 * markers and interpolates the cut. The run state carries the axis position from one move to the
 * next, so every jump starts where the previous move ended. The deformation has to be set on the
 * coordinate function before a start point is converted to axes, or the jump would aim at the
 * wrong place. What outlasts a run is kept in members: the feed offset, the pierce flag, the end
 * position and the deformation of each item.
 */
#include "nc/NCDispatcherEx.h"

#include "Graph/TubeContour.h"
#include "geometry/AxisCoord.h"
#include "geometry/EdgeCurveHelpers.h"
#include "geometry/TubeCore.h"
#include "nc/DirectInterpolater.h"
#include "nc/InpterpDataReceiver.h"
#include "nc/ItemReceiver.h"
#include "nc/RecoveryItemProperties.h"
#include "nc/TubePointJumper.h"
#include "params/ParaLiveValues.h"
#include "params/ParaOwnerThread.h"
#include "params/ParaValueLock.h"

#include <cmath>

namespace NCAlgorithm {

namespace {

// "Hardware.ZF Connect Type" of a follower inside the card: the card moves
// Z itself, so jumps lift and descend, and the cut runs at the follow height.
constexpr int FollowerInsideCard = 2;
// A turn of the tube smaller than this is no turn.
constexpr double RotationTolerance = 0.00001;
constexpr double FlipSideStepTolerance = 0.5;

// Codes of the work-part sequences.
constexpr int StandardEnd = 0;
constexpr int TubeFlipActionStart = 6;
constexpr int TubeFlipActionEnd = 7;

// A layer number outside 0 to LayerCount - 1 falls back to layer 0, so the result can be used as
// an index without a further check.
int ProcessLayer(const CTubeContour &p_contour)
{
    const int layer = p_contour.GetLayer();
    return layer >= 0 && layer < LayerCount ? layer : 0;
}

void EmitMarker(ItemReceiver *p_receiver, CInterpItem::Type p_type, int p_value)
{
    p_receiver->AddItem(CInterpItem::MakeMarker(p_type, p_value));
}

std::vector<std::pair<double, double>> CurvePoints(const ParaCurve &p_curve)
{
    std::vector<std::pair<double, double>> points;
    for (const std::pair<int, int> &point : p_curve)
        points.emplace_back(point.first, point.second);
    return points;
}

// The four laser curves of a layer over the path speed.
struct LaserCurves
{
    FollowCurve pwm;
    FollowCurve frequency;
    FollowCurve arcPwm;
    FollowCurve arcFrequency;
};

// p_frequencyFollows: the layer's "Enable Dynamic Frequency Adjust" as the
// card can honour it.
LaserCurves LayerCurves(const CLayerPara &p_layer, bool p_frequencyFollows)
{
    const CLayerStage &cut = p_layer.m_stages[LayerStageCut];
    const double speed = p_layer.m_cutSpeed;
    const std::vector<std::pair<double, double>> pwmPoints = CurvePoints(p_layer.m_pwmCurve);
    const std::vector<std::pair<double, double>> frequencyPoints = CurvePoints(p_layer.m_frequencyCurve);
    // With curve craft off the arc values equal the ordinary ones, so the arc curves come out the
    // same as the straight ones.
    const double arcPwm = cut.curveCraftOn ? cut.curvePwm : cut.pwm;
    const double arcFrequency = cut.curveCraftOn ? cut.curveFrequency : cut.frequency;
    LaserCurves curves;
    curves.pwm = BuildFollowCurve(p_layer.m_dynamicPwmAdjust, pwmPoints, speed, cut.pwm);
    curves.frequency = BuildFollowCurve(p_frequencyFollows, frequencyPoints, speed, cut.frequency);
    curves.arcPwm = BuildFollowCurve(p_layer.m_dynamicPwmAdjust, pwmPoints, speed, arcPwm);
    curves.arcFrequency =
        BuildFollowCurve(p_frequencyFollows, frequencyPoints, speed, arcFrequency);
    return curves;
}

// A point-only path has no edges to evaluate, so its stored point is the start. Any other path
// must not be empty; RunItems skips empty ones before it calls this.
TubeCoord StartCoord(const NCCutPath &p_path)
{
    if (p_path.pointOnly)
        return p_path.point;
    return p_path.path.TubeCoordAt(p_path.path.StartParam());
}

// How far the part reaches below where its cut began, in Y.
double AfterCutYDistance(const CTubeEdgeList &p_path)
{
    // With a start at Y 120 and a box from Y 100 to 150 the result is 20: only the reach towards
    // lower Y counts.
    const double firstY = p_path.PointAt(p_path.StartParam()).Y();
    double xmin, ymin, zmin, xmax, ymax, zmax;
    p_path.BoundingBox().Get(xmin, ymin, zmin, xmax, ymax, zmax);
    return std::abs(firstY - ymin);
}

// The pulses not yet emitted, rounded, so that the plan's last cut ends
// exactly where the counted positions say.
void FlushPulseRemainders(ItemReceiver *p_receiver)
{
    // The pointer leads to the receiver's own remainders, so zeroing them here keeps the flushed
    // pulses from being counted again.
    double *remainders = p_receiver->GetCompPulse();
    std::array<int, 4> pulses{};
    for (size_t axis = 0; axis < pulses.size(); ++axis) {
        // Rounds to the nearest pulse, halves upwards: 0.5 gives 1, -0.5 gives 0 and -0.6 gives
        // -1.
        pulses[axis] = int(std::floor(remainders[axis] + 0.5));
        remainders[axis] = 0.0;
    }
    p_receiver->AddItem(CInterpItem::MakeMotion(pulses));
}

// Without the advanced FIFO the card cannot follow a changing frequency: the
// layer's flag is cleared, by the thread that owns the parameters; this run
// goes on without it.  The flag is read under its block's lock, as the
// owner may write it meanwhile.
bool FrequencyFollowsSpeed(int p_layerIndex)
{
    CLayerPara &layer = *GetLayerPara(p_layerIndex);
    const bool wanted = SnapshotParaValue(layer.m_dynamicFrequencyAdjust);
    if (!wanted || SnapshotParaValue(GetHardPara()->m_enableAdvancedFifoMode))
        return wanted;
    // The lambda refers to the live layer and not to a local copy. The caller gets false directly,
    // so this run does not depend on when the owner performs the write.
    WriteBackOnParaOwner([&layer] { AssignParaValue(layer.m_dynamicFrequencyAdjust, false); });
    return false;
}

} // namespace

// The marker goes first so that the motion after it counts under the slot's id. The jump starts at
// the position in the run state and leaves the target there, which lets several calls be chained;
// the jump configs must be set before the first one.
void NCDispatcherEx::JumpTo(DispatchRunState &p_run, int p_slotId, const CAxisCoord &p_target) const
{
    const CSysPara &sys = *GetSysPara();
    EmitMarker(p_run.receiver, CInterpItem::ItemStart, p_slotId);
    CTubePointJumper jumper(p_run.jumpConfigs, sys.m_jumpSpeed, sys.m_jumpAcc,
                            sys.m_jumpAcc * double(sys.m_accRatio), m_interpCycle, m_maxPulsePerCycle,
                            m_jumpFlag);
    jumper.SetAxisCoords(p_run.machine, p_target);
    jumper.Execute(p_run.receiver, &p_run.jumpProfiles);
    p_run.machine = p_target;
}

// The list is taken by value: paths built here stay in this copy, and only a newly assigned
// deformation is carried back to m_items.
void NCDispatcherEx::RunItems(std::vector<NCDispatchItem> p_items, ItemReceiver *p_receiver,
                              bool p_simulate)
{
    if (!p_receiver)
        return;
    CSysPara &sys = *GetSysPara();
    const CHardPara &hard = *GetHardPara();
    const int tubeType = m_tubeCore ? m_tubeCore->Type() : NoneTube;
    const bool flipSide = hard.m_enableTubeFlipSideAction;
    // A round tube may be cut on without the flip-side arrangement.
    const bool roundWithoutFlip = tubeType == CircleTube && hard.m_enableCircleTubeFlipSideAction;
    const bool followerInCard = hard.m_zfConnectType == FollowerInsideCard;

    DispatchRunState run;
    run.receiver = p_receiver;
    run.simulate = p_simulate;
    run.machine = m_startPosition;
    run.coord = m_cutCoordFunction;
    run.feedOffsetAtStart = m_feedOffset;
    // Fixed for the whole run: a cut-off below may change m_feedOffset, but that moves the limit
    // only for the next run. An offset of 100 and a distance of 50 give 150.
    const double flipLimitY = run.feedOffsetAtStart + hard.m_tubeFlipClutchDistanceCutHead;

    bool started = false;
    // An unpaired last item is not cut: five items give the pairs 0-1 and 2-3. An empty list goes
    // straight to the closing markers.
    for (size_t k = 0; k + 1 < p_items.size() && !p_receiver->IsStopped(); k += 2) {
        const NCDispatchItem &slot = p_items[k];
        NCDispatchItem &item = p_items[k + 1];
        const CTubeContour &contour = *item.contour;
        if (k + 3 >= p_items.size())
            WriteItemProperty(unsigned(item.id), "IsPartsEnd", contour.IsPartsEndContour());

        // The current deformation applies unless the item belongs to a face that has its own
        // entry.
        run.deform = m_currentDeform;
        if (item.flags & NCDispatchItem::FaceDeformation) {
            const auto face = m_faceDeforms.find(item.faceIndex);
            if (face != m_faceDeforms.end())
                run.deform = face->second;
        }
        run.coord.SetCurrentTubeDeform(run.deform);

        const int layerIndex = ProcessLayer(contour);
        CLayerPara &layer = *GetLayerPara(layerIndex);
        const CLayerStage &cutStage = layer.m_stages[LayerStageCut];
        run.cutConfigs = LayerCutAxisConfigs(layerIndex);
        run.jumpConfigs = JumpAxisConfigs();
        const LaserCurves curves = LayerCurves(layer, FrequencyFollowsSpeed(layerIndex));

        TubeCoord start;
        {
            const CutPathLock lock;
            if (!item.built) {
                BuildCutPath(m_tubeCore, m_cutProfiles, item.contour, true, item.cutPath);
                item.built = true;
            }
            // Skipped before anything is emitted, so the machine position and the started flag
            // stay as the last cut left them.
            if (!item.cutPath.pointOnly && item.cutPath.path.IsEmpty())
                continue;
            start = StartCoord(item.cutPath);
        }

        if (started) {
            // A pair skipped for its empty path can stand directly before this one, hence the
            // check before its path is measured.
            const NCDispatchItem &previous = p_items[k - 1];
            if (!previous.cutPath.pointOnly && !previous.cutPath.path.IsEmpty()) {
                const unsigned id = unsigned(previous.id);
                WriteItemProperty(id, "IsCutDown", previous.contour->IsCutOff());
                WriteItemProperty(id, "IsPartsEnd", previous.contour->IsPartsEndContour());
                WriteItemProperty(id, "AfterCutYDist", AfterCutYDistance(previous.cutPath.path));
            }
            EmitMarker(p_receiver, CInterpItem::PlcStandardClose, layerIndex);
        }

        if (slot.zeroTail || item.zeroTail)
            ZeroTailJump(run, slot, item, start, layerIndex);

        // A probe that returns false ends the run at once: the closing markers are not sent and
        // m_endPosition keeps its earlier value.
        if (!followerInCard && sys.m_enableDynamicAdjust && (item.flags & NCDispatchItem::ProbeBefore) &&
            !item.deformationAssigned && !ProbeDeformation(run, slot, item, layerIndex))
            return;
        if (!followerInCard && (item.flags & NCDispatchItem::FaceDeformation) && !item.deformationAssigned)
            ProbeFace(run, slot, item);
        if (sys.m_enableSingleSidedCenter && tubeType == RectangleTube && !contour.IsCutOff())
            ApplySingleSidedCentre(run, item);

        // Stored in m_items too, because a resumed run copies its list from there and then finds
        // the deformation already assigned. A simulated run stores nothing, so it leaves the plan
        // as it was.
        if (!item.deformationAssigned && !p_simulate) {
            item.deformation = run.deform;
            item.deformationAssigned = true;
            const int own = IndexOfId(item.id);
            if (own >= 0) {
                m_items[size_t(own)].deformation = run.deform;
                m_items[size_t(own)].deformationAssigned = true;
            }
        }
        emit SignalDynamicAdjustResult(item.id, item.deformation.X(), item.deformation.Y());
        // From here on, conversions must use the item's own deformation, which may differ from the
        // one set at the top of the loop.
        run.coord.SetCurrentTubeDeform(item.deformation);

        // The follow position is found at the reference point first. The machine then stands
        // there, so the turn below is measured from that point.
        if (!followerInCard && item.cutPath.fixedHeight) {
            JumpTo(run, slot.id, run.coord.TubeCoord2AxisCoord(item.cutPath.fixedHeightReference));
            EmitMarker(p_receiver, CInterpItem::PlcFindFollowPos, layerIndex);
            EmitMarker(p_receiver, CInterpItem::PlcStandardClose, layerIndex);
        }

        const CAxisCoord target = run.coord.TubeCoord2AxisCoord(start);
        const double turn = NormalizeAngle(target[CAxisCoord::A] - run.machine[CAxisCoord::A]);
        if (std::abs(turn) > RotationTolerance) {
            if (flipSide && !roundWithoutFlip)
                EmitMarker(p_receiver, CInterpItem::WorkPartPlc, TubeFlipActionStart);
        } else {
            if (k > 0)
                WriteItemProperty(unsigned(p_items[k - 1].id), "IsBAxisMove", false);
            if (flipSide && run.machine[CAxisCoord::Y] > flipLimitY)
                EmitMarker(p_receiver, CInterpItem::WorkPartPlc, TubeFlipActionEnd);
        }

        CAxisCoord traverse = target;
        // Three moves: lift, traverse at that height, descend. The lift is measured from the
        // target and not from the present height: with target Z 10, lift height 20 and follow
        // height 1, the head goes to 30, crosses, and comes down to 11, or to 10 when a simulation
        // runs without the follower in the card.
        if (followerInCard || p_simulate) {
            CAxisCoord lift = run.machine;
            lift[CAxisCoord::Z] = target[CAxisCoord::Z] + cutStage.liftHeight;
            JumpTo(run, slot.id, lift);
            traverse[CAxisCoord::Z] = run.machine[CAxisCoord::Z];
            JumpTo(run, slot.id, traverse);
            CAxisCoord descend = target;
            if (followerInCard)
                descend[CAxisCoord::Z] = target[CAxisCoord::Z] + cutStage.followHeight;
            JumpTo(run, slot.id, descend);
        } else {
            // Z keeps its present value here; only the other axes are moved to the target.
            traverse[CAxisCoord::Z] = run.machine[CAxisCoord::Z];
            JumpTo(run, slot.id, traverse);
        }
        // Only Y is read from this position before the end of the cut replaces it, and Y is the
        // same in the traverse and the descent.
        run.machine = traverse;

        if (flipSide) {
            if (contour.IsXYPlaneCut()) {
                EmitMarker(p_receiver, CInterpItem::WorkPartPlc, TubeFlipActionEnd);
            } else {
                // A point has no extent to vary (and no samples to look at).
                const bool varies = !item.cutPath.pointOnly &&
                                    VariesInXAndZ(item.cutPath.path, FlipSideStepTolerance);
                const bool cutOff = contour.IsCutOff();
                if ((varies && !roundWithoutFlip) || cutOff) {
                    EmitMarker(p_receiver, CInterpItem::WorkPartPlc, TubeFlipActionStart);
                    // Read as the starting offset by the next run.
                    if (cutOff)
                        m_feedOffset = run.machine[CAxisCoord::Y];
                } else if (run.machine[CAxisCoord::Y] > flipLimitY) {
                    EmitMarker(p_receiver, CInterpItem::WorkPartPlc, TubeFlipActionEnd);
                }
            }
        }

        if (item.cutPath.fixedHeight) {
            EmitMarker(p_receiver, CInterpItem::PlcEdgeCut, layerIndex);
        } else {
            // A resume in the middle of a cut clears the flag, which leaves out one pierce; it is
            // set again so that the contours after it are pierced as usual. A fixed-height cut
            // neither pierces nor touches the flag.
            if (m_pierce)
                EmitMarker(p_receiver, CInterpItem::PlcPierce, layerIndex);
            else
                m_pierce = true;
            EmitMarker(p_receiver, CInterpItem::PlcStandardCut, layerIndex);
        }
        started = true;

        // Outside the cut-path lock (nc/CutPathLock.h): the path, its
        // profiles and the coordinates are this dispatcher's own.
        TubeCoord end;
        {
            CInpterpDataReceiver data(run.cutConfigs, m_maxPulsePerCycle, p_receiver, cutStage.curveCraftOn);
            data.AddCraftEvents(item.cutPath.craftEvents);
            data.SetPWMCurve(curves.pwm);
            data.SetFreqCurve(curves.frequency);
            data.SetArcPWMCurve(curves.arcPwm);
            data.SetArcFreqCurve(curves.arcFrequency);
            data.SetLaserEnable(!m_laserOff);
            DirectInterpolater interpolater(run.cutConfigs, layer.m_cutSpeed, sys.m_cutAcc,
                                            sys.m_cutAcc * double(sys.m_accRatio), m_interpCycle, 1.0);
            // Sent after the pierce and cut markers, so all that came before counts under the
            // slot's id. A resume relies on this to tell a stop in the approach or pierce from a
            // stop in the cut.
            EmitMarker(p_receiver, CInterpItem::ItemStart, item.id);
            if (item.cutPath.pointOnly) {
                end = item.cutPath.point;
            } else {
                interpolater.Execute(item.cutPath.path, item.cutPath.velocityBounds, &run.coord, &data);
                end = interpolater.GetInterpEndPos();
            }
        }
        // The next jump starts from here. With the follower in the card the head rides at the
        // follow height above the path, so that height is added as it was for the descent.
        run.machine = run.coord.TubeCoord2AxisCoord(end);
        if (followerInCard)
            run.machine[CAxisCoord::Z] += cutStage.followHeight;
    }

    // In other runs the remainders stay with the receiver.
    if (m_lastCut)
        FlushPulseRemainders(p_receiver);
    if (flipSide)
        EmitMarker(p_receiver, CInterpItem::WorkPartPlc, TubeFlipActionStart);
    // Equals the start position when nothing was cut. This and the end marker are also reached
    // when the receiver was stopped.
    m_endPosition = run.machine;
    EmitMarker(p_receiver, CInterpItem::WorkPartPlc, StandardEnd);
}

} // namespace NCAlgorithm
