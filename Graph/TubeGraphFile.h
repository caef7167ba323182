#pragma once

#include "geometry/PathSegment.h"
#include "geometry/TubeCore.h"
#include "geometry/TubeEdgeList.h"

#include <Geom2d_Curve.hxx>
#include <TopoDS_Shape.hxx>

#include <memory>
#include <string>
#include <vector>

class BRepTools_ShapeSet;
class CContourGroup;
class CTubeContour;
class CTubeDocument;
struct ShapeSetContents;

namespace Vorlan {
class ContourGroup;
class TubeContour;
class TubeEdge;
class TubeEdgeList;
class TubeShapeAttribute;
} // namespace Vorlan

// Converters between the document model and the messages of the tube graph
// file ("TubeDocument.proto").  Edges and faces do not travel in the
// messages: writing adds them to the shape set of the save and keeps their
// numbers; reading takes them from the contents of the file's shape set by
// those numbers, each checked for range and kind.
//
// Reading fails with std::runtime_error and a text that names the fault;
// errors of the modelling library pass as Standard_Failure.

// Model to message.  Each save passes its own shape set.
void TubeEdgeToMessage(const PathSegment &p_segment, Vorlan::TubeEdge *p_message,
                       BRepTools_ShapeSet &p_shapeSet);
void TubeEdgeListToMessage(const CTubeEdgeList &p_list, Vorlan::TubeEdgeList *p_message,
                           BRepTools_ShapeSet &p_shapeSet);
void TubeCoreToMessage(const CTubeCore &p_tube, Vorlan::TubeShapeAttribute *p_message);
void TubeContourToMessage(const std::shared_ptr<CTubeContour> &p_contour, Vorlan::TubeContour *p_message,
                          BRepTools_ShapeSet &p_shapeSet);
void ContourGroupToMessage(const std::shared_ptr<CContourGroup> &p_group, Vorlan::ContourGroup *p_message,
                           BRepTools_ShapeSet &p_shapeSet);

// Message to model.  The shapes are those the shape reader process read from
// the file's shape set, the body's section curves those it read from the
// body's curve texts (BodyCurveTexts).
PathSegment TubeEdgeFromMessage(const Vorlan::TubeEdge &p_message, const ShapeSetContents &p_shapes);
CTubeEdgeList TubeEdgeListFromMessage(const Vorlan::TubeEdgeList &p_message,
                                      const ShapeSetContents &p_shapes);
// The body's shape and its section curves (outer, then inner) come read by
// the shape reader process (they are data from outside like the shape set);
// NaN or negative sizes and a NaN or null axis fail.
CTubeCore TubeCoreFromMessage(const Vorlan::TubeShapeAttribute &p_message, const TopoDS_Shape &p_shape,
                              const std::vector<opencascade::handle<Geom2d_Curve>> &p_curves);
// The contour refers to the given document and takes its section profiles.
std::shared_ptr<CTubeContour> TubeContourFromMessage(const Vorlan::TubeContour &p_message,
                                                     CTubeDocument *p_document,
                                                     const ShapeSetContents &p_shapes);
std::shared_ptr<CContourGroup> ContourGroupFromMessage(const Vorlan::ContourGroup &p_message,
                                                       CTubeDocument *p_document,
                                                       const ShapeSetContents &p_shapes);

// The 2-D curve texts of the body (outer, then inner section).
std::vector<std::string> BodyCurveTexts(const Vorlan::TubeShapeAttribute &p_message);
