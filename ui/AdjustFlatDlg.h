#pragma once

#include "ui/CSettingDlg.h"

class QPushButton;

// The levelling dialog: the flattening's basic page, its advanced page and
// the start of the levelling.  Its layout is the edge search's as well: the
// mode decides which buttons are offered, the start of the levelling in mode
// 0, the two searches in mode 1.
class AdjustFlatDlg : public CSettingDlg
{
    Q_OBJECT

public:
    enum Mode { Levelling = 0, EdgeSeek = 1 };

    // With p_rotaryMode the advanced page ends with the rotate-axis mode;
    // without it the page leaves that entry out and its live value is set to
    // 0 (not saved).
    explicit AdjustFlatDlg(bool p_rotaryMode);

    // Sets the mode and offers its buttons.
    void SetMode(int p_mode);
    int Mode() const { return m_mode; }

signals:
    // The buttons besides Cancel, which hides the dialog.
    void AdvancedSettingsClicked();
    void StartAdjustClicked();
    void MultiPtSeekClicked();
    void StandardSeekClicked();

private:
    QPushButton *m_startAdjustBtn = nullptr;
    QPushButton *m_multiPtSeekBtn = nullptr;
    QPushButton *m_standardSeekBtn = nullptr;
    int m_mode = Levelling;
};
