#include "nc/AxisConfig.h"

#include "geometry/AxisCoord.h"

namespace {

// Queued signals and variants carry axis configurations and positions under
// these names; registering them when the library loads makes them usable
// before any machine object exists.
struct MotionMetaTypes
{
    MotionMetaTypes()
    {
        qRegisterMetaType<NCAlgorithm::CAxisConfig>("CAxisConfig");
        qRegisterMetaType<CAxisCoord>("CAxisCoord");
    }
};

const MotionMetaTypes registeredMotionMetaTypes;

} // namespace
