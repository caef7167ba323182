#pragma once

#include "ui/CSettingDlg.h"

class IDialogHost;
class QPushButton;

// The layout the levelling and the edge-seek dialogs share: their two pages
// (the basic one shown, the advanced one behind Adv Settings) and the buttons
// of both procedures, of which the mode offers those of one: the start of the
// levelling in mode 0, the two searches in mode 1.  The buttons call the
// hub's members, which check the machine and report their refusals.
class CFlatSeekDlg : public CSettingDlg
{
    Q_OBJECT

public:
    enum Mode { Levelling = 0, EdgeSeek = 1 };

    // Sets the mode and offers its buttons.
    void SetMode(int p_mode);
    int Mode() const { return m_mode; }

protected:
    CFlatSeekDlg(IDialogHost &p_hub, const QString &p_basicFirst, const QString &p_basicLast,
                 const QString &p_advancedFirst, const QString &p_advancedLast);

private:
    QPushButton *m_startAdjustBtn = nullptr;
    QPushButton *m_standardSeekBtn = nullptr;
    QPushButton *m_multiPtSeekBtn = nullptr;
    QPushButton *m_advSettingsBtn = nullptr;
    int m_mode = Levelling;
};
