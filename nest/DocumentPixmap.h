#pragma once

#include <QPixmap>

class CTubeDocument;

// The thumbnail of a document: its contours rendered off screen into a
// picture of 280 x 100 pixels.  Rendering needs the program's 3-D view, so
// the library reaches it through this interface, which the program
// registers at start-up.
class IDocumentPixmapRenderer
{
public:
    virtual ~IDocumentPixmapRenderer();
    virtual QPixmap DrawDocumentPixMap(CTubeDocument *p_document) = 0;
};

// Replaces the renderer (null withdraws it).  The caller keeps ownership and
// must withdraw the renderer before destroying it.
void RegisterDocumentPixmapRenderer(IDocumentPixmapRenderer *p_renderer);
IDocumentPixmapRenderer *GetDocumentPixmapRenderer();

// The thumbnail by the registered renderer; throws MissingService when the
// program registered none.
QPixmap DrawDocumentPixMap(CTubeDocument *p_document);
