// The process origin that the machine's start procedure asks the hub for.

#include "HubFixture.h"

#include "Graph/ContourGroup.h"
#include "geometry/TubeCore.h"
#include "nc/FeedInitWorkPart.h"
#include "nc/NCDispatcherEx.h"
#include "nc/OpenDocumentPath.h"
#include "nc/WorkPlanner.h"

#include <Bnd_Box.hxx>

namespace {

// Checks the process frame the hub computes for a run on a tube document with contours. The cases
// on the planner's frame go through Frame, which gives the hub a planner, asks for the frame and
// collects the origin, the rotation centre and the groups left. The last three cases call
// UpdateProcessOrigin and read the returned origin or the tube's axis. Parameters and the open
// document's path are global, so a case sets what it depends on before the call and compares two
// frames or works out the numbers by hand.
struct FrameResult
{
    CAxisCoord origin;
    CAxisCoord centre;
    size_t groups = 0;
    std::shared_ptr<CContourGroup> firstGroup;
};

class OriginTest : public HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        ShowTubeWithContours();
        hub->GetGraphService()->SetDocument(document);
        // No first-cut-point correction: the comparisons see the rules alone.
        GetHardPara()->m_machineType = MachineTwoChuck;
        SetOpenDocumentPath(QString());
    }
    void TearDown() override
    {
        // The path lives outside the fixture, so one set by a case would otherwise reach tests of
        // other fixtures.
        SetOpenDocumentPath(QString());
        HubTest::TearDown();
    }

    // One frame on a fresh planner, as the start procedure's step computes it.
    FrameResult Frame(bool p_keepGroups, double p_yShift)
    {
        // A new planner for each frame keeps groups dropped by one call from being missing in the
        // next, so two frames can be compared.
        QSharedPointer<WorkPlanner> planner = hub->CreateWorkPlanner();
        planner->SetContourGroups(document->GetSortedContourGroups());
        hub->SetProcessPlanner(planner);
        FrameResult result;
        result.origin = hub->ComputeProcessFrame(CAxisCoord(), p_keepGroups, p_yShift);
        planner->StopWorkParts();
        result.centre = planner->RotationCentre();
        result.groups = planner->ContourGroups().size();
        // Calling front() on an empty vector is undefined, so a planner without groups gives null
        // here.
        result.firstGroup = planner->ContourGroups().empty() ? nullptr : planner->ContourGroups().front();
        // The planner must have been given the same X and Y that the caller gets back.
        EXPECT_EQ(planner->OriginPoint()[0], result.origin[0]);
        EXPECT_EQ(planner->OriginPoint()[1], result.origin[1]);
        hub->SetProcessPlanner(nullptr);
        return result;
    }

    // Gives the lower X and Y corner of the box around the document's contour groups. Bnd_Box::Get
    // throws on a void box, so the document needs contours.
    void BoxMinimum(double &p_x, double &p_y)
    {
        const Bnd_Box box = NCAlgorithm::ComputeDocumentCutBox(document.get(), document->GetContourGroups());
        double zMin, xMax, yMax, zMax;
        box.Get(p_x, p_y, zMin, xMax, yMax, zMax);
    }
};

} // namespace

// A flat part's origin is its cut box's corner, whatever the Y mode says and
// whatever the case of its suffix.
TEST_F(OriginTest, ADxfPartMovesByTheCutBoxMinimumWhateverTheCaseOfItsSuffix)
{
    double minX, minY;
    BoxMinimum(minX, minY);
    // A minimum near 20 makes the expected Y shift large enough that a frame without it cannot
    // pass.
    ASSERT_NEAR(minY, 20.0, 1.0);
    const FrameResult plain = Frame(true, 0.0);
    // Computing a frame also publishes the box's minimum Y, even though this frame is not shifted
    // as a flat part's is.
    EXPECT_NEAR(g_cutBoxMinY.load(), minY, 1e-9);
    for (const QString &path : {QString("/parts/flat.dxf"), QString("/parts/A.DXF"), QString("/parts/b.Dxf")}) {
        SetOpenDocumentPath(path);
        for (int mode : {0, 1}) {
            GetSysPara()->m_yAxisCoordinateMode = mode;
            const FrameResult flat = Frame(true, 0.0);
            EXPECT_NEAR(flat.origin[0], plain.origin[0] - minX, 1e-9) << path.toStdString();
            EXPECT_NEAR(flat.origin[1], plain.origin[1] - minY, 1e-9) << path.toStdString();
        }
    }
    // The path keeps its case.
    EXPECT_EQ(OpenDocumentPath(), "/parts/b.Dxf");
}

TEST_F(OriginTest, FloatCountsYFromTheCutBoxAndFixedFromTheOrigin)
{
    double minX, minY;
    BoxMinimum(minX, minY);
    GetSysPara()->m_yAxisCoordinateMode = 0;
    const FrameResult fixed = Frame(true, 0.0);
    GetSysPara()->m_yAxisCoordinateMode = 1;
    const FrameResult floating = Frame(true, 0.0);
    // X must not depend on the Y mode at all, so it is compared exactly; Y goes through a
    // subtraction and gets a tolerance.
    EXPECT_EQ(floating.origin[0], fixed.origin[0]);
    EXPECT_NEAR(floating.origin[1], fixed.origin[1] - minY, 1e-9);
}

TEST_F(OriginTest, ARoundTubeTurnsAboutTheOriginAnyOtherTubeAboutItsAxis)
{
    CSysPara &sys = *GetSysPara();
    // Bias and seek delta add up: 3 + 1 = 4 in X and -2 + 0.5 = -1.5 in Z. The origin is the
    // machine centre less these sums, 96 and 51.5, and the rotation centre adds them back, giving
    // 100 and 50.
    sys.m_biasCompensationX = 3.0;
    sys.m_seekCenterDeltaX = 1.0;
    sys.m_biasCompensationZ = -2.0;
    sys.m_seekCenterDeltaZ = 0.5;
    sys.m_mechCenterX = 100.0;
    sys.m_standardOriginZ = 50.0;
    const FrameResult rectangle = Frame(true, 0.0);
    EXPECT_NEAR(rectangle.origin[0], 100.0 - 4.0, 1e-9);
    EXPECT_NEAR(rectangle.origin[2], 50.0 + 1.5, 1e-9);
    EXPECT_NEAR(rectangle.centre[0], rectangle.origin[0] + 4.0, 1e-9);
    EXPECT_NEAR(rectangle.centre[2], rectangle.origin[2] - 1.5, 1e-9);
    // Only the type changes between the two frames; the offsets stay set, so a round tube must
    // leave them out of its centre.
    document->GetTubeCore().SetType(CircleTube);
    const FrameResult round = Frame(true, 0.0);
    EXPECT_EQ(round.centre[0], round.origin[0]);
    EXPECT_EQ(round.centre[2], round.origin[2]);
}

TEST_F(OriginTest, WithoutKeepingGroupsALeadingCutOffGroupIsDropped)
{
    std::shared_ptr<CContourGroup> first = document->GetSortedContourGroups().front();
    // The mark sits on the group object the document shares with each planner, so both frames
    // below see it.
    first->MarkCutOff();
    const FrameResult kept = Frame(true, 0.0);
    EXPECT_EQ(kept.firstGroup, first);
    const FrameResult dropped = Frame(false, 0.0);
    EXPECT_EQ(dropped.groups, kept.groups - 1);
    EXPECT_NE(dropped.firstGroup, first);
}

TEST_F(OriginTest, TheSignOfTheYShiftFollowsTheSortType)
{
    // The baseline has no shift; sort type 0 must then take the 5 off Y and sort type 1 must add
    // it.
    const FrameResult kept = Frame(true, 0.0);
    GetSysPara()->m_sortType = 0;
    EXPECT_NEAR(Frame(false, 5.0).origin[1], kept.origin[1] - 5.0, 1e-9);
    GetSysPara()->m_sortType = 1;
    EXPECT_NEAR(Frame(false, 5.0).origin[1], kept.origin[1] + 5.0, 1e-9);
}

TEST_F(OriginTest, WithoutAPlannerTheFrameIsZeroAndNothingStarts)
{
    const CAxisCoord origin = hub->ComputeProcessFrame(CAxisCoord(), true, 0.0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(origin[i], 0.0);
}

TEST_F(OriginTest, TheMultiPointOriginWithTheStandardCentreTracesItsOffsetsUnderPrefixOne)
{
    CSysPara &sys = *GetSysPara();
    sys.m_enableStandardRotateCenter = true;
    sys.EdgeSeekRecord[0].seekResult = 30.0;
    CAxisCoord measured;
    measured[0] = 12.0;
    measured[2] = -4.0;
    // The centre is given relative to the measured point: 12 + 1 = 13 in X and -4 + 2 = -2 in Z,
    // the numbers the trace below shows.
    hub->SetMultiPointResult(measured, 1.0, 2.0);
    const CAxisCoord origin = hub->UpdateProcessOrigin(true);
    EXPECT_EQ(MessagesWith("1 X Offset 0 Z Offset 0").size(), 1u);
    EXPECT_EQ(MessagesWith("1 TubeManuOrigin RotateCenter X 13 Z -2").size(), 1u);
    EXPECT_EQ(origin[0], 12.0);
    EXPECT_EQ(origin[2], -4.0);
    // The tube turns about the measured centre, relative to the origin.
    EXPECT_NEAR(document->GetTubeCore().Axis().Location().X(), 1.0, 1e-12);
    EXPECT_NEAR(document->GetTubeCore().Axis().Location().Z(), 2.0, 1e-12);
}

TEST_F(OriginTest, WithoutAMeasurementOrStandardCentreTheOriginIsTheMachinesPositionWithTheYStart)
{
    CSysPara &sys = *GetSysPara();
    sys.m_enableStandardRotateCenter = false;
    sys.EdgeSeekRecord[0].seekResult = 0.0;
    sys.m_enableFixedYStartPos = true;
    sys.m_yStartPosition = 250.0;
    const CAxisCoord origin = hub->UpdateProcessOrigin(false);
    EXPECT_EQ(origin[0], 0.0);
    EXPECT_EQ(origin[1], 250.0);
    // With the standard centre the parameters' origin counts.
    sys.m_enableStandardRotateCenter = true;
    sys.m_standardOriginX = 33.0;
    sys.m_standardOriginZ = 7.0;
    sys.m_standardOriginB = 90.0;
    sys.m_enableDynamicOriginB = false;
    const CAxisCoord standard = hub->UpdateProcessOrigin(false);
    EXPECT_EQ(standard[0], 33.0);
    EXPECT_EQ(standard[1], 250.0);
    EXPECT_EQ(standard[2], 7.0);
    // The parameter is in degrees but the origin's fifth value is in radians, so 90 becomes half
    // of pi.
    EXPECT_NEAR(standard[4], M_PI / 2, 1e-12);
}

TEST_F(OriginTest, AnEdgeSeekWithoutASecondMeasurementLeavesTheRotationAxis)
{
    CSysPara &sys = *GetSysPara();
    sys.m_enableStandardRotateCenter = false;
    sys.EdgeSeekRecord[0].seekResult = 30.0;
    sys.EdgeSeekRecord[1].seekResult = 0.0;
    // An axis away from zero shows both a reset and a move.
    const gp_Ax1 before(gp_Pnt(3.0, 0.0, -1.0), gp_Dir(0.0, 1.0, 0.0));
    document->GetTubeCore().SetAxis(before);
    hub->UpdateProcessOrigin(false);
    // The zero tolerance demands an untouched location; the direction is not compared.
    EXPECT_TRUE(document->GetTubeCore().Axis().Location().IsEqual(before.Location(), 0.0));
}
