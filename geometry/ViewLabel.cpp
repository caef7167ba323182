/*
 * Builds text labels for the 3D view: the plain label gets text, height, colour and font, and the
 * corner label starts from it and adds what pins it to the screen. Both return a new object that
 * has not been displayed yet; showing it is left to the caller.
 */
#include "geometry/ViewLabel.h"

#include "geometry/ColorNumber.h"
#include "platform/LabelFont.h"

#include <Graphic3d_TransformPers.hxx>
#include <Graphic3d_ZLayerId.hxx>
#include <TCollection_ExtendedString.hxx>

#include <QString>

opencascade::handle<AIS_TextLabel> MakeViewLabel(const QString &p_text, int p_colorNumber,
                                                 double p_height)
{
    opencascade::handle<AIS_TextLabel> label = new AIS_TextLabel();
    // The second argument makes the OCCT string decode the bytes as UTF-8; without it each byte
    // would become a character and text beyond ASCII would be garbled.
    label->SetText(TCollection_ExtendedString(p_text.toUtf8().constData(), true));
    label->SetHeight(p_height);
    label->SetColor(ColorFromNumber(p_colorNumber));
    label->SetFont(LabelFontName());
    return label;
}

opencascade::handle<AIS_TextLabel> MakeCornerLabel(const QString &p_text, int p_colorNumber,
                                                   double p_height,
                                                   Aspect_TypeOfTriedronPosition p_corner,
                                                   const Graphic3d_Vec2i &p_offset,
                                                   Graphic3d_HorizontalTextAlignment p_align)
{
    opencascade::handle<AIS_TextLabel> label = MakeViewLabel(p_text, p_colorNumber, p_height);
    // The screen-plane persistence places text at the corner; the trihedron
    // persistence would leave a text label at the centre of the view whatever
    // its corner and offset.
    label->SetTransformPersistence(new Graphic3d_TransformPers(Graphic3d_TMF_2d, p_corner, p_offset));
    label->SetZLayer(Graphic3d_ZLayerId_Topmost);
    label->SetHJustification(p_align);
    return label;
}
