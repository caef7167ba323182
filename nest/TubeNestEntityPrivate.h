#pragma once

#include "geometry/TubeEdgeList.h"
#include "nest/IDocumentItem.h"

#include <Bnd_Box.hxx>
#include <gp_Trsf.hxx>

// The data of one part offered for nesting: the part, its thumbnail, the
// copies wanted and nested, whether it takes part, and the nest engine's
// working data (its two cut-off paths, their turned copies and their box),
// which every nesting run writes anew.
class CTubeNestEntityPrivate : public IDocumentItem
{
public:
    CTubeNestEntityPrivate() = default;
    explicit CTubeNestEntityPrivate(std::shared_ptr<CTubeDocument> p_document);

    std::shared_ptr<CTubeDocument> Document() const override { return document; }
    QPixmap GetShortCut() const override { return shortCut; }

    int GetUseCount() const { return useCount; }
    void SetUseCount(int p_count) { useCount = p_count; }
    int GetPlanCount() const { return planCount; }
    void SetPlanCount(int p_count) { planCount = p_count; }
    bool GetSelected() const { return selected; }
    void SetSelected(bool p_selected) { selected = p_selected; }

    // Takes the cut paths of the part's front and rear cut-off (the cut-offs
    // lowest and highest along the tube) and their box; throws
    // std::runtime_error "Nestted tube need two cut-off contour." when the
    // part has no two distinct cut-offs.
    void PrepareCutOffPaths();
    // Stores the turn and the turned copies of both cut paths.
    void SetTurn(const gp_Trsf &p_turn);
    // Forgets the turned copies: the stock section cannot be turned.
    void ClearTurn();

    std::shared_ptr<CTubeDocument> document;
    QPixmap shortCut;
    int useCount = 0;
    int planCount = 0;
    bool selected = true;
    CTubeEdgeList headPath;
    CTubeEdgeList tailPath;
    // The front and the rear of the turned part.
    CTubeEdgeList turnedTailPath;
    CTubeEdgeList turnedHeadPath;
    bool hasTurn = false;
    gp_Trsf turnTrsf;
    Bnd_Box pathBox;
};

// The text a part without two cut-offs is refused with.
inline constexpr const char *NeedTwoCutOffsMessage = "Nestted tube need two cut-off contour.";
