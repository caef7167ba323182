#pragma once

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Shape.hxx>

// The box of the shape's exact geometry, without the tolerance gap or the
// spread over control points that the quick box adds.
inline Bnd_Box ExactBox(const TopoDS_Shape &p_shape)
{
    Bnd_Box box;
    BRepBndLib::AddOptimal(p_shape, box, false, false);
    return box;
}

// Adaptive integration: the fixed-order default is off by about 1e-5 of the
// volume, more than a small hole.
inline double ShapeVolume(const TopoDS_Shape &p_shape)
{
    GProp_GProps props;
    BRepGProp::VolumeProperties(p_shape, props, 1e-9);
    return props.Mass();
}
