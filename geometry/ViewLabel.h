#pragma once

#include <AIS_TextLabel.hxx>
#include <Aspect_TypeOfTriedronPosition.hxx>
#include <Graphic3d_HorizontalTextAlignment.hxx>
#include <Graphic3d_Vec2.hxx>

class QString;

// A text of the views' label font, in a colour given by number.
opencascade::handle<AIS_TextLabel> MakeViewLabel(const QString &p_text, int p_colorNumber,
                                                 double p_height);

// A label fixed to a corner of the view, above everything else, the offset in
// pixels from that corner.
opencascade::handle<AIS_TextLabel> MakeCornerLabel(const QString &p_text, int p_colorNumber,
                                                   double p_height,
                                                   Aspect_TypeOfTriedronPosition p_corner,
                                                   const Graphic3d_Vec2i &p_offset,
                                                   Graphic3d_HorizontalTextAlignment p_align);
