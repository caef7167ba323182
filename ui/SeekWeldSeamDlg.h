#pragma once

#include "ui/CSettingDlg.h"

class IDialogHost;

// The weld-seam seek's settings of the Hard table and its start.  The hub's
// commands start the seek without it; Cancel and exit hide it.
class SeekWeldSeamDlg : public CSettingDlg
{
    Q_OBJECT

public:
    SeekWeldSeamDlg(IDialogHost &p_hub, QWidget *p_parent);
};
