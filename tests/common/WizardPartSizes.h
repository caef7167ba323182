#pragma once

#include "params/SysPara.h"

// The new part wizard's tube sizes the part tests start from: a 200 mm part
// of 2 mm wall, a round tube of radius 30, a 60 x 40 rectangle with corners
// of 5 and an 80 x 30 obround.
inline void SetWizardPartSizes(CSysPara &p_para)
{
    p_para.m_sidePartLength = 200;
    p_para.m_shapeTubeThickness = 2;
    p_para.m_shapeCircleRadius = 30;
    p_para.m_shapeRectWidth = 60;
    p_para.m_shapeRectHeight = 40;
    p_para.m_shapeRectChamferRadius = 5;
    p_para.m_shapeObroundWidth = 80;
    p_para.m_shapeObroundHeight = 30;
}
