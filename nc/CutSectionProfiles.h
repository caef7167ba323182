#pragma once

#include "geometry/SectionProfile.h"

#include <memory>

class CTubeCore;

namespace NCAlgorithm {

// The section profiles a cut path follows, derived from the tube's outer and
// inner profiles with rounded corners (a circular tube's made exactly
// circular).  Each dispatcher makes its own when it is set up and its paths'
// segments point into them, so that building a path never writes the
// document's tube while another thread interpolates a path of it.  Never
// changed once made; a path keeps them alive (NCCutPath::sectionProfiles).
struct CutSectionProfiles
{
    CSectionProfile cut;
    CSectionProfile inner;
};

std::shared_ptr<CutSectionProfiles> MakeCutSectionProfiles(const CTubeCore &p_tube);

} // namespace NCAlgorithm
