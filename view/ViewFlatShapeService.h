#pragma once

#include "import/IFlatShapeService.h"

// The view's flat-part conversion, offered to the library's builders.
class CViewFlatShapeService : public IFlatShapeService
{
public:
    bool FlatShapeToDocument(const TopoDS_Shape &p_shape, CTubeDocument *p_document) override;
};

// Registers the view's services with the library; called once at start-up.
void RegisterViewServices();
