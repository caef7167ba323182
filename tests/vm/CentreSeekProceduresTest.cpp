// The flattening and centre-seeking procedures: the lists their builders
// make, read as a sequence of seek passes, levellings and single steps; and
// the procedures run by the kernel against a tube section played by the card
// and follower peers, whose touches and heights come from its geometry.

#include "ProcedureMachine.h"

#include "TubeCoreFixture.h"

#include "geometry/SeekCenterPlanner.h"
#include "Tools/AppDirs.h"
#include "geometry/Angles.h"

#include <QDir>

#include <gp_Ax1.hxx>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using VM = CVirtualMachine;
constexpr double RotateSpeed = 30.0;
constexpr double DownSpeed = 8.0;
constexpr double FollowHeight = 1.5;

void SetSeekValues()
{
    CSysPara &sys = *GetRawSysPara();
    sys.m_seekCenterRotateSpeed = RotateSpeed;
    sys.m_seekCenterHvtDownSpeed = DownSpeed;
    sys.m_seekCenterHvtFollowHeight = FollowHeight;
    sys.m_seekCenterMaxRotateTime = 4;
    sys.m_flattenMaxRotateTime = 4;
    sys.m_adjustFlatJudgeTolerance = 0.01;
    sys.m_seekCenterXSlowSpeed = 5.0;
    sys.m_seekCenterXFastSpeed = 20.0;
    sys.m_hvtFollowSpeed = 10.0;
    sys.m_seekCenterHvtSafeUpHeight = 5.0;
    sys.m_flattenHvtSafeUpHeight = 5.0;
    sys.m_safePosition = 0.0;
    for (SeekCenterResult &record : sys.m_seekCenterResults)
        record.SearchDistance = 100.0;
}

class SeekLists : public ProcedureMachine
{
protected:
    void BeforeInit() override
    {
        ProcedureMachine::BeforeInit();
        SetSeekValues();
    }

    // The list as a sequence of words: "seek i" for a seek pass of record i,
    // "level i" for a levelling, "flat i" for a flattening, and the single
    // steps by name and arguments.
    QStringList Words()
    {
        const std::vector<CVMStep> list = ActionList();
        QStringList words;
        for (size_t i = 0; i < list.size();) {
            const CVMStep &step = list[i];
            const auto at = [&](size_t p_offset) { return list.at(i + p_offset); };
            if (step.callback == &VM::stepSaveSeekStart) {
                words << QString("seek %1").arg(at(19).arguments.at(0).toInt());
                EXPECT_TRUE(at(19).callback == &VM::stepComputeSeekCenter);
                i += SeekPassSteps;
            } else if (step.callback == &VM::stepAdjustFlatInit) {
                words << QString("level %1").arg(step.arguments.at(0).toInt());
                i += LevellingSteps;
            } else if (step.callback == &VM::stepBDoubleDriverOn && i + 1 < list.size() &&
                       at(1).callback == &VM::stepAdjustFlatInitFixed) {
                words << QString("flat %1").arg(at(1).arguments.at(0).toInt());
                i += FlatteningSteps;
            } else {
                words << Word(step);
                ++i;
            }
        }
        return words;
    }

    static QString Word(const CVMStep &p_step)
    {
        const std::pair<CVMStep::Callback, const char *> names[] = {
            {&VM::stepAxisMoveRel, "turn"},
            {StepAlias::stepSingleAxisMoveRel, "turn single"},
            {&VM::stepDelay, "delay"},
            {StepAlias::stepWaitAxisMoveDone, "wait"},
            {&VM::stepMoveToFirstSideCenter, "to first centre"},
            {&VM::stepEmitSeekCenterDone, "signal seek centre"},
            {&VM::stepEmitSeekRotateMechCenterDone, "signal mech centre"},
            {&VM::stepEmitAdjustFlatDone, "signal flat"},
            {&VM::stepEmitFivePtSeekCenterExDone, "signal five"},
            {&VM::stepEmitFourPtSeekCenterDone, "signal four"},
            {&VM::stepEmitFourPtSeekCenterExDone, "signal four ex"},
            {StepAlias::stepSaveSeekCenterLog, "log"},
            {&VM::stepSetState, "state"},
            {StepAlias::stepZFMoveToSafePos, "lift"},
            {StepAlias::stepZFWaitMoveDone, "lifted"},
            {&VM::stepZFFollow, "follow"},
            {StepAlias::stepZFWaitFollowDone, "following"},
            {StepAlias::stepStoreFollowerHeight, "store"},
        };
        // The moves' targets are compared as coordinates.
        if (p_step.callback == StepAlias::stepAxisMoveToCoord)
            return "move";
        QString word = "?";
        for (const auto &name : names)
            if (p_step.callback == name.first)
                word = name.second;
        QStringList arguments;
        for (const QVariant &argument : p_step.arguments)
            arguments << ArgumentText(argument);
        if (!arguments.isEmpty())
            word += " " + arguments.join(" ");
        if (!p_step.description.isEmpty())
            word += " '" + p_step.description + "'";
        return word;
    }

    static constexpr size_t SeekPassSteps = 21;
    static constexpr size_t LevellingSteps = 20;
    static constexpr size_t FlatteningSteps = 23;
};

QStringList Turn(double p_degrees)
{
    return {QString("turn 3 %1 %2 %3").arg(p_degrees).arg(RotateSpeed).arg(10 * RotateSpeed)};
}

QStringList TurnAndSettle(double p_degrees)
{
    return Turn(p_degrees) << "delay 200" << "wait";
}

QStringList SeekEnd(const QString &p_signal)
{
    return QStringList{"wait", "to first centre", "wait", p_signal, "log", "state 0"};
}

} // namespace

TEST_F(SeekLists, SeekCentreListsTurnBetweenPassesAndTurnBackAtTheEnd)
{
    struct Case
    {
        const char *name;
        int passes;
        double angle;
        bool fastMode;
        QStringList expected;
    };
    const Case cases[] = {
        {"one pass", 1, 90, false, QStringList{"seek 0", "level 0", "seek 0"} + Turn(0) + SeekEnd("signal seek centre")},
        {"three passes of 90", 3, 90, false,
         QStringList{"seek 0", "level 0", "seek 0"} + TurnAndSettle(90) + QStringList{"seek 1", "seek 1"} +
             TurnAndSettle(90) + QStringList{"seek 2", "seek 2"} + Turn(-180) + SeekEnd("signal seek centre")},
        {"three passes, fast", 3, 90, true,
         QStringList{"level 0", "seek 0"} + TurnAndSettle(90) + QStringList{"seek 1"} + TurnAndSettle(90) +
             QStringList{"seek 2"} + Turn(-180) + SeekEnd("signal seek centre")},
        {"six passes, fast: four", 6, 45, true,
         QStringList{"level 0", "seek 0"} + TurnAndSettle(45) + QStringList{"seek 1"} + TurnAndSettle(45) +
             QStringList{"seek 2"} + TurnAndSettle(45) + QStringList{"seek 3"} + Turn(-135) +
             SeekEnd("signal seek centre")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CSysPara &sys = *GetRawSysPara();
        sys.m_seekEdgeMaxTime = c.passes;
        sys.SeekFaceAngle = c.angle;
        sys.m_seekCenterFastMode = c.fastMode;
        for (SeekCenterResult &record : sys.m_seekCenterResults)
            record.CenterX = -1;
        PlaceAxes(123.45, 0, 0, 0);
        machine.SetState(VMStateIdle);
        machine.StartSeekCenter();
        EXPECT_EQ(Words(), c.expected);
        // Fast mode takes the X of the start as each pass's first centre.
        for (int record = 0; record < SeekCenterResultCount; ++record)
            EXPECT_DOUBLE_EQ(sys.m_seekCenterResults[record].CenterX,
                             c.fastMode && record < c.passes ? 123.45 : -1.0)
                << record;
        // The rotating mechanism's list differs only in its signal.
        QStringList mechanism = c.expected;
        mechanism.replaceInStrings("signal seek centre", "signal mech centre");
        machine.SetState(VMStateIdle);
        machine.StartRotateMechCenter();
        EXPECT_EQ(Words(), mechanism);
    }
    EXPECT_TRUE(Written("Seek Center: 6 seek passes in fast mode, limited to 4"));
    EXPECT_TRUE(Written("Rotate Mech Center: 6 seek passes in fast mode, limited to 4"));
    machine.SetState(VMStateIdle);
}

TEST_F(SeekLists, TheSingleSideSeekAndTheFlatteningStartFromTheCurrentX)
{
    PlaceAxes(77.5, 0, 0, 0);
    machine.StartSingleSideSeekCenter();
    EXPECT_EQ(Words(), (QStringList{"seek 0", "signal seek centre", "log", "state 0"}));
    EXPECT_DOUBLE_EQ(GetRawSysPara()->m_seekCenterResults[0].CenterX, 77.5);
    machine.SetState(VMStateIdle);
    GetRawSysPara()->m_seekCenterResults[0].CenterX = 0;
    PlaceAxes(66.25, 0, 0, 0);
    machine.StartAdjustFlat();
    EXPECT_EQ(Words(), (QStringList{"flat 0", "signal flat", "state 0"}));
    EXPECT_DOUBLE_EQ(GetRawSysPara()->m_seekCenterResults[0].CenterX, 66.25);
    machine.SetState(VMStateIdle);
}

TEST_F(SeekLists, HeightProbesVisitEachTargetAndReturnAlsoWithoutTargets)
{
    const CAxisCoord returnPos = Coord(10, 20, 3, 40);
    const QString follow = QString("follow 4 %1 %2").arg(DownSpeed).arg(FollowHeight);
    const QStringList probe{"lift", "lifted", "move", "wait", follow, "following 4", "delay 500", "store"};
    const auto moveTo = [](const CAxisCoord &p_target) {
        return CVMStep{StepAlias::stepAxisMoveToCoord,
                       {QVariant::fromValue(p_target), RotateSpeed, 10 * RotateSpeed, true, true}, QString()};
    };
    struct Case
    {
        const char *name;
        std::function<void(VM &, const std::vector<CAxisCoord> &)> build;
        QString signal;
    };
    const Case cases[] = {
        {"multi point", [&](VM &m, const std::vector<CAxisCoord> &t) { m.StartMultiPtSeekCenter(t, returnPos); },
         "signal four"},
        {"four point", [&](VM &m, const std::vector<CAxisCoord> &t) { m.StartFourPtSeekCenterEx(t, returnPos); },
         "signal four ex"},
    };
    // The target's rotation is in radians at index 4: pi/2 moves B to 90.
    const std::vector<CAxisCoord> targets{Coord(200, 5, 1, 0, M_PI / 2), Coord(201, 6, 2, 0, -M_PI)};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        for (size_t count : {size_t(0), targets.size()}) {
            SCOPED_TRACE(count);
            GetRawSysPara()->SeekMeasuredZList = {1.0, 2.0};
            const int linesBefore = console.Lines().size();
            machine.SetState(VMStateIdle);
            c.build(machine, std::vector<CAxisCoord>(targets.begin(), targets.begin() + long(count)));
            EXPECT_TRUE(GetRawSysPara()->SeekMeasuredZList.empty());
            EXPECT_EQ(Lines(linesBefore + 1).value(linesBefore), "Four Pt Seek Center Start");
            QStringList expected;
            for (size_t k = 0; k < count; ++k)
                expected += probe;
            expected += QStringList{"lift", "lifted", "move", "wait", c.signal, "state 0"};
            EXPECT_EQ(Words(), expected);
            std::vector<CVMStep> moves;
            for (const CVMStep &step : ActionList())
                if (step.callback == StepAlias::stepAxisMoveToCoord)
                    moves.push_back(step);
            std::vector<CVMStep> expectedMoves;
            if (count > 0)
                expectedMoves = {moveTo(Coord(200, 5, 1, 90, M_PI / 2)), moveTo(Coord(201, 6, 2, -180, -M_PI))};
            expectedMoves.push_back(moveTo(returnPos));
            ExpectSameSteps(moves, expectedMoves);
        }
    }
    machine.SetState(VMStateIdle);
}

TEST_F(SeekLists, TheFivePointProbeLevelsOnceThenMeasuresAndTurnsAQuarterPerTarget)
{
    const QString follow = QString("follow 4 %1 %2").arg(DownSpeed).arg(FollowHeight);
    const QStringList face{follow, "following 4", "delay 500", "store", "lift", "lifted",
                           QString("turn single 3 90 %1 %2 'Return to Rotate Center B '").arg(RotateSpeed).arg(10 * RotateSpeed),
                           "wait"};
    GetRawSysPara()->SeekMeasuredZList = {1.0};
    machine.StartFivePtSeekCenterEx(std::vector<CAxisCoord>(4));
    EXPECT_TRUE(GetRawSysPara()->SeekMeasuredZList.empty());
    const QStringList expected = QStringList{"level 0"} + face + face + face + face + QStringList{"signal five", "state 0"};
    EXPECT_EQ(Words(), expected);
    EXPECT_TRUE(Written("Five Pt Level Seek Center Start"));
    machine.SetState(VMStateIdle);
}

namespace {

// The procedures on the kernel, a tube lying about the rotation centre at X 200.
class SeekRuns : public ProcedureRun
{
protected:
    static constexpr double CentreX = 200.0;
    static constexpr double Tolerance = 0.05;

    void BeforeInit() override
    {
        ProcedureRun::BeforeInit();
        SetSeekValues();
        GetHardPara()->m_seekCenterXOffset = 0.0;
        GetHardPara()->m_seekCenterZOffset = 0.0;
    }
    void TearDown() override
    {
        script.reset();
        ProcedureRun::TearDown();
    }
    // The head starts at (p_x, B p_b), over the rotation centre unless told.
    void LayTube(const TubeSection &p_section, double p_b = 0.0, double p_x = CentreX)
    {
        PlaceAxes(p_x, 0, 0, p_b);
        script = std::make_unique<TubeSectionScript>(cardPeer, followerPeer, p_section, CentreX, PulsesPerUnit,
                                                     FollowHeight);
    }
    // Runs the procedure until its signal has arrived and its list is through.
    template <typename Signal>
    void RunUntil(Signal p_signal, const std::function<void()> &p_start)
    {
        bool signalled = false;
        QObject receiver;
        QObject::connect(&machine, p_signal, &receiver, [&] { signalled = true; });
        p_start();
        ASSERT_TRUE(WaitFor([&] { return signalled; }, VMPatienceMs)) << console.Lines().join("\n").toStdString();
        WaitListDone();
    }
    const SeekCenterResult &Record(int p_index) { return GetRawSysPara()->m_seekCenterResults[p_index]; }

    std::unique_ptr<TubeSectionScript> script;
};

} // namespace

// A 60 x 40 rectangle, off the rotation centre and turned by 10 degrees:
// the first pass levels its top face (B turns back by the 10), each pass
// finds the width of the face on top and its centre, and the tube ends at
// the angle of the first pass with X over its centre.
TEST_F(SeekRuns, TheSeekCentreLevelsATurnedRectangleAndFindsItsCentreInEachPass)
{
    CSysPara &sys = *GetRawSysPara();
    sys.m_seekEdgeMaxTime = 2;
    sys.SeekFaceAngle = 90;
    sys.m_seekCenterFastMode = false;
    LayTube(TubeSection::Rectangle(60, 40, 3, -2, 10));
    RunUntil(&CVirtualMachine::SignalSeekCenterDone, [&] { machine.StartSeekCenter(); });
    const double levelled = -10.0;
    EXPECT_NEAR(script->B(), levelled, Tolerance);
    EXPECT_NEAR(Record(0).TubeWidth, 60.0, Tolerance);
    EXPECT_NEAR(Record(0).CenterX, script->CentreAt(levelled)[0], Tolerance);
    EXPECT_NEAR(Record(1).TubeWidth, 40.0, Tolerance);
    EXPECT_NEAR(Record(1).CenterX, script->CentreAt(levelled + 90)[0], Tolerance);
    EXPECT_NEAR(script->X(), Record(0).CenterX, 0.01);
    EXPECT_TRUE(Written(QString("Move To First Side Center Pos %1").arg(Record(0).CenterX, 0, 'f', 3)));
}

// The rotating mechanism runs the same list: here in fast mode, where the
// first centre of each pass is the X it started from.
TEST_F(SeekRuns, TheMechanismCentreInFastModeSeeksOncePerPass)
{
    CSysPara &sys = *GetRawSysPara();
    sys.m_seekEdgeMaxTime = 2;
    sys.SeekFaceAngle = 180;
    sys.m_seekCenterFastMode = true;
    sys.m_seekCenterResults[0].TubeWidth = 60; // the hub's seek result in fast mode
    LayTube(TubeSection::Rectangle(60, 40, -4, 1.5, -20));
    RunUntil(&CVirtualMachine::SignalSeekRotateMechCenterDone, [&] { machine.StartRotateMechCenter(); });
    const double levelled = 20.0;
    EXPECT_NEAR(script->B(), levelled, Tolerance);
    EXPECT_NEAR(Record(0).CenterX, script->CentreAt(levelled)[0], Tolerance);
    EXPECT_NEAR(Record(1).CenterX, script->CentreAt(levelled + 180)[0], Tolerance);
    // Half a turn apart, the two centres lie either side of the rotation centre.
    EXPECT_NEAR((Record(0).CenterX + Record(1).CenterX) / 2, CentreX, Tolerance);
    EXPECT_NEAR(Record(1).TubeWidth, 60.0, Tolerance);
}

TEST_F(SeekRuns, TheSingleSideSeekFindsAnOffCentreCircle)
{
    LayTube(TubeSection::Circle(50, 6.5, -3));
    RunUntil(&CVirtualMachine::SignalSeekCenterDone, [&] { machine.StartSingleSideSeekCenter(); });
    EXPECT_NEAR(Record(0).TubeWidth, 50.0, Tolerance);
    EXPECT_NEAR(Record(0).CenterX, CentreX + 6.5, Tolerance);
    EXPECT_NEAR(script->X(), CentreX + 6.5, Tolerance);
}

// The planner's targets turn each face of the section up under the head;
// the heights measured there give the planner back the section's offset.
TEST_F(SeekRuns, TheFourPointProbeMeasuresThePlannersTargetsAndReturns)
{
    const CTubeCore core = MakeRectangleTubeCore(60, 40, 0);
    // Stored heights stand the follow height above the surface: the
    // rotation centre, at Z 0, stands that high for the planner.
    const CAxisCoord origin = Coord(CentreX, 0, FollowHeight, 0, 0);
    CSeekCenterPlanner planner(origin, gp_Ax1(gp::Origin(), gp::DY()), &core);
    const std::vector<CAxisCoord> targets = planner.ProbeTargets(0);
    ASSERT_EQ(targets.size(), 4u);
    LayTube(TubeSection::Rectangle(60, 40, 1.25, -0.8, 0), 30, 150); // at the return position
    const CAxisCoord returnPos = Coord(150, 0, 0, 30);
    RunUntil(&CVirtualMachine::SignalFourPtSeekCenterExDone,
             [&] { machine.StartFourPtSeekCenterEx(targets, returnPos); });
    const std::vector<double> heights = GetRawSysPara()->SeekMeasuredZList;
    ASSERT_EQ(heights.size(), 4u);
    for (size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(heights[k], script->TopAt(CentreX, RadiansToDegrees(targets[k][CAxisCoord::A])) + FollowHeight,
                    Tolerance)
            << k;
    planner.SetMeasuredZ(heights);
    CAxisCoord found;
    gp_Ax1 axis;
    ASSERT_TRUE(planner.ComputeCenter(found, axis));
    EXPECT_NEAR(found[0], CentreX + 1.25, Tolerance);
    EXPECT_NEAR(found[2], origin[2] - 0.8, Tolerance);
    const std::array<double, 4> back = script->Axes();
    EXPECT_NEAR(back[0], 150, 0.01);
    EXPECT_NEAR(std::fmod(back[3] + 720.0, 360.0), 30, 0.01);
}

TEST_F(SeekRuns, TheMultiPointProbeWithoutTargetsStillReturnsAndSignals)
{
    LayTube(TubeSection::Rectangle(60, 40, 0, 0, 0), 45);
    GetRawSysPara()->SeekMeasuredZList = {7.0};
    RunUntil(&CVirtualMachine::SignalFourPtSeekCenterDone,
             [&] { machine.StartMultiPtSeekCenter({}, Coord(180, 0, 0, 10)); });
    EXPECT_TRUE(GetRawSysPara()->SeekMeasuredZList.empty());
    const std::array<double, 4> back = script->Axes();
    EXPECT_NEAR(back[0], 180, 0.01);
    EXPECT_NEAR(back[3], 10, 0.01);
}

// Levelled once, then a height per face a quarter turn apart: a full turn.
TEST_F(SeekRuns, TheFivePointProbeTurnsAFullTurnAndStoresFourHeights)
{
    CSysPara &sys = *GetRawSysPara();
    LayTube(TubeSection::Rectangle(60, 40, 2, 1, 8));
    sys.m_seekCenterResults[0].CenterX = script->CentreAt(-8)[0];
    sys.m_seekCenterResults[0].TubeWidth = 60;
    RunUntil(&CVirtualMachine::SignalFivePtSeekCenterExDone,
             [&] { machine.StartFivePtSeekCenterEx(std::vector<CAxisCoord>(4)); });
    const double levelled = -8.0;
    EXPECT_NEAR(script->B(), levelled + 360, Tolerance);
    const std::vector<double> heights = sys.SeekMeasuredZList;
    ASSERT_EQ(heights.size(), 4u);
    for (size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(heights[k], script->TopAt(script->X(), levelled + 90.0 * k) + FollowHeight, Tolerance) << k;
}

namespace {

// Seeks that keep the day's log, or not, in an empty log folder.
class SavedSeekCentreLog : public SeekRuns
{
protected:
    virtual bool Saved() const { return true; }
    void BeforeInit() override
    {
        SeekRuns::BeforeInit();
        config = std::make_unique<ScopedSysConfig>(QVariantMap{{"IsSaveSeekCenterInfo", Saved()}});
        QDir(GetSysLoggerDir()).removeRecursively();
        QDir().mkpath(GetSysLoggerDir());
    }
    void TearDown() override
    {
        SeekRuns::TearDown();
        config.reset();
    }
    std::unique_ptr<ScopedSysConfig> config;
};

class SeekCentreLog : public SavedSeekCentreLog, public ::testing::WithParamInterface<bool>
{
protected:
    bool Saved() const override { return GetParam(); }
};

// Named pipes in place of files, removed again at the end.
class PipesInPlace
{
public:
    explicit PipesInPlace(const QStringList &p_paths) : m_paths(p_paths)
    {
        for (const QString &path : m_paths)
            m_made = ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 && m_made;
    }
    ~PipesInPlace()
    {
        for (const QString &path : m_paths)
            QFile::remove(path);
    }
    PipesInPlace(const PipesInPlace &) = delete;
    PipesInPlace &operator=(const PipesInPlace &) = delete;
    bool Made() const { return m_made; }

    // Opens the pipes' reading ends, which lets a writer waiting for a
    // reader go on, and reads from any of them until a whole line has
    // come; what came, empty after p_patienceMs.  The ends stay open until
    // the writer is through (p_writerDone), so it never writes into a pipe
    // nobody reads.
    QByteArray ReadLine(int p_patienceMs, const std::function<bool()> &p_writerDone)
    {
        std::vector<int> ends;
        for (const QString &path : m_paths)
            ends.push_back(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        QByteArray arrived;
        const bool whole = WaitFor([&] {
            char buffer[512];
            for (const int end : ends)
                for (ssize_t count; end >= 0 && (count = ::read(end, buffer, sizeof buffer)) > 0;)
                    arrived.append(buffer, int(count));
            return arrived.endsWith('\n');
        }, p_patienceMs);
        const bool writerDone = p_writerDone();
        for (const int end : ends)
            if (end >= 0)
                ::close(end);
        return whole && writerDone ? arrived : QByteArray();
    }

private:
    QStringList m_paths;
    bool m_made = true;
};

} // namespace

TEST_P(SeekCentreLog, EachRunAddsOneLineUnderOneHeaderADay)
{
    LayTube(TubeSection::Circle(40, -2, 0));
    for (int run = 0; run < 2; ++run) {
        machine.SetState(VMStateIdle);
        RunUntil(&CVirtualMachine::SignalSeekCenterDone, [&] { machine.StartSingleSideSeekCenter(); });
        // The signal comes before the log line: wait for the list's end.
        WaitListDone();
    }
    ASSERT_TRUE(machine.Console().WaitWritten(VMPatienceMs));
    if (!GetParam()) {
        EXPECT_TRUE(QDir(GetSysLoggerDir()).entryList({"*-SeekCenterLog.csv"}, QDir::Files).isEmpty());
        return;
    }
    const QStringList lines = SeekCentreLogLines(GetSysLoggerDir());
    ASSERT_EQ(lines.size(), 2);
    for (int line = 0; line < 2; ++line) {
        const QStringList values = lines[line].split(',');
        ASSERT_EQ(values.size(), 9);
        EXPECT_NEAR(values[4].toDouble(), CentreX - 2, Tolerance); // CenterX
        EXPECT_NEAR(values[8].toDouble(), 40, Tolerance);          // TubeWidth
    }
}

INSTANTIATE_TEST_SUITE_P(SavedOrNot, SeekCentreLog, ::testing::Bool());

// The day's log is a pipe that nobody reads until the seek's list has ended:
// a kernel thread that opened it itself would wait there for a reader, and
// the list would never end.  Read then, the pipe brings the seek's line whole.
TEST_F(SavedSeekCentreLog, TheLineIsWrittenOffTheKernelThreadAndArrivesWhole)
{
    LayTube(TubeSection::Circle(40, -2, 0));
    // Tomorrow's too, for a seek that runs across midnight.
    const QDate today = QDate::currentDate();
    QStringList logs;
    for (const QDate &day : {today, today.addDays(1)})
        logs << GetSysLoggerDir() + "/" + day.toString("yyyy-MM-dd") + "-SeekCenterLog.csv";
    PipesInPlace pipes(logs);
    ASSERT_TRUE(pipes.Made());
    machine.SetState(VMStateIdle);
    RunUntil(&CVirtualMachine::SignalSeekCenterDone, [&] { machine.StartSingleSideSeekCenter(); });
    const QByteArray line =
        pipes.ReadLine(VMPatienceMs, [&] { return machine.Console().WaitWritten(VMPatienceMs); });
    const QStringList values = QString::fromUtf8(line).trimmed().split(',');
    ASSERT_EQ(values.size(), 9) << line.toStdString();
    EXPECT_NEAR(values[4].toDouble(), CentreX - 2, Tolerance); // CenterX
    EXPECT_NEAR(values[8].toDouble(), 40, Tolerance);          // TubeWidth
}
