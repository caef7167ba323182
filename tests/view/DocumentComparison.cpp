/*
 * Writes the state of a tube document as text values under path-like keys and compares two such
 * sets key by key. The small text functions fix one spelling for each kind of value, Recorder
 * walks from a group down to its contours and stores what they return, and RecordOf starts that
 * walk after the values of the document itself. The round trip saves the document, loads the file
 * into a second one and records that through the same walk. Values are compared as plain strings,
 * so both records must come from the same writers.
 */
#include "DocumentComparison.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"

#include <BRep_Tool.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopExp.hxx>

#include <QDir>

#include <cstdio>
#include <sstream>

namespace {

std::string Number(double p_value)
{
    char text[64];
    // snprintf stops at 63 characters and a terminator, so a huge value is cut short instead of
    // overrunning the buffer.
    std::snprintf(text, sizeof text, "%.6f", p_value);
    // -0.0000002 prints as "-0.000000", which holds nothing but minus, zeros and point, and so
    // becomes "0.000000"; -0.5 holds a 5 and stays as printed.
    const std::string written(text);
    // A value that rounds to zero from below reads as zero.
    return written.find_first_not_of("-0.") == std::string::npos ? std::string("0.000000") : written;
}

std::string Flag(bool p_value)
{
    return p_value ? "yes" : "no";
}

std::string PointText(const gp_Pnt &p_point)
{
    return Number(p_point.X()) + " " + Number(p_point.Y()) + " " + Number(p_point.Z());
}

// The length of the whole is written along with the position, so the same position on a contour of
// another length counts as a difference: 25 of a closed 120 reads "25.000000 closed 120.000000".
std::string PositionText(const NaturaPosition &p_position)
{
    return Number(p_position.Natura()) + (p_position.IsClosed() ? " closed " : " open ") +
           Number(p_position.MaxNatura());
}

std::string RangeText(const NaturaRange &p_range)
{
    return PositionText(p_range.first) + " .. " + PositionText(p_range.second);
}

// The count comes first, so an empty list still has a value, "0:", and the items keep their order:
// the same items in another order differ.
template <class Item, class Writer>
std::string ListText(const std::vector<Item> &p_items, Writer p_writer)
{
    std::string text = std::to_string(p_items.size()) + ":";
    for (const Item &item : p_items)
        text += " [" + p_writer(item) + "]";
    return text;
}

// An edge list by its edges' ends and lengths.
std::string EdgesText(const CTubeEdgeList &p_edges)
{
    std::string text = std::to_string(p_edges.Count()) + " edges";
    for (const PathSegment &segment : p_edges.Segments()) {
        // A null edge has no vertices to read, but it keeps its place in the text and is part of
        // the count.
        if (segment.Edge().IsNull()) {
            text += " [null]";
            continue;
        }
        TopoDS_Vertex first;
        TopoDS_Vertex last;
        // The last argument makes the edge's orientation count: a reversed edge gives its ends
        // swapped, so a change of direction shows in the text.
        TopExp::Vertices(segment.Edge(), first, last, true);
        // An end without a vertex is written as "-", since BRep_Tool::Pnt needs a real one. The
        // curve between the ends shows only through its length.
        text += " [" + (first.IsNull() ? std::string("-") : PointText(BRep_Tool::Pnt(first))) + " to " +
                (last.IsNull() ? std::string("-") : PointText(BRep_Tool::Pnt(last))) + ", " +
                Number(segment.Length()) + (segment.IsFlycut() ? ", fly cut" : "") + "]";
    }
    return text;
}

// Keeps a reference to the record it fills, so the record must outlive it.
class Recorder
{
public:
    explicit Recorder(DocumentRecord &p_record) : m_record(p_record) {}

    // A key used twice keeps only the later value, so each caller must build keys that are unique
    // within the document.
    void Put(const std::string &p_key, const std::string &p_value) { m_record.values[p_key] = p_value; }

    void Contour(const std::string &p_prefix, const CTubeContour &p_contour)
    {
        const std::string at = p_prefix + "/";
        Put(at + "edges", EdgesText(p_contour.EdgeList()));
        Put(at + "group id", p_contour.GroupID().toStdString());
        Put(at + "sort id", std::to_string(p_contour.SortID()));
        Put(at + "layer", std::to_string(p_contour.GetLayer()));
        Put(at + "enabled", Flag(p_contour.IsEnableManu()));
        Put(at + "shown", Flag(p_contour.IsShown()));
        Put(at + "direction reversed", Flag(p_contour.IsDirectionReverse()));
        Put(at + "outside reversed", Flag(p_contour.IsOutSideReverse()));
        Put(at + "start point", PositionText(p_contour.GetStartPoint()));
        Put(at + "micro-links", ListText(p_contour.GetMicroLinks(), RangeText));
        Put(at + "cooling points", ListText(p_contour.GetColdPoints(), PositionText));
        Put(at + "node points", ListText(p_contour.GetNodePoints(), PositionText));
        Put(at + "motion bounds", ListText(p_contour.GetMotionBounds(), [](const ContourMotionBound &p_bound) {
                return RangeText(p_bound.range) + " v " + Number(p_bound.vel) + " a " + Number(p_bound.acc) +
                       " j " + Number(p_bound.jerk);
            }));
        // Type, length and angle are read only when there is a lead-in. Its edges and the fixed
        // height flag below are written in either case, so a leftover of either shows beside
        // "none".
        Put(at + "lead-in", p_contour.HasGuideLine()
                                ? "type " + std::to_string(p_contour.GuideLineType()) + " length " +
                                      Number(p_contour.GuideLineLength()) + " angle " +
                                      Number(p_contour.GuideLineAngle())
                                : std::string("none"));
        Put(at + "lead-in edges", EdgesText(p_contour.GuideLineEdgeList()));
        Put(at + "lead-in fixed height", Flag(p_contour.IsGuideLineFixedHeight()));
        Put(at + "gap", Number(p_contour.GetGap()));
        Put(at + "edge gap", Flag(p_contour.IsEdgeGapExist()));
        Put(at + "locks (direction, gap, lead-in)",
            Flag(p_contour.IsDirLock()) + " " + Flag(p_contour.IsGapLock()) + " " + Flag(p_contour.IsGuideLineLock()));
        Put(at + "offset", Number(p_contour.GetOffset()));
        Put(at + "offset edges", EdgesText(p_contour.OffsetEdgeList()));
        Put(at + "inner cut", Flag(p_contour.IsInnerCut()));
        Put(at + "inner edges", EdgesText(p_contour.InnerEdgeList()));
        Put(at + "weld joint", EdgesText(p_contour.WeldJoint()) + (p_contour.IsOutWeldJoint() ? " outside" : " inside") +
                                   ", " + std::to_string(p_contour.WeldJointShapes().size()) + " shapes");
        Put(at + "plane cut", p_contour.IsXYPlaneCut() ? "normal " + PointText(gp_Pnt(p_contour.GetXYPlaneCutNormal().XYZ()))
                                                        : std::string("no"));
        Put(at + "replaced by point",
            p_contour.IsReplacedByPoint() ? "at " + PointText(p_contour.GetReplaceAxis().Location()) + " along " +
                                                PointText(gp_Pnt(p_contour.GetReplaceAxis().Direction().XYZ()))
                                          : std::string("no"));
        // Filled by GetSurfaceCorrectPoint, whose result is tested before the position is written.
        NaturaPosition correction;
        Put(at + "surface correction",
            p_contour.GetSurfaceCorrectPoint(correction) ? PositionText(correction) : std::string("none"));
        Put(at + "cut-off, parts end", Flag(p_contour.IsCutOff()) + " " + Flag(p_contour.IsPartsEndContour()));
        Put(at + "coat, array", Flag(p_contour.IsCoat()) + " " + Flag(p_contour.IsArray()));
    }

    void Group(const CContourGroup &p_group)
    {
        const std::string at = "group " + p_group.GetGuid().toStdString();
        Put(at + "/sort id", std::to_string(p_group.GetSortID()));
        Put(at + "/children", std::to_string(p_group.GetChildren().size()));
        // A group without a parent gets the single key "/parent"; one with a parent gets keys
        // below "/parent/". Losing a parent therefore shows as many missing keys and one new one.
        if (p_group.GetParent())
            Contour(at + "/parent", *p_group.GetParent());
        else
            Put(at + "/parent", "none");
        for (size_t i = 0; i < p_group.GetChildren().size(); ++i)
            Contour(at + "/child " + std::to_string(i), *p_group.GetChildren()[i]);
    }

private:
    DocumentRecord &m_record;
};

} // namespace

DocumentRecord RecordOf(const CTubeDocument &p_document)
{
    DocumentRecord record;
    Recorder recorder(record);
    const CTubeCore &tube = p_document.GetTubeCore();
    recorder.Put("document/sorted", Flag(p_document.IsSorted()));
    recorder.Put("document/nest result", Flag(p_document.IsNestResult()));
    recorder.Put("document/tube type", std::to_string(tube.Type()));
    recorder.Put("document/tube length", Number(tube.TubeLength()));
    recorder.Put("document/wires", std::to_string(p_document.GetWires().size()));
    const CTubeDocument::GroupList groups = p_document.GetContourGroups();
    recorder.Put("document/groups", std::to_string(groups.size()));
    // The guid in the key identifies a group, so the order of the group list itself is not
    // recorded; the sort ids are.
    for (const auto &group : groups)
        recorder.Group(*group);
    return record;
}

DocumentRecord RecordAfterFileRoundTrip(CTubeDocument &p_document, const QString &p_folder)
{
    // Counts the calls in this process, so that each writes a file of its own: round-trip-1.tbf,
    // then round-trip-2.tbf.
    static int s_files = 0;
    const std::string path = QDir(p_folder).filePath(QString("round-trip-%1.tbf").arg(++s_files)).toLocal8Bit().toStdString();
    // The path is the document's own business: a round trip leaves it alone.
    const std::string ownPath = p_document.GetFilePath();
    QString reason;
    const bool saved = p_document.SaveToFile(path, reason);
    // Put back before the result is looked at, so that a failed save leaves the path as it was
    // too.
    p_document.SetFilePath(ownPath);
    if (!saved) {
        // ADD_FAILURE marks the test as failed but does not leave the function, hence the return
        // of an empty record.
        ADD_FAILURE() << "saving " << path << ": " << reason.toStdString();
        return {};
    }
    CTubeDocument loaded;
    if (!loaded.LoadFromFile(path, reason)) {
        ADD_FAILURE() << "loading " << path << ": " << reason.toStdString();
        return {};
    }
    return RecordOf(loaded);
}

::testing::AssertionResult SameDocument(const DocumentRecord &p_expected, const DocumentRecord &p_actual)
{
    std::ostringstream differences;
    int count = 0;
    auto note = [&](const std::string &p_key, const std::string &p_expectedValue, const std::string &p_actualValue) {
        // Differences past the twelfth are counted but not written, which keeps the message short
        // and the total right.
        if (++count <= 12)
            differences << "\n  " << p_key << ": expected " << p_expectedValue << ", found " << p_actualValue;
    };
    for (const auto &[key, value] : p_expected.values) {
        const auto found = p_actual.values.find(key);
        if (found == p_actual.values.end())
            note(key, value, "nothing");
        else if (found->second != value)
            note(key, value, found->second);
    }
    // The first loop has dealt with the keys both records share, so only those missing from the
    // expected record are noted here. With a=1, b=2 expected and b=3, c=4 found, the count is 3:
    // a, b and c.
    for (const auto &[key, value] : p_actual.values) {
        if (p_expected.values.count(key) == 0)
            note(key, "nothing", value);
    }
    if (count == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " attributes differ:" << differences.str()
                                         << (count > 12 ? "\n  ..." : "");
}
