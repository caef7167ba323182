#pragma once

#include "ui/CSettingDlg.h"

class IDialogHost;

// The B axis's mechanical rotation centre, found with a standard square tube:
// what the procedure is for and what to mind, its results, its start and the
// capture of the current X and B.  The page is refreshed when the dialog is
// made, by the capture and by the hub when the procedure is done; opening it
// again shows it as last refreshed.
class CSeekRotateMechCenterDlg : public CSettingDlg
{
    Q_OBJECT

public:
    explicit CSeekRotateMechCenterDlg(IDialogHost &p_hub);

protected:
    void OnExit() override { reject(); }

private:
    // Asks first; any answer but No takes X and B into the result and zeroes
    // the bias compensation and the standard origin's Z (which is not on the
    // page).
    void captureXB();

    IDialogHost &m_hub;
};
