// The requests of the remote operator program's interface: each builds
// {"cmd": <name>, "para": {...}}, exchanges it on the calling thread and
// reads the members its result needs from the reply.

#include "Server/CVorlanWebClient.h"

#include "Server/RemoteValues.h"
#include "Server/ServerHelper.h"
#include "nc/InterpItem.h"

#include <QJsonArray>
#include <QtEndian>

namespace {

using RemoteValues::ReadBool;
using RemoteValues::ReadDouble;
using RemoteValues::ReadInt;

// Marks a run word that really came from a reply. A reply with runState 0 gives 0x80000000, which
// differs from the 0 of a failed exchange.
constexpr quint32 RunStateFlag = 0x80000000u;

// "regVal": a text holding a hexadecimal number; 0 for anything else.
unsigned hexRegister(const QJsonObject &p_reply)
{
    bool ok = false;
    // Base 16 whatever the text looks like: "10" gives 16 and "1F" gives 31. A JSON number is not
    // a string, so toString gives an empty text, the conversion fails and the result is 0. A text
    // too large for an unsigned, such as "100000000", fails the same way.
    const unsigned value = p_reply.value(QStringLiteral("regVal")).toString().toUInt(&ok, 16);
    return ok ? value : 0;
}

// Word chooses both width and sign: the bytes FE FF read as qint16 give -2, as quint16 65534. The
// qint64 result holds either without loss. The offset is not checked, so offset plus the width of
// Word must stay within CInterpItem::Size.
template <class Word>
qint64 wordAt(const std::array<std::uint8_t, CInterpItem::Size> &p_bytes, int p_offset)
{
    return qFromLittleEndian<Word>(p_bytes.data() + p_offset);
}

// Takes the fields from the item's byte image, so the offsets below must follow the layout ToBytes
// writes. Bytes 1 and 13 are not sent. The last read covers bytes 16 to 19, so the image needs at
// least 20 bytes.
QJsonObject fifoItemObject(const CInterpItem &p_item)
{
    const std::array<std::uint8_t, CInterpItem::Size> bytes = p_item.ToBytes();
    // The positions are signed words, while "do" and "freq" are unsigned: the word 0x8000 becomes
    // -32768 under "x" but 32768 under "do".
    return QJsonObject{{"cmd", int(bytes[0])},
                       {"x", int(wordAt<qint16>(bytes, 2))},
                       {"y", int(wordAt<qint16>(bytes, 4))},
                       {"z", int(wordAt<qint16>(bytes, 6))},
                       {"w", int(wordAt<qint16>(bytes, 8))},
                       {"do", int(wordAt<quint16>(bytes, 10))},
                       {"pwm", int(bytes[12])},
                       {"freq", int(wordAt<quint16>(bytes, 14))},
                       {"misc", qint64(wordAt<qint32>(bytes, 16))}};
}

// To be asked before a list is indexed, since operator[] on a vector does not check its range. A
// longer list passes too, and its extra values are ignored.
bool holds(const std::vector<QVariant> &p_arguments, size_t p_count)
{
    return p_arguments.size() >= p_count;
}

} // namespace

// For commands where only success matters: the reply is received into a local and dropped.
bool CVorlanWebClient::exchange(const QString &p_command, const QJsonObject &p_para)
{
    QJsonObject reply;
    return exchange(p_command, p_para, reply);
}

// The other request methods end up here, so the outer {"cmd", "para"} form is built in this one
// place. "para" is present even when the command has no parameters, as an empty object.
bool CVorlanWebClient::exchange(const QString &p_command, const QJsonObject &p_para, QJsonObject &p_reply)
{
    return ServerHelper::SendRequest(QJsonObject{{QStringLiteral("cmd"), p_command}, {QStringLiteral("para"), p_para}},
                                     p_reply);
}

// Drops the success flag, which suits the getters: after a failed exchange the object is empty,
// and their readers fall back to the default they are given. A caller that must tell failure from
// an empty reply has to use exchange itself.
QJsonObject CVorlanWebClient::replyOf(const QString &p_command, const QJsonObject &p_para)
{
    QJsonObject reply;
    exchange(p_command, p_para, reply);
    return reply;
}

// A call whose list lacks its value sends nothing.
bool CVorlanWebClient::sendFirstText(const QString &p_command, const QString &p_key,
                                     const std::vector<QVariant> &p_arguments)
{
    if (!holds(p_arguments, 1))
        return false;
    // The value goes out as JSON text whatever type the QVariant holds. front() is valid only
    // because of the check above.
    return exchange(p_command, QJsonObject{{p_key, p_arguments.front().toString()}});
}

// "isOK" is fixed to false, so this form serves refusals only. The outcome of the exchange is not
// passed back to the caller.
void CVorlanWebClient::sendFinish(const QString &p_command, const QString &p_result, const QString &p_errMsg)
{
    exchange(p_command, QJsonObject{{QStringLiteral("isOK"), false},
                                    {QStringLiteral("result"), p_result},
                                    {QStringLiteral("errMsg"), p_errMsg}});
}

QJsonObject CVorlanWebClient::getConfigData4Resp()
{
    return replyOf(QStringLiteral("getConfigData4Resp"));
}

QJsonObject CVorlanWebClient::getLayerSetVo()
{
    return replyOf(QStringLiteral("getLayerSetVo"));
}

QJsonObject CVorlanWebClient::getVexSiteRunConfigVo()
{
    return replyOf(QStringLiteral("getVexSiteRunConfigVo"));
}

// Sends the same command as getLayerSetVo, but with "data" set to 1 and the reply delivered by
// signal. The argument list is not read, so an empty one will do.
bool CVorlanWebClient::getLayerSetVoData(const std::vector<QVariant> &)
{
    QJsonObject reply;
    const bool received = exchange(QStringLiteral("getLayerSetVo"), QJsonObject{{"data", 1}}, reply);
    // Emitted on failure as well, so a listener is not left waiting. It comes from the calling
    // thread, and directly connected slots run before this method returns.
    emit SignalGetLayerSetVo(reply);
    return received;
}

// A result of 0 can mean a register holding zero, an unreadable text or a failed exchange; the
// caller cannot tell these apart.
unsigned CVorlanWebClient::mcGetRegVal(int p_reg)
{
    return hexRegister(replyOf(QStringLiteral("mcGetRegVal"), {{"reg", p_reg}}));
}

bool CVorlanWebClient::mcClearWarnLst()
{
    return exchange(QStringLiteral("mcClearWarnLst"), {});
}

// The numbers go out as given, with no range check or unit conversion here. True says that the
// exchange succeeded; what the reply holds is not looked at.
bool CVorlanWebClient::mcAxisJog(int p_axisType, int p_speed, int p_acc, int p_distance)
{
    return exchange(QStringLiteral("mcAxisJog"),
                    {{"iAxisType", p_axisType}, {"speed", p_speed}, {"acc", p_acc}, {"distance", p_distance}});
}

bool CVorlanWebClient::mcAxisJogStop(int p_stopAcc)
{
    return exchange(QStringLiteral("mcAxisJogStop"), {{"stopAcc", p_stopAcc}});
}

bool CVorlanWebClient::mcOrigin(bool p_isX, bool p_isY, bool p_isZ, bool p_isW)
{
    return exchange(QStringLiteral("mcOrigin"), {{"isX", p_isX}, {"isY", p_isY}, {"isZ", p_isZ}, {"isW", p_isW}});
}

bool CVorlanWebClient::mcSetDO(int p_portID, bool p_isOpen)
{
    return exchange(QStringLiteral("mcSetDO"), {{"portID", p_portID}, {"isOpen", p_isOpen}});
}

// False covers both an output reported as not open and a failed exchange, so it is no proof that
// the output is off.
bool CVorlanWebClient::mcGetDO(int p_portID)
{
    return ReadBool(replyOf(QStringLiteral("mcGetDO"), {{"portID", p_portID}}), "isOpen", false);
}

// Shares the "portID" and "isOpen" members with mcGetDO; only the command name separates inputs
// from outputs.
bool CVorlanWebClient::mcGetDI(int p_portID)
{
    return ReadBool(replyOf(QStringLiteral("mcGetDI"), {{"portID", p_portID}}), "isOpen", false);
}

bool CVorlanWebClient::mcSetDA(int p_portID, double p_portVal)
{
    return exchange(QStringLiteral("mcSetDA"), {{"portID", p_portID}, {"portVal", p_portVal}});
}

// 0.0 is also the result of a failed exchange, not just of a port at zero.
double CVorlanWebClient::mcGetDA(int p_portID)
{
    return ReadDouble(replyOf(QStringLiteral("mcGetDA"), {{"portID", p_portID}}), "portVal", 0.0);
}

bool CVorlanWebClient::mcSetPWM(int p_freq, int p_power)
{
    return exchange(QStringLiteral("mcSetPWM"), {{"freq", p_freq}, {"power", p_power}});
}

bool CVorlanWebClient::mcEnablePWM(bool p_isEnable)
{
    return exchange(QStringLiteral("mcEnablePWM"), {{"isEnable", p_isEnable}});
}

// The array keeps the order of the vector. With no items the request is still sent, carrying an
// empty array.
bool CVorlanWebClient::fifoAllowanceSet(const std::vector<CInterpItem> &p_items)
{
    QJsonArray items;
    for (const CInterpItem &item : p_items)
        items.append(fifoItemObject(item));
    return exchange(QStringLiteral("fifoAllowanceSet"), {{"fifoDataVo", items}});
}

// Uses the same "fifoDataVo" member as fifoAllowanceSet, but fills it with the texts unchanged
// instead of objects built from items.
bool CVorlanWebClient::fifoAdd(const std::vector<QString> &p_texts)
{
    QJsonArray texts;
    for (const QString &text : p_texts)
        texts.append(text);
    return exchange(QStringLiteral("fifoAdd"), {{"fifoDataVo", texts}});
}

bool CVorlanWebClient::mcSetFifoOpMode(int p_opMode)
{
    return exchange(QStringLiteral("mcSetFifoOpMode"), {{"opMode", p_opMode}});
}

bool CVorlanWebClient::hvtFollow(double p_speed, double p_height)
{
    return exchange(QStringLiteral("hvtFollow"), {{"speed", p_speed}, {"height", p_height}});
}

bool CVorlanWebClient::hvtCurveFollow(double p_height, int p_changeTime)
{
    // Members are found by name, so listing them in another order than the parameters changes
    // nothing.
    return exchange(QStringLiteral("hvtCurveFollow"), {{"changeTime", p_changeTime}, {"height", p_height}});
}

// Doubles and ints convert into one another silently, so a call with two arguments swapped still
// compiles. Check the order against the keys below when changing a caller.
bool CVorlanWebClient::hvtEdgeFollow(double p_followSpeed, double p_startHeight, double p_followHeight,
                                     int p_timeoutWaitTime, int p_signalTime)
{
    return exchange(QStringLiteral("hvtEdgeFollow"), {{"followSpeed", p_followSpeed},
                                                      {"startHeight", p_startHeight},
                                                      {"followHeight", p_followHeight},
                                                      {"timeoutWaitTime", p_timeoutWaitTime},
                                                      {"signalTime", p_signalTime}});
}

// "followHeight" and "followSpeed" occur in hvtEdgeFollow too, but at other parameter positions,
// so an argument list cannot be carried over from one to the other.
bool CVorlanWebClient::hvtEdgeSeek(double p_downSpeed, double p_followHeight, double p_upHeight, double p_followSpeed,
                                   int p_moveOutCheckTime, double p_moveOutTolerance, double p_moveInDestHeight,
                                   int p_tubeType)
{
    return exchange(QStringLiteral("hvtEdgeSeek"), {{"downSpeed", p_downSpeed},
                                                    {"followHeight", p_followHeight},
                                                    {"upHeight", p_upHeight},
                                                    {"followSpeed", p_followSpeed},
                                                    {"moveOutCheckTime", p_moveOutCheckTime},
                                                    {"moveOutTolerance", p_moveOutTolerance},
                                                    {"moveInDestHeight", p_moveInDestHeight},
                                                    {"tubeType", p_tubeType}});
}

bool CVorlanWebClient::hvtJogRelative(double p_speed, double p_relativeDistance)
{
    return exchange(QStringLiteral("hvtJogRelative"), {{"speed", p_speed}, {"relativeDistance", p_relativeDistance}});
}

// The target goes as "z", where hvtJogRelative sends "relativeDistance"; the two commands do not
// share a member for the movement.
bool CVorlanWebClient::hvtJogAbs(double p_speed, double p_z)
{
    return exchange(QStringLiteral("hvtJogAbs"), {{"speed", p_speed}, {"z", p_z}});
}

bool CVorlanWebClient::hvtStop()
{
    return exchange(QStringLiteral("hvtStop"), {});
}

bool CVorlanWebClient::hvtOrigin()
{
    return exchange(QStringLiteral("hvtOrigin"), {});
}

// 0 is both the fallback and a value the peer may report, so it does not prove that an answer
// came.
int CVorlanWebClient::hvtGetOriginState()
{
    return ReadInt(replyOf(QStringLiteral("hvtGetOriginState")), "originState", 0);
}

unsigned CVorlanWebClient::hvtGetRegVal(int p_reg)
{
    return hexRegister(replyOf(QStringLiteral("hvtGetRegVal"), {{"reg", p_reg}}));
}

std::pair<quint32, quint32> CVorlanWebClient::hvtGetRunState()
{
    QJsonObject reply;
    // Calls exchange directly because the success flag is needed: through replyOf a failure would
    // look like an empty reply and would get the flag bit.
    if (!exchange(QStringLiteral("hvtGetRunState"), {}, reply))
        return {0, 0};
    // A reply with runState 5 and runCmd 2 gives {0x80000005, 2}. The bit is OR-ed in, so whatever
    // the peer had in the top bit of runState is lost. A negative int wraps to its 32-bit pattern,
    // so -1 becomes 0xFFFFFFFF.
    return {quint32(ReadInt(reply, "runState", 0)) | RunStateFlag, quint32(ReadInt(reply, "runCmd", 0))};
}

// Despite the name, the reply's "warnLst" is read as a single integer, not as an array.
int CVorlanWebClient::hvtGetWarnLst()
{
    return ReadInt(replyOf(QStringLiteral("hvtGetWarnLst")), "warnLst", 0);
}

bool CVorlanWebClient::enableTestCon()
{
    return exchange(QStringLiteral("enableTestCon"), {});
}

bool CVorlanWebClient::disableTestCon()
{
    return exchange(QStringLiteral("disableTestCon"), {});
}

void CVorlanWebClient::levelFinish(const QString &p_result, const QString &p_errMsg)
{
    sendFinish(QStringLiteral("levelFinish"), p_result, p_errMsg);
}

void CVorlanWebClient::centerSeekFinish(const QString &p_result, const QString &p_errMsg)
{
    sendFinish(QStringLiteral("centerSeekFinish"), p_result, p_errMsg);
}

// Rows with codes "0", "17" and "0" give an array with one entry, for "17". The comparison is on
// the text, so "00" or an empty code is sent as an alarm.
void CVorlanWebClient::addWarnLst(const std::vector<CWebClientAlarm> &p_alarms)
{
    QJsonArray alarms;
    for (const CWebClientAlarm &alarm : p_alarms)
        if (alarm.codeText != QLatin1String("0"))
            alarms.append(QJsonObject{{"warnDevType", alarm.deviceName}, {"warnID", alarm.codeText}, {"warnStatus", "0"}});
    // Sent even when the filter has left nothing, so the peer then gets an empty list.
    exchange(QStringLiteral("addWarnLst"), {{"lstWarnVo", alarms}});
}

// Has the argument-list signature so that post can queue it; PostSetMainWndHandler supplies the
// single value.
bool CVorlanWebClient::setMainWndHandler(const std::vector<QVariant> &p_arguments)
{
    return sendFirstText(QStringLiteral("setMainWndHandler"), QStringLiteral("strWndHandler"), p_arguments);
}

bool CVorlanWebClient::setPrjName(const std::vector<QVariant> &p_arguments)
{
    return sendFirstText(QStringLiteral("setPrjName"), QStringLiteral("strPrjName"), p_arguments);
}

// Returns false both for an empty list, where nothing is sent, and for a failed exchange.
bool CVorlanWebClient::openPrjFinish43DResp(const std::vector<QVariant> &p_arguments)
{
    return sendFirstText(QStringLiteral("openPrjFinish43DResp"), QStringLiteral("strSrcFilePath4OpenPrjOrIges"),
                         p_arguments);
}

bool CVorlanWebClient::openPrjUIPreview43DResp(const std::vector<QVariant> &p_arguments)
{
    return sendFirstText(QStringLiteral("openPrjUIPreview43DResp"), QStringLiteral("strSrcFilePathPrj"), p_arguments);
}

bool CVorlanWebClient::afterShowSelectDxfDialog(const std::vector<QVariant> &p_arguments)
{
    return sendFirstText(QStringLiteral("afterShowSelectDxfDialog"), QStringLiteral("strDxfFilePath"), p_arguments);
}

// Needs x, y, z and w in that order, as PostCAMXYZW queues them. A value that does not convert to
// a number becomes 0.0 instead of stopping the request.
bool CVorlanWebClient::updateVexSiteCAMXYZW(const std::vector<QVariant> &p_arguments)
{
    if (!holds(p_arguments, 4))
        return false;
    return exchange(QStringLiteral("updateVexSiteCAMXYZW"),
                    {{"updateVexSiteCAMXYZWVo", QJsonObject{{"x", p_arguments[0].toDouble()},
                                                            {"y", p_arguments[1].toDouble()},
                                                            {"z", p_arguments[2].toDouble()},
                                                            {"w", p_arguments[3].toDouble()}}}});
}

// Unlike the XYZW request, the coordinates are read as integers, and they sit in an object under a
// member of its own.
bool CVorlanWebClient::updateVexSiteCAMScreenXY(const std::vector<QVariant> &p_arguments)
{
    if (!holds(p_arguments, 2))
        return false;
    return exchange(QStringLiteral("updateVexSiteCAMScreenXY"),
                    {{"updateVexSiteCAMScreenXYVo",
                      QJsonObject{{"x", p_arguments[0].toInt()}, {"y", p_arguments[1].toInt()}}}});
}

// The positions are those PostProcessRecord fills: two texts, two lengths as doubles, then five
// integers. A list of eight values sends nothing.
bool CVorlanWebClient::SendProcessRecord(const std::vector<QVariant> &p_arguments)
{
    if (!holds(p_arguments, 9))
        return false;
    const QJsonObject record{{"processFileName", p_arguments[0].toString()},
                             {"processSize", p_arguments[1].toString()},
                             {"cutLength", p_arguments[2].toDouble()},
                             {"dryCutLength", p_arguments[3].toDouble()},
                             {"drillCount", p_arguments[4].toInt()},
                             {"processedTime", p_arguments[5].toInt()},
                             {"processTotalTime", p_arguments[6].toInt()},
                             {"processCountScheduler", p_arguments[7].toInt()},
                             {"processCount", p_arguments[8].toInt()}};
    // The command takes a list, so the single record is wrapped in an array of one. Its name,
    // "addProcessLst", differs from that of the method.
    return exchange(QStringLiteral("addProcessLst"), {{"lstProcessVo", QJsonArray{record}}});
}

// Level first, then content; both are sent as text, so a swapped pair would go out without any
// error.
bool CVorlanWebClient::setUserLogInfo(const std::vector<QVariant> &p_arguments)
{
    if (!holds(p_arguments, 2))
        return false;
    return exchange(QStringLiteral("setUserLogInfo"),
                    {{"strLogLevel", p_arguments[0].toString()}, {"strLogContent", p_arguments[1].toString()}});
}

bool CVorlanWebClient::fifoUpdateState(const std::vector<QVariant> &p_arguments)
{
    if (!holds(p_arguments, 1))
        return false;
    // Not done through sendFirstText, since that would send the state as text; here it stays a
    // JSON number.
    return exchange(QStringLiteral("fifoUpdateState"), {{"runState", p_arguments[0].toInt()}});
}

bool CVorlanWebClient::setSignPoint(const std::vector<QVariant> &p_arguments)
{
    return sendFirstText(QStringLiteral("setSignPoint"), QStringLiteral("strSignPoint"), p_arguments);
}

// The hub has only a reason to give, so the result text goes out empty and the reason travels as
// "errMsg".
void CVorlanWebClient::ReportLevelRefused(const QString &p_reason)
{
    levelFinish(QString(), p_reason);
}

void CVorlanWebClient::ReportCenterSeekRefused(const QString &p_reason)
{
    centerSeekFinish(QString(), p_reason);
}

// The success flag is dropped, so the hub does not learn whether the peer got the path. The call
// blocks until the exchange ends.
void CVorlanWebClient::ReportProjectChosen(const QString &p_path)
{
    openPrjFinish43DResp({p_path});
}

// Takes the same route as SendDxfPath: the path becomes a one-value list and is sent without the
// queue.
void CVorlanWebClient::ReportDxfChosen(const QString &p_path)
{
    afterShowSelectDxfDialog({p_path});
}
