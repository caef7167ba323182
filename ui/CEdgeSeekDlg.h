#pragma once

#include "ui/CFlatSeekDlg.h"

// The edge-seek dialog: the levelling dialog's layout on the edge search's
// pages, with an info line that shows the rotate centre of the last search
// (refreshed at every showing) and a Clear Data that forgets it.
class CEdgeSeekDlg : public CFlatSeekDlg
{
    Q_OBJECT

public:
    explicit CEdgeSeekDlg(IDialogHost &p_hub);

    // "Rotate Center (x, z)", three decimals each.
    static QString RotateCenterText(double p_x, double p_z);
    // The rotate centre of the last search, or "No Valid Data" while none is
    // held.
    static QString InfoText();
};
