#pragma once

#include "ui/CSettingDlg.h"

class IDialogHost;

// The tube-head seek: its settings, the last tube head found (shown at every
// showing and by the hub after each seek), Clear Data that forgets it, and
// the start of the seek.  Kept for the run; Cancel and exit hide it.
class SeekTubeHeadDlg : public CSettingDlg
{
    Q_OBJECT

public:
    explicit SeekTubeHeadDlg(IDialogHost &p_hub);

    // "Tube Head: x" with three decimals, or "No Valid Data" while no head
    // is known.
    static QString InfoText();

private:
    void clearData();
};
