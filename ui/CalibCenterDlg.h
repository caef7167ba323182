#pragma once

#include "ui/CSettingDlg.h"

class IDialogHost;

// The centre calibration: the origin point and the rotate centre's X, typed
// in or taken from the machine's position, axis by axis or in pairs.  The
// hub refreshes its page at every opening; exit, OK and Cancel only hide it,
// and exit and Cancel (and Escape) put back the values it was shown with,
// captures included.
class CalibCenterDlg : public CSettingDlg
{
    Q_OBJECT

public:
    explicit CalibCenterDlg(IDialogHost &p_hub);

protected:
    void OnExit() override { reject(); }

private:
    void capture(std::initializer_list<CaptureTarget> p_targets);

    IDialogHost &m_hub;
};
