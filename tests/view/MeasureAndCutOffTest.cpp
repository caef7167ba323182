// The rulers and the cut-off command on the real view: measured lengths
// against their closed-form values, the measure label, the cut-off's plane
// cases and its preview.

#include "EditCommandTest.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "ScopedRegistration.h"
#include "ScreenshotCheck.h"
#include "TubeFixtures.h"
#include "arvola/SettingsRegistry.h"
#include "geometry/ColorNumber.h"
#include "geometry/EdgeCurveHelpers.h"
#include "view/CommandHistory.h"
#include "view/CutContourCmd.h"
#include "view/FlatRulerCmd.h"
#include "view/MeasureValueFormat.h"
#include "view/RulerCmd.h"

#include <AIS_TextLabel.hxx>
#include <Image_AlienPixMap.hxx>
#include <TCollection_AsciiString.hxx>
#include <V3d_View.hxx>
#include <AIS_InteractiveContext.hxx>

#include <cmath>

namespace {

struct FormatCase
{
    double value;
    const char *text;
};

class MeasureFormat : public ::testing::TestWithParam<FormatCase>
{
};

class MeasureAndCutOff : public EditCommandTest
{
protected:
    // The label the rulers left in the view, as text.
    std::string MeasureLabelText() const
    {
        const opencascade::handle<AIS_TextLabel> &label = widget->GetMeasureText();
        if (label.IsNull())
            return {};
        return TCollection_AsciiString(label->Text()).ToCString();
    }

    // Both ends of the first edge of a contour.
    static std::pair<gp_Pnt, gp_Pnt> FirstEdgeEnds(const CTubeContour &p_contour)
    {
        const TopoDS_Edge edge = p_contour.EdgeList().EdgeAt(0);
        return {EdgeStartPoint(edge), EdgeEndPoint(edge)};
    }

    // The point of the view ray through the pixel nearest to the origin,
    // where the cut-off tool places its section.
    double TubePositionUnder(const QPoint &p_pixel) const
    {
        Standard_Real x = 0, y = 0, z = 0, dx = 0, dy = 0, dz = 0;
        widget->View()->ConvertWithProj(p_pixel.x(), p_pixel.y(), x, y, z, dx, dy, dz);
        const gp_Vec onRay(x, y, z);
        const gp_Vec along = gp_Vec(dx, dy, dz).Normalized();
        return (onRay - along * onRay.Dot(along)).Y();
    }

    std::shared_ptr<CCutContourCmd> CutAtPlane(const gp_Pnt &p_point, const gp_Dir &p_normal)
    {
        auto command = std::make_shared<CCutContourCmd>(widget.get(), true, gp_Ax1(p_point, p_normal));
        widget->SetGraphOperateCmd(command);
        return command;
    }

    // The Y extent of the contours of a group.
    static double YExtentOf(const CContourGroup &p_group)
    {
        const Bnd_Box box = p_group.GetBox();
        return box.CornerMax().Y() - box.CornerMin().Y();
    }

    QImage RenderedView() const
    {
        Image_AlienPixMap pixels;
        widget->View()->ToPixMap(pixels, ViewWidth, ViewHeight);
        QImage image(ViewWidth, ViewHeight, QImage::Format_RGB32);
        for (int row = 0; row < ViewHeight; ++row) {
            for (int col = 0; col < ViewWidth; ++col) {
                const Quantity_Color colour = pixels.PixelColor(col, row).GetRGB();
                image.setPixelColor(col, row,
                                    QColor::fromRgbF(colour.Red(), colour.Green(), colour.Blue()));
            }
        }
        return image;
    }

    static int PixelsNear(const QImage &p_image, const QRect &p_area, const Quantity_Color &p_colour)
    {
        // The rendered picture holds the colours as the screen shows them.
        Standard_Real red = 0, green = 0, blue = 0;
        p_colour.Values(red, green, blue, Quantity_TOC_sRGB);
        const QColor wanted = QColor::fromRgbF(red, green, blue);
        int count = 0;
        for (int row = p_area.top(); row <= p_area.bottom(); ++row) {
            for (int col = p_area.left(); col <= p_area.right(); ++col) {
                const QColor c = p_image.pixelColor(col, row);
                count += std::abs(c.red() - wanted.red()) + std::abs(c.green() - wanted.green()) +
                             std::abs(c.blue() - wanted.blue()) <
                         60;
            }
        }
        return count;
    }
};

} // namespace

TEST_P(MeasureFormat, PrintsFourDecimalsAtMostWithoutTrailingZeros)
{
    EXPECT_EQ(FormatMeasureValue(GetParam().value), QString(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Values, MeasureFormat,
                         ::testing::Values(FormatCase{12.5, "12.5"}, FormatCase{3.0, "3"},
                                           FormatCase{0.12345, "0.1235"}, FormatCase{100.0, "100"},
                                           FormatCase{5.25, "5.25"}, FormatCase{7.0, "7"},
                                           FormatCase{-2.5, "-2.5"}));

TEST_F(MeasureAndCutOff, TwoClicksOnOnePointMeasureZero)
{
    ShowTubeWithContours();
    const gp_Pnt corner = FirstEdgeEnds(*parent).first;
    Start(std::make_shared<CRulerCmd>(widget.get()));
    ClickAt(corner);
    ClickAt(corner);
    EXPECT_EQ(MeasureLabelText(), "Measure Results 0 mm");
    EXPECT_EQ(MessagesWith("X: ").back(), "X: 0, Y: 0, Z: 0, Length: 0");
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
    EXPECT_EQ(widget->GetGraphOperateCmd()->CommandId(), RulerCmdId);
}

TEST_F(MeasureAndCutOff, TheRulerMeasuresADiagonalOfARectangleOnTheRectangleTube)
{
    ShowTubeWithContours();
    // The parent is the rectangle from (-10, 40) to (10, 50) on the top wall (z 20).
    Start(std::make_shared<CRulerCmd>(widget.get()));
    ClickAt(gp_Pnt(-10, 40, 20));
    ClickAt(gp_Pnt(10, 50, 20));
    EXPECT_EQ(MessagesWith("Selected Point: "),
              (std::vector<QString>{"Selected Point: (-10, 40, 20)", "Selected Point: (10, 50, 20)"}));
    const QString length = FormatMeasureValue(std::sqrt(20.0 * 20.0 + 10.0 * 10.0));
    ASSERT_EQ(length, "22.3607");
    EXPECT_EQ(MessagesWith("X: ").back(), "X: 20, Y: 10, Z: 0, Length: " + length);
    EXPECT_EQ(MeasureLabelText(), ("Measure Results " + length + " mm").toStdString());

    // A second measurement replaces the label: one label only.
    const opencascade::handle<AIS_TextLabel> first = widget->GetMeasureText();
    ClickAt(gp_Pnt(-10, 40, 20));
    ClickAt(gp_Pnt(10, 40, 20));
    EXPECT_EQ(MeasureLabelText(), "Measure Results 20 mm");
    EXPECT_FALSE(widget->Context()->IsDisplayed(first));
    EXPECT_TRUE(widget->Context()->IsDisplayed(widget->GetMeasureText()));
    Key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 0) << "measurements are never recorded";
}

TEST_F(MeasureAndCutOff, ARubberLineFollowsTheCursorFromTheFirstPointUntilTheSecond)
{
    ShowTubeWithContours();
    const auto shownShapes = [this] {
        AIS_ListOfInteractive shown;
        widget->Context()->DisplayedObjects(AIS_KOI_Shape, -1, shown);
        return shown.Size();
    };
    const int before = shownShapes();
    Start(std::make_shared<CRulerCmd>(widget.get()));
    Hover(PixelOf(gp_Pnt(0, 90, 20)));
    EXPECT_EQ(shownShapes(), before) << "no line before the first point";
    ClickAt(gp_Pnt(-10, 40, 20));
    Hover(PixelOf(gp_Pnt(0, 90, 20)));
    Hover(PixelOf(gp_Pnt(5, 95, 20)));
    EXPECT_EQ(shownShapes(), before + 1) << "one line, moved with the cursor";
    ClickAt(gp_Pnt(10, 50, 20));
    EXPECT_EQ(shownShapes(), before);
}

TEST_F(MeasureAndCutOff, TheRulerMeasuresTheDistanceOfTwoCutOffRingsOnTheRoundTube)
{
    document = MakeTubeDocument(TubeKind::Round, 2.0);
    const auto near = document->AddCutOffGroup(20.0);
    const auto far = document->AddCutOffGroup(70.0);
    service->SetDocument(document);
    widget->View()->Redraw();
    Start(std::make_shared<CRulerCmd>(widget.get()));
    // The seam of each ring, the same point of the section 50 apart.
    ClickAt(FirstEdgeEnds(*near->GetParent()).first);
    ClickAt(FirstEdgeEnds(*far->GetParent()).first);
    EXPECT_EQ(MeasureLabelText(), "Measure Results 50 mm");
}

TEST_F(MeasureAndCutOff, ARulerClickBesideEveryContourTakesNoPoint)
{
    ShowTubeWithContours();
    Start(std::make_shared<CRulerCmd>(widget.get()));
    ClickAt(gp_Pnt(25, 90, 20));
    EXPECT_TRUE(MessagesWith("Selected Point: ").empty());
    ClickAt(gp_Pnt(-10, 40, 20));
    ClickAt(gp_Pnt(25, 90, 20));
    ClickAt(gp_Pnt(10, 40, 20));
    EXPECT_EQ(MeasureLabelText(), "Measure Results 20 mm");
}

TEST_F(MeasureAndCutOff, ThePlaneRulerTakesEveryClickOnTheViewPlane)
{
    ShowTubeWithContours();
    // The plane view the tool is made for: from above, where a pixel's X and
    // Y do not depend on the depth the view shows.
    widget->View()->SetProj(V3d_Zpos);
    Start(MakeFlatRulerCmd(widget.get()));
    const QPoint first(100, 150);
    const QPoint second(300, 150);
    Click(first);
    Click(second);

    // 200 pixels across the view, from above.
    const QString label = QString::fromStdString(MeasureLabelText());
    ASSERT_TRUE(label.startsWith("Measure Results ") && label.endsWith(" mm")) << label.toStdString();
    EXPECT_NEAR(label.section(' ', 2, 2).toDouble(), widget->View()->Convert(200), 2e-4);
    EXPECT_NE(dynamic_cast<CFlatRulerCmd *>(widget->GetGraphOperateCmd().get()), nullptr);
}

TEST_F(MeasureAndCutOff, APlaneAlongTheTubeAxisAddsNothingButIsRecorded)
{
    ShowTubeWithContours();
    const size_t groups = document->GetContourGroups().size();
    auto command = CutAtPlane(gp_Pnt(0, 50, 0), gp_Dir(1, 0, 0));
    EXPECT_EQ(command->CutGroup(), nullptr);
    EXPECT_EQ(document->GetContourGroups().size(), groups);
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 1);
    // Within 0.001 of square to the axis counts as along it.
    auto nearly = CutAtPlane(gp_Pnt(0, 50, 0), gp_Dir(std::cos(0.0005), std::sin(0.0005), 0));
    EXPECT_EQ(nearly->CutGroup(), nullptr);
}

TEST_F(MeasureAndCutOff, ATiltedCutOffIsTheWholeSlantedSectionWhateverTheTilt)
{
    ShowTubeWithContours();
    double lastHalfLength = 0.0;
    double lastLength = 0.0;
    for (const double tilt : {0.0, 0.3, 0.7, 1.2}) {
        SCOPED_TRACE(tilt);
        // Turned about X: the 40 high section spans 40 tan(tilt) along the axis.
        auto command = CutAtPlane(gp_Pnt(0, 85, 0), gp_Dir(0, -std::cos(tilt), std::sin(tilt)));
        ASSERT_NE(command->CutGroup(), nullptr);
        const CContourGroup &cut = *command->CutGroup();
        EXPECT_TRUE(cut.IsCutOff());
        EXPECT_TRUE(cut.GetParent()->IsClosed());
        EXPECT_NEAR(YExtentOf(cut), 40.0 * std::tan(tilt), 1e-3);
        // The walls along X stay as they are, the others grow with the tilt.
        const double length = cut.GetParent()->EdgeList().Length();
        EXPECT_GT(length, lastLength);
        lastLength = length;
        const double half = CutOffPieceHalfLength(std::hypot(20.0, 10.0), tilt);
        EXPECT_GT(half, lastHalfLength) << "the larger the tilt, the longer the piece";
        EXPECT_GE(half, 40.0 * std::tan(tilt) / 2.0 + 10.0);
        lastHalfLength = half;
        Key(Qt::Key_Z, Qt::ControlModifier);
    }
}

TEST_F(MeasureAndCutOff, TheCutOffIsSortedWithTheOperatorsSortSettings)
{
    struct
    {
        int sortType;
        bool bySurface;
    } settings{0, false};
    ScopedRegistration<void> registration(
        [&](void *p_on) {
            if (p_on != nullptr)
                RegSortType(&settings.sortType, &settings.bySurface);
            else
                RegSortType(nullptr, nullptr);
        },
        &settings);
    ShowTubeWithContours();
    // From the tube start, the cut-off at the far end comes last; from its end, first.
    auto ascending = CutAtPlane(gp_Pnt(0, 95, 0), gp_Dir(0, -1, 0));
    ASSERT_NE(ascending->CutGroup(), nullptr);
    EXPECT_EQ(ascending->CutGroup()->GetSortID(), 2);
    Key(Qt::Key_Z, Qt::ControlModifier);
    settings.sortType = 1;
    auto descending = CutAtPlane(gp_Pnt(0, 95, 0), gp_Dir(0, -1, 0));
    ASSERT_NE(descending->CutGroup(), nullptr);
    EXPECT_EQ(descending->CutGroup()->GetSortID(), 0);
}

TEST_F(MeasureAndCutOff, TheInteractiveCutOffFollowsTheMouseAndCutsWhereItIsClicked)
{
    ShowTubeWithContours();
    auto command = std::make_shared<CCutContourCmd>(widget.get(), false, gp_Ax1(gp::Origin(), -gp::DY()));
    widget->SetGraphOperateCmd(command);
    EXPECT_EQ(widget->cursor().shape(), Qt::SplitHCursor);
    const QPoint pixel = PixelOf(gp_Pnt(0, 85, 20));
    Click(pixel);
    ASSERT_NE(command->CutGroup(), nullptr);
    const Bnd_Box box = command->CutGroup()->GetBox();
    EXPECT_NEAR((box.CornerMin().Y() + box.CornerMax().Y()) / 2.0, TubePositionUnder(pixel), 1e-3);
    EXPECT_EQ(widget->GetGraphOperateCmd()->CommandId(), EmptyCmdId);
    EXPECT_EQ(widget->cursor().shape(), Qt::ArrowCursor);
}

// The measure label in the lower right corner and the cut-off's section
// preview following the mouse, against the picture the test wrote with
// PELMORA_UPDATE_SCREENSHOTS=1 on the same kind of X server.
TEST_F(MeasureAndCutOff, TheMeasureLabelAndTheCutOffPreviewLookAsTheyDid)
{
    ShowTubeWithContours();
    Start(std::make_shared<CRulerCmd>(widget.get()));
    ClickAt(gp_Pnt(-10, 40, 20));
    ClickAt(gp_Pnt(10, 50, 20));
    Start(std::make_shared<CCutContourCmd>(widget.get(), false, gp_Ax1(gp::Origin(), -gp::DY())));
    const QPoint cursor = PixelOf(gp_Pnt(0, 30, 20));
    Hover(cursor);
    widget->View()->Redraw();
    const QImage picture = RenderedView();

    // The label's text is drawn right of the middle, above the lower edge.
    EXPECT_GT(PixelsNear(picture, QRect(ViewWidth / 2, ViewHeight - 80, ViewWidth / 2 - 20, 60), ColorFromNumber(510)),
              40);
    // The preview: the section outline round the tube at y 85.
    const QPoint preview = PixelOf(gp_Pnt(0, TubePositionUnder(cursor), 20));
    EXPECT_GT(PixelsNear(picture, QRect(preview - QPoint(40, 10), QSize(80, 20)), ColorFromNumber(27)), 20);
    EXPECT_TRUE(MatchesReferencePicture(
        picture, QStringLiteral(PELMORA_TEST_DATA_DIR "/view/measure_label_and_cut_off_preview.png"),
        QStringLiteral("measure_label_and_cut_off_preview"), {24, 0.02}));
}
