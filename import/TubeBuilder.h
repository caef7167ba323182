#pragma once

#include "geometry/TubeCore.h"

#include <Standard_Handle.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

#include <memory>
#include <string>

class AIS_InteractiveContext;
class CTubeDocument;
class IProgressWatcher;
class QString;

// Builds the 3-D body of a straight tube or profile from its section sizes
// into its tube body, extruded along +Y from y = 0 to y = m_length with end
// planes inclined by the two cut angles.  A plain record used for one job:
// callers set the length, the angles and m_alignToZero before building.
//
// Every builder returns false for sizes it cannot build (NaN, infinities,
// sizes no machine holds, bodies that fail the modelling library's check) and
// then leaves the builder unchanged; geometry failures inside the modelling
// library raise its exceptions.
struct TubeBuilder
{
    TubeBuilder() = default;
    // A builder for a body of the length whose ends are inclined by the two
    // angles (radians).
    TubeBuilder(double p_length, double p_leftAngle, double p_rightAngle);

    bool BuildRoundTube(double p_radius, double p_thickness);
    bool BuildRectTube(double p_width, double p_height, double p_cornerRadius, double p_thickness);
    bool BuildObroundTube(double p_width, double p_height, double p_thickness);
    // Angle: a overall width, b overall height, c thickness of the vertical leg,
    // d height of its inner face, r radius of the outer corner.
    bool BuildLTube(double p_a, double p_b, double p_c, double p_d, double p_r);
    // Channel: a width, b height and c thickness of the right leg, d depth inside
    // it, e inside width, f depth inside the left leg, r1 and r2 the web corners.
    bool BuildUTube(double p_a, double p_b, double p_c, double p_d, double p_e, double p_f,
                    double p_r1, double p_r2);
    // H-beam: a flange width, b flange thickness, c flange outreach, d height
    // between the flanges, r radius of the four inner corners.
    bool BuildHBeam(double p_a, double p_b, double p_c, double p_d, double p_r);
    // Flat outlines for plane parts; the section becomes a wire in the XOY plane.
    bool BuildRoundOutline(double p_radius);
    bool BuildRectPlate(double p_width, double p_height, double p_cornerRadius);

    // Stores a body and takes length, width and height from its boxes.
    void SetShape(const TopoDS_Shape &p_shape);
    // Subtracts the prism of an outline (drawn in the XOY plane of its own
    // frame) placed at the point along the direction, p_depth deep.  False,
    // the body unchanged, when the outline is empty, a placement or depth is
    // no usable number, there is no body, or the cut leaves no valid body;
    // p_why (optional) then gets the reason.
    bool CutHole(const TopoDS_Wire &p_outline, const gp_Ax1 &p_placement, double p_depth,
                 std::string *p_why = nullptr);

    // Document operations.  A builder started from a document rebuilds that
    // part: BuildDocument() carries the contour settings of the source over
    // to the recognised contours of the new body, keeps contours the user had
    // deleted deleted, and copies wrapped and array contours as they are.
    bool InitFromDocument(std::shared_ptr<CTubeDocument> p_source);
    // Empties the document and fills it with the body, its recognised
    // contours (with the source's settings) and the wrapped ones, sorted.
    void BuildDocument(CTubeDocument *p_target);
    // A straight, square-ended piece of the tube between two axial positions.
    bool BuildSegment(const CTubeCore &p_core, double p_y0, double p_y1);
    // Empties the document and puts the flat outline into it as a plane part
    // through the program's flat-shape service (IFlatShapeService.h); without
    // a registered service it throws MissingService and leaves the document.
    void CommitToDocument(CTubeDocument *p_target);
    // Shows the body's edges, its description and the wrapped contours in a
    // preview view and redraws it.  The wrap document is given the view only
    // while it shows itself: the caller clears the view.
    void DisplayPreview(const opencascade::handle<AIS_InteractiveContext> &p_context);

    // Wraps the drawing onto the body's outer surface into m_coatDocument, the
    // drawing's lower left corner at unrolled position p_xOffset (round the
    // section from its top) and axial position p_yOffset.  An unreadable
    // drawing changes nothing.  The watcher (may be null) gets the progress
    // and may stop the wrap.
    void CoatWithDxf(const QString &p_path, double p_xOffset, double p_yOffset,
                     IProgressWatcher *p_watcher);

    CTubeCore m_tubeCore;
    bool m_inited = false;
    double m_length = 100.0;
    double m_startCutAngle = 0.0;
    double m_endCutAngle = 0.0;
    std::shared_ptr<CTubeDocument> m_workDocument;
    std::shared_ptr<CTubeDocument> m_sourceDocument;
    std::shared_ptr<CTubeDocument> m_coatDocument;
    bool m_alignToZero = true;
    // A rebuild of a part that stays the same part (cuts made into the part
    // itself): the copies of its contours end the part where their sources
    // did, as they do beside a wrapped drawing.  Otherwise a rebuild makes a
    // new part, whose end the caller marks (PartWithHoles).
    bool m_keepsPartsEnds = false;

private:
    bool AnglesAreBuildable() const;
    TopoDS_Shape Extrude(const TopoDS_Face &p_section) const;
    void StoreHollowTube(int p_type, const CWire2d &p_outer, const CWire2d &p_inner,
                         double p_thickness, const TopoDS_Shape &p_body);
    // Extrudes the outline and stores the body; false for a body that cannot exist.
    bool StoreProfile(int p_type, const CWire2d &p_outline, double p_thickness,
                      bool p_sizesFromBody);
};

// The body swept by a section face in the XZ plane from y = 0 to y = p_length,
// ended by planes inclined by the two angles (radians, below 90 degrees).
TopoDS_Shape ExtrudeWithEndCuts(const TopoDS_Face &p_section, double p_length, double p_startAngle,
                                double p_endAngle);
// The prism of an outline drawn in the XOY plane, put with its origin at the
// placement's point, facing against its direction, and swept along it.
TopoDS_Shape HolePrism(const TopoDS_Shape &p_outline, const gp_Ax1 &p_placement, double p_depth);
// The shape without the part on the side of the plane its normal points to.
TopoDS_Shape CutShapeByPlane(const TopoDS_Shape &p_shape, const gp_Pnt &p_point,
                             const gp_Dir &p_normal);
