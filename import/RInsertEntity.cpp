#include "RInsertEntity.h"

#include "import/DxfGeometry.h"
#include "import/DxfProblems.h"
#include "import/RArcEntity.h"
#include "import/RCircleEntity.h"
#include "import/REllipseEntity.h"

#include <QtGlobal>

#include <cmath>
#include <utility>

using DxfGeometry::TwoPi;

namespace {

// Scale factors and angles closer than this are taken as equal.
constexpr double FactorTolerance = 1e-6;
constexpr double AngleTolerance = 1e-9;

} // namespace

RInsertEntity::RInsertEntity(QString p_blockName, double p_ipx, double p_ipy, double p_ipz,
                             double p_sx, double p_sy, double p_sz, double p_angle, int p_columns,
                             int p_rows, double p_columnSpacing, double p_rowSpacing,
                             QWeakPointer<const RBlockTable> p_blockTable)
    : m_blockTable(std::move(p_blockTable)), m_blockName(std::move(p_blockName)),
      m_insertionPoint(p_ipx, p_ipy, p_ipz), m_sx(p_sx), m_sy(p_sy), m_sz(p_sz),
      m_columnSpacing(p_columnSpacing), m_rowSpacing(p_rowSpacing), m_angle(p_angle),
      m_columns(p_columns), m_rows(p_rows)
{
}

QSharedPointer<RBlockEntity> RInsertEntity::Block() const
{
    const QSharedPointer<const RBlockTable> table = m_blockTable.toStrongRef();
    return table ? table->value(m_blockName) : QSharedPointer<RBlockEntity>();
}

void RInsertEntity::AddToCompound(const BRep_Builder &p_builder, TopoDS_Compound &p_compound)
{
    const QSharedPointer<RBlockEntity> block = Block();
    if (!block) {
        DxfProblems::Post(QT_TRANSLATE_NOOP("QObject", "can't find the block for insert"));
        return;
    }
    if (std::abs(m_sx) < FactorTolerance || std::abs(m_sy) < FactorTolerance) {
        DxfProblems::Post(QT_TRANSLATE_NOOP("QObject", "scale factor can't be 0"));
        return;
    }
    QSet<const RBlockEntity *> ownSet;
    QSet<const RBlockEntity *> &expanding = m_blocksInExpansion ? *m_blocksInExpansion : ownSet;
    expanding.insert(block.data());
    ExpandBlock(*block, expanding, p_builder, p_compound);
    expanding.remove(block.data());
}

void RInsertEntity::ExpandBlock(const RBlockEntity &p_block, QSet<const RBlockEntity *> &p_expanding,
                                const BRep_Builder &p_builder, TopoDS_Compound &p_compound) const
{
    for (const QSharedPointer<REntity> &entity : p_block.m_entities) {
        if (entity->GetType() == InsertType) {
            const auto &inner = static_cast<const RInsertEntity &>(*entity);
            if (p_expanding.contains(inner.Block().data())) {
                DxfProblems::Post(
                    QT_TRANSLATE_NOOP("QObject", "block \"%1\" inserts itself, the insert is left out"),
                    {inner.m_blockName});
                continue;
            }
        }
        DxfProblems::RunReportingFailure(entity->GetType(), [&] {
            AddCopies(*entity, p_block, p_expanding, p_builder, p_compound);
        });
    }
}

void RInsertEntity::AddCopies(const REntity &p_entity, const RBlockEntity &p_block,
                              QSet<const RBlockEntity *> &p_expanding,
                              const BRep_Builder &p_builder, TopoDS_Compound &p_compound) const
{
    // Column-major: all rows of column 0, then column 1, ...
    for (int column = 0; column < m_columns; ++column) {
        for (int row = 0; row < m_rows; ++row) {
            QSharedPointer<REntity> copy = ScalableCopy(p_entity);
            if (copy->GetType() == InsertType)
                static_cast<RInsertEntity &>(*copy).m_blocksInExpansion = &p_expanding;
            // The array offsets are divided by the factors here so that the
            // scaling below leaves them at their own, unscaled length.
            copy->Translate(m_insertionPoint.X() + column * m_columnSpacing / m_sx,
                            m_insertionPoint.Y() + row * m_rowSpacing / m_sy, 0.0);
            copy->Translate(-p_block.m_basePoint.X(), -p_block.m_basePoint.Y(), 0.0);
            copy->Scale(m_insertionPoint, m_sx, m_sy, m_sz);
            if (std::abs(m_angle) > AngleTolerance)
                copy->Rotate(m_insertionPoint, m_angle);
            copy->AddToCompound(p_builder, p_compound);
        }
    }
}

QSharedPointer<REntity> RInsertEntity::ScalableCopy(const REntity &p_entity) const
{
    const int type = p_entity.GetType();
    const bool circular = type == ArcType || type == CircleType;
    // A circle stretched unevenly is an ellipse; a mirror of it stays a circle.
    if (!circular || std::abs(std::abs(m_sx) - std::abs(m_sy)) <= FactorTolerance)
        return p_entity.Clone();
    if (type == ArcType) {
        const auto &arc = static_cast<const RArcEntity &>(p_entity);
        const gp_Pnt &c = arc.m_centre;
        auto ellipse = QSharedPointer<REllipseEntity>::create(
            c.X(), c.Y(), c.Z(), arc.m_radius, 0.0, 0.0, 1.0, arc.m_startAngle, arc.m_endAngle);
        // An arc written mirrored (seen from below) still runs from its end
        // angle to its start angle; without the flag the ellipse would take
        // the rest of the turn.
        ellipse->m_mirrored = arc.m_mirrored;
        return ellipse;
    }
    const auto &circle = static_cast<const RCircleEntity &>(p_entity);
    const gp_Pnt &c = circle.m_centre;
    return QSharedPointer<REllipseEntity>::create(c.X(), c.Y(), c.Z(), circle.m_radius, 0.0, 0.0,
                                                  1.0, 0.0, TwoPi);
}

QSharedPointer<REntity> RInsertEntity::Clone() const
{
    return QSharedPointer<RInsertEntity>::create(*this);
}

void RInsertEntity::Translate(double p_dx, double p_dy, double p_dz)
{
    m_insertionPoint.Translate(gp_Vec(p_dx, p_dy, p_dz));
}

void RInsertEntity::Scale(const gp_Pnt &p_centre, double p_fx, double p_fy, double)
{
    DxfGeometry::ScaleAsLinePoint(m_insertionPoint, p_centre, p_fx, p_fy);
    // The outer factors in the insert's own frame: exact while the insert is
    // turned by a multiple of a quarter or the factors agree in size; other
    // combinations would shear the block, which an insert cannot express.
    const double c = std::cos(m_angle);
    const double s = std::sin(m_angle);
    const bool alongX = std::abs(c) >= std::abs(s);
    const double ownFx = alongX ? p_fx : p_fy;
    const double ownFy = alongX ? p_fy : p_fx;
    const double sign = ownFx < 0.0 ? -1.0 : 1.0;
    m_angle = DxfGeometry::WrapAngle(std::atan2(sign * p_fy * s, sign * p_fx * c));
    m_sx *= ownFx;
    m_sy *= ownFy;
    m_columnSpacing *= ownFx;
    m_rowSpacing *= ownFy;
}

void RInsertEntity::Rotate(const gp_Pnt &p_centre, double p_angle)
{
    DxfGeometry::RotateAboutZ(m_insertionPoint, p_centre, p_angle);
    m_angle = DxfGeometry::WrapAngle(m_angle + p_angle);
}
