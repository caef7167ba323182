#pragma once

#include "geometry/TubeEdgeList.h"

#include <TopoDS_Compound.hxx>

#include <memory>
#include <vector>

class CTubeCore;
class CTubeDocument;
class IProgressWatcher;
class PointCoatAlgorithm;
class TopoDS_Shape;

// Wraps a flat drawing onto the outer surface of a tube: the drawing's edges
// are chained into contours, every contour is mapped onto the tube by the
// coat algorithm of the tube's section kind and fitted again, and each
// becomes one contour group of a new document.  The contours are wrapped in
// parallel (OpenMP), one contour per loop iteration.
//
// Progress: 5 once the contours are chained, 10 when wrapping starts, 90 / n
// more per wrapped contour, 100 at the end (also after a stop).  A stop
// request ends the wrap within the contours being wrapped: they and the
// later ones are not added; the contours added before stay.  An error while wrapping one contour stops the others and is thrown
// once the loop has ended.
class TubeCoater
{
public:
    // A document with a copy of the tube body and one group per contour; the
    // drawing's box is moved so that its lower left corner lands at unrolled
    // position p_xOffset, axial position p_yOffset.
    std::shared_ptr<CTubeDocument> Coat(const TopoDS_Shape &p_drawing, const CTubeCore &p_core,
                                        double p_xOffset, double p_yOffset,
                                        IProgressWatcher *p_watcher);
    void runCoatParallel(const PointCoatAlgorithm &p_algorithm, CTubeDocument *p_document);

    const std::vector<CTubeEdgeList> &FlatContours() const { return m_flatContours; }

private:
    void ReportProgress(double p_progress);
    bool IsStopRequested() const;

    TopoDS_Compound m_drawing;
    std::vector<CTubeEdgeList> m_flatContours;
    CTubeCore *m_targetCore = nullptr;
    IProgressWatcher *m_watcher = nullptr;
};

// The flat contour mapped onto the tube and fitted edge by edge into p_wrapped
// (empty on entry), split where the section curve or the curvature changes:
// mapped points every p_firstSampleStep fitted and checked halfway between
// them, at half the step where a check misses, and at last the dense samples
// every 0.01 on flat parts of the section and every 0.003 on curved ones
// (steps stretched evenly for a contour too long for 250,000 samples).  A
// first step of 0 takes the dense samples at once.  False, p_wrapped
// incomplete, when the watcher (may be null) asked to stop.
bool CoatContour(const PointCoatAlgorithm &p_algorithm, const CTubeEdgeList &p_flat,
                 CTubeEdgeList &p_wrapped, const IProgressWatcher *p_watcher = nullptr,
                 double p_firstSampleStep = 0.5);
// The coat algorithm of the tube's section kind.
std::unique_ptr<PointCoatAlgorithm> CoatAlgorithmFor(const CTubeCore &p_core);
// Whether a closed flat contour runs clockwise in the drawing plane (X right,
// Y up).
bool IsFlatContourClockwise(const CTubeEdgeList &p_flat);
