#pragma once

#include <QDialog>
#include <QPushButton>
#include <QString>

#include <map>

class CParaGroupWidget;
class QButtonGroup;
struct CParaDataInfo;

// A tab of the layer parameter dialog: a checkable button with an icon.
class CLayerTabBtn : public QPushButton
{
    Q_OBJECT

public:
    CLayerTabBtn(const QString &p_objectName, const QString &p_text, const QIcon &p_icon, QWidget *p_parent);
};

// The process parameters: a "General" tab with the general process values of
// the Manual table and one tab per process layer ("Layer 1" to "Layer 6",
// layers 0 to 5) with that layer's cutting values and its laser curves.
// Edits are collected and stored, with their files saved, on Save, OK or a
// Yes to the save question that a tab change, Export or Cancel asks; each
// shown page is imported from and exported to ".ini" files.  The hub keeps
// the dialog for the run and decides which layer tabs it shows.
class CLayerParamDlg : public QDialog
{
    Q_OBJECT

public:
    CLayerParamDlg();

    // Checks the layer's tab (layers 6 and above, and negative ones, the
    // first) and shows its page; refreshes nothing.  Pending edits of
    // another page are asked about first, so that they are never stored into
    // the layer shown next.
    void ShowLayerPage(int p_layer);
    // Reads both pages from the live values again, and shows the pending
    // edits (left by Escape) over them.
    void UpdateLayerPages();
    // General, Layer 1 ... Layer 6, in this order.
    QButtonGroup *GetTabGroup() const { return m_tabs; }
    // 0 to 5 while a layer is shown, -1 for the General page.
    int CurrentLayer() const { return m_layer; }
    CParaGroupWidget *LayerPage() const { return m_layerPage; }
    CParaGroupWidget *GeneralPage() const { return m_generalPage; }
    const std::map<const CParaDataInfo *, QString> &PendingChanges() const { return m_pending; }

    // Reads the shown page's table from that file and saves it; false, with
    // the warning, when it is not such a file or unreadable.
    bool ImportFile(const QString &p_path);
    // Writes the shown page's table to that file (".ini" appended unless it
    // ends so); false, with the warning, when it cannot be written.
    bool ExportFile(const QString &p_chosenPath);

signals:
    // The new value of "General.Enable Signal Correction", once stored.
    void SignalCorrectionSettingChanged(bool p_on);

private:
    void SlotGeneralTab();
    void SlotLayerTab(int p_tab);
    void SlotImport();
    void SlotExport();
    void SlotSave();
    void SlotOK();
    void SlotCancel();
    void SlotParaChanged(const CParaDataInfo *p_item, const QString &p_text);

    void buildTabs(class QHBoxLayout *p_row);
    void buildGeneralPage();
    void buildLayerPage();
    void refreshLayerPage();
    // Stores the pending edits and saves their files; false, with the
    // warning, when a file could not be written.
    bool saveParam();
    // Asks about pending edits and forgets them; false when a Yes failed to save.
    bool checkSaveChange();
    // The table an import or export of the shown page works on: the Manual
    // table, or the shown layer's own copy of the layer table.
    const CParaDataInfo *shownTable(int &p_lastIndex) const;
    // The byte distance from layer 0's values to the current layer's.
    int layerOffset() const;

    CParaGroupWidget *m_layerPage;
    CParaGroupWidget *m_generalPage;
    std::map<const CParaDataInfo *, QString> m_pending;
    bool m_recording = false;
    int m_layer = 0;
    QButtonGroup *m_tabs;
    bool m_hasFreqCurve = false;
};
