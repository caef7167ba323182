/*
 * Builds the merged document, its tube length and its thumbnail in the constructor.
 */
#include "nest/TubeNestResultPrivate.h"

#include "Graph/SortIdOrdering.h"
#include "Graph/TubeDocument.h"
#include "nest/DocumentPixmap.h"

TubeNestResultPrivate::TubeNestResultPrivate(const std::vector<NestResultElement> &p_elements)
    : elements(p_elements)
{
    // The document stays null and the thumbnail empty.
    if (elements.empty())
        return;
    // The first element seeds the new document, so merging starts at index 1.
    document = std::make_shared<CTubeDocument>(*elements.front().document);
    for (size_t i = 1; i < elements.size(); ++i)
        document->Merge(elements[i].document.get(), true);
    document->AutoSort(SortModeFromSettings());
    const Bnd_Box box = document->GetContoursBox();
    // Contours from Y 5 to Y 2995 give a length of 2990.
    document->GetTubeCore().SetTubeLength(box.CornerMax().Y() - box.CornerMin().Y());
    shortCut = DrawDocumentPixMap(document.get());
    document->SetNestResult(true);
}
