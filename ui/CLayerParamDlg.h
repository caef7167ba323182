#pragma once

#include <QDialog>

class CParaItemWidget;
class QButtonGroup;
struct CParaDataInfo;

// The process parameters: a "General" tab with the follower's general
// values of the Manual table and one tab per process layer ("Layer 1" to
// "Layer 6", layers 0 to 5) with that layer's cutting values.  An edit is
// stored in the live value and its file saved at once.  The hub keeps the
// dialog for the run and decides which layer tabs it shows.
class CLayerParamDlg : public QDialog
{
    Q_OBJECT

public:
    CLayerParamDlg();

    // Checks the layer's tab (layers 6 and above, and negative ones, the
    // first) and shows its page; refreshes nothing.
    void ShowLayerPage(int p_layer);
    // Reads both pages from the live values again.
    void UpdateLayerPages();
    // General, Layer 1 ... Layer 6, in this order.
    QButtonGroup *GetTabGroup() const { return m_tabs; }
    // 0 to 5 while a layer is shown, -1 for the General page.
    int CurrentLayer() const { return m_layer; }
    CParaItemWidget *LayerPage() const { return m_layerPage; }
    CParaItemWidget *GeneralPage() const { return m_generalPage; }

signals:
    // The new value of "General.Enable Signal Correction", once stored.
    void SignalCorrectionSettingChanged(bool p_on);

private:
    void showGeneralPage();
    void storeGeneral(const CParaDataInfo *p_item, const QString &p_text);
    void storeLayer(const CParaDataInfo *p_item, const QString &p_text);
    // The byte distance from layer 0's values to the current layer's.
    int layerOffset() const;

    QButtonGroup *m_tabs;
    CParaItemWidget *m_generalPage;
    CParaItemWidget *m_layerPage;
    int m_layer = 0;
    bool m_recording = false;
};
