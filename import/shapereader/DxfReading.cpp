// The DXF half of the shape reader, loaded by "shapereader dxf" only: the
// library's own DXF reader, run in the reader process where a crash, hang or
// runaway allocation of the parser on a hostile file costs only that process.

#include "geometry/ShapeSerialization.h"
#include "import/DxfReader.h"

#include <string>

// The drawing's edges in the library's binary form (empty when there are
// none) and the reader's report, for DxfReader in the program to take.
extern "C" __attribute__((visibility("default"))) void ShapeReaderReadDxf(const std::string &p_content,
                                                                           std::string &p_shape,
                                                                           std::string &p_report)
{
    const DxfReader reader(p_content, DxfReader::InThisProcess{});
    p_shape = reader.Shape().IsNull() ? std::string() : ShapeToBytes(reader.Shape());
    p_report = reader.Report();
}
