// The part library through the hub: "New Component" runs the library after
// the save prompt, and the part chosen there is built from the live sizes,
// shown without a path and offered to nesting once.  Each part is checked
// in the document built: its section, its length, and the cuts of its ends
// and holes.

#include "HubFixture.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeDocument.h"
#include "ShapeMeasures.h"
#include "geometry/TubeCore.h"
#include "nc/OpenDocumentPath.h"
#include "nest/TubeNestEntity.h"
#include "params/ParaLiveValues.h"
#include "ui/CGraphicWarehouseDlg.h"
#include "ui/CParaItemWidget.h"
#include "view/CommandHistory.h"
#include "view/GraphService.h"
#include "vm/CVMState.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double LibrarySizeAllowance = 0.01;
constexpr double LibraryHoleY = 100.0;
const QString LibraryWallWarning = "The thickness can not larger than chamfer radius, please check the parameters";

// A cut of the part: how far its path reaches along the tube and where its
// box's middle lies.
struct PartCut
{
    double yExtent;
    gp_Pnt centre;
};

std::vector<PartCut> PartCutsOf(const CTubeDocument &p_document)
{
    std::vector<std::pair<double, PartCut>> cuts;
    for (const auto &group : p_document.GetContourGroups()) {
        const Bnd_Box box = group->GetCutPathBox();
        if (box.IsVoid())
            continue;
        const gp_Pnt low = box.CornerMin();
        const gp_Pnt high = box.CornerMax();
        cuts.push_back({low.Y(), {high.Y() - low.Y(), gp_Pnt((low.XYZ() + high.XYZ()) / 2)}});
    }
    std::sort(cuts.begin(), cuts.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<PartCut> ordered;
    for (const auto &cut : cuts)
        ordered.push_back(cut.second);
    return ordered;
}

std::vector<double> YExtents(const CTubeDocument &p_document)
{
    std::vector<double> extents;
    for (const PartCut &cut : PartCutsOf(p_document))
        extents.push_back(cut.yExtent);
    return extents;
}

// The cuts whose middle lies at the holes' distance along the tube.
std::vector<PartCut> HoleCuts(const CTubeDocument &p_document, double p_y = LibraryHoleY)
{
    std::vector<PartCut> holes;
    for (const PartCut &cut : PartCutsOf(p_document)) {
        if (std::abs(cut.centre.Y() - p_y) < LibrarySizeAllowance)
            holes.push_back(cut);
    }
    return holes;
}

double TanOfDegrees(double p_angle)
{
    return std::tan(p_angle * M_PI / 180.0);
}

// The tube sizes of the cases: a round tube of radius 30, a rectangular one
// of 60 x 40 with corners of 5, both with a wall of 2 and 200 long.
constexpr double LibraryRadius = 30.0, LibraryWidth = 60.0, LibraryHeight = 40.0, LibraryCorner = 5.0;
constexpr double LibraryWall = 2.0, LibraryLength = 200.0;

double RoundSectionArea()
{
    return M_PI * (LibraryRadius * LibraryRadius - (LibraryRadius - LibraryWall) * (LibraryRadius - LibraryWall));
}

double RoundedRectangleArea(double p_width, double p_height, double p_corner)
{
    return p_width * p_height - (4.0 - M_PI) * p_corner * p_corner;
}

double RectSectionArea()
{
    return RoundedRectangleArea(LibraryWidth, LibraryHeight, LibraryCorner)
           - RoundedRectangleArea(LibraryWidth - 2 * LibraryWall, LibraryHeight - 2 * LibraryWall,
                                  LibraryCorner - LibraryWall);
}

class HubLibraryPart : public HubWithPart
{
protected:
    void SetUp() override
    {
        HubWithPart::SetUp();
        CSysPara &para = *GetSysPara();
        para.m_shapeTubeThickness = LibraryWall;
        para.m_shapeCircleRadius = LibraryRadius;
        para.m_shapeRectWidth = LibraryWidth;
        para.m_shapeRectHeight = LibraryHeight;
        para.m_shapeRectChamferRadius = LibraryCorner;
        para.m_sidePartLength = LibraryLength;
        para.m_sideLeftInclination = 30;
        para.m_sideRightInclination = -20;
        para.m_contourCircleRadius = 5;
        para.m_contourRectWidth = 10;
        para.m_contourRectHeight = 10;
        para.m_contourRectChamferRadius = 0;
        para.m_contourVgrooveWidth = 20;
        para.m_contourVgrooveHeight = 10;
        para.m_contourHoleThrough = false;
        para.m_contourHoleDepth = LibraryWall;
        para.m_contourYLeftDistance = LibraryHoleY;
        para.m_contourXRotateAngle = 0;
        para.m_contourXCenterDistance = 0;
        para.m_contourAddSideIndex = 1;
        para.m_enableContourArray = false;
        para.m_contourArrayYNumber = 1;
        para.m_contourArrayBNumber = 1;
        para.m_contourArrayXNumber = 1;
        // The part shown was saved: no question before the library.
        SetOpenDocumentPath("/parts/shown.tbf");
        partsChanged = std::make_unique<QSignalSpy>(hub.get(), &CTQMainService::SignalNestPartChanged);
    }
    void TearDown() override
    {
        machine.SetState(VMStateIdle);
        SetOpenDocumentPath(QString());
        partsChanged.reset();
        HubWithPart::TearDown();
    }

    static QToolButton *PartButton(QDialog &p_dialog, const QString &p_part)
    {
        for (QToolButton *button : p_dialog.findChildren<QToolButton *>("NewComponentBtn")) {
            if (button->text() == p_part)
                return button;
        }
        ADD_FAILURE() << "no part " << p_part.toStdString();
        return nullptr;
    }
    // The library answered by choosing the part, typing the values into its
    // pages' fields, then pressing OK; a library OK left open is cancelled.
    void ChooseInLibrary(const QString &p_part, const QList<QPair<QString, QString>> &p_typed = {})
    {
        libraryStayedOpen = false;
        answers().OnDialog([this, p_part, p_typed](QDialog &p_dialog) {
            ASSERT_NE(qobject_cast<CGraphicWarehouseDlg *>(&p_dialog), nullptr) << p_dialog.metaObject()->className();
            QToolButton *button = PartButton(p_dialog, p_part);
            ASSERT_NE(button, nullptr);
            QTest::mouseClick(button, Qt::LeftButton);
            for (const auto &typed : p_typed) {
                auto *field = p_dialog.findChild<QLineEdit *>(typed.first);
                ASSERT_NE(field, nullptr) << typed.first.toStdString();
                RetypeAndFinish(field, typed.second, Qt::Key_Tab);
            }
            QPushButton *ok = ButtonNamed(p_dialog, "OK");
            ASSERT_NE(ok, nullptr);
            QTest::mouseClick(ok, Qt::LeftButton);
            libraryStayedOpen = p_dialog.isVisible();
            if (libraryStayedOpen)
                p_dialog.reject();
        });
    }

    // What a new library part leaves behind: it is shown without a path and
    // offered to nesting once, with a plan count of 1, and said so.
    void ExpectOfferedPart(size_t p_offeredBefore, int p_changesBefore)
    {
        const std::shared_ptr<CTubeDocument> made = hub->GetGraphService()->Document();
        EXPECT_TRUE(OpenDocumentPath().isEmpty());
        const auto &entities = hub->NestEngine().entities;
        ASSERT_EQ(entities.size(), p_offeredBefore + 1);
        EXPECT_EQ(entities.back()->Document(), made);
        EXPECT_EQ(entities.back()->GetPlanCount(), 1);
        EXPECT_EQ(partsChanged->count(), p_changesBefore + 1);
    }
    // Nothing changed: the part shown, its path, the parts offered.
    void ExpectNothingBuilt(const std::shared_ptr<CTubeDocument> &p_shown, size_t p_offered, int p_changes)
    {
        EXPECT_EQ(hub->GetGraphService()->Document(), p_shown);
        EXPECT_EQ(OpenDocumentPath(), "/parts/shown.tbf");
        EXPECT_EQ(hub->NestEngine().entities.size(), p_offered);
        EXPECT_EQ(partsChanged->count(), p_changes);
    }

    std::unique_ptr<QSignalSpy> partsChanged;
    bool libraryStayedOpen = false;
};

} // namespace

// Every part of the library becomes the document: its section (kind, box
// and, where no hole cuts the wall, its area over the whole length), its end
// cuts (square, oblique by the two inclinations, curved to the tube's own
// size at one or both ends) and its hole in the middle (round, square, or
// the square turned 45 degrees).
TEST_F(HubLibraryPart, EachPartOfTheLibraryBecomesTheDocument)
{
    // A curved end of the rectangular tube reaches as far as the graph
    // service's own curved end of that tube.
    ASSERT_TRUE(service->NewRectTubeRoundEndCut(LibraryWidth, LibraryHeight, LibraryCorner, LibraryLength, 1));
    const double rectCurve = YExtents(*service->Document()).front();
    ASSERT_GT(rectCurve, LibraryCorner);
    const double roundOblique[2] = {2 * LibraryRadius * TanOfDegrees(30), 2 * LibraryRadius * TanOfDegrees(20)};
    const double rectOblique[2] = {LibraryHeight * TanOfDegrees(30), LibraryHeight * TanOfDegrees(20)};
    const double rhombus = 10 * std::sqrt(2.0);
    const struct
    {
        const char *part;
        int kind, style;
        std::vector<double> cuts; // Y extents, along the tube
        bool wholeSection;        // no hole: the body is the section over the length
    } cases[] = {
        {"Circle Tube", 0, 0, {0, 0}, true},
        {"Circle Tube Twin Oblique", 0, 2, {roundOblique[0], roundOblique[1]}, true},
        {"Circle Tube Single Curve", 0, 3, {LibraryRadius, 0}, false},
        {"Circle Tube Twin Curve", 0, 4, {LibraryRadius, LibraryRadius}, false},
        {"Circle Tube Circle Hole", 0, 5, {0, 10, 0}, false},
        {"Circle Tube Rect Hole", 0, 6, {0, 10, 0}, false},
        {"Circle Tube Rhombus Hole", 0, 7, {0, rhombus, 0}, false},
        {"Rectangle Tube", 1, 0, {0, 0}, true},
        {"Rect Tube Twin Oblique", 1, 2, {rectOblique[0], rectOblique[1]}, true},
        {"Rect Tube Single Curve", 1, 3, {rectCurve, 0}, false},
        {"Rect Tube Twin Curve", 1, 4, {rectCurve, rectCurve}, false},
        {"Rect Tube Circle Hole", 1, 5, {0, 10, 0}, false},
        {"Rect Tube Rect Hole", 1, 6, {0, 10, 0}, false},
        {"Rect Tube Rhombus Hole", 1, 7, {0, rhombus, 0}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.part);
        SetOpenDocumentPath("/parts/shown.tbf");
        const size_t offered = hub->NestEngine().entities.size();
        const int changes = partsChanged->count();
        const std::shared_ptr<CTubeDocument> before = hub->GetGraphService()->Document();
        ChooseInLibrary(c.part);
        hub->NewComponent();
        EXPECT_FALSE(libraryStayedOpen);
        EXPECT_EQ(GetSysPara()->m_newPartProfile, c.kind);
        EXPECT_EQ(GetSysPara()->m_libraryEndStyle, c.style);
        const std::shared_ptr<CTubeDocument> made = hub->GetGraphService()->Document();
        ASSERT_NE(made, before) << boxes.Texts().join('|').toStdString();
        const CTubeCore &tube = made->GetTubeCore();
        EXPECT_EQ(tube.Type(), c.kind == 0 ? CircleTube : RectangleTube);
        const Bnd_Box body = ExactBox(tube.Shape());
        EXPECT_NEAR(body.CornerMax().X() - body.CornerMin().X(), c.kind == 0 ? 2 * LibraryRadius : LibraryWidth,
                    LibrarySizeAllowance);
        EXPECT_NEAR(body.CornerMax().Z() - body.CornerMin().Z(), c.kind == 0 ? 2 * LibraryRadius : LibraryHeight,
                    LibrarySizeAllowance);
        if (c.wholeSection) {
            const double area = c.kind == 0 ? RoundSectionArea() : RectSectionArea();
            EXPECT_NEAR(ShapeVolume(tube.Shape()), area * LibraryLength, area * LibraryLength * 1e-5);
        }
        const std::vector<double> extents = YExtents(*made);
        ASSERT_EQ(extents.size(), c.cuts.size());
        for (size_t i = 0; i < extents.size(); ++i)
            EXPECT_NEAR(extents[i], c.cuts[i], 2 * LibrarySizeAllowance) << "cut " << i;
        if (c.style >= 5) {
            EXPECT_EQ(HoleCuts(*made).size(), 1u);
        }
        ExpectOfferedPart(offered, changes);
    }
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();
}

// The two styles without a button of their own: one oblique end, and a
// V-groove, which is cut through (both walls) and once whatever the hole
// and array values say.
TEST_F(HubLibraryPart, TheOneObliqueEndAndTheVGrooveAreBuiltToo)
{
    CSysPara &para = *GetSysPara();
    para.m_enableContourArray = true;
    para.m_contourArrayYNumber = 3;
    para.m_contourArrayYOffset = 20;
    for (int kind : {0, 1}) {
        SCOPED_TRACE(kind);
        para.m_newPartProfile = kind;
        para.m_libraryEndStyle = 1;
        const size_t offered = hub->NestEngine().entities.size();
        hub->CreateComponent();
        const double oblique = (kind == 0 ? 2 * LibraryRadius : LibraryHeight) * TanOfDegrees(30);
        const std::vector<double> extents = YExtents(*hub->GetGraphService()->Document());
        ASSERT_EQ(extents.size(), 2u);
        EXPECT_NEAR(extents[0], oblique, 2 * LibrarySizeAllowance);
        EXPECT_NEAR(extents[1], 0.0, 2 * LibrarySizeAllowance);
        ExpectOfferedPart(offered, partsChanged->count() - 1);

        para.m_libraryEndStyle = 8;
        hub->CreateComponent();
        const std::vector<PartCut> grooves = HoleCuts(*hub->GetGraphService()->Document());
        ASSERT_EQ(grooves.size(), 2u) << "through the upper and the lower wall";
        EXPECT_NEAR(grooves[0].centre.Z(), -grooves[1].centre.Z(), LibrarySizeAllowance);
        EXPECT_EQ(PartCutsOf(*hub->GetGraphService()->Document()).size(), 4u) << "no array";
        EXPECT_FALSE(para.m_contourHoleThrough) << "the values stay as set";
        EXPECT_TRUE(para.m_enableContourArray);
    }
}

// The holes go where the placement values say: round a round tube by angle
// from the top, on a numbered side of a rectangular one (1 the top face, 3
// the right one), and as an array along and round or across the tube.
TEST_F(HubLibraryPart, TheHolesGoWhereThePlacementSays)
{
    CSysPara &para = *GetSysPara();
    para.m_libraryEndStyle = 5;
    const struct
    {
        int kind;
        double angle;
        int side;
        gp_Pnt centre;
    } places[] = {
        {0, 0, 8, gp_Pnt(0, LibraryHoleY, LibraryRadius)},
        {0, 90, 8, gp_Pnt(-LibraryRadius, LibraryHoleY, 0)},
        {0, 180, 8, gp_Pnt(0, LibraryHoleY, -LibraryRadius)},
        {1, 90, 1, gp_Pnt(0, LibraryHoleY, LibraryHeight / 2)},
        {1, 0, 3, gp_Pnt(LibraryWidth / 2, LibraryHoleY, 0)},
    };
    for (const auto &place : places) {
        SCOPED_TRACE(testing::Message() << place.kind << " " << place.angle << " " << place.side);
        para.m_newPartProfile = place.kind;
        para.m_contourXRotateAngle = place.angle;
        para.m_contourAddSideIndex = place.side;
        hub->CreateComponent();
        const std::vector<PartCut> holes = HoleCuts(*hub->GetGraphService()->Document());
        ASSERT_EQ(holes.size(), 1u);
        // The box of a hole on the round wall reaches into the wall's bow.
        EXPECT_LT(holes[0].centre.Distance(place.centre), 0.5);
    }

    para.m_enableContourArray = true;
    para.m_contourXRotateAngle = 0;
    para.m_contourAddSideIndex = 1;
    para.m_contourArrayBNumber = 4;
    para.m_contourArrayBOffsetAngle = 90;
    para.m_contourArrayXNumber = 2;
    para.m_contourArrayXOffset = 20;
    para.m_contourArrayYNumber = 3;
    para.m_contourArrayYOffset = 20;
    for (const auto &array : {std::pair<int, size_t>{0, 4}, std::pair<int, size_t>{1, 2}}) {
        SCOPED_TRACE(array.first);
        para.m_newPartProfile = array.first;
        hub->CreateComponent();
        for (double y : {LibraryHoleY, LibraryHoleY + 20, LibraryHoleY + 40})
            EXPECT_EQ(HoleCuts(*hub->GetGraphService()->Document(), y).size(), array.second) << y;
    }
}

// The library runs only while the machine is idle, after the save prompt;
// a cancelled library builds nothing.
TEST_F(HubLibraryPart, TheLibraryRunsWhenIdleAfterThePromptAndACancelBuildsNothing)
{
    const struct
    {
        CVMState state;
        bool edited;
        bool runs;
    } cases[] = {
        {VMStateIdle, false, true},      {VMStateBusy, true, true},      {VMStateActionList, true, false},
        {VMStateFifoRunning, false, false}, {VMStatePaused, false, false},
    };
    answers().Reject();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.state);
        CCommandHistory::Instance()->Clear();
        if (c.edited)
            CCommandHistory::Instance()->Push(std::make_shared<ProbeCommand>(widget.get()));
        machine.SetState(c.state);
        const int started = answers().Started();
        const int questions = boxes.Texts().size();
        boxes.Answer({"No"});
        const std::shared_ptr<CTubeDocument> shown = hub->GetGraphService()->Document();
        hub->NewComponent();
        EXPECT_EQ(answers().Started() - started, c.runs ? 1 : 0);
        EXPECT_EQ(boxes.Texts().size() - questions, c.runs && c.edited ? 1 : 0);
        ExpectNothingBuilt(shown, 0, 0);
    }
}

// The library refuses a rectangular wall thicker than its corner radius and
// builds nothing; a wall of 0.05 over no corner passes it (both taken as
// 0.1), but no tube has such a corner.  A part that cannot be built, or
// that keeps no cut, is reported, and neither the part shown, its path nor
// the parts offered change.
TEST_F(HubLibraryPart, AWallThickerThanTheCornerIsRefusedAndAPartThatCannotBeBuiltChangesNothing)
{
    const std::shared_ptr<CTubeDocument> shown = hub->GetGraphService()->Document();
    ChooseInLibrary("Rectangle Tube", {{"(t)Tube Thickness", "3"}, {"(R)Chamfer Radius", "2"}});
    hub->NewComponent();
    EXPECT_TRUE(libraryStayedOpen);
    EXPECT_EQ(boxes.Texts(), QStringList{LibraryWallWarning});
    ExpectNothingBuilt(shown, 0, 0);

    GetSysPara()->m_newPartProfile = 6;
    ChooseInLibrary("Rect Tube Twin Curve", {{"(t)Tube Thickness", "0.05"}, {"(R)Chamfer Radius", "0"}});
    hub->NewComponent();
    EXPECT_FALSE(libraryStayedOpen);
    EXPECT_EQ(GetSysPara()->m_newPartProfile, 1);
    EXPECT_EQ(GetSysPara()->m_libraryEndStyle, 4);
    EXPECT_EQ(GetSysPara()->m_shapeTubeThickness, 0.05);
    EXPECT_EQ(GetSysPara()->m_shapeRectChamferRadius, 0.0);
    EXPECT_EQ(boxes.Texts().mid(1), QStringList{"The tube can not be built from these sizes"});
    ExpectNothingBuilt(shown, 0, 0);

    // A hole larger than the tube takes every cut of the part away, its
    // ends included.
    GetSysPara()->m_shapeRectChamferRadius = LibraryCorner;
    GetSysPara()->m_shapeTubeThickness = LibraryWall;
    ChooseInLibrary("Circle Tube Circle Hole", {{"Contour Shape.(r)Circle Radius", "500"}});
    hub->NewComponent();
    EXPECT_FALSE(libraryStayedOpen);
    EXPECT_EQ(GetSysPara()->m_contourCircleRadius, 500.0);
    EXPECT_EQ(boxes.Texts().mid(2), QStringList{"The part can not be built: no cut of the part is left"});
    ExpectNothingBuilt(shown, 0, 0);
}
