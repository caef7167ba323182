#pragma once

#include <AIS_InteractiveContext.hxx>
#include <Bnd_Box.hxx>
#include <QString>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Circ.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>

#include <vector>

class CTubeDocument;

// Imports a part of revolution (round sections about one axis) from an IGES
// model without recognising a section: the model is laid along Y with its
// axis of revolution on the Y axis, the faces of its outer skin are picked,
// and the free edges of that skin become the cut contours; the loops once
// round the part are cut-offs.  One object per import, on the caller's thread.
class SolidModelImporter
{
public:
    // True when at least one contour group was built.  An unreadable file
    // leaves the document untouched; a model without contours leaves its
    // tube body reset; so does one the modelling library fails on, which is
    // reported to the operator.
    bool Import(const QString &p_path, int p_direction, CTubeDocument *p_document);

    // The axis (0 X, 1 Y, 2 Z) whose cross-sections at two stations have the
    // same circle centre; else the longest one.
    int DetectAxisBySections();
    // The axis of revolution of the shape lying along Y, from three stations.
    void ComputeAxisCentre();
    // Centre of the best circle in the section of the shape by the plane.
    bool SectionCentre(const gp_Pln &p_plane, gp_Pnt &p_centre);
    // The outer skin: at each station along Y, the largest circular faces.
    std::vector<TopoDS_Face> SelectOuterSkinFaces();

    void SetShape(const TopoDS_Shape &p_shape) { m_shape = p_shape; }
    const TopoDS_Shape &Shape() const { return m_shape; }
    const gp_Pnt &AxisCentre() const { return m_centre; }

private:
    bool ImportShape(const TopoDS_Shape &p_shape, const QString &p_path, int p_direction,
                     CTubeDocument *p_document);

    Bnd_Box m_box;
    TopoDS_Shape m_shape;
    gp_Pnt m_centre;
    opencascade::handle<AIS_InteractiveContext> m_context;
};

// The circle through the edge's points at a quarter, half and three quarters
// of its range, when all of 11 samples lie within 0.01 of it; false for a
// straight edge.
bool FitEdgeCircle(const TopoDS_Edge &p_edge, gp_Circ &p_circle);
// The largest circle, centred within 1 of the axis point, of the face's section
// by the plane across Y through that point.
bool FaceSectionCircle(const TopoDS_Face &p_face, const gp_Pnt &p_axisPoint, gp_Circ &p_circle);
