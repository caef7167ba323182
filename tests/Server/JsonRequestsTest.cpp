// The JSON client's requests of the remote operator program's interface,
// against python3's ZeroMQ as the peer: every request as the peer receives
// it, the members read from the replies, and the failures.

#include "JsonRequestPeer.h"
#include "PythonZmqPeer.h"

#include "Server/CVorlanWebClient.h"
#include "nc/InterpItem.h"

#include <QJsonArray>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds the object a received request is compared with. A call without p_para gives an empty
// "para" object rather than leaving the key out, so a command without parameters must still arrive
// with "para". Comparing QJsonObjects ignores the order in which the members were written.
QJsonObject ClientRequest(const QString &p_command, const QJsonObject &p_para = {})
{
    return QJsonObject{{"cmd", p_command}, {"para", p_para}};
}

// Builds an item from (offset, value) pairs, so a test names just the bytes it cares about.
// Offsets must be below CInterpItem::Size, as the array's operator[] does not check them. If an
// offset is listed twice, the later value stands.
CInterpItem ItemOfBytes(std::initializer_list<std::pair<int, std::uint8_t>> p_bytes)
{
    // The braces zero the array; without them the bytes not listed would be indeterminate, and the
    // fields expected as 0 could not be relied on.
    std::array<std::uint8_t, CInterpItem::Size> bytes{};
    for (const auto &b : p_bytes)
        bytes[size_t(b.first)] = b.second;
    return CInterpItem::FromBytes(bytes);
}

} // namespace

// Each operation sends its command with its members; the synchronous ones
// have their reply when they return, the posted ones arrive through the
// client's thread.
TEST(JsonRequests, EachRequestArrivesWithItsCommandAndMembers)
{
    PythonZmqPeer peer;
    // Ends the test here when the peer has no port, before any request is sent to it.
    ASSERT_NE(peer.Port(), 0);
    const WebClientConfigScope config(WebClientConfigScope::PeerKeys(peer.Port()));
    CVorlanWebClient &client = *CVorlanWebClient::instance();
    using C = CVorlanWebClient;
    // The fields hold values that differ from one another, so two members swapped in the request
    // would show up in the comparison.
    ProcessVo record;
    record.processFileName = "Part A";
    record.processSize = "40x40";
    record.cutLength = 12.5;
    record.dryCutLength = 1.5;
    record.drillCount = 3;
    record.processedTime = 4;
    record.processTotalTime = 5;
    record.processCountScheduler = 6;
    record.processCount = 7;
    // Some rows pin more than a plain copy of the arguments. hvtCurveFollow(1.5, 20) takes the
    // height first and the change time second, the reverse of hvtFollow's speed and height.
    // getLayerSetVoData sends the getLayerSetVo command, told apart by "data" 1. Of addWarnLst's
    // three pairs, {"ZF", "0"} produces no entry, so two objects are expected; an empty list still
    // sends an empty array.
    const struct
    {
        std::function<void()> send;
        QJsonObject request;
    } cases[] = {
        {[] { C::getConfigData4Resp(); }, ClientRequest("getConfigData4Resp")},
        {[] { C::getLayerSetVo(); }, ClientRequest("getLayerSetVo")},
        {[] { C::getVexSiteRunConfigVo(); }, ClientRequest("getVexSiteRunConfigVo")},
        {[&] { client.getLayerSetVoData({}); }, ClientRequest("getLayerSetVo", {{"data", 1}})},
        {[] { C::mcGetRegVal(17); }, ClientRequest("mcGetRegVal", {{"reg", 17}})},
        {[] { C::mcClearWarnLst(); }, ClientRequest("mcClearWarnLst")},
        {[] { C::mcAxisJog(1, 2, 3, 4); },
         ClientRequest("mcAxisJog", {{"iAxisType", 1}, {"speed", 2}, {"acc", 3}, {"distance", 4}})},
        {[] { C::mcAxisJogStop(9); }, ClientRequest("mcAxisJogStop", {{"stopAcc", 9}})},
        {[] { C::mcOrigin(true, false, true, false); },
         ClientRequest("mcOrigin", {{"isX", true}, {"isY", false}, {"isZ", true}, {"isW", false}})},
        {[] { C::mcSetDO(5, true); }, ClientRequest("mcSetDO", {{"portID", 5}, {"isOpen", true}})},
        {[] { C::mcGetDO(5); }, ClientRequest("mcGetDO", {{"portID", 5}})},
        {[] { C::mcGetDI(6); }, ClientRequest("mcGetDI", {{"portID", 6}})},
        {[] { C::mcSetDA(2, 1.25); }, ClientRequest("mcSetDA", {{"portID", 2}, {"portVal", 1.25}})},
        {[] { C::mcGetDA(2); }, ClientRequest("mcGetDA", {{"portID", 2}})},
        {[] { C::mcSetPWM(5000, 80); }, ClientRequest("mcSetPWM", {{"freq", 5000}, {"power", 80}})},
        {[] { C::mcEnablePWM(true); }, ClientRequest("mcEnablePWM", {{"isEnable", true}})},
        {[] { C::fifoAdd({"a", "b"}); }, ClientRequest("fifoAdd", {{"fifoDataVo", QJsonArray{"a", "b"}}})},
        {[] { C::mcSetFifoOpMode(2); }, ClientRequest("mcSetFifoOpMode", {{"opMode", 2}})},
        {[] { C::hvtFollow(10.5, 1.5); }, ClientRequest("hvtFollow", {{"speed", 10.5}, {"height", 1.5}})},
        {[] { C::hvtCurveFollow(1.5, 20); }, ClientRequest("hvtCurveFollow", {{"changeTime", 20}, {"height", 1.5}})},
        {[] { C::hvtEdgeFollow(1, 2, 3, 4, 5); },
         ClientRequest("hvtEdgeFollow", {{"followSpeed", 1}, {"startHeight", 2}, {"followHeight", 3},
                                   {"timeoutWaitTime", 4}, {"signalTime", 5}})},
        {[] { C::hvtEdgeSeek(1, 2, 3, 4, 5, 6, 7, 8); },
         ClientRequest("hvtEdgeSeek", {{"downSpeed", 1}, {"followHeight", 2}, {"upHeight", 3}, {"followSpeed", 4},
                                 {"moveOutCheckTime", 5}, {"moveOutTolerance", 6}, {"moveInDestHeight", 7},
                                 {"tubeType", 8}})},
        {[] { C::hvtJogRelative(5, -2); }, ClientRequest("hvtJogRelative", {{"speed", 5}, {"relativeDistance", -2}})},
        {[] { C::hvtJogAbs(5, 12); }, ClientRequest("hvtJogAbs", {{"speed", 5}, {"z", 12}})},
        {[] { C::hvtStop(); }, ClientRequest("hvtStop")},
        {[] { C::hvtOrigin(); }, ClientRequest("hvtOrigin")},
        {[] { C::hvtGetOriginState(); }, ClientRequest("hvtGetOriginState")},
        {[] { C::hvtGetRegVal(3); }, ClientRequest("hvtGetRegVal", {{"reg", 3}})},
        {[] { C::hvtGetRunState(); }, ClientRequest("hvtGetRunState")},
        {[] { C::hvtGetWarnLst(); }, ClientRequest("hvtGetWarnLst")},
        {[] { C::enableTestCon(); }, ClientRequest("enableTestCon")},
        {[] { C::disableTestCon(); }, ClientRequest("disableTestCon")},
        {[] { C::levelFinish("", "No valid tube graph data"); },
         ClientRequest("levelFinish", {{"isOK", false}, {"result", ""}, {"errMsg", "No valid tube graph data"}})},
        {[] { C::centerSeekFinish("", "x"); },
         ClientRequest("centerSeekFinish", {{"isOK", false}, {"result", ""}, {"errMsg", "x"}})},
        {[] { C::addWarnLst({{"PRX", "1"}, {"ZF", "0"}, {"AF", "12"}}); },
         ClientRequest("addWarnLst", {{"lstWarnVo", QJsonArray{QJsonObject{{"warnDevType", "PRX"}, {"warnID", "1"}, {"warnStatus", "0"}},
                                                          QJsonObject{{"warnDevType", "AF"}, {"warnID", "12"}, {"warnStatus", "0"}}}}})},
        {[] { C::addWarnLst({}); }, ClientRequest("addWarnLst", {{"lstWarnVo", QJsonArray()}})},
        {[&] { client.SendOpenPrjFinish("/p/a.tbf"); },
         ClientRequest("openPrjFinish43DResp", {{"strSrcFilePath4OpenPrjOrIges", "/p/a.tbf"}})},
        {[&] { client.SendOpenPrjUIPreview("/p/b.tbf"); },
         ClientRequest("openPrjUIPreview43DResp", {{"strSrcFilePathPrj", "/p/b.tbf"}})},
        {[&] { client.SendDxfPath("/p/c.dxf"); }, ClientRequest("afterShowSelectDxfDialog", {{"strDxfFilePath", "/p/c.dxf"}})},
        {[&] { client.PostCAMScreenXY(640, 480); },
         ClientRequest("updateVexSiteCAMScreenXY", {{"updateVexSiteCAMScreenXYVo", QJsonObject{{"x", 640}, {"y", 480}}}})},
        {[&] { EXPECT_TRUE(client.SendFifoUpdateState(3)); }, ClientRequest("fifoUpdateState", {{"runState", 3}})},
    };
    for (const auto &c : cases) {
        // The peer is looked at as soon as the call returns, so a row belongs here only if its
        // operation waits for the reply. PostCAMScreenXY is such a one in spite of its name; a
        // call that is merely queued would be compared with the previous row's request.
        c.send();
        EXPECT_EQ(peer.LastRequest(), c.request) << c.request.value("cmd").toString().toStdString();
    }
    // LastRequest shows the newest request only, so a row that sent two would be noticed here. The
    // index arithmetic for the posted requests below also depends on one request for each row.
    EXPECT_EQ(peer.Requests().size(), int(std::size(cases)));
    // Without parameters "para" is an empty object.
    EXPECT_TRUE(peer.Requests().first().contains("\"para\": {"));

    // These stand in the same order as the Post calls below, because they are matched by position.
    // A new entry needs its call at the same place in that sequence.
    const QJsonObject posted[] = {
        ClientRequest("setMainWndHandler", {{"strWndHandler", "0x1f"}}),
        ClientRequest("setPrjName", {{"strPrjName", "Job 4"}}),
        ClientRequest("updateVexSiteCAMXYZW", {{"updateVexSiteCAMXYZWVo", QJsonObject{{"x", 1.5}, {"y", 2}, {"z", 3}, {"w", 4}}}}),
        ClientRequest("addProcessLst", {{"lstProcessVo", QJsonArray{QJsonObject{
                                                       {"processFileName", "Part A"}, {"processSize", "40x40"},
                                                       {"cutLength", 12.5}, {"dryCutLength", 1.5}, {"drillCount", 3},
                                                       {"processedTime", 4}, {"processTotalTime", 5},
                                                       {"processCountScheduler", 6}, {"processCount", 7}}}}}),
        ClientRequest("setUserLogInfo", {{"strLogLevel", "warn"}, {"strLogContent", "text"}}),
        ClientRequest("setSignPoint", {{"strSignPoint", "3"}}),
    };
    client.PostSetMainWndHandler("0x1f");
    client.PostSetPrjName("Job 4");
    client.PostCAMXYZW(1.5, 2, 3, 4);
    client.PostProcessRecord(record);
    client.PostUserLogInfo("warn", "text");
    client.PostSignPoint("3");
    // The posted calls return before their requests have arrived, so the test waits for the total:
    // 41 rows and 6 posted make 47. It is an ASSERT because the loop below indexes up to that
    // total and would run past the end of a shorter list.
    ASSERT_TRUE(WaitFor([&] { return peer.Requests().size() == int(std::size(cases) + std::size(posted)); }, 60000));
    const QStringList requests = peer.Requests();
    // The posted requests follow the synchronous ones in the peer's list, so with 41 rows
    // posted[0] is compared with requests[41] and posted[5] with requests[46].
    for (size_t i = 0; i < std::size(posted); ++i)
        EXPECT_EQ(QJsonDocument::fromJson(requests[int(std::size(cases) + i)].toUtf8()).object(), posted[i]);
}

// The members read from the replies: a register as hexadecimal text, a
// boolean only as a boolean, an integer only as a whole number.
TEST(JsonRequests, RepliesAreReadByTheirMembersTypes)
{
    using C = CVorlanWebClient;
    // Values of the wrong type give the default instead of being converted: the number 31 is no
    // register text and reads as 0, "zz" is no hexadecimal and reads as 0, isOpen 1 reads as
    // false, and originState 1.5 reads as 0 rather than being cut to 1. The run state comes back
    // with its top bit set, 0x80000000 | 2 = 0x80000002, while runCmd 7 is passed on unchanged.
    const struct
    {
        QString reply;
        std::function<void()> check;
    } cases[] = {
        {R"({"regVal": "1F"})", [] { EXPECT_EQ(C::mcGetRegVal(1), 31u); }},
        {R"({"regVal": 31})", [] { EXPECT_EQ(C::mcGetRegVal(1), 0u); }},
        {R"({"regVal": "zz"})", [] { EXPECT_EQ(C::hvtGetRegVal(1), 0u); }},
        {R"({"isOpen": 1})", [] { EXPECT_FALSE(C::mcGetDO(1)); }},
        {R"({"isOpen": true})", [] { EXPECT_TRUE(C::mcGetDI(1)); }},
        {R"({"portVal": 2.5})", [] { EXPECT_DOUBLE_EQ(C::mcGetDA(1), 2.5); }},
        {R"({"originState": 1.5})", [] { EXPECT_EQ(C::hvtGetOriginState(), 0); }},
        {R"({"warnLst": 9})", [] { EXPECT_EQ(C::hvtGetWarnLst(), 9); }},
        {R"({"runState": 2, "runCmd": 7})",
         [] { EXPECT_EQ(C::hvtGetRunState(), std::make_pair(quint32(0x80000002u), quint32(7))); }},
        {R"({"a": [1]})", [] { EXPECT_EQ(C::getVexSiteRunConfigVo(), QJsonObject({{"a", QJsonArray{1}}})); }},
    };
    for (const auto &c : cases) {
        // The peer gets its replies when it is constructed, so there is a new one for each row.
        // The same reply is registered under the nine commands the checks use, which saves naming
        // the command in the table; a row that calls another operation needs its command added
        // here.
        PythonZmqPeer peer({{"mcGetRegVal", c.reply}, {"hvtGetRegVal", c.reply}, {"mcGetDO", c.reply},
                            {"mcGetDI", c.reply}, {"mcGetDA", c.reply}, {"hvtGetOriginState", c.reply},
                            {"hvtGetWarnLst", c.reply}, {"hvtGetRunState", c.reply}, {"getVexSiteRunConfigVo", c.reply}});
        // Made anew for each row because the port belongs to that row's peer. Being declared after
        // the peer, it is destroyed before it.
        const WebClientConfigScope config(WebClientConfigScope::PeerKeys(peer.Port()));
        c.check();
    }
}

// A FIFO item's members from its bytes: the PWM duty is byte 12 alone.
TEST(JsonRequests, AFifoItemIsSentByItsFields)
{
    PythonZmqPeer peer;
    const WebClientConfigScope config(WebClientConfigScope::PeerKeys(peer.Port()));
    // Multi-byte fields are little-endian. Bytes 2 and 3, FF FF, are the signed x of -1; 01 80 is
    // 0x8001 for "do", kept unsigned; 88 13 is 0x1388 = 5000 for "freq"; FE FF FF FF is the signed
    // "misc" of -2. Byte 13 is set to 0x12 on purpose: "pwm" must be 0x34 = 52, whereas reading
    // both bytes would give 0x1234 = 4660.
    const CInterpItem item = ItemOfBytes({{0, 3}, {2, 0xFF}, {3, 0xFF}, {4, 5}, {10, 0x01}, {11, 0x80},
                                          {12, 0x34}, {13, 0x12}, {14, 0x88}, {15, 0x13},
                                          {16, 0xFE}, {17, 0xFF}, {18, 0xFF}, {19, 0xFF}});
    EXPECT_TRUE(CVorlanWebClient::fifoAllowanceSet({item}));
    // "z" and "w" are expected as 0 because their bytes were left unset; they must be present in
    // the request all the same.
    const QJsonObject expected{{"cmd", 3}, {"x", -1}, {"y", 5}, {"z", 0}, {"w", 0}, {"do", 0x8001},
                               {"pwm", 52}, {"freq", 5000}, {"misc", -2}};
    EXPECT_EQ(peer.LastRequest(), ClientRequest("fifoAllowanceSet", {{"fifoDataVo", QJsonArray{expected}}}));
}

// Without a reply every operation gives its failure value at once or after
// its time-out; getLayerSetVoData still tells its listeners, with an empty
// object.
TEST(JsonRequests, WithoutAReplyEachOperationGivesItsFailureValue)
{
    using C = CVorlanWebClient;
    // No peer is started in this test, so requests to this port stay unanswered.
    const int nobody = FreeLoopbackPort();
    // The first round allows no attempts, so the calls fail without sending; the second does
    // attempt them and runs into the time-out of 100. Both must give the same failure values.
    for (const std::map<QString, QVariant> &keys :
         {std::map<QString, QVariant>{{"Web_Client_SendRecvRetries", 0}}, WebClientConfigScope::PeerKeys(nobody, 100)}) {
        const WebClientConfigScope config(keys);
        EXPECT_FALSE(C::mcGetDO(1));
        EXPECT_EQ(C::mcGetRegVal(1), 0u);
        EXPECT_DOUBLE_EQ(C::mcGetDA(1), 0.0);
        EXPECT_TRUE(C::getConfigData4Resp().isEmpty());
        // The first value lacks the top bit that an answered run state carries, which is how a
        // caller can tell the two apart.
        EXPECT_EQ(C::hvtGetRunState(), std::make_pair(quint32(0), quint32(0)));
        // The spy has to exist before the call, as it records just the signals emitted after it is
        // connected. A new one in each round keeps the count at that round's own.
        QSignalSpy layers(CVorlanWebClient::instance(), &CVorlanWebClient::SignalGetLayerSetVo);
        EXPECT_FALSE(CVorlanWebClient::instance()->getLayerSetVoData({}));
        // The signal must have been emitted by the time the call returned, since no event loop is
        // run in between. ASSERT protects the at(0) below from an empty list.
        ASSERT_EQ(layers.count(), 1);
        EXPECT_TRUE(layers.at(0).at(0).value<QJsonObject>().isEmpty());
    }
}
