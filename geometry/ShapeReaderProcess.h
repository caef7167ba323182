#pragma once

#include <QByteArray>
#include <QString>
#include <TopLoc_Location.hxx>
#include <TopoDS_Shape.hxx>

#include <string>
#include <vector>

// What a shape-set text holds: shape n of the set at index n - 1, location n
// of its location table at index n - 1.
struct ShapeSetContents
{
    std::vector<TopoDS_Shape> shapes;
    std::vector<TopLoc_Location> locations;
};

// Reads shape data that came from outside the program (a ".tbf" shape set, an
// IGES or DXF file) in the separate reader process "shapereader" beside the library,
// under a time-out.  The modelling library's text readers loop for ever or
// crash on some damaged inputs; here that ends as a failed read with a reason
// in ErrorText(), and the program goes on.  Texts the reader read to the end
// are read again here; IGES and DXF shapes come back in the library's binary
// form.
//
// One object per read or per series of reads; each read starts its own
// process, so objects on different threads do not meet.
class CShapeReaderProcess
{
public:
    // Without a time-out of its own a read may take 30 s plus 2 s per
    // megabyte of input.
    explicit CShapeReaderProcess(int p_timeoutMs = 0);

    // Reads a shape-set text (the form BRepTools_ShapeSet writes).  The 2-D
    // curve texts (the form GeomTools writes) are checked in the same run:
    // each must read into a curve, so that reading them here is safe.
    bool ReadShapeSet(const std::string &p_text, const std::vector<std::string> &p_curveTexts,
                      ShapeSetContents &p_contents);
    // The same, with a shape in the library's binary form (a ".tbf" body)
    // checked in the same run and then read into p_body.
    bool ReadShapeSet(const std::string &p_text, const std::string &p_binaryShape,
                      const std::vector<std::string> &p_curveTexts, ShapeSetContents &p_contents,
                      TopoDS_Shape &p_body);
    // The visible root entities of an IGES file; a null shape when the file
    // is IGES but nothing transferred.
    bool ReadIgesFile(const QString &p_path, TopoDS_Shape &p_shape);
    // The bytes of a DXF file, read by the DXF reader of the import in the
    // reader process: the edges (a null shape when there are none) and the
    // reader's report, which only that reader reads.
    bool ReadDxfDrawing(const std::string &p_content, TopoDS_Shape &p_shape, std::string &p_report);

    // Why the last read failed; empty after a success.
    const QString &ErrorText() const { return m_error; }

    // The reader executable: "shapereader" in the folder of the library.
    static QString ReaderPath();

private:
    bool Run(const QStringList &p_arguments, const std::string &p_input, size_t p_inputSize,
             QByteArray &p_answer);
    bool ReadCheckedShapeSet(const std::string &p_text, ShapeSetContents &p_contents);
    bool ShapeFromAnswer(const std::string &p_bytes, TopoDS_Shape &p_shape);
    bool CheckShapeSet(const std::string &p_text, const std::string *p_binaryShape,
                       const std::vector<std::string> &p_curveTexts);
    int TimeoutFor(size_t p_inputSize) const;
    bool Fail(const QString &p_reason);

    int m_timeoutMs;
    QString m_error;
};
