/*
 * Checks how the machine shown in the view marks finished items, laser state and tube rotation,
 * and that a simulated plan drives it to the end. The machine cases start from a cleared machine
 * displaying the fixture's document, and then read colours from the presentations' attributes or
 * from rendered pictures. The last case uses the plain view fixture instead, because it brings its
 * own plan document and lets the simulator move the machine.
 */
#include "ViewFixture.h"

#include "DispatchFixture.h"
#include "PlanDocumentFixture.h"
#include "WaitFor.h"

#include "Graph/TubeContour.h"
#include "Graph/TubeEdgeListInteractiveObject.h"
#include "geometry/ColorNumber.h"
#include "nc/Simulator.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "view/TubeMachine.h"

#include <AIS_InteractiveContext.hxx>
#include <Bnd_Box.hxx>
#include <Image_AlienPixMap.hxx>
#include <Prs3d_LineAspect.hxx>
#include <V3d_View.hxx>
#include <gp_Quaternion.hxx>

#include <cmath>

namespace {

const Quantity_Color ContourGreen(0.0, 1.0, 0.0, Quantity_TOC_RGB);

// The mean picture row (0 at the top, as the picture is read) of the pixels of the colour; -1 when none.
double MeanRowOf(const Image_PixMap &p_image, const Quantity_Color &p_colour)
{
    double rows = 0.0;
    int count = 0;
    for (int row = 0; row < int(p_image.SizeY()); ++row) {
        for (int col = 0; col < int(p_image.SizeX()); ++col) {
            // The tolerance admits slightly shaded green but leaves out pixels blended strongly
            // with the background.
            if (p_image.PixelColor(col, row).GetRGB().Distance(p_colour) > 0.1)
                continue;
            rows += row;
            ++count;
        }
    }
    // No real mean is negative, so -1 cannot be mistaken for a row, and the callers' check for a
    // value above 0 catches a picture without the colour.
    return count == 0 ? -1.0 : rows / count;
}

Quantity_Color WireColour(const opencascade::handle<AIS_InteractiveObject> &p_object)
{
    return p_object->Attributes()->WireAspect()->Aspect()->Color();
}

class MachineTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        ShowTubeWithContours();
        machine = service->TubeMachine();
        machine->Clear();
        machine->DisplayDocument();
    }

    std::shared_ptr<CTubeMachine> machine;
};

} // namespace

TEST_F(MachineTest, MovingBackToAnEarlierItemUnfinishesTheLaterOnes)
{
    // The items follow the tube: the single rectangle at y 20, the parent at y 40 and the child at
    // y 60.
    ItemContourMap items;
    items[1] = {document->FindContourPtr(single)};
    items[2] = {document->FindContourPtr(parent)};
    items[3] = {document->FindContourPtr(child)};
    machine->SetItemContours(items, true);
    machine->SetCurrentItem(1);
    machine->SetCurrentItem(2);
    machine->SetCurrentItem(3);
    // Item 3 is current and so not yet finished. The set also holds -1, which is no key of the
    // items above, so every expected set has to list it.
    EXPECT_EQ(machine->FinishedItems(), (std::set<int>{-1, 1, 2}));
    const Quantity_Color finished = ColorFromNumber(CTubeMachine::FinishedColour);
    EXPECT_LT(WireColour(parent->EdgesPresentation()).Distance(finished), 1e-6);
    EXPECT_GT(WireColour(child->EdgesPresentation()).Distance(finished), 1e-3);

    // Setting the current item again must change nothing. Going back to 2 then takes 2 out of the
    // finished set, leaving -1 and 1.
    machine->SetCurrentItem(3);
    EXPECT_EQ(machine->CurrentItem(), 3);
    machine->SetCurrentItem(2);
    EXPECT_EQ(machine->FinishedItems(), (std::set<int>{-1, 1}));
    EXPECT_EQ(machine->CurrentItem(), 2);
    machine->MarkAllItemsDone();
    EXPECT_EQ(machine->FinishedItems(), (std::set<int>{-1, 1, 2, 3}));
    EXPECT_LT(WireColour(child->EdgesPresentation()).Distance(finished), 1e-6);
}

TEST_F(MachineTest, NothingCanBePickedWhileTheMachineIsShown)
{
    // This is the middle of the parent's front edge, a spot where a contour is drawn. The last
    // check shows that the contour is still displayed, so the missing pick is not due to a hidden
    // object.
    const QPoint onParent = PixelOf(gp_Pnt(0, 40, 20));
    Click(onParent);
    EXPECT_FALSE(widget->Context()->HasDetected());
    EXPECT_TRUE(widget->SelectedContours().empty());
    EXPECT_TRUE(widget->Context()->IsDisplayed(parent->EdgesPresentation()));
}

TEST_F(MachineTest, TheHeadShowsTheLaserState)
{
    const Quantity_Color fresh = ColorFromNumber(CTubeMachine::NewHeadColour);
    EXPECT_LT(WireColour(machine->HeadMarker()).Distance(fresh), 1e-6);
    machine->SetLaserOn(true);
    EXPECT_TRUE(machine->IsLaserLit());
    EXPECT_LT(WireColour(machine->HeadMarker()).Distance(ColorFromNumber(ITubeMachine::HeadColourLit)),
              1e-6);
    machine->SetLaserOn(false, false);
    EXPECT_LT(WireColour(machine->HeadMarker()).Distance(ColorFromNumber(ITubeMachine::HeadColourDark)),
              1e-6);
}

TEST_F(MachineTest, APosedRunTurnsTheTubeAboutItsFrame)
{
    CAxisCoord origin;
    CAxisCoord center;
    center[CAxisCoord::X] = 0.0;
    machine->SetMachinePosition({origin, center, document->GetAxis()});
    const opencascade::handle<V3d_View> &view = widget->View();
    // The tube runs along Y, so this view looks along its axis and height in the picture stands
    // for Z.
    view->SetProj(V3d_Yneg);
    // The whole section, whichever way it is turned, centred in the picture.
    Bnd_Box section;
    // The 60 x 40 section has its corners at most sqrt(30² + 20²), about 36.1, from the axis, so a
    // half width of 40 holds it at any angle. The box is symmetric about the axis, which puts the
    // axis at the middle row, 150 of 300.
    section.Update(-40, 0, -40, 40, 100, 40);
    view->FitAll(section, 0.1, false);
    Image_AlienPixMap upright;
    ASSERT_TRUE(view->ToPixMap(upright, ViewWidth, ViewHeight));
    const double uprightRow = MeanRowOf(upright, ContourGreen);
    ASSERT_GT(uprightRow, 0.0);
    EXPECT_LT(uprightRow, ViewHeight / 2.0) << "the contours lie on the top wall";

    CAxisCoord turned = machine->GetCurrentPosition();
    turned[CAxisCoord::A] = M_PI;
    machine->SetCurrentPosition(turned, true);
    const gp_Trsf location = parent->EdgesPresentation()->LocalTransformation();
    // The turning centre lies on the tube's own axis, so a pure rotation is expected with no
    // shift.
    EXPECT_LT(location.TranslationPart().Modulus(), 1e-9);
    // A half turn is the same in either direction, so the sign of the angle is ignored.
    EXPECT_NEAR(std::abs(location.GetRotation().GetRotationAngle()), M_PI, 1e-9);
    Image_AlienPixMap posed;
    ASSERT_TRUE(view->ToPixMap(posed, ViewWidth, ViewHeight));
    const double posedRow = MeanRowOf(posed, ContourGreen);
    ASSERT_GT(posedRow, 0.0);
    EXPECT_GT(posedRow, ViewHeight / 2.0) << "turned half a revolution, they lie below the axis";
    // The two rows must mirror each other about the middle: contours at row 100 when upright
    // belong near row 200 after the half turn, give or take 5 rows.
    EXPECT_NEAR(posedRow - ViewHeight / 2.0, ViewHeight / 2.0 - uprightRow, 5.0);
}

TEST_F(ViewTest, TheSimulatorPlaysARealPlanOnTheShownMachine)
{
    DispatchParameters dispatchParameters;
    SetSimulatedPlanMachine();
    CSysPara &sys = *GetRawSysPara();
    const bool onlySelected = sys.m_onlyProcessSelectGraphics;
    sys.m_onlyProcessSelectGraphics = false;

    auto plan = MakePlanDocument(1300);
    // The two rectangles lie far apart on the 1300 long tube, at y 10 and y 900, so the run has to
    // cover a long stretch between them.
    const auto first = AddTopRectangle(*plan, 10, 10, 1);
    const auto second = AddTopRectangle(*plan, 900, 10, 2);
    service->SetDocument(plan);
    const std::shared_ptr<CTubeMachine> machine = service->TubeMachine();
    CSimulator &simulator = service->Simulator();
    ASSERT_TRUE(simulator.Start(machine));
    const Quantity_Color finished = ColorFromNumber(CTubeMachine::FinishedColour);
    // The colour is read anew at each call, so the wait below sees the change as soon as the run
    // makes it.
    const auto isFinished = [&](const std::shared_ptr<CContourGroup> &p_group) {
        return WireColour(p_group->GetParent()->EdgesPresentation()).Distance(finished) < 1e-6;
    };
    // The run ends with every item finished: both contours take the finished colour.
    EXPECT_TRUE(WaitFor([&] { return isFinished(first) && isFinished(second); }, 600000));
    EXPECT_FALSE(machine->FinishedItems().empty());
    EXPECT_FALSE(widget->Context()->HasDetected());
    // The simulator is stopped before the parameter is put back, so the run does not see the
    // setting change under it.
    simulator.Stop();
    sys.m_onlyProcessSelectGraphics = onlySelected;
}
