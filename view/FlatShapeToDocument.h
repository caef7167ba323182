#pragma once

class CTubeDocument;
class TopoDS_Shape;

// Puts a flat edge compound (a drawing, an outline, a recorded path in the
// XY plane) into the document as a plane part: the body becomes a plane of
// the compound's extent (width along X, height along Y, no length) and the
// compound's edges become its contour groups.  Nothing shown is erased and
// nothing is reported: a shape that cannot be taken apart gives no contour.
// True when the document then holds a contour.
bool FlatShapeToDocument(const TopoDS_Shape &p_shape, CTubeDocument *p_document);
