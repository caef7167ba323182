// The one-page parameter dialog (the Array command's, and Add Wrap's once a
// drawing is chosen), the single-sided centre dialog and the machine's
// setting dialogs as the operator reads them, in each language and in either
// look: every text reads whole, no button's text is cut by its button's
// border or padding, and a
// page of parameters is shown at its whole width, without a sideways scroll
// bar.

#include "HubFixture.h"

#include "EveryLanguageAndLook.h"
#include "TextFitCheck.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "ui/CGoOriginSettingDlg.h"
#include "ui/CParaItemWidget.h"
#include "ui/CRotateCenterDlg.h"
#include "ui/CSeekCenterDlg.h"
#include "ui/CSeekRotateMechCenterDlg.h"
#include "ui/CSingleSidedCenterDlg.h"
#include "ui/CSoftParamDlg.h"
#include "ui/CalibCenterDlg.h"
#include "ui/SeekTubeHeadDlg.h"

#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// The Array command's parameters: "General.Array Total Number" to
// "Advanced.Only For Selected Graphics".
const char *const ArrayFirstGuid = "{825F4746-4F66-4191-A251-7CFDDC65F630}";
const char *const ArrayLastGuid = "{ABA8A36A-90C2-42D0-A22B-B11548CA33B2}";
// Add Wrap's: "Contour Wrap.DXF File Path" to its two offsets.
const char *const WrapFirstGuid = "{73868150-8924-4EEC-BD94-10A56B25D904}";
const char *const WrapLastGuid = "{C2979B99-E5B3-463A-812C-9D5AE434F1D9}";
// The drawing of the last wrap, which the page shows first, and the one the
// operator chooses: paths as long as an operator's folders make them.
const char *const LastWrapDrawing = "/home/operator/parts/wrap_orientation.dxf";
const char *const ChosenWrapDrawing = "/home/operator/parts/wrapped drawings/wrap_mixed.dxf";

// A page area that scrolls sideways hides the page's right side (the unit,
// an option box's arrow).
QStringList SidewaysScrollFindings(const QWidget &p_dialog)
{
    QStringList findings;
    for (const QScrollArea *area : p_dialog.findChildren<QScrollArea *>()) {
        if (area->isVisible() && area->horizontalScrollBar()->isVisible())
            findings << QString("the page area %1 scrolls sideways: its page needs %2 px, it shows %3")
                            .arg(area->objectName())
                            .arg(area->widget() ? area->widget()->minimumSizeHint().width() : 0)
                            .arg(area->viewport()->width());
    }
    return findings;
}

// A push button's text beside its icon within what the style leaves inside
// its border and padding: the look pads a button by 10 px on either side,
// which a text cut at both ends ("niciar búsqueda del centr") still passes
// as drawn on the border.
QStringList PushButtonFindings(const QWidget &p_dialog)
{
    QStringList findings;
    for (const QPushButton *button : p_dialog.findChildren<QPushButton *>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        int needed = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
        if (!button->icon().isNull())
            needed += button->iconSize().width() + TextFit::IconTextGap;
        if (needed > contents.width() + TextFit::RoundingSlack)
            findings << QString("the button \"%1\" needs %2 px inside its border and padding, has %3")
                            .arg(button->text())
                            .arg(needed)
                            .arg(contents.width());
    }
    return findings;
}

// The drawing chosen with the page's file button, as its chooser hands it
// back.
void ChooseWrapDrawing(QDialog &p_dialog)
{
    auto *page = p_dialog.findChild<CParaItemWidget *>("AxisParaItems");
    ASSERT_TRUE(page);
    const QList<QPushButton *> fileButtons = page->findChildren<QPushButton *>();
    ASSERT_EQ(fileButtons.size(), 1);
    page->SetChosenFilePath(fileButtons.front(), ChosenWrapDrawing);
    ASSERT_EQ(fileButtons.front()->text(), ChosenWrapDrawing);
}

struct ParameterDialog
{
    const char *name;
    std::function<std::unique_ptr<QDialog>(CTQMainService &)> make;
    // What the operator does once it shows, if anything, before it is read.
    std::function<void(QDialog &)> operate = {};
};

const ParameterDialog Dialogs[] = {
    {"Array",
     [](CTQMainService &) {
         return std::make_unique<CSoftParamDlg>(ManualParaTable, GetParaIndex(ArrayFirstGuid),
                                                GetParaIndex(ArrayLastGuid));
     }},
    {"Add Wrap",
     [](CTQMainService &) {
         GetSysPara()->m_contourWrapDxfFilePath = LastWrapDrawing;
         return std::make_unique<CSoftParamDlg>(ManualParaTable, GetParaIndex(WrapFirstGuid),
                                                GetParaIndex(WrapLastGuid));
     },
     ChooseWrapDrawing},
    {"single sided center", [](CTQMainService &) { return std::make_unique<CSingleSidedCenterDlg>(); }},
    {"seek rotate mech center", [](CTQMainService &p_hub) { return std::make_unique<CSeekRotateMechCenterDlg>(p_hub); }},
    {"seek center", [](CTQMainService &p_hub) { return std::make_unique<CSeekCenterDlg>(p_hub); }},
    {"calib center", [](CTQMainService &p_hub) { return std::make_unique<CalibCenterDlg>(p_hub); }},
    {"seek tube head", [](CTQMainService &p_hub) { return std::make_unique<SeekTubeHeadDlg>(p_hub); }},
    {"rotate center", [](CTQMainService &p_hub) { return std::make_unique<CRotateCenterDlg>(p_hub, nullptr); }},
    {"go origin setting", [](CTQMainService &) { return std::make_unique<CGoOriginSettingDlg>(); }},
};

class ParameterDialogTexts : public HubTest
{
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        BuildManualParaIndex();
    }
};

} // namespace

TEST_F(ParameterDialogTexts, EveryTextReadsWholeAndNoPageScrollsSideways)
{
    for (const ParameterDialog &kind : Dialogs) {
        SCOPED_TRACE(kind.name);
        InEveryLanguageAndLook([&] {
            const std::unique_ptr<QDialog> dialog = kind.make(*hub);
            dialog->show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
            if (kind.operate)
                kind.operate(*dialog);
            QCoreApplication::processEvents();
            QStringList findings = TextFitFindings(*dialog);
            findings << PushButtonFindings(*dialog);
            findings << SidewaysScrollFindings(*dialog);
            EXPECT_TRUE(findings.isEmpty()) << findings.join('\n').toStdString();
            dialog->hide();
        });
    }
}
