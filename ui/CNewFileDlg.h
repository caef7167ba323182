#pragma once

#include <QDialog>
#include <QString>

class CGraph3DWidget;
class CParaItemWidget;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QWidget;

// The new part wizard: the section profile, then its sizes, then the tube
// length and end cuts (mode 0) or a DXF drawing (mode 1), beside a preview of
// the tube rebuilt after every finished edit.  The wizard builds no part: the
// sizes are edited in place in the live Manual values, and OK records the
// chosen profile kind (and the drawing was recorded when chosen); the caller
// reads them from the parameter block.
class CNewFileDlg : public QDialog
{
    Q_OBJECT

public:
    // The parent is not used: the wizard is a window of its own.
    CNewFileDlg(int p_mode, QWidget *p_parent);
    ~CNewFileDlg() override;

    int Step() const { return m_step; }
    int Kind() const { return m_kind; }
    CGraph3DWidget *Preview() const { return m_preview; }

private:
    QWidget *buildShapePage();
    QWidget *buildParaPage(const QString &p_firstGuid, const QString &p_lastGuid);
    QWidget *buildProfilePage(const QString &p_firstGuid, const QString &p_lastGuid, const QString &p_picture);
    QWidget *buildDxfPage();
    CParaItemWidget *makeParaItems(const QString &p_firstGuid, const QString &p_lastGuid);
    void chooseKind(int p_kind);
    void ShowStep(int p_step);
    void UpdatePreview();
    void OnOk();
    void OnImportDxf();
    void fitPreview();

    int m_mode;
    int m_step = 0;
    int m_kind = 0;
    QLabel *m_titleLabel = nullptr;
    QStackedWidget *m_pageStack = nullptr;
    QPushButton *m_prevBtn = nullptr;
    QPushButton *m_nextBtn = nullptr;
    QPushButton *m_okBtn = nullptr;
    QPushButton *m_cancelBtn = nullptr;
    QLineEdit *m_dxfPathEdit = nullptr;
    CGraph3DWidget *m_preview = nullptr;
};
