#pragma once

#include "geometry/SectionProfile.h"
#include "geometry/Wire2d.h"

#include <QMutex>
#include <QString>

#include <TopoDS_Shape.hxx>
#include <gp_Ax1.hxx>
#include <gp_Trsf.hxx>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

// Section kinds of a tube; the code is what files and parameters store.
enum TubeType : int {
    RectangleTube = 0,
    CircleTube = 1,
    ObroundTube = 2,
    EllipseTube = 3,
    LShapeTube = 255,
    UShapeTube = 256,
    HShapeTube = 257,
    PlaneTube = 258,
    RevolutionTube = 259,
    OthersTube = 65534,
    NoneTube = 65535
};

// English display names of the section kinds, filled before main().
extern std::map<int, QString> g_tubeTypeNames;

// The probe-able outer faces of a section: indices into the outer section
// and those curves.  Built once and never changed: a new section gets new data.
struct CTubeFaceData
{
    std::vector<int> indices;
    CWire2d curves;
};

// Guards the lazy build of the face data of every tube body.  Not recursive:
// BuildFaceCurves() takes no lock, its callers hold this one.
extern QMutex g_faceCurveMutex;

// The tube (or plate) a part is cut from: section kind, sizes, 3-D body, axis,
// outer and inner section and the three section profiles that give the
// cutting normal.  The tube axis is Y; sections lie in the XZ plane with
// 2-D x = X and 2-D y = Z.
//
// Fill a tube in the order: type, outer and inner section, sizes and shape,
// square chamfer (the section setters read the type, the chamfer reads the
// type and the corner radius).  The face data are built on first use.
class CTubeCore
{
public:
    CTubeCore();
    CTubeCore(const CTubeCore &p_other);
    CTubeCore &operator=(const CTubeCore &p_other);
    virtual ~CTubeCore();

    int Type() const { return m_type; }
    void SetType(int p_type);
    // False for the open profiles (L, U and H), true for every other kind.
    bool IsTubeSection() const;

    double SizeZ() const { return m_attrs[0]; }
    void SetSizeZ(double p_size) { m_attrs[0] = p_size; }
    double SizeX() const { return m_attrs[1]; }
    void SetSizeX(double p_size) { m_attrs[1] = p_size; }
    double TubeLength() const { return m_attrs[2]; }
    void SetTubeLength(double p_length) { m_attrs[2] = p_length; }
    // Corner radius of a rectangle tube, radius of a round tube.
    double CornerRadius() const { return m_attrs[3]; }
    void SetCornerRadius(double p_radius) { m_attrs[3] = p_radius; }
    double Thickness() const { return m_thickness; }
    void SetThickness(double p_thickness) { m_thickness = p_thickness; }

    const TopoDS_Shape &Shape() const { return m_shape; }
    void SetShape(const TopoDS_Shape &p_shape) { m_shape = p_shape; }
    const gp_Ax1 &Axis() const { return m_axis; }
    void SetAxis(const gp_Ax1 &p_axis) { m_axis = p_axis; }
    const QString &Name() const { return m_name; }
    void SetName(const QString &p_name) { m_name = p_name; }

    const CWire2d &Wire2d() const { return m_wire2d; }
    const CWire2d &InnerWire2d() const { return m_innerWire2d; }
    // Copies the section and rebuilds the outer and the cut profile; an empty
    // section leaves the profiles as they are.  False, and the body as it was,
    // for an H-beam section whose flange zones do not fit (MakeCutProfile).
    bool SetOuterWire2d(const CWire2d &p_wire);
    void SetInnerWire2d(const CWire2d &p_wire);

    CSectionProfile &OuterProfile() { return m_outerProfile; }
    const CSectionProfile &OuterProfile() const { return m_outerProfile; }
    CSectionProfile &CutProfile() { return m_cutProfile; }
    const CSectionProfile &CutProfile() const { return m_cutProfile; }
    CSectionProfile &InnerProfile() { return m_innerProfile; }
    const CSectionProfile &InnerProfile() const { return m_innerProfile; }
    void SetCutProfile(const CSectionProfile &p_profile) { m_cutProfile = p_profile; }
    void SetInnerProfile(const CSectionProfile &p_profile) { m_innerProfile = p_profile; }

    // The outer curves that form the probe-able outer faces, built on first
    // use under g_faceCurveMutex.  Readers get the data of one section whole:
    // a new section or a transform replaces them, never changes them.
    std::shared_ptr<const CTubeFaceData> FaceData() const;
    CWire2d FaceCurves() const;
    std::vector<int> FaceCurveIndices() const;
    // Builds the face data when they are missing, holding the mutex meanwhile.
    void EnsureFaceCurves() const;
    // Derives the face data from the outer section; the caller holds the mutex.
    void BuildFaceCurves() const;
    // The H-beam cut profile: the normal tilts towards the flanges within
    // 20 mm of them.  None when a zone reaches beyond the web, or ends inside a
    // fillet of more than 20 mm.
    std::optional<CSectionProfile> MakeCutProfile() const;

    double SquareChamfer() const { return m_squareChamfer; }
    void SetSquareChamfer(double p_size);
    bool HasSquareChamfer() const;

    QString Description() const;
    void Reset();
    bool SymmetryAxis(gp_Ax1 &p_axis) const;
    int RotationalSymmetry() const;
    void Transform(const gp_Trsf &p_trsf);

private:
    // Drops the face data under the mutex; the next use rebuilds them.
    void DropFaceData();
    std::shared_ptr<const CTubeFaceData> FaceDataIfBuilt() const;
    std::vector<int> FaceIndices() const;
    std::vector<int> FaceIndicesOfAngle() const;
    std::vector<int> FaceIndicesOfChannel() const;
    std::vector<int> FaceIndicesOfBeam() const;
    bool IsStraight(int p_index) const;
    CurveParam ChamferPoint(int p_point, double p_chamfer) const;

    int m_type = NoneTube;
    std::array<double, 4> m_attrs{};
    double m_thickness = 0.0;
    TopoDS_Shape m_shape;
    gp_Ax1 m_axis;
    CWire2d m_wire2d;
    CWire2d m_innerWire2d;
    // Guarded by g_faceCurveMutex.
    mutable std::shared_ptr<const CTubeFaceData> m_faceData;
    double m_squareChamfer = 0.0;
    CSectionProfile m_outerProfile;
    CSectionProfile m_cutProfile;
    CSectionProfile m_innerProfile;
    QString m_name;
};
