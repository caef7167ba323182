// The hole the hub cuts into the part through the add-contour dialog: its
// refusals, the side count the dialog bounds its side index with, OK that
// makes the rebuilt part current as one undoable "Hole Tube", Cancel, and an
// outline or placement the tube cannot take.

#include "HubFixture.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "TubeFixtures.h"
#include "params/ParaLiveValues.h"
#include "ui/AddContourDlg.h"
#include "ui/CParaItemWidget.h"
#include "UiTestSupport.h"
#include "view/CommandHistory.h"
#include "view/GraphOperateCommand.h"
#include "view/GraphService.h"
#include "vm/CVMState.h"

#include <BRepBuilderAPI_MakeEdge.hxx>

#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <cmath>

namespace {

constexpr double OutlineAllowance = 0.001;
// Along the tube, away from its ends.
constexpr double NewHoleY = 80.0;

class HubAddContour : public HubWithPart
{
protected:
    void SetUp() override
    {
        HubWithPart::SetUp();
        CSysPara &sys = *GetSysPara();
        sys.m_contourCircleRadius = 5.0;
        sys.m_contourRectWidth = 10.0;
        sys.m_contourRectHeight = 6.0;
        sys.m_contourRectChamferRadius = 0.0;
        sys.m_contourRotateAngle = 0.0;
        sys.m_contourHoleThrough = false;
        sys.m_contourHoleDepth = 4.0;
        sys.m_contourHoleRotateAroundX = 0.0;
        sys.m_contourHoleRotateAroundY = 0.0;
        sys.m_contourHoleReverseOffset = 0.0;
        sys.m_contourYLeftDistance = NewHoleY;
        sys.m_contourXRotateAngle = 0.0;
        sys.m_contourXCenterDistance = 0.0;
        sys.m_contourAddSideIndex = 1;
        sys.m_enableContourArray = false;
        sys.m_contourArrayYNumber = 1;
        sys.m_contourArrayBNumber = 1;
        sys.m_contourArrayXNumber = 1;
    }

    // Runs AddContour; the dialog is shown the kind, then the look acts on it.
    void RunDialog(int p_kind, const std::function<void(AddContourDlg &)> &p_look)
    {
        answers().OnDialog([&](QDialog &p_dialog) {
            auto *dialog = qobject_cast<AddContourDlg *>(&p_dialog);
            ASSERT_NE(dialog, nullptr);
            dialog->ShowKind(p_kind);
            p_look(*dialog);
        });
        hub->AddContour();
    }

    // Presses OK; the dialog is closed afterwards if OK left it open.
    static void PressOk(AddContourDlg &p_dialog, bool &p_stayedOpen)
    {
        QPushButton *ok = ButtonNamed(p_dialog, "OK");
        ASSERT_NE(ok, nullptr);
        ok->click();
        p_stayedOpen = p_dialog.isVisible();
        if (p_stayedOpen)
            p_dialog.reject();
    }

    // The groups of the document whose cut path lies round the axial
    // position, with the width of their box across the tube (X).
    static std::vector<double> WidthsAt(const CTubeDocument &p_document, double p_y)
    {
        std::vector<double> widths;
        for (const auto &group : p_document.GetContourGroups()) {
            const Bnd_Box box = group->GetCutPathBox();
            if (box.IsVoid())
                continue;
            const double centre = (box.CornerMin().Y() + box.CornerMax().Y()) / 2.0;
            if (std::abs(centre - p_y) < 0.01)
                widths.push_back(box.CornerMax().X() - box.CornerMin().X());
        }
        return widths;
    }

    // A part of that section, 100 long, whose contours are its two ends.
    void OpenPart(TubeKind p_kind)
    {
        document = MakeBuiltPart(p_kind, 2.0);
        ASSERT_FALSE(document->IsContourListEmpty());
        hub->GetGraphService()->SetDocument(document);
    }
};

} // namespace

// Refused before the dialog: with no contour, on a flat, model or missing
// tube with its box, and, silently, while the machine runs.
TEST_F(HubAddContour, RefusalsComeBeforeTheDialog)
{
    ExpectRefusals(
        {
            {"no contour", [&] { hub->GetGraphService()->SetDocument(std::make_shared<CTubeDocument>()); },
             "Please load graphics before add contour"},
            {"flat part", [&] { document->GetTubeCore().SetType(PlaneTube); }, "This tube do not support add contour"},
            {"model part", [&] { document->GetTubeCore().SetType(RevolutionTube); },
             "This tube do not support add contour"},
            {"no tube", [&] { document->GetTubeCore().SetType(NoneTube); }, "This tube do not support add contour"},
            {"running", [&] { machine.SetState(VMStateFifoRunning); }, QString()},
            {"paused", [&] { machine.SetState(VMStatePaused); }, QString()},
        },
        [this] { hub->AddContour(); });
}

// Which tubes the dialog opens for (the idle states, every section below
// the flat part) and the side index it then accepts: 1 up to the number of
// curves of the tube's outer section.  Round tubes place by angle and have
// no side index.
TEST_F(HubAddContour, TheDialogBoundsTheSideIndexByTheOuterSection)
{
    struct Case
    {
        const char *what;
        TubeKind kind;
        int state;
        bool bySide;
    };
    const Case cases[] = {
        {"rectangle, idle", TubeKind::Rectangle, VMStateIdle, true},
        {"obround, state 1", TubeKind::Obround, 1, true},
        {"round", TubeKind::Round, VMStateIdle, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OpenPart(c.kind);
        machine.SetState(c.state);
        const int sides = document->GetTubeCore().Wire2d().CurveCount();
        ASSERT_GE(sides, 1);
        const int started = answers().Started();
        bool hasSideIndex = false;
        std::vector<int> stored;
        RunDialog(0, [&](AddContourDlg &p_dialog) {
            // Typing beyond the side count is refused, the count itself taken.
            auto *edit = p_dialog.PlacementPage(0)->findChild<QLineEdit *>("Contour Position.Add Side Index");
            hasSideIndex = edit != nullptr;
            if (edit) {
                for (int value : {sides + 1, sides}) {
                    GetSysPara()->m_contourAddSideIndex = 1;
                    RetypeAndFinish(edit, QString::number(value), Qt::Key_Tab);
                    stored.push_back(GetSysPara()->m_contourAddSideIndex);
                }
            }
            p_dialog.reject();
        });
        EXPECT_EQ(answers().Started(), started + 1);
        EXPECT_EQ(hasSideIndex, c.bySide);
        if (c.bySide) {
            EXPECT_EQ(stored, (std::vector<int>{1, sides}));
        }
        EXPECT_EQ(hub->GetGraphService()->Document(), document);
    }
    machine.SetState(VMStateIdle);
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
}

// The dialog stores each edit at once: typing 190 into the angle of
// -180 to 180 that held 5 passes 1 and 19 on its way, and the refused text
// gives the field and the store the 5 of before the edit, not the 19.
TEST_F(HubAddContour, ARefusedAngleGivesBackTheAngleOfBeforeTheEdit)
{
    OpenPart(TubeKind::Round);
    GetSysPara()->m_contourXRotateAngle = 5.0;
    QString shown;
    double stored = 0.0;
    double storedOnTheWay = 0.0;
    RunDialog(0, [&](AddContourDlg &p_dialog) {
        auto *edit = p_dialog.PlacementPage(0)->findChild<QLineEdit *>("Contour Position.X Direction Rotate Angle");
        ASSERT_NE(edit, nullptr);
        RetypeAndFinish(edit, "19", Qt::Key_Tab);
        storedOnTheWay = GetSysPara()->m_contourXRotateAngle;
        RetypeAndFinish(edit, "5", Qt::Key_Tab);
        RetypeAndFinish(edit, "190", Qt::Key_Tab);
        shown = edit->text();
        stored = GetSysPara()->m_contourXRotateAngle;
        p_dialog.reject();
    });
    EXPECT_EQ(storedOnTheWay, 19.0);
    EXPECT_EQ(shown, "5");
    EXPECT_EQ(stored, 5.0);
    EXPECT_EQ(boxes.Texts(), QStringList{"Input value is not between (-180.0 - 180.0)"});
    EXPECT_EQ(hub->GetGraphService()->Document(), document);
}

// OK cuts the outline of the shown kind at the placement of the live values:
// the rebuilt part is current, recorded as one "Hole Tube", and one Undo
// brings the part of before back.
TEST_F(HubAddContour, OkMakesThePartWithTheHoleCurrentAsOneUndoableEdit)
{
    struct Case
    {
        const char *what;
        TubeKind kind;
        int outlineKind;
        double width; // across the tube
    };
    const Case cases[] = {
        {"circle on a round tube", TubeKind::Round, 0, 10.0 + 2 * OutlineAllowance},
        {"rectangle on the top side", TubeKind::Rectangle, 1, 10.0 + OutlineAllowance},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        CCommandHistory::Instance()->Clear();
        OpenPart(c.kind);
        const auto before = document;
        const size_t groupsBefore = before->GetContourGroups().size();
        bool stayedOpen = true;
        RunDialog(c.outlineKind, [&](AddContourDlg &p_dialog) { PressOk(p_dialog, stayedOpen); });
        EXPECT_FALSE(stayedOpen);
        EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join(", ").toStdString();

        const auto part = hub->GetGraphService()->Document();
        ASSERT_NE(part, before);
        EXPECT_EQ(part->GetContourGroups().size(), groupsBefore + 1);
        const std::vector<double> widths = WidthsAt(*part, NewHoleY);
        ASSERT_EQ(widths.size(), 1u);
        EXPECT_NEAR(widths.front(), c.width, 0.05);
        EXPECT_EQ(before->GetContourGroups().size(), groupsBefore);

        CCommandHistory &history = *CCommandHistory::Instance();
        ASSERT_EQ(history.Count(), 1);
        const auto recorded = history.Entry(history.Current());
        EXPECT_EQ(recorded->CommandId(), HoleTubeCmdId);
        EXPECT_EQ(recorded->Name(), "Hole Tube");
        hub->Undo();
        EXPECT_EQ(hub->GetGraphService()->Document(), before);
        hub->Redo();
        EXPECT_EQ(hub->GetGraphService()->Document(), part);
    }
}

// A part opened from a ".tbf" whose body holds none of its cuts (a slit
// drawn on a round tube): OK adds the hole and keeps every contour the file
// had, and Undo shows the opened part again.
TEST_F(HubAddContour, OkOnAnOpenedPartKeepsTheContoursItsBodyDoesNotHold)
{
    CCommandHistory::Instance()->Clear();
    const auto drawn = MakeBuiltPart(TubeKind::Round, 2.0);
    const double top = TopZ(TubeKind::Round);
    CTubeEdgeList slit;
    slit.Append(PathSegment(BRepBuilderAPI_MakeEdge(gp_Pnt(0, 30, top), gp_Pnt(0, 60, top)).Edge()));
    slit.UpdateLengths();
    ASSERT_TRUE(drawn->CreateGroupFromEdges(slit));
    QTemporaryDir folder;
    const QString path = folder.filePath("round.tbf");
    drawn->SaveToFile(path.toStdString());
    ASSERT_TRUE(hub->OpenFile(path));
    const auto opened = hub->GetGraphService()->Document();
    const size_t groupsBefore = opened->GetContourGroups().size();
    ASSERT_EQ(groupsBefore, drawn->GetContourGroups().size());

    bool stayedOpen = true;
    RunDialog(0, [&](AddContourDlg &p_dialog) { PressOk(p_dialog, stayedOpen); });
    EXPECT_FALSE(stayedOpen);
    const auto part = hub->GetGraphService()->Document();
    ASSERT_NE(part, opened);
    EXPECT_EQ(part->GetContourGroups().size(), groupsBefore + 1);
    EXPECT_EQ(WidthsAt(*part, 45.0).size(), 1u) << "the slit is kept";
    EXPECT_EQ(WidthsAt(*part, NewHoleY).size(), 1u) << "the hole is added";
    hub->Undo();
    EXPECT_EQ(hub->GetGraphService()->Document(), opened);
    CCommandHistory::Instance()->Clear();
}

// Cancel, an outline that comes out empty and holes the tube cannot take
// all keep the part and the history; only the last says why, and OK leaves
// the dialog open for both failures.
TEST_F(HubAddContour, CancelAndOutlinesOrPlacementsTheTubeCannotTakeKeepThePart)
{
    struct Case
    {
        const char *what;
        std::function<void()> arrange;
        bool ok;
        QStringList boxes;
    };
    const Case cases[] = {
        {"cancel", [] {}, false, {}},
        // A corner wider than the rectangle leaves no outline.
        {"empty outline", [] { GetSysPara()->m_contourRectChamferRadius = 3.0; GetSysPara()->m_contourRectWidth = 4.0; },
         true, {}},
        {"no side of that index", [] { GetSysPara()->m_contourAddSideIndex = 99; }, true,
         {"The contour could not be added: TubeHoleMaker: no position of the hole lies on the tube."}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        GetSysPara()->m_contourRectWidth = 10.0;
        GetSysPara()->m_contourRectChamferRadius = 0.0;
        GetSysPara()->m_contourAddSideIndex = 1;
        OpenPart(TubeKind::Rectangle);
        c.arrange();
        const int boxesBefore = boxes.Texts().size();
        bool stayedOpen = false;
        RunDialog(1, [&](AddContourDlg &p_dialog) {
            if (c.ok) {
                PressOk(p_dialog, stayedOpen);
            } else {
                QPushButton *cancel = ButtonNamed(p_dialog, "Cancel");
                ASSERT_NE(cancel, nullptr);
                cancel->click();
            }
        });
        EXPECT_EQ(stayedOpen, c.ok);
        EXPECT_EQ(boxes.Texts().mid(boxesBefore), c.boxes);
        EXPECT_EQ(hub->GetGraphService()->Document(), document);
        EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
    }
}
