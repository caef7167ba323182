#pragma once

#include "ui/CSettingDlg.h"

// The options of the homing sequence: four Manual entries and the two B
// drives' homing offsets of the Hard table, each edit saved to its own file
// at once.  Refreshed at every showing; exit, OK and Cancel only hide it, and
// exit and Cancel (and Escape) put back the values it was shown with.
class CGoOriginSettingDlg : public CSettingDlg
{
    Q_OBJECT

public:
    CGoOriginSettingDlg();

protected:
    void OnExit() override { reject(); }
};
