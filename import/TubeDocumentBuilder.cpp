// The operations of TubeBuilder that connect the built body with documents.

#include "import/TubeBuilder.h"

#include "Graph/ContourGroup.h"
#include "Graph/SortIdOrdering.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Tools/MissingService.h"
#include "geometry/TubeEdgeList.h"
#include "import/IFlatShapeService.h"
#include "import/IgesTubeRecognizer.h"
#include "import/TubePreviewDisplay.h"

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Transform.hxx>
#include <BRepPrimAPI_MakePrism.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <algorithm>
#include <cmath>

namespace {

using GroupPtr = CTubeDocument::GroupPtr;
using GroupList = CTubeDocument::GroupList;

// Two contours are the same cut when their edges have the same box and,
// within this, the same length.
constexpr double SameEdgeSetTolerance = 0.5;

bool Matches(const GroupPtr &p_a, const GroupPtr &p_b)
{
    const auto a = p_a->GetParent();
    const auto b = p_b->GetParent();
    return a && b && IsSameEdgeSet(a->EdgeList(), b->EdgeList(), SameEdgeSetTolerance);
}

bool IsCarriedAsIs(const GroupPtr &p_group)
{
    const auto parent = p_group->GetParent();
    return parent && (parent->IsCoat() || parent->IsArray());
}

bool IsRecognisable(const GroupPtr &p_group)
{
    const auto parent = p_group->GetParent();
    return parent && !parent->IsCoat();
}

GroupList::iterator FirstMatch(GroupList &p_groups, const GroupPtr &p_group)
{
    return std::find_if(p_groups.begin(), p_groups.end(),
                        [&](const GroupPtr &p_candidate) { return Matches(p_candidate, p_group); });
}

void RecogniseContours(CTubeDocument *p_document)
{
    IgesTubeRecognizer recognizer;
    recognizer.BuildContours(p_document);
}

// The rebuilt part takes the source's place in the view: the source's body,
// contours and labels leave it.
void HideSourcePresentations(CTubeDocument &p_source)
{
    if (p_source.GetContext().IsNull())
        return;
    p_source.DisplayContours(false);
    p_source.DisplayTubeWireframe(false);
    p_source.DisplaySectionOutline(false);
    p_source.DisplayTubeShaded(false);
    p_source.DisplayInfoLabel(false);
    p_source.DisplayChamferLabel(false);
}

// Shows the wrapped contours in the preview view, after the wrap document's
// display flags; the document forgets the view again afterwards.
void DisplayWrapDocument(CTubeDocument &p_wrap,
                         const opencascade::handle<AIS_InteractiveContext> &p_context)
{
    p_wrap.SetContext(p_context);
    if (!p_wrap.GetContext().IsNull()) {
        p_wrap.DisplayAll(false);
        p_wrap.DisplayAll(true);
    }
    p_wrap.SetContext(opencascade::handle<AIS_InteractiveContext>());
}

// The source's contour settings replace the recognised contours they match;
// what the user deleted on the source stays deleted; wrapped and array
// contours are copied over as they are, and so are the source's contours
// that recognition on its body did not find again (a part read from a file
// whose body has no cuts, or whose edges, once drawn, box differently from
// its contours'): a hole cut into the part or a drawing wrapped onto it must
// not take them away.  A wrap, and a rebuild that keeps the part the same
// part, leave the part's own cut as it was, so there the copies end the part
// where their sources did; any other rebuild that cuts into the body makes a
// new part, whose end its caller marks.
void CarryContourWork(CTubeDocument *p_target, const GroupList &p_sourceGroups,
                      const GroupList &p_workGroups, bool p_keepPartsEnds)
{
    const auto copyOf = [p_keepPartsEnds](const GroupPtr &p_group) {
        return p_keepPartsEnds ? p_group->CloneEndingThePartAsThis() : p_group->Clone();
    };
    GroupList work = p_workGroups;
    GroupList carried;
    GroupList others;
    for (const GroupPtr &group : p_sourceGroups)
        (IsCarriedAsIs(group) ? carried : others).push_back(group);

    GroupList unpaired = others;
    std::vector<std::pair<GroupPtr, GroupPtr>> pairs;
    for (const GroupPtr &fresh : p_target->GetContourGroups()) {
        const auto match = FirstMatch(unpaired, fresh);
        if (match == unpaired.end())
            continue;
        pairs.emplace_back(fresh, *match);
        unpaired.erase(match);
    }
    for (const auto &[fresh, source] : pairs) {
        p_target->RemoveGroup(fresh->GetGuid());
        p_target->AddGroup(copyOf(source));
    }
    for (const GroupPtr &group : unpaired) {
        if (IsRecognisable(group) && FirstMatch(work, group) == work.end())
            carried.push_back(group);
    }

    GroupList deleted;
    for (const GroupPtr &group : work) {
        if (IsRecognisable(group) && FirstMatch(others, group) == others.end())
            deleted.push_back(group);
    }
    if (!deleted.empty()) {
        for (const GroupPtr &group : p_target->GetContourGroups()) {
            if (!IsRecognisable(group))
                continue;
            const auto match = FirstMatch(deleted, group);
            if (match == deleted.end())
                continue;
            p_target->RemoveGroup(group->GetGuid());
            deleted.erase(match);
        }
    }

    for (const GroupPtr &group : carried)
        p_target->AddGroup(copyOf(group));
}

} // namespace

bool TubeBuilder::InitFromDocument(std::shared_ptr<CTubeDocument> p_source)
{
    m_inited = true;
    m_tubeCore = p_source->GetTubeCore();
    m_sourceDocument = p_source;
    // What recognition finds on the part as it is now, before the builder
    // changes it: the reference for contours the user has deleted.
    m_workDocument = std::make_shared<CTubeDocument>(*p_source);
    m_workDocument->ClearGroups();
    RecogniseContours(m_workDocument.get());
    return true;
}

void TubeBuilder::BuildDocument(CTubeDocument *p_target)
{
    if (!m_inited || p_target == nullptr)
        return;
    // Taken, and hidden, before the target is emptied: the source may be the
    // target itself, whose emptying drops its groups but not their
    // presentations.
    GroupList sourceGroups;
    if (m_sourceDocument) {
        sourceGroups = m_sourceDocument->GetContourGroups();
        if (!m_tubeCore.Wire2d().IsEmpty())
            HideSourcePresentations(*m_sourceDocument);
    }

    p_target->EraseAll();
    p_target->SetTubeCore(m_tubeCore);
    if (m_tubeCore.Wire2d().IsEmpty())
        return;

    const bool hasWrappedContours = m_coatDocument && !m_coatDocument->IsContourListEmpty();
    if (m_alignToZero && !m_sourceDocument && !hasWrappedContours &&
        !p_target->GetTubeCore().Shape().IsNull()) {
        Bnd_Box box;
        BRepBndLib::Add(p_target->GetTubeCore().Shape(), box, true);
        box.SetGap(0.0);
        gp_Trsf toZero;
        toZero.SetTranslation(gp_Vec(0.0, -box.CornerMin().Y(), 0.0));
        p_target->GetTubeCore().SetShape(
            BRepBuilderAPI_Transform(p_target->GetTubeCore().Shape(), toZero, false).Shape());
    }

    RecogniseContours(p_target);
    if (m_sourceDocument)
        CarryContourWork(p_target, sourceGroups,
                         m_workDocument ? m_workDocument->GetContourGroups() : GroupList(),
                         hasWrappedContours || m_keepsPartsEnds);
    if (m_coatDocument)
        p_target->Merge(m_coatDocument.get(), false);
    p_target->AutoSort(SortModeFromSettings());
}

bool TubeBuilder::BuildSegment(const CTubeCore &p_core, double p_y0, double p_y1)
{
    m_tubeCore = p_core;
    TopoDS_Face section = BRepBuilderAPI_MakeFace(p_core.Wire2d().ToSectionWire(), false).Face();
    if (!p_core.InnerWire2d().IsEmpty()) {
        BRepBuilderAPI_MakeFace withHole(section);
        withHole.Add(TopoDS::Wire(p_core.InnerWire2d().ToSectionWire().Reversed()));
        section = withHole.Face();
    }
    gp_Trsf start;
    start.SetTranslation(gp_Vec(0.0, std::min(p_y0, p_y1), 0.0));
    const TopoDS_Shape moved = BRepBuilderAPI_Transform(section, start).Shape();
    SetShape(BRepPrimAPI_MakePrism(moved, gp_Vec(0.0, std::abs(p_y1 - p_y0), 0.0)).Shape());
    m_inited = true;
    return true;
}

void TubeBuilder::CommitToDocument(CTubeDocument *p_target)
{
    if (!m_inited || p_target == nullptr)
        return;
    IFlatShapeService &flatShapes = RequireService(GetFlatShapeService(), "The flat shape service");
    p_target->EraseAll();
    p_target->SetTubeCore(m_tubeCore);
    TopoDS_Compound outline;
    BRep_Builder builder;
    builder.MakeCompound(outline);
    if (!m_tubeCore.Shape().IsNull())
        builder.Add(outline, m_tubeCore.Shape());
    flatShapes.FlatShapeToDocument(outline, p_target);
}

void TubeBuilder::DisplayPreview(const opencascade::handle<AIS_InteractiveContext> &p_context)
{
    if (!m_inited || p_context.IsNull())
        return;
    DisplayBodyEdges(p_context, m_tubeCore);
    const QString description = m_tubeCore.Description();
    if (!description.isEmpty())
        DisplayPreviewDescription(p_context, description);
    if (m_coatDocument)
        DisplayWrapDocument(*m_coatDocument, p_context);
    p_context->UpdateCurrentViewer();
}
