#pragma once

#include "nest/NestPair.h"

#include <gp_XY.hxx>

#include <memory>
#include <vector>

class CTubeCore;
class CTubeDocument;
class CTubeNestEntity;
class TubeNestResult;

// The nest engine's work: the stock section's symmetry and samples and the
// entity standing for the open end of a fresh stock tube, kept from one
// nesting run to the next; the pair table, used during one run.
class TubeNestEnginePrivate
{
public:
    using EntityPtr = std::shared_ptr<CTubeNestEntity>;
    using EntityList = std::vector<EntityPtr>;

    TubeNestEnginePrivate(EntityList *p_entities,
                          std::vector<std::shared_ptr<TubeNestResult>> *p_results);

    // The tube of the first entity; null while there is none.
    const CTubeCore *StockCore() const;
    void Nest(const EntityList &p_entities, int p_maxTubeCount, double p_tubeLength,
              double p_partGap);

    EntityList *entities;
    std::vector<std::shared_ptr<TubeNestResult>> *results;
    int symmetryOrder = 1;
    std::vector<gp_XY> sectionSamples;
    EntityPtr stockStart;

private:
    // An entity with the copies of it still to be placed.
    struct Pending
    {
        int entity = 0;
        long long copies = 0;
    };
    // A part placed on the tube, turned or not.
    struct Placed
    {
        int entity = 0;
        bool turned = false;
    };

    void PrepareTurn(const EntityList &p_selected, const CTubeCore &p_stock);
    void MakeStockStart(const EntityPtr &p_first);
    void BuildPairTable(const EntityList &p_selected);
    const NestPair &PairOf(int p_front, bool p_frontTurned, int p_behind,
                           bool p_behindTurned) const;
    // The record by which a copy of the entity would follow the placed part:
    // turned unless that leaves more waste or cannot be turned.
    const NestPair &BestTurn(const Placed &p_last, int p_entity) const;
    std::shared_ptr<TubeNestResult> NestOneTube(std::vector<Pending> p_pending, double p_limit,
                                                double p_gap, int p_stockType) const;
    std::shared_ptr<TubeNestResult> Assemble(const std::vector<const NestPair *> &p_links,
                                             double p_gap, int p_stockType) const;
    // On an angle stock tube, turns the long straight slits of the placed
    // copy to run the way the cut order goes.
    static void OrientLongContours(CTubeDocument &p_copy, int p_stockType);

    std::vector<NestPair> m_pairs;
    int m_selectedCount = 0;
};
