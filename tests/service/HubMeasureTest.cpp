// Where the tube lies: the centre searches the hub starts and what their
// done handlers store; and the trajectory-error determination, whose card
// samples become a trace contour of the determination's own view.

#include "HubFixture.h"
#include "WaitForExposed.h"
#include "JsonRequestPeer.h"
#include "ScreenshotCheck.h"
#include "PeerRegisters.h"
#include "TubeFixtures.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "geometry/CenterSeekSection.h"
#include "geometry/SeekCenterPlanner.h"
#include "nc/WorkPlanner.h"
#include "service/MachineDialog.h"
#include "ui/AccessLevel.h"
#include "ui/CParaItemWidget.h"
#include "ui/CSettingDlg.h"
#include "ui/TrajectoryErrorDeterminationDlg.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "view/ViewFlatShapeService.h"
#include "import/IFlatShapeService.h"
#include "vm/CVMState.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_TextLabel.hxx>
#include <Image_AlienPixMap.hxx>
#include <V3d_View.hxx>
#include <QApplication>
#include <QLabel>
#include <QPushButton>

#include <array>

#include <cmath>
#include <limits>

namespace {

// What a view shows, rendered at the size of the view tests' pictures.
QImage RenderedView(CGraph3DWidget &p_view)
{
    // ToPixMap renders into a buffer of the size asked for, so the picture does not depend on how
    // large the widget's window came out on the desktop.
    Image_AlienPixMap pixels;
    p_view.View()->ToPixMap(pixels, ViewWidth, ViewHeight);
    QImage image(ViewWidth, ViewHeight, QImage::Format_RGB32);
    // Both the pixmap and the QImage count rows from the top, so the copy needs no flip. GetRGB
    // leaves the alpha out, which an RGB32 image has no place for.
    for (int row = 0; row < ViewHeight; ++row)
        for (int col = 0; col < ViewWidth; ++col) {
            const Quantity_Color colour = pixels.PixelColor(col, row).GetRGB();
            image.setPixelColor(col, row, QColor::fromRgbF(colour.Red(), colour.Green(), colour.Blue()));
        }
    return image;
}

// The register RunRecording fills with the number of samples waiting. The samples themselves start
// at the next constant's address and lie 8 apart, X first and Y 4 further on.
constexpr int CardEncoderFifoCount = 1108;
constexpr int CardEncoderFifo = 132;

// Brings the hub to the point where a centre search may start: follower connected, machine idle,
// one pulse per unit on each axis. No kernel runs the queued steps here, so the tests look at what
// was queued, write the measured values by hand and call the done handlers themselves.
class HubMeasureTest : public HubWithPeers
{
protected:
    void SetUp() override
    {
        HubWithPeers::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so the failure has
        // to be asked for here before anything uses the hub or the machine.
        if (HasFatalFailure())
            return;
        // With 0 here the hub refuses a search as "The HVT  is not enabled", as
        // WithoutTubeOrFollowerNoSearchStarts shows.
        GetHardPara()->m_zfConnectType = 1;
        for (CAxisPara &axis : GetHardPara()->m_axes) {
            // One pulse per unit lets the tests write positions straight into the card's
            // registers: 120 pulses on X are read back as 120.0.
            axis.pulsesPerUnit = 1.0;
            axis.goOriginSampleSignal = 2; // no homing asked
        }
        // Searches are refused with "Non idle state" otherwise. A test that sets another state
        // must come back to idle before it expects a start.
        machine.SetState(VMStateIdle);
    }

    void OpenTube(TubeKind p_kind)
    {
        // Puts a new document in place of the current one, so a test can change the tube midway.
        // Anything taken from the earlier Document() then belongs to the old tube.
        hub->GetGraphService()->SetDocument(MakeTubeDocument(p_kind, 2.0));
    }

    // Asks the graph service on each call, so the result is the document the hub works on now and
    // not the one of the first OpenTube.
    std::shared_ptr<CTubeDocument> Document() const { return hub->GetGraphService()->Document(); }

    // What the hub told the remote peer of a search that could not start,
    // each report as "result|reason".  The reports are sent synchronously:
    // when the command returns, the peer has them.
    QStringList CenterSeekReports() const
    {
        // The list covers the peer's requests since the test began and is not emptied by reading.
        // A later call therefore returns the earlier reports too, and the expected lists grow from
        // step to step.
        QStringList reports;
        for (const QJsonObject &request : remotePeer.RequestObjects()) {
            const QJsonObject para = request["para"].toObject();
            EXPECT_EQ(request["cmd"].toString(), "centerSeekFinish");
            EXPECT_EQ(para["isOK"], QJsonValue(false));
            // An empty result leaves the bar in front, as in "|Non idle state", so a result that
            // was unexpectedly filled in would also break the comparison.
            reports << para["result"].toString() + "|" + para["errMsg"].toString();
        }
        return reports;
    }

    // Must stay above remoteConfig, whose initializer asks this peer for its port: members are
    // built in the order of their declaration. Both exist before SetUp runs, so the configuration
    // already names the peer when the base fixture sets up the hub.
    JsonRequestPeer remotePeer;
    WebClientConfigScope remoteConfig{WebClientConfigScope::PeerKeys(remotePeer.Port())};
};

} // namespace

TEST_F(HubMeasureTest, ARoundTubeIsProbedAtMinusNinetyDegreesFromOneSide)
{
    OpenTube(TubeKind::Round);
    CSysPara &sys = *GetSysPara();
    // A leftover result that the start has to wipe. Without it the 0.0 expected below could just
    // be the field's initial value.
    sys.EdgeSeekRecord[1].seekResult = 5.0;
    sys.m_seekCenterFastMode = false;
    hub->startSeekCenter();
    EXPECT_DOUBLE_EQ(sys.SeekFaceAngle, -90.0);
    EXPECT_DOUBLE_EQ(sys.EdgeSeekRecord[1].seekResult, 0.0);
    // The limit follows the tube's width: a tube 40 wide would give 60. It goes into record 0
    // here, while the centre-deviation dialog writes the same value into record 1.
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
    // The tangent (x, z) turned by a quarter gives the normal (-z, x). A tangent of (1, 0), an
    // edge running along +X, gives the normal (0, 0, 1), which points straight up and has angle 0.
    const gp_Dir normal(-tangent.Y(), 0.0, tangent.X());
    // The Y axis as reference gives the angle its sign. A normal along -X, for example, lies at
    // +90 degrees from up, and one along +X at -90 degrees.
    const double expected = normal.AngleWithRef(gp_Dir(0, 0, 1), gp_Dir(0, 1, 0));
    EXPECT_NEAR(section.faceAngle, expected, 1e-9);
    // Written as a condition and not as plain true, so the check holds whichever face of the
    // rectangle SeekFace picks. Only an angle of practically zero counts as unsupported.
    EXPECT_EQ(supported, std::abs(expected) >= 1e-6);

    // The same face turned up: angle 0, so no search.
    CTubeCore &core = Document()->GetTubeCore();
    const double turn = expected;
    gp_Trsf2d rotation;
    rotation.SetRotation(gp_Pnt2d(0, 0), turn);
    // The work is done on a copy of the wire, and Transformed returns new curves, so the tube
    // keeps its old outline until SetOuterWire2d hands over the whole turned one.
    CWire2d turned = core.Wire2d();
    for (auto &curve : turned.curves)
        curve = Handle(Geom2d_Curve)::DownCast(curve->Transformed(rotation));
    core.SetOuterWire2d(turned);
    CenterSeekSection up;
    EXPECT_FALSE(hub->SeekFace(up));
    EXPECT_NEAR(up.faceAngle, 0.0, 1e-6);
    hub->startSeekCenter();
    // SeekFace was called twice above and the second time found no usable face, yet there is one
    // report: it comes from startSeekCenter, not from the face probe.
    EXPECT_EQ(CenterSeekReports(), QStringList{"|This tube do not support seek center"});
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
}

// Without a tube, without the follower or with the machine busy no search
// starts, and each start that ends early is reported to the peer.
TEST_F(HubMeasureTest, WithoutTubeOrFollowerNoSearchStarts)
{
    // The three starts lack one thing each: first the tube, then the follower, then the idle
    // state. What was missing is restored before the next start, so each refusal has a single
    // cause.
    hub->GetGraphService()->SetDocument(std::make_shared<CTubeDocument>());
    hub->startSeekCenter();
    EXPECT_EQ(CenterSeekReports(), QStringList{"|No valid tube graph data"});
    OpenTube(TubeKind::Round);
    GetHardPara()->m_zfConnectType = 0;
    hub->startSeekCenter();
    // The two blanks in "HVT  is" belong to the text the hub sends; the exact comparison of the
    // reports below depends on them.
    EXPECT_EQ(MessagesWith("The HVT  is not enabled, seek center is stopped").size(), 1u);
    GetHardPara()->m_zfConnectType = 1;
    machine.SetState(VMStateFifoRunning);
    hub->startSeekCenter();
    machine.SetState(VMStateIdle);
    EXPECT_EQ(CenterSeekReports(), (QStringList{"|No valid tube graph data",
                                                "|The HVT  is not enabled, seek center is stopped", "|Non idle state"}));
    // Checked once at the end, which covers all three starts, since steps queued by an early one
    // would still be there.
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
}

// The rotating-mechanism search without a tube warns the operator and tells
// the remote peer; nothing starts.
TEST_F(HubMeasureTest, TheRotatingSearchWithoutTubeWarnsAndTellsThePeer)
{
    RecordedBoxes boxes;
    hub->GetGraphService()->SetDocument(std::make_shared<CTubeDocument>());
    hub->rotateMechCenter();
    EXPECT_EQ(boxes.Texts(), QStringList{"No valid tube graph data"});
    EXPECT_EQ(CenterSeekReports(), QStringList{"|No valid tube graph data"});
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
    // The start queues the probing steps and keeps a plan, which the done handler later uses up.
    // HasPendingSeekPlan tells the two phases apart.
    hub->FourPtSeekCenterEx();
    ASSERT_TRUE(hub->HasPendingSeekPlan());
    EXPECT_GT(machine.Steps().ActionCount(), 0);
    // Takes the place of the probing run. The second and fourth heights make the X delta, the
    // third and first the Z delta: (4 - 3) / 2 - 0.25 = 0.25 and (2 - 1) / 2 + 0.5 = 1.0. The four
    // values differ, so a swapped pair would show.
    sys.SeekMeasuredZList = {1.0, 4.0, 2.0, 3.0};
    hub->fourPtSeekCenterExDone();
    EXPECT_FALSE(hub->HasPendingSeekPlan());
    EXPECT_DOUBLE_EQ(sys.m_seekCenterDeltaX, (4.0 - 3.0) / 2 - 0.25);
    EXPECT_DOUBLE_EQ(sys.m_seekCenterDeltaZ, (2.0 - 1.0) / 2 + 0.5);
    // A four-point result does not count as a multi-point centre, although both searches go
    // through the same pending plan.
    EXPECT_FALSE(hub->IsMultiPointCentreValid());
    EXPECT_EQ(MessagesWith("Four Points Seek Center Done, Origin Point").size(), 1u);
}

// The handler reads four heights: fewer than the plan's probes end the
// search with a message and store nothing.
TEST_F(HubMeasureTest, TooFewHeightsEndTheFourPointSearchWithAMessage)
{
    OpenTube(TubeKind::Round);
    CSysPara &sys = *GetSysPara();
    // A value the handler could not compute from these heights, so finding it again afterwards
    // proves that nothing was stored.
    sys.m_seekCenterDeltaX = 7.0;
    hub->FourPtSeekCenterEx();
    ASSERT_TRUE(hub->HasPendingSeekPlan());
    sys.SeekMeasuredZList = {1.0, 4.0, 2.0};
    hub->fourPtSeekCenterExDone();
    // The failed evaluation uses up the plan as well. A second done signal then has no plan to
    // work on, which the calls below rely on.
    EXPECT_FALSE(hub->HasPendingSeekPlan());
    EXPECT_DOUBLE_EQ(sys.m_seekCenterDeltaX, 7.0);
    EXPECT_EQ(MessagesWith("Seek center failed").size(), 1u);
    // A done signal without a pending plan does nothing.
    hub->fourPtSeekCenterExDone();
    hub->multiPtSeekCenterDone();
    hub->fivePtSeekCenterExDone();
    // Still the one message from the short list of heights: none of the three handlers reports a
    // failure when no plan is pending.
    EXPECT_EQ(MessagesWith("Seek center failed").size(), 1u);
}

TEST_F(HubMeasureTest, TheMultiPointSearchNeedsAnEdgeMeasurementOrTheStandardCentre)
{
    RecordedBoxes boxes;
    OpenTube(TubeKind::Round);
    CSysPara &sys = *GetSysPara();
    // A result of 0.0 stands for no edge measurement. With the standard centre switched off too,
    // the multi-point search has no starting value and must refuse before it keeps a plan.
    sys.EdgeSeekRecord[0].seekResult = 0.0;
    sys.m_enableStandardRotateCenter = false;
    hub->MultiPtSeekCenter();
    EXPECT_EQ(boxes.Texts(), QStringList{"No valid basic data, The four points seek center can not process"});
    EXPECT_FALSE(hub->HasPendingSeekPlan());
    // The four-point search did not need the edge result in the tests above, and the tube is still
    // open, so the running machine is the one reason left for this refusal.
    machine.SetState(VMStateFifoRunning);
    hub->FourPtSeekCenterEx();
    EXPECT_EQ(boxes.Texts().last(), "Non idle state");
}

TEST_F(HubMeasureTest, TheRemoteBPositionMustBeANumberAndTheMachineFree)
{
    CSysPara &sys = *GetSysPara();
    sys.EdgeSeekRecord[0].originB = 3.0;
    // A comparison with NaN is false, so a plain range check could let it through; infinity is the
    // other value that is no usable position. Each refusal logs its own message, hence the count
    // of two.
    hub->SetRotateCenterAxisBPos(std::nan(""));
    hub->SetRotateCenterAxisBPos(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(sys.EdgeSeekRecord[0].originB, 3.0);
    EXPECT_EQ(MessagesWith("Rotate center B position refused").size(), 2u);
    machine.SetState(VMStateFifoRunning);
    hub->SetRotateCenterAxisBPos(12.5);
    EXPECT_DOUBLE_EQ(sys.EdgeSeekRecord[0].originB, 3.0);
    // Paused is enough for taking a position, whereas the centre searches ask for idle. The same
    // 12.5 that was refused while running is now stored.
    machine.SetState(VMStatePaused);
    hub->SetRotateCenterAxisBPos(12.5);
    EXPECT_DOUBLE_EQ(sys.EdgeSeekRecord[0].originB, 12.5);
    sys.EdgeSeekRecord[0].seekResult = 2.0;
    sys.EdgeSeekRecord[1].seekResult = 2.0;
    // Both records are cleared together, since different searches and dialogs read one or the
    // other; a value left in one would still pass for a measurement.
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
    // Builds the view and graph service that the determination dialog would own, apart from the
    // hub's own view. The tests can then hand the service to the hub and destroy it at a moment of
    // their choosing.
    void SetUp() override
    {
        HubMeasureTest::SetUp();
        if (HasFatalFailure())
            return;
        figureView = std::make_unique<CGraph3DWidget>();
        figureView->resize(ViewWidth, ViewHeight);
        figureView->show();
        // Rendering needs a window that is really on the screen. When the wait fails, this fatal
        // failure in SetUp also keeps the test body from running without a usable view.
        ASSERT_TRUE(WaitForExposed(figureView.get()));
        figure = std::make_unique<CGraphService>(figureView.get());
        const std::shared_ptr<CTubeDocument> doc = MakeTubeDocument(TubeKind::Rectangle, 2.0);
        doc->CreateGroupFromEdges(RectangleOnTopFace(-10, 20, 20, 10));
        figure->SetDocument(doc);
    }
    void TearDown() override
    {
        // The service was built on the widget's raw pointer, so it goes first, then the widget,
        // and the hub's fixture last.
        figure.reset();
        figureView.reset();
        HubMeasureTest::TearDown();
    }

    // The card's encoder samples (X and Y pulses) of a run from start to end.
    void RunRecording(const std::vector<std::pair<int, int>> &p_samples)
    {
        cardPeer.setRegister(CardEncoderFifoCount, int(p_samples.size()));
        // For sample 2 of the dry-run test, {20, 30}, X goes to register 132 + 16 = 148 and Y to
        // 152.
        for (size_t i = 0; i < p_samples.size(); ++i) {
            cardPeer.setRegister(CardEncoderFifo + 8 * int(i), p_samples[i].first);
            cardPeer.setRegister(CardEncoderFifo + 8 * int(i) + 4, p_samples[i].second);
        }
        // The state is set by hand, and each Tick lets the hub look at state and registers once.
        // This first tick, with the machine running, is the one that finds the samples.
        machine.SetState(VMStateFifoRunning);
        Tick();
        // The samples count as fetched from here on. If the number stayed, the next ticks would
        // find the same points waiting again and could append them to the trace a second time.
        cardPeer.setRegister(CardEncoderFifoCount, 0);
        // The hub gets to see the end of the run as a state of its own before idle, as in a real
        // run, and not a jump from running to idle.
        machine.SetState(VMStateFifoEnded);
        Tick();
        machine.SetState(VMStateIdle);
        Tick();
    }

    QImage RenderedFigure() const { return RenderedView(*figureView); }

    // Declared before the service, so the default order of destruction, last member first, would
    // also remove the service before its widget.
    std::unique_ptr<CGraph3DWidget> figureView;
    std::unique_ptr<CGraphService> figure;
};

} // namespace

TEST_F(HubDeterminationTest, ADryRunsSamplesBecomeALayerTwoTraceOfItsView)
{
    GetSysPara()->m_trajectoryTestShape = 1; // rectangular test
    // Counted first because the figure already holds the rectangle's group. The trace must add
    // exactly one group, however many ticks the recording took.
    const size_t groupsBefore = figure->Document()->GetContourGroups().size();
    hub->SetDeterminationRun(figure.get(),
                             QSharedPointer<WorkPlanner>(new WorkPlanner(figure->Document(), false)));
    // Five samples with the last on the first: the trace runs once around a 20 by 30 rectangle and
    // so has four edges. The height differs from the figure's own, so the two do not coincide in
    // the picture.
    RunRecording({{0, 0}, {0, 30}, {20, 30}, {20, 0}, {0, 0}});
    const auto groups = figure->Document()->GetContourGroups();
    ASSERT_EQ(groups.size(), groupsBefore + 1);
    // Looked up by the id the service keeps for its trace, so the test does not depend on where in
    // the list the new group is put.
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
    // The counterpart of the check after the reset: the hub did know the view, so the null below
    // comes from the view's end and not from a run that was never set.
    EXPECT_EQ(hub->DeterminationGraphService(), figure.get());
    figure.reset(); // the modal dialog closed with its view
    EXPECT_EQ(hub->DeterminationGraphService(), nullptr);
    // The samples arrive while the hub still has a determination run but its view is gone. Both
    // the ticks and the stop-point drawing must cope with that; a stale pointer would be used
    // right here.
    RunRecording({{0, 0}, {0, 30}, {20, 30}});
    hub->drawPlaneStopPt(true);
    EXPECT_EQ(machine.State(), VMStateIdle);
}

TEST_F(HubDeterminationTest, AFigureBeyondTheTravelIsRefusedWhenTheAxesAreHomed)
{
    RecordedBoxes boxes;
    GetSysPara()->m_enableGraphSizeCheck = true;
    CHardPara &hard = *GetHardPara();
    // Only X is made too short. Y1 gets ample travel, so the one message expected below can name
    // no other axis.
    hard.m_axes[AxisSlotX].maxLength = 5.0; // narrower than the figure
    hard.m_axes[AxisSlotY1].maxLength = 1000.0;
    cardPeer.setRegister(1012, 0x3);
    // The register alone changes nothing; the machine takes the new status over when it is polled,
    // so each change of register 1012 is followed by a poll before the next start.
    machine.PollMCStatus(true);
    hub->StartDetermination(figure.get());
    EXPECT_EQ(boxes.Texts(),
              QStringList{"Current graphics size is not in X axis normal range, process can not start"});
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
    // Not homed: no check, and the dry run starts.
    cardPeer.setRegister(1012, 0x0);
    machine.PollMCStatus(true);
    hub->StartDetermination(figure.get());
    // Still the one box of the first attempt: the limits are as narrow as before, but the second
    // start raises no further warning.
    EXPECT_EQ(boxes.Texts().size(), 1);
    EXPECT_TRUE(GetSysPara()->m_dryCut);
    EXPECT_GT(machine.Steps().ActionCount(), 0);
    // Ends the dry run that was just started, while the figure it belongs to still exists;
    // TearDown destroys the figure first.
    hub->StopDetermination();
}

// The setting dialogs ----------------------------------------------------------

namespace {

// The searches' and calibrations' dialogs, answered here: the modal ones by
// the case's handler, the kept ones read once shown.
class HubSeekDialogsTest : public HubMeasureTest
{
protected:
    // Prepares everything the dialogs draw on before a test opens one: the parameter indexes, the
    // dialog answers, a round tube and the view services. The access level is remembered here
    // because it is a global that tests change.
    void SetUp() override
    {
        HubMeasureTest::SetUp();
        if (HasFatalFailure())
            return;
        BuildManualParaIndex();
        BuildHardParaIndex();
        answers = std::make_unique<HubDialogAnswers>(hub->Dialogs());
        // Kept dialogs are not modal, so they do not pass through an answer handler; this signal
        // is how the tests count them. The pointers are QPointers, which turn null when a dialog
        // is deleted.
        QObject::connect(&hub->Dialogs(), &CHubDialogs::DialogShown, [this](QDialog *p_dialog) {
            shown.push_back(p_dialog);
        });
        OpenTube(TubeKind::Round);
        savedLevel = UserAccessLevel;
        // As the start-up does: the test pieces are flat shapes of the view.
        RegisterViewServices();
    }
    void TearDown() override
    {
        // The flat shape service is registered globally. It is withdrawn before the hub and its
        // view are taken down, so later tests do not find a service of a view that has gone.
        RegisterFlatShapeService(nullptr);
        UserAccessLevel = savedLevel;
        // The answers were built on the hub's dialogs, so they are released before the base
        // fixture takes the hub down.
        answers.reset();
        HubMeasureTest::TearDown();
    }

    // Matches the exact text among all nested buttons, hidden ones included. A miss records a
    // failure but does not stop the test and returns null, so a caller that clicks the result at
    // once depends on the text being there.
    static QPushButton *ButtonOf(QDialog &p_dialog, const QString &p_text)
    {
        for (QPushButton *button : p_dialog.findChildren<QPushButton *>())
            if (button->text() == p_text)
                return button;
        ADD_FAILURE() << "no button " << p_text.toStdString();
        return nullptr;
    }
    // A dialog without the label and one with an empty label both give an empty string, so the
    // cases with hint "" cover either.
    static QString HintOf(QDialog &p_dialog)
    {
        QLabel *hint = p_dialog.findChild<QLabel *>("HintTitleLabel");
        return hint ? hint->text() : QString();
    }
    static QString InfoOf(QDialog &p_dialog)
    {
        QLabel *info = p_dialog.findChild<QLabel *>("InfoTitleLabel");
        return info ? info->text() : QString();
    }

    std::unique_ptr<HubDialogAnswers> answers;
    std::vector<QPointer<QDialog>> shown;
    int savedLevel = 0;
};

// A command, the dialog it keeps, its hint line and its first button, and
// whether it also opens while paused (the motion guard).
struct SettingDialogCase
{
    // Used twice: as the name Qt looks up for invokeMethod, so it must be a slot or an invokable
    // method of the hub, and as the suffix of the test's name, so it must be unique and made of
    // identifier characters.
    const char *member;
    MachineDialog kind;
    const char *hint;
    const char *button;
    bool whilePaused;
};

class SettingDialogCases : public HubSeekDialogsTest, public ::testing::WithParamInterface<SettingDialogCase>
{
};

} // namespace

// Sends the same command while running, paused and idle, then once more after closing the dialog.
// The commands are called by name, so a true result only says that the method exists; whether a
// dialog opened is read from the hub.
TEST_P(SettingDialogCases, TheCommandOpensItsKeptDialogOnlyWhenTheMachineMayAct)
{
    const SettingDialogCase &param = GetParam();
    machine.SetState(VMStateFifoRunning);
    ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), param.member));
    machine.SetState(VMStatePaused);
    ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), param.member));
    EXPECT_EQ(hub->SettingDialog(param.kind) != nullptr, param.whilePaused);
    machine.SetState(VMStateIdle);
    ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), param.member));
    QDialog *dialog = hub->SettingDialog(param.kind);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(HintOf(*dialog), param.hint);
    EXPECT_NE(ButtonOf(*dialog, param.button), nullptr);
    // Summed over all pages, because the items may sit on any of them. A dialog whose pages were
    // built without parameters would still open and show its hint, and only this total reveals it.
    int items = 0;
    for (CParaItemWidget *page : dialog->findChildren<CParaItemWidget *>())
        items += page->ItemCount();
    EXPECT_GT(items, 0);
    // Hidden, then opened again: the same dialog.
    dialog->close();
    EXPECT_FALSE(dialog->isVisible());
    ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), param.member));
    EXPECT_EQ(hub->SettingDialog(param.kind), dialog);
    EXPECT_TRUE(dialog->isVisible());
    // Counts each showing, not each dialog. A command allowed while paused shows it three times:
    // paused, idle and reopened. The others show it twice. One more would mean that the running
    // machine had let the command through.
    EXPECT_EQ(shown.size(), param.whilePaused ? 3u : 2u);
}

// The names cross over: the command SeekCenter opens the EdgeSeek dialog, and SeekCenterEx the one
// called SeekCenter. Of these commands only GoOriginSetting also opens while the machine is
// paused.
INSTANTIATE_TEST_SUITE_P(
    Hub, SettingDialogCases,
    ::testing::Values(
        SettingDialogCase{"SeekCenter", MachineDialog::EdgeSeek, "Please confirm the laser header is on the long side",
                          "Standard Seek", false},
        SettingDialogCase{"SeekCenterEx", MachineDialog::SeekCenter,
                          "Please confirm the laser header is on the long side", "Get Current Y Pos", false},
        SettingDialogCase{"SingleSidedCenter", MachineDialog::SingleSidedCenter, "", "OK", false},
        SettingDialogCase{"SeekRotateMechCenter", MachineDialog::SeekRotateMechCenter, "Seek Rotate Mech Center",
                          "Start Seek Center", false},
        SettingDialogCase{"CalibCenter", MachineDialog::CalibCenter, "Calib Center Settings", "Get X/Z Pos", false},
        SettingDialogCase{"VisionCalib", MachineDialog::VisionCalib, "", "Get Cur Pos", false},
        SettingDialogCase{"SeekTubeHead", MachineDialog::SeekTubeHead,
                          "Please confirm the laser header is on top of the tube", "Start Seek", false},
        SettingDialogCase{"GoOriginSetting", MachineDialog::GoOriginSetting, "Go origin setting", "OK", true}),
    [](const ::testing::TestParamInfo<SettingDialogCase> &p_info) { return p_info.param.member; });

TEST_F(HubSeekDialogsTest, TheEdgeSeekDialogNeedsATubeWithAFaceAndTakesTheFacesAngle)
{
    RecordedBoxes boxes;
    hub->GetGraphService()->SetDocument(std::make_shared<CTubeDocument>());
    hub->SeekCenter();
    EXPECT_EQ(boxes.Texts(), QStringList{"No valid tube graph data"});
    EXPECT_EQ(hub->SettingDialog(MachineDialog::EdgeSeek), nullptr);
    OpenTube(TubeKind::Round);
    // A wrong angle on purpose, so that the -90 below must come from probing the round tube's face
    // and not from an earlier value.
    GetSysPara()->SeekFaceAngle = 5.0;
    hub->SeekCenter();
    EXPECT_DOUBLE_EQ(GetSysPara()->SeekFaceAngle, -90.0);
    ASSERT_NE(hub->SettingDialog(MachineDialog::EdgeSeek), nullptr);
    // The centre-deviation dialogs probe no face: their angle is 0.
    hub->SeekCenterEx();
    EXPECT_DOUBLE_EQ(GetSysPara()->SeekFaceAngle, 0.0);
    EXPECT_DOUBLE_EQ(GetSysPara()->EdgeSeekRecord[1].seekLimit, 1.5 * Document()->GetTubeCore().SizeX());
}

// The info lines follow the results: an edge search's rotate centre, cleared
// again; a tube head found or not.
TEST_F(HubSeekDialogsTest, TheInfoLinesShowTheLastResults)
{
    CSysPara &sys = *GetSysPara();
    sys.EdgeSeekRecord[0].seekResult = 0.0;
    hub->SeekCenter();
    QDialog *edge = hub->SettingDialog(MachineDialog::EdgeSeek);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(InfoOf(*edge), "No Valid Data");
    // The line shows the X and Z of the tube axis with three decimals, so (12.5, 0, -3.25) becomes
    // "(12.500, -3.250)". The Y of the location does not appear.
    Document()->GetTubeCore().SetAxis(gp_Ax1(gp_Pnt(12.5, 0, -3.25), gp_Dir(0, 1, 0)));
    hub->seekCenterDone();
    EXPECT_EQ(InfoOf(*edge), "Rotate Center (12.500, -3.250)");
    ButtonOf(*edge, "Clear Data")->click();
    EXPECT_EQ(InfoOf(*edge), "No Valid Data");

    sys.TubeHeadPosition = 250.0;
    // The position is already set when this call finds no dialog. The dialog opened next shows
    // 250.000 all the same, so it reads the stored position when it opens and does not depend on
    // having seen the signal.
    hub->seekTubeHeadDone(); // no dialog yet: nothing to show it in
    hub->SeekTubeHead();
    QDialog *head = hub->SettingDialog(MachineDialog::SeekTubeHead);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(InfoOf(*head), "Tube Head: 250.000");
    // The largest double marks a tube head that was not found. It must become "No Valid Data" and
    // not be printed as a number.
    sys.TubeHeadPosition = std::numeric_limits<double>::max();
    hub->seekTubeHeadDone();
    EXPECT_EQ(InfoOf(*head), "No Valid Data");
}

// The rotating-mechanism result becomes the mechanical origin only while its
// dialog exists, and the dialog's page shows it.
TEST_F(HubSeekDialogsTest, TheMechanicalCentreIsStoredOnlyWithItsDialog)
{
    CSysPara &sys = *GetSysPara();
    sys.m_mechCenterX = 7.0;
    sys.m_seekCenterDeltaX = 3.0;
    // First run without the dialog: the origin message is still logged, but the centre and the
    // delta keep their values.
    hub->seekRotateMechCenterDone();
    EXPECT_DOUBLE_EQ(sys.m_mechCenterX, 7.0);
    EXPECT_DOUBLE_EQ(sys.m_seekCenterDeltaX, 3.0);
    EXPECT_EQ(MessagesWith("Origin Point (X").size(), 1u);
    hub->SeekRotateMechCenter();
    ASSERT_NE(hub->SettingDialog(MachineDialog::SeekRotateMechCenter), nullptr);
    hub->seekRotateMechCenterDone();
    const gp_Pnt centre = Document()->GetTubeCore().Axis().Location();
    // With the dialog open, the tube axis becomes the bias compensation that the four-point search
    // subtracts. The delta is set to zero together with it, so the same offset is not counted
    // twice.
    EXPECT_DOUBLE_EQ(sys.m_biasCompensationX, centre.X());
    EXPECT_DOUBLE_EQ(sys.m_biasCompensationZ, centre.Z());
    EXPECT_DOUBLE_EQ(sys.m_seekCenterDeltaX, 0.0);
    EXPECT_NE(sys.m_mechCenterX, 7.0);
}

// The calibration's position buttons: which parameters each one takes from
// the machine's position (X 11, Y 22, Z 33, B 44).
struct CalibCaptureCase
{
    const char *button;
    // A -1 marks a value the button must leave alone, since the test presets all five to -1 before
    // it clicks.
    std::array<double, 5> values; // origin X, Y, Z, B, rotate centre X
};

class CalibCaptureCases : public HubSeekDialogsTest, public ::testing::WithParamInterface<CalibCaptureCase>
{
};

TEST_P(CalibCaptureCases, EachButtonTakesItsAxes)
{
    const CalibCaptureCase &param = GetParam();
    // Axis 0 gets 11, axis 1 gets 22, then 33 and 44, at registers 4 apart. The values all differ,
    // so a button that reads the wrong axis is caught.
    for (int axis = 0; axis < 4; ++axis)
        cardPeer.setRegister(CardPulses + 4 * axis, 11 * (axis + 1));
    CSysPara &sys = *GetSysPara();
    sys.EdgeSeekRecord[0].originX = sys.EdgeSeekRecord[0].originY = sys.EdgeSeekRecord[0].originZ =
        sys.EdgeSeekRecord[0].originB = sys.m_rotateCenterX = -1.0;
    hub->CalibCenter();
    QDialog *dialog = hub->SettingDialog(MachineDialog::CalibCenter);
    ASSERT_NE(dialog, nullptr);
    ButtonOf(*dialog, param.button)->click();
    const std::array<double, 5> stored{sys.EdgeSeekRecord[0].originX, sys.EdgeSeekRecord[0].originY,
                                       sys.EdgeSeekRecord[0].originZ, sys.EdgeSeekRecord[0].originB,
                                       sys.m_rotateCenterX};
    // All five are compared at once, so a button fails as well when it stores more than its own
    // axes.
    EXPECT_EQ(stored, param.values);
}

// Buttons that take X also set the rotate centre's X, which is why the last column is 11 in
// exactly those rows.
INSTANTIATE_TEST_SUITE_P(
    Hub, CalibCaptureCases,
    ::testing::Values(CalibCaptureCase{"X Pos", {11, -1, -1, -1, 11}}, CalibCaptureCase{"Y Pos", {-1, 22, -1, -1, -1}},
                      CalibCaptureCase{"Z Pos", {-1, -1, 33, -1, -1}}, CalibCaptureCase{"B Pos", {-1, -1, -1, 44, -1}},
                      CalibCaptureCase{"Get X/Z Pos", {11, -1, 33, -1, 11}},
                      CalibCaptureCase{"Get Y/B Pos", {-1, 22, -1, 44, -1}}),
    [](const ::testing::TestParamInfo<CalibCaptureCase> &p_info) {
        // Test names may hold only letters, digits and underscores here, so "Get X/Z Pos" becomes
        // "GetXZPos".
        QString name = p_info.param.button;
        return name.remove(' ').remove('/').toStdString();
    });

// Below access level 2 the rotate-centre settings ask for a password, and
// only an idle machine opens them: from the window's command and from the
// remote peer's manual seek alike.
TEST_F(HubSeekDialogsTest, TheRotateCentreSettingsAskForAPasswordBelowLevelTwo)
{
    // Both ways in must obey the same guards, so one body runs for each method pointer.
    for (void (CTQMainService::*command)() : {&CTQMainService::StandardRotateCenter, &CTQMainService::manualCenterSeek}) {
        UserAccessLevel = 1;
        QStringList classes;
        // The handler holds a reference to this round's list, so it has to be installed anew in
        // each round. It rejects whatever opens, and after the rejected password no settings
        // dialog may follow.
        answers->OnDialog([&](QDialog &p_dialog) {
            classes << p_dialog.metaObject()->className();
            p_dialog.reject();
        });
        (hub.get()->*command)();
        EXPECT_EQ(classes, QStringList{"CPwdVerifyDlg"});
        UserAccessLevel = 2;
        // The level now suffices, so the paused state is the only obstacle. The list stays at one
        // entry: neither a password nor the settings dialog came up.
        machine.SetState(VMStatePaused);
        (hub.get()->*command)();
        EXPECT_EQ(classes.size(), 1);
        machine.SetState(VMStateIdle);
        (hub.get()->*command)();
        EXPECT_EQ(classes, QStringList({"CPwdVerifyDlg", "CRotateCenterDlg"}));
    }
}

TEST_F(HubSeekDialogsTest, TheManualSeekRunsOnceAtATimeAndTakesThePosition)
{
    UserAccessLevel = 2;
    RecordedBoxes boxes;
    boxes.Answer({"Yes"});
    cardPeer.setRegister(CardPulses, 120);
    // The B axis is the fourth, index 3, so its pulses lie 4 * 3 = 12 registers after those of X.
    cardPeer.setRegister(CardPulses + 12, 45);
    CSysPara &sys = *GetSysPara();
    // Not zero, so that the reset is visible: taking the current position as the standard origin
    // sets this offset back to 0.
    sys.m_standardRotateCenterX = 5.0;
    int runs = 0;
    answers->OnDialog([&](QDialog &p_dialog) {
        // Counted before the nested call. If that call opened a second dialog, this handler would
        // run again inside itself and the count of 1 below would fail.
        ++runs;
        EXPECT_EQ(HintOf(p_dialog), "Standard Rotate Center Settings");
        hub->manualCenterSeek(); // the first still runs: nothing
        ButtonOf(p_dialog, "Get Current X/B Pos")->click();
        p_dialog.accept();
    });
    hub->manualCenterSeek();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(boxes.Texts(), QStringList{"Do you want to get current X/B axis position?"});
    EXPECT_DOUBLE_EQ(sys.m_standardOriginX, 120.0);
    EXPECT_DOUBLE_EQ(sys.m_standardOriginB, 45.0);
    EXPECT_DOUBLE_EQ(sys.m_standardRotateCenterX, 0.0);
    // The guard must be released when the dialog ends; otherwise the manual seek would work once
    // and never again.
    hub->manualCenterSeek();
    EXPECT_EQ(runs, 2);
}

// The advanced page is for level 2: a password of level 1 is told so.
TEST_F(HubSeekDialogsTest, TheAdvancedPageNeedsLevelTwo)
{
    RecordedBoxes boxes;
    UserAccessLevel = 1;
    hub->SeekCenterEx();
    auto *dialog = qobject_cast<CSettingDlg *>(hub->SettingDialog(MachineDialog::SeekCenter));
    ASSERT_NE(dialog, nullptr);
    // An accepted password dialog alone must not open the page. The level is read again
    // afterwards, and as it is still 1 the user gets the message and stays on page 0.
    answers->OnDialog([](QDialog &p_dialog) { p_dialog.accept(); }); // accepted, level unchanged
    ButtonOf(*dialog, "Adv Settings")->click();
    EXPECT_EQ(boxes.Texts(), QStringList{"The access level of the password is not right"});
    EXPECT_TRUE(dialog->IsPageShown(0));
    EXPECT_FALSE(dialog->IsPageShown(1));
    UserAccessLevel = 2;
    ButtonOf(*dialog, "Adv Settings")->click();
    EXPECT_FALSE(dialog->IsPageShown(0));
    EXPECT_TRUE(dialog->IsPageShown(1));
    // One dialog in total, the password of the first click. At level 2 the second click switches
    // the page without asking.
    EXPECT_EQ(answers->Started(), 1);
}

// The determination's dialog: sizes that make no test piece are refused; a
// generated piece is what the hub runs, and the hub lets go of the dialog's
// view when the dialog goes.
struct TestPieceCase
{
    const char *name;
    // 0 is the circle, 1 the rectangle and 2 the hole in the tube. The number is also the page the
    // dialog must open on.
    int shape;
    double radius;     // circle or hole
    double tubeRadius; // the tube of the hole
    double chamfer;
    QString refusal;   // empty: made
    int recording;     // the card's register 1620 after a made piece
};

// What register 1620 holds before a piece is generated: a refused piece
// leaves it.
constexpr int UnwrittenRecording = 77;

class TestPieceCases : public HubSeekDialogsTest, public ::testing::WithParamInterface<TestPieceCase>
{
};

TEST_P(TestPieceCases, TheSizesDecideWhetherAPieceIsMade)
{
    const TestPieceCase &param = GetParam();
    RecordedBoxes boxes;
    CSysPara &sys = *GetSysPara();
    sys.m_trajectoryTestShape = param.shape;
    sys.m_contourCircleRadius = param.radius;
    sys.m_contourCircleTubeRadius = param.tubeRadius;
    // Width and height stay the same for all cases, so for the rectangle the chamfer alone
    // decides: at 5.0 its double equals the height of 10 and the piece is refused.
    sys.m_contourRectWidth = 20.0;
    sys.m_contourRectHeight = 10.0;
    sys.m_contourRectChamferRadius = param.chamfer;
    // 77 is neither of the values 0 and 4 that a made piece writes, so an untouched register
    // cannot be mistaken for a written one.
    cardPeer.setRegister(1620, UnwrittenRecording);
    bool made = false;
    size_t groups = 0;
    answers->OnDialog([&](QDialog &p_dialog) {
        auto *dialog = qobject_cast<TrajectoryErrorDeterminationDlg *>(&p_dialog);
        // A fatal assertion leaves only this lambda, not the test, so the results are kept in
        // variables outside and checked after the command has returned.
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->ShapePage(), param.shape);
        made = dialog->GenerateTrajectory();
        // Read while the handler runs, because the dialog's graph service is available only as
        // long as the dialog is.
        groups = dialog->GraphService()->Document()->GetContourGroups().size();
        p_dialog.reject();
    });
    hub->TrajectoryErrorDetermination();
    EXPECT_EQ(made, param.refusal.isEmpty());
    EXPECT_EQ(groups, param.refusal.isEmpty() ? 1u : 0u);
    EXPECT_EQ(boxes.Texts(), param.refusal.isEmpty() ? QStringList() : QStringList{param.refusal});
    EXPECT_EQ(cardPeer.getRegister(1620), param.refusal.isEmpty() ? param.recording : UnwrittenRecording);
}

// The cases sit on both sides of each limit. A hole of 9.5 in a tube of 10 leaves 0.5 and is made,
// 9.6 leaves 0.4 and is refused. In TubeBelowOne the hole is also larger than the tube, yet the
// single message is about the minimum radius, so that check comes first.
INSTANTIATE_TEST_SUITE_P(
    Hub, TestPieceCases,
    ::testing::Values(
        TestPieceCase{"CircleOfOne", 0, 1.0, 5.0, 1.0, "", 0},
        TestPieceCase{"CircleBelowOne", 0, 0.999, 5.0, 1.0, "The radius of the circle cannot be less than 1mm", 0},
        TestPieceCase{"RectangleChamferBelowOne", 1, 5.0, 5.0, 0.5, "The chamfer radius cannot be less than 1mm", 0},
        TestPieceCase{"RectangleOfChamferOne", 1, 5.0, 5.0, 1.0, "", 0},
        // Height 10 is not above twice the corner radius 5: the builder
        // makes no rectangle.
        TestPieceCase{"RectangleSideNotAboveTwiceTheChamfer", 1, 5.0, 5.0, 5.0,
                      "The width and height of the rectangle must be greater than twice the chamfer radius", 0},
        TestPieceCase{"HoleHalfAMillimetreInside", 2, 9.5, 10.0, 1.0, "", 4},
        TestPieceCase{"HoleTooCloseToTheWall", 2, 9.6, 10.0, 1.0,
                      "The radius of the enclosing circle cannot be greater than the radius of the circular tube", 4},
        TestPieceCase{"HoleBelowOne", 2, 0.5, 10.0, 1.0, "The radius of the circle cannot be less than 1mm", 4},
        TestPieceCase{"TubeBelowOne", 2, 5.0, 0.8, 1.0, "The radius of the circle cannot be less than 1mm", 4}),
    [](const ::testing::TestParamInfo<TestPieceCase> &p_info) { return p_info.param.name; });

TEST_F(HubSeekDialogsTest, TheDeterminationRunsTheDialogsPieceAndForgetsItsViewAfterwards)
{
    machine.SetState(VMStateFifoRunning);
    // A running machine must not even show the dialog. No handler is installed yet, and the
    // started count stays 0.
    hub->TrajectoryErrorDetermination();
    EXPECT_EQ(answers->Started(), 0);
    machine.SetState(VMStateIdle);
    CSysPara &sys = *GetSysPara();
    sys.m_trajectoryTestShape = 0;
    sys.m_contourCircleRadius = 5.0;
    // The travel check is tested elsewhere; here it could refuse the start, depending on the axis
    // limits.
    sys.m_enableGraphSizeCheck = false;
    CGraphService *running = nullptr;
    answers->OnDialog([&](QDialog &p_dialog) {
        auto *dialog = qobject_cast<TrajectoryErrorDeterminationDlg *>(&p_dialog);
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->GenerateTrajectory());
        ButtonOf(p_dialog, "Start Determination")->click();
        running = hub->DeterminationGraphService();
        EXPECT_EQ(running, dialog->GraphService());
        // The two comparisons rely on the order of the state values: from the action list up to,
        // but not including, halting means that the dry run is under way.
        EXPECT_GE(machine.State(), VMStateActionList);
        EXPECT_LT(machine.State(), VMStateHalting);
        ButtonOf(p_dialog, "Cancel")->click();
        // Cancel stopped the dry run it had started: the stop list runs.
        EXPECT_EQ(machine.State(), VMStateHalting);
    });
    hub->TrajectoryErrorDetermination();
    EXPECT_EQ(answers->Started(), 1);
    // The dialog's service is gone by now, so the pointer is only compared with null. It shows
    // that the handler got as far as the start.
    EXPECT_NE(running, nullptr);
    EXPECT_EQ(hub->DeterminationGraphService(), nullptr);
}

// However the dialog is closed, the dry run it started is stopped.
TEST_F(HubSeekDialogsTest, EveryWayOfClosingTheDeterminationStopsItsRun)
{
    CSysPara &sys = *GetSysPara();
    sys.m_trajectoryTestShape = 0;
    sys.m_contourCircleRadius = 5.0;
    sys.m_enableGraphSizeCheck = false;
    for (CloseWay way : {CloseWay::Escape, CloseWay::TitleBarExit, CloseWay::CancelButton, CloseWay::WindowSystem}) {
        SCOPED_TRACE(CloseWayName(way));
        // The previous round left the machine halting with its stop list queued, and no kernel
        // works that off here. Without the clean-up the next dialog would meet a machine that is
        // not idle.
        machine.ClearAllSteps();
        machine.SetState(VMStateIdle);
        // Stays -1 when the handler is not called or leaves early at an assertion, so the
        // comparison after the command fails instead of passing by accident.
        int stateAfterClose = -1;
        answers->OnDialog([&](QDialog &p_dialog) {
            auto *dialog = qobject_cast<TrajectoryErrorDeterminationDlg *>(&p_dialog);
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(dialog->GenerateTrajectory());
            ButtonOf(p_dialog, "Start Determination")->click();
            ASSERT_GE(machine.State(), VMStateActionList);
            CloseBy(p_dialog, way);
            // Taken right after the close and still inside the handler, so the stop must come from
            // the closing itself and not from something the hub does later.
            stateAfterClose = machine.State();
        });
        hub->TrajectoryErrorDetermination();
        EXPECT_EQ(stateAfterClose, VMStateHalting);
        EXPECT_EQ(hub->DeterminationGraphService(), nullptr);
    }
}

// The direction of the generated piece: the circle runs anticlockwise when
// asked, the hole in the tube always does, the rectangle never.
TEST_F(HubSeekDialogsTest, TheTestPieceRunsTheDirectionOfItsShape)
{
    struct Case
    {
        const char *what;
        int shape;
        int direction;
        bool reversed;
    };
    // Each shape is asked for both directions, which separates obeying from ignoring the setting:
    // only the circle's two rows differ in the result.
    const Case cases[] = {
        {"clockwise circle", 0, 0, false}, {"anticlockwise circle", 0, 1, true},
        {"clockwise rectangle", 1, 0, false}, {"anticlockwise rectangle", 1, 1, false},
        {"hole, clockwise asked", 2, 0, true}, {"hole, anticlockwise asked", 2, 1, true},
    };
    CSysPara &sys = *GetSysPara();
    sys.m_contourCircleRadius = 4.0;
    sys.m_contourCircleTubeRadius = 10.0;
    sys.m_contourRectWidth = 20.0;
    sys.m_contourRectHeight = 10.0;
    sys.m_contourRectChamferRadius = 2.0;
    sys.m_contourOriginPosition = 0.0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // The close of the last run stopped the idle machine; here no kernel
        // runs that stop list back to idle.
        machine.ClearAllSteps();
        machine.SetState(VMStateIdle);
        sys.m_trajectoryTestShape = c.shape;
        sys.m_contourTrajectoryDirection = c.direction;
        // An int, so that -1 can stand for "not read". It equals neither false nor true and fails
        // the check if the handler stops early.
        int reversed = -1;
        answers->OnDialog([&](QDialog &p_dialog) {
            auto *dialog = qobject_cast<TrajectoryErrorDeterminationDlg *>(&p_dialog);
            ASSERT_NE(dialog, nullptr);
            ASSERT_TRUE(dialog->GenerateTrajectory());
            const auto groups = dialog->GraphService()->Document()->GetContourGroups();
            ASSERT_EQ(groups.size(), 1u);
            ASSERT_TRUE(groups.front()->GetParent());
            reversed = groups.front()->GetParent()->IsDirectionReverse();
            p_dialog.reject();
        });
        hub->TrajectoryErrorDetermination();
        EXPECT_EQ(reversed, int(c.reversed));
    }
}

// Measure starts the flat ruler with the cross cursor; pressed again it
// gives the view back the arrow, the idle command and whole-group selection,
// with no measure label left.  The title sits in the title bar.
TEST_F(HubSeekDialogsTest, MeasureTwiceReturnsTheViewToIdle)
{
    answers->OnDialog([&](QDialog &p_dialog) {
        auto *dialog = qobject_cast<TrajectoryErrorDeterminationDlg *>(&p_dialog);
        ASSERT_NE(dialog, nullptr);
        auto *title = p_dialog.findChild<QLabel *>("TrajectoryErrorDeterminationTitleLabel");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->text(), "Please set trajectory error determination parameters");
        EXPECT_EQ(title->parentWidget()->objectName(), "CustomTitleBar");
        CGraph3DWidget *view = dialog->View();
        EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);
        ASSERT_TRUE(view->GetGraphOperateCmd());
        // The id of the resting command is remembered, not assumed, so the second press can be
        // checked against the state the dialog really opened with.
        const int idleId = view->GetGraphOperateCmd()->CommandId();
        ButtonOf(p_dialog, "Measure")->click();
        EXPECT_EQ(view->cursor().shape(), Qt::CrossCursor);
        ASSERT_TRUE(view->GetGraphOperateCmd());
        EXPECT_NE(view->GetGraphOperateCmd()->CommandId(), idleId);
        // Moves the selection away from whole groups, so that finding WholeGroupSelect afterwards
        // proves a reset.
        view->SetContourGroupSelectMode(SingleContourSelect);
        // Plays the part of a finished measurement: a label that is displayed and registered as
        // the view's measure text. The handle kept here lets the test ask about the label after
        // the view has dropped it.
        const opencascade::handle<AIS_TextLabel> label = new AIS_TextLabel();
        view->Context()->Display(label, false);
        view->SetMeasureText(label);
        ButtonOf(p_dialog, "Measure")->click();
        EXPECT_EQ(view->cursor().shape(), Qt::ArrowCursor);
        ASSERT_TRUE(view->GetGraphOperateCmd());
        EXPECT_EQ(view->GetGraphOperateCmd()->CommandId(), idleId);
        EXPECT_EQ(view->GetContourGroupSelectMode(), WholeGroupSelect);
        EXPECT_FALSE(view->Context()->IsDisplayed(label));
        p_dialog.reject();
    });
    hub->TrajectoryErrorDetermination();
    EXPECT_EQ(answers->Started(), 1);
}

// Each test piece in the dialog's own view, seen from the top, against its
// reference picture.
TEST_F(HubSeekDialogsTest, EachTestPieceLooksAsItsReference)
{
    CSysPara &sys = *GetSysPara();
    sys.m_contourCircleRadius = 5.0;
    sys.m_contourCircleTubeRadius = 10.0;
    sys.m_contourRectWidth = 20.0;
    sys.m_contourRectHeight = 10.0;
    sys.m_contourRectChamferRadius = 2.0;
    sys.m_contourOriginPosition = 0.0;
    sys.m_contourTrajectoryDirection = 0;
    // Indexed by the shape number, so the order must stay circle, rectangle, tube. The name also
    // picks the reference file.
    const char *const names[] = {"test_piece_circle", "test_piece_rectangle", "test_piece_tube"};
    for (int shape = 0; shape < 3; ++shape) {
        SCOPED_TRACE(names[shape]);
        sys.m_trajectoryTestShape = shape;
        answers->OnDialog([&](QDialog &p_dialog) {
            auto *dialog = qobject_cast<TrajectoryErrorDeterminationDlg *>(&p_dialog);
            ASSERT_NE(dialog, nullptr);
            // Goes through the button and not the method, so the click's connection is tested
            // along with the drawing.
            ButtonOf(p_dialog, "Generate Trajectory")->click();
            CGraph3DWidget *view = dialog->View();
            view->View()->Redraw();
            EXPECT_TRUE(MatchesReferencePicture(
                RenderedView(*view), QString(PELMORA_TEST_DATA_DIR "/service/%1.png").arg(names[shape]),
                names[shape], {24, 0.02}));
            // Closes the dialog before the next shape. Each round opens a new one, which reads the
            // shape from the parameters, so no piece of the previous round is left in the picture.
            p_dialog.reject();
        });
        hub->TrajectoryErrorDetermination();
    }
}
