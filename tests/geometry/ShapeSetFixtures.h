#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <string>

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
