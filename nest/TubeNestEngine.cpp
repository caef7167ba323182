/*
 * Takes in parts, compares their tubes and hands the nesting itself to TubeNestEnginePrivate. A
 * file passes from ReadNestEntity through ImportDocument, which compares it with the stock, to
 * AddDocument, which makes the entity. The private part works on the same entity and result lists
 * through pointers, so changes made to them from outside are seen at once. Nest does not compare
 * the tubes, so CheckEntities has to come first when entities were added unchecked or the
 * selection has changed.
 */
#include "nest/TubeNestEngine.h"

#include "Graph/LoadTubeFile.h"
#include "Graph/TubeDocument.h"
#include "import/IgesTubeRecognizer.h"
#include "nest/TubeNestEnginePrivate.h"
#include "nest/TubeNestEntity.h"
#include "nest/TubeNestResult.h"

#include <algorithm>
#include <cmath>

namespace {

enum IntakeCode : int {
    // Has to stay zero: the callers take any other code as a refusal by testing it as a condition.
    Accepted = 0,
    ShapeTypeRefused = 1,
    FileNotRead = 2,
    TubeTypeDiffers = 3,
    WidthDiffers = 4,
    HeightDiffers = 5,
    RadiusDiffers = 6
};

// The import setting "Tube Type" of a revolution part, which nesting refuses.
constexpr int RevolutionPartImport = 2;
constexpr double SameTubeSize = 0.001;

// With this tolerance 40 and 40.0005 are the same size, 40 and 40.002 are not.
bool SizeDiffers(double p_a, double p_b)
{
    return std::fabs(p_a - p_b) > SameTubeSize;
}

// The order of the tests decides the code: a part that differs in both width and radius is
// reported by its width.
int CompareTubes(const CTubeCore &p_stock, const CTubeCore &p_part)
{
    if (p_part.Type() != p_stock.Type())
        return TubeTypeDiffers;
    if (SizeDiffers(p_part.SizeX(), p_stock.SizeX()))
        return WidthDiffers;
    if (SizeDiffers(p_part.SizeZ(), p_stock.SizeZ()))
        return HeightDiffers;
    if (SizeDiffers(p_part.CornerRadius(), p_stock.CornerRadius()))
        return RadiusDiffers;
    return Accepted;
}

bool EndsWith(const QString &p_path, const char *p_ending)
{
    return p_path.endsWith(QLatin1String(p_ending), Qt::CaseInsensitive);
}

} // namespace

TubeNestEngine::TubeNestEngine()
    : m_private(std::make_unique<TubeNestEnginePrivate>(&entities, &results))
{}

// The private part holds plain pointers to both lists, so it goes before they are emptied.
TubeNestEngine::~TubeNestEngine()
{
    m_private.reset();
    results.clear();
    entities.clear();
}

int TubeNestEngine::ReadNestEntity(const QString &p_path, int p_stretchDirection, int p_tubeType)
{
    if (p_tubeType == RevolutionPartImport)
        return ShapeTypeRefused;
    auto document = std::make_shared<CTubeDocument>();
    // The ending is matched in any case; the file is read by the path as given.
    if (EndsWith(p_path, ".iges") || EndsWith(p_path, ".igs")) {
        IgesTubeRecognizer recognizer;
        if (!recognizer.OpenIgesTube(p_path, p_stretchDirection, p_tubeType, document.get()))
            return FileNotRead;
    } else if (EndsWith(p_path, ".tbf")) {
        if (!LoadTubeFile(document, p_path))
            return FileNotRead;
    } else {
        // Nothing is read from a file of another kind: an empty part offered
        // in its place would become the stock and refuse every real part.
        return FileNotRead;
    }
    return ImportDocument(document);
}

int TubeNestEngine::ImportDocument(std::shared_ptr<CTubeDocument> p_document)
{
    // Without a stock tube the document is taken unchecked and, as the first entity, becomes the
    // stock for those after it. The stock here is the first entity whether selected or not, unlike
    // in CheckEntities.
    if (const CTubeCore *stock = m_private->StockCore()) {
        if (const int code = CompareTubes(*stock, p_document->GetTubeCore()))
            return code;
    }
    return AddDocument(p_document, 1);
}

int TubeNestEngine::AddDocument(std::shared_ptr<CTubeDocument> p_document, int p_planCount)
{
    // Compares the pointers, not the contents: one file read twice gives two documents and two
    // entities. A document already held keeps its plan count.
    const bool held = std::any_of(entities.begin(), entities.end(), [&](const auto &p_entity) {
        return p_entity->Document() == p_document;
    });
    if (held)
        return Accepted;
    auto entity = std::make_shared<CTubeNestEntity>(p_document);
    entity->SetPlanCount(p_planCount);
    entities.push_back(entity);
    return Accepted;
}

int TubeNestEngine::CheckEntities()
{
    if (entities.empty())
        return ShapeTypeRefused;
    const auto reference = std::find_if(entities.begin(), entities.end(), [](const auto &p_entity) {
        return p_entity->GetSelected();
    });
    if (reference == entities.end())
        return Accepted;
    const CTubeCore &stock = (*reference)->Document()->GetTubeCore();
    // Unselected entities take no part: a part behind them is still compared.
    for (auto entity = reference + 1; entity != entities.end(); ++entity) {
        if (!(*entity)->GetSelected())
            continue;
        if (const int code = CompareTubes(stock, (*entity)->Document()->GetTubeCore()))
            return code;
    }
    return Accepted;
}

void TubeNestEngine::Nest(const std::vector<std::shared_ptr<CTubeNestEntity>> &p_entities,
                          int p_maxTubeCount, double p_tubeLength, double p_partGap)
{
    m_private->Nest(p_entities, p_maxTubeCount, p_tubeLength, p_partGap);
}
