#pragma once

#include "PaceKernelLoop.h"
#include "VMTestSupport.h"

#include "CardPeer.h"
#include "DeviceTestSupport.h"
#include "WaitFor.h"
#include "devices/IMCDevice.h"
#include "devices/IZFDevice.h"

#include <QThreadPool>

#include <gtest/gtest.h>


// A machine whose card and follower (on its own controller, over TCP) are the
// peers of the driver tests on 127.0.0.1, opened as the connection step opens
// them; the live machine values are put back afterwards.
class MachineWithPeers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CHardPara &hard = *GetHardPara();
        hard.m_enableVirtualMode = false;
        hard.m_zfModel = 1;
        hard.m_zfConnectType = 1;
        // Steps and queries run on the test's thread; the kernel thread only
        // idles, so that the parameters a case sets are never read under it.
        PaceKernelLoop(machine);
        BeforeInit();
        machine.Init();
        ASSERT_EQ(machine.Card()->Open(loopbackSettings(cardPeer.start())), 1);
        ASSERT_EQ(machine.Follower()->Open(loopbackSettings(followerPeer.start())), 1);
    }
    void TearDown() override
    {
        // Output tasks of the pool use the machine's card.
        QThreadPool::globalInstance()->waitForDone();
        machine.Card()->Close();
        machine.Follower()->Close();
    }
    // What a fixture sets before the machine starts.
    virtual void BeforeInit() {}

    // Runs a step once on the calling thread.
    int Run(CVMStep::Callback p_callback, std::vector<QVariant> p_arguments = {})
    {
        CVMStep step{p_callback, std::move(p_arguments), QString()};
        return machine.CallStep(step);
    }
    // Whether the console writes p_line (waited for, as its writer is a
    // thread of its own).
    bool Written(const QString &p_line)
    {
        return WaitFor([&] { return console.Lines().contains(p_line); }, VMPatienceMs);
    }
    // The console's lines once it has written at least p_count.
    QStringList Lines(int p_count)
    {
        WaitFor([&] { return console.Lines().size() >= p_count; }, VMPatienceMs);
        return console.Lines();
    }

    ScopedLiveParameters saved;
    CardPeer cardPeer{4};
    CardPeer followerPeer{2, false};
    ConsoleRecord console;
    TestMachine machine{console};
};
