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
    auto *scrollArea = new QScrollArea(this);
    scrollArea->setObjectName("ParaScrollArea");
    scrollArea->setWidgetResizable(true);
    scrollArea->setWidget(m_page);
    connect(m_page, &CParaItemWidget::SignalItemValueChanged, this,
            [this](const CParaDataInfo *p_item, const QString &p_text) {
                recordEdit(p_item, p_text);
            });

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(titleBar);
    layout->addWidget(scrollArea);
    layout->addLayout(buttons);
    // Wider where a translation's rows need it: the page never scrolls
    // sideways, where it hid its units and its option boxes' arrows.
    FixSizeAtLeast(*this, QSize(400, 500), {scrollArea});
    MoveToDesktopCentre(this);

    m_recording = false;
    m_page->UpdateItems(0);
    m_recording = true;
}

void CSoftParamDlg::recordEdit(const CParaDataInfo *p_item, const QString &p_text)
{
    if (m_recording)
        m_pendingValues.insert(p_item, p_text);
    OnEditReported();
}

void CSoftParamDlg::applyAndAccept()
{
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
