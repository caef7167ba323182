/*
 * Moves presentations that are already displayed by giving them local transformations worked out
 * from stored axis values. DisplayDocument fetches the context and the contours and empties the
 * caches, so it comes before the rest; SetMachinePosition then fixes the reference pose and the
 * frame. Axis values may be stored without drawing, and UpdateMachinePose later draws their
 * difference from the reference: the head travels by X, Y and Z, the tube turns by A. Item
 * progress runs beside this, with SetCurrentItem keeping the set of ids that ApplyFinishedColour
 * paints.
 */
#include "view/TubeMachine.h"

#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Graph/TubeEdgeListInteractiveObject.h"
#include "geometry/ColorNumber.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <AIS_TextLabel.hxx>
#include <AIS_Trihedron.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <Geom_Axis2Placement.hxx>
#include <Graphic3d_TransformPers.hxx>
#include <Prs3d_ArrowAspect.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_PointAspect.hxx>
#include <Standard_Failure.hxx>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

constexpr double HeadMarkerLength = 10.0;
// Under zoom persistence this is a size on the screen, not a length in the model.
constexpr double FrameTrihedronSize = 150.0;
// A pose that moved no more than this is the same pose.
constexpr double SameAxisValue = 1e-4;
// Limits the distance between two frame origins, while the value above applies to each axis
// singly.
constexpr double SameFrameOrigin = 1e-6;

bool SamePosition(const CAxisCoord &p_a, const CAxisCoord &p_b)
{
    for (int i = 0; i < 6; ++i) {
        if (std::abs(p_a[i] - p_b[i]) > SameAxisValue)
            return false;
    }
    return true;
}

// Only the drawing moves: nothing is selectable while the machine is shown
// (DisplayDocument switched selection off), and the context's selection
// update would cost as much again on every tick.
void SetLocation(const opencascade::handle<AIS_InteractiveObject> &p_object, const gp_Trsf &p_trsf)
{
    if (!p_object.IsNull())
        p_object->SetLocalTransformation(p_trsf);
}

} // namespace

// The context stays null until DisplayDocument or Clear fetches it from the document, so methods
// that draw test for that. The upright frame at the origin is a placeholder until one of the two
// frame setters runs.
CTubeMachine::CTubeMachine(std::shared_ptr<CTubeDocument> p_document)
    : m_frame(gp_Pnt(0, 0, 0), gp_Dir(0, 0, 1))
    , m_document(std::move(p_document))
{
}

CTubeMachine::~CTubeMachine() = default;

void CTubeMachine::DisplayDocument()
{
    try {
        // SetCurrentItem ignores the id that is current already, so -1 lets a run begin with item
        // 0.
        m_currentItem = -1;
        m_stateFlag = 0;
        if (!m_document)
            return;
        m_context = m_document->GetContext();
        // The item contours go as well, so SetItemContours has to be called after this method, not
        // before it.
        m_finishedItems.clear();
        m_itemContours.clear();
        m_contourPresentations.clear();
        m_documentPresentations.clear();
        m_contours = m_document->GetContours();
        m_document->DisplayAll(false);
        m_document->DisplayAll(true);
        if (m_context.IsNull())
            return;
        // Nothing can be picked while the machine runs.
        m_context->Deactivate();
        // The document's own axis serves until SetMachinePosition puts the frame at the work
        // origin.
        m_frame = m_document->GetAxis();
        UpdateWorkFrame();
    } catch (const Standard_Failure &) {
    } catch (const std::exception &) {
    }
}

// Replaces the whole map. With p_redisplay the edges of each contour are recomputed in display
// mode 1, but the viewer is not updated, so the change shows at the next UpdateViewer.
void CTubeMachine::SetItemContours(const ItemContourMap &p_items, bool p_redisplay)
{
    m_itemContours = p_items;
    if (!p_redisplay || m_context.IsNull())
        return;
    for (const auto &item : m_itemContours) {
        for (const auto &contour : item.second) {
            const auto &presentation = contour->EdgesPresentation();
            if (presentation.IsNull())
                continue;
            contour->MarkPresentationsAltered();
            m_context->SetDisplayMode(presentation, 1, false);
            m_context->Redisplay(presentation, false);
        }
    }
}

void CTubeMachine::SetMachinePosition(const MachinePlacement &p_placement)
{
    // The frame origin is the rotation centre relative to the machine position, in X and Z only. A
    // centre at X 120 with the machine at X 100 puts the frame at X 20.
    const CAxisCoord &machine = p_placement.origin;
    const CAxisCoord &work = p_placement.rotationCenter;
    const gp_Pnt origin(work[CAxisCoord::X] - machine[CAxisCoord::X], 0.0,
                        work[CAxisCoord::Z] - machine[CAxisCoord::Z]);
    // Both tests are needed, since the rotation centre can move while the machine stands still.
    if (SamePosition(machine, m_referencePosition) && origin.Distance(m_frame.Location()) <= SameFrameOrigin)
        return;
    // Reference and current position start out equal, so the next pose update has no travel and no
    // turn to apply until an axis moves.
    m_referencePosition = machine;
    m_currentPosition = machine;
    m_frame = gp_Ax1(origin, gp_Dir(0, 1, 0));
    UpdateWorkFrame();
    if (!m_context.IsNull())
        m_context->UpdateCurrentViewer();
}

// Builds the trihedron and the head marker anew at every frame change. The old ones leave the
// context first, or they would stay on the screen beside the new ones.
void CTubeMachine::UpdateWorkFrame()
{
    if (m_context.IsNull())
        return;
    if (!m_frameTrihedron.IsNull())
        m_context->Remove(m_frameTrihedron, false);
    // Only the frame's origin is taken: the trihedron starts with its axes along Z and X whatever
    // the direction of m_frame.
    opencascade::handle<Geom_Axis2Placement> placement =
        new Geom_Axis2Placement(m_frame.Location(), gp_Dir(0, 0, 1), gp_Dir(1, 0, 0));
    m_frameTrihedron = new AIS_Trihedron(placement);
    m_frameTrihedron->SetSize(FrameTrihedronSize);
    m_context->Display(m_frameTrihedron, false);
    // It keeps its size on the screen, anchored at the frame origin.
    m_frameTrihedron->SetTransformPersistence(
        new Graphic3d_TransformPers(Graphic3d_TMF_ZoomPers, m_frame.Location()));

    if (!m_headMarker.IsNull())
        m_context->Remove(m_headMarker, false);
    // Drawn at the model origin rather than at the machine position, because UpdateMachinePose
    // shifts it by the travel since the reference pose.
    m_headMarker = new AIS_Shape(
        BRepBuilderAPI_MakeEdge(gp_Pnt(0, 0, 0), gp_Pnt(0, 0, HeadMarkerLength)).Edge());
    m_headMarker->SetColor(ColorFromNumber(NewHeadColour));
    m_context->Display(m_headMarker, false);
}

// Without p_update the values are only stored, so that several changes can share one redraw.
void CTubeMachine::SetCurrentPosition(const CAxisCoord &p_position, bool p_update)
{
    if (!m_document)
        return;
    m_currentPosition = p_position;
    if (p_update)
        UpdateMachinePose();
}

void CTubeMachine::SetAxisValues(const CAxisCoord &p_values)
{
    SetCurrentPosition(p_values, false);
}

// The delta adds to the current position, not to the reference, so successive calls accumulate.
void CTubeMachine::MoveBy(const CAxisCoord &p_delta, bool p_update)
{
    for (int i = 0; i < 6; ++i)
        m_currentPosition[i] += p_delta[i];
    if (p_update)
        UpdateMachinePose();
}

void CTubeMachine::MoveByPulses(long long p_x, long long p_y, long long p_z, long long p_rotary, bool p_update)
{
    // Entry n of the pulses, of the indexes and of m_axisConfigs must mean the same axis, so the
    // three orders have to stay in step.
    const long long pulses[4] = {p_x, p_y, p_z, p_rotary};
    const int indexes[4] = {CAxisCoord::X, CAxisCoord::Y, CAxisCoord::Z, CAxisCoord::A};
    for (int axis = 0; axis < 4; ++axis) {
        const double perUnit = m_axisConfigs[size_t(axis)].pulsesPerUnit;
        // An axis with no pulse scale stays where it is instead of being divided by zero. With 100
        // pulses per unit, 500 pulses move an axis by 5 units.
        if (perUnit != 0.0)
            m_currentPosition[indexes[axis]] += double(pulses[axis]) / perUnit;
    }
    if (p_update)
        UpdateMachinePose();
}

// Nothing is redrawn here; the offset takes effect at the next UpdateMachinePose.
void CTubeMachine::SetTubeOffset(double p_x, double p_z)
{
    m_tubeOffsetX = p_x;
    m_tubeOffsetZ = p_z;
}

// The turn is the change of A since the reference pose, passed to gp_Trsf as radians: a reference
// of 0.5 and a current value of 0.75 turn the tube by 0.25. Equal values give no turn.
gp_Trsf CTubeMachine::RotationAboutFrame() const
{
    gp_Trsf rotation;
    rotation.SetRotation(m_frame, m_currentPosition[CAxisCoord::A] - m_referencePosition[CAxisCoord::A]);
    return rotation;
}

// Collects a contour's objects on the first call and reuses them until DisplayDocument empties the
// map. The returned reference stays valid while other contours are added, because std::map does
// not move its elements. The raw pointer keys are kept alive by the shared pointers in m_contours.
const std::vector<opencascade::handle<AIS_InteractiveObject>> &CTubeMachine::PresentationsOf(CTubeContour *p_contour)
{
    auto found = m_contourPresentations.find(p_contour);
    if (found == m_contourPresentations.end()) {
        // They are moved with the tube: a later display makes them anew.
        p_contour->MarkPresentationsAltered();
        found = m_contourPresentations.emplace(p_contour, p_contour->GetInteractiveObjects()).first;
    }
    return found->second;
}

// Runs on every pose update, so the list follows what the document holds at that moment. Entries
// may be null, which SetLocation skips. The caller must have checked m_document.
void CTubeMachine::CollectDocumentPresentations()
{
    m_documentPresentations.clear();
    const auto append = [this](const auto &p_list) {
        m_documentPresentations.insert(m_documentPresentations.end(), p_list.begin(), p_list.end());
    };
    append(m_document->GetWirePresentations());
    append(m_document->GetTravelLines());
    append(m_document->GetSortNumberLabels());
    m_documentPresentations.push_back(m_document->ShadedPresentation());
    m_documentPresentations.push_back(m_document->WireframePresentation());
    m_documentPresentations.push_back(m_document->GetSectionOutline());
}

// Each transformation is worked out from the reference pose and replaces the one before it, so
// repeated calls with the same values give the same picture and rounding does not build up over a
// run.
void CTubeMachine::UpdateMachinePose()
{
    try {
        if (!m_document)
            return;
        if (!m_headMarker.IsNull()) {
            gp_Trsf head;
            // With the reference at X 100 and the machine now at X 130, the marker is shifted by
            // 30 in X.
            head.SetTranslation(gp_Vec(m_currentPosition[CAxisCoord::X] - m_referencePosition[CAxisCoord::X],
                                       m_currentPosition[CAxisCoord::Y] - m_referencePosition[CAxisCoord::Y],
                                       m_currentPosition[CAxisCoord::Z] - m_referencePosition[CAxisCoord::Z]));
            SetLocation(m_headMarker, head);
        }
        // The order matters: with an X offset of 10, the frame at the origin and a quarter turn
        // about Y, the point (0, 0, 0) goes to (10, 0, 0) and then to (0, 0, -10). Turning first
        // would leave it at (10, 0, 0).
        gp_Trsf shift;
        shift.SetTranslation(gp_Vec(m_tubeOffsetX, 0.0, m_tubeOffsetZ));
        // The shift first, then the rotation about the frame.
        const gp_Trsf tube = RotationAboutFrame() * shift;
        for (const auto &contour : m_contours) {
            for (const auto &object : PresentationsOf(contour.get()))
                SetLocation(object, tube);
        }
        CollectDocumentPresentations();
        for (const auto &object : m_documentPresentations)
            SetLocation(object, tube);
        SetLocation(m_frameTrihedron, tube);
        for (const auto &object : m_extraObjects)
            SetLocation(object, tube);
        UpdateViewer();
    } catch (const Standard_Failure &) {
    } catch (const std::exception &) {
    }
}

// The item being left becomes finished, and ids from the new one upwards are open again. From item
// 2 with {0, 1} finished, going to 3 gives {0, 1, 2}; going back from there to 1 leaves {0}.
// Skipped ids are not added: a jump from 2 to 5 adds 2 but neither 3 nor 4.
void CTubeMachine::SetCurrentItem(int p_id)
{
    if (p_id == m_currentItem)
        return;
    m_finishedItems.insert(m_currentItem);
    m_finishedItems.erase(m_finishedItems.lower_bound(p_id), m_finishedItems.end());
    ApplyFinishedColour();
    m_currentItem = p_id;
}

// Recolours the drawers of the existing objects and lets SynchronizeAspects carry the colours into
// the built presentations, which avoids a recompute. The viewer is not updated here, so the caller
// has to see to that.
void CTubeMachine::ApplyFinishedColour()
{
    const Quantity_Color finished = ColorFromNumber(FinishedColour);
    for (int item : m_finishedItems) {
        for (const auto &contour : m_itemContours[item]) {
            // Needed for the same reason as in PresentationsOf: the objects no longer look as the
            // contour made them.
            contour->MarkPresentationsAltered();
            for (const auto &object : contour->GetInteractiveObjects()) {
                if (object.IsNull())
                    continue;
                const opencascade::handle<Prs3d_Drawer> &drawer = object->Attributes();
                drawer->WireAspect()->SetColor(finished);
                drawer->ArrowAspect()->SetColor(finished);
                drawer->PointAspect()->SetColor(finished);
                object->SynchronizeAspects();
            }
        }
    }
}

// Also covers items that were never left, such as the last one, which SetCurrentItem would mark
// only if another item followed it.
void CTubeMachine::MarkAllItemsDone()
{
    for (const auto &item : m_itemContours)
        m_finishedItems.insert(item.first);
    ApplyFinishedColour();
    UpdateViewer();
}

// An unchanged state returns early and spares a viewer update. SetLaserLit writes the same flag
// without recolouring, so a call here with that same value afterwards leaves the head colour
// alone.
void CTubeMachine::SetLaserOn(bool p_on)
{
    if (p_on == m_laserOn)
        return;
    m_laserOn = p_on;
    SetHeadColour(p_on ? HeadColourLit : HeadColourDark);
    UpdateViewer();
}

// Does not update the viewer in either branch; SetLaserOn does that itself, and other callers need
// UpdateViewer.
void CTubeMachine::SetHeadColour(int p_occtColourName)
{
    if (m_headMarker.IsNull())
        return;
    if (!m_context.IsNull())
        m_context->SetColor(m_headMarker, ColorFromNumber(p_occtColourName), false);
    else
        m_headMarker->SetColor(ColorFromNumber(p_occtColourName));
}

void CTubeMachine::UpdateViewer()
{
    if (!m_context.IsNull())
        m_context->UpdateCurrentViewer();
}

void CTubeMachine::AddOrRemoveInteractiveObject(const opencascade::handle<AIS_InteractiveObject> &p_object,
                                                bool p_remove)
{
    if (p_object.IsNull())
        return;
    if (p_remove) {
        // Only objects added through this method are removed; for others the call does nothing.
        const auto found = std::find(m_extraObjects.begin(), m_extraObjects.end(), p_object);
        if (found == m_extraObjects.end())
            return;
        if (!m_context.IsNull())
            m_context->Remove(p_object, true);
        // p_object may refer to an element of this very vector, as when
        // AddOrRemoveInteractiveRawObject calls, so it must not be used after the erase.
        m_extraObjects.erase(found);
        return;
    }
    if (m_context.IsNull())
        return;
    m_context->Display(p_object, false);
    m_extraObjects.push_back(p_object);
    // Turns the new object with the tube at once instead of leaving it unturned until the next
    // pose update.
    m_context->SetLocation(p_object, TopLoc_Location(RotationAboutFrame()));
    m_context->UpdateCurrentViewer();
}

// The address is only compared, never dereferenced, so it may belong to an object that no longer
// exists.
void CTubeMachine::AddOrRemoveInteractiveRawObject(const void *p_object)
{
    for (const auto &object : m_extraObjects) {
        if (object.get() == p_object) {
            // The call erases from the vector being looped over, which invalidates the loop, so
            // the return has to follow directly.
            AddOrRemoveInteractiveObject(object, true);
            return;
        }
    }
}

// Fetches the context itself, so it also works when DisplayDocument has not run. Finished items,
// item contours and cached presentations are kept until the next DisplayDocument.
void CTubeMachine::Clear()
{
    try {
        if (!m_document)
            return;
        m_context = m_document->GetContext();
        if (m_context.IsNull())
            return;
        m_context->ClearSelected(false);
        m_document->DisplayAll(false);
        if (!m_headMarker.IsNull())
            m_context->Remove(m_headMarker, false);
        if (!m_frameTrihedron.IsNull())
            m_context->Remove(m_frameTrihedron, false);
        for (const auto &object : m_extraObjects)
            m_context->Remove(object, false);
        // With null handles a later pose update or colour change passes over the markers that were
        // just removed.
        m_headMarker.Nullify();
        m_frameTrihedron.Nullify();
        m_extraObjects.clear();
        // Takes out whatever is still displayed, including objects this class did not add. The
        // viewer is not updated, so the emptied view shows at its next update.
        m_context->RemoveAll(false);
    } catch (const Standard_Failure &) {
    } catch (const std::exception &) {
    }
}
