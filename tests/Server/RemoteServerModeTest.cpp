// "Web_Server_Mode" of "SysConfig.ini" starts at most one remote command
// server at start-up, and the exit stops and joins its thread.

#include "PythonZmqClient.h"
#include "ServerTestSupport.h"

#include "Server/CVorlanWebServer.h"
#include "Server/RepServerThread.h"
#include "Server/TQKelmZMQServer.h"
#include "app/StartupSequence.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

// A null return stands for no server. "JSON" is refused although "json" is a valid mode, so the
// match is case-sensitive.
TEST(RemoteServerMode, NoneOrAnUnknownModeStartsNoServer)
{
    QTemporaryDir logFolder;
    CSysLogger::Init(logFolder.path(), "day.log");
    for (const char *mode : {"", "none", "JSON", "both"}) {
        std::unique_ptr<SysConfigScope> config;
        // The empty mode writes no key at all, so this pass covers a settings file without
        // "Web_Server_Mode". The scope lives for one pass, which removes the key before the next
        // mode is tried.
        if (*mode)
            config = std::make_unique<SysConfigScope>(std::map<QString, QVariant>{{"Web_Server_Mode", mode}});
        EXPECT_EQ(StartRemoteCommandServer(), nullptr) << mode;
    }
    EXPECT_EQ(SysLogLinesWith("Web_Server_Mode \"both\" is none of").size(), 1);
    CSysLogger::Close();
}

// Each mode's server answers on the configured endpoint until the exit.
TEST(RemoteServerMode, TheModesServerServesUntilTheExitJoinsItsThread)
{
    // The expected server is compared by pointer with the shared instance. Both requests get a
    // fixed reply without any hub set here; the JSON one fails on the trailing space in "Undo ".
    const struct
    {
        const char *mode;
        RepServerThread *server;
        const char *request;
        const char *reply;
    } cases[] = {
        {"text", TQKelmZMQServer::instance(), "GetDO,0", "false"},
        {"json", CVorlanWebServer::instance(), "{\"cmd\": \"Undo \"}", "cmd name is error"},
    };
    for (const auto &c : cases) {
        const int port = FreeLoopbackPort();
        // Set before the start, because the server reads its address as it starts, and kept until
        // after the stop.
        const SysConfigScope config(
            {{"Web_Server_Mode", c.mode}, {"Web_Server_IP", "127.0.0.1"}, {"Web_Server_Port", port}});
        RepServerThread *server = StartRemoteCommandServer();
        ASSERT_EQ(server, c.server) << c.mode;
        {
            // The block ends the client, and with it the python3 process, before its server is
            // stopped.
            PythonZmqClient client(port);
            EXPECT_EQ(client.Send(c.request), QString(c.reply)) << c.mode;
        }
        StopRemoteCommandServer(server);
        EXPECT_TRUE(server->isFinished()) << c.mode;
    }
}
