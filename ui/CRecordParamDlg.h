#pragma once

#include "CSoftParamDlg.h"

// The process-record dialog: the one-page dialog over the process-record
// parameters, where the completion action "Processing Pause" can be chosen
// only while work is counted by parts (the page's first option box is the
// counting type, its second the completion action).  What the rule chooses
// is recorded as the operator's choice is, also while the dialog opens.
class CRecordParamDlg : public CSoftParamDlg
{
    Q_OBJECT

public:
    CRecordParamDlg(const CParaDataInfo *p_table, int p_first, int p_last,
                    QWidget *p_parent = nullptr);

protected:
    void OnEditReported() override;

private:
    // Greys "Processing Pause" out under file counting, moving a choice of it
    // to "Processing Stop"; enables it under part counting.
    void applyCompletionRule();
};
