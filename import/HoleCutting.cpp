/*
 * Cuts an outline into a tube body and gives the result as a document. PartWithHoles loads the
 * source into a builder of its own and leaves the cut to BuildWithHoles, which must build, make
 * the outline, cut and build again in that order. It then marks the group that ends the part.
 */
#include "import/HoleCutting.h"

#include "Graph/ContourGroup.h"
#include "Graph/ContourSortRequest.h"
#include "Graph/TubeDocument.h"
#include "import/HolePositionInfo.h"
#include "import/HoleWireCreator.h"
#include "import/TubeBuilder.h"
#include "import/TubeHoleMaker.h"

bool BuildWithHoles(TubeBuilder &p_builder, CTubeDocument &p_document, const HoleOutlineMaker &p_outline,
                    const HolePositionInfo &p_placement)
{
    p_builder.BuildDocument(&p_document);
    TubeHoleMaker maker(p_builder);
    p_outline(maker.GetHoleWireCreator());
    // Tested before Setup, so a null outline leaves the body uncut.
    if (maker.GetHoleWireCreator().TransformedWire().IsNull())
        return false;
    maker.Setup(p_placement);
    p_builder.BuildDocument(&p_document);
    return true;
}

std::shared_ptr<CTubeDocument> PartWithHoles(const std::shared_ptr<CTubeDocument> &p_source,
                                             const HoleOutlineMaker &p_outline,
                                             const HolePositionInfo &p_placement)
{
    TubeBuilder builder;
    // InitFromDocument fills the builder and comes last, once the source is known to have a body.
    if (!p_source || p_source->GetTubeCore().Shape().IsNull() || !builder.InitFromDocument(p_source))
        return nullptr;
    auto part = std::make_shared<CTubeDocument>();
    if (!BuildWithHoles(builder, *part, p_outline, p_placement))
        return nullptr;
    // A part without contour groups is still a result; it is returned with no end marked.
    const std::vector<std::shared_ptr<CContourGroup>> groups = part->GetContourGroups();
    if (groups.empty())
        return part;
    const CTubeCore &core = part->GetTubeCore();
    const std::vector<std::shared_ptr<CContourGroup>> ordered =
        SortContoursByBox(groups, &core, &core.Wire2d(), true, ContourSortRequest::DescendingY);
    if (!ordered.empty())
        ordered.front()->SetPartsEndContour(true);
    return part;
}
