#pragma once

#include "nest/IDocumentItem.h"

#include <memory>

class CTubeNestEntityPrivate;

// One part offered for nesting, held by the nest engine's entity list and
// shared with the nest panel and the results that hold copies of it.  Its
// data lie in a private object that the engine reaches for its working data.
class CTubeNestEntity : public IDocumentItem
{
public:
    // Without a document or thumbnail: the open end of a fresh stock tube.
    CTubeNestEntity();
    // The part; its thumbnail is rendered at once (DrawDocumentPixMap).
    explicit CTubeNestEntity(std::shared_ptr<CTubeDocument> p_document);
    ~CTubeNestEntity() override;

    std::shared_ptr<CTubeDocument> Document() const override;
    QPixmap GetShortCut() const override;

    int GetUseCount() const;
    void SetUseCount(int p_count);
    int GetPlanCount() const;
    void SetPlanCount(int p_count);
    bool GetSelected() const;
    void SetSelected(bool p_selected);

    std::shared_ptr<CTubeNestEntityPrivate> PrivatePointer() const { return m_private; }

private:
    std::shared_ptr<CTubeNestEntityPrivate> m_private;
};
