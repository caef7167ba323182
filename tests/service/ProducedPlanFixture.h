#pragma once

#include "HubFixture.h"
#include "SquareRowDocument.h"
#include "VirtualRunParameters.h"
#include "nc/ItemReceiver.h"
#include "nc/WorkPlanner.h"
#include "view/TubeMachine.h"

#include <QSemaphore>
#include <QSharedPointer>

#include <vector>

// Ends the wait for a plan's production; the items themselves do not matter.
class PlanEndReceiver : public NCAlgorithm::ItemReceiver
{
public:
    void EndInterp() override { ended.release(); }
    void AbortInterp(const QString &p_reason) override
    {
        ItemReceiver::AbortInterp(p_reason);
        ended.release();
    }

    QSemaphore ended;
};

// The process plan of two squares on the top of the plan tests' tube (top
// at 20), produced to its end so that its cut parts know their origins and
// tube coordinates, as the hub's run plan, its document shown for the run
// as a start shows it.  The machine is the one-chuck machine of a virtual
// run; the tube turns about the frame 3 beside and 3 below the origin.
class ProducedPlan
{
public:
    static CAxisCoord Origin() { return Coord(12.0, 0.0, 7.0); }
    static CAxisCoord Centre() { return Coord(15.0, 0.0, 4.0); }
    static CAxisCoord Coord(double p_x, double p_y, double p_z, double p_a = 0.0)
    {
        CAxisCoord coord;
        coord.values = {p_x, p_y, p_z, 0.0, p_a, 0.0};
        return coord;
    }

    // The parameters of the run, before the hub's machine is set up.
    static void SetParameters()
    {
        SetDispatchParameters();
        SetVirtualRunParameters();
    }

    // False when the plan did not come to its end.
    bool Produce(CTQMainService &p_hub)
    {
        GetHardPara()->m_machineType = MachineOneChuck;
        row = MakeSquareRow(2, 400.0, 40.0);
        p_hub.GetGraphService()->SetDocument(row.document);
        planner = QSharedPointer<WorkPlanner>::create(row.document, false);
        planner->SetItemReceiver(&receiver);
        planner->SetLaserOffFlag(false);
        planner->SetContourGroups(row.groups);
        planner->SetOrigin(Origin(), Centre());
        planner->SetAxisConfigs(DispatchAxes());
        planner->StartWorkParts();
        if (!receiver.ended.tryAcquire(1, HubPatienceMs))
            return false;
        for (const auto &entry : planner->ItemContourMap())
            items.push_back(entry.first);
        p_hub.SetProcessPlanner(planner);
        const std::shared_ptr<CTubeMachine> machine = p_hub.GetGraphService()->TubeMachine();
        machine->Clear();
        machine->DisplayDocument();
        return items.size() == 2;
    }
    ~ProducedPlan()
    {
        if (planner)
            planner->StopWorkParts();
    }

    SquareRow row;
    PlanEndReceiver receiver;
    QSharedPointer<WorkPlanner> planner;
    // The items that cut the two squares.
    std::vector<int> items;
};
