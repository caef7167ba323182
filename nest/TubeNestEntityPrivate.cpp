/*
 * Finds the two cut-offs that bound a part and keeps their cut paths, a common box and, once a
 * turn is chosen, turned copies of both paths. PrepareCutOffPaths has to run before SetTurn, which
 * turns whatever paths are stored at that moment. Preparing again does not touch earlier turned
 * copies; only SetTurn or ClearTurn replaces them.
 */
#include "nest/TubeNestEntityPrivate.h"

#include "Graph/ContourGroup.h"
#include "Graph/ContourSortRequest.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"

#include <stdexcept>

namespace {

using GroupPtr = std::shared_ptr<CContourGroup>;

GroupPtr FirstCutOff(const std::vector<GroupPtr> &p_groups)
{
    // The order of the list decides the result, so the caller sorts first. The cut-off mark is
    // read from the parent, not from the group.
    for (const GroupPtr &group : p_groups) {
        if (group->GetParent() && group->GetParent()->IsCutOff())
            return group;
    }
    return nullptr;
}

CTubeEdgeList Transformed(CTubeEdgeList p_path, const gp_Trsf &p_trsf)
{
    p_path.Transform(p_trsf);
    return p_path;
}

} // namespace

CTubeNestEntityPrivate::CTubeNestEntityPrivate(std::shared_ptr<CTubeDocument> p_document)
    : document(std::move(p_document))
{}

void CTubeNestEntityPrivate::PrepareCutOffPaths()
{
    // Only groups with a parent take part in the box order.  The order needs
    // something to cut to measure the part by: a part with no group, or with
    // every contour disabled, has no extent and so no two cut-offs either.
    ContourSortRequest request(&document->GetTubeCore(), {});
    bool anythingToCut = false;
    for (const GroupPtr &group : document->GetContourGroups()) {
        if (!group->GetParent())
            continue;
        request.groups.push_back(group);
        const Bnd_Box &box = request.cutPathBoxes.emplace(group.get(), group->GetCutPathBox()).first->second;
        anythingToCut = anythingToCut || !box.IsVoid();
    }
    if (!anythingToCut)
        throw std::runtime_error(NeedTwoCutOffsMessage);
    // Sorting both ways finds the outermost cut-offs: hole, A, B, hole gives A ascending and B
    // descending. A single cut-off is found twice, which the comparison below detects.
    const GroupPtr front = FirstCutOff(request.SortByBoxAscending());
    const GroupPtr rear = FirstCutOff(request.SortByBoxDescending());
    if (!front || front == rear)
        throw std::runtime_error(NeedTwoCutOffsMessage);
    headPath = front->GetParent()->GetCutPath();
    tailPath = rear->GetParent()->GetCutPath();
    headPath.UpdateLengths();
    tailPath.UpdateLengths();
    pathBox = headPath.BoundingBox();
    pathBox.Add(tailPath.BoundingBox());
    // A gap would enlarge the corners read from the box.
    pathBox.SetGap(0.0);
}

void CTubeNestEntityPrivate::SetTurn(const gp_Trsf &p_turn)
{
    turnTrsf = p_turn;
    hasTurn = true;
    turnedTailPath = Transformed(tailPath, p_turn);
    turnedHeadPath = Transformed(headPath, p_turn);
}

void CTubeNestEntityPrivate::ClearTurn()
{
    // A default gp_Trsf is the identity.
    turnTrsf = gp_Trsf();
    hasTurn = false;
    turnedTailPath = CTubeEdgeList();
    turnedHeadPath = CTubeEdgeList();
}
