/*
 * Edits the process values of the Manual table and of one layer at a time on two pages, of which
 * one is shown. A field's change arrives in SlotParaChanged and waits in m_pending under its table
 * entry; saveParam later writes the waiting texts into the live values and then saves the files
 * concerned. m_layer decides which page shows, where a layer edit lands and which table import and
 * export use, so pending edits have to be settled by checkSaveChange before it changes.
 * m_recording is off while pages are filled, so that a refresh does not count as an edit.
 */
#include "CLayerParamDlg.h"

#include "AccessLevel.h"
#include "CParaGroupWidget.h"
#include "ParaFileTransfer.h"
#include "ParaValueWriters.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"
#include "widgets/CCustomTitleBar.h"
#include "widgets/MessageBoxes.h"
#include "widgets/UiHelpers.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {

// Tab 0 is General and tab n shows layer n - 1, so the last one, tab 6, is layer 5.
constexpr int TabCount = 7;
const char *const SignalCorrectionGuid = "{C0F4D1AC-584C-4DB9-8A80-023904FF3D66}";

// A run of neighbouring table entries, named by the GUIDs of its first and last one. What a group
// shows therefore follows from the order of the entries in the table.
struct PageRange
{
    const char *title;
    const char *firstGuid;
    const char *lastGuid;
};

// The General tab's groups of the Manual table.
const PageRange GeneralGroups[] = {
    {QT_TRANSLATE_NOOP("CLayerParamDlg", "Axis"), "{D50EAED3-9D6A-4C5C-8185-2108655641C2}",
     "{C1FC5B33-ABF4-453E-AF56-479589E1931F}"},
    {QT_TRANSLATE_NOOP("CLayerParamDlg", "Gas"), "{AB1A72F9-BD74-4118-A25C-EA4BD346473E}",
     "{7347EC9D-90B7-42C9-B3EA-395892E328E8}"},
    {QT_TRANSLATE_NOOP("CLayerParamDlg", "HVT"), "{C7623715-D4BE-4EDC-9D9B-799EAE112231}",
     "{5A039035-5869-4AAF-A7F0-97DC9BACD00F}"},
    {QT_TRANSLATE_NOOP("CLayerParamDlg", "Dynamic Adjust"), "{8FE5018F-A00B-4E0A-963E-D6830DDE4818}",
     "{0C16078C-88C1-480A-8E3C-2072EA329352}"},
    {QT_TRANSLATE_NOOP("CLayerParamDlg", "Process"), "{751C13CB-9476-4C33-AC2C-C942825C1B56}",
     "{96B1C2BC-195B-4306-84CE-AFD2CF75F665}"},
};

// A layer tab's groups of the layer table.
const PageRange LayerGroups[] = {
    {QT_TRANSLATE_NOOP("CLayerParamDlg", "Cut"), "{95CCBB9A-92F6-4FAE-88D6-CB43533EE92E}",
     "{1AAB996E-ED00-4BFE-8A1E-5A28BAE0276F}"},
    {QT_TRANSLATE_NOOP("CLayerParamDlg", "Curve"), "{99D40F7A-8B03-4221-8E30-C030A9D5BE9F}",
     "{91C7EFA0-A8FA-4087-BCE4-8FDAA6292B4E}"},
    {QT_TRANSLATE_NOOP("CLayerParamDlg", "Pierce 1"), "{FD940A29-A09B-4753-8848-6195E6D08C2C}",
     "{FD0A1A12-3B30-44A0-9165-4FA48474308C}"},
    {QT_TRANSLATE_NOOP("CLayerParamDlg", "Pierce 2"), "{0094F3A4-C4EC-479B-8353-6AA0B39A8CA0}",
     "{971039D2-53B9-45ED-BA36-0212238A8FA7}"},
    {QT_TRANSLATE_NOOP("CLayerParamDlg", "Pierce 3"), "{5340DEC9-F7C1-4AB4-879C-CB5529DFD0B4}",
     "{D0933356-6AC5-47BE-BC7C-E58FA5EAB603}"},
};

// N is taken from the array passed in, so a group added to an array above gets its page without a
// count to keep in step.
template <size_t N>
void AddGroupPages(CParaGroupWidget &p_widget, const CParaDataInfo *p_table, const PageRange (&p_ranges)[N])
{
    CParaPageInfo pages[N];
    for (size_t i = 0; i < N; ++i) {
        // The titles above are only marked for translation, in this class's context; the lookup
        // happens here, in the language set when the dialog is built.
        pages[i].pageTitle = CLayerParamDlg::tr(p_ranges[i].title);
        pages[i].table = p_table;
        pages[i].first = GetParaIndex(QLatin1String(p_ranges[i].firstGuid));
        pages[i].last = GetParaIndex(QLatin1String(p_ranges[i].lastGuid));
    }
    p_widget.AddGroupPage(pages, int(N));
}

} // namespace

CLayerTabBtn::CLayerTabBtn(const QString &p_objectName, const QString &p_text, const QIcon &p_icon,
                           QWidget *p_parent)
    : QPushButton(p_icon, p_text, p_parent)
{
    setObjectName(p_objectName);
    // The button group keeps one tab marked at a time, which works only with checkable buttons.
    setCheckable(true);
}

// The general page starts hidden and m_layer starts at 0, so page and layer agree before a tab is
// clicked. m_recording is still false: changes reported before the first UpdateLayerPages or tab
// click are not collected.
CLayerParamDlg::CLayerParamDlg()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      m_layerPage(new CParaGroupWidget(CParaGroupWidget::ListMode, this)),
      m_generalPage(new CParaGroupWidget(CParaGroupWidget::ListMode, this)),
      m_tabs(new QButtonGroup(this))
{
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { SlotCancel(); });
    auto *tabRow = new QHBoxLayout;
    tabRow->setSpacing(5);
    buildTabs(tabRow);
    buildGeneralPage();
    buildLayerPage();

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    const auto addButton = [this, buttons](const QString &p_text, void (CLayerParamDlg::*p_slot)()) {
        auto *button = new QPushButton(p_text, this);
        connect(button, &QPushButton::clicked, this, p_slot);
        buttons->addWidget(button);
    };
    addButton(tr("Import"), &CLayerParamDlg::SlotImport);
    addButton(tr("Export"), &CLayerParamDlg::SlotExport);
    buttons->addStretch();
    addButton(tr("Save"), &CLayerParamDlg::SlotSave);
    addButton(tr("OK"), &CLayerParamDlg::SlotOK);
    addButton(tr("Cancel"), &CLayerParamDlg::SlotCancel);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);
    layout->addWidget(titleBar);
    layout->addLayout(tabRow);
    layout->addWidget(m_generalPage);
    layout->addWidget(m_layerPage);
    layout->addLayout(buttons);
    setFixedSize(1000, 700);
    MoveToDesktopCentre(this);
}

void CLayerParamDlg::buildTabs(QHBoxLayout *p_row)
{
    for (int tab = 0; tab < TabCount; ++tab) {
        const QString name = QString::number(tab);
        auto *button = new CLayerTabBtn(
            name, tab == 0 ? tr("   General") : tr("   Layer %1").arg(tab),
            QIcon(tab == 0 ? QString("Resources/Images/General.png") : QString("Resources/Images/Layer%1.png").arg(tab)),
            this);
        // Layer tabs start hidden; GetTabGroup gives access to them by tab number for showing
        // them.
        button->setVisible(tab == 0);
        m_tabs->addButton(button, tab);
        p_row->addWidget(button);
    }
    // idClicked answers clicks but not setChecked, so ShowLayerPage can mark a tab without running
    // the slot of that tab as well.
    connect(m_tabs, &QButtonGroup::idClicked, this, [this](int p_tab) {
        if (p_tab == 0)
            SlotGeneralTab();
        else
            SlotLayerTab(p_tab);
    });
}

void CLayerParamDlg::buildGeneralPage()
{
    AddGroupPages(*m_generalPage, ManualParaTable, GeneralGroups);
    m_generalPage->hide();
    connect(m_generalPage, &CParaGroupWidget::SignalParaChanged, this, &CLayerParamDlg::SlotParaChanged);
}

// The frequency curve page exists only for the advanced FIFO mode of the
// moment the dialog is built.
void CLayerParamDlg::buildLayerPage()
{
    AddGroupPages(*m_layerPage, LayerParaTable, LayerGroups);
    m_layerPage->AddPwmCurveTable(tr("Laser Curve"));
    // Remembered from the build, because refreshLayerPage may fill the frequency table only if it
    // was added here, whatever the mode has become since.
    m_hasFreqCurve = GetHardPara()->m_enableAdvancedFifoMode;
    if (m_hasFreqCurve)
        m_layerPage->AddFreqCurveTable(tr("Frequency Curve"));
    connect(m_layerPage, &CParaGroupWidget::SignalParaChanged, this, &CLayerParamDlg::SlotParaChanged);
}

void CLayerParamDlg::ShowLayerPage(int p_layer)
{
    // Layer 5 gives tab 6; layer 6 would give 7, which is not below TabCount, and falls back to
    // tab 1, as does a negative layer.
    const int tab = p_layer >= 0 && p_layer + 1 < TabCount ? p_layer + 1 : 1;
    // Asked while m_layer still names the layer that was edited. Showing the same layer again asks
    // nothing and keeps its pending edits.
    if (tab - 1 != m_layer)
        checkSaveChange();
    m_tabs->button(tab)->setChecked(true);
    m_layer = tab - 1;
    m_generalPage->hide();
    m_layerPage->show();
}

// Edits left by Escape stay for the next showing of their page, and show
// there: a field showing the stored value while OK stores the edit would
// store what no one sees.
void CLayerParamDlg::UpdateLayerPages()
{
    // Filling a field may report a change like typing does; with recording on, stored values would
    // end up in m_pending as edits.
    m_recording = false;
    m_generalPage->UpdateItems(0);
    if (m_layer >= 0)
        refreshLayerPage();
    // An entry does not tell which page it was edited on, so each edit is offered to both.
    for (const auto &[item, text] : m_pending) {
        m_generalPage->ShowPendingEdit(item, text);
        m_layerPage->ShowPendingEdit(item, text);
    }
    m_recording = true;
}

// Callers switch m_recording off first and call this only with a layer shown. The fields are
// addressed by byte offset from layer 0, the curves by layer number.
void CLayerParamDlg::refreshLayerPage()
{
    m_layerPage->UpdateItems(layerOffset());
    m_layerPage->UpdateCurveTables(m_layer);
    if (m_hasFreqCurve)
        m_layerPage->UpdateFreqCurveTable(m_layer);
}

int CLayerParamDlg::layerOffset() const
{
    const int layer = m_layer < 0 ? 0 : m_layer;
    // Measured from the two addresses, so nothing is assumed about how the layers lie in memory.
    // The same distance fits each value of a layer, as the layers share one type. The General
    // page's -1 counts as layer 0 and gives 0.
    return int(reinterpret_cast<const char *>(GetLayerPara(layer)) - reinterpret_cast<const char *>(GetLayerPara(0)));
}

void CLayerParamDlg::SlotGeneralTab()
{
    // Has to come before m_layer changes: with an edit of layer 3 pending, -1 would make
    // layerOffset return 0 and a Yes would store the edit in layer 0.
    checkSaveChange();
    m_layer = -1;
    m_layerPage->hide();
    m_generalPage->show();
    m_recording = false;
    m_generalPage->UpdateItems(0);
    m_recording = true;
}

void CLayerParamDlg::SlotLayerTab(int p_tab)
{
    // Settles the edits of the page being left, while m_layer still belongs to them.
    checkSaveChange();
    m_layer = p_tab - 1;
    m_generalPage->hide();
    m_layerPage->show();
    m_recording = false;
    refreshLayerPage();
    m_recording = true;
}

void CLayerParamDlg::SlotParaChanged(const CParaDataInfo *p_item, const QString &p_text)
{
    // A later change of the same entry replaces the earlier text, so one text per entry is stored.
    if (m_recording && p_item)
        m_pending[p_item] = p_text;
}

// Layer entries describe layer 0's values: an edit goes to the same value of
// the layer shown.
bool CLayerParamDlg::saveParam()
{
    bool layerStored = false;
    bool manualStored = false;
    for (const auto &[item, text] : m_pending) {
        // The entry is copied because its pointer is redirected below; the shared table has to
        // keep pointing at layer 0.
        CParaDataInfo target = *item;
        if (item->groupText == QLatin1String("Layer")) {
            target.valuePtr = static_cast<char *>(item->valuePtr) + layerOffset();
            layerStored = true;
        } else {
            manualStored = true;
        }
        StoreParaValue(&target, text);
        // Sent once the live value is set but before the files are saved, so listeners hear of it
        // even if the save fails. The text "0" means off, anything else on.
        if (item->guid == QLatin1String(SignalCorrectionGuid))
            emit SignalCorrectionSettingChanged(text != QLatin1String("0"));
    }
    // Only files whose values changed are written. The two results are taken separately, so a
    // failed layer save does not skip the Manual one.
    const bool layerSaved = !layerStored || SaveLayerParams(m_layer < 0 ? 0 : m_layer);
    const bool manualSaved = !manualStored || SaveManualParams();
    const bool saved = layerSaved && manualSaved;
    if (!saved)
        ShowWarningBox(tr("System parameters save is error"));
    return saved;
}

bool CLayerParamDlg::checkSaveChange()
{
    if (m_pending.empty())
        return true;
    // A No counts as success and stores nothing; saveParam runs only after a Yes.
    const bool saved = !AnswerSaveChanges() || saveParam();
    // Forgotten after a failed save too: by then the values are already live, and only the files
    // lack them.
    m_pending.clear();
    return saved;
}

void CLayerParamDlg::SlotSave()
{
    if (m_pending.empty())
        return;
    saveParam();
    m_pending.clear();
}

void CLayerParamDlg::SlotOK()
{
    SlotSave();
    // Hides instead of closing with a result, since the dialog is kept for further showings.
    hide();
}

void CLayerParamDlg::SlotCancel()
{
    checkSaveChange();
    hide();
}

const CParaDataInfo *CLayerParamDlg::shownTable(int &p_lastIndex) const
{
    if (m_layer < 0) {
        // The last index is inclusive, hence the count less one.
        p_lastIndex = ManualParaCount - 1;
        return ManualParaTable;
    }
    p_lastIndex = LayerParaCount - 1;
    // This table already belongs to the layer, so unlike saveParam its users add no layerOffset.
    return GetLayerParaTableOf(m_layer);
}

void CLayerParamDlg::SlotImport()
{
    const QString path = ChooseIniImportFile();
    if (!path.isEmpty() && AnswerOverwriteParameters())
        ImportFile(path);
}

bool CLayerParamDlg::ImportFile(const QString &p_path)
{
    int last = 0;
    const CParaDataInfo *table = shownTable(last);
    // The table's first entry serves as the probe: a file without it is turned away before a live
    // value is touched.
    if (!IsParaInIniFile(&table[0], 0, p_path)) {
        ShowWarningBox(tr("Not the correct file type"));
        return false;
    }
    if (!ReadParaTable(table, last, p_path)) {
        ShowWarningBox(tr("Layer parameters import Failed"));
        return false;
    }
    if (m_layer < 0)
        SaveManualParams();
    else
        SaveLayerParams(m_layer);
    // Pending edits were not settled by the import, so they appear again over the values just
    // read.
    UpdateLayerPages();
    RunFramelessBox(QMessageBox::Information, tr("Layer parameters import OK"), QMessageBox::Ok);
    return true;
}

// After a failed save the live values hold edits that no file does: they
// are not exported as if saved.
void CLayerParamDlg::SlotExport()
{
    if (!checkSaveChange()) {
        ShowWarningBox(tr("Layer parameters export Failed"));
        return;
    }
    const QString path = ChooseIniExportFile();
    if (!path.isEmpty())
        ExportFile(path);
}

bool CLayerParamDlg::ExportFile(const QString &p_chosenPath)
{
    int last = 0;
    const CParaDataInfo *table = shownTable(last);
    if (!WriteParaTable(table, last, IniExportPath(p_chosenPath))) {
        ShowWarningBox(tr("Layer parameters export Failed"));
        return false;
    }
    RunFramelessBox(QMessageBox::Information, tr("Layer parameters export OK"), QMessageBox::Ok);
    return true;
}
