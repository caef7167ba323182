#pragma once

#include "nc/MotionWorkPart.h"

#include <atomic>

// The smallest Y of the cut bounding box of the contours to be cut, published
// by the main service before a start; the feed-in measures the work origin
// from it when the Y axis counts from the cut box ("Y Axis Coordinate Mode" 1).
extern std::atomic<double> g_cutBoxMinY;

// Brings the tube in to its first cutting position.  With the advanced
// dynamic feed the tube stops short of the cut end by the feed's minimum
// length; without it at the cut start position.
class FeedInitWorkPart : public MotionWorkPart
{
public:
    FeedInitWorkPart();

    void Start() override;
    void Resume() override;
    void RestoreState() override;
    std::shared_ptr<IWorkPart> Clone() const override;
};
