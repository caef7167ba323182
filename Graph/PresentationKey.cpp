/*
 * Gathers edges and numbers in two lists, in call order, and compares them entry by entry. No
 * entry records which Add it came from, so keys are comparable only when built by the same
 * sequence of calls.
 */
#include "Graph/PresentationKey.h"

#include "geometry/TubeEdgeList.h"

#include <Quantity_Color.hxx>
#include <gp_Pnt.hxx>

#include <algorithm>

PresentationKey &PresentationKey::Add(const CTubeEdgeList &p_edges)
{
    // The count first: two lists one after the other stay told apart.
    m_numbers.push_back(double(p_edges.Count()));
    for (const PathSegment &segment : p_edges.Segments())
        m_shapes.push_back(segment.Edge());
    return *this;
}

PresentationKey &PresentationKey::Add(double p_number)
{
    m_numbers.push_back(p_number);
    return *this;
}

PresentationKey &PresentationKey::Add(const gp_Pnt &p_point)
{
    m_numbers.insert(m_numbers.end(), {p_point.X(), p_point.Y(), p_point.Z()});
    return *this;
}

PresentationKey &PresentationKey::Add(const Quantity_Color &p_color)
{
    m_numbers.insert(m_numbers.end(), {p_color.Red(), p_color.Green(), p_color.Blue()});
    return *this;
}

// Numbers must match exactly, without a tolerance. IsEqual asks for the same underlying shape,
// location and orientation, so a geometric copy or a reversed edge makes the keys differ.
bool PresentationKey::operator==(const PresentationKey &p_other) const
{
    return m_numbers == p_other.m_numbers &&
           std::equal(m_shapes.begin(), m_shapes.end(), p_other.m_shapes.begin(), p_other.m_shapes.end(),
                      [](const TopoDS_Shape &p_a, const TopoDS_Shape &p_b) { return p_a.IsEqual(p_b); });
}
