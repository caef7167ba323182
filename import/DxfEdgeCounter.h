#pragma once

#include <QHash>

class REntity;
class RBlockEntity;
class RInsertEntity;

// Counts the edges entities will make before they are made, so that a
// drawing whose inserts multiply beyond any real part (an array of a
// thousand by a thousand, inserts nested six deep ten at a time) is refused
// in a moment instead of being expanded for minutes into gigabytes.
//
// The count is an upper bound: a polyline counts one edge per vertex, an
// insert its columns times its rows times its block's count, and an insert
// that its expansion would leave out (a missing block, one that inserts a
// block it is placed by) counts nothing.  Block counts are kept between
// calls, so every block is counted once however often it is inserted.
//
// Beside the edges it counts the copies an expansion makes and places,
// which entities that make no edge (texts, block definitions inside a
// block, inserts that add nothing) cost as well: an array of those alone
// makes no edge and still takes as long as one of lines.
class DxfEdgeCounter
{
public:
    struct Count
    {
        double edges = 0;
        double copies = 0;
    };

    // The most edges a drawing may give: far above any tube or flat part
    // (hundreds to a few thousand edges), and still read in a few seconds.
    static constexpr double MaxDrawingEdges = 200000;
    // The deepest nesting of inserts a drawing may have.  Counting and
    // expanding recurse once per level, some hundred bytes of stack each:
    // the shape reader process reads on a stack that holds this many.
    static constexpr int MaxInsertNesting = 100000;
    // The most entity copies a drawing's inserts may make: far above any
    // real part's, and still made in a few seconds.
    static constexpr double MaxEntityCopies = 1000000;

    // Edges above MaxDrawingEdges when counting alone would take too long or
    // the inserts nest deeper than MaxInsertNesting.
    Count CountOf(const REntity &p_entity);
    double EdgesOf(const REntity &p_entity) { return CountOf(p_entity).edges; }
    // Whether a count so far met inserts nested deeper than MaxInsertNesting.
    bool NestedTooDeep() const { return m_nestedTooDeep; }

private:
    struct BlockCount
    {
        Count count;
        // The shallowest depth in the chain of blocks being counted of a
        // block whose insert was left out (not counting a block's inserts of
        // itself); the count holds for any other chain only when that lies
        // deeper than the block itself.
        int shallowestCut;
    };

    Count CountOfInsert(const RInsertEntity &p_insert, int p_depth, int &p_shallowestCut);
    BlockCount CountBlock(const RBlockEntity &p_block, int p_depth);

    QHash<const RBlockEntity *, Count> m_counted;
    QHash<const RBlockEntity *, int> m_depthInChain;
    long long m_insertsVisited = 0;
    bool m_nestedTooDeep = false;
};
