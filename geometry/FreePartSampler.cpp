#include "geometry/FreePartSampler.h"

#include <cmath>

namespace {

// Samples on the path are at most this far apart, and a sample this close to
// another path lies on it.
constexpr double SampleStep = 0.1;
constexpr double HitDistance = 0.1;
// Free parts that add up to the whole path (within this) leave it untouched.
constexpr double WholePathSlack = 1.0;

} // namespace

FreePartSampler::FreePartSampler(const std::vector<CTubeEdgeList> *p_others,
                                 const CTubeEdgeList *p_path)
    : others(p_others)
    , path(p_path)
{
    SampleRuns();
}

void FreePartSampler::TakeSamples()
{
    for (int i = 0; i < path->Count(); ++i) {
        const PathSegment &segment = path->Segment(i);
        const double first = segment.FirstParameter();
        const double last = segment.LastParameter();
        const int n = int(std::floor(segment.Length() / SampleStep + 1));
        for (int k = 0; k <= n; ++k) {
            const double t = first + (last - first) * k / n;
            samples.push_back({i, t, !IsOnOthers(segment.PointAt(t))});
        }
    }
}

bool FreePartSampler::IsOnOthers(const gp_Pnt &p_point) const
{
    for (const CTubeEdgeList &other : *others) {
        if (FindPointOnEdgeList(other, p_point, nullptr, HitDistance))
            return true;
    }
    return false;
}

std::vector<FreePartSampler::Run> FreePartSampler::FindRuns() const
{
    // A run reaches back to the cut sample before its first free one and on
    // to the cut sample after its last, so that the part ends where the cut
    // stretch begins rather than a sample short of it.
    std::vector<Run> runs;
    bool inRun = false;
    for (size_t i = 0; i < samples.size(); ++i) {
        if (!inRun && samples[i].free) {
            runs.push_back({i == 0 ? 0 : i - 1, samples.size() - 1});
            inRun = true;
        } else if (inRun && !samples[i].free) {
            runs.back().last = i;
            inRun = false;
        }
    }
    return runs;
}

void FreePartSampler::JoinRunOverSeam(std::vector<Run> &p_runs) const
{
    // On a closed path a free stretch over the start point is one part.
    if (!path->IsClosed() || p_runs.size() < 2)
        return;
    const size_t lastSample = samples.size() - 1;
    if (p_runs.back().last != lastSample || p_runs.front().first != 0 || !samples.front().free
        || !samples.back().free)
        return;
    p_runs.front().first = p_runs.back().first;
    p_runs.pop_back();
}

double FreePartSampler::NaturalOf(const Sample &p_sample) const
{
    return path->NaturalAt(CurveParam{p_sample.edge, p_sample.parameter});
}

void FreePartSampler::SampleRuns()
{
    TakeSamples();
    std::vector<Run> runs = FindRuns();
    if (runs.empty()) {
        touched = true;
        return;
    }
    if (runs.size() == 1 && runs.front().first == 0 && runs.front().last == samples.size() - 1)
        return;
    touched = true;
    JoinRunOverSeam(runs);
    double freeLength = 0.0;
    for (const Run &run : runs) {
        const double s = NaturalOf(samples[run.first]);
        const double e = NaturalOf(samples[run.last]);
        if (s == e)
            continue;
        parts.push_back(path->SubList(s, e));
        freeLength += parts.back().Length();
    }
    if (std::abs(path->Length() - freeLength) <= WholePathSlack)
        touched = false;
}
