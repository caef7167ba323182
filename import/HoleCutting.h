#pragma once

#include <functional>
#include <memory>

class CTubeDocument;
class HoleWireCreator;
struct HolePositionInfo;
struct TubeBuilder;

// Makes the outline of the holes in the maker's outline creator.
using HoleOutlineMaker = std::function<void(HoleWireCreator &)>;

// Builds the builder's body into the document, cuts the outline at the
// placement into the body and builds the document again (which carries the
// contour settings of the first build over to the new body).  False, the
// document built once only, when the outline is empty.  The hole maker's
// exceptions reach the caller.
bool BuildWithHoles(TubeBuilder &p_builder, CTubeDocument &p_document, const HoleOutlineMaker &p_outline,
                    const HolePositionInfo &p_placement);

// The part of the source document rebuilt with the holes cut into its body,
// as a new document; the first group in descending order along the tube
// ends the part.  The source stays as it was.  Null when the source has no
// body or the outline is empty; the hole maker's exceptions reach the
// caller.
std::shared_ptr<CTubeDocument> PartWithHoles(const std::shared_ptr<CTubeDocument> &p_source,
                                             const HoleOutlineMaker &p_outline,
                                             const HolePositionInfo &p_placement);
