/*
 * Turns a work part's run mode into the matching virtual call and passes emitted items to the
 * receiver; step speeds and lengths come from a global map.
 */
#include "nc/IWorkPart.h"

#include "nc/ItemReceiver.h"

QMap<QString, QVariant> g_workPartStepSettings;

namespace {

// A key not in the map is added with an empty value, which reads as 0.
double StepSetting(const QString &p_key)
{
    return g_workPartStepSettings[p_key].toDouble();
}

} // namespace

void IWorkPart::EmitItem(const CInterpItem &p_item)
{
    if (m_receiver)
        m_receiver->AddItem(p_item);
}

void IWorkPart::SetOrigin(const WorkOrigin &p_origin)
{
    m_origin = p_origin;
    // Tells a given origin from the default one until ForgetOrigin clears it.
    m_originSet = true;
}

void IWorkPart::Run()
{
    switch (m_runMode) {
    case RunStart:
        Start();
        break;
    case RunResume:
        Resume();
        break;
    case RunRestore:
        RestoreState();
        break;
    case RunStepForward:
        // Looked up at each run, so a changed setting applies from the next step.
        StepForward(StepSetting("GoForward_Speed"), StepSetting("GoForward_Length"));
        break;
    case RunStepBackward:
        StepBackward(StepSetting("GoBack_Speed"), StepSetting("GoBack_Length"));
        break;
    default:
        break;
    }
}
