#pragma once

struct CInterpItem;

// The machine's queue of motion items, which its kernel thread feeds into the
// card's FIFO.  The library only declares it; the program's virtual machine
// implements it and registers itself with the machine's item receiver at
// start-up.  Every operation is called on the thread that runs the plan.
class IInterpItemQueue
{
public:
    virtual ~IInterpItemQueue() = default;

    // Opens a plan: arc-marking stretches are shifted by p_lookAheadCycles
    // ahead and p_delayCycles behind (negative when the follower leads), the
    // follower's curve recording and delay counting start off with no curve
    // segments, and the planning flag is set, so that the feeder waits for
    // more items instead of running the card dry.
    virtual void ResetInterpItems(int p_lookAheadCycles, int p_delayCycles) = 0;
    // Empties the queue.
    virtual void ClearInterpItems() = 0;
    // Appends one item under the queue's lock.
    virtual void AddInterpItem(const CInterpItem &p_item) = 0;
    // The plan has produced its last item: appends the resume-interpolation
    // item and the end-of-plan item, which also passes on what the queue held
    // back for arc marking.  The machine overrides it to set its plan-end
    // flag first (its feeder then sends what is left), then calls this.
    virtual void MarkPlanEnd();
    // The two items of MarkPlanEnd without the mark: a plan that waits for a
    // measurement has the machine run everything queued so far.
    void AppendResumeAndPlanEnd();
    // Clears the planning flag: the feeder may send the rest and finish.
    virtual void EndPlanning() = 0;
    // Stops the machine run that the plan was feeding.  Called from the
    // plan's thread, so the implementation hands it to its kernel thread.
    virtual void StopRun() = 0;
};
