#include "view/ViewFlatShapeService.h"

#include "view/FlatShapeToDocument.h"

bool CViewFlatShapeService::FlatShapeToDocument(const TopoDS_Shape &p_shape,
                                                CTubeDocument *p_document)
{
    return ::FlatShapeToDocument(p_shape, p_document);
}

void RegisterViewServices()
{
    // Lives until the process ends, so the library never holds a dangling one.
    static CViewFlatShapeService flatShapeService;
    RegisterFlatShapeService(&flatShapeService);
}
