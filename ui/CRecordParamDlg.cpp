#include "CRecordParamDlg.h"

#include "CCustomComboBox.h"
#include "CParaItemWidget.h"

#include <QBrush>
#include <QStandardItemModel>

namespace {

enum { FileCounting = 0, ProcessingPause = 0, ProcessingStop = 1 };
// Where a standard item model keeps an item's flags.
const int ItemFlagsRole = Qt::UserRole - 1;

} // namespace

CRecordParamDlg::CRecordParamDlg(const CParaDataInfo *p_table, int p_first, int p_last,
                                 QWidget *p_parent)
    : CSoftParamDlg(p_table, p_first, p_last, p_parent)
{
    // The choice the rule makes while the dialog opens is recorded like the
    // operator's: OK stores what the dialog shows ("Processing Stop" in
    // place of a stored "Processing Pause" under file counting).
    applyCompletionRule();
}

void CRecordParamDlg::OnEditReported()
{
    applyCompletionRule();
}

void CRecordParamDlg::applyCompletionRule()
{
    const QList<CCustomComboBox *> &boxes = Page()->ComboBoxes();
    if (boxes.size() < 2)
        return;
    CCustomComboBox *completion = boxes[1];
    auto *model = qobject_cast<QStandardItemModel *>(completion->model());
    if (!model)
        return;
    const QModelIndex pause = model->index(ProcessingPause, 0);
    if (boxes[0]->currentIndex() != FileCounting) {
        model->setData(pause, int(Qt::ItemIsSelectable | Qt::ItemIsEnabled), ItemFlagsRole);
        model->setData(pause, QBrush(QColor(27, 30, 35, 255)), Qt::BackgroundRole);
        model->setData(pause, QBrush(Qt::white), Qt::ForegroundRole);
        return;
    }
    if (completion->currentIndex() == ProcessingPause)
        completion->setCurrentIndex(ProcessingStop);
    model->setData(pause, 0, ItemFlagsRole);
    model->setData(pause, QBrush(Qt::lightGray), Qt::BackgroundRole);
    model->setData(pause, QBrush(Qt::lightGray), Qt::ForegroundRole);
}
