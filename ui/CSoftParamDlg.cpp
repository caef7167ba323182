/*
 * Collects the edits of one parameter page and leaves the live values alone until OK. recordEdit
 * fills m_pendingValues, applyAndAccept stores and saves it, and forgetAndReject empties it.
 * m_recording is off while the constructor fills the page, so the values first shown do not count
 * as edits.
 */
#include "CSoftParamDlg.h"

#include "CParaItemWidget.h"
#include "DxfPathRequests.h"
#include "ParaValueWriters.h"
#include "params/ParaStore.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>

CSoftParamDlg::CSoftParamDlg(const CParaDataInfo *p_table, int p_first, int p_last, QWidget *)
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      m_page(new CParaItemWidget("AxisParaItems"))
{
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { forgetAndReject(); });

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    auto *ok = new QPushButton(tr("OK"), this);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    connect(ok, &QPushButton::clicked, this, &CSoftParamDlg::applyAndAccept);
    connect(cancel, &QPushButton::clicked, this, &CSoftParamDlg::forgetAndReject);

    m_page->BuildParaItems(p_table, p_first, p_last, 1, 1, 10, 5);
    m_page->AddStretch();
    AnswerDxfPathRequests(*m_page);
    m_pageArea = new QScrollArea(this);
    m_pageArea->setObjectName("ParaScrollArea");
    m_pageArea->setWidgetResizable(true);
    m_pageArea->setWidget(m_page);
    connect(m_page, &CParaItemWidget::SignalItemValueChanged, this,
            [this](const CParaDataInfo *p_item, const QString &p_text) {
                recordEdit(p_item, p_text);
            });

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(titleBar);
    layout->addWidget(m_pageArea);
    layout->addLayout(buttons);

    m_recording = false;
    m_page->UpdateItems(0);
    m_recording = true;
    // Measured with the values shown: a file's path widens its row.
    fitToPage();
    MoveToDesktopCentre(this);
}

// Wider where a translation's rows or a file's path need it: a page that
// scrolled sideways hid its units, its option boxes' arrows and the end of
// the path, where the file's name is.
void CSoftParamDlg::fitToPage()
{
    // Taken before the size changes, since resizing keeps the top left corner. A dialog at x 760
    // and 400 wide has its centre at 959; grown to 500 wide it moves to 959 - 249 = 710.
    const QPoint centre = geometry().center();
    FixSizeAtLeast(*this, QSize(400, 500), {m_pageArea});
    move(centre - rect().center());
}

void CSoftParamDlg::recordEdit(const CParaDataInfo *p_item, const QString &p_text)
{
    // A later text replaces the earlier one, so typing 1, 12 and 12.5 leaves one entry, 12.5.
    if (m_recording)
        m_pendingValues.insert(p_item, p_text);
    if (p_item->typeCode == ParaTypeFilePath)
        fitToPage();
    // A report during the constructor reaches this class's empty version, because the derived part
    // does not exist yet.
    OnEditReported();
}

void CSoftParamDlg::applyAndAccept()
{
    // OK without an edit neither stores nor saves. When a store throws, the loop ends there, the
    // warning is shown and the save is left out.
    if (!m_pendingValues.isEmpty()) {
        bool applied = true;
        try {
            for (auto it = m_pendingValues.cbegin(); it != m_pendingValues.cend(); ++it)
                StoreParaValue(it.key(), it.value());
        } catch (...) {
            applied = false;
            ShowWarningBox(tr("System parameters value set is error"));
        }
        if (applied)
            SaveManualParams();
    }
    m_pendingValues.clear();
    accept();
}

void CSoftParamDlg::forgetAndReject()
{
    m_pendingValues.clear();
    reject();
}
