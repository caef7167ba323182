#pragma once

#include <atomic>

// The process variables of the current run that live nowhere else: written by
// the hub's process commands on the GUI thread before the machine's start
// procedure is posted, read by the procedures and PLC sequences on the kernel
// thread.  The others are kept where their readers already look: the dry-cut
// flag is CSysPara::m_dryCut (with the planner's own), the tube type
// CSysPara::m_startTubeType, the reported plan count CSysPara::m_planReached
// and the cut box's minimum Y g_cutBoxMinY (nc/FeedInitWorkPart.h).
struct ProcessVars
{
    // B angle of the levelled tube face, degrees.
    std::atomic<double> levelFaceB{0.0};
    // No contour of the document ends a part (false with loop feed).
    std::atomic<bool> noPartsEndContour{false};
};

extern ProcessVars g_processVars;
