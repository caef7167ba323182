#pragma once

#include "ui/CSettingDlg.h"

class IDialogHost;

// The standard rotate-centre settings: the standard origin of the B axis's
// rotation and the Y start positions, typed in or taken from the machine's
// position, for normal mode and, on the machines with a tail mode (types 2
// and 6), for tail mode too.  Run modal for one use; every page edit is saved
// as it is made, the captures change live values that the next save of the
// Manual group writes; Cancel (exit, Escape) puts back the values it opened
// with, captures included.
class CRotateCenterDlg : public CSettingDlg
{
    Q_OBJECT

public:
    CRotateCenterDlg(IDialogHost &p_hub, QWidget *p_parent);

    static bool HasTailMode();

protected:
    void OnExit() override { reject(); }

private:
    // Asks the question; any answer but No takes the position.
    void captureAfter(const QString &p_question, std::initializer_list<CaptureTarget> p_targets,
                      std::initializer_list<double *> p_zeroed = {});

    IDialogHost &m_hub;
};
