#pragma once

#include <QString>

#include <memory>
#include <vector>

class CTubeDocument;
class CTubeNestEntity;
class TubeNestEnginePrivate;
class TubeNestResult;

// Collects the parts to be cut from stock tubes, checks that they belong to
// one tube section and nests them: copies laid one behind the other along
// stock tubes, each turned end for end and rotated about the tube axis so
// that the least tube is left between the rear cut-off of one part and the
// front cut-off of the next.  Each filled tube becomes one TubeNestResult.
// Each part needs two cut-offs, one at each end; parts are placed by them
// only.  Used on the GUI thread.
//
// The codes of the intake and the check: 0 accepted or nothing to report,
// 1 shape type refused or nothing to check, 2 file not read, 3 tube type,
// 4 width, 5 height, 6 corner radius differ from the stock tube.
class TubeNestEngine
{
public:
    TubeNestEngine();
    ~TubeNestEngine();
    TubeNestEngine(const TubeNestEngine &) = delete;
    TubeNestEngine &operator=(const TubeNestEngine &) = delete;

    // Reads an IGES (".igs", ".iges") or ".tbf" part, the ending in any case,
    // with the import settings of the caller, and offers it as an entity; a
    // file of any other ending is not read (2).
    int ReadNestEntity(const QString &p_path, int p_stretchDirection, int p_tubeType);
    // Offers the document with a plan count of 1 when its tube matches the
    // stock tube; a document already offered is not added again.
    int ImportDocument(std::shared_ptr<CTubeDocument> p_document);
    // Offers the document with the plan count, unchecked; always 0.
    int AddDocument(std::shared_ptr<CTubeDocument> p_document, int p_planCount);
    // Whether the selected entities share one tube section (that of the
    // first selected entity); the code of the first difference.
    int CheckEntities();
    // Nests the copies still missing of the selected entities of the list
    // onto at most p_maxTubeCount tubes of the length, p_partGap apart;
    // appends the results and raises the entities' use counts.  Throws
    // std::runtime_error "Nestted tube need two cut-off contour." for a part
    // without two cut-offs, before anything is placed.
    void Nest(const std::vector<std::shared_ptr<CTubeNestEntity>> &p_entities, int p_maxTubeCount,
              double p_tubeLength, double p_partGap);

    // Read and edited in place by the command hub and the nest panel.
    std::vector<std::shared_ptr<CTubeNestEntity>> entities;
    std::vector<std::shared_ptr<TubeNestResult>> results;

private:
    std::unique_ptr<TubeNestEnginePrivate> m_private;
};
