/*
 * Moves the machine to points around a stored centre and marks a cross there. Grid clicks and Mark
 * Cross read the centre and offsets from the live parameters at that moment; Get Cur Pos writes
 * the centre to them, so a new capture counts from the next click on. Both moving actions pass the
 * same state check first. The Cancel button and the dialog's exit share cancel(), which saves the
 * Manual parameters before it closes.
 */
#include "VisionCalibDlg.h"

#include "CRadioGroup.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "ui/IDialogHost.h"
#include "vm/CVMState.h"
#include "vm/CVirtualMachine.h"
#include "widgets/UiHelpers.h"

#include <QFrame>
#include <QGridLayout>
#include <QToolButton>
#include <QVariant>

namespace {

constexpr int GridSize = 3;
constexpr int GridSpacing = 15;
constexpr int PointKindWidth = 200;
const char *const RowColumnProperty = "RowCol";

} // namespace

VisionCalibDlg::VisionCalibDlg(IDialogHost &p_hub, const CParaDataInfo *p_table, const QString &p_firstGuid,
                               const QString &p_lastGuid)
    : CSettingDlg(QString(), QSize(450, 650), Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_hub(p_hub),
      m_pointKind(new CRadioGroup)
{
    KeepPlainShowAndClose();
    auto *grid = new QFrame(this);
    auto *gridLayout = new QGridLayout(grid);
    gridLayout->setVerticalSpacing(GridSpacing);
    gridLayout->setHorizontalSpacing(GridSpacing);
    gridLayout->setAlignment(Qt::AlignCenter);
    for (int row = 0; row < GridSize; ++row)
        for (int column = 0; column < GridSize; ++column) {
            // Captions count row by row from 0 to 8: row 1, column 2 shows 5, and the centre, row
            // 1, column 1, shows 4.
            QToolButton *button = MakeToolButton("VisionCalibBtn", QString::number(GridSize * row + column), QString(),
                                                 QIcon(), grid, false, Qt::ToolButtonTextOnly);
            const QString rowColumn = QString("%1,%2").arg(row).arg(column);
            button->setProperty(RowColumnProperty, rowColumn);
            // Each lambda keeps its own copy of the text, so a click sends its point without
            // reading the property back.
            connect(button, &QToolButton::clicked, this, [this, rowColumn] { moveToGridPoint(rowColumn); });
            gridLayout->addWidget(button, row, column);
        }
    AddAbovePages(grid);
    m_pointKind->AddButton(tr("Mark Pt"));
    m_pointKind->AddButton(tr("Camera Pt"));
    m_pointKind->SetCurrentIndex(MarkPoint);
    m_pointKind->setFixedWidth(PointKindWidth);
    AddAbovePages(m_pointKind);
    AddPage(p_table, p_firstGuid, p_lastGuid);
    AddButton(tr("Mark Cross"), QString(), [this] { markCross(); });
    AddButton(tr("Get Cur Pos"), QString(), [this] { captureCentre(); });
    AddButton(tr("Cancel"), QString(), [this] { cancel(); });
    MoveToDesktopCentre(this);
    RefreshPages();
}

bool VisionCalibDlg::machineMayMove() const
{
    return m_hub.Machine().State() <= VMStateBusy;
}

// The grid point of "row,column"; a text of another form moves nothing.
void VisionCalibDlg::moveToGridPoint(const QString &p_rowColumn)
{
    if (!machineMayMove())
        return;
    const QStringList parts = p_rowColumn.split(',');
    if (parts.size() != 2)
        return;
    const int row = parts[0].toInt();
    const int column = parts[1].toInt();
    const CSysPara &sys = *GetSysPara();
    // Starting from the machine's own coordinates leaves the axes that are not set below unchanged
    // in the target.
    CAxisCoord target = m_hub.Machine().GetAxisCoord(true);
    // Row and column 1 are the middle, so the steps are -1, 0 and 1: with a centre X of 100 and a
    // row gap of 20 the rows lie at 80, 100 and 120.
    target[CaptureX] = (row - 1) * sys.m_markRowGap + sys.m_centerMarkX;
    target[CaptureY] = (column - 1) * sys.m_markColumnGap + sys.m_centerMarkY;
    target[CaptureZ] = sys.m_centerMarkZ;
    target[CaptureB] = sys.m_centerMarkB;
    // The offset is added on top of the grid step, so it is the same for all nine points; B gets
    // none.
    if (m_pointKind->CurrentIndex() == CameraPoint) {
        target[CaptureX] += sys.m_cameraOffsetX;
        target[CaptureY] += sys.m_cameraOffsetY;
        target[CaptureZ] += sys.m_cameraOffsetZ;
    }
    m_hub.Machine().StartMoveToAxisCoord(target);
}

void VisionCalibDlg::captureCentre()
{
    CSysPara &sys = *GetSysPara();
    CapturePosition(m_hub.Machine(), {{&sys.m_centerMarkX, CaptureX},
                                      {&sys.m_centerMarkY, CaptureY},
                                      {&sys.m_centerMarkZ, CaptureZ},
                                      {&sys.m_centerMarkB, CaptureB}});
}

void VisionCalibDlg::markCross()
{
    if (!machineMayMove())
        return;
    const CSysPara &sys = *GetSysPara();
    CAxisCoord centre = m_hub.Machine().GetAxisCoord(true);
    centre[CaptureX] = sys.m_centerMarkX;
    centre[CaptureY] = sys.m_centerMarkY;
    centre[CaptureZ] = sys.m_centerMarkZ;
    centre[CaptureB] = sys.m_centerMarkB;
    // The coordinates stay those of the centre whatever point kind is chosen; the camera offsets
    // are handed over separately and not added to them here.
    m_hub.Machine().MarkCross(centre, sys.m_markCrossSize, sys.m_markCrossSpeed, sys.m_markCrossLaserPower,
                              sys.m_cameraOffsetX, sys.m_cameraOffsetY, sys.m_cameraOffsetZ);
}

void VisionCalibDlg::cancel()
{
    SaveManualParams();
    reject();
}
