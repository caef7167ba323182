#pragma once

#include "Tools/SysMessenger.h"

#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Vertex.hxx>

#include <QStringList>

#include <vector>

// What the tests compare of a set of edges.
struct EdgeMeasures
{
    int edges = 0;
    double length = 0.0;
    Bnd_Box box;
    // Start and end of every open edge.
    std::vector<std::pair<gp_Pnt, gp_Pnt>> openEnds;
    // The point halfway along every open edge, in the order of openEnds: the
    // side of its chord an arc lies on.
    std::vector<gp_Pnt> openMiddles;
};

inline EdgeMeasures Measure(const TopoDS_Shape &p_shape)
{
    EdgeMeasures measures;
    for (TopExp_Explorer it(p_shape, TopAbs_EDGE); it.More(); it.Next()) {
        const TopoDS_Edge &edge = TopoDS::Edge(it.Current());
        ++measures.edges;
        BRepAdaptor_Curve curve(edge);
        const double length = GCPnts_AbscissaPoint::Length(curve, 1e-10);
        measures.length += length;
        const gp_Pnt start = curve.Value(curve.FirstParameter());
        const gp_Pnt end = curve.Value(curve.LastParameter());
        if (start.Distance(end) > 1e-9) {
            measures.openEnds.emplace_back(start, end);
            const GCPnts_AbscissaPoint halfway(1e-10, curve, length / 2, curve.FirstParameter());
            measures.openMiddles.push_back(curve.Value(halfway.Parameter()));
        }
    }
    if (measures.edges > 0)
        BRepBndLib::AddOptimal(p_shape, measures.box, false, false);
    return measures;
}

// A fresh compound to convert entities into.
struct EdgeSink
{
    EdgeSink() { builder.MakeCompound(compound); }
    EdgeMeasures Measures() const { return Measure(compound); }

    BRep_Builder builder;
    TopoDS_Compound compound;
};

// The texts sent to the console while it lives.
class ConsoleLines : public QObject
{
public:
    ConsoleLines()
    {
        QObject::connect(CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg, this,
                         [this](const CMsgInfo &p_msg) {
                             texts << p_msg.text;
                             colors << p_msg.color;
                         });
    }
    int Count(const QString &p_part) const { return texts.filter(p_part).size(); }

    QStringList texts;
    QList<QColor> colors;
};
