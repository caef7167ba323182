#include "CLayerParamDlg.h"

#include "CCustomTitleBar.h"
#include "CParaItemWidget.h"
#include "ParaValueWriters.h"
#include "UiHelpers.h"
#include "params/ParaCatalogue.h"
#include "params/ParaLiveValues.h"
#include "params/ParaStore.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int LayerTabCount = 6;
// The follower's general values, "General.Enable Frog Style Lift" to
// "General.Signal Correction Interval".
const char *const GeneralFirstGuid = "{C7623715-D4BE-4EDC-9D9B-799EAE112231}";
const char *const GeneralLastGuid = "{5A039035-5869-4AAF-A7F0-97DC9BACD00F}";
const char *const SignalCorrectionGuid = "{C0F4D1AC-584C-4DB9-8A80-023904FF3D66}";
// The cutting and piercing values, "General.Process Mode" to the third
// stage's "Delay.Stop Light Blow Gas".
constexpr int LayerPageLast = 57;

} // namespace

CLayerParamDlg::CLayerParamDlg()
    : QDialog(nullptr, Qt::Dialog | Qt::FramelessWindowHint),
      m_tabs(new QButtonGroup(this)),
      m_generalPage(new CParaItemWidget("AxisParaItems", this)),
      m_layerPage(new CParaItemWidget("AxisParaItems", this))
{
    CCustomTitleBar *titleBar = MakeDialogTitleBar(this, [this] { hide(); });
    auto *tabRow = new QHBoxLayout;
    tabRow->setSpacing(5);
    for (int tab = 0; tab <= LayerTabCount; ++tab) {
        auto *button = new QPushButton(tab == 0 ? tr("   General") : tr("   Layer %1").arg(tab), this);
        button->setObjectName(QString::number(tab));
        button->setCheckable(true);
        button->setVisible(tab == 0);
        m_tabs->addButton(button, tab);
        tabRow->addWidget(button);
    }
    connect(m_tabs, &QButtonGroup::idClicked, this, [this](int p_tab) {
        if (p_tab == 0) {
            showGeneralPage();
            return;
        }
        ShowLayerPage(p_tab - 1);
        UpdateLayerPages();
    });

    const int first = GetParaIndex(GeneralFirstGuid);
    const int last = GetParaIndex(GeneralLastGuid);
    if (first >= 0 && last >= first)
        m_generalPage->BuildParaItems(ManualParaTable, first, last, 1, 1, 10, 5);
    m_generalPage->AddStretch();
    m_generalPage->hide();
    m_layerPage->BuildParaItems(LayerParaTable, 0, LayerPageLast, 1, 1, 10, 5);
    m_layerPage->AddStretch();
    connect(m_generalPage, &CParaItemWidget::SignalItemValueChanged, this, &CLayerParamDlg::storeGeneral);
    connect(m_layerPage, &CParaItemWidget::SignalItemValueChanged, this, &CLayerParamDlg::storeLayer);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    auto *ok = new QPushButton(tr("OK"), this);
    auto *cancel = new QPushButton(tr("Cancel"), this);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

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

void CLayerParamDlg::ShowLayerPage(int p_layer)
{
    const int tab = p_layer >= 0 && p_layer + 1 <= LayerTabCount ? p_layer + 1 : 1;
    m_tabs->button(tab)->setChecked(true);
    m_layer = tab - 1;
    m_generalPage->hide();
    m_layerPage->show();
}

void CLayerParamDlg::showGeneralPage()
{
    m_layer = -1;
    m_layerPage->hide();
    m_generalPage->show();
}

void CLayerParamDlg::UpdateLayerPages()
{
    m_recording = false;
    m_generalPage->UpdateItems(0);
    m_layerPage->UpdateItems(layerOffset());
    m_recording = true;
}

int CLayerParamDlg::layerOffset() const
{
    const int layer = m_layer < 0 ? 0 : m_layer;
    return int(reinterpret_cast<const char *>(GetLayerPara(layer)) - reinterpret_cast<const char *>(GetLayerPara(0)));
}

void CLayerParamDlg::storeGeneral(const CParaDataInfo *p_item, const QString &p_text)
{
    if (!m_recording)
        return;
    StoreParaValueAndSave(p_item, p_text);
    if (p_item->guid == QLatin1String(SignalCorrectionGuid))
        emit SignalCorrectionSettingChanged(p_text != QLatin1String("0"));
}

// The page describes layer 0's values: the edit goes to the same value of
// the layer shown.
void CLayerParamDlg::storeLayer(const CParaDataInfo *p_item, const QString &p_text)
{
    if (!m_recording || m_layer < 0)
        return;
    CParaDataInfo shifted = *p_item;
    shifted.valuePtr = static_cast<char *>(p_item->valuePtr) + layerOffset();
    StoreParaValue(&shifted, p_text);
    SaveLayerParams(m_layer);
}
