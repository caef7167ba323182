// The tube's body shown shaded and as a wireframe (the "3D" and "W"
// switches): its faces are meshed within a bound of their own, while the
// contours' lines keep the view's fine deviation, so that showing a part
// never holds the window and a part saved after it was shown stays small.

#include "ViewFixture.h"

#include "IgesTestSupport.h"
#include "SquareRowDocument.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_Shape.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <iostream>

namespace {

// A mesh a view draws at once: tens of thousands of triangles at most.  The
// view's own deviation made millions of the round tube with an oblique end.
constexpr int MostBodyTriangles = 60000;
constexpr double ViewDeviationAngle = 0.0017453292519943296; // 0.1 degree

struct BodyCase
{
    const char *name;
    std::function<bool(CGraphService &)> build;
};

class BodyMeshCases : public ViewTest, public ::testing::WithParamInterface<BodyCase>
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        m_thickness = GetSysPara()->m_shapeTubeThickness;
        GetSysPara()->m_shapeTubeThickness = 2.0;
    }
    void TearDown() override
    {
        GetSysPara()->m_shapeTubeThickness = m_thickness;
        GetSysPara()->m_p3DViewMode = false;
        GetSysPara()->m_wireViewMode = false;
        ViewTest::TearDown();
    }

private:
    double m_thickness = 0.0;
};

int TrianglesOf(const TopoDS_Shape &p_shape)
{
    int triangles = 0;
    for (TopExp_Explorer faces(p_shape, TopAbs_FACE); faces.More(); faces.Next()) {
        TopLoc_Location location;
        const opencascade::handle<Poly_Triangulation> mesh =
            BRep_Tool::Triangulation(TopoDS::Face(faces.Current()), location);
        if (!mesh.IsNull())
            triangles += mesh->NbTriangles();
    }
    return triangles;
}

qint64 SavedSize(CGraphService &p_service, const QString &p_path)
{
    EXPECT_TRUE(p_service.SaveDocument(p_path));
    return QFileInfo(p_path).size();
}

} // namespace

TEST_P(BodyMeshCases, AShownBodyIsMeshedWithinItsBoundAndSavesSmall)
{
    ASSERT_TRUE(GetParam().build(*service));
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const qint64 unshown = SavedSize(*service, folder.filePath("unshown.tbf"));
    ASSERT_GT(unshown, 0);

    GetSysPara()->m_p3DViewMode = true;
    GetSysPara()->m_wireViewMode = true;
    QElapsedTimer showing;
    showing.start();
    service->SetDocument(service->Document());
    QApplication::processEvents();
    // For the record (no bound a loaded machine could miss): how long the
    // showing held the window.
    std::cout << GetParam().name << " shown in " << showing.elapsed() << " ms\n";
    const std::shared_ptr<CTubeDocument> shown = service->Document();
    ASSERT_TRUE(widget->Context()->IsDisplayed(shown->ShadedPresentation()));
    ASSERT_TRUE(widget->Context()->IsDisplayed(shown->WireframePresentation()));

    const int triangles = TrianglesOf(shown->GetTubeCore().Shape());
    EXPECT_GT(triangles, 0) << "the shaded body is meshed";
    EXPECT_LE(triangles, MostBodyTriangles);
    EXPECT_LE(SavedSize(*service, folder.filePath("shown.tbf")), 2 * unshown);
    // The contours' lines are still drawn as finely as the operator measures.
    EXPECT_DOUBLE_EQ(widget->Context()->DeviationAngle(), ViewDeviationAngle);
}

INSTANTIATE_TEST_SUITE_P(
    Service, BodyMeshCases,
    ::testing::Values(
        BodyCase{"RoundTube400WithA30DegreeEnd",
                 [](CGraphService &p_service) { return p_service.NewRoundTube(200.0, 400.0, 30.0, 0.0); }},
        BodyCase{"RoundTube50WithA30DegreeEnd",
                 [](CGraphService &p_service) { return p_service.NewRoundTube(25.0, 400.0, 30.0, 0.0); }},
        BodyCase{"SquareTube40By40By100",
                 [](CGraphService &p_service) {
                     return p_service.NewRectTube(40.0, 40.0, 4.0, 100.0, 0.0, 0.0, 2.0);
                 }},
        BodyCase{"IgesSquareTubeWithASlot",
                 [](CGraphService &p_service) {
                     return p_service.OpenModelFile(iges_test::PartPath("square_slot"), 1, 0);
                 }},
        BodyCase{"TwoThousandContours",
                 [](CGraphService &p_service) {
                     p_service.SetDocument(MakeSquareRow(2000, 30000.0, 14.0).document);
                     return true;
                 }}),
    [](const ::testing::TestParamInfo<BodyCase> &p_info) { return std::string(p_info.param.name); });
