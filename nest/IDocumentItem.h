#pragma once

#include <QPixmap>

#include <memory>

class CTubeDocument;

// What the nest panel shows as one row and loads into the 3-D view: a part
// offered for nesting or a filled stock tube.
class IDocumentItem
{
public:
    virtual ~IDocumentItem() = default;
    virtual std::shared_ptr<CTubeDocument> Document() const = 0;
    // The row's thumbnail of the document.
    virtual QPixmap GetShortCut() const = 0;
};
