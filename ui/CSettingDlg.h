#pragma once

#include <QDialog>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class CParaItemWidget;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
struct CParaDataInfo;

// The frame of the machine's setting dialogs: a title bar, a hint line, an
// optional info line, parameter pages and a row of buttons, in that order.
// A page edit is stored in the live value and its group saved at once
// (unless the dialog is told to keep edits in memory), so closing discards
// nothing.  The window system's close only hides the dialog: the hub keeps
// it for the run and shows it again; every showing refreshes the pages.
class CSettingDlg : public QDialog
{
    Q_OBJECT

public:
    CSettingDlg(const QString &p_hint, const QSize &p_size, Qt::WindowFlags p_flags);

    // A page over the table from the first to the last GUID (both included;
    // an unknown GUID gives an empty page), shown below the earlier ones.
    CParaItemWidget *AddPage(const CParaDataInfo *p_table, const QString &p_firstGuid, const QString &p_lastGuid);
    // Entries of another table appended to the last page.
    void AppendToLastPage(const CParaDataInfo *p_table, const QString &p_guid);
    // Only that page's area is shown.
    void ShowOnlyPage(int p_page);
    bool IsPageShown(int p_page) const;
    CParaItemWidget *Page(int p_page) const;
    int PageCount() const { return m_pages.size(); }

    // Appended to the button row (or the info line, beside its label).
    QPushButton *AddButton(const QString &p_text, const QString &p_objectName, const std::function<void()> &p_action);
    QPushButton *AddInfoButton(const QString &p_text, const std::function<void()> &p_action);
    // The info line's label, made on first use.
    QLabel *InfoLabel();
    // The text of the info line to set at every showing; none by default.
    void SetInfoText(const std::function<QString()> &p_text) { m_infoText = p_text; }

    // Edits are stored in the live values only, not saved to the file.
    void KeepEditsInMemory() { m_saveEdits = false; }
    // Reads every page from the live values again; edits made meanwhile are
    // not reported as the operator's.
    void RefreshPages();
    // Change handling is suspended while the dialog is not ready.
    bool IsReady() const { return m_ready; }

protected:
    void closeEvent(QCloseEvent *p_event) override;
    void showEvent(QShowEvent *p_event) override;

private:
    void storeEdit(const CParaDataInfo *p_item, const QString &p_text);

    QVBoxLayout *m_pagesLayout;
    QHBoxLayout *m_buttonRow;
    QHBoxLayout *m_infoRow = nullptr;
    QLabel *m_infoLabel = nullptr;
    QList<CParaItemWidget *> m_pages;
    QList<QScrollArea *> m_pageAreas;
    std::function<QString()> m_infoText;
    bool m_saveEdits = true;
    bool m_ready = true;
};
