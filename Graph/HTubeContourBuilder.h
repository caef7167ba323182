#pragma once

#include "Graph/IContourBuilder.h"

class CTubeCore;
class CTubeDocument;
class CTubeEdgeList;

// Splits contours of H beams into the two flange stretches and the two
// halves of the web stretch.
class CHTubeContourBuilder final : public IContourBuilder
{
public:
    void Build(std::shared_ptr<CTubeContour> p_contour, double p_guideLength) override;
    bool IsHandled() const override { return m_handled; }
    std::vector<std::shared_ptr<CTubeContour>> GetContours() const override { return m_contours; }

private:
    void SplitContour();
    void SplitWebChain(const CTubeEdgeList &p_web);

    double m_guideLength = 0.0;
    std::shared_ptr<CTubeContour> m_sourceContour;
    CTubeDocument *m_document = nullptr;
    CTubeCore *m_core = nullptr;
    bool m_handled = false;
    std::vector<std::shared_ptr<CTubeContour>> m_contours;
    // The beam's corners are filleted: the web halves stop short of them.
    bool m_hasFillets = false;
};
