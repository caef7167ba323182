// The part library driven as the operator does: its fourteen parts, the
// pages and picture of each, the side index a rectangular tube's page
// allows, the wall check of OK, and edits that outlive the dialog whether it
// is accepted, left for another part or cancelled.

#include "OnOffRowCheck.h"
#include "ScopedLiveParameters.h"
#include "UiTestSupport.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "params/SysPara.h"
#include "ui/CGraphicWarehouseDlg.h"
#include "ui/CParaItemWidget.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString ThicknessWarning = "The thickness can not larger than chamfer radius, please check the parameters";
const QString LibraryTitle = "Please select a standand pipe";
const QString PartTitle = "Please set pipe parameters";
const char *const SideIndexGuid = "{4125C29B-1F64-4033-8121-FE95B18877F9}";

// The entries of each page a part shows, by their keys.
const QStringList RoundTube = {"(t)Tube Thickness", "(R)Circle Radius"};
const QStringList RectTube = {"(t)Tube Thickness", "(W)Rect Width", "(H)Rect Height", "(R)Chamfer Radius"};
const QStringList Length = {"(L)Side Part Length"};
const QStringList LengthBoth = {"(L)Side Part Length", "Side Left Inclination", "Side Right Inclination"};
const QStringList RoundHole = {"Contour Shape.(r)Circle Radius"};
const QStringList RectHole = {"Contour Shape.(w)Rectangle Width", "Contour Shape.(h)Rectangle Height",
                              "Contour Shape.(r)Rectangle Chamfer Radius"};
const QStringList HoleDepth = {"Contour Hole Info.Is Through Hole", "Contour Hole Info.Hole Depth"};
const QStringList RoundPlace = {"Contour Position.Y Direction Left Distance",
                                "Contour Position.X Direction Rotate Angle",
                                "Contour Array.Enable Contour Array",
                                "Contour Array.B Dir Array Number",
                                "Contour Array.B Dir Offset Angle",
                                "Contour Array.Y Dir Array Number",
                                "Contour Array.Y Dir Offset"};
const QStringList RectPlace = {"Contour Position.Add Side Index",
                               "Contour Position.Y Direction Left Distance",
                               "Contour Position.X Direction Center Distance",
                               "Contour Array.Enable Contour Array",
                               "Contour Array.X Dir Array Number",
                               "Contour Array.X Dir Offset",
                               "Contour Array.Y Dir Array Number",
                               "Contour Array.Y Dir Offset"};

struct LibraryPart
{
    const char *text;
    int kind;
    int style;
    const char *picture;
    QList<QStringList> pages;
};

// The library's buttons in their order, with what each part's page shows.
const LibraryPart LibraryParts[] = {
    {"Circle Tube", 0, 0, "CircleFlatExpand", {RoundTube, Length}},
    {"Circle Tube Twin Oblique", 0, 2, "CircleTwinObliqueExpand", {RoundTube, LengthBoth}},
    {"Circle Tube Single Curve", 0, 3, "CircleSingleCurveExpand", {RoundTube, Length}},
    {"Circle Tube Twin Curve", 0, 4, "CircleTwinCurveExpand", {RoundTube, Length}},
    {"Circle Tube Circle Hole", 0, 5, "CircleCircleHoleExpand", {RoundTube, Length, RoundHole, HoleDepth, RoundPlace}},
    {"Circle Tube Rect Hole", 0, 6, "CircleRectHoleExpand", {RoundTube, Length, RectHole, HoleDepth, RoundPlace}},
    {"Circle Tube Rhombus Hole", 0, 7, "CircleRhombusHoleExpand", {RoundTube, Length, RectHole, HoleDepth, RoundPlace}},
    {"Rectangle Tube", 1, 0, "RectFlatExpand", {RectTube, Length}},
    {"Rect Tube Twin Oblique", 1, 2, "RectTwinObliqueExpand", {RectTube, LengthBoth}},
    {"Rect Tube Single Curve", 1, 3, "RectSingleCurveExpand", {RectTube, Length}},
    {"Rect Tube Twin Curve", 1, 4, "RectTwinCurveExpand", {RectTube, Length}},
    {"Rect Tube Circle Hole", 1, 5, "RectCircleHoleExpand", {RectTube, Length, RoundHole, HoleDepth, RectPlace}},
    {"Rect Tube Rect Hole", 1, 6, "RectRectHoleExpand", {RectTube, Length, RectHole, HoleDepth, RectPlace}},
    {"Rect Tube Rhombus Hole", 1, 7, "RectRhombusHoleExpand", {RectTube, Length, RectHole, HoleDepth, RectPlace}},
};

// The dialog's pictures are named relative to the program's folder; the
// sources hold the same folder.
class InSourceFolder
{
public:
    InSourceFolder() : m_previous(QDir::currentPath()) { QDir::setCurrent(PELMORA_SOURCE_DIR); }
    ~InSourceFolder() { QDir::setCurrent(m_previous); }
    InSourceFolder(const InSourceFolder &) = delete;
    InSourceFolder &operator=(const InSourceFolder &) = delete;

private:
    QString m_previous;
};

class PartLibrary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        BuildManualParaIndex();
        CSysPara &para = *GetSysPara();
        para.m_shapeTubeThickness = 2;
        para.m_shapeCircleRadius = 30;
        para.m_shapeRectWidth = 60;
        para.m_shapeRectHeight = 40;
        para.m_shapeRectChamferRadius = 5;
        para.m_sidePartLength = 200;
        para.m_contourAddSideIndex = 1;
        // Nothing chosen yet: a kind and a style the library never records.
        para.m_newPartProfile = 6;
        para.m_libraryEndStyle = -1;
        dialog = std::make_unique<CGraphicWarehouseDlg>();
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
    }

    QToolButton *PartButton(const QString &p_text) const
    {
        for (QToolButton *button : dialog->findChildren<QToolButton *>("NewComponentBtn")) {
            if (button->text() == p_text)
                return button;
        }
        ADD_FAILURE() << "no part " << p_text.toStdString();
        return nullptr;
    }
    void Choose(const QString &p_text) const
    {
        QToolButton *button = PartButton(p_text);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void Press(const QString &p_text) const
    {
        QPushButton *button = ButtonNamed(*dialog, p_text);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible()) << p_text.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QString Title() const { return dialog->findChild<QLabel *>("GraphicWarehouseTitleLabel")->text(); }
    int ShownPage() const { return dialog->findChild<QStackedWidget *>()->currentIndex(); }

    // The parameter pages of the part page, top to bottom.
    QList<CParaItemWidget *> Pages() const
    {
        QWidget *left = dialog->findChild<QScrollArea *>("PosScrollArea")->widget();
        return left->findChildren<CParaItemWidget *>("AxisParaItems", Qt::FindDirectChildrenOnly);
    }
    // The keys of a page's entries, by their editors, in order.
    static QStringList Keys(const CParaItemWidget &p_page)
    {
        QStringList keys;
        for (QWidget *editor : p_page.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<QLineEdit *>(editor) || qobject_cast<QCheckBox *>(editor))
                keys << editor->objectName();
        }
        return keys;
    }
    QLineEdit *Field(const QString &p_key) const
    {
        for (CParaItemWidget *page : Pages()) {
            if (auto *field = page->findChild<QLineEdit *>(p_key))
                return field;
        }
        ADD_FAILURE() << "no field " << p_key.toStdString();
        return nullptr;
    }
    void Type(const QString &p_key, const QString &p_text) const
    {
        QLineEdit *field = Field(p_key);
        ASSERT_NE(field, nullptr);
        RetypeAndFinish(field, p_text, Qt::Key_Tab);
    }

    ScopedLiveParameters live;
    RecordedBoxes boxes;
    InSourceFolder pictures;
    std::unique_ptr<CGraphicWarehouseDlg> dialog;
};

} // namespace

// The library: a frameless 1000 x 700 dialog, its fourteen parts in order,
// each a picture of 180 x 180; Previous and OK come with a part only.
TEST_F(PartLibrary, TheLibraryShowsItsFourteenPartsWithoutPreviousAndOk)
{
    EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(dialog->size(), QSize(1000, 700));
    EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
    EXPECT_EQ(Title(), LibraryTitle);
    EXPECT_EQ(ShownPage(), 0);
    QStringList texts;
    for (QToolButton *button : dialog->findChildren<QToolButton *>("NewComponentBtn")) {
        texts << button->text();
        EXPECT_EQ(button->iconSize(), QSize(180, 180));
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        EXPECT_EQ(button->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
    }
    QStringList expected;
    for (const LibraryPart &part : LibraryParts)
        expected << part.text;
    EXPECT_EQ(texts, expected);
    EXPECT_FALSE(ButtonNamed(*dialog, "Previous")->isVisible());
    EXPECT_FALSE(ButtonNamed(*dialog, "OK")->isVisible());
    EXPECT_TRUE(ButtonNamed(*dialog, "Cancel")->isVisible());
}

// Each part shows its own pages in order beside its own picture; Previous
// goes back to the library, and the next part's pages replace them.
TEST_F(PartLibrary, EachPartShowsItsPagesAndPicture)
{
    // A label without a parent starts at the size of a new window.
    const QSize labelSize = QLabel().size();
    for (const LibraryPart &part : LibraryParts) {
        SCOPED_TRACE(part.text);
        Choose(part.text);
        EXPECT_EQ(Title(), PartTitle);
        EXPECT_EQ(ShownPage(), 1);
        EXPECT_TRUE(ButtonNamed(*dialog, "Previous")->isVisible());
        EXPECT_TRUE(ButtonNamed(*dialog, "OK")->isVisible());
        EXPECT_EQ(dialog->Kind(), part.kind);
        EXPECT_EQ(dialog->EndStyle(), part.style);
        const QList<CParaItemWidget *> pages = Pages();
        QList<QStringList> keys;
        for (const CParaItemWidget *page : pages)
            keys << Keys(*page);
        EXPECT_EQ(keys, part.pages);

        const QList<QLabel *> shown =
            dialog->findChild<QWidget *>("RightFrame")->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_EQ(shown.size(), 1);
        EXPECT_TRUE(shown.front()->hasScaledContents());
        const QImage expected = QPixmap(QString("Resources/Images/%1.png").arg(part.picture))
                                    .scaled(labelSize, Qt::KeepAspectRatioByExpanding)
                                    .toImage();
        ASSERT_FALSE(expected.isNull());
        EXPECT_EQ(shown.front()->pixmap(Qt::ReturnByValue).toImage(), expected);

        std::vector<QPointer<CParaItemWidget>> before(pages.begin(), pages.end());
        Press("Previous");
        EXPECT_EQ(Title(), LibraryTitle);
        EXPECT_EQ(ShownPage(), 0);
        EXPECT_FALSE(ButtonNamed(*dialog, "OK")->isVisible());
        Choose(LibraryParts[0].text);
        for (const QPointer<CParaItemWidget> &page : before)
            EXPECT_TRUE(page.isNull()) << "the pages of the part shown before are gone";
        Press("Previous");
    }
}

// A rectangular tube's page takes a side index from 1 to 8; the catalogue's
// own entry keeps its maximum.
TEST_F(PartLibrary, ARectangularTubesSideIndexGoesUpToEight)
{
    const int sideIndex = GetParaIndex(SideIndexGuid);
    ASSERT_GE(sideIndex, 0);
    Choose("Rect Tube Circle Hole");
    Type("Contour Position.Add Side Index", "8");
    EXPECT_EQ(GetSysPara()->m_contourAddSideIndex, 8);
    EXPECT_TRUE(boxes.Texts().isEmpty());
    Type("Contour Position.Add Side Index", "9");
    EXPECT_EQ(GetSysPara()->m_contourAddSideIndex, 8);
    EXPECT_EQ(boxes.Texts().size(), 1) << "out of range";
    EXPECT_EQ(ManualParaTable[sideIndex].maxValue, 1.0);
}

// OK checks a rectangular tube's wall against its corner radius, each taken
// as at least 0.1: a refusal warns and keeps the part page and records
// nothing; a round tube is not checked.  Accepted, the kind and the end
// style are in the live values.
TEST_F(PartLibrary, OkRefusesARectangularWallThickerThanItsCornerRadius)
{
    const struct
    {
        const char *part;
        const char *thickness;
        const char *chamferOrRadius;
        bool refused;
        int kind, style;
    } cases[] = {
        {"Rectangle Tube", "3", "2", true, 1, 0},
        {"Rect Tube Rhombus Hole", "3", "2", true, 1, 7},
        {"Rect Tube Twin Curve", "0.05", "0", false, 1, 4},
        {"Rect Tube Rect Hole", "2", "2", false, 1, 6},
        {"Circle Tube Twin Oblique", "40", "30", false, 0, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.part << " " << c.thickness << " over " << c.chamferOrRadius);
        dialog = std::make_unique<CGraphicWarehouseDlg>();
        dialog->show();
        GetSysPara()->m_newPartProfile = 6;
        GetSysPara()->m_libraryEndStyle = -1;
        const int boxesBefore = boxes.Texts().size();
        Choose(c.part);
        Type("(t)Tube Thickness", c.thickness);
        Type(c.kind == 1 ? "(R)Chamfer Radius" : "(R)Circle Radius", c.chamferOrRadius);
        Press("OK");
        const QStringList shown = boxes.Texts().mid(boxesBefore);
        if (c.refused) {
            EXPECT_EQ(shown, QStringList{ThicknessWarning});
            EXPECT_TRUE(dialog->isVisible());
            EXPECT_EQ(ShownPage(), 1);
            EXPECT_EQ(GetSysPara()->m_newPartProfile, 6);
            EXPECT_EQ(GetSysPara()->m_libraryEndStyle, -1);
        } else {
            EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(dialog->result(), QDialog::Accepted);
            EXPECT_EQ(GetSysPara()->m_newPartProfile, c.kind);
            EXPECT_EQ(GetSysPara()->m_libraryEndStyle, c.style);
        }
        EXPECT_EQ(GetSysPara()->m_shapeTubeThickness, QString(c.thickness).toDouble());
    }
}

// Values edited on a part's pages stay in the live values when another part
// is chosen, when the dialog is cancelled or closed; a cancelled library
// records no part.
TEST_F(PartLibrary, EditsOutliveThePageAndACancelledDialog)
{
    Choose("Circle Tube");
    Type("(L)Side Part Length", "250");
    EXPECT_EQ(GetSysPara()->m_sidePartLength, 250.0);
    Press("Previous");
    Choose("Rect Tube Circle Hole");
    EXPECT_EQ(Field("(L)Side Part Length")->text(), "250");
    Type("Contour Shape.(r)Circle Radius", "7.5");
    Press("Cancel");
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(GetSysPara()->m_sidePartLength, 250.0);
    EXPECT_EQ(GetSysPara()->m_contourCircleRadius, 7.5);
    EXPECT_EQ(GetSysPara()->m_newPartProfile, 6);
    EXPECT_EQ(GetSysPara()->m_libraryEndStyle, -1);

    // The title bar's exit button rejects from a part page as well.
    dialog = std::make_unique<CGraphicWarehouseDlg>();
    dialog->show();
    Choose("Circle Tube");
    Type("(R)Circle Radius", "45");
    QToolButton *exit = dialog->findChild<QToolButton *>("ToolBarBtn");
    ASSERT_NE(exit, nullptr);
    QTest::mouseClick(exit, Qt::LeftButton);
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(GetSysPara()->m_shapeCircleRadius, 45.0);
    EXPECT_EQ(GetSysPara()->m_newPartProfile, 6);
}

// In either look, the on/off rows of a hole's pages show a box the operator
// sees beside its label, reads checked or not and clicks to store the value.
TEST_F(PartLibrary, OnOffRowsShowABoxThatIsSeenReadAndClickedInEitherLook)
{
    const struct
    {
        const char *key;
        bool CSysPara::*value;
    } rows[] = {{"Contour Hole Info.Is Through Hole", &CSysPara::m_contourHoleThrough},
                {"Contour Array.Enable Contour Array", &CSysPara::m_enableContourArray}};
    for (const char *sheet : {"Vorlan-Black.qss", "Vorlan-White.qss"}) {
        SCOPED_TRACE(sheet);
        ScopedLook look(sheet);
        ASSERT_TRUE(look.Loaded());
        Choose("Circle Tube Circle Hole");
        for (const auto &row : rows) {
            auto *box = dialog->findChild<QCheckBox *>(row.key);
            ASSERT_NE(box, nullptr) << row.key;
            ExpectSeenReadAndClicked(*box, [&row] { return GetSysPara()->*row.value; });
        }
        Press("Previous");
    }
}
