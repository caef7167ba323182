#pragma once

#include "geometry/ShapeSetHandBack.h"

#include <QString>
#include <TopoDS_Shape.hxx>

#include <memory>
#include <string>
#include <vector>

class CShapeSetArrival;

// Reads shape data that came from outside the program (a ".tbf" shape set, an
// IGES or DXF file) in the separate reader process "shapereader" beside the library,
// under a time-out.  The modelling library's text readers loop for ever or
// crash on some damaged inputs; here that ends as a failed read with a reason
// in ErrorText(), and the program goes on.  What the reader read comes back
// in the library's binary forms (ShapeSetHandBack.h); no byte from outside is
// parsed in the program.
//
// Shape sets and IGES files go to the program's persistent reader
// (CShapeReaderChannel), started on first use and started again after a
// failed read: an IGES read in a fresh process paid the start, the loading of
// the IGES libraries and the faulting in of its memory, a third of the read
// again.  DXF drawings each get a reader of their own.  One object per read
// or per series of reads; objects on different threads never share a reader.
class CShapeReaderProcess
{
public:
    // Without a time-out of its own a read may take 30 s plus 2 s per
    // megabyte of input.
    explicit CShapeReaderProcess(int p_timeoutMs = 0);

    // Reads a shape-set text (the form BRepTools_ShapeSet writes) and the
    // 2-D curve texts (the form GeomTools writes) beside it: each must read
    // into a curve, given back in p_contents.curves.
    bool ReadShapeSet(const std::string &p_text, const std::vector<std::string> &p_curveTexts,
                      ShapeSetContents &p_contents);
    // The same, with a shape in the library's binary form (a ".tbf" body)
    // read in the same run into p_body; but it returns once the body, the
    // curves and the locations have come, and the shapes come on behind
    // while the caller works (geometry/ShapeSetArrival.h: ArrivedShape waits
    // for each, p_arrival->Finish for all of them).
    bool StartShapeSetRead(const std::string &p_text, const std::string &p_binaryShape,
                           const std::vector<std::string> &p_curveTexts, ShapeSetContents &p_contents,
                           TopoDS_Shape &p_body, std::unique_ptr<CShapeSetArrival> &p_arrival);
    // The visible root entities of an IGES file; a null shape when the file
    // is IGES but nothing transferred.  With p_resolution, the resolution the
    // file states, in the shape's unit (0 when it states no positive length).
    bool ReadIgesFile(const QString &p_path, TopoDS_Shape &p_shape, double *p_resolution = nullptr);
    // The bytes of a DXF file, read by the DXF reader of the import in the
    // reader process: the edges (a null shape when there are none) and the
    // reader's report, which only that reader reads.
    bool ReadDxfDrawing(const std::string &p_content, TopoDS_Shape &p_shape, std::string &p_report);

    // Why the last read failed; empty after a success.
    const QString &ErrorText() const { return m_error; }

    // The reader executable: "shapereader" in the folder of the library.
    static QString ReaderPath();

    // The 30 s that a read without a time-out of its own may take before its
    // input's megabytes count, for every reader from now on; the value it
    // replaces is returned.  For a test that reads inputs on which the
    // reader loops through callers that give no time-out.
    static int SetBaseTimeoutMs(int p_timeoutMs);

private:
    bool StartShapeSetRead(const std::string &p_text, const std::string *p_binaryShape,
                           const std::vector<std::string> &p_curveTexts, ShapeSetContents &p_contents,
                           TopoDS_Shape *p_body, std::unique_ptr<CShapeSetArrival> &p_arrival);
    bool ReadKept(const std::string &p_command, const std::string &p_input, size_t p_inputSize,
                  std::vector<std::string> &p_answer);
    bool ReadOnce(const std::string &p_command, const std::string &p_input, size_t p_inputSize,
                  size_t p_recordCount, std::vector<std::string> &p_answer);
    bool ShapeFromAnswer(const std::string &p_bytes, TopoDS_Shape &p_shape);
    int TimeoutFor(size_t p_inputSize) const;
    bool Fail(const QString &p_reason);

    int m_timeoutMs;
    QString m_error;
};
