#pragma once

#include "import/REntity.h"

#include <QVector>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

// A DXF spline given by control points and a flat knot sequence: one
// B-spline edge.  The degree is taken from the list lengths, not from the
// header; a periodic spline is built non-periodic from the same lists.
// Weights make the curve rational when any of them is not 1.
class RSplineEntity : public REntity
{
public:
    enum Flag { Periodic = 2 };

    RSplineEntity(int p_degree, int p_knotCount, int p_controlCount, int p_fitCount, int p_flags,
                  const gp_Vec &p_startTangent, const gp_Vec &p_endTangent);

    // No knots or no control points raise the range error of the modelling
    // library; an interior knot of too high a multiplicity that cannot be
    // removed raises "Fail to remove knot.".
    void AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound) override;
    int GetType() const override { return SplineType; }
    QSharedPointer<REntity> Clone() const override;
    void Translate(double p_dx, double p_dy, double p_dz) override;
    void Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double p_fz) override;
    void Rotate(const gp_Pnt &p_centre, double p_angle) override;

    int m_degree;
    int m_knotCount;
    int m_controlCount;
    int m_fitCount;
    int m_flags;
    bool m_periodic;
    gp_Vec m_startTangent;
    gp_Vec m_endTangent;
    QVector<gp_Pnt> m_controlPoints;
    QVector<gp_Pnt> m_fitPoints;
    QVector<double> m_weights;
    QVector<double> m_knots;

private:
    bool IsRational() const;
};
