#pragma once

#include "nc/ItemReceiver.h"

class IInterpItemQueue;
struct CHardPara;

// The receiver through which a machining plan reaches the machine: every item
// goes to the machine's item queue, and a plan is opened and closed on the
// machine's side.  One process-wide instance, g_vmItemReceiver, constant-
// initialised so that it exists before any start-up code runs; the program
// registers its virtual machine as the queue at start-up.
class VMItemReceiver : public NCAlgorithm::ItemReceiver
{
public:
    constexpr explicit VMItemReceiver(IInterpItemQueue *p_queue) : m_queue(p_queue) {}

    void SetItemQueue(IInterpItemQueue *p_queue) { m_queue = p_queue; }
    IInterpItemQueue *ItemQueue() const { return m_queue; }

    // With "Hardware.ZF Connect Type" 2 the follower counts Z the other way
    // round, so the Z pulses of every item are negated on the way.
    void AddItem(const CInterpItem &p_item) override;
    // Opens a plan on the machine and empties its queue.  Throws
    // MissingService without a registered queue, std::runtime_error with an
    // interpolation cycle that is not positive; the machine is left as it
    // was then.
    void StartInterp() override;
    // Marks the plan's end on the machine (the resume-interpolation and
    // end-of-plan items) and ends planning there.
    void EndInterp() override;
    // A plan that failed half-way: ends planning and stops the machine run,
    // so that the feeder does not wait for items that will never come, and
    // tells the operator why.  Nothing reaches the machine when no plan is open.
    void AbortInterp(const QString &p_reason) override;

    // The cycles by which the machine's queue shifts the arc-marking
    // stretches: ahead by the forward time (and by a leading follower's lead),
    // behind by the follow delay (negative when the follower leads).  Throws
    // std::runtime_error with an interpolation cycle that is not positive.
    static void CurveShiftCycles(const CHardPara &p_hard, int &p_lookAheadCycles, int &p_delayCycles);

private:
    IInterpItemQueue &Queue() const;

    IInterpItemQueue *m_queue = nullptr;
    bool m_planOpen = false;
};

extern VMItemReceiver g_vmItemReceiver;
