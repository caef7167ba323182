// libFuzzer target of the program's DXF reading: the bytes are read as the
// shape reader process reads a drawing (DxfReader made InThisProcess: the
// text check, the parser, the entities, blocks and inserts, the edges).  A
// crash, a sanitizer report, an exception leaving the reader, a hang or a
// runaway allocation is a finding.  Built and run by `make fuzz`.

#include "import/DxfReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_data, size_t p_size)
{
    const DxfReader reader(std::string(reinterpret_cast<const char *>(p_data), p_size),
                           DxfReader::InThisProcess{});
    // The answer the reader process would hand back.
    static_cast<void>(reader.Report());
    return 0;
}
