// The hub's commands that replace the part with a new one: a standard tube
// from the new part wizard, the wizard's drawing page, and a DXF drawing
// imported as a flat part; and the DXF dialog's preview.  The drawings are
// written by ezdxf in each case's own folder.

#include "WizardPartSizes.h"
#include "HubFixture.h"

#include "FileDialogTestSupport.h"

#include "Graph/TubeContour.h"
#include "Graph/TubeDocument.h"
#include "geometry/TubeCore.h"
#include "arvola/SettingsRegistry.h"
#include "nc/OpenDocumentPath.h"
#include "params/FlatConfig.h"
#include "params/ParaDirs.h"
#include "service/RecentFileList.h"
#include "ui/CDxfPreviewDlg.h"
#include "ui/CNewFileDlg.h"
#include "view/CommandHistory.h"
#include "view/Graph3DWidget.h"
#include "view/GraphService.h"
#include "vm/CVMState.h"

#include <AIS_InteractiveContext.hxx>
#include <AIS_ListOfInteractive.hxx>
#include <AIS_PlaneTrihedron.hxx>
#include <AIS_Shape.hxx>
#include <AIS_TextLabel.hxx>
#include <TCollection_AsciiString.hxx>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <cmath>
#include <vector>

namespace {

const QString DxfFilter = "Graph files (*.dxf)";
const QString ThicknessWarning = "The thickness can not larger than chamfer radius, please check the parameters";

// Writes a drawing with ezdxf: "circle x y r" and "line x1 y1 x2 y2" items;
// the interpreter's complaint, empty when the drawing was written.
QString WriteDrawing(const QString &p_path, const QStringList &p_items)
{
    const QStringList arguments{"-c",
                                "import ezdxf, sys\n"
                                "doc = ezdxf.new('R2010')\n"
                                "msp = doc.modelspace()\n"
                                "for item in sys.argv[2:]:\n"
                                "    kind, *values = item.split()\n"
                                "    v = [float(x) for x in values]\n"
                                "    if kind == 'circle':\n"
                                "        msp.add_circle((v[0], v[1]), v[2])\n"
                                "    else:\n"
                                "        msp.add_line((v[0], v[1]), (v[2], v[3]))\n"
                                "doc.saveas(sys.argv[1])\n",
                                p_path};
    QProcess python;
    python.start("/usr/bin/python3", arguments + p_items);
    if (!python.waitForFinished(120000))
        return "python did not finish";
    if (python.exitCode() != 0 || !QFile::exists(p_path))
        return QString::fromUtf8(python.readAllStandardError());
    return QString();
}

// Where each contour starts along Y, in cut order.
std::vector<double> PlacesInCutOrder(CTubeDocument &p_document)
{
    std::vector<double> places;
    for (CTubeContour *contour : p_document.GetContourPointers())
        places.push_back(std::round(GetCutPathsBox({contour}).CornerMin().Y()));
    return places;
}

// The sort settings of a case, registered with the library while it lives.
class RegisteredSortSettings
{
public:
    RegisteredSortSettings(int p_sortType, bool p_bySurface)
        : m_sortType(p_sortType), m_bySurface(p_bySurface)
    {
        RegSortType(&m_sortType, &m_bySurface);
    }
    ~RegisteredSortSettings() { RegSortType(nullptr, nullptr); }
    RegisteredSortSettings(const RegisteredSortSettings &) = delete;
    RegisteredSortSettings &operator=(const RegisteredSortSettings &) = delete;

private:
    int m_sortType;
    bool m_bySurface;
};

} // namespace

class HubNewPart : public HubWithPart
{
protected:
    void SetUp() override
    {
        HubWithPart::SetUp();
        ASSERT_TRUE(folder.isValid());
        QFile::remove(GetUserHardDir() + "/UIConfig.ini");
        SetOpenDocumentPath(QString());
    }
    void TearDown() override
    {
        machine.SetState(VMStateIdle);
        SetOpenDocumentPath(QString());
        QFile::remove(GetUserHardDir() + "/UIConfig.ini");
        HubWithPart::TearDown();
    }

    // A drawing of circles along Y in the case's folder.
    QString Drawing(const QString &p_name)
    {
        const QString path = folder.filePath(p_name);
        QDir().mkpath(QFileInfo(path).path());
        const QString complaint =
            WriteDrawing(path, {"circle 20 10 5", "circle 60 40 5", "circle 20 70 5", "circle 60 100 5"});
        EXPECT_TRUE(complaint.isEmpty()) << complaint.toStdString();
        return path;
    }
    // The DXF dialog answered with that file typed in its folder; the
    // dialog itself is kept for the case to look at.
    void AnswerDxf(const QString &p_path)
    {
        answers().OnDialog([this, p_path](QDialog &p_dialog) {
            shownDialog = qobject_cast<CDxfPreviewDlg *>(&p_dialog);
            parentless = p_dialog.parentWidget() == nullptr;
            shownFilters = Embedded(p_dialog)->nameFilters();
            Embedded(p_dialog)->setDirectory(QFileInfo(p_path).path());
            TypeAndAccept(p_dialog, QFileInfo(p_path).fileName());
        });
    }
    void PushEdit() { CCommandHistory::Instance()->Push(std::make_shared<ProbeCommand>(widget.get())); }

    QTemporaryDir folder;
    CDxfPreviewDlg *shownDialog = nullptr;
    bool parentless = false;
    QStringList shownFilters;
};

TEST_F(HubNewPart, ImportRunsOnlyWhileTheMachineIsIdleOrBusy)
{
    ExpectRunsOnlyWhileIdleOrBusy([this] { ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), "Import")); });
}

// The drawing becomes the part, under its own path as given, without a
// question about the unsaved edit; the history and the recent list stay.
TEST_F(HubNewPart, AnImportedDrawingBecomesThePartUnderItsPathAsGiven)
{
    const QString path = Drawing("Mixed Case/Flat PART.DXF");
    PushEdit();
    RecentFileList::Store({{"/parts/older.tbf", 1, 0}});
    AnswerDxf(path);

    hub->Import();

    ASSERT_EQ(answers().Started(), 1);
    ASSERT_NE(shownDialog, nullptr) << "the DXF preview dialog runs";
    EXPECT_TRUE(parentless);
    EXPECT_EQ(shownFilters, QStringList{DxfFilter});
    EXPECT_EQ(ReadUIConfig("LastOpenDxfDir", QVariant()).toString(), folder.filePath("Mixed Case"));
    const std::shared_ptr<CTubeDocument> imported = hub->GetGraphService()->Document();
    ASSERT_NE(imported, document);
    EXPECT_EQ(imported->GetContourGroups().size(), 4u);
    EXPECT_TRUE(imported->IsSorted());
    EXPECT_EQ(OpenDocumentPath(), path);
    EXPECT_TRUE(boxes.Texts().isEmpty());
    EXPECT_EQ(CCommandHistory::Instance()->Count(), 1);
    EXPECT_EQ(RecentFileList::Load(), (QList<RecentFileList::Entry>{{"/parts/older.tbf", 1, 0}}));
}

TEST_F(HubNewPart, ACancelledImportOrAnUnreadableDrawingKeepsThePart)
{
    SetOpenDocumentPath("/parts/shown.tbf");
    answers().Reject();
    hub->Import();
    EXPECT_EQ(answers().Started(), 1);
    EXPECT_EQ(hub->GetGraphService()->Document(), document);
    EXPECT_TRUE(boxes.Texts().isEmpty());

    const QString broken = folder.filePath("broken.dxf");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n");
    file.close();
    AnswerDxf(broken);
    hub->Import();
    EXPECT_EQ(answers().Started(), 2);
    EXPECT_EQ(hub->GetGraphService()->Document(), document);
    EXPECT_EQ(OpenDocumentPath(), "/parts/shown.tbf");
    ASSERT_EQ(boxes.Texts().size(), 1);
    // The box says why, as Add Contour and the wrap do.
    EXPECT_EQ(boxes.Texts().front(), "DXF file holds nothing to cut: " + broken);
}

// The imported part is ordered as the operator's two settings say: from the
// tube start or its end, by surface or not (a flat drawing has one surface,
// so only the direction changes its order).
TEST_F(HubNewPart, TheImportedPartIsSortedByTheSortTypeAndTheSurfaceSetting)
{
    const QString path = Drawing("order.dxf");
    const struct
    {
        int sortType;
        bool bySurface;
        int mode;
    } cases[] = {{0, false, 1}, {1, false, 2}, {0, true, 5}, {1, true, 6}};
    std::vector<std::vector<double>> orders;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        const RegisteredSortSettings settings(c.sortType, c.bySurface);
        AnswerDxf(path);
        hub->Import();
        const std::shared_ptr<CTubeDocument> imported = hub->GetGraphService()->Document();
        ASSERT_NE(imported, document);
        const auto expected = std::make_shared<CTubeDocument>();
        ASSERT_TRUE(ImportDxfAsFlatPart(path, expected.get()));
        expected->AutoSort(c.mode);
        EXPECT_EQ(PlacesInCutOrder(*imported), PlacesInCutOrder(*expected));
        orders.push_back(PlacesInCutOrder(*imported));
    }
    // From the start and from the end are different orders of this drawing.
    EXPECT_NE(orders[0], orders[1]);
    EXPECT_NE(orders[2], orders[3]);
}

namespace {

// The wizard's profile button with that caption.
QToolButton *ProfileButtonNamed(QDialog &p_wizard, const QString &p_text)
{
    for (QToolButton *button : p_wizard.findChildren<QToolButton *>("NewFileBtn")) {
        if (button->text() == p_text)
            return button;
    }
    ADD_FAILURE() << "no profile " << p_text.toStdString();
    return nullptr;
}

QString TitleOf(QDialog &p_wizard)
{
    return p_wizard.findChild<QLabel *>("NewFileTitleLabel")->text();
}

// The wizard driven to its last step with that profile.
void ChooseProfileAndGoOn(QDialog &p_wizard, const QString &p_profile)
{
    QToolButton *profile = ProfileButtonNamed(p_wizard, p_profile);
    ASSERT_NE(profile, nullptr);
    QTest::mouseClick(profile, Qt::LeftButton);
    QPushButton *next = ButtonNamed(p_wizard, "Next");
    ASSERT_NE(next, nullptr);
    ASSERT_TRUE(next->isVisible());
    QTest::mouseClick(next, Qt::LeftButton);
}

void PressOk(QDialog &p_wizard)
{
    QPushButton *ok = ButtonNamed(p_wizard, "OK");
    ASSERT_NE(ok, nullptr);
    ASSERT_TRUE(ok->isVisible());
    QTest::mouseClick(ok, Qt::LeftButton);
}

} // namespace

class HubNewStandardPart : public HubNewPart
{
protected:
    void SetUp() override
    {
        HubNewPart::SetUp();
        CSysPara &para = *GetSysPara();
        SetWizardPartSizes(para);
        para.m_sideLeftInclination = 30;
        para.m_sideRightInclination = -20;
        for (double *size : {&para.m_profileOneDimensionA, &para.m_profileOneDimensionB,
                             &para.m_profileTwoDimensionA, &para.m_profileTwoDimensionE,
                             &para.m_profileThreeDimensionA, &para.m_profileThreeDimensionD})
            *size = 100;
        for (double *size : {&para.m_profileOneDimensionC, &para.m_profileTwoDimensionC,
                             &para.m_profileThreeDimensionB})
            *size = 10;
        for (double *size : {&para.m_profileTwoDimensionD, &para.m_profileTwoDimensionF,
                             &para.m_profileThreeDimensionC})
            *size = 40;
        para.m_profileOneDimensionD = 90;
        para.m_profileTwoDimensionB = 50;
        para.m_profileTwoDimensionE = 80;
        para.m_profileThreeDimensionD = 80;
    }
    // The classes of the dialogs the case's command ran, in order; each is
    // ended by the handler, the wizard by the case's own steps.
    void RecordDialogs(std::function<void(QDialog &)> p_wizard)
    {
        answers().OnDialog([this, p_wizard](QDialog &p_dialog) {
            ran << p_dialog.metaObject()->className();
            if (qobject_cast<CNewFileDlg *>(&p_dialog) && p_wizard)
                p_wizard(p_dialog);
            else
                p_dialog.reject();
        });
    }

    QStringList ran;
};

// Each profile of the wizard becomes the new part's section, with the sizes
// edited in place and square end cuts; the part made in the program has no
// path.
TEST_F(HubNewStandardPart, TheChosenProfileBecomesTheNewPart)
{
    const struct
    {
        const char *profile;
        int kind;
        TubeType type;
    } cases[] = {
        {"Circle", 0, CircleTube},     {"Rectangle", 1, RectangleTube}, {"Obround", 6, ObroundTube},
        {"L Shape", 3, LShapeTube},    {"U Shape", 4, UShapeTube},      {"H Shape", 5, HShapeTube},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.profile);
        SetOpenDocumentPath("/parts/earlier.tbf");
        GetSysPara()->m_sideLeftInclination = 30;
        GetSysPara()->m_newPartProfile = 2;
        const std::shared_ptr<CTubeDocument> before = hub->GetGraphService()->Document();
        QStringList titles;
        RecordDialogs([&](QDialog &p_wizard) {
            titles << TitleOf(p_wizard);
            ChooseProfileAndGoOn(p_wizard, c.profile);
            titles << TitleOf(p_wizard);
            PressOk(p_wizard);
        });
        ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), "New"));
        EXPECT_EQ(ran, QStringList{"CNewFileDlg"});
        ran.clear();
        EXPECT_EQ(titles, (QStringList{"Please select a standand pipe", "Please set side pipe parameters"}));
        EXPECT_EQ(GetSysPara()->m_newPartProfile, c.kind);
        EXPECT_EQ(GetSysPara()->m_sideLeftInclination, 0.0);
        EXPECT_EQ(GetSysPara()->m_sideRightInclination, 0.0);
        const std::shared_ptr<CTubeDocument> made = hub->GetGraphService()->Document();
        ASSERT_NE(made, before) << boxes.Texts().join("|").toStdString();
        EXPECT_EQ(made->GetTubeCore().Type(), c.type);
        EXPECT_TRUE(OpenDocumentPath().isEmpty());
    }
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

// New and the drawing wizard ask about unsaved work first: no question
// without it; No forgets the edits; a save cancelled in its dialog still
// goes on.  A refused state runs nothing at all.
TEST_F(HubNewStandardPart, NewAndTheDrawingWizardAskAboutUnsavedWorkFirst)
{
    const struct
    {
        const char *member;
        CVMState state;
        bool edited;
        const char *answer;
        QStringList dialogs;
    } cases[] = {
        {"New", VMStateIdle, false, "", {"CNewFileDlg"}},
        {"New", VMStateBusy, true, "No", {"CNewFileDlg"}},
        {"New", VMStateIdle, true, "Yes", {"CSaveFileDlg", "CNewFileDlg"}},
        {"New", VMStateFifoRunning, true, "No", {}},
        {"New", VMStatePaused, false, "", {}},
        {"WrapDxf", VMStateIdle, false, "", {"CNewFileDlg"}},
        {"WrapDxf", VMStateIdle, true, "No", {"CNewFileDlg"}},
        {"WrapDxf", VMStateBusy, true, "Yes", {"CSaveFileDlg", "CNewFileDlg"}},
        {"WrapDxf", VMStateActionList, true, "No", {}},
    };
    RecordDialogs(nullptr);
    // Saved work: only the history decides.
    SetOpenDocumentPath("/parts/a.tbf");
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.member << " state " << c.state << " " << c.answer);
        CCommandHistory::Instance()->Clear();
        if (c.edited)
            PushEdit();
        machine.SetState(c.state);
        const int questions = boxes.Texts().size();
        boxes.Answer({c.answer});
        ASSERT_TRUE(QMetaObject::invokeMethod(hub.get(), c.member));
        EXPECT_EQ(ran, c.dialogs);
        ran.clear();
        const bool asked = !c.dialogs.isEmpty() && c.edited;
        EXPECT_EQ(boxes.Texts().size() - questions, asked ? 1 : 0);
        EXPECT_EQ(CCommandHistory::Instance()->Count(), c.edited && !asked ? 1 : 0);
        EXPECT_EQ(hub->GetGraphService()->Document(), document) << "a cancelled wizard builds nothing";
    }
}

// The rectangle's wall may not be thicker than its corner radius (both
// taken as at least 0.1): OK warns and the wizard stays open.  Other
// profiles are not checked.
TEST_F(HubNewStandardPart, ARectangleThickerThanItsCornerRadiusIsRefused)
{
    const struct
    {
        const char *profile;
        int kind;
        double thickness, chamfer;
        bool refused;
    } cases[] = {
        {"Rectangle", 1, 6, 5, true},
        {"Rectangle", 1, 5, 5, false},
        {"Rectangle", 1, 0.05, 0, false},
        {"Circle", 0, 6, 5, false},
        {"Obround", 6, 6, 5, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.profile << " " << c.thickness << " " << c.chamfer);
        GetSysPara()->m_shapeTubeThickness = c.thickness;
        GetSysPara()->m_shapeRectChamferRadius = c.chamfer;
        GetSysPara()->m_newPartProfile = 2;
        SetOpenDocumentPath("/parts/a.tbf");
        bool openAfterOk = false;
        const int before = boxes.Texts().size();
        RecordDialogs([&](QDialog &p_wizard) {
            ChooseProfileAndGoOn(p_wizard, c.profile);
            PressOk(p_wizard);
            openAfterOk = p_wizard.isVisible();
            if (openAfterOk)
                p_wizard.reject();
        });
        hub->New();
        EXPECT_EQ(openAfterOk, c.refused);
        // A thin rectangle without corner radius passes here; the tube
        // builder then refuses it on its own.
        const QStringList shown = boxes.Texts().mid(before);
        EXPECT_EQ(shown.count(ThicknessWarning), c.refused ? 1 : 0) << shown.join("|").toStdString();
        if (c.refused)
            EXPECT_EQ(GetSysPara()->m_newPartProfile, 2) << "nothing is recorded";
        else
            EXPECT_EQ(GetSysPara()->m_newPartProfile, c.kind);
        ran.clear();
    }
}

// The drawing wizard's last page chooses a DXF drawing in the preview
// dialog over the wizard and records it; the hub builds nothing from it.
TEST_F(HubNewStandardPart, TheDrawingWizardRecordsTheDrawingAndBuildsNothing)
{
    const QString drawing = Drawing("Wrap Me.DXF");
    SetOpenDocumentPath("/parts/shown.tbf");
    GetSysPara()->m_newPartDxfPath.clear();
    bool innerParentIsWizard = false;
    QString shownPath;
    QString title;
    QTimer innerDialog;
    RecordDialogs([&](QDialog &p_wizard) {
        ChooseProfileAndGoOn(p_wizard, "Circle");
        title = TitleOf(p_wizard);
        QObject::connect(&innerDialog, &QTimer::timeout, [&] {
            auto *chooser = qobject_cast<CDxfPreviewDlg *>(QApplication::activeModalWidget());
            if (!chooser)
                return;
            innerDialog.stop();
            innerParentIsWizard = chooser->parentWidget() == &p_wizard;
            Embedded(*chooser)->setDirectory(QFileInfo(drawing).path());
            TypeAndAccept(*chooser, QFileInfo(drawing).fileName());
        });
        innerDialog.start(10);
        QTest::mouseClick(ButtonNamed(p_wizard, "Import DXF"), Qt::LeftButton);
        shownPath = ButtonNamed(p_wizard, "Import DXF")->parentWidget()->findChild<QLineEdit *>()->text();
        PressOk(p_wizard);
    });
    hub->WrapDxf();
    EXPECT_EQ(ran, QStringList{"CNewFileDlg"});
    EXPECT_EQ(title, "Please set side pipe parameters");
    EXPECT_TRUE(innerParentIsWizard);
    EXPECT_EQ(GetSysPara()->m_newPartDxfPath, drawing);
    EXPECT_EQ(shownPath, drawing);
    EXPECT_EQ(GetSysPara()->m_newPartProfile, 0);
    EXPECT_EQ(hub->GetGraphService()->Document(), document);
    EXPECT_EQ(OpenDocumentPath(), "/parts/shown.tbf");
}

namespace {

// What the DXF dialog's view shows: drawings, size labels and the plane
// trihedron.
struct PreviewContent
{
    int drawings = 0;
    int trihedrons = 0;
    QStringList labels;
};

PreviewContent ShownIn(const opencascade::handle<AIS_InteractiveContext> &p_context)
{
    PreviewContent content;
    AIS_ListOfInteractive shown;
    p_context->DisplayedObjects(shown);
    for (const opencascade::handle<AIS_InteractiveObject> &object : shown) {
        if (auto label = opencascade::handle<AIS_TextLabel>::DownCast(object))
            content.labels << QString::fromUtf8(TCollection_AsciiString(label->Text()).ToCString());
        else if (!opencascade::handle<AIS_PlaneTrihedron>::DownCast(object).IsNull())
            ++content.trihedrons;
        else if (!opencascade::handle<AIS_Shape>::DownCast(object).IsNull())
            ++content.drawings;
    }
    return content;
}

} // namespace

// The preview shows the drawing under the cursor with its width and height
// (six significant digits); anything else leaves the trihedron alone.
TEST_F(HubNewPart, TheDxfDialogPreviewsTheDrawingUnderTheCursorWithItsSize)
{
    const QString wide = folder.filePath("Wide.DXF");
    ASSERT_TRUE(WriteDrawing(folder.filePath("plate.dxf"), {"line 0 0 120.5 0", "line 120.5 0 120.5 40",
                                                            "line 120.5 40 0 40", "line 0 40 0 0"})
                    .isEmpty());
    ASSERT_TRUE(WriteDrawing(wide, {"line 0 0 1234567 10"}).isEmpty());
    ASSERT_TRUE(WriteDrawing(folder.filePath("empty.dxf"), {}).isEmpty());
    QFile notes(folder.filePath("notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("0\nSECTION\n");
    notes.close();
    const struct
    {
        QString path;
        int drawings;
        QStringList labels;
    } cases[] = {
        {folder.filePath("plate.dxf"), 1, {QString::fromUtf8("120.5\u00d740")}},
        {wide, 1, {QString::fromUtf8("1.23457e+06\u00d710")}},
        {folder.filePath("empty.dxf"), 0, {}},
        {notes.fileName(), 0, {}},
        {folder.path(), 0, {}},
    };
    CDxfPreviewDlg dialog(DxfFilter, "LastOpenDxfDir", nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        ASSERT_TRUE(QMetaObject::invokeMethod(Embedded(dialog), "currentChanged", Q_ARG(QString, c.path)));
        const PreviewContent shown = ShownIn(dialog.Preview()->Context());
        EXPECT_EQ(shown.drawings, c.drawings);
        EXPECT_EQ(shown.labels, c.labels);
        EXPECT_EQ(shown.trihedrons, 1);
    }
    EXPECT_FALSE(dialog.Preview()->IsRotateEnabled());
}

// A folder handed to the dialog replaces the one stored under its key.
TEST_F(HubNewPart, TheDxfDialogStartsInTheStoredFolderUnlessGivenOne)
{
    const QString stored = folder.filePath("stored");
    const QString given = folder.filePath("given");
    ASSERT_TRUE(QDir().mkpath(stored) && QDir().mkpath(given));
    WriteUIConfig("LastOpenDxfDir", stored);
    CDxfPreviewDlg plain(DxfFilter, "LastOpenDxfDir", nullptr);
    EXPECT_EQ(Embedded(plain)->directory().absolutePath(), stored);
    CDxfPreviewDlg redirected(DxfFilter, "LastOpenDxfDir", nullptr);
    redirected.SetDirectory(given);
    EXPECT_EQ(Embedded(redirected)->directory().absolutePath(), given);
    EXPECT_EQ(ReadUIConfig("LastOpenDxfDir", QVariant()).toString(), stored);
}
