/*
 * Carries the values of a text through copying, moving and turning without producing geometry. The
 * insertion and alignment points are moved together so that their relative position holds, and a
 * turn is added to the text's own angle as well.
 */
#include "RTextEntity.h"

#include "import/DxfGeometry.h"

#include <utility>

RTextEntity::RTextEntity(double p_ipx, double p_ipy, double p_ipz, double p_apx, double p_apy,
                         double p_apz, double p_height, double p_xScale,
                         int p_textGenerationFlags, int p_hJustification, int p_vJustification,
                         std::string p_text, std::string p_style, double p_angle)
    : m_insertionPoint(p_ipx, p_ipy, p_ipz), m_alignmentPoint(p_apx, p_apy, p_apz),
      m_height(p_height), m_xScale(p_xScale), m_textGenerationFlags(p_textGenerationFlags),
      m_hJustification(p_hJustification), m_vJustification(p_vJustification),
      m_text(std::move(p_text)), m_style(std::move(p_style)), m_angle(p_angle)
{
}

// Adds nothing, so a compound holding only texts stays empty.
void RTextEntity::AddToCompound(const BRep_Builder &, TopoDS_Compound &)
{
}

QSharedPointer<REntity> RTextEntity::Clone() const
{
    // The copy constructor takes every member, so a new field needs no change here.
    return QSharedPointer<RTextEntity>::create(*this);
}

void RTextEntity::Translate(double p_dx, double p_dy, double p_dz)
{
    const gp_Vec shift(p_dx, p_dy, p_dz);
    m_insertionPoint.Translate(shift);
    m_alignmentPoint.Translate(shift);
}

void RTextEntity::Scale(const gp_Pnt &, double, double, double)
{
}

void RTextEntity::Rotate(const gp_Pnt &p_centre, double p_angle)
{
    DxfGeometry::RotateAboutZ(m_insertionPoint, p_centre, p_angle);
    DxfGeometry::RotateAboutZ(m_alignmentPoint, p_centre, p_angle);
    // Both points have turned about the centre; the text direction must follow, and wrapping keeps
    // the sum of repeated turns bounded.
    m_angle = DxfGeometry::WrapAngle(m_angle + p_angle);
}
