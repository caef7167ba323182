#pragma once

#include "ScopedLiveParameters.h"
#include "UiTestSupport.h"
#include "ViewFixture.h"
#include "WaitFor.h"
#include "service/CTQMainService.h"
#include "vm/CVirtualMachine.h"

#include <memory>

constexpr int HubPatienceMs = 120000; // milliseconds

// A hub of its own on a machine of its own (not started), with the 3D view
// of the view tests as its graph service's view.  The live parameters are
// the case's own.
class HubTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        hub = std::make_unique<CTQMainService>(machine);
        hub->CreateGraphService(widget.get());
    }
    void TearDown() override
    {
        // The hub's graph service goes while its view still exists.
        hub.reset();
        ViewTest::TearDown();
    }

    ScopedLiveParameters live;
    CVirtualMachine machine;
    std::unique_ptr<CTQMainService> hub;
};
