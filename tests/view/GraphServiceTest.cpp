/*
 * Exercises the graph service together with its view: sort mode, display flags, opening and
 * saving, profile and end-cut tubes, and traces on a test piece. Except for the sort mode cases,
 * the tests run on the ViewTest fixture, act through its service and then read the outcome from
 * the document, the widget or the service. Tests with parameters take their input and expected
 * outcome from small case structs. The system parameters and the registered sort settings are
 * shared state, so they must be set before the service call that depends on them.
 */
#include "ViewFixture.h"

#include "Graph/ContourGroup.h"
#include "Graph/LoadTubeFile.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeEdgeListInteractiveObject.h"
#include "ScopedRegistration.h"
#include "arvola/SettingsRegistry.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "view/TubeMachine.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_TextLabel.hxx>
#include <TCollection_AsciiString.hxx>

#include <Bnd_Box.hxx>

#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <set>
#include <vector>

namespace {

// The sort settings as the program registers them.
struct SortSettings
{
    int sortType;
    bool bySurface;
};

// Hands the registry the addresses of both fields, not their values, so the struct must outlive
// its registration. A null argument registers two null pointers, which leaves no address of the
// struct behind.
void RegisterSortSettings(SortSettings *p_settings)
{
    if (p_settings == nullptr)
        RegSortType(nullptr, nullptr);
    else
        RegSortType(&p_settings->sortType, &p_settings->bySurface);
}

struct SortModeCase
{
    SortSettings settings;
    int mode;
};

// Needs no view: AutoSortMode is static and depends here on the registered settings alone.
class SortModeCases : public ::testing::TestWithParam<SortModeCase>
{
};

// The contours of a ".tbf" of a profile, with a lead-in on each cut-off.
struct ProfileLeadCase
{
    const char *name;
    bool uProfile; // else an L profile
    bool resetExpected;
};

// Takes WithParamInterface instead of TestWithParam because ViewTest already brings the gtest Test
// base, and a second one would make the fixture ambiguous.
class ProfileLeadCases : public ViewTest, public ::testing::WithParamInterface<ProfileLeadCase>
{
};

// These three values must differ from what a reset leaves (length 1, angle 0, type 0). Otherwise a
// lead-in that was kept could not be told from one that was reset.
constexpr double StoredLeadLength = 5.0;
constexpr double StoredLeadAngle = 0.5;
constexpr int ArcLead = 1;

// Keeps the order of the document's contours and shares their ownership, so a change made through
// the result changes the document. Without cut-offs the result is empty.
std::vector<std::shared_ptr<CTubeContour>> CutOffs(CTubeDocument &p_document)
{
    std::vector<std::shared_ptr<CTubeContour>> found;
    for (const auto &contour : p_document.GetContours()) {
        if (contour->IsCutOff())
            found.push_back(contour);
    }
    return found;
}

// A missing label reads as an empty string, so a comparison fails instead of dereferencing a null
// handle. The conversion to TCollection_AsciiString yields UTF-8, hence fromUtf8.
QString LabelText(const opencascade::handle<AIS_TextLabel> &p_label)
{
    if (p_label.IsNull())
        return QString();
    return QString::fromUtf8(TCollection_AsciiString(p_label->Text()).ToCString());
}

} // namespace

TEST_P(SortModeCases, NewAndOpenedPartsAreSortedInTheRegisteredOrder)
{
    // Declared before the registration so that it is destroyed after it; the registry holds
    // pointers into this struct.
    SortSettings settings = GetParam().settings;
    ScopedRegistration<SortSettings> registration(RegisterSortSettings, &settings);
    EXPECT_EQ(CGraphService::AutoSortMode(), GetParam().mode);
}

// The four cases follow 1 + sortType, plus 4 when sorting by surface: {1, true} gives 1 + 1 + 4 =
// 6 and {0, false} gives 1.
INSTANTIATE_TEST_SUITE_P(Service, SortModeCases,
                         ::testing::Values(SortModeCase{{1, true}, 6}, SortModeCase{{0, true}, 5},
                                           SortModeCase{{1, false}, 2}, SortModeCase{{0, false}, 1}));

TEST_F(ViewTest, ANewServiceShowsAnEmptyDocumentWithAMachine)
{
    ASSERT_TRUE(service->Document());
    EXPECT_TRUE(service->Document()->IsContourListEmpty());
    // The checks from here on compare identity: view and service must refer to the same objects,
    // not to equal ones.
    EXPECT_EQ(service->Document()->GetContext(), widget->Context());
    EXPECT_EQ(widget->GraphService(), service.get());
    EXPECT_EQ(widget->Document(), service->Document());
    EXPECT_EQ(widget->TubeMachine(), service->TubeMachine());
}

// The window that holds the view goes before the hub that owns the service
// (the program's exit): the service lets the view go instead of reaching
// into it.
TEST_F(ViewTest, AServiceOutlivingItsViewNoLongerReachesIt)
{
    ASSERT_EQ(service->Widget(), widget.get());
    widget.reset();
    EXPECT_EQ(service->Widget(), nullptr);
    // Part of the test although no expectation follows: the service's destructor has to run with
    // the view already gone.
    service.reset();
}

TEST_F(ViewTest, TheViewSwitchesGiveTheDisplayFlags)
{
    CSysPara &para = *GetSysPara();
    // Set explicitly so that the 0x60 expected below does not hang on this switch's initial value.
    para.m_processViewMode = false;
    ShowTubeWithContours();
    EXPECT_EQ(document->GetDisplayFlags(), 0x60);

    // Writes through pointers to the live parameters, so all eight switches are on at once. The
    // expected 0x3FF has ten bits: the two of 0x60 and eight more.
    for (bool *on : {&para.m_showPathStart, &para.m_showPathDirection, &para.m_showPathIndex, &para.m_showJumpPath,
                     &para.m_showCrossSection, &para.m_processViewMode, &para.m_p3DViewMode, &para.m_wireViewMode})
        *on = true;
    const auto machineBefore = service->TubeMachine();
    service->SetDocument(document);
    EXPECT_EQ(document->GetDisplayFlags(), 0x3FF);
    EXPECT_NE(service->TubeMachine(), machineBefore) << "every showing makes a new machine presentation";
    EXPECT_EQ(widget->TubeMachine(), service->TubeMachine());

    widget->Clear();
    service->SetDocumentTopView(document);
    // The switches are all still on, yet the top view sets only four bits: 0x261 is 0x200 + 0x40 +
    // 0x20 + 0x01.
    EXPECT_EQ(document->GetDisplayFlags(), 0x261);
}

TEST_F(ViewTest, AFailedOpenKeepsTheCurrentDocument)
{
    ShowTubeWithContours();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile damaged(folder.filePath("damaged.tbf"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("not a tube graph file");
    // Closing flushes QFile's buffer; before that the service might find an empty file instead of
    // the damaged text.
    damaged.close();

    // Two ways to fail: a path with no file, and a file that exists but cannot be read as a tube
    // graph.
    for (const QString &path : {folder.filePath("missing.tbf"), damaged.fileName()}) {
        QString reason;
        EXPECT_FALSE(service->OpenTubeFile(path, &reason)) << path.toStdString();
        EXPECT_FALSE(reason.isEmpty());
        EXPECT_EQ(service->Document(), document);
        // The old presentation must still be shown, so a failed open may not leave the view
        // cleared even though the document is kept.
        EXPECT_TRUE(widget->Context()->IsDisplayed(parent->EdgesPresentation()));
    }
    EXPECT_FALSE(service->ImportDxf(folder.filePath("missing.dxf")));
    EXPECT_FALSE(service->OpenModelFile(folder.filePath("missing.igs"), 1, 0));
    EXPECT_FALSE(service->OpenModelFile(folder.filePath("missing.igs"), 1, 4));
    EXPECT_EQ(service->Document(), document);
}

TEST_F(ViewTest, SavingShowsTheNewFileNameAndAFailedSaveSaysSo)
{
    ShowTubeWithContours();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(service->SaveDocument(folder.filePath("renamed part.tbf")));
    EXPECT_EQ(LabelText(document->GetFileNameLabel()), "renamed part.tbf");
    EXPECT_TRUE(widget->Context()->IsDisplayed(document->GetFileNameLabel()));

    QString reason;
    // The subfolder was never created, so the file cannot be written. The label must go on naming
    // the last file that was saved.
    EXPECT_FALSE(service->SaveDocument(folder.filePath("no folder/part.tbf"), &reason));
    EXPECT_FALSE(reason.isEmpty());
    EXPECT_EQ(LabelText(document->GetFileNameLabel()), "renamed part.tbf");

    ASSERT_TRUE(service->OpenTubeFile(folder.filePath("renamed part.tbf")));
    // The fixture still holds the saved document, so the reopened one cannot have taken its
    // address and the comparison is sound.
    EXPECT_NE(service->Document(), document);
    EXPECT_EQ(service->Document()->GetContours().size(), document->GetContours().size());
}

TEST_P(ProfileLeadCases, CutOffLeadInsOfUProfilesAreResetOnLoad)
{
    const ProfileLeadCase &c = GetParam();
    if (c.uProfile)
        ASSERT_TRUE(service->NewUShapeTube(60, 40, 4, 36, 52, 36, 0, 0, 100, 0, 0));
    else
        ASSERT_TRUE(service->NewLShapeTube(50, 50, 5, 45, 0, 100, 0, 0));
    auto built = service->Document();
    auto cutOffs = CutOffs(*built);
    // If the builder marked no cut-off, the first group is made one, so that the case has a
    // lead-in to store.
    if (cutOffs.empty()) {
        built->GetContourGroups().front()->MarkCutOff();
        cutOffs = CutOffs(*built);
    }
    ASSERT_FALSE(cutOffs.empty());
    // The profile builder locks the lead-ins of its cut-offs: the case's own
    // lead-ins go on unlocked, and only the first is locked again.
    for (const auto &contour : cutOffs) {
        contour->SetGuideLineLock(false);
        // Starts as false because a reset sets it to true; the flag then shows on its own whether
        // the lead-in was reset.
        contour->SetGuideLineFixedHeight(false);
        contour->SetGuideLine(StoredLeadAngle, StoredLeadLength, ArcLead);
    }
    cutOffs.front()->SetGuideLineLock(true);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("profile.tbf");
    ASSERT_TRUE(service->SaveDocument(path));

    // Loaded into a separate document, so the contours that were saved stay available for
    // comparing counts.
    auto loaded = std::make_shared<CTubeDocument>();
    ASSERT_TRUE(LoadTubeFile(loaded, path));
    EXPECT_EQ(loaded->GetTubeCore().Name(), path);
    const auto loadedCutOffs = CutOffs(*loaded);
    ASSERT_EQ(loadedCutOffs.size(), cutOffs.size());
    int reset = 0;
    for (const auto &contour : loadedCutOffs) {
        ASSERT_TRUE(contour->HasGuideLine());
        // Lead-ins are told apart by their lock and not by their index, so the test does not rely
        // on the order in which cut-offs are loaded.
        if (contour->IsGuideLineLock()) {
            EXPECT_DOUBLE_EQ(contour->GuideLineLength(), StoredLeadLength) << "a locked lead-in stays";
            EXPECT_EQ(contour->GuideLineType(), ArcLead);
            continue;
        }
        // An exact comparison is enough to choose the branch, since the stored length is 5; the
        // branches then check the remaining values.
        if (contour->GuideLineLength() == 1.0) {
            ++reset;
            EXPECT_EQ(contour->GuideLineType(), 0);
            EXPECT_EQ(contour->GuideLineAngle(), 0.0);
            EXPECT_TRUE(contour->IsGuideLineFixedHeight());
        } else {
            EXPECT_DOUBLE_EQ(contour->GuideLineLength(), StoredLeadLength);
            EXPECT_EQ(contour->GuideLineType(), ArcLead);
            EXPECT_DOUBLE_EQ(contour->GuideLineAngle(), StoredLeadAngle);
            EXPECT_FALSE(contour->IsGuideLineFixedHeight());
        }
    }
    // All but the one locked cut-off are reset: three cut-offs on a U profile give 2, a single one
    // gives 0. An L profile expects 0 however many it has.
    EXPECT_EQ(reset, c.resetExpected ? int(cutOffs.size()) - 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Service, ProfileLeadCases,
                         ::testing::Values(ProfileLeadCase{"UProfile", true, true},
                                           ProfileLeadCase{"LProfile", false, false}),
                         [](const ::testing::TestParamInfo<ProfileLeadCase> &p_info) {
                             // gtest builds the test name from this, so the names must be unique
                             // and free of spaces and punctuation.
                             return std::string(p_info.param.name);
                         });

namespace {

// The Y extent of the cut path of the group nearest to a place along the tube.
double SpanOfGroupNear(CTubeDocument &p_document, double p_y)
{
    // Stays at -1, which no real extent can be, when no group has a box to measure.
    double span = -1.0;
    double nearest = 1e9;
    for (const auto &group : p_document.GetContourGroups()) {
        const Bnd_Box box = group->GetCutPathBox();
        // Bnd_Box raises an exception when a void box is asked for its corners.
        if (box.IsVoid())
            continue;
        const double middle = (box.CornerMin().Y() + box.CornerMax().Y()) / 2;
        // A group from 190 to 210 has its middle at 200, so for a place of 200 its distance is 0
        // and its span 20. At equal distances the earlier group stays.
        if (std::abs(middle - p_y) < nearest) {
            nearest = std::abs(middle - p_y);
            span = box.CornerMax().Y() - box.CornerMin().Y();
        }
    }
    return span;
}

struct EndCutCase
{
    const char *name;
    bool round;
    int count;
};

class EndCutCases : public ViewTest, public ::testing::WithParamInterface<EndCutCase>
{
};

// Serves as the tube's length and also as the Y position at which the far cut-off is looked up.
constexpr double EndCutLength = 200.0;

} // namespace

TEST_P(EndCutCases, CutsTheStartAndWithCountTwoTheEnd)
{
    const EndCutCase &c = GetParam();
    // The thickness is a shared parameter. It is restored before the assertion on the result,
    // because a failing ASSERT leaves the test at once and would pass 2.0 on to later tests.
    const double thickness = GetSysPara()->m_shapeTubeThickness;
    GetSysPara()->m_shapeTubeThickness = 2.0;
    bool built = false;
    if (c.round)
        built = service->NewRoundTubeRoundEndCut(20.0, EndCutLength, c.count);
    else
        built = service->NewRectTubeRoundEndCut(60.0, 40.0, 4.0, EndCutLength, c.count);
    GetSysPara()->m_shapeTubeThickness = thickness;
    ASSERT_TRUE(built);
    CTubeDocument &part = *service->Document();
    // A round cut at an end makes its cut-off a saddle that spans the cut's depth.
    EXPECT_GT(SpanOfGroupNear(part, 0.0), 5.0);
    if (c.count == 2)
        EXPECT_GT(SpanOfGroupNear(part, EndCutLength), 5.0);
    else
        EXPECT_LT(SpanOfGroupNear(part, EndCutLength), 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Service, EndCutCases,
                         ::testing::Values(EndCutCase{"RoundOnce", true, 1}, EndCutCase{"RoundTwice", true, 2},
                                           EndCutCase{"RectOnce", false, 1}, EndCutCase{"RectTwice", false, 2}),
                         [](const ::testing::TestParamInfo<EndCutCase> &p_info) {
                             return std::string(p_info.param.name);
                         });

TEST_F(ViewTest, TheTestPieceKeepsItsHoleAndTheTraceBecomesAGroupOnLayerTwo)
{
    widget->Clear();
    ASSERT_TRUE(service->NewErrorTestTube(10.0, 30.0));
    auto piece = service->Document();
    ASSERT_EQ(piece->GetContourGroups().size(), 1u) << "only the hole remains";
    EXPECT_EQ(piece->GetDisplayFlags(), 0x261);
    const QString hole = piece->GetContourGroups().front()->GetGuid();

    // Five copies of one point: the count alone would do for a contour, but no two neighbours are
    // apart.
    std::vector<gp_Pnt> same(5, gp_Pnt(1, 2, 0));
    service->AddTraceContour(same);
    EXPECT_TRUE(service->TraceGroupId().isEmpty()) << "points that coincide give no edge";

    std::vector<gp_Pnt> circle;
    // Steps of 10 degrees; i = 36 comes back to the start at (10, 0), so 37 points close the
    // circle.
    for (int i = 0; i <= 36; ++i)
        circle.emplace_back(10 * std::cos(i * M_PI / 18), 10 * std::sin(i * M_PI / 18), 0.0);
    service->AddTraceContour(circle);
    const QString trace = service->TraceGroupId();
    ASSERT_FALSE(trace.isEmpty());
    EXPECT_NE(trace, hole);
    const auto group = piece->FindGroup(trace);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetParent()->GetLayer(), 2);
}

// Each further determination on the same piece names its own new trace,
// whatever place its guid takes among the groups already there; the hole
// keeps its layer.
TEST_F(ViewTest, EveryFurtherTraceOnOnePieceIsTheGroupItAdded)
{
    widget->Clear();
    ASSERT_TRUE(service->NewErrorTestTube(10.0, 30.0));
    auto piece = service->Document();
    const auto hole = piece->GetContourGroups().front();
    const int holeLayer = hole->GetParent()->GetLayer();
    // Were the hole already on layer 2, the last check could not show that the traces left its
    // layer alone.
    ASSERT_NE(holeLayer, 2);
    std::set<QString> traces;
    for (int run = 0; run < 6; ++run) {
        // Collected anew in each run, before the trace is added, so the traces of earlier runs
        // count as old groups too.
        std::set<QString> before;
        for (const auto &group : piece->GetContourGroups())
            before.insert(group->GetGuid());
        std::vector<gp_Pnt> circle;
        // The radius grows from 10 to 15 over the runs, so no trace repeats an earlier one's
        // geometry.
        for (int i = 0; i <= 36; ++i)
            circle.emplace_back((10 + run) * std::cos(i * M_PI / 18), (10 + run) * std::sin(i * M_PI / 18), 0.0);
        service->AddTraceContour(circle);
        const QString trace = service->TraceGroupId();
        EXPECT_EQ(before.count(trace), 0u) << "run " << run << ": an old group was taken for the trace";
        ASSERT_TRUE(piece->FindGroup(trace));
        EXPECT_EQ(piece->FindGroup(trace)->GetParent()->GetLayer(), 2);
        traces.insert(trace);
    }
    // A set drops duplicates, so six entries mean that the six runs named six different groups.
    EXPECT_EQ(traces.size(), 6u);
    EXPECT_EQ(hole->GetParent()->GetLayer(), holeLayer);
}
