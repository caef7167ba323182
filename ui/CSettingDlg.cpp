/*
 * Builds the common frame of the setting dialogs and carries parameter values between the live
 * store and the pages. The constructor puts the still empty sections into their final order, so
 * what is added later lands in the right place whatever the order of the calls. An edit goes from
 * a page's signal to storeEdit, which m_ready shuts off while RefreshPages fills the fields. On
 * showing, setVisible fixes the size first; showEvent then notes the values for Cancel, refreshes
 * the pages and sets the info text.
 */
#include "CSettingDlg.h"

#include "AccessLevel.h"
#include "CParaItemWidget.h"
#include "ParaValueWriters.h"
#include "params/ParaLiveValues.h"
#include "ui/IDialogHost.h"
#include "vm/CVirtualMachine.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int FrameSpacing = 10;
constexpr int AdvancedAccessLevel = 2;
// Pages are numbered from 0 in the order of AddPage, so 1 is the second page.
constexpr int AdvancedPage = 1;

} // namespace

CSettingDlg::CSettingDlg(const QString &p_hint, const QSize &p_size, Qt::WindowFlags p_flags, QWidget *p_parent)
    : QDialog(p_parent, p_flags),
      m_aboveLayout(new QVBoxLayout),
      m_pagesLayout(new QVBoxLayout),
      m_rowsLayout(new QVBoxLayout),
      m_buttonRow(new QHBoxLayout)
{
    // The lambda calls the virtual OnExit at the click, when the dialog is complete, so a derived
    // dialog's override runs.
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { OnExit(); });
    m_buttonRow->setSpacing(FrameSpacing);
    // The stretch goes in first, so buttons appended later stand at the right end.
    m_buttonRow->addStretch();
    m_aboveLayout->setSpacing(FrameSpacing);
    m_rowsLayout->setSpacing(FrameSpacing);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(FrameSpacing);
    layout->addWidget(titleBar);
    if (!p_hint.isEmpty())
        layout->addWidget(MakeLabel("HintTitleLabel", p_hint, this));
    layout->addLayout(m_aboveLayout);
    layout->addLayout(m_pagesLayout);
    layout->addLayout(m_rowsLayout);
    layout->addLayout(m_buttonRow);
    setFixedSize(p_size);
    // The size set above is provisional: the first showing measures again, with this as the lower
    // bound.
    m_leastSize = p_size;
}

void CSettingDlg::AddAbovePages(QWidget *p_widget)
{
    m_aboveLayout->addWidget(p_widget);
}

void CSettingDlg::AddAbovePages(QLayout *p_layout)
{
    m_aboveLayout->addLayout(p_layout);
}

void CSettingDlg::AddRowAboveButtons(QLayout *p_row)
{
    m_rowsLayout->addLayout(p_row);
}

// The level is tested again after the password because an accepted one may still grant too little:
// at level 1 the warning appears and the page stays as it was. At level 2 nobody is asked.
void CSettingDlg::OpenAdvancedPage(IDialogHost &p_hub)
{
    if (UserAccessLevel < AdvancedAccessLevel) {
        if (!p_hub.AskPassword())
            return;
        if (UserAccessLevel < AdvancedAccessLevel) {
            ShowWarningBox(tr("The access level of the password is not right"));
            return;
        }
    }
    ShowOnlyPage(AdvancedPage);
}

void CSettingDlg::CapturePosition(CVirtualMachine &p_machine, std::initializer_list<CaptureTarget> p_targets,
                                  std::initializer_list<double *> p_zeroed)
{
    // The position is read once, so all targets come from the same reading: a target paired with
    // CaptureB takes position[3]. The zeroing follows the targets, so a value named in both lists
    // ends at 0.
    const CAxisCoord position = p_machine.GetAxisCoord(true);
    for (const CaptureTarget &target : p_targets)
        *target.first = position[target.second];
    for (double *value : p_zeroed)
        *value = 0.0;
    RefreshPages();
}

CParaItemWidget *CSettingDlg::AddPage(const CParaDataInfo *p_table, const QString &p_firstGuid,
                                      const QString &p_lastGuid)
{
    auto *page = new CParaItemWidget("AxisParaItems", this);
    const int first = GetParaIndex(p_firstGuid);
    const int last = GetParaIndex(p_lastGuid);
    // An unknown GUID or a reversed range skips the rows but still makes the page, so the numbers
    // of later pages do not shift.
    if (first >= 0 && last >= first)
        page->BuildParaItems(p_table, first, last, 1, 1, 10, 5);
    page->AddStretch();
    connect(page, &CParaItemWidget::SignalItemValueChanged, this,
            [this](const CParaDataInfo *p_item, const QString &p_text) { storeEdit(p_item, p_text); });
    auto *area = new QScrollArea(this);
    area->setObjectName("ParaScrollArea");
    area->setWidgetResizable(true);
    area->setWidget(page);
    m_pagesLayout->addWidget(area);
    // Both lists grow together, so one index names a page and its scroll area; Page uses the first
    // list, ShowOnlyPage and IsPageShown the second.
    m_pages.append(page);
    m_pageAreas.append(area);
    return page;
}

void CSettingDlg::AppendToLastPage(const CParaDataInfo *p_table, const QString &p_guid)
{
    const int index = GetParaIndex(p_guid);
    if (!m_pages.isEmpty() && index >= 0)
        m_pages.last()->AppendParaItems(p_table, index, index, 1, 1);
}

// An index outside the list hides every area.
void CSettingDlg::ShowOnlyPage(int p_page)
{
    for (int i = 0; i < m_pageAreas.size(); ++i)
        m_pageAreas[i]->setVisible(i == p_page);
}

bool CSettingDlg::IsPageShown(int p_page) const
{
    // isHidden is asked because isVisible would be false for each page while the dialog itself is
    // not on screen.
    return p_page >= 0 && p_page < m_pageAreas.size() && !m_pageAreas[p_page]->isHidden();
}

CParaItemWidget *CSettingDlg::Page(int p_page) const
{
    return p_page >= 0 && p_page < m_pages.size() ? m_pages[p_page] : nullptr;
}

QPushButton *CSettingDlg::AddButton(const QString &p_text, const QString &p_objectName,
                                    const std::function<void()> &p_action)
{
    return AddButtonTo(m_buttonRow, p_text, p_objectName, p_action);
}

QPushButton *CSettingDlg::AddButtonTo(QLayout *p_row, const QString &p_text, const QString &p_objectName,
                                      const std::function<void()> &p_action)
{
    auto *button = new QPushButton(p_text, this);
    button->setObjectName(p_objectName);
    // The lambda keeps its own copy of p_action, so the caller may pass a temporary. It must hold
    // a callable: an empty function throws at the click.
    connect(button, &QPushButton::clicked, this, [p_action] { p_action(); });
    p_row->addWidget(button);
    return button;
}

QLabel *CSettingDlg::InfoLabel()
{
    if (!m_infoLabel) {
        m_infoRow = new QHBoxLayout;
        m_infoLabel = MakeLabel("InfoTitleLabel", tr("No Valid Data"), this);
        // The label takes the spare width, which pushes buttons of AddInfoButton to the right end.
        m_infoLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        m_infoRow->addWidget(m_infoLabel);
        // Between the hint line and the pages.
        auto *main = static_cast<QVBoxLayout *>(layout());
        // The new row takes the place of the above-pages section and moves it and the rest down by
        // one: with a hint line it goes in at 2, without one at 1.
        main->insertLayout(main->indexOf(m_aboveLayout), m_infoRow);
    }
    return m_infoLabel;
}

QPushButton *CSettingDlg::AddInfoButton(const QString &p_text, const std::function<void()> &p_action)
{
    // Called for its side effect: m_infoRow is null until the label has been made.
    InfoLabel();
    return AddButtonTo(m_infoRow, p_text, QString(), p_action);
}

void CSettingDlg::RefreshPages()
{
    // Changes the pages signal while they are being filled are dropped by storeEdit; otherwise a
    // mere refresh could store and save values as edits.
    m_ready = false;
    for (CParaItemWidget *page : m_pages)
        page->UpdateItems(0);
    m_ready = true;
}

void CSettingDlg::storeEdit(const CParaDataInfo *p_item, const QString &p_text)
{
    if (!m_ready)
        return;
    if (m_saveEdits)
        StoreParaValueAndSave(p_item, p_text);
    else
        StoreParaValue(p_item, p_text);
}

void CSettingDlg::takeShownValues()
{
    // Each showing starts a new list, so Cancel goes back to the latest showing, not to the first.
    m_shownValues.clear();
    for (CParaItemWidget *page : m_pages)
        for (const CParaDataInfo *item : page->Items())
            m_shownValues.append({item, ParaValueText(item)});
}

// Only the values changed since are stored again, and only their files are
// saved: a Cancel right after opening writes nothing.
void CSettingDlg::putBackShownValues()
{
    QList<const CParaDataInfo *> changed;
    // The texts are compared: an entry shown as 1.5 and now 2.0 gets 1.5 back and is listed for
    // saving, while one edited and then typed back is skipped.
    for (const auto &shown : m_shownValues) {
        if (ParaValueText(shown.first) == shown.second)
            continue;
        StoreParaValue(shown.first, shown.second);
        changed.append(shown.first);
    }
    if (changed.isEmpty())
        return;
    // Saved once after the loop, when the live values are all back, so no file gets a half
    // restored group.
    SaveParaGroups(changed);
    RefreshPages();
}

void CSettingDlg::reject()
{
    // Done before QDialog::reject, which hides the dialog and emits its signals, so whoever
    // listens finds the old values.
    if (m_putBackOnCancel)
        putBackShownValues();
    QDialog::reject();
}

void CSettingDlg::closeEvent(QCloseEvent *p_event)
{
    // QDialog's own handler rejects a visible dialog, so with plain events a window close also
    // runs reject() above. The default path hides without rejecting.
    if (m_plainEvents) {
        QDialog::closeEvent(p_event);
        return;
    }
    p_event->ignore();
    hide();
}

void CSettingDlg::setVisible(bool p_visible)
{
    // Measured once, so a page added after the first showing does not change the size.
    if (p_visible && !m_sized) {
        m_sized = true;
        FixSizeAtLeast(*this, m_leastSize, std::vector<QScrollArea *>(m_pageAreas.cbegin(), m_pageAreas.cend()));
    }
    QDialog::setVisible(p_visible);
}

void CSettingDlg::showEvent(QShowEvent *p_event)
{
    if (m_putBackOnCancel)
        takeShownValues();
    if (!m_plainEvents)
        RefreshPages();
    if (m_infoText)
        InfoLabel()->setText(m_infoText());
    QDialog::showEvent(p_event);
}
