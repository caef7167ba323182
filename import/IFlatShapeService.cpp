#include "import/IFlatShapeService.h"

#include <atomic>

namespace {

// Registered once on the GUI thread at start-up, read by whatever thread
// builds a flat part.
std::atomic<IFlatShapeService *> g_flatShapeService{nullptr};

} // namespace

IFlatShapeService::~IFlatShapeService() = default;

void RegisterFlatShapeService(IFlatShapeService *p_service)
{
    g_flatShapeService.store(p_service);
}

IFlatShapeService *GetFlatShapeService()
{
    return g_flatShapeService.load();
}
