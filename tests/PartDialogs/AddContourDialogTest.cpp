// The add-contour dialog on a round and a rectangular tube, driven as the
// operator drives it: its kind pages with their placement entries, the side
// index bounded by the section, the previews, and the holes OK cuts, read
// back from the document it builds; a drawing chosen for the Custom kind
// and a damaged one.

#include "FileDialogTestSupport.h"
#include "WaitForExposed.h"
#include "PreviewTestSupport.h"
#include "ScopedLiveParameters.h"
#include "UiTestSupport.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "geometry/ColorNumber.h"
#include "import/TubeBuilder.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "ui/AddContourDlg.h"
#include "ui/CDxfPreviewDlg.h"
#include "ui/CParaItemWidget.h"
#include "view/CommandHistory.h"
#include "view/Graph3DWidget.h"
#include "view/GraphOperateCommand.h"
#include "view/GraphService.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_ListOfInteractive.hxx>
#include <AIS_Shape.hxx>
#include <BRepAdaptor_Curve.hxx>
#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSet>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <set>
#include <utility>

namespace {

constexpr double OutlineAllowance = 0.001;
constexpr int CutterColour = 412;
// Along the tube, away from its ends (which are contours of their own).
constexpr double HoleY = 80.0;
const char *const SlotDrawing = PELMORA_TEST_DATA_DIR "/import/hole_slot_24x12.dxf";

enum class Tube { Round, Rectangle };

// What a new hole group is: where its box centre lies and how large the box is.
struct Hole
{
    gp_XYZ centre;
    gp_XYZ size;
};

class AddContourDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BuildManualParaIndex();
        CCommandHistory::Instance()->Clear();
        CSysPara &s = *GetSysPara();
        s.m_contourCircleRadius = 3.0;
        s.m_contourRectWidth = 10.0;
        s.m_contourRectHeight = 6.0;
        s.m_contourRectChamferRadius = 0.0;
        s.m_contourObroundWidth = 20.0;
        s.m_contourObroundHeight = 10.0;
        s.m_contourEllipseMajorRadius = 20.0;
        s.m_contourEllipseMinorRadius = 10.0;
        s.m_contourVgrooveWidth = 20.0;
        s.m_contourVgrooveHeight = 10.0;
        s.m_contourReleaseVgrooveHeight = 20.0;
        s.m_contourReleaseVgrooveWidth = 10.0;
        s.m_contourReleaseVgrooveChamferRadius = 1.0;
        s.m_contourReleaseVgrooveGap = 8.0;
        s.m_contourReleaseVgrooveOverallWidth = 50.0;
        s.m_contourReleaseVgrooveAngle = 90.0;
        s.m_contourReleaseVgrooveThickness = 2.0;
        s.m_contourRotateAngle = 0.0;
        s.m_contourHoleThrough = false;
        s.m_contourHoleDepth = 4.0;
        s.m_contourHoleRotateAroundX = 0.0;
        s.m_contourHoleRotateAroundY = 0.0;
        s.m_contourHoleReverseOffset = 0.0;
        s.m_contourYLeftDistance = HoleY;
        s.m_contourXRotateAngle = 0.0;
        s.m_contourXCenterDistance = 0.0;
        s.m_contourAddSideIndex = 1;
        s.m_enableContourArray = false;
        s.m_contourArrayBNumber = 1;
        s.m_contourArrayXNumber = 1;
        s.m_contourArrayYNumber = 1;
        s.m_contourDxfFilePath.clear();
        s.m_contourShapeZoomType = 0;
        s.m_contourShapeFixedLength = 0.0;
    }
    void TearDown() override { CCommandHistory::Instance()->Clear(); }

    // A tube 300 long whose contours are its two ends: round of radius 30,
    // or 60 x 40 with corners of 4; walls of 2.
    void OpenTube(Tube p_tube)
    {
        TubeBuilder builder(300, 0, 0);
        ASSERT_TRUE(p_tube == Tube::Round ? builder.BuildRoundTube(30, 2) : builder.BuildRectTube(60, 40, 4, 2));
        before = std::make_shared<CTubeDocument>();
        builder.BuildDocument(before.get());
        ASSERT_FALSE(before->IsContourListEmpty());
        service.SetDocument(before);
    }

    int Sides() const { return before->GetTubeCore().Wire2d().CurveCount(); }

    // The 1-based index of the side whose middle lies highest: the top.
    int TopSide() const
    {
        const CWire2d &section = before->GetTubeCore().Wire2d();
        int top = 0;
        double highest = -1e9;
        for (int i = 0; i < section.CurveCount(); ++i) {
            const Geom2dAdaptor_Curve curve(section.curves[size_t(i)]);
            const double length = GCPnts_AbscissaPoint::Length(curve);
            const double middle = GCPnts_AbscissaPoint(curve, length / 2, curve.FirstParameter()).Parameter();
            if (curve.Value(middle).Y() > highest) {
                highest = curve.Value(middle).Y();
                top = i + 1;
            }
        }
        return top;
    }

    // The dialog as the hub makes it, shown at the kind's page.
    std::unique_ptr<AddContourDlg> OpenDialog(int p_kind)
    {
        auto dialog = std::make_unique<AddContourDlg>(Sides(), service);
        dialog->show();
        EXPECT_TRUE(WaitForExposed(dialog.get()));
        dialog->ShowKind(p_kind);
        return dialog;
    }

    // The groups the document has beyond the tube's two ends.
    std::vector<std::shared_ptr<CContourGroup>> HoleGroups() const
    {
        std::vector<std::shared_ptr<CContourGroup>> holes;
        for (const auto &group : service.Document()->GetContourGroups()) {
            const Bnd_Box box = group->GetBox();
            // The ends span the whole section at y 0 and 300.
            if (!box.IsVoid() && box.CornerMax().Y() > 1.0 && box.CornerMin().Y() < 299.0)
                holes.push_back(group);
        }
        return holes;
    }

    std::vector<Hole> NewHoles() const
    {
        std::vector<Hole> holes;
        for (const auto &group : HoleGroups()) {
            const Bnd_Box box = group->GetBox();
            holes.push_back({(box.CornerMin().XYZ() + box.CornerMax().XYZ()) / 2.0,
                             box.CornerMax().XYZ() - box.CornerMin().XYZ()});
        }
        return holes;
    }

    // A hole's place round the axis: degrees from +X towards +Z, 0 to 360.
    static double AngleOf(const Hole &p_hole)
    {
        const double degrees = std::atan2(p_hole.centre.Z(), p_hole.centre.X()) * 180.0 / M_PI;
        return degrees < -0.5 ? degrees + 360.0 : degrees;
    }

    // Presses OK; whether the dialog stayed open.
    static bool PressOk(AddContourDlg &p_dialog)
    {
        QPushButton *ok = ButtonNamed(p_dialog, "OK");
        if (ok)
            QTest::mouseClick(ok, Qt::LeftButton);
        return p_dialog.isVisible();
    }

    // The one step OK recorded takes the part back to the tube of before.
    void ExpectOneUndoStepBack()
    {
        CCommandHistory &history = *CCommandHistory::Instance();
        ASSERT_EQ(history.Count(), 1);
        EXPECT_EQ(history.Entry(history.Current())->CommandId(), HoleTubeCmdId);
        const auto part = service.Document();
        history.Undo();
        EXPECT_EQ(service.Document(), before);
        history.Redo();
        EXPECT_EQ(service.Document(), part);
    }

    static std::vector<opencascade::handle<AIS_Shape>> DisplayedShapes(CGraph3DWidget &p_preview)
    {
        AIS_ListOfInteractive shown;
        p_preview.Context()->DisplayedObjects(shown);
        std::vector<opencascade::handle<AIS_Shape>> shapes;
        for (const opencascade::handle<AIS_InteractiveObject> &object : shown) {
            opencascade::handle<AIS_Shape> shape = opencascade::handle<AIS_Shape>::DownCast(object);
            if (!shape.IsNull())
                shapes.push_back(shape);
        }
        return shapes;
    }

    // The cutters the placement preview shows, one a hole.
    static int CutterCount(CGraph3DWidget &p_preview)
    {
        int count = 0;
        for (const auto &shape : DisplayedShapes(p_preview)) {
            Quantity_Color colour;
            shape->Color(colour);
            if (shape->Shape().ShapeType() != TopAbs_EDGE && colour.IsEqual(ColorFromNumber(CutterColour)))
                ++count;
        }
        return count;
    }

    // The outline the shape preview shows (null when none), with its turn
    // about Z in degrees.
    static opencascade::handle<AIS_Shape> ShownOutline(CGraph3DWidget &p_preview, double &p_degrees)
    {
        for (const auto &shape : DisplayedShapes(p_preview)) {
            if (shape->Shape().ShapeType() != TopAbs_WIRE)
                continue;
            gp_XYZ axis;
            double angle = 0.0;
            shape->LocalTransformation().GetRotation(axis, angle);
            p_degrees = angle * 180.0 / M_PI * (axis.Z() < 0 ? -1.0 : 1.0);
            return shape;
        }
        return {};
    }

    static gp_XYZ SizeOf(const TopoDS_Shape &p_shape)
    {
        Bnd_Box box;
        BRepBndLib::Add(p_shape, box, true);
        box.SetGap(0.0);
        return box.CornerMax().XYZ() - box.CornerMin().XYZ();
    }

    ScopedLiveParameters live;
    RecordedBoxes boxes;
    CGraph3DWidget view;
    CGraphService service{&view};
    std::shared_ptr<CTubeDocument> before;
};

} // namespace

// Every kind has its own pages: the sizes of its outline, and the placement
// entries of the tube the dialog opened on, 183-194 by angle round a round
// tube and 195-207 by side on any other.
TEST_F(AddContourDialog, EveryKindPageShowsThePlacementEntriesOfTheTube)
{
    const QStringList kinds = {"Circle", "Rectangle", "Obround", "Elips", "Vgroove", "ReleaseVgroove", "Custom"};
    const int shapeEntries[] = {1, 4, 3, 3, 3, 8, 3};
    struct Case
    {
        Tube tube;
        int first;
        int last;
        const char *absent;
    };
    const Case cases[] = {
        {Tube::Round, 183, 194, "Contour Position.Add Side Index"},
        {Tube::Rectangle, 195, 207, "Contour Position.X Direction Rotate Angle"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.first);
        OpenTube(c.tube);
        const auto dialog = OpenDialog(0);
        auto *list = dialog->findChild<QListWidget *>();
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->count(), kinds.size());
        for (int row = 0; row < kinds.size(); ++row) {
            SCOPED_TRACE(row);
            EXPECT_EQ(list->item(row)->text(), kinds[row]);
            EXPECT_EQ(dialog->ShapePage(row)->ItemCount(), shapeEntries[row]);
            CParaItemWidget *placement = dialog->PlacementPage(row);
            ASSERT_NE(placement, nullptr);
            EXPECT_EQ(placement->ItemCount(), c.last - c.first + 1);
            for (int entry = c.first; entry <= c.last; ++entry)
                EXPECT_NE(placement->findChild<QWidget *>(ManualParaTable[entry].keyText), nullptr) << entry;
            EXPECT_EQ(placement->findChild<QWidget *>(c.absent), nullptr);
        }
        EXPECT_NE(dialog->ShapePreview(), nullptr);
        EXPECT_NE(dialog->PlacementPreview(), nullptr);
        // The Custom page chooses its drawing with a button.
        EXPECT_NE(dialog->ShapePage(6)->findChild<QPushButton *>("Contour Shape.DXF File Path"), nullptr);
    }
}

// The dialog comes up with the two previews it shows and no other view (a
// view is an OpenCASCADE view with a GL context of its own, whose making
// held the dialog back from the screen); every kind chosen afterwards shows
// its outline, of its own sizes, and its hole on the tube in the same two.
TEST_F(AddContourDialog, OpensWithTheTwoPreviewsEveryKindShows)
{
    // The widths across of the outlines set up, each size 0.001 larger (the
    // obround's straight stretch and its round ends), as far as the box of
    // an ellipse comes near; the grooves' are not checked.
    const double widths[] = {6.002, 10.001, 30.002, 40.002, 0.0, 0.0};
    OpenTube(Tube::Rectangle);
    GetSysPara()->m_contourAddSideIndex = TopSide();
    const auto dialog = OpenDialog(0);
    const QList<CGraph3DWidget *> views = dialog->findChildren<CGraph3DWidget *>();
    EXPECT_EQ(views.size(), 2);
    for (int row = 0; row < int(std::size(widths)); ++row) {
        SCOPED_TRACE(row);
        dialog->ShowKind(row);
        const QList<CGraph3DWidget *> now = dialog->findChildren<CGraph3DWidget *>();
        EXPECT_EQ(QSet<CGraph3DWidget *>(now.begin(), now.end()), QSet<CGraph3DWidget *>(views.begin(), views.end()));
        // The outline's preview above, the holes' below.
        std::vector<CGraph3DWidget *> shown;
        std::copy_if(views.begin(), views.end(), std::back_inserter(shown),
                     [](CGraph3DWidget *p_view) { return p_view->isVisible(); });
        ASSERT_EQ(shown.size(), 2u);
        std::sort(shown.begin(), shown.end(), [&](CGraph3DWidget *p_a, CGraph3DWidget *p_b) {
            return p_a->mapTo(dialog.get(), QPoint()).y() < p_b->mapTo(dialog.get(), QPoint()).y();
        });
        double turn = 0.0;
        const auto outline = ShownOutline(*shown[0], turn);
        ASSERT_FALSE(outline.IsNull());
        if (widths[row] > 0.0) {
            EXPECT_NEAR(SizeOf(outline->Shape()).X(), widths[row], 0.01);
        }
        EXPECT_EQ(CutterCount(*shown[1]), 1);
    }
}

// On every kind's page the side index takes 1 up to the number of curves of
// the tube's outer section and refuses one more.
TEST_F(AddContourDialog, TheSideIndexIsLimitedToTheSectionsCurves)
{
    OpenTube(Tube::Rectangle);
    const int sides = Sides();
    ASSERT_EQ(sides, 8);
    const auto dialog = OpenDialog(0);
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        dialog->ShowKind(row);
        auto *edit = dialog->PlacementPage(row)->findChild<QLineEdit *>("Contour Position.Add Side Index");
        ASSERT_NE(edit, nullptr);
        GetSysPara()->m_contourAddSideIndex = 2;
        dialog->ShowKind(row); // the page shows the live value again
        EXPECT_EQ(edit->text(), "2");
        RetypeAndFinish(edit, QString::number(sides + 1), Qt::Key_Tab);
        EXPECT_EQ(GetSysPara()->m_contourAddSideIndex, 2);
        EXPECT_EQ(edit->text(), "2");
        RetypeAndFinish(edit, QString::number(sides), Qt::Key_Tab);
        EXPECT_EQ(GetSysPara()->m_contourAddSideIndex, sides);
    }
    EXPECT_EQ(boxes.Texts().size(), 7);
    EXPECT_EQ(boxes.Texts().value(0), "Input value is not between (1 - 8)");
    EXPECT_EQ(service.Document(), before);
}

// Round a round tube the array turns by its step, the first hole at the
// angle + 90 degrees (the operator's 0 is the top); along the tube it
// repeats every hole at the step.  Without the array one hole is made,
// whatever the counts say.  The preview shows the holes OK then cuts.
TEST_F(AddContourDialog, ArrayRoundARoundTubeStartsAtTheAnglePlus90)
{
    struct Case
    {
        const char *what;
        bool array;
        int aroundCount;
        int alongCount;
        std::set<std::pair<int, int>> holes; // (degrees, y)
    };
    const Case cases[] = {
        {"array off", false, 4, 3, {{120, 80}}},
        {"4 x 90 degrees", true, 4, 1, {{120, 80}, {210, 80}, {300, 80}, {30, 80}}},
        {"2 x 90 degrees by 3 x 20", true, 2, 3, {{120, 80}, {120, 100}, {120, 120}, {210, 80}, {210, 100}, {210, 120}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CCommandHistory::Instance()->Clear();
        OpenTube(Tube::Round);
        CSysPara &s = *GetSysPara();
        s.m_contourXRotateAngle = 30.0;
        s.m_enableContourArray = c.array;
        s.m_contourArrayBNumber = c.aroundCount;
        s.m_contourArrayBOffsetAngle = 90.0;
        s.m_contourArrayYNumber = c.alongCount;
        s.m_contourArrayYOffset = 20.0;
        const auto dialog = OpenDialog(0);
        EXPECT_EQ(CutterCount(*dialog->PlacementPreview()), int(c.holes.size()));
        EXPECT_FALSE(PressOk(*dialog));

        std::set<std::pair<int, int>> made;
        for (const Hole &hole : NewHoles()) {
            made.insert({int(std::lround(AngleOf(hole))) % 360, int(std::lround(hole.centre.Y()))});
            EXPECT_NEAR(hole.centre.Y(), std::round(hole.centre.Y()), 0.01);
        }
        EXPECT_EQ(made, c.holes);
        EXPECT_EQ(NewHoles().size(), c.holes.size());
        ExpectOneUndoStepBack();
    }
}

// A rectangle of 10 x 10 is cut 10.001 x 10.001, its corner radius as given,
// on the side chosen; the document of before comes back with one undo.
TEST_F(AddContourDialog, ATenByTenRectangleIsMadeTenAndAThousandth)
{
    for (const double corner : {0.0, 2.0}) {
        SCOPED_TRACE(corner);
        CCommandHistory::Instance()->Clear();
        OpenTube(Tube::Rectangle);
        CSysPara &s = *GetSysPara();
        s.m_contourRectWidth = 10.0;
        s.m_contourRectHeight = 10.0;
        s.m_contourRectChamferRadius = corner;
        s.m_contourAddSideIndex = TopSide();
        const auto dialog = OpenDialog(1);
        double turn = 99.0;
        const auto outline = ShownOutline(*dialog->ShapePreview(), turn);
        ASSERT_FALSE(outline.IsNull());
        EXPECT_NEAR(SizeOf(outline->Shape()).X(), 10.0 + OutlineAllowance, 1e-6);
        EXPECT_EQ(CutterCount(*dialog->PlacementPreview()), 1);
        EXPECT_FALSE(PressOk(*dialog));

        const std::vector<Hole> holes = NewHoles();
        ASSERT_EQ(holes.size(), 1u);
        EXPECT_NEAR(holes[0].size.X(), 10.0 + OutlineAllowance, 1e-6);
        EXPECT_NEAR(holes[0].size.Y(), 10.0 + OutlineAllowance, 1e-6);
        EXPECT_NEAR(holes[0].size.Z(), 0.0, 1e-6);
        EXPECT_NEAR(holes[0].centre.Y(), HoleY, 1e-6);
        int arcs = 0;
        for (const auto &group : HoleGroups()) {
            for (const auto &contour : group->GetProcessContours()) {
                for (const PathSegment &segment : contour->EdgeList().Segments()) {
                    const BRepAdaptor_Curve curve(segment.Edge());
                    if (curve.GetType() == GeomAbs_Circle) {
                        ++arcs;
                        EXPECT_NEAR(curve.Circle().Radius(), corner, 1e-6);
                    }
                }
            }
        }
        EXPECT_EQ(arcs, corner > 0 ? 4 : 0);
        ExpectOneUndoStepBack();
    }
}

// The angle set on the Rectangle page turns the outline of every kind; the
// page of the kind switched to shows it too.
TEST_F(AddContourDialog, TheRotateAngleOfOneKindTurnsEveryKind)
{
    OpenTube(Tube::Rectangle);
    const auto dialog = OpenDialog(1);
    auto *angle = dialog->ShapePage(1)->findChild<QLineEdit *>("Contour Shape.Rotate Angle");
    ASSERT_NE(angle, nullptr);
    RetypeAndFinish(angle, "30", Qt::Key_Tab);
    EXPECT_EQ(GetSysPara()->m_contourRotateAngle, 30.0);
    for (int row : {1, 2, 3, 4, 5, 0}) {
        SCOPED_TRACE(row);
        dialog->ShowKind(row);
        double turn = 0.0;
        ASSERT_FALSE(ShownOutline(*dialog->ShapePreview(), turn).IsNull());
        EXPECT_NEAR(turn, 30.0, 1e-9);
        auto *shown = dialog->ShapePage(row)->findChild<QLineEdit *>("Contour Shape.Rotate Angle");
        EXPECT_EQ(shown == nullptr, row == 0);
        if (shown) {
            EXPECT_EQ(shown->text(), "30");
        }
    }
    dialog->reject();
    EXPECT_EQ(service.Document(), before);
}

// A side index that no position of the hole fits on: the preview still
// shows one hole, at the side's end; OK says why and keeps the part.
TEST_F(AddContourDialog, APlacementOffTheSideIsShownButNotCut)
{
    OpenTube(Tube::Rectangle);
    GetSysPara()->m_contourAddSideIndex = TopSide();
    GetSysPara()->m_contourXCenterDistance = 500.0;
    const auto dialog = OpenDialog(0);
    EXPECT_EQ(CutterCount(*dialog->PlacementPreview()), 1);
    EXPECT_TRUE(PressOk(*dialog));
    EXPECT_EQ(boxes.Texts(),
              QStringList{"The contour could not be added: TubeHoleMaker: no position of the hole lies on the tube."});
    EXPECT_EQ(service.Document(), before);
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
}

// The Custom kind's drawing is chosen with the page's button in the DXF
// chooser and stored in the item; the slot drawn 24 x 12 away from the
// drawing's origin is cut centred on its place, fitted to a width of 36.
TEST_F(AddContourDialog, ACustomDrawingChosenWithTheButtonIsCutFittedToItsWidth)
{
    QTemporaryDir folder;
    const QString drawing = CopiedFile(SlotDrawing, folder, "Slot 24 x 12.DXF");
    OpenTube(Tube::Rectangle);
    GetSysPara()->m_contourAddSideIndex = TopSide();
    const auto dialog = OpenDialog(6);
    EXPECT_EQ(CutterCount(*dialog->PlacementPreview()), 0) << "no drawing yet";

    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *chooser = qobject_cast<CDxfPreviewDlg *>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        answer.stop();
        Embedded(*chooser)->setDirectory(folder.path());
        TypeAndAccept(*chooser, QFileInfo(drawing).fileName());
    });
    answer.start(10);
    auto *button = dialog->ShapePage(6)->findChild<QPushButton *>("Contour Shape.DXF File Path");
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(GetSysPara()->m_contourDxfFilePath, drawing);
    EXPECT_EQ(button->text().trimmed(), drawing);

    double turn = 99.0;
    const auto outline = ShownOutline(*dialog->ShapePreview(), turn);
    ASSERT_FALSE(outline.IsNull());
    EXPECT_NEAR(SizeOf(outline->Shape()).X(), 24.0, 1e-6);
    EXPECT_NEAR(SizeOf(outline->Shape()).Y(), 12.0, 1e-6);
    EXPECT_EQ(CutterCount(*dialog->PlacementPreview()), 1);

    auto *zoom = dialog->ShapePage(6)->findChild<QComboBox *>("Contour Shape.Shape Zoom Type");
    auto *length = dialog->ShapePage(6)->findChild<QLineEdit *>("Contour Shape.Shape Fixed Length");
    ASSERT_NE(zoom, nullptr);
    ASSERT_NE(length, nullptr);
    zoom->setCurrentIndex(1);
    RetypeAndFinish(length, "36", Qt::Key_Tab);
    EXPECT_EQ(GetSysPara()->m_contourShapeZoomType, 1);
    EXPECT_EQ(GetSysPara()->m_contourShapeFixedLength, 36.0);
    EXPECT_FALSE(PressOk(*dialog));

    const std::vector<Hole> holes = NewHoles();
    ASSERT_EQ(holes.size(), 1u);
    EXPECT_NEAR(holes[0].size.X(), 36.0, 1e-5);
    EXPECT_NEAR(holes[0].size.Y(), 18.0, 1e-5);
    EXPECT_NEAR(holes[0].centre.X(), 0.0, 1e-5);
    EXPECT_NEAR(holes[0].centre.Y(), HoleY, 1e-5);
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(", ").toStdString();
    ExpectOneUndoStepBack();
}

// A damaged drawing gives no outline: nothing is previewed, OK does nothing
// and the dialog stays open.
TEST_F(AddContourDialog, ADamagedDrawingMakesNothing)
{
    QTemporaryDir folder;
    GetSysPara()->m_contourDxfFilePath = TruncatedCopy(SlotDrawing, folder, "damaged.dxf");
    OpenTube(Tube::Rectangle);
    const auto dialog = OpenDialog(6);
    double turn = 0.0;
    EXPECT_TRUE(ShownOutline(*dialog->ShapePreview(), turn).IsNull());
    EXPECT_EQ(CutterCount(*dialog->PlacementPreview()), 0);
    EXPECT_TRUE(PressOk(*dialog));
    EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(", ").toStdString();
    EXPECT_EQ(service.Document(), before);
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
}
