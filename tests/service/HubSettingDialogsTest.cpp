// The machine's setting dialogs on the simulated card and follower of virtual
// mode: the advanced pages behind the password, the page edits saved to
// their files (read back by Python's INI reader), the position captures and
// the vision calibration's moves.

#include "HubFixture.h"
#include "params/ParaDirs.h"

#include "TubeFixtures.h"
#include "UiTestSupport.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "service/MachineDialog.h"
#include "ui/AccessLevel.h"
#include "ui/AdjustFlatDlg.h"
#include "ui/CEdgeSeekDlg.h"
#include "ui/CParaItemWidget.h"
#include "ui/CRadioGroup.h"
#include "ui/CSeekCenterDlg.h"
#include "ui/CSettingDlg.h"
#include "ui/CSingleSidedCenterDlg.h"
#include "ui/SeekTubeHeadDlg.h"
#include "ui/SeekWeldSeamDlg.h"
#include "ui/VisionCalibDlg.h"
#include "vm/CVMState.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>

#include <array>
#include <cmath>
#include <vector>

namespace {

// The jog's speed, 10 m/s.
constexpr double PlacingJogSpeed = 10000.0;

// The hub on a machine of its own in virtual mode: the simulated card and
// follower, opened by the machine's connection step on its kernel thread.
class HubSettingDialogs : public HubOnVirtualMachine
{
protected:
    // The kernel thread reads the machine type while it runs, so a case
    // sets it here, before the machine starts, never in its body.
    virtual int MachineTypeAtStart() const { return GetHardPara()->m_machineType; }

    void SetUp() override
    {
        // The catalogue's values: a file that does not exist reads as empty.
        const QString none = QDir(folder.path()).filePath("none.ini");
        ReadParaTable(HardParaTable, HardParaCount - 1, none);
        ReadParaTable(ManualParaTable, ManualParaCount - 1, none);
        // The simulated card moves at the jog's speed, with which the axes
        // are placed: a brisk one, so that they are there in a moment.
        GetRawSysPara()->m_jogSpeed = PlacingJogSpeed;
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = true;
        hard.m_zfConnectType = 1;
        hard.m_afConnectType = 0;
        hard.m_extendCardConnectType = 0;
        hard.m_laserConnectType = 0;
        hard.m_machineType = MachineTypeAtStart();
        machine.Init();
        machine.ConnectDevices();
        ASSERT_TRUE(WaitFor(
            [this] {
                return machine.Card() && machine.Card()->IsConnected() == 1 && machine.Follower()
                       && machine.Follower()->IsConnected() == 1;
            },
            HubPatienceMs));
        machine.SetState(VMStateIdle);
        HubOnVirtualMachine::SetUp();
        BuildManualParaIndex();
        BuildHardParaIndex();
        answers = std::make_unique<HubDialogAnswers>(hub->Dialogs());
        hub->GetGraphService()->SetDocument(MakeTubeDocument(TubeKind::Round, 2.0));
        savedLevel = UserAccessLevel;
    }
    void TearDown() override
    {
        UserAccessLevel = savedLevel;
        answers.reset();
        HubOnVirtualMachine::TearDown();
    }

    // Moves the simulated axes there (X, Y, Z, B) and waits until the move
    // is done.
    void PlaceAxes(double p_x, double p_y, double p_z, double p_b)
    {
        CAxisCoord target = machine.GetAxisCoord(true);
        target[0] = p_x;
        target[1] = p_y;
        target[2] = p_z;
        target[3] = p_b;
        machine.StartMoveToAxisCoord(target);
        ASSERT_TRUE(WaitUntilAt(target));
    }
    bool WaitUntilAt(const CAxisCoord &p_target)
    {
        return WaitFor(
            [&] {
                const CAxisCoord at = machine.GetAxisCoord(true);
                for (int axis = 0; axis < 4; ++axis)
                    if (std::abs(at[axis] - p_target[axis]) > 1e-3)
                        return false;
                return machine.State() <= VMStateBusy;
            },
            HubPatienceMs);
    }

    template <class Dialog> Dialog *Kept(MachineDialog p_kind)
    {
        auto *dialog = qobject_cast<Dialog *>(hub->SettingDialog(p_kind));
        EXPECT_NE(dialog, nullptr);
        return dialog;
    }
    static QString LabelText(QWidget &p_dialog, const char *p_name)
    {
        auto *label = p_dialog.findChild<QLabel *>(p_name);
        return label ? label->text() : QString("<no label>");
    }
    static int ItemsOn(QWidget &p_dialog)
    {
        int items = 0;
        for (CParaItemWidget *page : p_dialog.findChildren<CParaItemWidget *>())
            items += page->ItemCount();
        return items;
    }

    QTemporaryDir folder;
    std::unique_ptr<HubDialogAnswers> answers;
    int savedLevel = 0;
};

} // namespace

// Adv Settings of the three seek dialogs: at level 2 the advanced page opens
// at once; below, a cancelled password changes nothing and a code of level 1
// is told so.  Once open the advanced page stays.
TEST_F(HubSettingDialogs, TheAdvancedPageOpensAtLevelTwoOnly)
{
    struct Case
    {
        const char *what;
        int level;
        bool passwordAccepted;
        bool opens;
        QStringList boxes;
        int passwordRuns;
    };
    const Case cases[] = {
        {"level 2", 2, false, true, {}, 0},
        {"cancelled password", 0, false, false, {}, 1},
        {"a code of level 1", 1, true, false, {"The access level of the password is not right"}, 1},
    };
    const auto dialogs = [this]() -> std::vector<CSettingDlg *> {
        hub->AdjustFlat();
        hub->SeekCenter();
        hub->SeekCenterEx();
        return {hub->AdjustFlatDialog(), Kept<CEdgeSeekDlg>(MachineDialog::EdgeSeek),
                Kept<CSeekCenterDlg>(MachineDialog::SeekCenter)};
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // New dialogs for each case: the advanced page, once shown, stays.
        hub = std::make_unique<CTQMainService>(machine);
        hub->CreateGraphService(widget.get());
        hub->GetGraphService()->SetDocument(MakeTubeDocument(TubeKind::Round, 2.0));
        answers = std::make_unique<HubDialogAnswers>(hub->Dialogs());
        answers->OnDialog([&](QDialog &p_dialog) {
            if (c.passwordAccepted)
                p_dialog.accept();
            else
                p_dialog.reject();
        });
        for (CSettingDlg *dialog : dialogs()) {
            ASSERT_NE(dialog, nullptr);
            RecordedBoxes boxes;
            UserAccessLevel = c.level;
            const int before = answers->Started();
            ButtonNamed(*dialog, "Adv Settings")->click();
            EXPECT_EQ(answers->Started() - before, c.passwordRuns);
            EXPECT_EQ(boxes.Texts(), c.boxes);
            EXPECT_EQ(dialog->IsPageShown(0), !c.opens);
            EXPECT_EQ(dialog->IsPageShown(1), c.opens);
            dialog->hide();
        }
    }
}

// The edge-seek dialog's advanced page runs, like the seek-centre one, from
// "General.Enable Fast Mode" to "Axis B.Rotate Speed"; the levelling dialog
// shows only its start, the edge-seek dialog only the two searches.
TEST_F(HubSettingDialogs, TheEdgeSeekDialogHasTheSeekCentresAdvancedPage)
{
    hub->SeekCenter();
    hub->SeekCenterEx();
    auto *edge = Kept<CEdgeSeekDlg>(MachineDialog::EdgeSeek);
    auto *centre = Kept<CSeekCenterDlg>(MachineDialog::SeekCenter);
    ASSERT_TRUE(edge && centre);
    EXPECT_EQ(edge->Page(1)->ItemCount(), 15);
    EXPECT_EQ(edge->Page(1)->ItemCount(), centre->Page(1)->ItemCount());
    EXPECT_EQ(edge->Page(0)->ItemCount(), 1);
    EXPECT_EQ(centre->Page(0)->ItemCount(), 5);
    EXPECT_EQ(edge->Mode(), CFlatSeekDlg::EdgeSeek);
    EXPECT_TRUE(ButtonNamed(*edge, "Start Adjust")->isHidden());
    EXPECT_FALSE(ButtonNamed(*edge, "Standard Seek")->isHidden());
}

// At every showing the edge-seek dialog shows the rotate centre of a held
// result, three decimals each, or "No Valid Data".
TEST_F(HubSettingDialogs, TheEdgeSeekInfoLineShowsTheHeldResult)
{
    CSysPara &sys = *GetSysPara();
    sys.EdgeSeekRecord[0].seekResult = 4.0;
    sys.EdgeSeekRotateCenterX = 12.5;
    sys.EdgeSeekRotateCenterZ = -3.25;
    hub->SeekCenter();
    auto *edge = Kept<CEdgeSeekDlg>(MachineDialog::EdgeSeek);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(LabelText(*edge, "InfoTitleLabel"), "Rotate Center (12.500, -3.250)");
    edge->hide();
    sys.EdgeSeekRecord[0].seekResult = 0.0;
    hub->SeekCenter();
    EXPECT_EQ(LabelText(*edge, "InfoTitleLabel"), "No Valid Data");
}

// An accepted page edit is in its group's file at once: a Hard entry in
// "ParaHard.ini", a Manual one in "ParaManual.ini"; the single-sided
// centre's edits reach no file.
TEST_F(HubSettingDialogs, EveryPageEditIsInItsFileAtOnce)
{
    struct Case
    {
        const char *command;
        MachineDialog kind;
        const char *key;
        const char *guid;
        const char *file;
        bool saved;
    };
    const Case cases[] = {
        {"GoOriginSetting", MachineDialog::GoOriginSetting, "B1 Axis Go Origin.Go Origin Offset",
         "{7EE04861-D00B-4686-A5E2-9A8AD7A603C0}", "ParaHard.ini", true},
        {"CalibCenter", MachineDialog::CalibCenter, "Origin Pt.Origin Pt Y Pos",
         "{901C3F9B-21C6-462F-8554-C8D41490CCF3}", "ParaManual.ini", true},
        {"SeekTubeHead", MachineDialog::SeekTubeHead, "HVT.Follow Height",
         "{86AC33B1-BE24-4B93-B682-427EB34E310A}", "ParaManual.ini", true},
        {"SingleSidedCenter", MachineDialog::SingleSidedCenter, "Single Sided Center Deviation A",
         "{C316A43C-4AB7-40B1-9FBD-7CA71C47D9E2}", "ParaManual.ini", false},
    };
    const QString hardFile = GetUserConfigDir() + "/Hard/ParaHard.ini";
    const QString manualFile = GetUserConfigDir() + "/Hard/ParaManual.ini";
    for (const Case &c : cases) {
        SCOPED_TRACE(c.command);
        QFile::remove(hardFile);
        QFile::remove(manualFile);
        ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), c.command));
        QDialog *dialog = hub->SettingDialog(c.kind);
        ASSERT_NE(dialog, nullptr);
        auto *edit = dialog->findChild<QLineEdit *>(c.key);
        ASSERT_NE(edit, nullptr);
        RetypeAndFinish(edit, "2.5", Qt::Key_Tab);
        const QString file = GetUserConfigDir() + "/Hard/" + c.file;
        EXPECT_EQ(QFile::exists(hardFile) || QFile::exists(manualFile), c.saved);
        if (c.saved) {
            EXPECT_EQ(IniValueByPython(file, c.guid), "2.5");
        }
        dialog->hide();
    }
    EXPECT_DOUBLE_EQ(GetSysPara()->m_singleSidedCenterDeviationA, 2.5);
}

namespace {

// A capture button, the answer to its question and the live values it
// writes, with the axes at X 11, Y 22, Z 33, B 44; every other watched
// value keeps its mark.
struct CaptureCase
{
    const char *name;
    const char *command;
    bool modal;
    int machineType;
    const char *button;
    const char *answer;
    std::vector<std::pair<double CSysPara::*, double>> written;
};

class CaptureCases : public HubSettingDialogs, public ::testing::WithParamInterface<CaptureCase>
{
protected:
    int MachineTypeAtStart() const override { return GetParam().machineType; }
};

const std::vector<double CSysPara::*> WatchedValues = {
    &CSysPara::m_mechCenterX,       &CSysPara::m_levelFaceB,           &CSysPara::m_standardOriginZ,
    &CSysPara::m_biasCompensationX, &CSysPara::m_biasCompensationZ,    &CSysPara::m_standardOriginX,
    &CSysPara::m_standardOriginB,   &CSysPara::m_standardRotateCenterX, &CSysPara::m_standardRotateCenterZ,
    &CSysPara::m_yStartPosition,    &CSysPara::m_tailModeStandardOriginX, &CSysPara::m_tailModeStandardOriginB,
    &CSysPara::m_tailModeYStartPosition, &CSysPara::m_centerMarkX,    &CSysPara::m_centerMarkY,
    &CSysPara::m_centerMarkZ,       &CSysPara::m_centerMarkB,
};
constexpr double Untouched = -1.0;

} // namespace

TEST_P(CaptureCases, TheButtonTakesItsAxesAndZeroesWhatTheNewOriginVoids)
{
    const CaptureCase &param = GetParam();
    PlaceAxes(11, 22, 33, 44);
    CSysPara &sys = *GetSysPara();
    for (double CSysPara::*value : WatchedValues)
        sys.*value = Untouched;
    RecordedBoxes boxes;
    boxes.Answer({param.answer});
    const auto click = [&](QDialog &p_dialog) {
        QPushButton *button = ButtonNamed(p_dialog, param.button);
        ASSERT_NE(button, nullptr);
        button->click();
    };
    UserAccessLevel = 2;
    if (param.modal) {
        answers->OnDialog([&](QDialog &p_dialog) {
            click(p_dialog);
            p_dialog.accept();
        });
    }
    ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), param.command));
    if (!param.modal) {
        QDialog *dialog = nullptr;
        for (MachineDialog kind : {MachineDialog::SeekRotateMechCenter, MachineDialog::SeekCenter,
                                   MachineDialog::VisionCalib, MachineDialog::CalibCenter})
            if (QDialog *kept = hub->SettingDialog(kind))
                dialog = kept;
        ASSERT_NE(dialog, nullptr);
        click(*dialog);
    }
    for (double CSysPara::*value : WatchedValues) {
        double expected = Untouched;
        for (const auto &written : param.written)
            if (written.first == value)
                expected = written.second;
        EXPECT_NEAR(sys.*value, expected, 1e-3) << "value " << (&value - &WatchedValues[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Hub, CaptureCases,
    ::testing::Values(
        CaptureCase{"MechCentreXB", "SeekRotateMechCenter", false, 0, "Get Current X/B Pos", "Yes",
                    {{&CSysPara::m_mechCenterX, 11},
                     {&CSysPara::m_levelFaceB, 44},
                     {&CSysPara::m_standardOriginZ, 0},
                     {&CSysPara::m_biasCompensationX, 0},
                     {&CSysPara::m_biasCompensationZ, 0}}},
        CaptureCase{"MechCentreXBAnsweredNo", "SeekRotateMechCenter", false, 0, "Get Current X/B Pos", "No", {}},
        CaptureCase{"SeekCentreY", "SeekCenterEx", false, 0, "Get Current Y Pos", "Yes",
                    {{&CSysPara::m_yStartPosition, 22}}},
        CaptureCase{"SeekCentreYAnsweredNo", "SeekCenterEx", false, 0, "Get Current Y Pos", "No", {}},
        CaptureCase{"RotateCentreXB", "StandardRotateCenter", true, 0, "Get Current X/B Pos", "Yes",
                    {{&CSysPara::m_standardOriginX, 11},
                     {&CSysPara::m_standardOriginB, 44},
                     {&CSysPara::m_standardOriginZ, 0},
                     {&CSysPara::m_standardRotateCenterX, 0},
                     {&CSysPara::m_standardRotateCenterZ, 0}}},
        CaptureCase{"RotateCentreXBAnsweredNo", "StandardRotateCenter", true, 0, "Get Current X/B Pos", "No", {}},
        CaptureCase{"RotateCentreY", "StandardRotateCenter", true, 0, "Get Current Y Pos", "Yes",
                    {{&CSysPara::m_yStartPosition, 22}}},
        CaptureCase{"TailModeXB", "StandardRotateCenter", true, MachineThreeChuckCutterMove, "Get Tail Mode X/B Pos",
                    "Yes",
                    {{&CSysPara::m_tailModeStandardOriginX, 11},
                     {&CSysPara::m_tailModeStandardOriginB, 44},
                     {&CSysPara::m_standardRotateCenterX, 0},
                     {&CSysPara::m_standardRotateCenterZ, 0}}},
        CaptureCase{"TailModeY", "StandardRotateCenter", true, MachineThreeChuckMiddleChuckMove,
                    "Get Tail Mode Y Pos", "Yes", {{&CSysPara::m_tailModeYStartPosition, 22}}},
        CaptureCase{"VisionCentre", "VisionCalib", false, 0, "Get Cur Pos", "Yes",
                    {{&CSysPara::m_centerMarkX, 11},
                     {&CSysPara::m_centerMarkY, 22},
                     {&CSysPara::m_centerMarkZ, 33},
                     {&CSysPara::m_centerMarkB, 44}}}),
    [](const ::testing::TestParamInfo<CaptureCase> &p_info) { return p_info.param.name; });

// The tail-mode captures and entries are offered on the machines with a tail
// mode only (types 2 and 6): eleven entries and four "Get" buttons, or six
// and two.
class RotateCentreOfType : public HubSettingDialogs, public ::testing::WithParamInterface<int>
{
protected:
    int MachineTypeAtStart() const override { return GetParam(); }
};

TEST_P(RotateCentreOfType, OffersTheTailModeOnTypesTwoAndSixOnly)
{
    UserAccessLevel = 2;
    const bool tailMode = GetParam() == 2 || GetParam() == 6;
    int items = 0;
    int captures = 0;
    answers->OnDialog([&](QDialog &p_dialog) {
        items = ItemsOn(p_dialog);
        for (QPushButton *button : p_dialog.findChildren<QPushButton *>())
            captures += button->objectName() == "RotateCenterBtn";
        p_dialog.accept();
    });
    hub->StandardRotateCenter();
    EXPECT_EQ(items, tailMode ? 11 : 6);
    EXPECT_EQ(captures, tailMode ? 4 : 2);
}

INSTANTIATE_TEST_SUITE_P(HubSettingDialogs, RotateCentreOfType, ::testing::Range(0, 7));

// The vision grid around the centre (100, 50) with row gap 2 and column gap
// 3: rows step along X, columns along Y; with "Camera Pt" the camera's
// offsets are added.  The simulated axes end at each target.  While the
// machine is busier than idle nothing moves.
TEST_F(HubSettingDialogs, TheVisionGridMovesToItsPoints)
{
    CSysPara &sys = *GetSysPara();
    sys.m_centerMarkX = 100.0;
    sys.m_centerMarkY = 50.0;
    sys.m_centerMarkZ = 5.0;
    sys.m_centerMarkB = 30.0;
    sys.m_markRowGap = 2.0;
    sys.m_markColumnGap = 3.0;
    sys.m_cameraOffsetX = 1.0;
    sys.m_cameraOffsetY = -4.0;
    sys.m_cameraOffsetZ = 6.0;
    hub->VisionCalib();
    auto *dialog = Kept<VisionCalibDlg>(MachineDialog::VisionCalib);
    ASSERT_NE(dialog, nullptr);
    const auto gridButton = [&](const QString &p_text) -> QToolButton * {
        for (QToolButton *button : dialog->findChildren<QToolButton *>("VisionCalibBtn"))
            if (button->text() == p_text)
                return button;
        return nullptr;
    };
    ASSERT_EQ(dialog->findChildren<QToolButton *>("VisionCalibBtn").size(), 9);
    EXPECT_EQ(gridButton("6")->property("RowCol").toString(), "2,0");
    struct Case
    {
        const char *button;
        int kind;
        std::array<double, 4> target;
    };
    const Case cases[] = {
        {"0", VisionCalibDlg::MarkPoint, {98, 47, 5, 30}},
        {"8", VisionCalibDlg::MarkPoint, {102, 53, 5, 30}},
        {"4", VisionCalibDlg::MarkPoint, {100, 50, 5, 30}},
        {"4", VisionCalibDlg::CameraPoint, {101, 46, 11, 30}},
        {"2", VisionCalibDlg::CameraPoint, {99, 49, 11, 30}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.button) + (c.kind ? " camera" : " mark"));
        dialog->PointKindGroup()->SetCurrentIndex(c.kind);
        gridButton(c.button)->click();
        CAxisCoord target;
        for (int axis = 0; axis < 4; ++axis)
            target[axis] = c.target[size_t(axis)];
        EXPECT_TRUE(WaitUntilAt(target));
    }
    // Busy: neither a grid point nor the cross moves anything.
    const CAxisCoord before = machine.GetAxisCoord(true);
    machine.ClearActionSteps();
    machine.SetState(VMStateActionList);
    gridButton("0")->click();
    ButtonNamed(*dialog, "Mark Cross")->click();
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
    machine.SetState(VMStateIdle);
    const CAxisCoord after = machine.GetAxisCoord(true);
    for (int axis = 0; axis < 4; ++axis)
        EXPECT_DOUBLE_EQ(after[axis], before[axis]);
}

// The tube-head dialog: its hint, the head found with three decimals or "No
// Valid Data", Clear Data that forgets the head, and Start Seek, which
// starts the seek below state 2 only.
TEST_F(HubSettingDialogs, TheTubeHeadDialogShowsClearsAndSeeksTheHead)
{
    CSysPara &sys = *GetSysPara();
    sys.TubeHeadPosition = 123.45678;
    hub->SeekTubeHead();
    auto *dialog = Kept<SeekTubeHeadDlg>(MachineDialog::SeekTubeHead);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(LabelText(*dialog, "HintTitleLabel"), "Please confirm the laser header is on top of the tube");
    EXPECT_EQ(LabelText(*dialog, "InfoTitleLabel"), "Tube Head: 123.457");
    ButtonNamed(*dialog, "Clear Data")->click();
    EXPECT_EQ(sys.TubeHeadPosition, NoTubeHeadPosition);
    EXPECT_EQ(LabelText(*dialog, "InfoTitleLabel"), "No Valid Data");
    dialog->hide();
    sys.TubeHeadPosition = 7.0;
    hub->SeekTubeHead();
    EXPECT_EQ(LabelText(*dialog, "InfoTitleLabel"), "Tube Head: 7.000");
    ButtonNamed(*dialog, "Clear Data")->click();
    dialog->hide();
    hub->SeekTubeHead();
    EXPECT_EQ(LabelText(*dialog, "InfoTitleLabel"), "No Valid Data");

    StopKernel();
    struct Case
    {
        int state;
        bool starts;
    };
    for (const Case &c : {Case{VMStatePaused, false}, Case{VMStateActionList, false}, Case{VMStateBusy, true}}) {
        SCOPED_TRACE(c.state);
        machine.ClearActionSteps();
        sys.SeekStartFlag = 0;
        machine.SetState(c.state);
        ButtonNamed(*dialog, "Start Seek")->click();
        EXPECT_EQ(machine.Steps().ActionCount() > 0, c.starts);
        EXPECT_EQ(sys.SeekStartFlag, c.starts ? 1 : 0);
    }
}

// The weld-seam dialog, which nothing of the program makes: the Hard table's
// eight weld-seam entries over its parent, an edit saved to "ParaHard.ini",
// and its start below state 2 only; Cancel hides it.
TEST_F(HubSettingDialogs, TheWeldSeamDialogEditsAndStartsTheSeek)
{
    SeekWeldSeamDlg dialog(*hub, widget.get());
    EXPECT_EQ(dialog.parentWidget(), widget.get());
    EXPECT_EQ(dialog.findChild<QLabel *>("HintTitleLabel"), nullptr);
    EXPECT_EQ(dialog.Page(0)->ItemCount(), 8);
    dialog.show();
    const QString hardFile = GetUserConfigDir() + "/Hard/ParaHard.ini";
    QFile::remove(hardFile);
    auto *edit = dialog.findChild<QLineEdit *>("Seek Weld Seam.Return Length");
    ASSERT_NE(edit, nullptr);
    RetypeAndFinish(edit, "4.5", Qt::Key_Tab);
    EXPECT_EQ(IniValueByPython(hardFile, "{6C83502F-5D50-42A4-B38F-FEE496E2DB6F}"), "4.5");

    StopKernel();
    machine.ClearActionSteps();
    machine.SetState(VMStatePaused);
    ButtonNamed(dialog, "Start Seek Seam")->click();
    EXPECT_EQ(machine.Steps().ActionCount(), 0);
    machine.SetState(VMStateIdle);
    ButtonNamed(dialog, "Start Seek Seam")->click();
    EXPECT_GT(machine.Steps().ActionCount(), 0);
    ButtonNamed(dialog, "Cancel")->click();
    EXPECT_FALSE(dialog.isVisible());
}

// The single-sided centre dialog: its title in the title bar, the picture of
// the deviations (from the application folder, the program's working
// folder), its page read once when it was made.
TEST_F(HubSettingDialogs, TheSingleSidedDialogShowsItsTitleAndPicture)
{
    const QString workingFolder = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(PELMORA_APP_DIR));
    CSysPara &sys = *GetSysPara();
    sys.m_singleSidedCenterDeviationA = 1.5;
    hub->SingleSidedCenter();
    auto *dialog = Kept<CSingleSidedCenterDlg>(MachineDialog::SingleSidedCenter);
    ASSERT_NE(dialog, nullptr);
    auto *title = dialog->findChild<QLabel *>("SingleSidedCenterTitleLabel");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->text(), "Single sided center deviation setting");
    EXPECT_EQ(title->parentWidget()->objectName(), "CustomTitleBar");
    QWidget *right = dialog->findChild<QWidget *>("RightFrame");
    ASSERT_NE(right, nullptr);
    auto *picture = right->findChild<QLabel *>();
    ASSERT_NE(picture, nullptr);
    QDir::setCurrent(workingFolder);
    EXPECT_FALSE(picture->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(picture->size(), QSize(258, 218));
    auto *edit = dialog->findChild<QLineEdit *>("Single Sided Center Deviation A");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text().toDouble(), 1.5);
    // Changed elsewhere: the page still shows the first opening's value.
    dialog->accept();
    sys.m_singleSidedCenterDeviationA = 3.0;
    hub->SingleSidedCenter();
    EXPECT_EQ(edit->text().toDouble(), 1.5);
}

// Captures change live values only: the calibration's OK leaves the file
// as it was; the vision calibration's Cancel saves the Manual group, the
// captured centre with it.  The rotate-centre settings' OK right after
// opening writes nothing.
TEST_F(HubSettingDialogs, CapturesReachTheFileOnlyWithTheNextManualSave)
{
    PlaceAxes(11, 22, 33, 44);
    const QString manualFile = GetUserConfigDir() + "/Hard/ParaManual.ini";
    // "Origin Pt.Origin Pt Y Pos" and "Mark Pt.Center Mark Pt Y Pos".
    const char *const originYGuid = "{901C3F9B-21C6-462F-8554-C8D41490CCF3}";
    const char *const markYGuid = "{14B11ADD-101A-4C0D-A8EB-38A5738730ED}";

    QFile::remove(manualFile);
    hub->CalibCenter();
    QDialog *calib = hub->SettingDialog(MachineDialog::CalibCenter);
    ASSERT_NE(calib, nullptr);
    ButtonNamed(*calib, "Y Pos")->click();
    ButtonNamed(*calib, "OK")->click();
    EXPECT_FALSE(calib->isVisible());
    EXPECT_NEAR(GetSysPara()->EdgeSeekRecord[0].originY, 22.0, 1e-3);
    EXPECT_FALSE(QFile::exists(manualFile));

    UserAccessLevel = 2;
    answers->OnDialog([](QDialog &p_dialog) { ButtonNamed(p_dialog, "OK")->click(); });
    hub->StandardRotateCenter();
    EXPECT_EQ(answers->Started(), 1);
    EXPECT_FALSE(QFile::exists(manualFile));

    hub->VisionCalib();
    QDialog *vision = hub->SettingDialog(MachineDialog::VisionCalib);
    ASSERT_NE(vision, nullptr);
    ButtonNamed(*vision, "Get Cur Pos")->click();
    EXPECT_FALSE(QFile::exists(manualFile));
    ButtonNamed(*vision, "Cancel")->click();
    EXPECT_FALSE(vision->isVisible());
    EXPECT_EQ(IniValueByPython(manualFile, markYGuid).toDouble(), 22.0);
    EXPECT_EQ(IniValueByPython(manualFile, originYGuid).toDouble(), 22.0);
}

// Cancel, Escape and the title bar's exit of a dialog that offers OK beside
// Cancel put back what its page held when it opened, in the live values and
// in the files; OK keeps the edits.
TEST_F(HubSettingDialogs, CancelPutsBackWhatThePageHeldAtOpening)
{
    const QString manualFile = GetUserConfigDir() + "/Hard/ParaManual.ini";
    const QString hardFile = GetUserConfigDir() + "/Hard/ParaHard.ini";
    const char *const liftUpKey = "Advanced.Holder Lift Up Automatically After Go Origin";
    const char *const liftUpGuid = "{82CDF159-F459-4ED0-85E9-AC0142EA47AA}";
    const char *const offsetKey = "B1 Axis Go Origin.Go Origin Offset";
    const char *const offsetGuid = "{7EE04861-D00B-4686-A5E2-9A8AD7A603C0}";
    CSysPara &sys = *GetSysPara();
    double &offset = GetHardPara()->m_axes[AxisSlotB1].goOriginOffset;
    sys.m_holderLiftUpAfterGoOrigin = false;
    offset = 10.0;
    ASSERT_TRUE(SaveManualParams());
    ASSERT_TRUE(SaveHardParams());
    const QString liftUpInFile = IniValueByPython(manualFile, liftUpGuid);
    const QString offsetInFile = IniValueByPython(hardFile, offsetGuid);
    const auto edit = [&](QDialog &p_dialog) {
        auto *liftUp = p_dialog.findChild<QCheckBox *>(liftUpKey);
        ASSERT_NE(liftUp, nullptr);
        liftUp->click();
        RetypeAndFinish(p_dialog.findChild<QLineEdit *>(offsetKey), "2.5", Qt::Key_Tab);
        // Each edit is stored and saved as it is made.
        ASSERT_TRUE(sys.m_holderLiftUpAfterGoOrigin);
        ASSERT_EQ(IniValueByPython(hardFile, offsetGuid), "2.5");
    };
    for (CloseWay way : {CloseWay::CancelButton, CloseWay::Escape, CloseWay::TitleBarExit}) {
        SCOPED_TRACE(CloseWayName(way));
        hub->GoOriginSetting();
        QDialog *dialog = Kept<QDialog>(MachineDialog::GoOriginSetting);
        ASSERT_NE(dialog, nullptr);
        edit(*dialog);
        CloseBy(*dialog, way);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_FALSE(sys.m_holderLiftUpAfterGoOrigin);
        EXPECT_EQ(offset, 10.0);
        EXPECT_EQ(IniValueByPython(manualFile, liftUpGuid), liftUpInFile);
        EXPECT_EQ(IniValueByPython(hardFile, offsetGuid), offsetInFile);
    }
    hub->GoOriginSetting();
    QDialog *dialog = Kept<QDialog>(MachineDialog::GoOriginSetting);
    ASSERT_NE(dialog, nullptr);
    edit(*dialog);
    ButtonNamed(*dialog, "OK")->click();
    EXPECT_TRUE(sys.m_holderLiftUpAfterGoOrigin);
    EXPECT_EQ(IniValueByPython(hardFile, offsetGuid), "2.5");

    // A capture of the calibration is put back as well.
    PlaceAxes(11, 22, 33, 44);
    double &originY = sys.EdgeSeekRecord[0].originY;
    originY = 5.0;
    hub->CalibCenter();
    QDialog *calib = Kept<QDialog>(MachineDialog::CalibCenter);
    ASSERT_NE(calib, nullptr);
    ButtonNamed(*calib, "Y Pos")->click();
    ASSERT_NEAR(originY, 22.0, 1e-3);
    CloseBy(*calib, CloseWay::CancelButton);
    EXPECT_EQ(originY, 5.0);
}
