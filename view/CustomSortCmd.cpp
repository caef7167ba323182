/*
 * Moves one selected contour towards a target index in the cut order and keeps a sort snapshot
 * from each side of the move for undo and redo. The plain form calls Place during Activate; the
 * pure form shows a label and waits for OnClick to call it. In a pure chain NextCommand hands the
 * next index and the contours placed so far to a fresh command, while Cancel takes the label away
 * and restyles the contours.
 */
#include "view/CustomSortCmd.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "geometry/ViewLabel.h"
#include "view/EmptyCmd.h"
#include "view/Graph3DWidget.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_TextLabel.hxx>

#include <algorithm>
#include <climits>

namespace {

// Contours still to be ordered in a pure chain show grey.
const Quantity_Color UnorderedGrey(230 / 255.0, 230 / 255.0, 230 / 255.0, Quantity_TOC_RGB);
constexpr int SortLabelColour = 510;
constexpr double SortLabelHeight = 16.0;
const Graphic3d_Vec2i SortLabelOffset(30, 21);

} // namespace

int ContourIndexInDocument(CTubeContour *p_contour)
{
    if (p_contour == nullptr || p_contour->Document() == nullptr)
        return INT_MAX;
    // The list is fetched on each call, so the index follows the cut order of the moment; the
    // first entry gives 0.
    const std::vector<CTubeContour *> contours = p_contour->Document()->GetContourPointers();
    const auto found = std::find(contours.begin(), contours.end(), p_contour);
    return found == contours.end() ? INT_MAX : int(found - contours.begin());
}

CCustomSortCmd::CCustomSortCmd(CGraph3DWidget *p_view, int p_targetIndex, bool p_pure)
    : GraphOperateCommand(p_view), m_targetIndex(p_targetIndex), m_pure(p_pure), m_nextIndex(p_targetIndex)
{
    m_name = p_pure ? tr("Pure Custom Sort") : tr("Custom Sort");
}

CCustomSortCmd::CCustomSortCmd(CGraph3DWidget *p_view, int p_targetIndex, const ContourList &p_placed)
    : CCustomSortCmd(p_view, p_targetIndex, true)
{
    m_placedBefore = p_placed;
}

// Defined here, where AIS_TextLabel is a complete type; the header only declares it.
CCustomSortCmd::~CCustomSortCmd() = default;

void CCustomSortCmd::Activate()
{
    SelectContoursOnClick();
    // The selection outlives the switch to single contours: it names the
    // contour to place, which a plain step made in group mode would lose.
    const std::vector<CTubeContour *> selected = m_view->SelectedContours();
    if (m_view->GetContourGroupSelectMode() == WholeGroupSelect)
        m_view->SetContourGroupSelectMode(SingleContourSelect);
    if (!m_pure) {
        // The plain form is finished even when Place moved nothing; m_didPlace then keeps undo and
        // redo from touching the document.
        Place(selected);
        m_pending = 0;
        return;
    }
    // Only the first tool of a chain greys the contours; a later one would grey those already
    // placed as well.
    if (m_placedBefore.empty())
        GreyAllContours();
    ShowLabel();
    Repaint();
}

void CCustomSortCmd::OnClick(int, int)
{
    Place(m_view->SelectedContours());
}

void CCustomSortCmd::Place(const std::vector<CTubeContour *> &p_selected)
{
    if (p_selected.empty())
        return;
    // MoveToTarget indexes the contour list with the target, so the range is checked first: with
    // 10 contours, 0 to 9 pass.
    const int count = int(m_document->GetContours().size());
    if (m_targetIndex < 0 || m_targetIndex >= count)
        return;
    CTubeContour *contour = p_selected.front();
    if (ContourIndexInDocument(contour) == INT_MAX)
        return;
    // Taken before MoveToTarget, which already changes the order. After a refused move a later
    // click overwrites it.
    m_before = m_document->SaveSortState();
    const std::shared_ptr<CTubeContour> placed = m_document->FindContourPtr(contour);
    if (!MoveToTarget(placed))
        return;
    m_document->SetSorted(true);
    // Rebuilt before the index is read below, so that the next place is counted in the new order.
    m_document->RebuildContourList();
    m_placed = m_placedBefore;
    m_placed.push_back(placed);
    // Lines and numbers are hidden and shown again so that they are drawn for the new order.
    m_document->DisplayTravelLines(false);
    m_document->DisplayTravelLines(true);
    m_document->DisplaySortNumbers(false);
    m_document->DisplaySortNumbers(true);
    contour->UpdateDisplayStyle();
    m_after = m_document->SaveSortState();
    m_didPlace = true;
    // Counts on from where the contour landed, which can differ from the target when its whole
    // group moved. With 10 contours, landing at 3 gives 4, and landing at 9 stays at 9.
    m_nextIndex = std::min(count - 1, ContourIndexInDocument(contour) + 1);
    m_pending = 0;
    Repaint();
}

bool CCustomSortCmd::MoveToTarget(const std::shared_ptr<CTubeContour> &p_contour)
{
    const std::shared_ptr<CTubeContour> occupant = m_document->GetContours()[size_t(m_targetIndex)];
    // Inside one group only the contour moves, to the sort ID of the contour now at the target.
    // Otherwise its whole group is sent to the sort ID of that contour's group.
    if (occupant->GroupID() == p_contour->GroupID()) {
        const std::shared_ptr<CContourGroup> group = m_document->FindGroup(p_contour->GroupID());
        return group && group->MoveContourSortId(p_contour, occupant->SortID());
    }
    const std::shared_ptr<CContourGroup> targetGroup = m_document->FindGroup(occupant->GroupID());
    const std::shared_ptr<CContourGroup> group = m_document->FindGroup(p_contour->GroupID());
    if (!group || !targetGroup)
        return false;
    return m_document->MoveGroupToSortId(group, targetGroup->GetSortID());
}

void CCustomSortCmd::Restore(const DocumentSortState &p_state)
{
    if (!m_didPlace)
        return;
    m_document->RestoreSortState(p_state);
    m_document->DisplayTravelLines(false);
    m_document->DisplayTravelLines(true);
    m_document->DisplaySortNumbers(false);
    m_document->DisplaySortNumbers(true);
    Repaint();
}

void CCustomSortCmd::Undo()
{
    Restore(m_before);
}

void CCustomSortCmd::Redo()
{
    Restore(m_after);
}

void CCustomSortCmd::Cancel()
{
    HideLabel();
    m_view->SetContourGroupSelectMode(WholeGroupSelect);
    // Restyles every contour, since those not yet placed in a pure chain are still grey.
    for (CTubeContour *contour : m_document->GetContourPointers())
        contour->UpdateDisplayStyle();
}

std::shared_ptr<GraphOperateCommand> CCustomSortCmd::NextCommand()
{
    if (!m_pure)
        return std::make_shared<CEmptyCmd>(m_view);
    // The next tool shows a label with its own number, so this one goes first.
    HideLabel();
    return std::make_shared<CCustomSortCmd>(m_view, m_nextIndex, m_placed);
}

void CCustomSortCmd::GreyAllContours()
{
    for (CTubeContour *contour : m_document->GetContourPointers()) {
        contour->MarkPresentationsAltered();
        for (const opencascade::handle<AIS_InteractiveObject> &object : contour->GetInteractiveObjects()) {
            if (!object.IsNull())
                object->SetColor(UnorderedGrey);
        }
    }
}

void CCustomSortCmd::ShowLabel()
{
    const opencascade::handle<AIS_InteractiveContext> &context = m_document->GetContext();
    if (context.IsNull())
        return;
    HideLabel();
    // The number shown counts from 1: target index 0 reads as ID 1.
    m_label = MakeCornerLabel(tr("Pure Custom Sort ID : %1").arg(m_targetIndex + 1),
                              SortLabelColour, SortLabelHeight, Aspect_TOTP_RIGHT_LOWER, SortLabelOffset,
                              Graphic3d_HTA_RIGHT);
    context->Display(m_label, false);
}

void CCustomSortCmd::HideLabel()
{
    if (m_label.IsNull())
        return;
    const opencascade::handle<AIS_InteractiveContext> &context = m_document->GetContext();
    if (!context.IsNull())
        context->Remove(m_label, false);
    m_label.Nullify();
}
