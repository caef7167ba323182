#include "DxfEdgeCounter.h"

#include "import/RBlockEntity.h"
#include "import/RInsertEntity.h"
#include "import/RPolylineEntity.h"

#include <algorithm>
#include <climits>

namespace {

// Blocks reached again through cycles are counted again for every chain
// that reaches them; this many inserts visited is more than any drawing
// without such cycles has.
constexpr long long MaxInsertsVisited = 1000000;

double EdgesOfPlainEntity(const REntity &p_entity)
{
    switch (p_entity.GetType()) {
    case REntity::LineType:
    case REntity::ArcType:
    case REntity::CircleType:
    case REntity::EllipseType:
    case REntity::SplineType:
        return 1;
    case REntity::PolylineType: {
        const auto &polyline = static_cast<const RPolylineEntity &>(p_entity);
        const int meshes = RPolylineEntity::PolygonMesh | RPolylineEntity::PolyfaceMesh;
        return (polyline.m_flags & meshes) != 0 ? 0 : polyline.m_vertices.size();
    }
    default:
        return 0;
    }
}

} // namespace

DxfEdgeCounter::Count DxfEdgeCounter::CountOf(const REntity &p_entity)
{
    if (p_entity.GetType() != REntity::InsertType)
        return {EdgesOfPlainEntity(p_entity), 1};
    int shallowestCut = INT_MAX;
    return CountOfInsert(static_cast<const RInsertEntity &>(p_entity), 0, shallowestCut);
}

DxfEdgeCounter::Count DxfEdgeCounter::CountOfInsert(const RInsertEntity &p_insert, int p_depth,
                                                    int &p_shallowestCut)
{
    const QSharedPointer<RBlockEntity> block = p_insert.Block();
    if (!block)
        return {};
    const auto inChain = m_depthInChain.constFind(block.data());
    if (inChain != m_depthInChain.constEnd()) {
        // A block inserting itself leaves that insert out wherever it is
        // expanded; an insert of a block further out in a cycle is left out
        // only while that block is being expanded.
        if (inChain.value() != p_depth - 1)
            p_shallowestCut = std::min(p_shallowestCut, inChain.value());
        return {};
    }
    if (++m_insertsVisited > MaxInsertsVisited)
        return {MaxDrawingEdges + 1, 0};
    if (p_depth >= MaxInsertNesting) {
        m_nestedTooDeep = true;
        return {MaxDrawingEdges + 1, 0};
    }
    // In double: six levels of the largest arrays a file can state exceed
    // every integer type, and a product of them must still compare.
    const double copies = double(std::max(p_insert.m_columns, 0)) * std::max(p_insert.m_rows, 0);
    if (copies == 0)
        return {};
    const BlockCount count = CountBlock(*block, p_depth);
    p_shallowestCut = std::min(p_shallowestCut, count.shallowestCut);
    return {copies * count.count.edges, copies * count.count.copies};
}

DxfEdgeCounter::BlockCount DxfEdgeCounter::CountBlock(const RBlockEntity &p_block, int p_depth)
{
    const auto counted = m_counted.constFind(&p_block);
    if (counted != m_counted.constEnd())
        return {counted.value(), INT_MAX};
    m_depthInChain.insert(&p_block, p_depth);
    BlockCount count{{}, INT_MAX};
    for (const QSharedPointer<REntity> &entity : p_block.m_entities) {
        // Every entity is copied, whatever it adds.
        count.count.copies += 1;
        if (entity->GetType() == REntity::InsertType) {
            const Count inner = CountOfInsert(static_cast<const RInsertEntity &>(*entity),
                                              p_depth + 1, count.shallowestCut);
            count.count.edges += inner.edges;
            count.count.copies += inner.copies;
        } else {
            count.count.edges += EdgesOfPlainEntity(*entity);
        }
        if (count.count.edges > MaxDrawingEdges || count.count.copies > MaxEntityCopies)
            break;
    }
    m_depthInChain.remove(&p_block);
    // A cut at this block's own depth came through a cycle back to it, and
    // the blocks of that cycle count differently where one of them is being
    // expanded further out; cuts below it belong to cycles that cannot
    // reach it, since those would have come back to it.
    if (count.shallowestCut > p_depth)
        m_counted.insert(&p_block, count.count);
    return count;
}
