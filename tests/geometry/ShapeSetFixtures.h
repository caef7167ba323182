#pragma once

#include "geometry/ShapeSerialization.h"

#include <BRepTools_ShapeSet.hxx>
#include <TopoDS_Shape.hxx>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

// The shape-set texts of tests/data/geometry/shape_sets.
inline QString ShapeSetFixtureDir()
{
    return PELMORA_TEST_DATA_DIR "/geometry/shape_sets/";
}

inline std::string ReadShapeSetFixture(const QString &p_name)
{
    QFile file(ShapeSetFixtureDir() + p_name);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << p_name.toStdString();
    const QByteArray bytes = file.readAll();
    return std::string(bytes.constData(), size_t(bytes.size()));
}

// The shape-set text of the drilled tube that the modelling library's own
// test harness wrote (see make_tube.tcl): triangulations, a moved copy and an
// offset-curve edge.
inline std::string TubeShapeSetText()
{
    const std::string file = ReadShapeSetFixture("tube.brep");
    return file.substr(file.find("CASCADE Topology"));
}

// The shapes of a shape-set text as the modelling library reads it here, in
// their order; p_set keeps the rest of what it read.
inline std::vector<TopoDS_Shape> ReadInProcess(const std::string &p_text, BRepTools_ShapeSet &p_set)
{
    std::istringstream stream(p_text);
    p_set.Read(stream);
    std::vector<TopoDS_Shape> shapes;
    for (int i = 1; i <= p_set.NbShapes(); ++i)
        shapes.push_back(p_set.Shape(i));
    return shapes;
}

// The text of a set of the shapes written again: the same shapes, read
// anywhere, write the same text byte for byte.
inline std::string ShapesText(const std::vector<TopoDS_Shape> &p_shapes)
{
    BRepTools_ShapeSet set(Standard_True);
    set.SetFormatNb(2);
    for (const TopoDS_Shape &shape : p_shapes)
        set.Add(shape);
    return ShapeSetToText(set);
}
