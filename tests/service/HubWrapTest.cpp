// The drawing wrap of the hub: its refusals, the wrapped part recorded as
// "Coat Tube" with every contour of the part before, the progress dialog
// that follows the wrap on its worker thread, Cancel, and wraps that fail or
// throw.  The drawings are the ezdxf fixtures of the import tests, the IGES
// parts those of the import tests' modelling script.

#include "HubFixture.h"
#include "IgesTestSupport.h"

#include "Graph/ContourGroup.h"
#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "Tools/IProgressWatcher.h"
#include "geometry/TubeEdgeList.h"
#include "params/ParaLiveValues.h"
#include "service/CoatTask.h"
#include "view/CommandHistory.h"
#include "view/Graph3DWidget.h"
#include "view/GraphOperateCommand.h"
#include "view/GraphService.h"
#include "vm/CVMState.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_ListOfInteractive.hxx>

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <thread>

namespace {

QString Drawing(const char *p_name)
{
    return QStringLiteral(PELMORA_TEST_DATA_DIR "/import/") + QLatin1String(p_name);
}

QProgressDialog *VisibleCoatDialog()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *progress = qobject_cast<QProgressDialog *>(widget);
            progress && progress->isVisible())
            return progress;
    return nullptr;
}

QPushButton *CancelButton(QProgressDialog &p_dialog)
{
    return p_dialog.findChild<QPushButton *>();
}

// A watcher that holds the wrap's thread once the progress reaches a value,
// until the test lets it go.
class HoldingWatcher : public IProgressWatcher
{
public:
    explicit HoldingWatcher(double p_holdAt)
        : m_holdAt(p_holdAt)
    {}

    void SetProgress(double p_progress) override
    {
        IProgressWatcher::SetProgress(p_progress);
        holdHere();
    }
    void AddProgress(double p_step) override
    {
        IProgressWatcher::AddProgress(p_step);
        holdHere();
    }
    bool Holding() const { return m_held.load() && gate.available() == 0 && m_waiting.load(); }

    QSemaphore gate;

private:
    void holdHere()
    {
        if (Progress() < m_holdAt || m_held.exchange(true))
            return;
        m_waiting.store(true);
        gate.acquire();
        m_waiting.store(false);
    }

    const double m_holdAt;
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_waiting{false};
};

// Looks at the shown progress dialog every millisecond while the hub waits
// in its event loop; gives up (and lets a held wrap go) after the patience.
class DialogWatch
{
public:
    using Look = std::function<void(QProgressDialog &)>;

    explicit DialogWatch(Look p_look)
        : m_look(std::move(p_look))
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (QProgressDialog *dialog = VisibleCoatDialog())
                m_look(*dialog);
            if (m_clock.elapsed() > HubPatienceMs && !gaveUp) {
                gaveUp = true;
                if (onGiveUp)
                    onGiveUp();
            }
        });
        m_clock.start();
        m_timer.start(1);
    }

    std::function<void()> onGiveUp;
    bool gaveUp = false;

private:
    Look m_look;
    QTimer m_timer;
    QElapsedTimer m_clock;
};

class HubWrap : public HubWithPart
{
protected:
    void SetUp() override
    {
        HubWithPart::SetUp();
        CSysPara &para = *GetSysPara();
        para.m_contourWrapDxfFilePath = Drawing("wrap_orientation.dxf");
        para.m_contourWrapXCenterDistance = 0.0;
        para.m_contourWrapYLeftDistance = 70.0;
    }

    static int CoatContours(CTubeDocument &p_document)
    {
        int count = 0;
        for (const auto &contour : p_document.GetAllContours())
            count += contour->IsCoat();
        return count;
    }

    using GroupList = std::vector<std::shared_ptr<CContourGroup>>;

    // The groups of the part that no wrap made.
    static GroupList PartGroups(CTubeDocument &p_document)
    {
        GroupList groups;
        for (const auto &group : p_document.GetContourGroups())
            if (group->GetParent() && !group->GetParent()->IsCoat())
                groups.push_back(group);
        return groups;
    }

    static int CutOffs(const GroupList &p_groups)
    {
        return int(std::count_if(p_groups.begin(), p_groups.end(),
                                 [](const auto &p_group) { return p_group->IsCutOff(); }));
    }

    static int PartsEnds(const GroupList &p_groups)
    {
        return int(std::count_if(p_groups.begin(), p_groups.end(),
                                 [](const auto &p_group) { return p_group->IsPartsEndContour(); }));
    }

    // The document cuts the group as it was: a group on the same edges that
    // is a cut-off of the same sense, or not one, ends the part or not, and
    // cuts through the wall by an inner outline or not.
    static bool HoldsAsItWas(CTubeDocument &p_document, const CContourGroup &p_group)
    {
        const CTubeContour &contour = *p_group.GetParent();
        for (const auto &group : PartGroups(p_document)) {
            const CTubeContour &candidate = *group->GetParent();
            if (IsSameEdgeSet(candidate.EdgeList(), contour.EdgeList(), 0.001) &&
                group->IsCutOff() == p_group.IsCutOff() &&
                group->IsPartsEndContour() == p_group.IsPartsEndContour() &&
                (!p_group.IsCutOff() ||
                 group->IsCutOffPositiveAroundAxis() == p_group.IsCutOffPositiveAroundAxis()) &&
                candidate.HasInnerEdgeList() == contour.HasInnerEdgeList())
                return true;
        }
        return false;
    }

    // The part of the file, whose tube runs along the stretch direction
    // (0 X, 1 Y, 2 Z).
    void OpenIges(const char *p_part, int p_stretchDirection = 1)
    {
        CSysPara &para = *GetSysPara();
        para.m_stretchDirection = p_stretchDirection;
        para.m_profileTubeType = 0;
        ASSERT_TRUE(hub->OpenFile(iges_test::PartPath(QString::fromLatin1(p_part))));
    }

    // The round tube R50 x 300 of the new part wizard's sizes.
    void NewRoundTube()
    {
        CSysPara &para = *GetSysPara();
        para.m_newPartProfile = 0;
        para.m_shapeCircleRadius = 50.0;
        para.m_shapeTubeThickness = 3.0;
        para.m_sidePartLength = 300.0;
        para.m_sideLeftInclination = 0.0;
        para.m_sideRightInclination = 0.0;
        hub->CreateStandardTube();
    }

    // AddWrap with Cancel clicked as soon as its dialog shows.
    void AddWrapAndCancel()
    {
        bool clicked = false;
        DialogWatch watch([&](QProgressDialog &p_dialog) {
            if (QPushButton *cancel = CancelButton(p_dialog); cancel && !clicked) {
                clicked = true;
                cancel->click();
            }
        });
        hub->AddWrap();
        EXPECT_TRUE(clicked);
        EXPECT_FALSE(watch.gaveUp);
        EXPECT_EQ(hub->ProgressWatcher()->IsCanceled(), 1);
    }

    // The wrap of the drawing run by the hub with a watcher that holds it
    // once the progress reaches p_holdAt; while it is held, the look sees the
    // shown dialog and lets the wrap go by returning true.  The task, after
    // the hub has returned.
    using HeldLook = std::function<bool(QProgressDialog &, const HoldingWatcher &)>;
    CoatTask RunHeld(double p_holdAt, const char *p_drawing, const HeldLook &p_look)
    {
        auto watcher = std::make_shared<HoldingWatcher>(p_holdAt);
        hub->SetProgressWatcher(watcher);
        CoatTask task(document, {Drawing(p_drawing), 0.0, 70.0}, watcher);
        DialogWatch watch([&](QProgressDialog &p_dialog) {
            if (watcher->Holding() && p_look(p_dialog, *watcher))
                watcher->gate.release();
        });
        watch.onGiveUp = [&] { watcher->gate.release(); };
        hub->RunCoatTask(task);
        EXPECT_FALSE(watch.gaveUp);
        EXPECT_EQ(VisibleCoatDialog(), nullptr);
        return task;
    }

    std::set<AIS_InteractiveObject *> Displayed() const
    {
        AIS_ListOfInteractive shown;
        widget->Context()->DisplayedObjects(shown);
        std::set<AIS_InteractiveObject *> objects;
        for (const auto &object : shown)
            objects.insert(object.get());
        return objects;
    }
};

} // namespace

// Refused before its dialog: with no contour, on a flat or model part with
// its box, and while the machine runs silently.
TEST_F(HubWrap, RefusalsComeBeforeTheDialog)
{
    ExpectRefusals(
        {
            {"no contour",
             [&] { hub->GetGraphService()->SetDocument(std::make_shared<CTubeDocument>()); },
             "Please load graphics before add wrap"},
            {"flat part", [&] { document->GetTubeCore().SetType(PlaneTube); },
             "This tube do not support add wrap"},
            {"model part", [&] { document->GetTubeCore().SetType(RevolutionTube); },
             "This tube do not support add wrap"},
            {"running", [&] { machine.SetState(VMStateFifoRunning); }, QString()},
        },
        [this] { hub->AddWrap(); });
}

// After its parameter page the drawing is wrapped onto the part: the wrapped
// part becomes the document, recorded as "Coat Tube", and Undo brings the
// part of before back.
TEST_F(HubWrap, TheWrappedPartIsRecordedAsCoatTube)
{
    hub->AddWrap();
    EXPECT_EQ(answers().Started(), 1);
    EXPECT_TRUE(boxes.Texts().isEmpty());
    CCommandHistory &history = *CCommandHistory::Instance();
    ASSERT_EQ(history.Count(), 1);
    const auto recorded = history.Entry(history.Current());
    EXPECT_EQ(recorded->CommandId(), CoatTubeCmdId);
    EXPECT_EQ(recorded->Name(), "Coat Tube");

    const auto wrapped = hub->GetGraphService()->Document();
    ASSERT_NE(wrapped, document);
    // Two rectangles and an open chain beside the part's three contours,
    // which its body does not hold.
    EXPECT_EQ(CoatContours(*wrapped), 3);
    EXPECT_EQ(wrapped->GetAllContours().size(), 6u);
    EXPECT_EQ(wrapped->GetContext(), widget->Context());
    EXPECT_EQ(VisibleCoatDialog(), nullptr);

    hub->Undo();
    EXPECT_EQ(hub->GetGraphService()->Document(), document);
    EXPECT_EQ(CoatContours(*document), 0);
}

// The wrapped part keeps every contour of the part before as it was (its
// end and cross cut-offs, the one that ends the part, its holes with their
// inner outlines) beside the wrapped ones: on parts opened from IGES files
// and shown in the view, whose drawing meshes their edges, and on the
// wizard's tube.  Undo brings the part back, Redo the wrapped part, and a
// wrap stopped by Cancel leaves the part as it was.
TEST_F(HubWrap, TheWrappedPartKeepsEveryContourOfThePart)
{
    struct Case
    {
        const char *what;
        std::function<void()> load;
        int cutOffs;
        int others;
    };
    const Case cases[] = {
        {"IGES tube with holes and a cross cut", [this] { OpenIges("holed_crosscut"); }, 4, 8},
        {"IGES bar", [this] { OpenIges("gap_bar_0005"); }, 2, 0},
        {"wizard's round tube", [this] { NewRoundTube(); }, 2, 0},
    };
    CCommandHistory &history = *CCommandHistory::Instance();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        history.Clear();
        c.load();
        const auto part = hub->GetGraphService()->Document();
        const GroupList before = PartGroups(*part);
        ASSERT_EQ(CutOffs(before), c.cutOffs);
        ASSERT_EQ(int(before.size()) - c.cutOffs, c.others);
        ASSERT_EQ(PartsEnds(before), 1);

        GetSysPara()->m_contourWrapDxfFilePath = Drawing("wrap_orientation.dxf");
        hub->AddWrap();
        const auto wrapped = hub->GetGraphService()->Document();
        ASSERT_NE(wrapped, part);
        EXPECT_EQ(CoatContours(*wrapped), 3);
        EXPECT_EQ(PartGroups(*wrapped).size(), before.size());
        EXPECT_EQ(PartsEnds(wrapped->GetContourGroups()), 1);
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(HoldsAsItWas(*wrapped, *before[i])) << "contour " << i;

        hub->Undo();
        EXPECT_EQ(hub->GetGraphService()->Document(), part);
        EXPECT_EQ(PartGroups(*part), before);
        EXPECT_EQ(PartsEnds(before), 1);
        hub->Redo();
        EXPECT_EQ(hub->GetGraphService()->Document(), wrapped);
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(HoldsAsItWas(*wrapped, *before[i])) << "contour " << i;
        hub->Undo();
        EXPECT_EQ(hub->GetGraphService()->Document(), part);

        GetSysPara()->m_contourWrapDxfFilePath = Drawing("wrap_circles.dxf");
        AddWrapAndCancel();
        EXPECT_EQ(hub->GetGraphService()->Document(), part);
        EXPECT_EQ(PartGroups(*part), before);
        EXPECT_EQ(CoatContours(*part), 0);
        for (size_t i = 0; i < before.size(); ++i)
            EXPECT_TRUE(HoldsAsItWas(*part, *before[i])) << "contour " << i;
        EXPECT_EQ(history.Count(), 1);
    }
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

// The mixed drawing (lines, arcs, a circle, a bulged polyline, a spline),
// wrapped with the default offsets (10 along the tube, 0 round it), gains
// the part its five contours on the tubes opened from IGES files and on the
// wizard's tube alike.
TEST_F(HubWrap, TheMixedDrawingWrapsWithTheDefaultOffsetsOntoEveryTube)
{
    const struct
    {
        const char *what;
        std::function<void()> load;
    } cases[] = {
        {"IGES round tube", [this] { OpenIges("round_z", 2); }},
        {"IGES turned rectangle tube", [this] { OpenIges("rect_turned30"); }},
        {"wizard's round tube", [this] { NewRoundTube(); }},
    };
    CSysPara &para = *GetSysPara();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        c.load();
        const auto part = hub->GetGraphService()->Document();
        const size_t partGroups = PartGroups(*part).size();
        para.m_contourWrapDxfFilePath = Drawing("wrap_mixed.dxf");
        para.m_contourWrapYLeftDistance = 10.0;
        para.m_contourWrapXCenterDistance = 0.0;
        const int boxesBefore = boxes.Texts().size();
        hub->AddWrap();
        const QStringList said = boxes.Texts().mid(boxesBefore);
        EXPECT_TRUE(said.isEmpty()) << said.join("|").toStdString();
        const auto wrapped = hub->GetGraphService()->Document();
        ASSERT_NE(wrapped.get(), part.get());
        EXPECT_EQ(CoatContours(*wrapped), 5);
        EXPECT_EQ(PartGroups(*wrapped).size(), partGroups);
    }
}

// Cancel pressed while the wrap runs: the part and the history stay as they
// were, and no message follows.
TEST_F(HubWrap, CancelKeepsThePartAndTheHistory)
{
    GetSysPara()->m_contourWrapDxfFilePath = Drawing("wrap_circles.dxf");
    AddWrapAndCancel();
    EXPECT_EQ(hub->GetGraphService()->Document(), document);
    EXPECT_EQ(CoatContours(*document), 0);
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_EQ(VisibleCoatDialog(), nullptr);
}

// A wrap that fails short of 100 (a drawing that cannot be read) or throws
// (offsets that are no number) ends by itself, without Cancel, with its
// message; a page accepted with no drawing chosen says so, naming the field
// to choose it in; the part and the history stay as they were.
TEST_F(HubWrap, AWrapThatFailsOrThrowsEndsWithAMessage)
{
    QTemporaryDir folder;
    struct Case
    {
        const char *what;
        QString drawing;
        double around;
        QString message;
    };
    const Case cases[] = {
        {"unreadable", folder.filePath("missing.dxf"), 0.0,
         "The drawing could not be wrapped: The drawing " + folder.filePath("missing.dxf") +
             " can not be read"},
        {"throwing", Drawing("wrap_orientation.dxf"), std::numeric_limits<double>::quiet_NaN(),
         "The drawing could not be wrapped: point to wrap is no number"},
        {"no drawing chosen", QString(), 0.0,
         "No drawing was chosen to wrap: choose its DXF file in \"DXF File Path\"."},
    };
    for (const Case &failing : cases) {
        SCOPED_TRACE(failing.what);
        CSysPara &para = *GetSysPara();
        para.m_contourWrapDxfFilePath = failing.drawing;
        para.m_contourWrapXCenterDistance = failing.around;
        const int boxesBefore = boxes.Texts().size();
        DialogWatch watch([](QProgressDialog &) {});
        // Had the hub waited for 100, only Cancel would end the wait.
        watch.onGiveUp = [] {
            if (QProgressDialog *dialog = VisibleCoatDialog(); dialog && CancelButton(*dialog))
                CancelButton(*dialog)->click();
        };
        hub->AddWrap();
        EXPECT_FALSE(watch.gaveUp);
        ASSERT_EQ(boxes.Texts().size(), boxesBefore + 1);
        EXPECT_EQ(boxes.Texts().back().toStdString(), failing.message.toStdString());
        EXPECT_EQ(hub->GetGraphService()->Document(), document);
        EXPECT_EQ(CCommandHistory::Instance()->Count(), 0);
        EXPECT_EQ(VisibleCoatDialog(), nullptr);
    }
}

// The dialog: 550 x 150, frameless and on top without minimise or maximise
// buttons, modal, "Coating..." with "Cancel"; its value is the progress of
// the wrap while it runs.
TEST_F(HubWrap, TheDialogFollowsTheProgress)
{
    int seenValue = -1;
    double heldProgress = -1;
    const CoatTask task = RunHeld(
        20.0, "wrap_circles.dxf", [&](QProgressDialog &p_dialog, const HoldingWatcher &p_watcher) {
            if (p_dialog.value() != int(p_watcher.Progress()))
                return false;
            seenValue = p_dialog.value();
            heldProgress = p_watcher.Progress();
            EXPECT_EQ(p_dialog.size(), QSize(550, 150));
            EXPECT_EQ(p_dialog.labelText(), "Coating...");
            EXPECT_TRUE(CancelButton(p_dialog) && CancelButton(p_dialog)->text() == "Cancel");
            EXPECT_TRUE(p_dialog.isModal());
            const Qt::WindowFlags flags = p_dialog.windowFlags();
            EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
            EXPECT_TRUE(flags & Qt::FramelessWindowHint);
            EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
            EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
            return true;
        });
    EXPECT_GE(heldProgress, 20.0);
    EXPECT_EQ(seenValue, int(heldProgress));
    EXPECT_TRUE(task.Failure().isEmpty());
    EXPECT_EQ(CoatContours(*task.Result()), 120);
}

// A wrap that reports 100 before its thread has ended keeps the dialog up
// until the thread ends.
TEST_F(HubWrap, TheDialogStaysUntilTheThreadEnds)
{
    bool upAtHundred = false;
    const CoatTask task =
        RunHeld(100.0, "wrap_orientation.dxf", [&](QProgressDialog &, const HoldingWatcher &) {
            upAtHundred = true;
            return true;
        });
    EXPECT_TRUE(upAtHundred);
    EXPECT_EQ(CoatContours(*task.Result()), 3);
}

// Cancel: the dialog loses its button and says "Stop Coating..." while the
// wrap still runs, and stays up until the wrap has returned.
TEST_F(HubWrap, CancelSaysStopCoatingUntilTheWrapReturns)
{
    bool clicked = false;
    bool stoppingWhileHeld = false;
    const CoatTask task =
        RunHeld(20.0, "wrap_circles.dxf", [&](QProgressDialog &p_dialog, const HoldingWatcher &) {
            if (QPushButton *cancel = CancelButton(p_dialog); cancel && !clicked) {
                clicked = true;
                cancel->click();
                return false;
            }
            stoppingWhileHeld =
                clicked && !CancelButton(p_dialog) && p_dialog.labelText() == "Stop Coating...";
            return stoppingWhileHeld;
        });
    EXPECT_TRUE(stoppingWhileHeld);
    EXPECT_EQ(hub->ProgressWatcher()->IsCanceled(), 1);
    // The wrap stopped part-way.
    EXPECT_LT(CoatContours(*task.Result()), 120);
}

// The wrap runs on a copy that no view shows: the part in the view keeps
// every presentation while the worker builds the wrapped part.
TEST_F(HubWrap, TheWrapLeavesTheViewAlone)
{
    const std::set<AIS_InteractiveObject *> before = Displayed();
    ASSERT_FALSE(before.empty());
    CoatTask task(document, {Drawing("wrap_orientation.dxf"), 0.0, 70.0}, nullptr);
    std::thread worker([&] { task(); });
    worker.join();
    EXPECT_TRUE(task.Failure().isEmpty());
    EXPECT_EQ(CoatContours(*task.Result()), 3);
    EXPECT_TRUE(task.Result()->GetContext().IsNull());
    EXPECT_EQ(Displayed(), before);
    EXPECT_EQ(document->GetContext(), widget->Context());
}
