#pragma once

#include "nc/IWorkPart.h"

// A work part that moves the machine instead of cutting: it owns one item id
// and emits only the item-start marker and its PLC sequence, which the
// virtual machine runs when the motion FIFO reaches it.  Pausing, stopping
// and stepping do nothing: the sequence runs on the machine side.
class MotionWorkPart : public IWorkPart
{
public:
    explicit MotionWorkPart(int p_sequence) : m_sequence(p_sequence) {}

    void Pause() override {}
    void Stop() override {}
    void StepForward(double, double) override {}
    void StepBackward(double, double) override {}
    // A negative id becomes 0.
    void SetFirstItemId(int p_id) override;
    std::pair<int, int> ItemIdRange() const override { return {m_id, m_id}; }

    int Id() const { return m_id; }

protected:
    // The item-start marker with the id, then the PLC sequence.
    void EmitSequenceItems();
    // The origin the recovery record keeps for this part; a zero origin,
    // added to the record, when it keeps none.
    void RestoreOriginFromRecord();
    // The end values: the start origin and machine position with their Y
    // replaced, and the axis configs that drive after the part.
    void SetEndValues(double p_originY, double p_axisY, const NCAlgorithm::AxisConfigs &p_configs);

private:
    int m_id = 0;
    int m_sequence;
};
