// The cut-order commands of the hub: the automatic order along the tube and
// the manual corrections of one contour's place in it.
#include "service/CTQMainService.h"

#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "service/CHubDialogs.h"
#include "view/AutoSortCmd.h"
#include "view/CustomSortCmd.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "widgets/MessageBoxes.h"

#include <algorithm>

namespace {
const QString SelectedContourSortId = "{339A4BC8-29EC-416B-8CFA-DA6C57098701}";
} // namespace

void CTQMainService::SortByAscendY()
{
    sortAlongTube(0);
}

void CTQMainService::SortByDescendY()
{
    sortAlongTube(1);
}

// The sort type stays for the parts made or opened later.
void CTQMainService::sortAlongTube(int p_sortType)
{
    if (!CanEdit())
        return;
    CSysPara &para = *GetSysPara();
    para.m_sortType = p_sortType;
    runEdit(std::make_shared<CAutoSortCmd>(view(), CGraphService::AutoSortMode(p_sortType, para.m_autoSortBySurface)));
}

// The choice waits for the next sort: the order shown stays.
void CTQMainService::SortBySurface()
{
    if (CanEdit())
        GetSysPara()->m_autoSortBySurface = !GetSysPara()->m_autoSortBySurface;
}

// The manual order commands work on an automatic order only.
bool CTQMainService::checkSortedForManualOrder()
{
    if (!CanEdit())
        return false;
    if (m_graphService->Document()->IsSorted())
        return true;
    ShowWarningBox(tr("Contours has not been sorted automatically, please execute automatical sort first"));
    return false;
}

void CTQMainService::showOrderNumbers()
{
    GetSysPara()->m_showPathIndex = true;
    m_graphService->Document()->RefreshSortDisplay();
}

void CTQMainService::ManualPureCustomSort()
{
    if (!checkSortedForManualOrder())
        return;
    showOrderNumbers();
    runEdit(std::make_shared<CCustomSortCmd>(view(), 0, true), Qt::PointingHandCursor);
    view()->update();
}

// Places the selected contour at the position p_target gives for its
// current position and the number of contours (-1: none); with another
// selection count than p_needed (0: at least one) nothing is placed, but the
// order numbers are shown all the same.
void CTQMainService::placeSelectedContour(int p_needed, const std::function<int(int, int)> &p_target)
{
    if (!checkSortedForManualOrder())
        return;
    const std::vector<CTubeContour *> selected = view()->SelectedContours();
    const bool countFits = p_needed == 0 ? !selected.empty() : int(selected.size()) == p_needed;
    if (countFits) {
        const int count = int(m_graphService->Document()->GetContourPointers().size());
        const int target = p_target(ContourIndexInDocument(selected.front()), count);
        if (target >= 0)
            runEdit(std::make_shared<CCustomSortCmd>(view(), target, false));
    }
    showOrderNumbers();
    view()->update();
}

void CTQMainService::ManualSortForwardOneStep()
{
    placeSelectedContour(0, [](int p_position, int) { return std::max(p_position - 1, 0); });
}

void CTQMainService::ManualSortBackwardOneStep()
{
    placeSelectedContour(0, [](int p_position, int p_count) { return std::min(p_count - 1, p_position + 1); });
}

void CTQMainService::ManualSortSetFirstStep()
{
    placeSelectedContour(1, [](int, int) { return 0; });
}

void CTQMainService::ManualSortSetLastStep()
{
    placeSelectedContour(1, [](int, int p_count) { return p_count - 1; });
}

// The position is typed one-based, limited to the number of contours, and
// starts at the contour's own place.
void CTQMainService::ManualSortSetCustom()
{
    placeSelectedContour(1, [this](int p_position, int p_count) {
        const int index = GetParaIndex(SelectedContourSortId);
        if (index < 0)
            return -1;
        CParaDataInfo entry = ManualParaTable[index];
        entry.minValue = 1;
        entry.maxValue = p_count;
        CSysPara &para = *GetSysPara();
        para.m_selectedContourSortId = p_position + 1;
        if (!m_dialogs->EditParameters(&entry, 0, 0))
            return -1;
        return std::clamp(para.m_selectedContourSortId, 1, p_count) - 1;
    });
}
