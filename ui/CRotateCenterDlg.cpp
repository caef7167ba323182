/*
 * Puts together a settings page over a range of Manual parameters and buttons that copy the
 * machine's current axis positions into the live system parameters. The machine type decides both
 * where the page's range ends and whether a second row of capture buttons appears. Each capture
 * button goes through the same question-then-capture step and differs only in the values it fills
 * and the values it clears. Page and buttons work on shared process-wide parameters, not on a copy
 * held here.
 */
#include "CRotateCenterDlg.h"

#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "ui/IDialogHost.h"
#include "widgets/MessageBoxes.h"

#include <QHBoxLayout>

namespace {

// "General.Enable Standard Rotate Center" to "Tail Mode.Y Start Position",
// or, without a tail mode, to "General.Enable Dynamic Origin Pt B Pos".
const char *const RotateCenterFirstGuid = "{D165C0A0-D699-48A1-B18C-3D0B0C472F42}";
const char *const TailYStartGuid = "{F982253A-8DE2-4A26-8116-3FFFBA3622BA}";
const char *const DynamicOriginBGuid = "{54C1E87E-72CF-4632-AFC3-280048401D6B}";
constexpr int CaptureRowSpacing = 20;
constexpr int TailRowSpacing = 10;

} // namespace

CRotateCenterDlg::CRotateCenterDlg(IDialogHost &p_hub, QWidget *p_parent)
    : CSettingDlg(tr("Standard Rotate Center Settings"), QSize(500, 650),
                  Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint, p_parent),
      m_hub(p_hub)
{
    KeepPlainShowAndClose();
    PutBackOnCancel();
    // Read once, so that the page's range and the extra button row below cannot disagree.
    const bool tailMode = HasTailMode();
    AddPage(ManualParaTable, RotateCenterFirstGuid, tailMode ? TailYStartGuid : DynamicOriginBGuid);
    CSysPara &sys = *GetSysPara();
    const QString xbQuestion = tr("Do you want to get current X/B axis position?");
    const QString yQuestion = tr("Do you want to get current Y axis position?");

    auto *captures = new QHBoxLayout;
    captures->setSpacing(CaptureRowSpacing);
    // The lambda copies the question text, a local that is gone when the button is clicked. The
    // reference sys is bound to the parameter block itself, not to a local, so it stays usable
    // after the constructor returns.
    AddButtonTo(captures, tr("Get Current X/B Pos"), "RotateCenterBtn", [=, &sys] {
        // The first list pairs each live value with the axis it is read from. The second names the
        // values that belonged to the old origin and are cleared with it: the origin's Z and the
        // centre's X and Z.
        captureAfter(xbQuestion, {{&sys.m_standardOriginX, CaptureX}, {&sys.m_standardOriginB, CaptureB}},
                     {&sys.m_standardOriginZ, &sys.m_standardRotateCenterX, &sys.m_standardRotateCenterZ});
    });
    // No second list is passed, so taking Y clears nothing and leaves the X/B origin as it was.
    AddButtonTo(captures, tr("Get Current Y Pos"), "RotateCenterBtn",
                     [=, &sys] { captureAfter(yQuestion, {{&sys.m_yStartPosition, CaptureY}}); });
    AddRowAboveButtons(captures);
    if (tailMode) {
        // No value of the block keeps a tail-mode origin Z: the centre's X and
        // Z are what a new origin invalidates.
        auto *tail = new QHBoxLayout;
        tail->setSpacing(TailRowSpacing);
        AddButtonTo(tail, tr("Get Tail Mode X/B Pos"), "RotateCenterBtn", [=, &sys] {
            captureAfter(xbQuestion,
                         {{&sys.m_tailModeStandardOriginX, CaptureX}, {&sys.m_tailModeStandardOriginB, CaptureB}},
                         {&sys.m_standardRotateCenterX, &sys.m_standardRotateCenterZ});
        });
        AddButtonTo(tail, tr("Get Tail Mode Y Pos"), "RotateCenterBtn",
                         [=, &sys] { captureAfter(yQuestion, {{&sys.m_tailModeYStartPosition, CaptureY}}); });
        tail->addStretch();
        AddRowAboveButtons(tail);
    }
    AddButton(tr("OK"), QString(), [this] { accept(); });
    AddButton(tr("Cancel"), QString(), [this] { reject(); });
    RefreshPages();
}

bool CRotateCenterDlg::HasTailMode()
{
    // Looked up on each call, so the answer follows the machine type set at that moment.
    const int type = GetHardPara()->m_machineType;
    return type == MachineThreeChuckCutterMove || type == MachineThreeChuckMiddleChuckMove;
}

void CRotateCenterDlg::captureAfter(const QString &p_question, std::initializer_list<CaptureTarget> p_targets,
                                    std::initializer_list<double *> p_zeroed)
{
    // The arrays behind both initializer lists live only until the caller's statement ends. The
    // question therefore has to be answered and the position taken before this returns; the lists
    // must not be kept for later.
    if (AnswerIsNotNo(p_question))
        CapturePosition(m_hub.Machine(), p_targets, p_zeroed);
}
