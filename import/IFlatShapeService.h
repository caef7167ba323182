#pragma once

class CTubeDocument;
class TopoDS_Shape;

// The program's conversion of a flat edge compound into a plane part.  It
// belongs to the 3D-view service of the program, which also imports flat
// drawings with it; the library reaches it through this interface, which the
// program registers at start-up.
class IFlatShapeService
{
public:
    virtual ~IFlatShapeService();
    // Puts the compound into the document as a plane part with contours from
    // its edges; false when no contour results.
    virtual bool FlatShapeToDocument(const TopoDS_Shape &p_shape, CTubeDocument *p_document) = 0;
};

// Replaces the service (null withdraws it).  The caller keeps ownership and
// must withdraw the service before destroying it.
void RegisterFlatShapeService(IFlatShapeService *p_service);
// The registered service, or null when the program registered none.
IFlatShapeService *GetFlatShapeService();
