// A newcomer's first run: the catalogue's machine parameters with the values
// `make run` gives them (scripts/set-run-defaults.sh, on a copy written as the
// build writes it, without parameters of the user's own), the machine in
// virtual mode on the simulated card.  Once the axes are homed a tube part
// centred on its axis cuts to the end, a held jog stops at the end of the
// travel, and the return to the dock point moves there.

#include "HubFixture.h"
#include "SquareRowDocument.h"
#include "app/StartupSequence.h"
#include "devices/IMCDevice.h"
#include "nc/OpenDocumentPath.h"
#include "nc/WorkPlanner.h"
#include "params/LiveValueParsers.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"

#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

constexpr int NewcomerPatienceMs = 300000;

// Within a pulse and a half of the axis: the card moves by whole pulses.
double NewcomerPulseTolerance(int p_axis)
{
    return 1.5 / g_virtualMachine.GetAxisPulseEquivalent(p_axis);
}

// The program's machine runs once a process, as in the program: its kernel
// thread starts with the first case and ends after the last.
class HubNewcomerRoad : public ViewTest
{
protected:
    static void SetUpTestSuite()
    {
        s_parameters = std::make_unique<ScopedLiveParameters>();
        LoadRunDefaults();
        if (::testing::Test::HasFatalFailure())
            return;
        StartVirtualMachine();
        g_virtualMachine.ConnectDevices();
        s_connected = WaitFor([] { return g_virtualMachine.Card() && g_virtualMachine.Card()->IsConnected() == 1; },
                              NewcomerPatienceMs);
    }
    static void TearDownTestSuite()
    {
        StopVirtualMachine();
        // The machine's values outlive its kernel thread.
        s_parameters.reset();
    }

    void SetUp() override
    {
        ViewTest::SetUp();
        ASSERT_TRUE(s_connected) << "the simulated card never connected";
        hub = MakeRoadHub(widget.get());
    }
    void TearDown() override
    {
        EndRoadHub(hub);
        ViewTest::TearDown();
    }

    // The defaults beside the program as `make run` leaves them, read as the
    // program reads them when the user has none of their own.
    static void LoadRunDefaults()
    {
        QTemporaryDir folder;
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(QProcess::execute(PELMORA_PARA_TOOL, {folder.filePath("Config")}), 0);
        ASSERT_TRUE(QDir().mkpath(folder.filePath("user")));
        ASSERT_EQ(QProcess::execute(QString(PELMORA_SOURCE_DIR) + "/scripts/set-run-defaults.sh",
                                    {folder.filePath("Config/Hard"), folder.filePath("user"), "1"}),
                  0);
        // As the program's start-up, which binds the layers' tables.
        BuildManualParaIndex();
        BuildHardParaIndex();
        ASSERT_TRUE(ReadParaTable(GetHardParaTable(), GetHardParaCount() - 1, folder.filePath("Config/Hard/ParaHard.ini")));
        ComputePulseEquivalents();
        ParseAllListParams();
        ASSERT_TRUE(
            ReadParaTable(GetManualParaTable(), GetManualParaCount() - 1, folder.filePath("Config/Hard/ParaManual.ini")));
        for (int layer = 0; layer < LayerCount; ++layer) {
            ASSERT_TRUE(ReadParaTable(GetLayerParaTableOf(layer), GetLayerParaCount() - 1,
                                      folder.filePath(QString("Config/Layer/ParaLayer%1.ini").arg(layer))));
        }
        ASSERT_TRUE(GetHardPara()->m_enableVirtualMode);
        // The hub would ask to home once the devices answer, at a moment of
        // its own; the cases home when they need to.
        GetHardPara()->m_askGoOriginAtStart = false;
        SetOpenDocumentPath(QString());
    }

    void HomeAll()
    {
        hub->AllGoOrigin();
        ASSERT_TRUE(WaitFor([] { return (g_virtualMachine.GetCardStatusValue(0, 3) & 0x3) == 0x3; }, NewcomerPatienceMs))
            << "the homing sets the homed bits of X and Y";
        ASSERT_TRUE(WaitFor([] { return g_virtualMachine.State() <= 1; }, NewcomerPatienceMs));
    }

    static double X() { return g_virtualMachine.GetAxisCoord(true)[0]; }
    static bool CardStill() { return g_virtualMachine.Card()->GetRunState(true) == 0; }

    std::string Console() const
    {
        std::string text;
        for (const CMsgInfo &message : messages)
            text += message.text.toStdString() + "\n";
        return text;
    }

    static inline std::unique_ptr<ScopedLiveParameters> s_parameters;
    static inline bool s_connected = false;
    RecordedBoxes boxes;
    std::unique_ptr<CTQMainService> hub;
};

} // namespace

// A tube centred on its axis, as every part is, lies inside the X travel at
// the mechanical centre.
TEST_F(HubNewcomerRoad, OnceHomedATubePartCutsToTheEnd)
{
    ASSERT_NO_FATAL_FAILURE(HomeAll());
    hub->GetGraphService()->SetDocument(MakeSquareRow(2, 400.0, 40.0).document);
    hub->Start();
    ASSERT_TRUE(hub->Planner()) << "the start was refused: " << boxes.Texts().join(" / ").toStdString() << "\n"
                                << Console();
    EXPECT_TRUE(WaitFor([this] { return !MessagesWith("new file: Actual Time:").empty(); }, NewcomerPatienceMs))
        << Console();
    EXPECT_TRUE(WaitFor([] { return g_virtualMachine.State() <= 1; }, NewcomerPatienceMs));
}

// The homing switched the soft limits on: X held towards its origin stops
// there, however far the jog would go.
TEST_F(HubNewcomerRoad, AHeldJogStopsAtTheEndOfTheTravel)
{
    ASSERT_NO_FATAL_FAILURE(HomeAll());
    hub->XPlus();
    ASSERT_TRUE(WaitFor([] { return X() > 1.0; }, NewcomerPatienceMs)) << Console();
    hub->StopJogAxis(0);
    ASSERT_TRUE(WaitFor(CardStill, NewcomerPatienceMs));

    // Held on: either X has come to rest, or it has gone beyond the origin.
    hub->XSub();
    ASSERT_TRUE(WaitFor([] { return X() < -0.5 || (X() < 1.0 && CardStill()); }, NewcomerPatienceMs)) << Console();
    EXPECT_NEAR(X(), 0.0, NewcomerPulseTolerance(0));
    EXPECT_TRUE(CardStill());
    hub->StopJogAxis(0);
    ASSERT_TRUE(WaitFor(CardStill, NewcomerPatienceMs));
}

// The return runs as a grouped move of the card, each axis at its speed, and
// ends there.
TEST_F(HubNewcomerRoad, TheDockReturnMovesToTheDockPoint)
{
    ASSERT_NO_FATAL_FAILURE(HomeAll());
    // Where a run would have left it; X and Y return there by default.
    CSysPara &sys = *GetSysPara();
    sys.m_processDockX = 600.0;
    sys.m_processDockY = 26.23;
    sys.m_processDockA = 0.0;
    hub->ReturnDockPt();
    EXPECT_FALSE(MessagesWith("Return to the dock point X: 600.000 Y: 26.230").empty()) << Console();
    const auto there = [] {
        const CAxisCoord at = g_virtualMachine.GetAxisCoord(true);
        return std::abs(at[0] - 600.0) < NewcomerPulseTolerance(0) && std::abs(at[1] - 26.23) < NewcomerPulseTolerance(1);
    };
    EXPECT_TRUE(WaitFor(there, NewcomerPatienceMs)) << "X " << X() << "\n" << Console();
    EXPECT_TRUE(WaitFor([] { return g_virtualMachine.State() <= 1 && CardStill(); }, NewcomerPatienceMs));
}
