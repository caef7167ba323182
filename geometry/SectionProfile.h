#pragma once

#include "geometry/CurveParam.h"
#include "geometry/Wire2d.h"

#include <gp_Dir.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Pnt2d.hxx>

#include <cstdint>
#include <list>
#include <vector>

// A stretch of a section with its rule for the cutting normal: the curve's own
// normal, a fixed direction, or a direction turning about a centre point.
struct NormalRange
{
    bool isCustom = false;
    CurveParam fromParam{-1, 0.0};
    CurveParam toParam{-1, 0.0};
    bool isFixed = false;
    bool isReversed = false; // turning rule: the normal points from the curve towards the centre
    gp_Pnt2d center{0.0, 0.0};
    gp_Dir2d fixedDir{1.0, 0.0};
};

// The input of a range edit: the stretch and the normals wanted at its two ends.
struct NormalRangeSpec
{
    CurveParam fromParam;
    CurveParam toParam;
    gp_Dir2d fromDir;
    gp_Dir2d toDir;
};

// The cutting-normal provider of one tube section: a copy of the section wire
// covered by consecutive normal ranges, indexed per curve (the fast map) for
// the queries; or, in circular mode, the radial direction from a centre.
// Every direction it returns lies in the section plane (Y = 0).
class CSectionProfile
{
public:
    void SetWire2d(const CWire2d &p_wire);
    void SetCircular(const gp_Pnt2d &p_center);
    void Clear();

    // Edits
    void SmoothCorner(int p_index, double p_radius);
    void SmoothAllCorners(double p_radius);
    void SetNormalRange(const CurveParam &p_from, const CurveParam &p_to, const gp_Dir2d &p_fromDir,
                        const gp_Dir2d &p_toDir);
    std::vector<NormalRange> MakeNormalRanges(const NormalRangeSpec &p_spec) const;
    std::vector<NormalRange> SplitByCurves(const CurveParam &p_from, const CurveParam &p_to) const;
    void InsertNormalRanges(const std::vector<NormalRange> &p_ranges);
    void BuildFastMap();

    // Queries
    gp_Dir NormalAt(int p_index, double p_u) const;
    gp_Dir NormalAtPoint(const gp_Pnt2d &p_point, int p_hintIndex, int *p_outIndex = nullptr,
                         double *p_outParam = nullptr) const;
    gp_Dir CurveNormal(const CurveParam &p_param) const;
    gp_Pnt2d ComputeCenter(const NormalRangeSpec &p_spec, bool *p_reversed) const;
    // The range of the curve that holds the parameter; null in circular mode or when none does.
    const NormalRange *FindRange(int p_index, double p_u) const;

    const CWire2d &Wire2d() const { return m_wire; }
    // Names the section wire this profile holds: each SetWire2d gives a new
    // stamp, a copy of the profile keeps it (it shares the very curves), and
    // 0 is no section.  Equal stamps mean the same wire (curves held by a
    // profile are never changed in place), so a place looked up on one
    // profile holds on the other.
    std::uint64_t SectionStamp() const { return m_sectionStamp; }
    bool IsClosed() const { return m_closed; }
    bool IsCircular() const { return m_circular; }
    const gp_Pnt2d &Center() const { return m_center; }

private:
    CurveParam CurveStart(int p_index) const;
    CurveParam CurveEnd(int p_index) const;
    void InsertNormalRange(const NormalRange &p_range);

    bool m_closed = false;
    CWire2d m_wire;
    std::uint64_t m_sectionStamp = 0;
    std::list<NormalRange> m_ranges;
    std::vector<std::vector<NormalRange>> m_rangeIndex;
    bool m_circular = false;
    gp_Pnt2d m_center{0.0, 0.0};
};
