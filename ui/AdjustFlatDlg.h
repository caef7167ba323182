#pragma once

#include "ui/CFlatSeekDlg.h"

// The levelling dialog: the flattening's basic page, its advanced page and
// the start of the levelling.  The advanced page ends with the rotate-axis
// mode only while the B1 drive is switched in and both B drives are doubled
// (decided once, when the dialog is made); otherwise the page leaves that
// entry out and its live value is set to 0 (not saved).
class AdjustFlatDlg : public CFlatSeekDlg
{
    Q_OBJECT

public:
    explicit AdjustFlatDlg(IDialogHost &p_hub);

private:
    AdjustFlatDlg(IDialogHost &p_hub, bool p_rotaryMode);
    static bool isRotaryMode(IDialogHost &p_hub);
};
