/*
 * Leads through three steps to a new part: pick a profile, set its sizes, then set its length and
 * end cuts or pick a DXF file, depending on the mode. The fields write straight into the live
 * parameters, and UpdatePreview builds the tube from those, not from the fields. m_kind selects
 * both the size page and the section built, m_step the page, buttons and view direction. The
 * chosen kind itself reaches the live parameters only on OK, while sizes edited before a Cancel
 * stay there.
 */
#include "CNewFileDlg.h"
#include "widgets/CCustomTitleBar.h"

#include "CDxfPreviewDlg.h"
#include "CParaItemWidget.h"
#include "ContourPreviews.h"
#include "ParaValueWriters.h"
#include "WallThicknessCheck.h"
#include "import/TubeBuilder.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "view/Graph3DWidget.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <AIS_InteractiveContext.hxx>
#include <Standard_Failure.hxx>
#include <V3d_View.hxx>

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// The title of each step, translated when shown.
const char *const NewPartStepTitles[] = {
    QT_TRANSLATE_NOOP("CNewFileDlg", "Please select a standand pipe"),
    QT_TRANSLATE_NOOP("CNewFileDlg", "Please set pipe parameters"),
    QT_TRANSLATE_NOOP("CNewFileDlg", "Please set side pipe parameters"),
};

// One button of the first step. The kind is the number used throughout: it picks the case in
// buildNewPartPreview, the size page at kind + 1, and is stored as the new part's profile on OK.
// The buttons' order here is free, their place comes from row and column.
struct ProfileButton
{
    int kind;
    const char *text;
    const char *icon;
    int row, column;
};
const ProfileButton ProfileButtons[] = {
    {0, QT_TRANSLATE_NOOP("CNewFileDlg", "Circle"), "Resources/Images/NewCircle.png", 0, 0},
    {1, QT_TRANSLATE_NOOP("CNewFileDlg", "Rectangle"), "Resources/Images/NewRect.png", 0, 1},
    {6, QT_TRANSLATE_NOOP("CNewFileDlg", "Obround"), "Resources/Images/NewObround.png", 0, 2},
    {3, QT_TRANSLATE_NOOP("CNewFileDlg", "L Shape"), "Resources/Images/NewLShape.png", 1, 0},
    {4, QT_TRANSLATE_NOOP("CNewFileDlg", "U Shape"), "Resources/Images/NewUShape.png", 1, 1},
    {5, QT_TRANSLATE_NOOP("CNewFileDlg", "H Shape"), "Resources/Images/NewHShape.png", 1, 2},
};

// The Manual entries each page lists, first to last.
const char *const CircleFirst = "{3EB73A9C-C964-4DE8-AC59-7DD127A6102E}";
const char *const CircleLast = "{FF5C16F7-B6F2-49E8-8CFD-5C17279289DC}";
const char *const RectFirst = "{60A62DA6-62E3-481B-997E-CED93E98B32B}";
const char *const RectLast = "{809D7A02-46AA-446E-8F92-5364E25F14E4}";
const char *const ObroundFirst = "{FC124F11-34EC-4AE0-B57F-C3D87369513C}";
const char *const ObroundLast = "{BCF6B734-1045-4687-9C3E-FE09D9004609}";
const char *const LFirst = "{9FB2B259-366C-4DD3-9914-97467E4135D6}";
const char *const LLast = "{834E974E-5A38-43EA-91F0-B7696B70A4B4}";
const char *const UFirst = "{6CC7D63F-433D-42C3-B53C-ACBE95529E37}";
const char *const ULast = "{E6882D75-9FF1-42C2-9086-F165129E31E8}";
const char *const HFirst = "{77D6385F-F867-405B-95CF-65B76E4E7E72}";
const char *const HLast = "{FD06BAA5-AFBB-4EC0-AF1E-4EC84C6D89D9}";
const char *const SideFirst = "{5817AAC0-E7F3-4F63-8130-98F6C244EC73}";
const char *const SideLast = "{19D1F4EA-4C57-473A-A532-D51F85FF6598}";

// The one kind for which OK compares the wall with the corner radius.
constexpr int RectangleKind = 1;
// Step 2 shows page 8 + mode.
constexpr int SidePage = 8;
// The first step has no preview and takes nearly the whole 900 of the window. Later the page's 300
// and the preview's 568 make 868, which leaves 32 for margins and spacing.
constexpr int ShapePageWidth = 870;
constexpr int ParaPageWidth = 300;
// Sizes the preview never goes below.
constexpr double SmallestSize = 0.1;

// A field left at 0 or below counts as 0.1 in the preview, while 25 stays 25. The live value
// itself is not changed.
double atLeastSmallest(double p_size)
{
    return std::max(p_size, SmallestSize);
}

// The live end cut angles are in degrees and the builder is given radians: 45 becomes about 0.785.
double radians(double p_degrees)
{
    return p_degrees * M_PI / 180.0;
}

// Builds the section of the kind from the live sizes; false for a kind
// without a builder or sizes the builder refuses.
bool buildNewPartPreview(TubeBuilder &p_builder, int p_kind, const CSysPara &p_para)
{
    // Outer sizes are raised to the smallest size, and so is the rectangle's corner radius. The
    // wall thickness and the corner radii of the L, U and H sections are passed as entered, so a 0
    // there reaches the builder as 0.
    const auto s = atLeastSmallest;
    switch (p_kind) {
    // The case numbers are the kinds of ProfileButtons; 2 is missing there too and ends in the
    // default.
    case 0:
        return p_builder.BuildRoundTube(s(p_para.m_shapeCircleRadius), p_para.m_shapeTubeThickness);
    case 1:
        return p_builder.BuildRectTube(s(p_para.m_shapeRectWidth), s(p_para.m_shapeRectHeight),
                                       s(p_para.m_shapeRectChamferRadius), p_para.m_shapeTubeThickness);
    case 6:
        return p_builder.BuildObroundTube(s(p_para.m_shapeObroundWidth), s(p_para.m_shapeObroundHeight),
                                          p_para.m_shapeTubeThickness);
    case 3:
        return p_builder.BuildLTube(s(p_para.m_profileOneDimensionA), s(p_para.m_profileOneDimensionB),
                                    s(p_para.m_profileOneDimensionC), s(p_para.m_profileOneDimensionD),
                                    p_para.m_profileOneChamferRadius);
    case 4:
        return p_builder.BuildUTube(s(p_para.m_profileTwoDimensionA), s(p_para.m_profileTwoDimensionB),
                                    s(p_para.m_profileTwoDimensionC), s(p_para.m_profileTwoDimensionD),
                                    s(p_para.m_profileTwoDimensionE), s(p_para.m_profileTwoDimensionF),
                                    p_para.m_profileTwoChamferRadius1, p_para.m_profileTwoChamferRadius2);
    case 5:
        return p_builder.BuildHBeam(s(p_para.m_profileThreeDimensionA), s(p_para.m_profileThreeDimensionB),
                                    s(p_para.m_profileThreeDimensionC), s(p_para.m_profileThreeDimensionD),
                                    p_para.m_profileThreeChamferRadius);
    default:
        return false;
    }
}

} // namespace

// The second parameter is ignored: the dialog is always a top-level window without a parent.
CNewFileDlg::CNewFileDlg(int p_mode, QWidget *)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint), m_mode(p_mode)
{
    // Every new part starts with square end cuts.
    CSysPara &para = *GetSysPara();
    // Done before the pages are built, because makeParaItems fills its fields from the live values
    // at that moment.
    para.m_sideLeftInclination = 0.0;
    para.m_sideRightInclination = 0.0;

    QWidget *titleBar = MakeDialogTitleBar(this, [this] { reject(); });
    m_titleLabel = MakeLabel("NewFileTitleLabel", "Title Label", this);

    m_pageStack = new QStackedWidget(this);
    // The order of these calls is the page number that ShowStep relies on: the shapes are page 0,
    // kind k is page k + 1, and the third step's pages follow from SidePage on. A page inserted in
    // between would shift the ones after it.
    m_pageStack->addWidget(buildShapePage());
    m_pageStack->addWidget(buildParaPage(CircleFirst, CircleLast));
    m_pageStack->addWidget(buildParaPage(RectFirst, RectLast));
    // No profile is kind 2: its slot holds a second rectangle page.
    m_pageStack->addWidget(buildParaPage(RectFirst, RectLast));
    m_pageStack->addWidget(buildProfilePage(LFirst, LLast, "Resources/Images/LTubeSize.png"));
    m_pageStack->addWidget(buildProfilePage(UFirst, ULast, "Resources/Images/UTubeSize.png"));
    m_pageStack->addWidget(buildProfilePage(HFirst, HLast, "Resources/Images/HTubeSize.png"));
    // Kind 6, hence page 7, although its button stands third in the first row.
    m_pageStack->addWidget(buildParaPage(ObroundFirst, ObroundLast));
    // Page 8, the third step in mode 0; the DXF page after it is page 9, for mode 1.
    m_pageStack->addWidget(buildParaPage(SideFirst, SideLast));
    m_pageStack->addWidget(buildDxfPage());

    m_preview = new CGraph3DWidget(this);
    m_preview->setFixedSize(568, 458);
    auto *previewBox = new QVBoxLayout;
    previewBox->setContentsMargins(0, 0, 0, 0);
    previewBox->setSpacing(0);
    previewBox->addWidget(m_preview);

    auto *middle = new QHBoxLayout;
    middle->addWidget(m_pageStack);
    middle->addLayout(previewBox);

    m_prevBtn = new QPushButton(tr("Previous"), this);
    m_nextBtn = new QPushButton(tr("Next"), this);
    m_okBtn = new QPushButton(tr("OK"), this);
    m_cancelBtn = new QPushButton(tr("Cancel"), this);
    // The step is not checked against its range here; the buttons' visibility keeps it there.
    // Previous is hidden at step 0, and Next shows at step 1 only.
    connect(m_prevBtn, &QPushButton::clicked, this, [this] { ShowStep(m_step - 1); });
    connect(m_nextBtn, &QPushButton::clicked, this, [this] { ShowStep(m_step + 1); });
    connect(m_okBtn, &QPushButton::clicked, this, &CNewFileDlg::OnOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    for (QPushButton *button : {m_prevBtn, m_nextBtn, m_okBtn, m_cancelBtn})
        buttons->addWidget(button);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(titleBar);
    layout->addWidget(m_titleLabel);
    layout->addLayout(middle);
    layout->addLayout(buttons);
    setFixedSize(900, 600);
    MoveToDesktopCentre(this);
    // Comes last because it uses the title, the page stack, the buttons and the preview, which all
    // have to exist by now.
    ShowStep(0);
}

CNewFileDlg::~CNewFileDlg() = default;

QWidget *CNewFileDlg::buildShapePage()
{
    auto *page = new QFrame;
    auto *grid = new QGridLayout(page);
    grid->setVerticalSpacing(15);
    grid->setHorizontalSpacing(15);
    grid->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    for (const ProfileButton &profile : ProfileButtons) {
        QToolButton *button = MakeSizedToolButton("NewFileBtn", tr(profile.text), QString(), QIcon(profile.icon),
                                                  QSize(180, 180), page, Qt::ToolButtonTextUnderIcon);
        button->setSizePolicy(QSizePolicy::Expanding, button->sizePolicy().verticalPolicy());
        const int kind = profile.kind;
        // The kind is captured by value, so each button keeps its own number after the loop has
        // moved on.
        connect(button, &QToolButton::clicked, this, [this, kind] { chooseKind(kind); });
        grid->addWidget(button, profile.row, profile.column);
    }
    return page;
}

// The page is made without a parent; the stack it is added to becomes its owner.
QWidget *CNewFileDlg::buildParaPage(const QString &p_firstGuid, const QString &p_lastGuid)
{
    auto *page = new QFrame;
    auto *box = new QHBoxLayout(page);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(makeParaItems(p_firstGuid, p_lastGuid));
    return page;
}

QWidget *CNewFileDlg::buildProfilePage(const QString &p_firstGuid, const QString &p_lastGuid,
                                       const QString &p_picture)
{
    auto *page = new QFrame;
    auto *box = new QVBoxLayout(page);
    box->setSpacing(0);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(makeParaItems(p_firstGuid, p_lastGuid));
    auto *picture = new QLabel(page);
    picture->setPixmap(QPixmap(p_picture));
    // The picture is stretched to its label, so it follows the narrow page instead of forcing its
    // own width on it.
    picture->setScaledContents(true);
    box->addWidget(picture);
    return page;
}

QWidget *CNewFileDlg::buildDxfPage()
{
    auto *page = new QFrame;
    auto *box = new QVBoxLayout(page);
    box->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    m_dxfPathEdit = new QLineEdit(GetSysPara()->m_newPartDxfPath, page);
    // The path can be changed through the import button only, so the field shows what OnImportDxf
    // stored, or at first the path already in the live parameters.
    m_dxfPathEdit->setReadOnly(true);
    auto *import = new QPushButton(tr("Import DXF"), page);
    connect(import, &QPushButton::clicked, this, &CNewFileDlg::OnImportDxf);
    row->addWidget(m_dxfPathEdit);
    row->addWidget(import);
    box->addLayout(row);
    box->addStretch();
    return page;
}

// Edits go into the live values at once; a finished edit rebuilds the preview.
CParaItemWidget *CNewFileDlg::makeParaItems(const QString &p_firstGuid, const QString &p_lastGuid)
{
    auto *items = new CParaItemWidget("AxisParaItems");
    items->BuildParaItems(ManualParaTable, GetParaIndex(p_firstGuid), GetParaIndex(p_lastGuid), 1, 1, 6, 10);
    // Offset 0, because the entries of the Manual table point at their values directly.
    items->UpdateItems(0);
    connect(items, &CParaItemWidget::SignalItemValueChanged, this,
            [](const CParaDataInfo *p_item, const QString &p_text) { StoreParaValue(p_item, p_text); });
    // Rebuilding waits for the end of an edit, so half-typed sizes are stored but not modelled.
    connect(items, &CParaItemWidget::SignalItemEditFinished, this, [this] { UpdatePreview(); });
    return items;
}

void CNewFileDlg::chooseKind(int p_kind)
{
    // Set before ShowStep, which picks the size page by it. The preview is built afterwards, since
    // the first step left it empty and a step change does not build.
    m_kind = p_kind;
    ShowStep(m_step + 1);
    UpdatePreview();
}

// A step change only turns the preview: it keeps the last build.
void CNewFileDlg::ShowStep(int p_step)
{
    // Expects 0 to 2, as the step also indexes the titles.
    m_step = p_step;
    m_titleLabel->setText(tr(NewPartStepTitles[p_step]));
    // Step 0 offers neither Next nor OK: choosing a profile is what moves on. Step 1 offers
    // Previous and Next, step 2 Previous and OK.
    m_prevBtn->setVisible(p_step > 0);
    m_nextBtn->setVisible(p_step == 1);
    m_okBtn->setVisible(p_step == 2);
    m_preview->setVisible(p_step == 1 || p_step == 2);
    const opencascade::handle<V3d_View> &view = m_preview->View();
    // Holds back redraws while the projection and the fit change, so that the steps in between are
    // not drawn one by one.
    view->SetImmediateUpdate(false);
    if (p_step == 0) {
        m_pageStack->setFixedWidth(ShapePageWidth);
        m_pageStack->setCurrentIndex(0);
        // Going back to the shapes drops the built section; the next profile chosen builds it
        // anew.
        m_preview->Context()->RemoveAll(true);
    } else {
        // With kind 6, step 1 shows page 6 + 1 = 7. Step 2 does not depend on the kind: mode 1
        // shows page 8 + 1 = 9.
        m_pageStack->setFixedWidth(ParaPageWidth);
        // The section is seen along the tube, the length and end cuts from the side.
        m_pageStack->setCurrentIndex(p_step == 1 ? m_kind + 1 : SidePage + m_mode);
        view->SetProj(p_step == 1 ? V3d_Yneg : V3d_Xpos);
        fitPreview();
    }
    view->SetImmediateUpdate(true);
}

void CNewFileDlg::fitPreview()
{
    // First fits the depth range to what is displayed, then the scale, with a margin around the
    // part; the second argument of FitAll asks for the redraw.
    m_preview->View()->ZFitAll(1.0);
    m_preview->View()->FitAll(PreviewFitMargin, true);
}

void CNewFileDlg::UpdatePreview()
{
    const CSysPara &para = *GetSysPara();
    const opencascade::handle<V3d_View> &view = m_preview->View();
    view->SetImmediateUpdate(false);
    // Removes the old section without a redraw, so that no empty view shows before the new one is
    // in place.
    m_preview->Context()->RemoveAll(false);
    // The length and both end cuts are the same for each kind, so they go to the builder up front
    // and buildNewPartPreview adds only the section.
    TubeBuilder builder(atLeastSmallest(para.m_sidePartLength), radians(para.m_sideLeftInclination),
                        radians(para.m_sideRightInclination));
    // Sizes the builder refuses, or on which the modelling fails, leave the
    // preview empty.
    try {
        // The section is displayed only if the builder accepted the sizes; the result of a refused
        // build is not touched.
        if (buildNewPartPreview(builder, m_kind, para))
            builder.DisplayPreview(m_preview->Context());
    } catch (const Standard_Failure &) {
    } catch (const std::exception &) {
    }
    // Runs after a failed build as well, so the view is redrawn without the section removed above.
    fitPreview();
    view->SetImmediateUpdate(true);
}

void CNewFileDlg::OnOk()
{
    const CSysPara &para = *GetSysPara();
    // Other kinds are accepted without this comparison. On a refusal the dialog stays open at the
    // last step and the stored profile is unchanged.
    if (m_kind == RectangleKind && WallThickerThanCorner(para.m_shapeTubeThickness, para.m_shapeRectChamferRadius)) {
        ShowWarningBox(tr("The thickness can not larger than chamfer radius, please check the parameters"));
        m_preview->View()->SetImmediateUpdate(true);
        return;
    }
    // The sizes are live already; the kind is the last thing the new part needs, and it is set
    // before accept() ends the dialog.
    GetSysPara()->m_newPartProfile = m_kind;
    accept();
}

void CNewFileDlg::OnImportDxf()
{
    CDxfPreviewDlg dialog(tr("Graph files (*.dxf)"), "LastOpenDxfDir", this);
    // A cancelled choice, or one without a file, keeps the path as it was; front() below also
    // needs a list that is not empty.
    if (dialog.exec() != QDialog::Accepted || dialog.SelectedFiles().isEmpty())
        return;
    // Only the first selected file counts. The path goes live at once, like the sizes, and does
    // not wait for OK.
    GetSysPara()->m_newPartDxfPath = dialog.SelectedFiles().front();
    m_dxfPathEdit->setText(GetSysPara()->m_newPartDxfPath);
}
