#pragma once

#include "import/RBlockEntity.h"

#include <QSet>
#include <QWeakPointer>
#include <gp_Pnt.hxx>

// Places a block: its entities are copied, moved from the block's base point
// to the insertion point, scaled, rotated and converted, once per cell of a
// grid of columns and rows.  The array spacings lie in the insert's own
// rotated frame and are not scaled.
//
// The block is looked up by name when the insert is expanded, in the table
// of the whole drawing, so a block defined after an insert that uses it is
// found.  The table is only referred to: it belongs to the reader.
class RInsertEntity : public REntity
{
public:
    RInsertEntity(QString p_blockName, double p_ipx, double p_ipy, double p_ipz, double p_sx,
                  double p_sy, double p_sz, double p_angle, int p_columns, int p_rows,
                  double p_columnSpacing, double p_rowSpacing,
                  QWeakPointer<const RBlockTable> p_blockTable);

    // Expands the block.  A missing block, a zero scale factor and a block
    // that would insert itself again are posted and add nothing; an entity of
    // the block that cannot be converted is posted and left out.
    void AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound) override;
    int GetType() const override { return InsertType; }
    QSharedPointer<REntity> Clone() const override;
    void Translate(double p_dx, double p_dy, double p_dz) override;
    void Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double p_fz) override;
    void Rotate(const gp_Pnt &p_centre, double p_angle) override;

    // The block of this insert, null when the drawing has none of that name.
    QSharedPointer<RBlockEntity> Block() const;

    QWeakPointer<const RBlockTable> m_blockTable;
    QString m_blockName;
    gp_Pnt m_insertionPoint;
    double m_sx;
    double m_sy;
    double m_sz;
    double m_columnSpacing;
    double m_rowSpacing;
    double m_angle;
    int m_columns;
    int m_rows;
    // The blocks whose expansion is placing this insert, set on the copies an
    // expansion makes: one set for the whole expansion, filled and emptied
    // as it goes down and up, so a deep nesting costs no copy per level.
    // Null for an insert that no expansion placed.
    QSet<const RBlockEntity *> *m_blocksInExpansion = nullptr;

private:
    void ExpandBlock(const RBlockEntity &p_block, QSet<const RBlockEntity *> &p_expanding,
                     const BRep_Builder &p_builder, TopoDS_Compound &p_compound) const;
    void AddCopies(const REntity &p_entity, const RBlockEntity &p_block,
                   QSet<const RBlockEntity *> &p_expanding, const BRep_Builder &p_builder,
                   TopoDS_Compound &p_compound) const;
    QSharedPointer<REntity> ScalableCopy(const REntity &p_entity) const;
};
