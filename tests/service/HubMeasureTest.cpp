// Where the tube lies: the centre searches the hub starts and what their
// done handlers store; and the trajectory-error determination, whose card
// samples become a trace contour of the determination's own view.

#include "HubFixture.h"
#include "ScreenshotCheck.h"
#include "TubeFixtures.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "geometry/CenterSeekSection.h"
#include "geometry/SeekCenterPlanner.h"
#include "nc/WorkPlanner.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "vm/CVMState.h"

#include <Image_AlienPixMap.hxx>
#include <V3d_View.hxx>
#include <QApplication>

#include <cmath>
#include <limits>

namespace {

constexpr int CardEncoderFifoCount = 1108;
constexpr int CardEncoderFifo = 132;

class HubMeasureTest : public HubWithPeers
{
protected:
    void SetUp() override
    {
        HubWithPeers::SetUp();
        if (HasFatalFailure())
            return;
        GetHardPara()->m_zfConnectType = 1;
        for (CAxisPara &axis : GetHardPara()->m_axes) {
            axis.pulsesPerUnit = 1.0;
            axis.goOriginSampleSignal = 2; // no homing asked
        }
        machine.SetState(VMStateIdle);
    }

    void OpenTube(TubeKind p_kind)
    {
        hub->GetGraphService()->SetDocument(MakeTubeDocument(p_kind, 2.0));
    }

    std::shared_ptr<CTubeDocument> Document() const { return hub->GetGraphService()->Document(); }

    // What the hub tells the remote peer of a search that cannot start, each
    // report as "result|reason".
    std::shared_ptr<QStringList> RecordCenterSeekReports()
    {
        auto reports = std::make_shared<QStringList>();
        hub->SetCenterSeekReport([reports](const QString &p_result, const QString &p_message) {
            reports->append(p_result + "|" + p_message);
        });
        return reports;
    }
};

} // namespace

TEST_F(HubMeasureTest, ARoundTubeIsProbedAtMinusNinetyDegreesFromOneSide)
{
    OpenTube(TubeKind::Round);
    CSysPara &sys = *GetSysPara();
    sys.EdgeSeekRecord[1].seekResult = 5.0;
    sys.m_seekCenterFastMode = false;
    hub->startSeekCenter();
    EXPECT_DOUBLE_EQ(sys.SeekFaceAngle, -90.0);
    EXPECT_DOUBLE_EQ(sys.EdgeSeekRecord[1].seekResult, 0.0);
    EXPECT_DOUBLE_EQ(sys.EdgeSeekRecord[0].seekLimit, 1.5 * Document()->GetTubeCore().SizeX());
    EXPECT_EQ(sys.SeekStartFlag, 1);
    EXPECT_GT(machine.Steps().ActionCount(), 0);
}

TEST_F(HubMeasureTest, AFaceWhoseNormalIsUpIsNotSupported)
{
    OpenTube(TubeKind::Rectangle);
    CenterSeekSection section;
    const bool supported = hub->SeekFace(section);
    ASSERT_FALSE(section.faceCurve.IsNull());
    // The face's normal in the section plane (XZ): the probe turns it up.
    gp_Pnt2d point;
    gp_Vec2d tangent;
    section.faceCurve->D1(section.faceCurve->FirstParameter(), point, tangent);
    const gp_Dir normal(-tangent.Y(), 0.0, tangent.X());
    const double expected = normal.AngleWithRef(gp_Dir(0, 0, 1), gp_Dir(0, 1, 0));
    EXPECT_NEAR(section.faceAngle, expected, 1e-9);
    EXPECT_EQ(supported, std::abs(expected) >= 1e-6);

    // The same face turned up: angle 0, so no search.
    CTubeCore &core = Document()->GetTubeCore();
    const double turn = expected;
    gp_Trsf2d rotation;
    rotation.SetRotation(gp_Pnt2d(0, 0), turn);
    CWire2d turned = core.Wire2d();
    for (auto &curve : turned.curves)
        curve = Handle(Geom2d_Curve)::DownCast(curve->Transformed(rotation));
    core.SetOuterWire2d(turned);
    CenterSeekSection up;
    EXPECT_FALSE(hub->SeekFace(up));
    EXPECT_NEAR(up.faceAngle, 0.0, 1e-6);
    const std::shared_ptr<QStringList> reports = RecordCenterSeekReports();
    hub->startSeekCenter();
    EXPECT_EQ(*reports, QStringList{"|This tube do not support seek center"});
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
}

TEST_F(HubMeasureTest, WithoutTubeOrFollowerNoSearchStarts)
{
    const std::shared_ptr<QStringList> reports = RecordCenterSeekReports();
    hub->GetGraphService()->SetDocument(std::make_shared<CTubeDocument>());
    hub->startSeekCenter();
    EXPECT_EQ(*reports, QStringList{"|No valid tube graph data"});
    OpenTube(TubeKind::Round);
    GetHardPara()->m_zfConnectType = 0;
    hub->startSeekCenter();
    EXPECT_EQ(MessagesWith("The HVT  is not enabled, seek center is stopped").size(), 1u);
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
}

// Four probes 90 degrees apart on a round tube: the deltas are half the
// differences of opposite heights, less the bias compensation.
TEST_F(HubMeasureTest, TheFourPointSearchOfARoundTubeStoresHalfTheOppositeDifferences)
{
    OpenTube(TubeKind::Round);
    CSysPara &sys = *GetSysPara();
    sys.m_biasCompensationX = 0.25;
    sys.m_biasCompensationZ = -0.5;
    hub->FourPtSeekCenterEx();
    ASSERT_TRUE(hub->HasPendingSeekPlan());
    EXPECT_GT(machine.Steps().ActionCount(), 0);
    sys.SeekMeasuredZList = {1.0, 4.0, 2.0, 3.0};
    hub->fourPtSeekCenterExDone();
    EXPECT_FALSE(hub->HasPendingSeekPlan());
    EXPECT_DOUBLE_EQ(sys.m_seekCenterDeltaX, (4.0 - 3.0) / 2 - 0.25);
    EXPECT_DOUBLE_EQ(sys.m_seekCenterDeltaZ, (2.0 - 1.0) / 2 + 0.5);
    EXPECT_FALSE(hub->IsMultiPointCentreValid());
    EXPECT_EQ(MessagesWith("Four Points Seek Center Done, Origin Point").size(), 1u);
}

// The handler reads four heights: fewer than the plan's probes end the
// search with a message and store nothing.
TEST_F(HubMeasureTest, TooFewHeightsEndTheFourPointSearchWithAMessage)
{
    OpenTube(TubeKind::Round);
    CSysPara &sys = *GetSysPara();
    sys.m_seekCenterDeltaX = 7.0;
    hub->FourPtSeekCenterEx();
    ASSERT_TRUE(hub->HasPendingSeekPlan());
    sys.SeekMeasuredZList = {1.0, 4.0, 2.0};
    hub->fourPtSeekCenterExDone();
    EXPECT_FALSE(hub->HasPendingSeekPlan());
    EXPECT_DOUBLE_EQ(sys.m_seekCenterDeltaX, 7.0);
    EXPECT_EQ(MessagesWith("Seek center failed").size(), 1u);
    // A done signal without a pending plan does nothing.
    hub->fourPtSeekCenterExDone();
    hub->multiPtSeekCenterDone();
    hub->fivePtSeekCenterExDone();
    EXPECT_EQ(MessagesWith("Seek center failed").size(), 1u);
}

TEST_F(HubMeasureTest, TheMultiPointSearchNeedsAnEdgeMeasurementOrTheStandardCentre)
{
    RecordedBoxes boxes;
    OpenTube(TubeKind::Round);
    CSysPara &sys = *GetSysPara();
    sys.EdgeSeekRecord[0].seekResult = 0.0;
    sys.m_enableStandardRotateCenter = false;
    hub->MultiPtSeekCenter();
    EXPECT_EQ(boxes.Texts(), QStringList{"No valid basic data, The four points seek center can not process"});
    EXPECT_FALSE(hub->HasPendingSeekPlan());
    machine.SetState(VMStateFifoRunning);
    hub->FourPtSeekCenterEx();
    EXPECT_EQ(boxes.Texts().last(), "Non idle state");
}

TEST_F(HubMeasureTest, TheRemoteBPositionMustBeANumberAndTheMachineFree)
{
    CSysPara &sys = *GetSysPara();
    sys.EdgeSeekRecord[0].originB = 3.0;
    hub->SetRotateCenterAxisBPos(std::nan(""));
    hub->SetRotateCenterAxisBPos(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(sys.EdgeSeekRecord[0].originB, 3.0);
    EXPECT_EQ(MessagesWith("Rotate center B position refused").size(), 2u);
    machine.SetState(VMStateFifoRunning);
    hub->SetRotateCenterAxisBPos(12.5);
    EXPECT_DOUBLE_EQ(sys.EdgeSeekRecord[0].originB, 3.0);
    machine.SetState(VMStatePaused);
    hub->SetRotateCenterAxisBPos(12.5);
    EXPECT_DOUBLE_EQ(sys.EdgeSeekRecord[0].originB, 12.5);
    sys.EdgeSeekRecord[0].seekResult = 2.0;
    sys.EdgeSeekRecord[1].seekResult = 2.0;
    hub->clearSeekCenterResult();
    EXPECT_DOUBLE_EQ(sys.EdgeSeekRecord[0].seekResult, 0.0);
    EXPECT_DOUBLE_EQ(sys.EdgeSeekRecord[1].seekResult, 0.0);
}

// The determination ------------------------------------------------------------

namespace {

// The determination dialog's own view with its test figure.
class HubDeterminationTest : public HubMeasureTest
{
protected:
    void SetUp() override
    {
        HubMeasureTest::SetUp();
        if (HasFatalFailure())
            return;
        figureView = std::make_unique<CGraph3DWidget>();
        figureView->resize(ViewWidth, ViewHeight);
        figureView->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(figureView.get()));
        figure = std::make_unique<CGraphService>(figureView.get());
        const std::shared_ptr<CTubeDocument> doc = MakeTubeDocument(TubeKind::Rectangle, 2.0);
        doc->CreateGroupFromEdges(RectangleOnTopFace(-10, 20, 20, 10));
        figure->SetDocument(doc);
    }
    void TearDown() override
    {
        figure.reset();
        figureView.reset();
        HubMeasureTest::TearDown();
    }

    // The card's encoder samples (X and Y pulses) of a run from start to end.
    void RunRecording(const std::vector<std::pair<int, int>> &p_samples)
    {
        cardPeer.setRegister(CardEncoderFifoCount, int(p_samples.size()));
        for (size_t i = 0; i < p_samples.size(); ++i) {
            cardPeer.setRegister(CardEncoderFifo + 8 * int(i), p_samples[i].first);
            cardPeer.setRegister(CardEncoderFifo + 8 * int(i) + 4, p_samples[i].second);
        }
        machine.SetState(VMStateFifoRunning);
        Tick();
        cardPeer.setRegister(CardEncoderFifoCount, 0);
        machine.SetState(VMStateFifoEnded);
        Tick();
        machine.SetState(VMStateIdle);
        Tick();
    }

    QImage RenderedFigure() const
    {
        Image_AlienPixMap pixels;
        figureView->View()->ToPixMap(pixels, ViewWidth, ViewHeight);
        QImage image(ViewWidth, ViewHeight, QImage::Format_RGB32);
        for (int row = 0; row < ViewHeight; ++row)
            for (int col = 0; col < ViewWidth; ++col) {
                const Quantity_Color colour = pixels.PixelColor(col, row).GetRGB();
                image.setPixelColor(col, row, QColor::fromRgbF(colour.Red(), colour.Green(), colour.Blue()));
            }
        return image;
    }

    std::unique_ptr<CGraph3DWidget> figureView;
    std::unique_ptr<CGraphService> figure;
};

} // namespace

TEST_F(HubDeterminationTest, ADryRunsSamplesBecomeALayerTwoTraceOfItsView)
{
    GetSysPara()->m_trajectoryTestShape = 1; // rectangular test
    const size_t groupsBefore = figure->Document()->GetContourGroups().size();
    hub->SetDeterminationRun(figure.get(),
                             QSharedPointer<WorkPlanner>(new WorkPlanner(figure->Document(), false)));
    RunRecording({{0, 0}, {0, 30}, {20, 30}, {20, 0}, {0, 0}});
    const auto groups = figure->Document()->GetContourGroups();
    ASSERT_EQ(groups.size(), groupsBefore + 1);
    const auto trace = std::find_if(groups.begin(), groups.end(), [&](const std::shared_ptr<CContourGroup> &p_group) {
        return p_group->GetGuid() == figure->TraceGroupId();
    });
    ASSERT_NE(trace, groups.end());
    ASSERT_TRUE((*trace)->GetParent());
    // One edge from each sample to the next.
    EXPECT_EQ((*trace)->GetParent()->EdgeList().Count(), 4);
    EXPECT_EQ((*trace)->GetParent()->GetLayer(), 2);
    figureView->View()->Redraw();
    EXPECT_TRUE(MatchesReferencePicture(RenderedFigure(),
                                        QStringLiteral(PELMORA_TEST_DATA_DIR "/service/determination_trace.png"),
                                        QStringLiteral("determination_trace"), {24, 0.02}));
}

TEST_F(HubDeterminationTest, ATickAfterTheDialogWentFindsNoView)
{
    hub->SetDeterminationRun(figure.get(),
                             QSharedPointer<WorkPlanner>(new WorkPlanner(figure->Document(), false)));
    EXPECT_EQ(hub->DeterminationGraphService(), figure.get());
    figure.reset(); // the modal dialog closed with its view
    EXPECT_EQ(hub->DeterminationGraphService(), nullptr);
    RunRecording({{0, 0}, {0, 30}, {20, 30}});
    hub->drawPlaneStopPt(true);
    EXPECT_EQ(machine.State(), VMStateIdle);
}

TEST_F(HubDeterminationTest, AFigureBeyondTheTravelIsRefusedWhenTheAxesAreHomed)
{
    RecordedBoxes boxes;
    GetSysPara()->m_enableGraphSizeCheck = true;
    CHardPara &hard = *GetHardPara();
    hard.m_axes[AxisSlotX].maxLength = 5.0; // narrower than the figure
    hard.m_axes[AxisSlotY1].maxLength = 1000.0;
    cardPeer.setRegister(1012, 0x3);
    machine.PollMCStatus(true);
    hub->StartDetermination(figure.get());
    EXPECT_EQ(boxes.Texts(),
              QStringList{"Current graphics size is not in X axis normal range, process can not start"});
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
    // Not homed: no check, and the dry run starts.
    cardPeer.setRegister(1012, 0x0);
    machine.PollMCStatus(true);
    hub->StartDetermination(figure.get());
    EXPECT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(GetSysPara()->m_dryCut);
    EXPECT_GT(machine.Steps().ActionCount(), 0);
    hub->StopDetermination();
}
