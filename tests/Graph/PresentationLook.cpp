/*
 * Turns displayed objects and edge meshes into plain text so that two views or two meshes can be
 * compared as strings. ViewLook collects the objects displayed in a context and has ObjectLook
 * describe each one; ObjectLook finds the kind by trying casts in turn and puts the text together
 * from the small helpers for points, colours, lines and edges. ExactPolygons stands apart: it
 * prints stored mesh numbers without rounding, where the look of a view is rounded on purpose.
 */
#include "PresentationLook.h"

#include "Graph/ArrowShapeList.h"
#include "Graph/ELListShape.h"
#include "Graph/EdgeListShape.h"
#include "Graph/EdgeWireShape.h"
#include "Graph/GuideCutCurveShape.h"
#include "Graph/OffsetShape.h"
#include "Graph/TubeEdgeListInteractiveObject.h"

#include <AIS_ListOfInteractive.hxx>
#include <AIS_Point.hxx>
#include <AIS_Shape.hxx>
#include <AIS_TextLabel.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom_Point.hxx>
#include <Poly_Polygon3D.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Prs3d_TextAspect.hxx>
#include <TopoDS.hxx>

#include <QString>

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace {

// Six fixed decimals absorb tiny numerical differences between two views. A text too long for the
// buffer is cut off by snprintf, not written past its end.
std::string Point(const gp_Pnt &p_point)
{
    char text[96];
    std::snprintf(text, sizeof text, "(%.6f %.6f %.6f)", p_point.X(), p_point.Y(), p_point.Z());
    return text;
}

std::string ColourText(const Quantity_Color &p_color)
{
    // The hex string is a temporary; the returned std::string copies it before it goes away. Hex
    // notation has 8 bits per channel, so colours closer than that read the same.
    return Quantity_Color::ColorToHex(p_color).ToCString();
}

std::string LineText(const opencascade::handle<AIS_InteractiveObject> &p_object)
{
    const opencascade::handle<Graphic3d_AspectLine3d> &aspect = p_object->Attributes()->WireAspect()->Aspect();
    std::ostringstream text;
    // Reads like "#FF0000 w2 t0": colour, width, then the line type as its enum number.
    text << ColourText(aspect->Color()) << " w" << aspect->Width() << " t" << int(aspect->Type());
    return text.str();
}

std::string EdgesText(const std::vector<TopoDS_Shape> &p_edges)
{
    std::string text;
    for (const TopoDS_Shape &shape : p_edges) {
        // The adaptor applies the edge's location but not its orientation, so a reversed edge
        // gives the same text as a forward one.
        const BRepAdaptor_Curve curve(TopoDS::Edge(shape));
        const double first = curve.FirstParameter();
        const double last = curve.LastParameter();
        // The middle point is taken halfway in parameter, not in length. It tells an arc from its
        // chord, and apart two arcs that share both ends.
        text += " " + Point(curve.Value(first)) + Point(curve.Value((first + last) / 2)) + Point(curve.Value(last));
    }
    return text;
}

// The contour decorations drawn as edges share one class of the kernel's
// type system; they are told apart by their own.
std::string WireKind(const opencascade::handle<AIS_InteractiveObject> &p_object)
{
    // The caller has already established that this is an EdgeWireShape; the result "wire" stands
    // for one that is none of these three kinds.
    if (!opencascade::handle<OffsetShape>::DownCast(p_object).IsNull())
        return "offset";
    if (!opencascade::handle<GuideCutCurveShape>::DownCast(p_object).IsNull())
        return "lead-in";
    if (!opencascade::handle<EdgeListShape>::DownCast(p_object).IsNull())
        return "stretch";
    return "wire";
}

} // namespace

std::string ObjectLook(const opencascade::handle<AIS_InteractiveObject> &p_object)
{
    if (const auto edges = opencascade::handle<CTubeEdgeListInteractiveObject>::DownCast(p_object)) {
        // EdgesText takes general shapes, so the edges are copied into a vector of that type.
        return "edges " + LineText(p_object) + EdgesText(std::vector<TopoDS_Shape>(edges->Edges().begin(),
                                                                                    edges->Edges().end()));
    }
    if (const auto shape = opencascade::handle<EdgeWireShape>::DownCast(p_object))
        return WireKind(p_object) + " " + LineText(p_object) + EdgesText(shape->Edges());
    if (const auto arrows = opencascade::handle<ArrowShapeList>::DownCast(p_object)) {
        std::string text = "arrows " + ColourText(p_object->Attributes()->ArrowAspect()->Aspect()->Color());
        for (const ArrowShapeList::Arrow &arrow : arrows->Arrows())
            text += " " + Point(arrow.first) + Point(gp_Pnt(arrow.second.XYZ()));
        return text;
    }
    if (const auto point = opencascade::handle<AIS_Point>::DownCast(p_object)) {
        const opencascade::handle<Graphic3d_AspectMarker3d> &aspect = p_object->Attributes()->PointAspect()->Aspect();
        std::ostringstream text;
        text << "point " << ColourText(aspect->Color()) << " m" << int(aspect->Type()) << " s" << aspect->Scale()
             << " " << Point(point->Component()->Pnt());
        return text.str();
    }
    if (const auto label = opencascade::handle<AIS_TextLabel>::DownCast(p_object)) {
        // The length is passed explicitly, so the conversion does not look for a terminator;
        // toStdString then yields UTF-8.
        const QString text = QString::fromUtf16(reinterpret_cast<const ushort *>(label->Text().ToExtString()),
                                                label->Text().Length());
        return "label " + text.toStdString() + " " +
               ColourText(p_object->Attributes()->TextAspect()->Aspect()->Color()) + " " + Point(label->Position());
    }
    // Tested ahead of AIS_Shape, so that such an object keeps its own label should it also be a
    // shape. Its text carries the line look only, no position.
    if (!opencascade::handle<ELListShape>::DownCast(p_object).IsNull())
        return "weld shapes " + LineText(p_object);
    if (const auto shape = opencascade::handle<AIS_Shape>::DownCast(p_object)) {
        Bnd_Box box;
        BRepBndLib::Add(shape->Shape(), box);
        // The corners of a void box cannot be asked for, Bnd_Box throws; an empty shape therefore
        // reads "void".
        const std::string extent = box.IsVoid() ? "void" : Point(box.CornerMin()) + Point(box.CornerMax());
        return "shape " + LineText(p_object) + " " + extent;
    }
    // A kind not known above still takes part in the comparison, by its class name alone.
    return p_object->DynamicType()->Name();
}

std::vector<std::string> ViewLook(const opencascade::handle<AIS_InteractiveContext> &p_context)
{
    AIS_ListOfInteractive objects;
    p_context->DisplayedObjects(objects);
    std::vector<std::string> look;
    for (const opencascade::handle<AIS_InteractiveObject> &object : objects)
        look.push_back(ObjectLook(object));
    // Equal descriptions are kept side by side, so an object displayed twice still differs from
    // one displayed once.
    std::sort(look.begin(), look.end());
    return look;
}

// Gives one entry per edge in the order passed in, unsorted, so two results can be compared index
// by index.
std::vector<std::string> ExactPolygons(const std::vector<TopoDS_Shape> &p_edges)
{
    std::vector<std::string> polygons;
    for (const TopoDS_Shape &edge : p_edges) {
        TopLoc_Location location;
        const opencascade::handle<Poly_Polygon3D> polygon = BRep_Tool::Polygon3D(TopoDS::Edge(edge), location);
        if (polygon.IsNull()) {
            polygons.emplace_back("no polygon");
            continue;
        }
        char number[160];
        // %a writes a double in hexadecimal without rounding, so two values that differ in the
        // last bit give different text.
        std::snprintf(number, sizeof number, "deflection %a points", polygon->Deflection());
        std::string text = number;
        for (int i = 1; i <= polygon->NbNodes(); ++i) {
            // The nodes are stored in the polygon's own coordinates; the location returned with it
            // moves them to where the edge lies.
            const gp_Pnt point = polygon->Nodes().Value(i).Transformed(location.Transformation());
            std::snprintf(number, sizeof number, " %a %a %a", point.X(), point.Y(), point.Z());
            text += number;
        }
        text += " parameters";
        // HasParameters stands in the loop condition because the parameters are optional and must
        // not be read when absent; the text then ends after the word "parameters". Node and
        // parameter indices start at 1.
        for (int i = 1; polygon->HasParameters() && i <= polygon->NbNodes(); ++i) {
            std::snprintf(number, sizeof number, " %a", polygon->Parameters().Value(i));
            text += number;
        }
        polygons.push_back(text);
    }
    return polygons;
}
