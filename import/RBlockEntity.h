#pragma once

#include "import/REntity.h"

#include <QMap>
#include <QString>
#include <QVector>
#include <gp_Pnt.hxx>

class RBlockEntity;

// The block definitions of one drawing by name (case-sensitive).
using RBlockTable = QMap<QString, QSharedPointer<RBlockEntity>>;

// A named group of entities with a base point.  Its entities produce edges
// only through the inserts that place copies of them.
class RBlockEntity : public REntity
{
public:
    RBlockEntity(QString p_name, double p_bx, double p_by, double p_bz);

    // The entities as they stand, without placement.
    void AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound) override;
    int GetType() const override { return BlockType; }
    // A block of the same name and base point, without entities.
    QSharedPointer<REntity> Clone() const override;
    void Translate(double p_dx, double p_dy, double p_dz) override;
    void Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double p_fz) override;
    void Rotate(const gp_Pnt &p_centre, double p_angle) override;

    QString m_name;
    QVector<QSharedPointer<REntity>> m_entities;
    gp_Pnt m_basePoint;
};
