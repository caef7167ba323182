#pragma once

#include <gp_Dir.hxx>
#include <gp_Pnt.hxx>

// A point of the tube in tube coordinates and the cutting normal there.
struct TubeCoord
{
    gp_Pnt point;
    gp_Dir normal;
};
