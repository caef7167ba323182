/*
 * Converts the tube, its contour groups and their edges to the messages of the tube graph file and
 * back. On saving, edges and faces go into one shape set and the messages keep only a shape number
 * and a location number, so one set must serve the whole save and be turned into text after the
 * last edge. The body and its section curves travel outside that set. On loading, the numbers are
 * resolved against the shapes read from the file, stored values are checked before a contour takes
 * them, and a fault is thrown with the name of the field or shape concerned.
 */
#include "Graph/TubeGraphFile.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Graph/TubeDocument.pb.h"
#include "geometry/ShapeReaderProcess.h"
#include "geometry/ShapeSetArrival.h"
#include "geometry/ShapeSerialization.h"
#include "geometry/Tolerances.h"

#include <BRepTools_ShapeSet.hxx>
#include <TopoDS.hxx>

#include <cmath>
#include <sstream>
#include <stdexcept>

namespace {

// Corner radius, length, X size and Z size, in the order they are stored.
constexpr int StoredSizeCount = 4;
// The axis is stored as a point's X, Y, Z followed by a direction's X, Y, Z.
constexpr int AxisValueCount = 6;
// Stored positions may differ from the rebuilt lengths by rounding only.
constexpr double LengthShare = 1e-6;

// A value read from a file that the model cannot take.
std::runtime_error FieldError(const std::string &p_field, const std::string &p_what)
{
    return std::runtime_error("field \"" + p_field + "\" " + p_what);
}

std::string Number(double p_value)
{
    std::ostringstream text;
    text << p_value;
    return text.str();
}

// Has to run before a range test on the same value: comparisons with NaN are false, so a test such
// as value < 0 would let NaN through. Infinity is refused too.
void RequireFinite(double p_value, const std::string &p_field)
{
    if (!std::isfinite(p_value))
        throw FieldError(p_field, "is not a number: " + Number(p_value) + ".");
}

// A natural position on the contour's own edges: between 0 and the edges'
// length, measured on that length.
void CheckPosition(const NaturaPosition &p_position, double p_total, const std::string &p_field)
{
    RequireFinite(p_position.Natura(), p_field);
    RequireFinite(p_position.MaxNatura(), p_field);
    // The tolerance grows with the contour but does not shrink below that for a length of 1: 250
    // gives 0.00025, 0.2 gives 0.000001. An empty contour has length 0, so only positions measured
    // on 0 fit it.
    const double tolerance = LengthShare * std::max(1.0, p_total);
    if (std::fabs(p_position.MaxNatura() - p_total) > tolerance)
        throw FieldError(p_field, "is measured on a length of " + Number(p_position.MaxNatura()) +
                                      ", but the contour is " + Number(p_total) + " long.");
    // The tolerance widens both ends, so on a contour of 250 a position of 250.0002 passes and
    // 250.001 fails. The value is only checked, not pulled back into the range.
    if (p_position.Natura() < -tolerance || p_position.Natura() > p_total + tolerance)
        throw FieldError(p_field, "lies at " + Number(p_position.Natura()) +
                                      ", outside the contour of length " + Number(p_total) + ".");
}

// A shape reference of the file: the shape numbered p_id in the set, of the
// expected kind, under the location numbered p_locationId (0: none).
TopoDS_Shape SharedShape(const Vorlan::TubeShape &p_reference, TopAbs_ShapeEnum p_kind,
                         const ShapeSetContents &p_shapes)
{
    const int id = p_reference.tshapeid();
    const int locationId = p_reference.locationid();
    const char *const kindName = p_kind == TopAbs_EDGE ? "an edge" : "a face";
    // Shapes are numbered from 1, so with 40 shapes the ids 1 to 40 are good. Testing for less
    // than 1 first keeps a negative id from turning into a huge size_t. Callers that accept a
    // missing shape must sort out 0 before the call.
    if (id < 1 || size_t(id) > p_shapes.shapes.size())
        throw std::runtime_error("The file refers to shape " + std::to_string(id) + ", but its shape set holds " +
                                 std::to_string(p_shapes.shapes.size()) + " shapes.");
    // Locations are numbered from 1 too, but 0 is allowed, so three locations permit 0 to 3, and
    // number 3 sits at index 2.
    if (locationId < 0 || size_t(locationId) > p_shapes.locations.size())
        throw std::runtime_error("The file refers to location " + std::to_string(locationId) +
                                 ", but its shape set holds " + std::to_string(p_shapes.locations.size()) +
                                 " locations.");
    // Fetched through ArrivedShape instead of straight from the vector, as the rest of the set can
    // still be arriving while contours are built.
    const TopoDS_Shape &shape = ArrivedShape(p_shapes, size_t(id));
    // The kind is settled here so that the callers' TopoDS casts meet the right type and a wrong
    // reference is reported with its number.
    if (shape.ShapeType() != p_kind)
        throw std::runtime_error("Shape " + std::to_string(id) + " of the file is not " + kindName + ".");
    // Faces of imported parts carry mirrored placements (a negative
    // determinant), which the library's default placement call refuses as
    // scaling although it writes them itself.
    return shape.Located(locationId == 0 ? TopLoc_Location() : p_shapes.locations[size_t(locationId - 1)],
                         Standard_False);
}

void ShapeToMessage(const TopoDS_Shape &p_shape, Vorlan::TubeShape *p_message, BRepTools_ShapeSet &p_shapeSet)
{
    // Add comes first because it also registers the shape's location, which Index then looks up;
    // an identity location gives 0. The set keeps shapes without their placement, so one edge used
    // at two places gets one shape number and two location numbers.
    p_message->set_tshapeid(p_shapeSet.Add(p_shape));
    p_message->set_locationid(p_shapeSet.Locations().Index(p_shape.Location()));
}

NaturaPosition PositionFromMessage(const Vorlan::NaturaNumber &p_message)
{
    return NaturaPosition(p_message.natura(), p_message.bclosed(), p_message.maxnatura());
}

void PositionToMessage(const NaturaPosition &p_position, Vorlan::NaturaNumber *p_message)
{
    p_message->set_natura(p_position.Natura());
    p_message->set_bclosed(p_position.IsClosed());
    p_message->set_maxnatura(p_position.MaxNatura());
}

// Takes any container whose Add returns a new edge message, so it serves the edge fields of a
// contour and those of a list message alike. It appends, so the container is expected to be empty.
template<class Edges>
void EdgesToMessages(const CTubeEdgeList &p_list, Edges *p_edges, BRepTools_ShapeSet &p_shapeSet)
{
    for (const PathSegment &segment : p_list.Segments())
        TubeEdgeToMessage(segment, p_edges->Add(), p_shapeSet);
}

// The section of p_count curves from p_first on.
CWire2d SectionFromCurves(const std::vector<opencascade::handle<Geom2d_Curve>> &p_curves, size_t p_first,
                          size_t p_count)
{
    // The range must lie within p_curves, which the caller assures by comparing the counts. With
    // eight outer and four inner curves, the two calls take 0 to 7 and 8 to 11. The handles are
    // copied, so the curve objects are shared.
    CWire2d section;
    section.curves.assign(p_curves.begin() + std::ptrdiff_t(p_first),
                          p_curves.begin() + std::ptrdiff_t(p_first + p_count));
    return section;
}

template<class Texts>
void SectionToTexts(const CWire2d &p_section, Texts *p_texts)
{
    for (const opencascade::handle<Geom2d_Curve> &curve : p_section.curves)
        p_texts->Add(Curve2dToText(curve));
}

// The edge record of the message built into p_segment, a fresh record where
// the caller keeps it: a copy of a record costs a fresh curve adaptor.
void BuildEdgeRecord(const Vorlan::TubeEdge &p_message, const ShapeSetContents &p_shapes, PathSegment &p_segment)
{
    // An edge is required, a face is not. Number 0 counts as missing for both, as protobuf gives 0
    // for a number that was not set.
    if (!p_message.has_edge() || p_message.edge().tshapeid() == 0)
        throw std::runtime_error("edge is null.");
    p_segment.SetEdge(TopoDS::Edge(SharedShape(p_message.edge(), TopAbs_EDGE, p_shapes)));
    if (p_message.has_face() && p_message.face().tshapeid() != 0)
        p_segment.SetFace(TopoDS::Face(SharedShape(p_message.face(), TopAbs_FACE, p_shapes)));
    p_segment.SetFlycut(p_message.edge().flycut());
}

// The records of a list, each built in its place in the list.
CTubeEdgeList EdgesFromMessages(const google::protobuf::RepeatedPtrField<Vorlan::TubeEdge> &p_messages,
                                const ShapeSetContents &p_shapes)
{
    // The records are made at full count first, so none moves or is copied while the list is
    // filled.
    std::vector<PathSegment> segments(size_t(p_messages.size()));
    for (int i = 0; i < p_messages.size(); ++i)
        BuildEdgeRecord(p_messages.Get(i), p_shapes, segments[size_t(i)]);
    return CTubeEdgeList(std::move(segments));
}

// Read lists carry no section profile; the contour's lists take the body's
// profile of the surface they lie on, as built lists do (in place).
void LinkReadLists(CTubeContour &p_contour, CTubeEdgeList &p_inner, CTubeEdgeList &p_offset,
                   CTubeEdgeList &p_weldJoint, bool p_innerCut, bool p_outWeldJoint)
{
    // The lists get pointers into the body of the contour's document. That body has to be set
    // before contours are read, and it has to outlive the lists unless they are linked to another
    // one.
    CTubeCore &tube = p_contour.Document()->GetTubeCore();
    CSectionProfile *outer = &tube.OuterProfile();
    CSectionProfile *inner = &tube.InnerProfile();
    // The offset path follows the side being cut: an inner cut, or a weld joint that is not an
    // outer one, puts it on the inner profile. Without either it lies on the outer profile; an
    // empty weld joint has no say, whatever its flag.
    const bool offsetInside = p_innerCut || (!p_weldJoint.IsEmpty() && !p_outWeldJoint);
    p_inner.LinkSectionProfile(inner, false);
    p_offset.LinkSectionProfile(offsetInside ? inner : outer, false);
    p_weldJoint.LinkSectionProfile(p_outWeldJoint ? outer : inner, false);
}

} // namespace

// Model to message

void TubeEdgeToMessage(const PathSegment &p_segment, Vorlan::TubeEdge *p_message, BRepTools_ShapeSet &p_shapeSet)
{
    // Asked before mutable_edge, which would create the sub-message by itself: has_edge and
    // has_face are to tell the reader whether there was a shape.
    if (!p_segment.Edge().IsNull()) {
        ShapeToMessage(p_segment.Edge(), p_message->mutable_edge(), p_shapeSet);
        p_message->mutable_edge()->set_flycut(p_segment.IsFlycut());
    }
    if (!p_segment.Face().IsNull())
        ShapeToMessage(p_segment.Face(), p_message->mutable_face(), p_shapeSet);
}

void TubeEdgeListToMessage(const CTubeEdgeList &p_list, Vorlan::TubeEdgeList *p_message,
                           BRepTools_ShapeSet &p_shapeSet)
{
    EdgesToMessages(p_list, p_message->mutable_edges(), p_shapeSet);
}

// Expects an empty message: the sizes, axis values and curve texts are appended, and the reader
// demands exactly six axis values.
void TubeCoreToMessage(const CTubeCore &p_tube, Vorlan::TubeShapeAttribute *p_message)
{
    p_message->set_type(p_tube.Type());
    // The file keeps the sizes in reverse order.
    for (double size : {p_tube.CornerRadius(), p_tube.TubeLength(), p_tube.SizeX(), p_tube.SizeZ()})
        p_message->add_attrs(size);
    // The body is stored as bytes of its own, outside the shape set that edges and faces share, so
    // it uses up no shape numbers.
    p_message->set_shape(ShapeToBytes(p_tube.Shape()));
    const gp_Pnt &location = p_tube.Axis().Location();
    const gp_Dir &direction = p_tube.Axis().Direction();
    for (double value : {location.X(), location.Y(), location.Z(), direction.X(), direction.Y(), direction.Z()})
        p_message->add_rotationalcenter(value);
    SectionToTexts(p_tube.Wire2d(), p_message->mutable_wire2d());
    p_message->set_squarechamfer(p_tube.SquareChamfer());
    p_message->set_thickness(p_tube.Thickness());
    SectionToTexts(p_tube.InnerWire2d(), p_message->mutable_innerwire2d());
}

void TubeContourToMessage(const std::shared_ptr<CTubeContour> &p_contour, Vorlan::TubeContour *p_message,
                          BRepTools_ShapeSet &p_shapeSet)
{
    const CTubeContour &contour = *p_contour;
    EdgesToMessages(contour.EdgeList(), p_message->mutable_edgelist(), p_shapeSet);
    p_message->set_isdirectionreverse(contour.IsDirectionReverse());
    p_message->set_isoutsidereverse(contour.IsOutSideReverse());
    p_message->set_layerid(contour.GetLayer());
    PositionToMessage(contour.GetStartPoint(), p_message->mutable_startpoint());
    // Each link is laid out flat as two positions, first then second: two links give four entries,
    // with the second link at 2 and 3. The reader pairs them up the same way.
    for (const NaturaRange &link : contour.GetMicroLinks()) {
        PositionToMessage(link.first, p_message->add_microlinks());
        PositionToMessage(link.second, p_message->add_microlinks());
    }
    for (const NaturaPosition &point : contour.GetColdPoints())
        PositionToMessage(point, p_message->add_coldpoints());
    // The guide line message exists only for a contour that has one; its presence, not a zero
    // length, tells the reader so.
    if (contour.HasGuideLine()) {
        Vorlan::GuideLine *guideLine = p_message->mutable_guideline();
        guideLine->set_type(contour.GuideLineType());
        guideLine->set_length(contour.GuideLineLength());
        guideLine->set_angle(contour.GuideLineAngle());
    }
    p_message->set_gap(contour.GetGap());
    p_message->set_iscutoff(contour.IsCutOff());
    for (const ContourMotionBound &bound : contour.GetMotionBounds()) {
        Vorlan::MotionBound *message = p_message->add_motionbounds();
        PositionToMessage(bound.range.first, message->mutable_first());
        PositionToMessage(bound.range.second, message->mutable_second());
        message->set_vel(bound.vel);
        message->set_acc(bound.acc);
        message->set_jerk(bound.jerk);
    }
    EdgesToMessages(contour.InnerEdgeList(), p_message->mutable_innerel(), p_shapeSet);
    p_message->set_isweldjoint(contour.HasWeldJoint());
    p_message->set_bguidelinelock(contour.IsGuideLineLock());
    p_message->set_bdirlock(contour.IsDirLock());
    p_message->set_bgaplock(contour.IsGapLock());
    p_message->set_bprsenable(contour.IsPresentationEnabled());
    p_message->set_guidelinefixedheight(contour.IsGuideLineFixedHeight());
    p_message->set_offset(contour.GetOffset());
    p_message->set_binnercut(contour.IsInnerCut());
    p_message->set_sortid(contour.SortID());
    // Local 8-bit text, unlike the group's guid, which is UTF-8. The reader decodes each the same
    // way, so writer and reader must be changed together.
    p_message->set_groupid(contour.GroupID().toLocal8Bit().toStdString());
    p_message->set_benablemanu(contour.IsEnableManu());
    p_message->set_bedgegapexist(contour.IsEdgeGapExist());
    p_message->set_bcoat(contour.IsCoat());
    TubeEdgeListToMessage(contour.OffsetEdgeList(), p_message->mutable_offsetel(), p_shapeSet);
    p_message->set_boutweldjoint(contour.IsOutWeldJoint());
    TubeEdgeListToMessage(contour.WeldJoint(), p_message->mutable_weldjoint(), p_shapeSet);
    for (const CTubeEdgeList &shape : contour.WeldJointShapes())
        TubeEdgeListToMessage(shape, p_message->add_weldjointshape(), p_shapeSet);
    p_message->set_bxyplncut(contour.IsXYPlaneCut());
    // The normal is written even when the contour has no plane cut; the flag beside it decides
    // whether the reader checks it.
    Vorlan::XYZ *normal = p_message->mutable_xyplncutnormal();
    normal->set_x(contour.GetXYPlaneCutNormal().X());
    normal->set_y(contour.GetXYPlaneCutNormal().Y());
    normal->set_z(contour.GetXYPlaneCutNormal().Z());
    p_message->set_barray(contour.IsArray());
    p_message->set_ispartsendcontour(contour.IsPartsEndContour());
}

void ContourGroupToMessage(const std::shared_ptr<CContourGroup> &p_group, Vorlan::ContourGroup *p_message,
                           BRepTools_ShapeSet &p_shapeSet)
{
    // Thrown while the message is still being filled, so SaveToFile has not yet touched the file
    // on disk.
    if (!p_group->GetParent())
        throw std::runtime_error("A contour group without parent contour cannot be saved.");
    p_message->set_guid(p_group->GetGuid().toUtf8().toStdString());
    TubeContourToMessage(p_group->GetParent(), p_message->mutable_parent(), p_shapeSet);
    p_message->set_sortid(p_group->GetSortID());
    for (const std::shared_ptr<CTubeContour> &child : p_group->GetChildren())
        TubeContourToMessage(child, p_message->add_children(), p_shapeSet);
}

// Message to model

PathSegment TubeEdgeFromMessage(const Vorlan::TubeEdge &p_message, const ShapeSetContents &p_shapes)
{
    PathSegment segment;
    BuildEdgeRecord(p_message, p_shapes, segment);
    return segment;
}

CTubeEdgeList TubeEdgeListFromMessage(const Vorlan::TubeEdgeList &p_message, const ShapeSetContents &p_shapes)
{
    return EdgesFromMessages(p_message.edges(), p_shapes);
}

// Builds the body from its message, with the shape and curves already read elsewhere. p_curves
// holds the outer section's curves followed by the inner section's, as BodyCurveTexts lists them,
// and the counts in the message tell where to divide them.
CTubeCore TubeCoreFromMessage(const Vorlan::TubeShapeAttribute &p_message, const TopoDS_Shape &p_shape,
                              const std::vector<opencascade::handle<Geom2d_Curve>> &p_curves)
{
    const size_t outerCount = size_t(p_message.wire2d_size());
    if (p_curves.size() != outerCount + size_t(p_message.innerwire2d_size()))
        throw std::runtime_error("the section curves of the tube were not all read.");
    CTubeCore tube;
    tube.SetType(p_message.type());
    if (p_message.attrs_size() < StoredSizeCount)
        throw std::runtime_error("attrsField size error.");
    const char *const sizeNames[StoredSizeCount] = {"corner radius", "length", "width", "height"};
    for (int i = 0; i < StoredSizeCount; ++i) {
        const std::string field = std::string("tube ") + sizeNames[i];
        RequireFinite(p_message.attrs(i), field);
        if (p_message.attrs(i) < 0.0)
            throw FieldError(field, "is negative: " + Number(p_message.attrs(i)) + ".");
    }
    tube.SetCornerRadius(p_message.attrs(0));
    tube.SetTubeLength(p_message.attrs(1));
    tube.SetSizeX(p_message.attrs(2));
    tube.SetSizeZ(p_message.attrs(3));
    tube.SetShape(p_shape);
    if (p_message.rotationalcenter_size() != AxisValueCount)
        throw std::runtime_error("this version tbf do not support rotation center.");
    const auto &axis = p_message.rotationalcenter();
    for (double value : axis)
        RequireFinite(value, "rotation axis");
    // gp_Dir throws on a vector this short, so the length is tested first and the error names the
    // field. A longer vector need not be of unit length: (0, 0, 2) becomes (0, 0, 1).
    if (gp_Vec(axis[3], axis[4], axis[5]).Magnitude() <= gp::Resolution())
        throw FieldError("rotation axis", "has no direction.");
    tube.SetAxis(gp_Ax1(gp_Pnt(axis[0], axis[1], axis[2]), gp_Dir(axis[3], axis[4], axis[5])));
    tube.SetOuterWire2d(SectionFromCurves(p_curves, 0, outerCount));
    RequireFinite(p_message.squarechamfer(), "square chamfer");
    RequireFinite(p_message.thickness(), "tube thickness");
    tube.SetSquareChamfer(p_message.squarechamfer());
    tube.SetThickness(p_message.thickness());
    tube.SetInnerWire2d(SectionFromCurves(p_curves, outerCount, p_curves.size() - outerCount));
    return tube;
}

namespace {

// The values of a stored contour checked against the ranges its setters keep,
// before any of them is taken: a value out of range fails the load rather
// than being dropped or taken as it stands.
void CheckContourValues(const Vorlan::TubeContour &p_message, const CTubeEdgeList &p_edges,
                        const CTubeEdgeList &p_offset)
{
    const double total = p_edges.Length();
    const bool closed = !p_edges.IsEmpty() && p_edges.IsClosed();
    CheckPosition(PositionFromMessage(p_message.startpoint()), total, "startPoint");
    // The index in the message counts positions, not links: microLinks[3] is the second end of the
    // second link.
    for (int i = 0; i < p_message.microlinks_size(); ++i)
        CheckPosition(PositionFromMessage(p_message.microlinks(i)), total,
                      "microLinks[" + std::to_string(i) + "]");
    for (int i = 0; i < p_message.coldpoints_size(); ++i)
        CheckPosition(PositionFromMessage(p_message.coldpoints(i)), total,
                      "coldPoints[" + std::to_string(i) + "]");
    for (int i = 0; i < p_message.motionbounds_size(); ++i) {
        const Vorlan::MotionBound &bound = p_message.motionbounds(i);
        const std::string field = "motionBounds[" + std::to_string(i) + "]";
        CheckPosition(PositionFromMessage(bound.first()), total, field + ".first");
        CheckPosition(PositionFromMessage(bound.second()), total, field + ".second");
        for (double limit : {bound.vel(), bound.acc(), bound.jerk()}) {
            RequireFinite(limit, field);
            if (limit < 0.0)
                throw FieldError(field, "has a negative limit: " + Number(limit) + ".");
        }
    }
    RequireFinite(p_message.gap(), "gap");
    // A zero gap is exempt because an empty contour has length 0 and would fail the comparison. On
    // a contour of 100, a gap of 99.9 or -99.9 passes this test and 100 does not.
    if (std::fabs(p_message.gap()) >= total && p_message.gap() != 0.0)
        throw FieldError("gap", "is " + Number(p_message.gap()) + ", not shorter than the contour (" +
                                    Number(total) + ").");
    // A negative gap means cutting on past the start point, which needs the end to meet the start.
    if (p_message.gap() < 0.0 && !closed)
        throw FieldError("gap", "is an overlap (" + Number(p_message.gap()) + ") on an open contour.");
    if (p_message.layerid() < 0 || p_message.layerid() > CTubeContour::BackgroundLayer)
        throw FieldError("layerID", "is " + std::to_string(p_message.layerid()) + ", not a layer 0 to " +
                                        std::to_string(CTubeContour::BackgroundLayer) + ".");
    RequireFinite(p_message.offset(), "offset");
    // Zero means no offset and passes; another value has to exceed the smallest kerf offset in
    // size, whatever its sign, and needs a stored path with it. A path beside a zero offset is
    // accepted.
    if (p_message.offset() != 0.0 && std::fabs(p_message.offset()) <= SmallestKerfOffset)
        throw FieldError("offset", "is " + Number(p_message.offset()) + ", below the smallest kerf offset.");
    if (p_message.offset() != 0.0 && p_offset.IsEmpty())
        throw FieldError("offset", "is " + Number(p_message.offset()) + " without an offset path (offsetEL).");
    if (p_message.has_guideline()) {
        const Vorlan::GuideLine &guideLine = p_message.guideline();
        RequireFinite(guideLine.angle(), "guideLine.angle");
        RequireFinite(guideLine.length(), "guideLine.length");
        // The contour class's own test decides, so its limits are not repeated here; angle and
        // length must be finite before they are given to it.
        if (!CTubeContour::IsGuideLineAccepted(guideLine.angle(), guideLine.length(), guideLine.type()))
            throw FieldError("guideLine", "of type " + std::to_string(guideLine.type()) + ", length " +
                                              Number(guideLine.length()) + " and angle " +
                                              Number(guideLine.angle()) + " cannot be built.");
    }
    // Without a plane cut the normal is not looked at and can stay zero.
    if (p_message.bxyplncut()) {
        const Vorlan::XYZ &normal = p_message.xyplncutnormal();
        for (double value : {normal.x(), normal.y(), normal.z()})
            RequireFinite(value, "XYPlnCutNormal");
        if (gp_Vec(normal.x(), normal.y(), normal.z()).Magnitude() <= gp::Resolution())
            throw FieldError("XYPlnCutNormal", "has no direction.");
    }
}

} // namespace

// The order matters: several setters refuse or recompute depending on state
// that later steps restore (locks last, stored paths after the setters that
// would rebuild them).
std::shared_ptr<CTubeContour> TubeContourFromMessage(const Vorlan::TubeContour &p_message,
                                                     CTubeDocument *p_document, const ShapeSetContents &p_shapes)
{
    CTubeEdgeList edges = EdgesFromMessages(p_message.edgelist(), p_shapes);
    CTubeEdgeList offset = TubeEdgeListFromMessage(p_message.offsetel(), p_shapes);
    // The two lists the checks measure against are read first. A fault ends the load here, before
    // a contour exists; edges is moved away right after and must not be used below.
    CheckContourValues(p_message, edges, offset);
    auto contour = std::make_shared<CTubeContour>(p_document, std::move(edges));
    contour->SetStartPointPosition(PositionFromMessage(p_message.startpoint()));
    contour->SetDirectionReverse(p_message.isdirectionreverse());
    contour->SetOutSideReverse(p_message.isoutsidereverse());

    // Positions 0 and 1 form the first link, 2 and 3 the second.
    std::vector<NaturaRange> links;
    for (int i = 0; i + 1 < p_message.microlinks_size(); i += 2)
        links.emplace_back(PositionFromMessage(p_message.microlinks(i)),
                           PositionFromMessage(p_message.microlinks(i + 1)));
    contour->AddMicroLinks(links);
    std::vector<NaturaPosition> coldPoints;
    for (const Vorlan::NaturaNumber &point : p_message.coldpoints())
        coldPoints.push_back(PositionFromMessage(point));
    contour->AddColdPoints(coldPoints);
    if (p_message.has_guideline())
        contour->SetGuideLine(p_message.guideline().angle(), p_message.guideline().length(),
                              p_message.guideline().type());

    contour->SetLayer(p_message.layerid());
    contour->SetGap(p_message.gap());
    contour->SetGroupID(QString::fromLocal8Bit(p_message.groupid().data(), int(p_message.groupid().size())));
    contour->SetCutOff(p_message.iscutoff());
    contour->SetPartsEndContour(p_message.ispartsendcontour());
    std::vector<ContourMotionBound> bounds;
    for (const Vorlan::MotionBound &bound : p_message.motionbounds())
        bounds.push_back({NaturaRange(PositionFromMessage(bound.first()), PositionFromMessage(bound.second())),
                          bound.vel(), bound.acc(), bound.jerk()});
    contour->AddMotionBounds(bounds);

    CTubeEdgeList inner = EdgesFromMessages(p_message.innerel(), p_shapes);
    CTubeEdgeList weldJoint = TubeEdgeListFromMessage(p_message.weldjoint(), p_shapes);
    // Linked before the setters below receive the lists, so what the contour gets already carries
    // a profile. During a load the document is the scratch one, and AddGroup links the lists anew.
    LinkReadLists(*contour, inner, offset, weldJoint, p_message.binnercut(), p_message.boutweldjoint());
    contour->SetInnerCutData(p_message.binnercut(), inner);
    contour->SetGuideLineFixedHeight(p_message.guidelinefixedheight());
    contour->SetDirLock(p_message.bdirlock());
    contour->SetGapLock(p_message.bgaplock());
    contour->SetGuideLineLock(p_message.bguidelinelock());
    contour->SetSortID(p_message.sortid());
    contour->SetPresentationEnabled(p_message.bprsenable());
    contour->SetEnableManu(p_message.benablemanu());
    contour->SetEdgeGapExist(p_message.bedgegapexist());
    contour->SetCoat(p_message.bcoat());

    std::vector<CTubeEdgeList> weldJointShapes;
    for (const Vorlan::TubeEdgeList &shape : p_message.weldjointshape())
        weldJointShapes.push_back(TubeEdgeListFromMessage(shape, p_shapes));
    contour->SetWeldJointData(weldJoint, p_message.boutweldjoint(), weldJointShapes);
    contour->SetOffsetData(p_message.offset(), offset);
    const Vorlan::XYZ &normal = p_message.xyplncutnormal();
    contour->SetXYPlaneCutData(p_message.bxyplncut(), gp_XYZ(normal.x(), normal.y(), normal.z()));
    contour->SetArray(p_message.barray());
    return contour;
}

std::shared_ptr<CContourGroup> ContourGroupFromMessage(const Vorlan::ContourGroup &p_message,
                                                       CTubeDocument *p_document, const ShapeSetContents &p_shapes)
{
    auto group = std::make_shared<CContourGroup>();
    group->SetDocument(p_document);
    // A fault names the group and the contour it was found in.
    const auto readContour = [&](const Vorlan::TubeContour &p_contour, const std::string &p_which) {
        // Only runtime_error is caught: the library's Standard_Failure is not derived from it and
        // goes on to the caller. A fault in the gap of the second child then reads: group, its
        // guid, child contour 2, field "gap" and the reason.
        try {
            return TubeContourFromMessage(p_contour, p_document, p_shapes);
        } catch (const std::runtime_error &failure) {
            throw std::runtime_error("group " + p_message.guid() + ", " + p_which + ": " + failure.what());
        }
    };
    group->SetParent(readContour(p_message.parent(), "parent contour"));
    std::vector<std::shared_ptr<CTubeContour>> children;
    for (int i = 0; i < p_message.children_size(); ++i)
        children.push_back(readContour(p_message.children(i), "child contour " + std::to_string(i + 1)));
    // Parent and children are in place before SetGuid is called, so that the guid reaches the
    // contours of the group.
    group->SetChildren(children);
    // Every contour takes the group's guid; a group without one keeps its fresh guid.
    if (!p_message.guid().empty())
        group->SetGuid(QString::fromUtf8(p_message.guid().data(), int(p_message.guid().size())));
    else
        group->SetGuid(group->GetGuid());
    group->SetSortID(p_message.sortid());
    return group;
}

std::vector<std::string> BodyCurveTexts(const Vorlan::TubeShapeAttribute &p_message)
{
    // Outer curves first, then inner ones: with eight and four, text 8 is the first inner curve.
    // TubeCoreFromMessage divides the finished curves at that same point, so the two must keep the
    // same order.
    std::vector<std::string> texts(p_message.wire2d().begin(), p_message.wire2d().end());
    texts.insert(texts.end(), p_message.innerwire2d().begin(), p_message.innerwire2d().end());
    return texts;
}
