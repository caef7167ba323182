// The new part wizard on its own: it starts with square end cuts, refuses a
// rectangle whose wall is thicker than its corner radius, and previews each
// profile's section as the references show it.

#include "WizardPartSizes.h"
#include "PreviewTestSupport.h"
#include "WaitForExposed.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "ui/CNewFileDlg.h"

#include "ProgramResources.h"
#include "ScopedLiveParameters.h"
#include "ScreenshotCheck.h"
#include "UiTestSupport.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

const QString WizardWallWarning = "The thickness can not larger than chamfer radius, please check the parameters";

class NewPartWizard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LinkProgramResources();
        BuildManualParaIndex();
        CSysPara &para = *GetSysPara();
        SetWizardPartSizes(para);
        para.m_profileOneDimensionA = 100;
        para.m_profileOneDimensionB = 100;
        para.m_profileOneDimensionC = 10;
        para.m_profileOneDimensionD = 90;
        para.m_profileOneChamferRadius = 0;
        para.m_profileTwoDimensionA = 100;
        para.m_profileTwoDimensionB = 50;
        para.m_profileTwoDimensionC = 10;
        para.m_profileTwoDimensionD = 40;
        para.m_profileTwoDimensionE = 80;
        para.m_profileTwoDimensionF = 40;
        para.m_profileTwoChamferRadius1 = 0;
        para.m_profileTwoChamferRadius2 = 0;
        para.m_profileThreeDimensionA = 100;
        para.m_profileThreeDimensionB = 10;
        para.m_profileThreeDimensionC = 40;
        para.m_profileThreeDimensionD = 80;
        para.m_profileThreeChamferRadius = 0;
    }
    // Clicks the profile button with that caption: the wizard goes to the
    // profile's sizes and previews its section.
    static void ChooseProfile(CNewFileDlg &p_wizard, const QString &p_profile)
    {
        for (QToolButton *button : p_wizard.findChildren<QToolButton *>("NewFileBtn")) {
            if (button->text() == p_profile) {
                button->click();
                return;
            }
        }
        ADD_FAILURE() << "no profile " << p_profile.toStdString();
    }

    ScopedLiveParameters live;
    RecordedBoxes boxes;
};

} // namespace

// Every wizard starts with square end cuts, whatever the operator left and
// however the wizard is closed.
TEST_F(NewPartWizard, OpeningResetsBothInclinations)
{
    for (const int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        GetSysPara()->m_sideLeftInclination = 30;
        GetSysPara()->m_sideRightInclination = -20;
        CNewFileDlg wizard(mode, nullptr);
        EXPECT_EQ(GetSysPara()->m_sideLeftInclination, 0.0);
        EXPECT_EQ(GetSysPara()->m_sideRightInclination, 0.0);
        EXPECT_EQ(wizard.Step(), 0);
        ButtonNamed(wizard, "Cancel")->click();
        EXPECT_EQ(GetSysPara()->m_sideLeftInclination, 0.0);
    }
}

// A rectangle with a wall of 6 over a corner radius of 5 is warned about on
// OK and the wizard stays on its last step, recording nothing; a circle of
// the same values is not checked.
TEST_F(NewPartWizard, ARectangleThickerThanItsCornerIsWarned)
{
    GetSysPara()->m_shapeTubeThickness = 6;
    GetSysPara()->m_shapeRectChamferRadius = 5;
    const struct
    {
        const char *profile;
        int kind;
        bool warned;
    } cases[] = {{"Rectangle", 1, true}, {"Circle", 0, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.profile);
        GetSysPara()->m_newPartProfile = 2;
        CNewFileDlg wizard(0, nullptr);
        wizard.show();
        ChooseProfile(wizard, c.profile);
        ButtonNamed(wizard, "Next")->click();
        ASSERT_EQ(wizard.Step(), 2);
        const int before = boxes.Texts().size();
        ButtonNamed(wizard, "OK")->click();
        const QStringList shown = boxes.Texts().mid(before);
        EXPECT_EQ(shown, c.warned ? QStringList{WizardWallWarning} : QStringList{});
        EXPECT_EQ(wizard.isVisible(), c.warned);
        EXPECT_EQ(GetSysPara()->m_newPartProfile, c.warned ? 2 : c.kind);
    }
}

// Each profile's section, seen along the tube, as in its reference picture.
TEST_F(NewPartWizard, EachProfilesPreviewLooksAsItsReference)
{
    const struct
    {
        const char *profile;
        const char *reference;
    } cases[] = {
        {"Circle", "new_part_circle"},   {"Rectangle", "new_part_rectangle"}, {"Obround", "new_part_obround"},
        {"L Shape", "new_part_l_shape"}, {"U Shape", "new_part_u_shape"},     {"H Shape", "new_part_h_shape"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.profile);
        CNewFileDlg wizard(0, nullptr);
        wizard.show();
        ASSERT_TRUE(WaitForExposed(&wizard));
        ChooseProfile(wizard, c.profile);
        ASSERT_EQ(wizard.Step(), 1);
        ASSERT_TRUE(wizard.Preview()->isVisible());
        EXPECT_TRUE(MatchesReferencePicture(RenderedPreview(*wizard.Preview()),
                                            QStringLiteral(PELMORA_TEST_DATA_DIR "/ui/") + c.reference + ".png",
                                            c.reference, {24, 0.02}));
    }
}
