#pragma once

#include "geometry/TubeEdgeList.h"

#include <vector>

// The stretches of a path that do not run along any of a set of other paths:
// the path is sampled at most 0.1 mm apart, a sample within 0.1 mm of an edge
// of the others is already cut, and every run of free samples (with the cut
// sample on each side of it) becomes one free part.  Neither list is owned;
// both must outlive the constructor, which does all the work.
class FreePartSampler
{
public:
    FreePartSampler(const std::vector<CTubeEdgeList> *p_others, const CTubeEdgeList *p_path);

    // The path runs along one of the others somewhere and keeps less than
    // its whole length (within 1 mm) free.
    bool IsTouched() const { return touched; }
    // The free stretches in path order; none when the path is wholly covered
    // or wholly free.
    const std::vector<CTubeEdgeList> &Parts() const { return parts; }

private:
    struct Sample
    {
        int edge;
        double parameter;
        bool free;
    };
    // First and last sample index of a run, both included.
    struct Run
    {
        size_t first;
        size_t last;
    };

    void SampleRuns();
    void TakeSamples();
    bool IsOnOthers(const gp_Pnt &p_point) const;
    std::vector<Run> FindRuns() const;
    void JoinRunOverSeam(std::vector<Run> &p_runs) const;
    double NaturalOf(const Sample &p_sample) const;

    std::vector<Sample> samples;
    const std::vector<CTubeEdgeList> *others;
    const CTubeEdgeList *path;
    bool touched = false;
    std::vector<CTubeEdgeList> parts;
};
