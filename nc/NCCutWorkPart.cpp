/*
 * Runs a cut through the part's own dispatcher and keeps the base class and that dispatcher in
 * step. The setters for the receiver, origin, axis configs, axis position and estimating store the
 * value in the base and then pass it on in the form the dispatcher needs. Resuming, restoring and
 * stepping first hand over the progress kept in the recovery record, and both full runs finish by
 * setting the end values.
 */
#include "nc/NCCutWorkPart.h"

#include "nc/RecoveryInfo.h"

#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

NCCutWorkPart::NCCutWorkPart(const NCCutWorkPart &p_other)
    : IWorkPart(p_other), m_dispatcher(p_other.m_dispatcher)
{
}

void NCCutWorkPart::Start()
{
    m_dispatcher.Start();
    // Must follow the run, because the end position is asked from the dispatcher.
    SetEndValuesAfterRun();
}

void NCCutWorkPart::Resume()
{
    GiveMachineProgress();
    m_dispatcher.Resume();
    SetEndValuesAfterRun();
}

void NCCutWorkPart::Pause()
{
    m_dispatcher.StopOutput();
}

void NCCutWorkPart::Stop()
{
    m_dispatcher.StopOutput();
}

void NCCutWorkPart::RestoreState()
{
    NCAlgorithm::RecoveryInfo *record = GetRecoveryInfo();
    if (!record)
        return;
    // The item ids live in the dispatcher, so SetFirstItemId has to come before this: the first id
    // selects the recorded origin. SetOrigin also sets up the dispatcher's coordinate functions
    // again.
    SetOrigin(record->workPartOrigins[ItemIdRange().first]);
    GiveMachineProgress();
    m_dispatcher.SetResumePosition(record->LatestContourIndex, record->LatestContourNatura);
    m_dispatcher.RestoreDeformations(record->dynamicResults);
    m_dispatcher.MarkRestored();
}

void NCCutWorkPart::StepForward(double p_speed, double p_length)
{
    GiveMachineProgress();
    m_dispatcher.StepForward(p_speed, p_length);
}

void NCCutWorkPart::StepBackward(double p_speed, double p_length)
{
    GiveMachineProgress();
    m_dispatcher.StepBackward(p_speed, p_length);
}

void NCCutWorkPart::SetEstimating(bool p_estimating)
{
    IWorkPart::SetEstimating(p_estimating);
    m_dispatcher.SetSimulate(p_estimating);
}

void NCCutWorkPart::SetReceiver(NCAlgorithm::ItemReceiver *p_receiver)
{
    IWorkPart::SetReceiver(p_receiver);
    m_dispatcher.SetReceiver(p_receiver);
}

void NCCutWorkPart::SetFirstItemId(int p_id)
{
    m_dispatcher.SetFirstItemId(p_id);
}

std::pair<int, int> NCCutWorkPart::ItemIdRange() const
{
    return m_dispatcher.ItemIdRange();
}

void NCCutWorkPart::SetOrigin(const WorkOrigin &p_origin)
{
    IWorkPart::SetOrigin(p_origin);
    const CAxisCoord &origin = p_origin.first;
    const CAxisCoord &centre = p_origin.second;
    // The axis is given relative to the work origin: a centre at X 105 with the origin at X 100
    // puts it at X 5. Y can be 0 because the line runs along Y.
    const gp_Ax1 rotationAxis(gp_Pnt(centre[CAxisCoord::X] - origin[CAxisCoord::X], 0.0,
                                     centre[CAxisCoord::Z] - origin[CAxisCoord::Z]),
                              gp_Dir(0.0, 1.0, 0.0));
    m_dispatcher.InitCoordFunctions(origin, rotationAxis);
}

void NCCutWorkPart::SetAxisConfigs(const NCAlgorithm::AxisConfigs &p_configs)
{
    IWorkPart::SetAxisConfigs(p_configs);
    m_dispatcher.SetAxisConfigs(p_configs);
}

void NCCutWorkPart::SetAxisPos(const CAxisCoord &p_position)
{
    IWorkPart::SetAxisPos(p_position);
    m_dispatcher.SetAxisPos(p_position);
}

std::shared_ptr<IWorkPart> NCCutWorkPart::Clone() const
{
    return std::make_shared<NCCutWorkPart>(*this);
}

// Without a recovery record the dispatcher keeps the stop position and progress it already has.
void NCCutWorkPart::GiveMachineProgress()
{
    const NCAlgorithm::RecoveryInfo *record = GetRecoveryInfo();
    if (!record)
        return;
    // The interruption's position is where the search for the machine's
    // place on the path starts; the run itself starts from where the
    // machine is now, which the planner gave as the axis position.
    m_dispatcher.SetStopPosition(record->recordedPosition);
    m_dispatcher.SetMachineProgress(record->ContourIndex, record->ItemIndex);
}

void NCCutWorkPart::SetEndValuesAfterRun()
{
    // A cut leaves the origin and axis configs as they were, so only the axis position differs at
    // the end.
    SetEndOrigin(GetOrigin());
    SetEndAxisPos(m_dispatcher.GetEndPosition());
    SetEndAxisConfigs(GetAxisConfigs());
}
