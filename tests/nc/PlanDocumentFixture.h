#pragma once

#include "Graph/ContourGroup.h"
#include "Graph/TubeDocument.h"
#include "Tools/SysMessenger.h"
#include "PolylineFixture.h"
#include "ScopedLiveParameters.h"
#include "import/TubeBuilder.h"
#include "params/ParaLiveValues.h"

#include <Bnd_Box.hxx>
#include <QMutex>
#include <QMutexLocker>
#include <QStringList>

#include <memory>
#include <stdexcept>

// A 60 x 40 rectangle tube of the length, the document a plan is built on.
inline std::shared_ptr<CTubeDocument> MakePlanDocument(double p_length)
{
    TubeBuilder builder;
    builder.m_length = p_length;
    if (!builder.BuildRectTube(60, 40, 4, 2))
        throw std::runtime_error("tube not built");
    auto document = std::make_shared<CTubeDocument>();
    document->GetTubeCore() = builder.m_tubeCore;
    return document;
}

// A rectangle outline on the flat top wall (z = 20) from y to y + length,
// x from -5 to 5, as one group with the sort id.
inline std::shared_ptr<CContourGroup> AddTopRectangle(CTubeDocument &p_document, double p_y,
                                                      double p_length, int p_sortId)
{
    const double z = 20.0;
    auto group = p_document.CreateGroupFromEdges(
        MakePolyline({gp_Pnt(-5, p_y, z), gp_Pnt(5, p_y, z), gp_Pnt(5, p_y + p_length, z),
                      gp_Pnt(-5, p_y + p_length, z), gp_Pnt(-5, p_y, z)}));
    group->SetSortID(p_sortId);
    return group;
}

// The Y extent of a group's cut path, as the document reports it.
struct PlanSpan
{
    double minY = 0.0;
    double maxY = 0.0;
};

inline PlanSpan CutPathSpan(const CContourGroup &p_group)
{
    double xMin, yMin, zMin, xMax, yMax, zMax;
    p_group.GetCutPathBox().Get(xMin, yMin, zMin, xMax, yMax, zMax);
    return {yMin, yMax};
}

// The texts of the console messages said while it lives, from any thread.
class PlanMessageLog
{
public:
    PlanMessageLog()
    {
        m_connection = QObject::connect(CSysMessenger::GetInstance(), &CSysMessenger::SignalOutputMsg,
                                        [this](const CMsgInfo &p_msg) {
                                            QMutexLocker lock(&m_mutex);
                                            m_texts << p_msg.text;
                                        });
    }
    ~PlanMessageLog() { QObject::disconnect(m_connection); }

    QStringList Texts()
    {
        QMutexLocker lock(&m_mutex);
        return m_texts;
    }

private:
    QMetaObject::Connection m_connection;
    QMutex m_mutex;
    QStringList m_texts;
};

// A tube feed with loop feeding on a machine of the type: the feeding
// chuck's stroke from 100 to 600, the second chuck docked at 1000 (1200 from
// the feeding chuck's origin), the tail chuck from 2000 down to 100 and 300
// from the feeding chuck's origin, a tube 1200 long.
inline void SetStrokePlanParameters(int p_machineType)
{
    CHardPara &hard = *GetHardPara();
    hard.m_machineType = p_machineType;
    hard.m_enableLoopFeed = true;
    hard.m_enableAdvancedDynamicFeed = false;
    hard.m_zfConnectType = 0;
    hard.m_y1CutStartPosition = 100;
    hard.m_y1CutEndPosition = 600;
    hard.m_y2NormalModeDockPosition = 1000;
    hard.m_y2TailModeDockPosition = 1000;
    hard.m_y1Y2OriginDistance = 200;
    hard.m_y1Y3OriginDistance = 300;
    hard.m_y3CutStartPosition = 2000;
    hard.m_y3CutEndPosition = 100;
    GetRawSysPara()->m_autoFeedSingleTubeLength = 1200;
}

// The pulses per unit the simulated machine's axes have: X, Y1, Z, and the
// main chuck's rotation in pulses per degree.
constexpr double SimXPulses = 1000.0;
constexpr double SimYPulses = 800.0;
constexpr double SimZPulses = 500.0;
constexpr double SimBPulsesPerDegree = 10.0;

// The stroke machine of SetStrokePlanParameters(2) with the simulated axes'
// scales and limits, as the simulator's plans are made on it.
inline void SetSimulatedPlanMachine()
{
    SetStrokePlanParameters(2);
    CHardPara &hard = *GetHardPara();
    hard.m_axes[AxisSlotX].pulsesPerUnit = SimXPulses;
    hard.m_axes[AxisSlotY1].pulsesPerUnit = SimYPulses;
    hard.m_axes[AxisSlotY3].pulsesPerUnit = SimYPulses;
    hard.m_axes[AxisSlotB2ZV].pulsesPerUnit = SimZPulses;
    hard.m_axes[AxisSlotB1].pulsesPerUnit = SimBPulsesPerDegree;
    hard.m_axes[AxisSlotB3].pulsesPerUnit = SimBPulsesPerDegree;
    CSysPara &sys = *GetRawSysPara();
    sys.m_axisLimits[AxisLimitX].first = {500.0, 5000.0, 0.0};
    sys.m_axisLimits[AxisLimitY].first = {500.0, 5000.0, 0.0};
    sys.m_axisLimits[AxisLimitZ].first = {100.0, 1000.0, 0.0};
    sys.m_axisLimits[AxisLimitB].second = {180.0, 1800.0, 0.0};
    DeriveParaValues();
}
