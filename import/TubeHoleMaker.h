#pragma once

#include "import/HolePositionInfo.h"
#include "import/HoleWireCreator.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_InteractiveObject.hxx>
#include <gp_Ax1.hxx>

#include <vector>

struct TubeBuilder;

// Cuts holes, notches and end cuts into the body of an inited tube builder:
// a prism of the creator's outline at every placement, subtracted from the
// body.  It adds no contours; the caller rebuilds the document from the
// builder afterwards.  The builder must outlive the maker.
//
// Failures: the constructor throws std::exception for an uninited builder,
// Build() for a missing outline, when no position lies on the tube and when
// a hole cannot be cut (with the builder's reason);
// OpenCASCADE's exceptions pass through, cuts already made stay.
class TubeHoleMaker
{
public:
    explicit TubeHoleMaker(TubeBuilder *p_builder);
    explicit TubeHoleMaker(TubeBuilder &p_builder);

    // Stores the settings, finds the positions and cuts.
    void Setup(const HolePositionInfo &p_info);
    // Stores the settings and finds the positions, without cutting.
    void Place(const HolePositionInfo &p_info);
    // Place() for a preview, which always shows a hole: on a side where no
    // position fits, the last one tried is moved onto the nearest end of the
    // side (nothing when the side does not exist).
    void PlacePreview(const HolePositionInfo &p_info);
    // The position on the outer section where a ray from the axis at the angle
    // (radians, 0 along +X, growing towards +Z) meets it.
    void AddPositionAtAngle(double p_angle, HolePosition &p_position);
    // The same position added to the maker's positions; its curve index, or
    // HolePosition::NoCurve (nothing added) when the ray meets no curve.
    int AddPositionAtAngle(double p_angle);
    // The parameter at p_distance from the middle of curve p_curveIndex; false
    // when the hole does not fit there.
    bool AddPositionOnFace(int p_curveIndex, double p_distance, double &p_parameter);
    // The same position added to the maker's positions; false, nothing added,
    // when the hole does not fit there.
    bool AddPositionOnFace(int p_curveIndex, double p_distance);
    void Build();
    void MakePreview();

    double CutDepth() const;
    // Placements: the reference point of a cutter and the direction it runs
    // into the tube.
    gp_Ax1 SinglePlacement() const;
    std::vector<gp_Ax1> ArrayPlacements() const;

    void SetAxialArray(double p_yDistance, int p_yCount, double p_yStep);
    void SetArrayEnabled(bool p_enabled) { m_arrayEnabled = p_enabled; }
    void SetThroughHole(bool p_through) { m_throughHole = p_through; }
    void SetHoleDepth(double p_depth) { m_holeDepth = p_depth; }
    void SetReverseOffset(double p_offset) { m_reverseOffset = p_offset; }
    void SetRotateAroundY(double p_angle);
    void SetRotateAroundX(double p_angle);
    void AddPosition(const HolePosition &p_position);
    bool HasPositions() const { return m_hasPositions; }
    const std::vector<HolePosition> &Positions() const { return m_positions; }
    HoleWireCreator &GetHoleWireCreator() { return m_holeWireCreator; }

    // The outline of the holes; the dialogs make it in place.
    HoleWireCreator m_holeWireCreator;
    void SetContext(const Handle(AIS_InteractiveContext) & p_context) { m_context = p_context; }

private:
    bool IsTilted() const { return m_hasRotateY || m_hasRotateX; }
    // The curve parameter at the distance from the middle of the curve;
    // false when the distance lies beyond the curve's ends.
    bool ParameterOnCurve(int p_curveIndex, double p_distance, double &p_parameter) const;
    gp_Dir CuttingDirection(const HolePosition &p_position) const;
    gp_Pnt ReferencePoint(const HolePosition &p_position, const gp_Dir &p_direction) const;
    std::vector<gp_Ax1> Placements() const;
    void PreviewSideLabels();
    void PreviewCutters();

    double m_yDistance = 0.0;
    int m_yCount = 1;
    double m_yStep = 0.0;
    bool m_throughHole = false;
    double m_reverseOffset = 0.0;
    double m_holeDepth = 0.0;
    TubeBuilder *m_tubeBuilder = nullptr;
    Handle(AIS_InteractiveContext) m_context;
    bool m_hasRotateY = false;
    double m_rotateY = 0.0;
    bool m_hasRotateX = false;
    double m_rotateX = 0.0;
    bool m_hasPositions = false;
    std::vector<HolePosition> m_positions;
    bool m_arrayEnabled = false;
    std::vector<Handle(AIS_InteractiveObject)> m_previewObjects;
};
