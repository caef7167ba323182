// The IGES half of the shape reader, loaded by "shapereader iges" only: the
// IGES libraries would otherwise be loaded and initialised at every start,
// also by the shape-set checks, which never need them.

#include <IFSelect_ReturnStatus.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESData_GlobalSection.hxx>
#include <IGESData_IGESModel.hxx>
#include <TopoDS_Shape.hxx>

// The visible roots of the file in p_shape (null when nothing transferred)
// and the resolution the file states, in the shape's unit (the reader
// converts the file's unit); false when the file cannot be read as IGES.
extern "C" __attribute__((visibility("default"))) bool
ShapeReaderReadIges(const char *p_path, TopoDS_Shape *p_shape, double *p_resolution)
{
    IGESControl_Reader reader;
    if (reader.ReadFile(p_path) != IFSelect_RetDone)
        return false;
    reader.SetReadVisible(Standard_True);
    reader.TransferRoots();
    *p_shape = reader.OneShape();
    const IGESData_GlobalSection &file = reader.IGESModel()->GlobalSection();
    *p_resolution = file.Resolution() * file.UnitValue();
    return true;
}
