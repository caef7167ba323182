// The document header is included by sources all over the library and the
// program: it must bring no view header of the modelling library with it.
// This file is compiled on its own (outside the unity batches), so only the
// document header and the test headers come before these checks.
#include "Graph/TubeDocument.h"

#include <gtest/gtest.h>

namespace {

#ifdef _AIS_InteractiveContext_HeaderFile
constexpr bool InteractiveContextIncluded = true;
#else
constexpr bool InteractiveContextIncluded = false;
#endif

#ifdef _V3d_View_HeaderFile
constexpr bool ViewIncluded = true;
#else
constexpr bool ViewIncluded = false;
#endif

TEST(DocumentHeader, BringsNoViewHeader)
{
    EXPECT_FALSE(InteractiveContextIncluded);
    EXPECT_FALSE(ViewIncluded);
}

} // namespace
