/*
 * Gathers the contour settings from the live system parameters into the two structures that
 * describe a hole, its outline and its placement, and tells which table entries edit them. The
 * outline side is chosen by kind, the placement side by whether the tube is round. Nothing is
 * range-checked on the way, so the values arrive as the operator left them.
 */
#include "ContourLiveValues.h"

#include "geometry/TubeCore.h"
#include "params/ParaLiveValues.h"

#include <iterator>

// A const at namespace scope is private to its source file by default; the extern declaration in
// the header makes this one visible to others.
const char *const ContourSideIndexGuid = "{4125C29B-1F64-4033-8121-FE95B18877F9}";

ContourParaRange ContourShapeRange(int p_kind)
{
    // In the order of the kinds.
    static const ContourParaRange ShapeRanges[] = {
        {"{94F250FD-31FE-4913-AE69-B2E01D235886}", "{94F250FD-31FE-4913-AE69-B2E01D235886}"},
        {"{60188CE1-696D-47A3-8C5A-D5B3B3894CA5}", "{75881D9F-F5CC-42EB-B599-BC7482A00E6B}"},
        {"{FD592F0C-21FC-4485-B514-929507BA9D3F}", "{FD1C1515-7A0F-477A-B3B3-BE29259983F0}"},
        {"{FDBC402B-D6E2-495A-8D57-AB25E9C16B09}", "{CCB3481B-48AA-4B49-A243-CF34D67C8C41}"},
        {"{7D5A878B-FE6F-4531-A0EF-168FAE94B36A}", "{E18CBCF5-571B-4BBA-958B-7E98F7CFB7B9}"},
        {"{36B1F25C-F4A0-42C3-8755-2392E19C95B6}", "{C77EECB0-59AB-4E00-9427-DFB2E3DE192F}"},
        {"{A818F0CB-559C-46BF-B529-9F512AEB6C01}", "{6D3DDFBA-85D5-467A-A840-B9B8EBCCF03E}"},
    };
    // The kind is used directly as a row number, so it has to be checked first: with seven rows, 0
    // to 6 are valid, while -1 and 7 give the empty range. A new kind needs its row at the
    // matching place.
    if (p_kind < 0 || p_kind >= int(std::size(ShapeRanges)))
        return {"", ""};
    return ShapeRanges[p_kind];
}

// Any type other than CircleTube gets the second range, so unlike ContourShapeRange this has no
// empty result.
ContourParaRange ContourPlacementRange(int p_tubeType)
{
    if (p_tubeType == CircleTube)
        return {"{9FE0299F-9396-4261-B2A9-67D968F33B5A}", "{3B1A7167-36D4-4325-BC10-9D53DE4E1EE7}"};
    return {"{F6D6E296-8DC9-4C33-8882-C22123969840}", "{B9E9BCAD-94CD-4C96-9544-EA3842D796F6}"};
}

// Fills only the fields the kind uses and leaves the others as HoleShapeInfo initialises them; an
// unknown kind carries just its number and the rotation. The meaning of m_radius depends on the
// kind: a circle's radius, a chamfer radius or an ellipse's major radius.
HoleShapeInfo ContourShapeFromLiveValues(int p_kind)
{
    const CSysPara &s = *GetSysPara();
    HoleShapeInfo info;
    info.m_kind = p_kind;
    info.m_rotateAngle = s.m_contourRotateAngle;
    switch (info.m_kind) {
    case HoleShapeInfo::Circle:
        info.m_radius = s.m_contourCircleRadius;
        break;
    case HoleShapeInfo::Rectangle:
        info.m_width = s.m_contourRectWidth;
        info.m_height = s.m_contourRectHeight;
        info.m_radius = s.m_contourRectChamferRadius;
        break;
    case HoleShapeInfo::Obround:
        info.m_width = s.m_contourObroundWidth;
        info.m_height = s.m_contourObroundHeight;
        break;
    case HoleShapeInfo::Elips:
        info.m_radius = s.m_contourEllipseMajorRadius;
        info.m_minorRadius = s.m_contourEllipseMinorRadius;
        break;
    case HoleShapeInfo::Vgroove:
        info.m_width = s.m_contourVgrooveWidth;
        info.m_height = s.m_contourVgrooveHeight;
        break;
    case HoleShapeInfo::ReleaseVgroove:
        info.m_height = s.m_contourReleaseVgrooveHeight;
        info.m_width = s.m_contourReleaseVgrooveWidth;
        info.m_radius = s.m_contourReleaseVgrooveChamferRadius;
        info.m_gap = s.m_contourReleaseVgrooveGap;
        info.m_overallWidth = s.m_contourReleaseVgrooveOverallWidth;
        info.m_grooveAngle = s.m_contourReleaseVgrooveAngle;
        info.m_thickness = s.m_contourReleaseVgrooveThickness;
        break;
    case HoleShapeInfo::Custom:
        info.m_dxfPath = s.m_contourDxfFilePath;
        info.m_zoomType = s.m_contourShapeZoomType;
        info.m_fixedLength = s.m_contourShapeFixedLength;
        break;
    default:
        break;
    }
    return info;
}

HolePositionInfo ContourPlacementFromLiveValues(int p_tubeType)
{
    const CSysPara &s = *GetSysPara();
    const bool round = p_tubeType == CircleTube;
    HolePositionInfo placement;
    placement.m_tubeType = p_tubeType;
    placement.m_yDistance = s.m_contourYLeftDistance;
    // An angle on a round tube, a distance from the centre otherwise, so the number can be read
    // only together with m_tubeType. The array step below follows the same rule.
    placement.m_position = round ? s.m_contourXRotateAngle : s.m_contourXCenterDistance;
    placement.m_holeDepth = s.m_contourHoleDepth;
    placement.m_throughHole = s.m_contourHoleThrough;
    placement.m_sideIndex = s.m_contourAddSideIndex;
    placement.m_rotateAroundY = s.m_contourHoleRotateAroundY;
    placement.m_rotateAroundX = s.m_contourHoleRotateAroundX;
    placement.m_reverseOffset = s.m_contourHoleReverseOffset;
    // The counts and steps are filled in even when the array is off, so a reader has to look at
    // this flag first.
    placement.m_arrayEnabled = s.m_enableContourArray;
    placement.m_yCount = s.m_contourArrayYNumber;
    placement.m_yStep = s.m_contourArrayYOffset;
    placement.m_arrayCount = round ? s.m_contourArrayBNumber : s.m_contourArrayXNumber;
    placement.m_arrayStep = round ? s.m_contourArrayBOffsetAngle : s.m_contourArrayXOffset;
    return placement;
}
