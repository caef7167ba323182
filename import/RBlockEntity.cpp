/*
 * Converts a block's entities in list order. Placing is the insert's work, done on copies, so a
 * move here touches just the base point.
 */
#include "RBlockEntity.h"

#include <utility>

RBlockEntity::RBlockEntity(QString p_name, double p_bx, double p_by, double p_bz)
    : m_name(std::move(p_name)), m_basePoint(p_bx, p_by, p_bz)
{
}

void RBlockEntity::AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound)
{
    for (const QSharedPointer<REntity> &entity : m_entities)
        entity->AddToCompound(p_builder, p_compound);
}

QSharedPointer<REntity> RBlockEntity::Clone() const
{
    return QSharedPointer<RBlockEntity>::create(m_name, m_basePoint.X(), m_basePoint.Y(),
                                                m_basePoint.Z());
}

void RBlockEntity::Translate(double p_dx, double p_dy, double p_dz)
{
    m_basePoint.Translate(gp_Vec(p_dx, p_dy, p_dz));
}

// Left empty: an insert scales the copies it makes, while the block's own entities keep their
// drawn size.
void RBlockEntity::Scale(const gp_Pnt &, double, double, double)
{
}

void RBlockEntity::Rotate(const gp_Pnt &, double)
{
}
