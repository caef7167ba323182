#include "PreviewTestSupport.h"

#include "import/IGESTubePreviewer.h"
#include "ui/PreviewController.h"
#include "ui/TBFPreviewer.h"

#include "WaitFor.h"

#include <QCoreApplication>
#include <QSet>
#include <QSignalSpy>

#include <thread>

namespace {

// Far above any real wait; only keeps a broken run from hanging.
constexpr int ControllerPatience = 60000;

// The deliveries of the controller as the open dialog gets them: queued.
class Deliveries : public QObject
{
public:
    explicit Deliveries(PreviewController &p_controller)
    {
        connect(&p_controller, &PreviewController::SignalLoaded, this,
                [this](QSharedPointer<ITubePreviewer> p_previewer, PreveiwPara p_key) {
                    keys << p_key.path;
                    previewers << p_previewer;
                },
                Qt::QueuedConnection);
    }
    QStringList keys;
    QList<QSharedPointer<ITubePreviewer>> previewers;
};

PreveiwPara Key(const QString &p_path, int p_direction = 3, int p_tubeType = 0)
{
    return PreveiwPara{p_path, p_direction, p_tubeType};
}

// Lets every task end and handles what their ends queued.
void Settle(HeldPreviewTasks &p_tasks, PreviewController &p_controller)
{
    p_tasks.ReleaseAll();
    ASSERT_TRUE(WaitFor([&] { return p_controller.TaskCount() == 0; }, ControllerPatience));
    QCoreApplication::processEvents();
}

// The previewer the controller delivers for one key, nothing held.
QSharedPointer<ITubePreviewer> Delivered(const PreveiwPara &p_key)
{
    PreviewController &controller = PreviewController::Instance();
    Deliveries deliveries(controller);
    controller.Request(p_key);
    EXPECT_TRUE(WaitFor([&] { return controller.TaskCount() == 0; }, ControllerPatience));
    QCoreApplication::processEvents();
    EXPECT_EQ(deliveries.keys, QStringList{p_key.path});
    return deliveries.previewers.value(0);
}

// The paths the tasks started for, in any order.
QSet<QString> StartedSet(const HeldPreviewTasks &p_tasks)
{
    const QStringList started = p_tasks.Started();
    return QSet<QString>(started.begin(), started.end());
}

} // namespace

// Five requests while nothing runs: four tasks, the fifth key remembered and
// started when one of them ends; only the fifth is delivered, once.
TEST(PreviewControllerTest, BurstStartsFourTasksAndDeliversOnlyTheLastRequest)
{
    PreviewController &controller = PreviewController::Instance();
    HeldPreviewTasks tasks;
    Deliveries deliveries(controller);
    for (const char *name : {"a.dxf", "b.dxf", "c.dxf", "d.dxf", "e.dxf"})
        controller.Request(Key(QString::fromLatin1(name)));
    ASSERT_TRUE(WaitFor([&] { return tasks.Started().size() == 4; }, ControllerPatience));
    EXPECT_EQ(controller.TaskCount(), 4);
    EXPECT_EQ(StartedSet(tasks),
              (QSet<QString>{"a.dxf", "b.dxf", "c.dxf", "d.dxf"}));

    tasks.Release("b.dxf");
    ASSERT_TRUE(WaitFor([&] { return tasks.Started().contains("e.dxf"); }, ControllerPatience));
    EXPECT_TRUE(deliveries.keys.isEmpty());
    Settle(tasks, controller);
    EXPECT_EQ(deliveries.keys, QStringList{"e.dxf"});
    EXPECT_EQ(tasks.Started().size(), 5);
}

// A request for a key whose task still runs starts nothing; that task's
// result is the one delivered.  A, B, A delivers A and drops B.
TEST(PreviewControllerTest, RequestForARunningKeyStartsNothing)
{
    PreviewController &controller = PreviewController::Instance();
    HeldPreviewTasks tasks;
    Deliveries deliveries(controller);
    controller.Request(Key("a.dxf"));
    controller.Request(Key("a.dxf"));
    EXPECT_EQ(controller.TaskCount(), 1);
    controller.Request(Key("b.dxf"));
    controller.Request(Key("a.dxf"));
    EXPECT_EQ(controller.TaskCount(), 2);

    tasks.Release("b.dxf");
    ASSERT_TRUE(WaitFor([&] { return controller.TaskCount() == 1; }, ControllerPatience));
    QCoreApplication::processEvents();
    EXPECT_TRUE(deliveries.keys.isEmpty());
    Settle(tasks, controller);
    EXPECT_EQ(deliveries.keys, QStringList{"a.dxf"});
    EXPECT_EQ(StartedSet(tasks), (QSet<QString>{"a.dxf", "b.dxf"}));
    EXPECT_EQ(tasks.Started().size(), 2);
}

// The same file under other Manual values is another key, with a task of its
// own.
TEST(PreviewControllerTest, ManualValuesAreOfTheKey)
{
    PreviewController &controller = PreviewController::Instance();
    HeldPreviewTasks tasks;
    Deliveries deliveries(controller);
    controller.Request(Key("a.igs", 3, 0));
    controller.Request(Key("a.igs", 1, 0));
    controller.Request(Key("a.igs", 1, 3));
    EXPECT_EQ(controller.TaskCount(), 3);
    Settle(tasks, controller);
    EXPECT_EQ(deliveries.keys, QStringList{"a.igs"});
    EXPECT_NE(HashPreviewKey(Key("a.igs", 1, 0)), HashPreviewKey(Key("a.igs", 1, 3)));
    EXPECT_EQ(HashPreviewKey(Key("a.igs", 1, 3)), qHash(QString("a.igs_#_#_1_##_3"), 0));
}

// After Cancel the task ends and is deleted; nothing is delivered.
TEST(PreviewControllerTest, CancelSilencesTheCurrentRequest)
{
    PreviewController &controller = PreviewController::Instance();
    HeldPreviewTasks tasks;
    Deliveries deliveries(controller);
    controller.Request(Key("a.dxf"));
    controller.Cancel();
    Settle(tasks, controller);
    EXPECT_TRUE(deliveries.keys.isEmpty());
    EXPECT_EQ(tasks.Passed(), 1);
}

// What each file gives: IGES whatever the suffix's case, nothing for drawings
// and projects, an empty IGES preview for parts turned about their axis
// without reading the file, an empty document for a ".tbf" that cannot be
// parsed, the open's reason and no tube for an IGES file the open refuses.
TEST(PreviewControllerTest, FilesGiveTheirPreviewers)
{
    QTemporaryDir folder;
    const QString igs = CopiedFile(iges_test::PartPath("round_z"), folder, "Round.IGS");
    const QString tbf = WrittenTbfPart(folder, "square.tbf");
    const QString damagedTbf = TruncatedCopy(tbf, folder, "damaged.tbf");
    const QString damagedIgs = TruncatedCopy(igs, folder, "damaged.igs");
    const QString dxf = iges_test::WrittenFile(folder, "plan.dxf", "0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
    const QString project = iges_test::WrittenFile(folder, "job.3dprj", "{}");

    const auto round = Delivered(Key(igs)).dynamicCast<IGESTubePreviewer>();
    ASSERT_FALSE(round.isNull());
    EXPECT_EQ(round->m_core.Type(), CircleTube);
    EXPECT_FALSE(round->m_wireEdges.empty());
    EXPECT_TRUE(round->m_refusal.isEmpty()) << round->m_refusal.toStdString();

    const auto refused = Delivered(Key(damagedIgs)).dynamicCast<IGESTubePreviewer>();
    ASSERT_FALSE(refused.isNull());
    EXPECT_TRUE(refused->m_refusal.contains(damagedIgs)) << refused->m_refusal.toStdString();
    EXPECT_TRUE(refused->m_contourEdges.empty());
    EXPECT_TRUE(refused->m_wireEdges.empty());

    const auto rotated = Delivered(Key(folder.filePath("absent.igs"), 3, 2)).dynamicCast<IGESTubePreviewer>();
    ASSERT_FALSE(rotated.isNull());
    EXPECT_TRUE(rotated->m_wireEdges.empty());
    EXPECT_TRUE(rotated->m_core.Shape().IsNull());

    const auto square = Delivered(Key(tbf)).dynamicCast<TBFPreviewer>();
    ASSERT_FALSE(square.isNull());
    EXPECT_EQ(square->Document().GetTubeCore().Type(), RectangleTube);
    EXPECT_TRUE(square->Document().HasContours());

    const auto damaged = Delivered(Key(damagedTbf)).dynamicCast<TBFPreviewer>();
    ASSERT_FALSE(damaged.isNull());
    EXPECT_FALSE(damaged->Document().HasContours());

    for (const PreveiwPara &empty : {Key(dxf), Key(project), Key(igs, 3, 4), Key(igs, 3, -1),
                                     Key(folder.filePath("notes.txt"))})
        EXPECT_TRUE(Delivered(empty).isNull()) << empty.path.toStdString() << " type " << empty.tubeType;
}

// A reader that throws leaves its task with the null previewer of a file
// without a preview; the program goes on.
TEST(PreviewControllerTest, ThrowingReaderGivesNoPreview)
{
    QTemporaryDir folder;
    const QString tbf = WrittenTbfPart(folder, "square.tbf");
    HeldPreviewTasks tasks;
    tasks.Throw(tbf);
    tasks.ReleaseAll();
    EXPECT_TRUE(Delivered(Key(tbf)).isNull());
}

// A controller that goes while its task is held waits for the task's thread
// instead of leaving it running on a deleted object.
TEST(PreviewControllerTest, DestroyedControllerWaitsForItsTasks)
{
    HeldPreviewTasks tasks;
    std::thread releaser;
    {
        PreviewController controller;
        controller.Request(Key("a.dxf"));
        ASSERT_TRUE(WaitFor([&] { return tasks.Started().size() == 1; }, ControllerPatience));
        releaser = std::thread([&] { tasks.Release("a.dxf"); });
    }
    EXPECT_EQ(tasks.Passed(), 1);
    releaser.join();
}
