#pragma once

#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Shape.hxx>

#include <vector>

// The shapes gathered in one compound, in their order.
inline TopoDS_Compound CompoundOf(const std::vector<TopoDS_Shape> &p_shapes)
{
    TopoDS_Compound compound;
    BRep_Builder builder;
    builder.MakeCompound(compound);
    for (const TopoDS_Shape &shape : p_shapes)
        builder.Add(compound, shape);
    return compound;
}
