#pragma once

// What the remote command servers' tests share: the server under test on a
// port of its own on 127.0.0.1, in front of the fixture's hub, and python3's
// ZeroMQ as the remote program talking to it.

#include "PythonZmqClient.h"
#include "ServerTestSupport.h"
#include "WaitFor.h"

#include "Server/ServerHelper.h"

#include <map>
#include <memory>

template <typename Base, typename Server> class RemoteServerFixture : public Base
{
protected:
    // The server reads its address from "SysConfig.ini" as it starts, so the
    // keys are set for the case first.  The free port was let go before the
    // server binds it, and another process may take it meanwhile: the server
    // then starts again on another one.
    void StartServer()
    {
        bool bound = false;
        for (int start = 0; start < 10 && !bound; ++start) {
            if (start > 0) {
                server.reset();
                config.reset();
                port = FreeLoopbackPort();
            }
            const int refusedBefore = ServerHelper::RepBindRefusals();
            config = std::make_unique<SysConfigScope>(
                std::map<QString, QVariant>{{"Web_Server_IP", "127.0.0.1"}, {"Web_Server_Port", port}});
            server = std::make_unique<Server>();
            server->SetHub(this->hub.get());
            server->start();
            ASSERT_TRUE(WaitFor(
                [&] { return ServerHelper::HasRepSocket() || ServerHelper::RepBindRefusals() > refusedBefore; },
                60000));
            bound = ServerHelper::HasRepSocket();
        }
        ASSERT_TRUE(bound) << "the server could bind none of ten free ports";
        client = std::make_unique<PythonZmqClient>(port);
    }
    // The client goes before the server it talks to.
    void StopServer()
    {
        client.reset();
        server.reset();
    }

    int port = FreeLoopbackPort();
    std::unique_ptr<SysConfigScope> config;
    std::unique_ptr<Server> server;
    std::unique_ptr<PythonZmqClient> client;
};
