#pragma once

#include "import/REntity.h"

#include <gp_Pnt.hxx>

#include <string>

// A DXF text.  It adds no edges; its values are carried so that a block
// holding it can be copied and placed like any other.
class RTextEntity : public REntity
{
public:
    RTextEntity(double p_ipx, double p_ipy, double p_ipz, double p_apx, double p_apy, double p_apz,
                double p_height, double p_xScale, int p_textGenerationFlags, int p_hJustification,
                int p_vJustification, std::string p_text, std::string p_style, double p_angle);

    void AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound) override;
    int GetType() const override { return TextType; }
    QSharedPointer<REntity> Clone() const override;
    void Translate(double p_dx, double p_dy, double p_dz) override;
    void Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double p_fz) override;
    void Rotate(const gp_Pnt &p_centre, double p_angle) override;

    gp_Pnt m_insertionPoint;
    gp_Pnt m_alignmentPoint;
    double m_height;
    double m_xScale;
    int m_textGenerationFlags;
    int m_hJustification;
    int m_vJustification;
    std::string m_text;
    std::string m_style;
    double m_angle;
};
