#pragma once

#include "ui/CSettingDlg.h"

class CRadioGroup;
class IDialogHost;

// The camera's calibration against the head: a grid of 3 x 3 mark points
// around the mark centre (rows step along X by the row gap, columns along Y
// by the column gap), to which one click moves the head, or with "Camera Pt"
// the camera; the capture of the centre from the machine's position and the
// laser's cross at the centre.  Kept for the run; its page is refreshed only
// when it is made and by the capture, and Cancel saves the Manual group (the
// captured centre with it) and hides it.
class VisionCalibDlg : public CSettingDlg
{
    Q_OBJECT

public:
    VisionCalibDlg(IDialogHost &p_hub, const CParaDataInfo *p_table, const QString &p_firstGuid,
                   const QString &p_lastGuid);

    enum PointKind { MarkPoint = 0, CameraPoint = 1 };
    CRadioGroup *PointKindGroup() const { return m_pointKind; }

protected:
    void OnExit() override { cancel(); }

private:
    // Nothing moves while the machine is busier than idle (state above 1).
    bool machineMayMove() const;
    void moveToGridPoint(const QString &p_rowColumn);
    void captureCentre();
    void markCross();
    void cancel();

    IDialogHost &m_hub;
    CRadioGroup *m_pointKind;
};
