// The stair railing's dialog: its pages follow the members' materials, and
// OK checks the rectangular members' walls, then the montant against the
// crosspiece, on the live values.

#include "app/CTranslatorManager.h"
#include "WaitForExposed.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "ui/CCustomComboBox.h"
#include "ui/CNewRailComponentDlg.h"
#include "ui/CParaItemWidget.h"
#include "ui/ParaValueWriters.h"

#include "ProgramResources.h"
#include "ScopedLiveParameters.h"
#include "TextFitCheck.h"
#include "UiTestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTest>
#include <QTranslator>

#include <array>

namespace {

// Both texts are compared whole with what the dialog reports, in tests that install no translator,
// so they have to match the dialog's source texts letter for letter.
const QString WallWarning = "The thickness can not larger than chamfer radius, please check the parameters";
const QString SizeWarning = "The Montant Size Cannot Be Greater Than The Crosspiece Size";

// The two values serve three ways here: as a member's material, as the index chosen in a material
// box and as the page of a member's stack of sizes. The tests compare them directly, so their
// order matters.
constexpr int RoundMaterial = 0;
constexpr int RectMaterial = 1;

// A member's tube: material, wall, radius, width, height, corner radius.
CRailingMember Tube(int p_material, double p_thickness, double p_radius, double p_width = 100,
                    double p_height = 50, double p_corner = 5)
{
    // The round and the rectangular sizes are both filled whatever the material, so a member
    // switched to the other material still has usable values. The default corner of 5 lets a
    // rectangular wall of 2 pass the wall check.
    CRailingMember tube;
    tube.material = p_material;
    tube.tubeThickness = p_thickness;
    tube.circleRadius = p_radius;
    tube.rectWidth = p_width;
    tube.rectHeight = p_height;
    tube.chamferRadius = p_corner;
    return tube;
}

// Starts each test from a railing of four round tubes held in the live parameters. A test changes
// the members it is about before it builds its dialog.
class RailDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LinkProgramResources();
        BuildManualParaIndex();
        // A sound start: the crosspiece's diameter is 2 * 50 = 100 and the montant's 2 * 20 = 40,
        // so OK has nothing to warn about until a test changes a member.
        Members()[RailingCrosspiece] = Tube(RoundMaterial, 2, 50);
        Members()[RailingColumn] = Tube(RoundMaterial, 2, 50);
        Members()[RailingMontant] = Tube(RoundMaterial, 2, 20);
        Members()[RailingSurfacePipe] = Tube(RoundMaterial, 2, 50);
    }
    // Points into the live parameters and is no copy: what a test writes here is what the dialog
    // works on, and what the dialog stores can be read back here.
    static CRailingMember *Members() { return GetSysPara()->m_railingMembers; }

    // The four material boxes, in the order of the page: crosspiece, column,
    // montant, surface pipe.
    static QList<CCustomComboBox *> MaterialBoxes(CNewRailComponentDlg &p_dialog)
    {
        // The boxes are gathered over all pages of that object name and then used by position, so
        // callers check that there are four before they take box 1 for the column or box 3 for the
        // surface pipe.
        QList<CCustomComboBox *> boxes;
        for (CParaItemWidget *page : p_dialog.findChildren<CParaItemWidget *>("AxisParaItems"))
            boxes << page->ComboBoxes();
        return boxes;
    }

    ScopedLiveParameters live;
    RecordedBoxes boxes;
};

} // namespace

TEST_F(RailDialog, ShowsEachMembersPageOfItsMaterial)
{
    // Set before the dialog is built, because the test looks at the pages it opens with. Mixed
    // materials make a stack tied to the wrong member show up.
    Members()[RailingCrosspiece].material = RectMaterial;
    Members()[RailingMontant].material = RectMaterial;
    CNewRailComponentDlg dialog;
    EXPECT_EQ(dialog.findChild<QLabel *>("NewRailComponentTitleLabel")->text(), "Please set pipe parameters");
    EXPECT_EQ(dialog.size(), QSize(1000, 750));
    EXPECT_EQ(dialog.windowFlags() & (Qt::Dialog | Qt::FramelessWindowHint), Qt::Dialog | Qt::FramelessWindowHint);
    ASSERT_NE(dialog.findChild<QScrollArea *>("PosScrollArea"), nullptr);
    EXPECT_EQ(dialog.findChild<QScrollArea *>("PosScrollArea")->widget()->objectName(), "LeftFrame");
    const std::array<QStackedWidget *, 4> stacks = {dialog.CrosspieceSizes(), dialog.ColumnSizes(),
                                                    dialog.MontantSizes(), dialog.SurfacePipeSizes()};
    const std::array<int, 4> shown = {RectMaterial, RoundMaterial, RectMaterial, RoundMaterial};
    for (size_t i = 0; i < stacks.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(stacks[i]->count(), 2);
        // The material is the page's index: the crosspiece, rectangular, shows page 1 with four
        // items, and the column, round, shows page 0 with two.
        EXPECT_EQ(stacks[i]->currentIndex(), shown[i]);
        // RoundMaterial: thickness and radius; rectangular: thickness, width, height
        // and corner radius.
        EXPECT_EQ(static_cast<CParaItemWidget *>(stacks[i]->currentWidget())->ItemCount(), shown[i] ? 4 : 2);
    }
    EXPECT_EQ(MaterialBoxes(dialog).size(), 4);
    // The railing's picture is there to explain the letters.
    bool picture = false;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        picture = picture || !label->pixmap(Qt::ReturnByValue).isNull();
    EXPECT_TRUE(picture);
}

// A material chosen switches its member's sizes at once and stays chosen,
// also when the dialog is cancelled.
TEST_F(RailDialog, AChosenMaterialSwitchesItsMemberAtOnce)
{
    CNewRailComponentDlg dialog;
    const QList<CCustomComboBox *> materials = MaterialBoxes(dialog);
    ASSERT_EQ(materials.size(), 4);
    // The box signals its change within this call, so the checks below need no event loop and no
    // click on OK.
    materials[1]->setCurrentIndex(RectMaterial);
    EXPECT_EQ(Members()[RailingColumn].material, RectMaterial);
    EXPECT_EQ(dialog.ColumnSizes()->currentIndex(), RectMaterial);
    EXPECT_EQ(dialog.CrosspieceSizes()->currentIndex(), RoundMaterial);
    materials[3]->setCurrentIndex(RectMaterial);
    EXPECT_EQ(dialog.SurfacePipeSizes()->currentIndex(), RectMaterial);
    materials[1]->setCurrentIndex(RoundMaterial);
    EXPECT_EQ(dialog.ColumnSizes()->currentIndex(), RoundMaterial);
    // By now the column is back to round and the surface pipe is still rectangular, so the surface
    // pipe is the one that can tell whether Cancel undoes a choice.
    ButtonNamed(dialog, "Cancel")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(Members()[RailingSurfacePipe].material, RectMaterial);
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

// The walls are checked member by member in a fixed order, rectangular
// members only, each with both sizes taken as at least 0.1.
TEST_F(RailDialog, WallsAreCheckedCrosspieceMontantColumnSurfacePipe)
{
    // A wall is too thick when it is larger than the corner radius: 2 over 5 passes, 2 over 1 does
    // not. The round tube of 5 over 0 would fail if it were rectangular, and 0.05 over 0 would
    // fail without the lower limit of 0.1.
    const CRailingMember thin = Tube(RectMaterial, 2, 50, 100, 50, 5);
    const CRailingMember thick = Tube(RectMaterial, 2, 50, 100, 50, 1);
    const CRailingMember roundThick = Tube(RoundMaterial, 5, 50, 100, 50, 0);
    const CRailingMember bare = Tube(RectMaterial, 0.05, 50, 100, 50, 0);
    const struct
    {
        const char *what;
        std::array<CRailingMember, 4> members; // crosspiece, column, montant, surface pipe
        // The index of the first member at fault, or -1 when there is none. Members are stored
        // with the column before the montant but checked the other way round, so with both too
        // thick the montant's index is expected.
        int first;
    } cases[] = {
        {"all sound", {thin, thin, thin, thin}, -1},
        {"round walls are not checked", {roundThick, roundThick, roundThick, roundThick}, -1},
        {"0.05 over 0 counts as 0.1 over 0.1", {bare, bare, bare, bare}, -1},
        {"all thick", {thick, thick, thick, thick}, RailingCrosspiece},
        {"montant before column", {thin, thick, thick, thick}, RailingMontant},
        {"column before surface pipe", {thin, thick, thin, thick}, RailingColumn},
        {"surface pipe", {thin, thin, thin, thick}, RailingSurfacePipe},
        {"equal wall and corner", {Tube(RectMaterial, 5, 50, 100, 50, 5), thin, thin, thin}, -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(CNewRailComponentDlg::FirstTooThickWall(c.members.data()), c.first);
    }
}

// OK warns about the first fault and stays open, or accepts.
TEST_F(RailDialog, OkWarnsAboutTheFirstFaultOrAccepts)
{
    // The crosspiece has to be strictly larger than the montant, a round tube counting by its
    // diameter and a rectangular one by its width. Radius 25 against 25 is 50 against 50 and
    // warns; 25.5 gives 51 and passes. In the last case the montant is also too wide, 60 against
    // 50, but only the wall is reported.
    const struct
    {
        const char *what;
        CRailingMember crosspiece, montant;
        QString warning;
    } cases[] = {
        {"round crosspiece, thick wall, no corner", Tube(RoundMaterial, 5, 50, 100, 50, 0), Tube(RoundMaterial, 2, 20), ""},
        {"rectangular montant 2 over 1", Tube(RoundMaterial, 2, 50), Tube(RectMaterial, 2, 20, 40, 40, 1), WallWarning},
        {"equal round sizes", Tube(RoundMaterial, 2, 25), Tube(RoundMaterial, 2, 25), SizeWarning},
        {"crosspiece a little wider", Tube(RoundMaterial, 2, 25.5), Tube(RoundMaterial, 2, 25), ""},
        {"montant width against diameter", Tube(RoundMaterial, 2, 25), Tube(RectMaterial, 2, 20, 50, 10, 5), SizeWarning},
        {"montant height does not count", Tube(RoundMaterial, 2, 25.5), Tube(RectMaterial, 2, 20, 50, 500, 5), ""},
        {"rectangular widths", Tube(RectMaterial, 2, 50, 40, 50, 5), Tube(RectMaterial, 2, 20, 40, 40, 5), SizeWarning},
        {"wall checked before size", Tube(RoundMaterial, 2, 25), Tube(RectMaterial, 2, 25, 60, 60, 1), WallWarning},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The column and the surface pipe keep the round tubes of the set-up, so a warning can
        // come only from these two members.
        Members()[RailingCrosspiece] = c.crosspiece;
        Members()[RailingMontant] = c.montant;
        CNewRailComponentDlg dialog;
        dialog.show();
        // The recorder keeps the texts of all cases, so only those added by this click are looked
        // at.
        const int before = boxes.Texts().size();
        ButtonNamed(dialog, "OK")->click();
        const QStringList shown = boxes.Texts().mid(before);
        if (c.warning.isEmpty()) {
            EXPECT_TRUE(shown.isEmpty()) << shown.join("|").toStdString();
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_FALSE(dialog.isVisible());
        } else {
            // Exactly one warning is expected, even where both checks would fail.
            EXPECT_EQ(shown, QStringList{c.warning});
            EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
        }
    }
}

// A railing of the catalogue's defaults passes the dialog's own checks, of
// round tubes and of rectangular ones.
TEST_F(RailDialog, TheDefaultRailingPassesTheChecks)
{
    const int first = GetParaIndex("{A23B4978-9CA2-4E12-850A-BD70502F8401}");
    const int last = GetParaIndex("{CB654C93-9F6C-40A0-B59E-07B48B24DA2C}");
    // A negative result would index outside the table in the loop below, so the test ends here if
    // either id is not found.
    ASSERT_GE(first, 0);
    ASSERT_GT(last, first);
    // Both ends of the range belong to the railing's defaults, which are written over the values
    // of the set-up.
    for (int index = first; index <= last; ++index)
        StoreParaValue(&ManualParaTable[index], ManualParaTable[index].defaultText);
    for (const int material : {RoundMaterial, RectMaterial}) {
        SCOPED_TRACE(material);
        // Set after the defaults are stored, so that each round checks all members with the same
        // material, whatever the catalogue's own default is.
        for (int member = 0; member < RailingMemberCount; ++member)
            Members()[member].material = material;
        EXPECT_EQ(CNewRailComponentDlg::FirstTooThickWall(Members()), -1);
        EXPECT_TRUE(CNewRailComponentDlg::MontantFitsCrosspiece(Members()));
    }
    EXPECT_EQ(GetSysPara()->m_railingMontantCount, 10);
}

// The pages' column is as wide as its texts and fields would be, with the style
// sheet of the program, in English and in the longer Russian: it scrolls up
// and down only, and no text of the dialog is cut.
TEST_F(RailDialog, ItsPagesFitTheirColumnInEveryLanguage)
{
    // Language 1 needs no translation file, since the source texts are already English.
    for (const int language : {1, 3}) {
        QTranslator translator;
        if (language != 1) {
            ASSERT_TRUE(translator.load(CTranslatorManager::TranslationFile(language), PELMORA_APP_DIR "/Resources/Lang"));
            QCoreApplication::installTranslator(&translator);
        }
        SCOPED_TRACE(language);
        QFile sheet(QStringLiteral(PELMORA_SOURCE_DIR "/Resources/QSS/Vorlan-Black.qss"));
        ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
        // The sheet and the translator are in place before the dialog is built, so its texts and
        // size hints already reflect them.
        qApp->setStyleSheet(QString::fromUtf8(sheet.readAll()));
        {
            // The dialog lives in a block of its own, so it is gone before the sheet is reset and
            // the translator removed.
            CNewRailComponentDlg dialog;
            dialog.show();
            ASSERT_TRUE(WaitForExposed(&dialog));
            const QScrollArea *column = dialog.findChild<QScrollArea *>("PosScrollArea");
            ASSERT_NE(column, nullptr);
            EXPECT_GE(column->viewport()->width(), column->widget()->sizeHint().width());
            // A maximum of 0 means there is nothing to scroll sideways. It says something only
            // once the dialog is exposed and its layouts have their real sizes.
            EXPECT_EQ(column->horizontalScrollBar()->maximum(), 0);
            const QStringList findings = TextFitFindings(dialog);
            EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
        }
        // Style sheet and translators belong to the whole application and would carry over into
        // the next language and later tests. For language 1 no translator was installed, and
        // removing it does nothing.
        qApp->setStyleSheet(QString());
        QCoreApplication::removeTranslator(&translator);
    }
}
