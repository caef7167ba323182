#pragma once

#include "nc/IWorkPart.h"
#include "nc/NCDispatcherEx.h"

// Cuts the contours that lie within reach at one feed position: its own
// dispatcher turns them into jumps, PLC sequences and interpolated motion.
// It owns one item id per dispatched item.  Pausing and stopping only set
// the receiver's stop flag, which the dispatcher's run polls, so they are
// safe from another thread while the part runs.
class NCCutWorkPart : public IWorkPart
{
public:
    NCCutWorkPart() = default;
    // A copy with a copy of the dispatcher, for the time estimate.
    NCCutWorkPart(const NCCutWorkPart &p_other);

    void Start() override;
    void Resume() override;
    void Pause() override;
    void Stop() override;
    void RestoreState() override;
    void StepForward(double p_speed, double p_length) override;
    void StepBackward(double p_speed, double p_length) override;
    void SetEstimating(bool p_estimating) override;
    void SetReceiver(NCAlgorithm::ItemReceiver *p_receiver) override;
    void SetFirstItemId(int p_id) override;
    std::pair<int, int> ItemIdRange() const override;
    // The tube's rotation axis runs through the centre, along +Y.
    void SetOrigin(const WorkOrigin &p_origin) override;
    void SetAxisConfigs(const NCAlgorithm::AxisConfigs &p_configs) override;
    void SetAxisPos(const CAxisCoord &p_position) override;
    std::shared_ptr<IWorkPart> Clone() const override;

    NCAlgorithm::NCDispatcherEx &Dispatcher() { return m_dispatcher; }
    const NCAlgorithm::NCDispatcherEx &Dispatcher() const { return m_dispatcher; }

private:
    // Where the machine stood and how far it got, from the recovery record.
    void GiveMachineProgress();
    void SetEndValuesAfterRun();

    NCAlgorithm::NCDispatcherEx m_dispatcher;
};
