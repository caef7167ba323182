#pragma once

#include "nest/IDocumentItem.h"
#include "nest/NestResultElement.h"

#include <memory>
#include <vector>

class TubeNestResultPrivate;

// One stock tube filled by the nest engine: the parts placed on it and the
// one cuttable document merged from them.  Not changed once made.
class TubeNestResult : public IDocumentItem
{
public:
    explicit TubeNestResult(const std::vector<NestResultElement> &p_elements);
    ~TubeNestResult() override;

    // The merged document; null when no part was placed.
    std::shared_ptr<CTubeDocument> Document() const override;
    QPixmap GetShortCut() const override;
    std::vector<NestResultElement> NestElements() const;

private:
    std::shared_ptr<TubeNestResultPrivate> m_private;
};
