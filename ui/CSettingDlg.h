#pragma once

#include <QDialog>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

struct CParaDataInfo;
class CParaItemWidget;
class CVirtualMachine;
class IDialogHost;
class QHBoxLayout;
class QLabel;
class QLayout;
class QPushButton;
class QScrollArea;
class QVBoxLayout;

// The frame of the machine's setting dialogs: a title bar, a hint line (none
// for an empty hint), an optional info line, what a dialog puts above its
// pages, the parameter pages, rows of its own and a row of buttons, in that
// order.  A page edit is stored in the live value and its group saved at once
// (unless the dialog is told to keep edits in memory), so closing discards
// nothing, but for a dialog whose Cancel puts back what its pages held when
// it was shown.  By default the window system's close only hides the dialog
// (the hub keeps it for the run and shows it again) and every showing
// refreshes the pages; a dialog that is refreshed only by its own buttons and
// its owner keeps the plain events instead (KeepPlainShowAndClose).
class CSettingDlg : public QDialog
{
    Q_OBJECT

public:
    CSettingDlg(const QString &p_hint, const QSize &p_size, Qt::WindowFlags p_flags, QWidget *p_parent = nullptr);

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

    // For a dialog that puts back on Cancel: the values as they were shown,
    // in the live values and in their files.
    void reject() override;

protected:
    // The title bar's exit button: hides the dialog unless a dialog says
    // otherwise.
    virtual void OnExit() { hide(); }
    // Shown between the info line and the pages, in the order added.
    void AddAbovePages(QWidget *p_widget);
    void AddAbovePages(QLayout *p_layout);
    // A row of its own between the pages and the button row.
    void AddRowAboveButtons(QLayout *p_row);
    // A push button of this dialog appended to that row.
    QPushButton *AddButtonTo(QLayout *p_row, const QString &p_text, const QString &p_objectName,
                             const std::function<void()> &p_action);
    // The second page (the advanced one) replaces the first for the rest of
    // the run, at access level 2 or above; a lower level is asked for a
    // password first.  A cancelled password changes nothing.
    void OpenAdvancedPage(IDialogHost &p_hub);
    // The axes of the machine's position (CVirtualMachine::GetAxisCoord) that
    // the dialogs take: B in degrees at 3.
    enum CaptureAxis : int { CaptureX = 0, CaptureY = 1, CaptureZ = 2, CaptureB = 3 };
    // A live value and the axis of the machine's position it takes.
    using CaptureTarget = std::pair<double *, int>;
    // Writes the machine's current position into the targets and zeroes the
    // other values, then shows them.  Live values only: the file gets them
    // with the next save of their group.
    void CapturePosition(CVirtualMachine &p_machine, std::initializer_list<CaptureTarget> p_targets,
                         std::initializer_list<double *> p_zeroed = {});
    // Showing refreshes nothing and a close rejects, as a plain dialog's.
    void KeepPlainShowAndClose() { m_plainEvents = true; }
    // Cancel, that is any reject (its button, Escape, an exit that rejects),
    // puts back the values the pages held when the dialog was shown: for a
    // dialog whose OK keeps the edits, which are saved as they are made.
    void PutBackOnCancel() { m_putBackOnCancel = true; }

    void closeEvent(QCloseEvent *p_event) override;
    void showEvent(QShowEvent *p_event) override;
    // Sized when first shown, once the dialog has added its pages and buttons:
    // the size it was made with, or wider where a translation's row of
    // buttons or rows of a page need it.  Before the window is shown and
    // centred, unlike the show event.
    void setVisible(bool p_visible) override;

private:
    void storeEdit(const CParaDataInfo *p_item, const QString &p_text);
    void takeShownValues();
    void putBackShownValues();

    QVBoxLayout *m_aboveLayout;
    QVBoxLayout *m_pagesLayout;
    QVBoxLayout *m_rowsLayout;
    QHBoxLayout *m_buttonRow;
    QHBoxLayout *m_infoRow = nullptr;
    QLabel *m_infoLabel = nullptr;
    QList<CParaItemWidget *> m_pages;
    QList<QScrollArea *> m_pageAreas;
    QSize m_leastSize;
    bool m_sized = false;
    std::function<QString()> m_infoText;
    bool m_saveEdits = true;
    bool m_ready = true;
    bool m_plainEvents = false;
    bool m_putBackOnCancel = false;
    // Each entry of the pages with its value as the dialog was shown.
    QList<QPair<const CParaDataInfo *, QString>> m_shownValues;
};
