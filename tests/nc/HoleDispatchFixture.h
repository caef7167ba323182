#pragma once

#include "DispatchFixture.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "geometry/NaturaPosition.h"
#include "nc/InterpItem.h"

#include <gp_Pnt.hxx>

#include <memory>
#include <utility>
#include <vector>

// Rectangular holes in the top face of the dispatch tube, each cut from the
// middle of its side at the smallest y towards +X, and the closed-form
// geometry the resume, step and deformation tests expect of them.

// The interpolation cycle the dispatch parameters set, in seconds.
constexpr double HoleCycle = 0.001;

// A hole by its corner of smallest x and y and its size.
struct Hole
{
    double x0;
    double y0;
    double width;
    double height;

    double Length() const { return 2.0 * (width + height); }
    // The point at arc length s along the cut from its start.
    gp_Pnt PointAt(double s) const
    {
        const double half = width / 2.0;
        const double corners[] = {half, half + height, half + height + width,
                                  half + 2 * height + width};
        if (s <= corners[0])
            return gp_Pnt(x0 + half + s, y0, DispatchTopZ);
        if (s <= corners[1])
            return gp_Pnt(x0 + width, y0 + (s - corners[0]), DispatchTopZ);
        if (s <= corners[2])
            return gp_Pnt(x0 + width - (s - corners[1]), y0 + height, DispatchTopZ);
        if (s <= corners[3])
            return gp_Pnt(x0, y0 + height - (s - corners[2]), DispatchTopZ);
        return gp_Pnt(x0 + (s - corners[3]), y0, DispatchTopZ);
    }
};

// A document on a tube of the given length with one group per hole, in order.
struct HoleDocument
{
    std::shared_ptr<CTubeDocument> document;
    std::vector<std::shared_ptr<CContourGroup>> groups;

    std::shared_ptr<CTubeContour> Contour(size_t p_index) const { return groups.at(p_index)->GetParent(); }
};

inline HoleDocument MakeHoleDocument(const std::vector<Hole> &p_holes, double p_tubeLength = 1000.0)
{
    HoleDocument made{MakePlanDocument(p_tubeLength), {}};
    for (const Hole &hole : p_holes) {
        const double z = DispatchTopZ;
        const double x1 = hole.x0 + hole.width;
        const double y1 = hole.y0 + hole.height;
        std::shared_ptr<CContourGroup> group = made.document->CreateGroupFromEdges(
            MakePolyline({gp_Pnt(hole.x0, hole.y0, z), gp_Pnt(x1, hole.y0, z), gp_Pnt(x1, y1, z),
                          gp_Pnt(hole.x0, y1, z), gp_Pnt(hole.x0, hole.y0, z)}));
        std::shared_ptr<CTubeContour> contour = group->GetParent();
        contour->SetDirectionReverse(false);
        contour->SetStartPointPosition(NaturaPosition(hole.width / 2.0, true, hole.Length()));
        made.groups.push_back(group);
    }
    return made;
}

// A dispatcher over the holes placed at p_origin, sending to p_receiver.
inline void SetUpHoleDispatcher(NCAlgorithm::NCDispatcherEx &p_dispatcher, const HoleDocument &p_holes,
                                NCAlgorithm::ItemReceiver *p_receiver, const CAxisCoord &p_origin,
                                int p_firstId)
{
    SetUpDispatcher(p_dispatcher, p_holes.document.get(), p_holes.groups, p_firstId);
    p_dispatcher.InitCoordFunctions(p_origin, p_holes.document->GetTubeCore().Axis());
    p_dispatcher.SetReceiver(p_receiver);
}

// Zero-tail mode on a machine whose Y1 axis travels p_travel and whose short
// tail triggers at p_trigger: the window of part Y positions is between both
// less the origin Y.
inline void EnableZeroTail(double p_travel, double p_trigger)
{
    CHardPara &hard = *GetHardPara();
    hard.m_machineType = 1;
    hard.m_axes[AxisSlotY1].maxLength = p_travel;
    hard.m_shortTailTriggerYPosition = p_trigger;
    GetSysPara()->m_shortTailEnable = true;
}

// The machine position of a point on the top face: the tube at its origin
// angle, the point added to the origin.
inline CAxisCoord OnTopFace(const CAxisCoord &p_origin, const gp_Pnt &p_point, double p_dx = 0.0,
                            double p_dz = 0.0)
{
    CAxisCoord position = p_origin;
    position[0] += p_point.X() + p_dx;
    position[1] += p_point.Y();
    position[2] += p_point.Z() + p_dz;
    return position;
}

// Where the motion items in [p_from, p_to) bring the head from p_start.
inline CAxisCoord HeadAfter(const std::vector<CInterpItem> &p_items, size_t p_from, size_t p_to,
                            CAxisCoord p_start)
{
    double pulses[4] = {0, 0, 0, 0};
    for (size_t i = p_from; i < p_to && i < p_items.size(); ++i)
        if (p_items[i].type == CInterpItem::Motion)
            for (int axis = 0; axis < 4; ++axis)
                pulses[axis] += p_items[i].axis[axis];
    for (int axis = 0; axis < 3; ++axis)
        p_start[axis] += pulses[axis] / LinearPulses;
    p_start[4] += pulses[3] / RotationPulses;
    return p_start;
}

// The items that are not motion cycles, as (type, value), in order.
inline std::vector<std::pair<int, int>> NonMotionItems(const std::vector<CInterpItem> &p_items)
{
    std::vector<std::pair<int, int>> markers;
    for (const CInterpItem &item : p_items)
        if (item.type != CInterpItem::Motion)
            markers.emplace_back(item.type, item.value);
    return markers;
}

// The first item of that type and value at or after p_from; the item count
// when there is none.
inline size_t FindItem(const std::vector<CInterpItem> &p_items, int p_type, int p_value,
                       size_t p_from = 0)
{
    for (size_t i = p_from; i < p_items.size(); ++i)
        if (p_items[i].type == p_type && p_items[i].value == p_value)
            return i;
    return p_items.size();
}
