#pragma once

#include "nest/IDocumentItem.h"
#include "nest/NestResultElement.h"

#include <vector>

// The data of one filled stock tube: the placed copies and the one
// cuttable document merged from them, with its thumbnail.
class TubeNestResultPrivate : public IDocumentItem
{
public:
    // Merges the copies into one document ordered for cutting, as long as
    // its contours, marked as a nest result; nothing without elements.
    explicit TubeNestResultPrivate(const std::vector<NestResultElement> &p_elements);

    std::shared_ptr<CTubeDocument> Document() const override { return document; }
    QPixmap GetShortCut() const override { return shortCut; }

    QPixmap shortCut;
    std::shared_ptr<CTubeDocument> document;
    std::vector<NestResultElement> elements;
};
