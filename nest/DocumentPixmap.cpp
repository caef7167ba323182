#include "nest/DocumentPixmap.h"

#include "Tools/MissingService.h"

#include <atomic>

namespace {

// Registered once on the GUI thread at start-up; thumbnails are drawn there too.
std::atomic<IDocumentPixmapRenderer *> g_documentPixmapRenderer{nullptr};

} // namespace

IDocumentPixmapRenderer::~IDocumentPixmapRenderer() = default;

void RegisterDocumentPixmapRenderer(IDocumentPixmapRenderer *p_renderer)
{
    g_documentPixmapRenderer.store(p_renderer);
}

IDocumentPixmapRenderer *GetDocumentPixmapRenderer()
{
    return g_documentPixmapRenderer.load();
}

QPixmap DrawDocumentPixMap(CTubeDocument *p_document)
{
    return RequireService(GetDocumentPixmapRenderer(), "The document thumbnail renderer")
        .DrawDocumentPixMap(p_document);
}
