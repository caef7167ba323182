#pragma once

#include "ui/CSettingDlg.h"

class IDialogHost;

// The seek-centre dialog: the centre deviation of the multi-point search, its
// basic and advanced pages, the capture of the Y start position and the
// start of the search.  Its exit button and OK accept (and so hide it).
class CSeekCenterDlg : public CSettingDlg
{
    Q_OBJECT

public:
    explicit CSeekCenterDlg(IDialogHost &p_hub);

protected:
    void OnExit() override { accept(); }

private:
    // Asks first; any answer but No takes the machine's Y into "Workpiece Y
    // Axis Zero.Y Start Position" (the live value only: the file gets it
    // with the next save).
    void captureYStart();

    IDialogHost &m_hub;
};
