// The hub's stair railing: the rail-component dialog after the save prompt,
// then the montants, the surface pipe, the columns and the crosspieces built
// from the live values and offered for nesting.

#include "HubFixture.h"
#include "SimulatedCutMachine.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeDocument.h"
#include "geometry/TubeCore.h"
#include "nc/OpenDocumentPath.h"
#include "nest/TubeNestEntity.h"
#include "ui/CNewRailComponentDlg.h"
#include "vm/CVMState.h"

#include <QPushButton>
#include <QSignalSpy>

#include <cmath>

namespace {

// Where a contour lies along its tube.
struct Span
{
    double from, to;
    double Middle() const { return (from + to) / 2; }
};

// The contours of a document along its tube; false when a box is void or
// not finite.
bool Spans(const CTubeDocument &p_document, std::vector<Span> &p_spans)
{
    for (const auto &group : p_document.GetContourGroups()) {
        const Bnd_Box box = group->GetCutPathBox();
        if (box.IsVoid())
            return false;
        const gp_Pnt low = box.CornerMin();
        const gp_Pnt high = box.CornerMax();
        for (const double value : {low.X(), low.Y(), low.Z(), high.X(), high.Y(), high.Z()}) {
            if (!std::isfinite(value))
                return false;
        }
        p_spans.push_back({low.Y(), high.Y()});
    }
    return true;
}

// The groups of a document that end the part.
int PartsEnds(const CTubeDocument &p_document)
{
    const auto groups = p_document.GetContourGroups();
    return int(std::count_if(groups.begin(), groups.end(),
                             [](const auto &p_group) { return p_group->IsPartsEndContour(); }));
}

// The middles of the contours that lie inside the tube, clear of its ends.
std::vector<double> InnerMiddles(const std::vector<Span> &p_spans, double p_length)
{
    std::vector<double> middles;
    for (const Span &span : p_spans) {
        if (span.from > 1.0 && span.to < p_length - 1.0)
            middles.push_back(std::round(span.Middle()));
    }
    std::sort(middles.begin(), middles.end());
    return middles;
}

} // namespace

class HubRail : public HubWithPart
{
protected:
    void SetUp() override
    {
        HubWithPart::SetUp();
        CSysPara &para = *GetSysPara();
        para.m_enableStairRailingAngle = false;
        para.m_stairRailingAngle = 60;
        para.m_stairWidth = 1000;
        para.m_railingColumnHeight = 500;
        para.m_railingMontantHeight = 400;
        para.m_railingSurfacePipeLength = 1200;
        para.m_railingBothEndsDistance = 100;
        para.m_railingMontantCount = 3;
        // The new part's wall, which no railing member has.
        para.m_shapeTubeThickness = 7;
        CRailingMember *members = para.m_railingMembers;
        members[RailingCrosspiece] = {0, 2, 30, 60, 40, 5};
        members[RailingColumn] = {0, 2, 25, 50, 50, 5};
        members[RailingMontant] = {0, 2, 10, 20, 20, 5};
        members[RailingSurfacePipe] = {0, 2, 20, 40, 40, 5};
        SetOpenDocumentPath("/parts/shown.tbf");
        partsChanged = std::make_unique<QSignalSpy>(hub.get(), &CTQMainService::SignalNestPartChanged);
    }
    void TearDown() override
    {
        machine.SetState(VMStateIdle);
        SetOpenDocumentPath(QString());
        HubWithPart::TearDown();
    }
    // The railing's dialog answered with OK, through its checks; any other
    // dialog is cancelled.
    void AnswerOk()
    {
        answers().OnDialog([this](QDialog &p_dialog) {
            ran << p_dialog.metaObject()->className();
            if (qobject_cast<CNewRailComponentDlg *>(&p_dialog))
                ButtonNamed(p_dialog, "OK")->click();
            else
                p_dialog.reject();
        });
    }
    std::vector<std::shared_ptr<CTubeNestEntity>> Offered() const { return hub->NestEngine().entities; }

    std::unique_ptr<QSignalSpy> partsChanged;
    QStringList ran;
};

// The railing is made only while the machine is idle or busy, after the
// save prompt; a cancelled dialog makes nothing.
TEST_F(HubRail, RunsWhileIdleAfterTheSavePrompt)
{
    ExpectRunsOnlyWhileIdleOrBusy([this] { hub->NewRailComponent(); });
    machine.SetState(VMStateIdle);
    CCommandHistory::Instance()->Push(std::make_shared<ProbeCommand>(widget.get()));
    boxes.Answer({"No"});
    hub->NewRailComponent();
    EXPECT_EQ(boxes.Texts(), QStringList{"Do you want to save current graphics?"});
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
    EXPECT_TRUE(Offered().empty());
    EXPECT_EQ(hub->GetGraphService()->Document(), document);
    EXPECT_EQ(OpenDocumentPath(), "/parts/shown.tbf");
    EXPECT_EQ(partsChanged->count(), 0);
}

// Without the angle setting the railing is level: N montants, one surface
// pipe, two columns and two crosspieces of the stair's width, whose montant
// holes are spread between the end distances; the last one is shown, as a
// part made in the program.
TEST_F(HubRail, ALevelRailingOffersItsFourMembers)
{
    AnswerOk();
    hub->NewRailComponent();
    EXPECT_EQ(ran, QStringList{"CNewRailComponentDlg"});
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("|").toStdString();
    const auto offered = Offered();
    ASSERT_EQ(offered.size(), 4u);
    const struct
    {
        double length;
        int plan;
    } expected[] = {{400, 3}, {1200, 1}, {500, 2}, {1000, 2}};
    for (size_t i = 0; i < offered.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(offered[i]->Document()->GetTubeCore().TubeLength(), expected[i].length, 1e-6);
        EXPECT_EQ(offered[i]->GetPlanCount(), expected[i].plan);
    }
    // The montant's wall is its own, not the new part's.
    for (const auto &entity : offered)
        EXPECT_EQ(entity->Document()->GetTubeCore().Thickness(), 2.0);
    const std::shared_ptr<CTubeDocument> crosspiece = offered[3]->Document();
    std::vector<Span> spans;
    ASSERT_TRUE(Spans(*crosspiece, spans));
    // Each montant goes through both walls: u = 10 + 100, step (1000 - 2u) / 2.
    EXPECT_EQ(InnerMiddles(spans, 1000), (std::vector<double>{110, 110, 500, 500, 890, 890}));
    EXPECT_EQ(hub->GetGraphService()->Document(), crosspiece);
    EXPECT_TRUE(OpenDocumentPath().isEmpty());
    EXPECT_EQ(partsChanged->count(), 1);
}

// One montant or none builds without a value that is not finite: one
// montant stands at the first place, none leaves the crosspiece without
// montant holes and offers no montant; level or sloped.
TEST_F(HubRail, OneOrNoMontantBuildsFinitely)
{
    const struct
    {
        int montants;
        bool sloped;
        size_t offered;
    } cases[] = {{0, false, 3}, {1, false, 4}, {0, true, 3}, {1, true, 4}};
    size_t withoutMontants[2] = {0, 0};
    AnswerOk();
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.montants << (c.sloped ? " sloped" : " level"));
        hub->NestEngine().entities.clear();
        // The railing made before is not asked about.
        SetOpenDocumentPath("/parts/shown.tbf");
        GetSysPara()->m_railingMontantCount = c.montants;
        GetSysPara()->m_enableStairRailingAngle = c.sloped;
        hub->NewRailComponent();
        EXPECT_EQ(ran.takeLast(), "CNewRailComponentDlg");
        EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join("|").toStdString();
        const auto offered = Offered();
        ASSERT_EQ(offered.size(), c.offered);
        for (const auto &entity : offered) {
            std::vector<Span> spans;
            EXPECT_TRUE(Spans(*entity->Document(), spans));
            EXPECT_TRUE(std::isfinite(entity->Document()->GetTubeCore().TubeLength()));
        }
        if (c.montants == 1) {
            EXPECT_EQ(offered.front()->GetPlanCount(), 1);
        }
        const std::shared_ptr<CTubeDocument> crosspiece = offered.back()->Document();
        const double length = crosspiece->GetTubeCore().TubeLength();
        EXPECT_NEAR(length, c.sloped ? 1000 / std::sin(M_PI / 3) : 1000, 1e-6);
        std::vector<Span> spans;
        ASSERT_TRUE(Spans(*crosspiece, spans));
        const std::vector<double> inner = InnerMiddles(spans, length);
        // The one montant goes through both walls at the first place; the
        // sloped columns' cuts lie inside the crosspiece's ends too.
        if (c.montants == 0)
            withoutMontants[c.sloped] = inner.size();
        else
            EXPECT_EQ(inner.size(), withoutMontants[c.sloped] + 2);
        if (!c.sloped) {
            EXPECT_EQ(inner, (c.montants ? std::vector<double>{110, 110} : std::vector<double>{}));
        }
    }
}

// Each member of the railing, level or sloped, ends its part once; the
// crosspiece, whose columns are cut into the tube made with its montants,
// too.  Cut on the simulated card, the crosspiece counts its finished part.
TEST_F(HubRail, EachMemberEndsItsPartAndTheCrosspiecesCutCountsIt)
{
    AnswerOk();
    for (const bool sloped : {false, true}) {
        SCOPED_TRACE(sloped ? "sloped" : "level");
        hub->NestEngine().entities.clear();
        // The railing made before is not asked about.
        SetOpenDocumentPath("/parts/shown.tbf");
        GetSysPara()->m_enableStairRailingAngle = sloped;
        hub->NewRailComponent();
        EXPECT_EQ(ran.takeLast(), "CNewRailComponentDlg");
        const auto offered = Offered();
        ASSERT_EQ(offered.size(), 4u);
        for (size_t i = 0; i < offered.size(); ++i)
            EXPECT_EQ(PartsEnds(*offered[i]->Document()), 1) << "member " << i;

        const std::shared_ptr<CTubeDocument> crosspiece = offered.back()->Document();
        SimulatedCutMachine::SetParameters();
        SimulatedCutMachine::SetPlanParameters();
        SimulatedCutMachine cut;
        ASSERT_NO_FATAL_FAILURE(cut.Open());
        WorkPlanner planner(crosspiece, false);
        planner.SetContourGroups(crosspiece->GetContourGroups());
        cut.RunPlanned(planner);
        cut.Close();
        if (HasFatalFailure())
            return;
        EXPECT_TRUE(cut.ranDry.load());
        EXPECT_EQ(GetRawSysPara()->m_totalProcessNumber, 11);
        ASSERT_TRUE(cut.machine.Console().WaitWritten(VMPatienceMs));
        EXPECT_EQ(cut.console.Lines().count("All Process Done"), 1);
    }
}
