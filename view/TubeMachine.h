#pragma once

#include "geometry/AxisCoord.h"
#include "nc/AxisConfig.h"
#include "nc/ITubeMachine.h"

#include <QObject>
#include <Standard_Handle.hxx>
#include <gp_Trsf.hxx>

#include <map>
#include <memory>
#include <set>
#include <vector>

class AIS_InteractiveContext;
class AIS_InteractiveObject;
class AIS_Trihedron;
class CTubeContour;
class CTubeDocument;

// The machine at work on the document shown in the 3D view: a marker for
// the cutting head, a trihedron at the tube's rotation frame, the tube's
// presentations turned and shifted with the rotary axis and the position,
// the contours of finished plan items in the finished colour and the head in
// the colour of the laser state.  The graph service makes one for every
// document it shows; the simulator and the status timer drive it.  GUI
// thread only; the presentation updates drop their faults, so that a failing
// presentation never stops a run.
class CTubeMachine : public QObject, public ITubeMachine
{
    Q_OBJECT

public:
    // OpenCASCADE colour names.
    static constexpr int NewHeadColour = 510;
    static constexpr int FinishedColour = 89;

    explicit CTubeMachine(std::shared_ptr<CTubeDocument> p_document);
    ~CTubeMachine() override;

    std::shared_ptr<CTubeDocument> Document() const override { return m_document; }
    void Clear() override;
    // Prepares a run: the document shown again by its flags, nothing
    // selectable, the frame at the tube's axis.
    void DisplayDocument() override;
    // A new reference pose: the machine position and the work origin (the
    // placement's rotation centre).  Nothing happens when neither moved.
    void SetMachinePosition(const MachinePlacement &p_placement) override;
    void SetItemContours(const ItemContourMap &p_items, bool p_redisplay) override;
    void SetCurrentItem(int p_id) override;
    void ResetCurrentItem() { m_currentItem = -1; }
    int CurrentItem() const { return m_currentItem; }
    const std::set<int> &FinishedItems() const { return m_finishedItems; }
    void UpdateMachinePose() override;
    void MarkAllItemsDone() override;
    void SetLaserOn(bool p_on) override;
    void SetLaserOn(bool p_first, bool p_second) { SetLaserOn(p_first || p_second); }
    void SetStateFlag(int p_flag) { m_stateFlag = p_flag; }
    int StateFlag() const { return m_stateFlag; }

    void SetCurrentPosition(const CAxisCoord &p_position, bool p_update);
    CAxisCoord GetCurrentPosition() const { return m_currentPosition; }
    const CAxisCoord &ReferencePosition() const { return m_referencePosition; }
    void MoveBy(const CAxisCoord &p_delta, bool p_update);
    void MoveByPulses(long long p_x, long long p_y, long long p_z, long long p_rotary, bool p_update);
    void SetTubeOffset(double p_x, double p_z);
    gp_Ax1 Frame() const { return m_frame; }
    const opencascade::handle<AIS_InteractiveObject> &HeadMarker() const { return m_headMarker; }
    const opencascade::handle<AIS_Trihedron> &FrameTrihedron() const { return m_frameTrihedron; }

    // ITubeMachine, in the simulator's terms.
    CAxisCoord GetAxisValues() const override { return m_currentPosition; }
    void SetAxisValues(const CAxisCoord &p_values) override;
    NCAlgorithm::AxisConfigs GetAxisConfigs() const override { return m_axisConfigs; }
    void SetAxisConfigs(const NCAlgorithm::AxisConfigs &p_configs) override { m_axisConfigs = p_configs; }
    bool IsLaserLit() const override { return m_laserOn; }
    void SetLaserLit(bool p_lit) override { m_laserOn = p_lit; }
    void SetHeadColour(int p_occtColourName) override;
    void UpdateViewer() override;
    void SetArcMarking(bool p_marking) override { SetStateFlag(p_marking ? 1 : 0); }

public slots:
    // Adds an object that moves with the tube (a stop point and the like),
    // or removes it.
    void AddOrRemoveInteractiveObject(const opencascade::handle<AIS_InteractiveObject> &p_object,
                                      bool p_remove);
    // Removes the extra object at that address, if there is one.
    void AddOrRemoveInteractiveRawObject(const void *p_object);

private:
    void UpdateWorkFrame();
    void ApplyFinishedColour();
    const std::vector<opencascade::handle<AIS_InteractiveObject>> &PresentationsOf(CTubeContour *p_contour);
    void CollectDocumentPresentations();
    gp_Trsf RotationAboutFrame() const;

    CAxisCoord m_currentPosition;
    CAxisCoord m_referencePosition;
    gp_Ax1 m_frame;
    std::shared_ptr<CTubeDocument> m_document;
    opencascade::handle<AIS_InteractiveContext> m_context;
    opencascade::handle<AIS_InteractiveObject> m_headMarker;
    std::vector<std::shared_ptr<CTubeContour>> m_contours;
    std::map<CTubeContour *, std::vector<opencascade::handle<AIS_InteractiveObject>>> m_contourPresentations;
    std::vector<opencascade::handle<AIS_InteractiveObject>> m_documentPresentations;
    opencascade::handle<AIS_Trihedron> m_frameTrihedron;
    bool m_laserOn = false;
    int m_stateFlag = 0;
    std::set<int> m_finishedItems;
    ItemContourMap m_itemContours;
    int m_currentItem = 0;
    std::vector<opencascade::handle<AIS_InteractiveObject>> m_extraObjects;
    double m_tubeOffsetX = 0.0;
    double m_tubeOffsetZ = 0.0;
    NCAlgorithm::AxisConfigs m_axisConfigs{};
};
