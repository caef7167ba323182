#pragma once

#include <QList>

// The heights of a section-deformation probe pass from the machine's kernel
// thread to the NC planner's thread.  Both sides go through these two calls,
// which hold one lock over g_deformProbeHeights; the planner sets
// g_deformProbeWaiting before it queues the probe and waits for it to clear.

// Machine side: appends the measured heights, then clears
// g_deformProbeWaiting, so a planner that sees the flag clear finds them all.
void DeliverDeformProbeHeights(const QList<double> &p_heights);
// Planner side: removes and returns every height delivered so far, in order.
QList<double> TakeDeformProbeHeights();
