/*
 * Shows two blocks of instructions above a page of Manual parameters, and lets the operator find
 * the mechanical centre of the B axis in one of two ways. The automatic search is started as a
 * named command in the host. The manual way copies the present X and B positions into the live
 * system parameters and clears the values that depended on the former ones.
 */
#include "CSeekRotateMechCenterDlg.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "ui/IDialogHost.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <QLabel>
#include <QStringList>

namespace {

// "Result.Mech Center Pt X Pos" to "Other.Facula Deviation X Axis Direction".
const char *const MechCenterFirstGuid = "{C5054916-0144-49DE-A719-70863F2F1BD4}";
const char *const MechCenterLastGuid = "{2BE12EB3-BD2C-4EF9-AEC7-5E2B9F2E721F}";

// Takes text that is already translated and a style sheet that sets the colours, so the two notes
// can share everything but wording and colour.
QLabel *MakeNoteLabel(const char *p_objectName, const QString &p_text, const char *p_styleSheet, QWidget *p_parent)
{
    QLabel *label = MakeLabel(p_objectName, p_text, p_parent);
    label->setStyleSheet(p_styleSheet);
    label->setAutoFillBackground(true);
    // The lines are longer than the dialog is wide: wrapped, they are read
    // whole instead of cut off at the border.
    label->setWordWrap(true);
    return label;
}

} // namespace

CSeekRotateMechCenterDlg::CSeekRotateMechCenterDlg(IDialogHost &p_hub)
    : CSettingDlg(tr("Seek Rotate Mech Center"), QSize(500, 650),
                  Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_hub(p_hub)
{
    KeepPlainShowAndClose();
    // Each entry becomes a line of its own through the join, and is translated separately. Word
    // wrap then breaks the long ones further, so one numbered point may take several lines on the
    // screen.
    const QString description =
        QStringList{tr("Function Description"),
                    tr("1.By using standard Square tube to calibrate the B-axis center, the coordinates of the "
                       "mechanical B-axis rotation center can be automatically determined"),
                    tr("2.After the mechanical installation is completed, only the first use requires calibration "
                       "of the B-axis center"),
                    tr("3.After saving the correct mechanical B-axis center coordinates, it is only necessary to "
                       "recalibrate the B-axis center when there is a mechanical deviation"),
                    tr("4.Changing the pipe does not require recalibrating the B-axis center, only a centering "
                       "action is needed to find the deviation of the pipe")}
            .join('\n');
    const QString remind =
        QStringList{tr("Matters needing attention"),
                    tr("1.Please confirm that the height adjuster has been calibrated and all axes have returned "
                       "to their original positions"),
                    tr("2.Please ensure that the cutting head nozzle is positioned directly above the pipe "
                       "material"),
                    tr("And rotate the surface of the square tube to an approximate horizontal angle")}
            .join('\n');
    // The notes are added in reading order, the description before the red reminder.
    AddAbovePages(MakeNoteLabel("HintTitleLabelDescription", description,
                                "QLabel { color: #D3D3D3;background-color: #323438; }", this));
    AddAbovePages(MakeNoteLabel("HintTitleLabelRemind", remind,
                                "QLabel { color: #D64541;background-color: #323438; }", this));
    AddPage(ManualParaTable, MechCenterFirstGuid, MechCenterLastGuid);
    // Only sends the command: the handler neither waits for a result here nor accepts the dialog.
    AddButton(tr("Start Seek Center"), "StartSeekCenterBtn", [this] { m_hub.RunCommand("rotateMechCenter"); });
    AddButton(tr("Get Current X/B Pos"), "RotateCenterBtn", [this] { captureXB(); });
    AddButton(tr("OK"), QString(), [this] { accept(); });
    // Comes last, once the page it refreshes has been added.
    RefreshPages();
}

void CSeekRotateMechCenterDlg::captureXB()
{
    // Asked before anything is touched, so a No leaves both the targets and the cleared values
    // unchanged.
    if (!AnswerIsNotNo(tr("Do you want to get current X/B axis position?")))
        return;
    CSysPara &sys = *GetSysPara();
    // X becomes the mechanical centre's X, while B is kept as the level face angle, not as the
    // standard origin's B that the rotate-centre dialog fills. The standard origin's Z is cleared
    // by that dialog's normal X/B capture as well, so a capture in either dialog discards it. The
    // two bias compensation values are cleared only from here, not by the other dialogs' captures.
    CapturePosition(m_hub.Machine(), {{&sys.m_mechCenterX, CaptureX}, {&sys.m_levelFaceB, CaptureB}},
                    {&sys.m_standardOriginZ, &sys.m_biasCompensationX, &sys.m_biasCompensationZ});
}
