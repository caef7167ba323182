/*
 * Plays the device's end of the link on a loopback socket, over TCP or UDP, in a thread of its
 * own. Received bytes become frames, and handleFrame decodes each one, picks its fault, applies a
 * write to the registers, records the request and sends the reply. With the card model on, writes
 * also feed a simulated FIFO whose progress shows in registers. The test's thread and the serving
 * thread share registers, fault plans and records under m_mutex, and m_arrived wakes whoever waits
 * for a change. The private helpers that touch this state expect their caller to hold the mutex.
 */
#include "CardPeer.h"

#include "DeviceTestSupport.h"
#include "LoopbackSocket.h"

#include <arpa/inet.h>
#include <linux/sockios.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace {

// Reads a field low byte first: EC 03 00 00 gives 1004. A field that reaches past the end of the
// frame makes at() throw std::out_of_range.
uint32_t le(const std::vector<uint8_t> &p_bytes, size_t p_offset, int p_width)
{
    uint32_t value = 0;
    for (int i = 0; i < p_width; ++i)
        value |= uint32_t(p_bytes.at(p_offset + size_t(i))) << (8 * i);
    return value;
}

// Writes low byte first, the reverse of le. Negative register values arrive cast to uint32_t and
// so keep their two's complement bytes.
void putLe(std::vector<uint8_t> &p_bytes, uint32_t p_value, int p_width)
{
    for (int i = 0; i < p_width; ++i)
        p_bytes.push_back(uint8_t(p_value >> (8 * i)));
}

// A reply frame: sequence, CRC (high byte first), length, 0, function, body.
std::vector<uint8_t> makeFrame(int p_sequence, int p_function, const std::vector<uint8_t> &p_body)
{
    std::vector<uint8_t> frame{uint8_t(p_sequence >> 8), uint8_t(p_sequence), 0, 0};
    const size_t length = 2 + p_body.size();
    frame.push_back(uint8_t(length >> 8));
    frame.push_back(uint8_t(length));
    frame.push_back(0);
    frame.push_back(uint8_t(p_function));
    frame.insert(frame.end(), p_body.begin(), p_body.end());
    // Computed last, from the length field on, because it covers the finished body.
    const uint16_t crc = peerCrc(frame.data() + 4, frame.size() - 4);
    frame[2] = uint8_t(crc >> 8);
    frame[3] = uint8_t(crc);
    return frame;
}

void sleepMs(int p_ms)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(p_ms));
}

// FIFO words hold a sign bit apart from the magnitude instead of two's complement.
int signOf(bool p_negative, uint32_t p_magnitude)
{
    return p_negative ? -int(p_magnitude) : int(p_magnitude);
}

} // namespace

// A field added to FifoItem has to be compared here too, or tests would take differing items for
// equal.
bool CardPeer::FifoItem::operator==(const FifoItem &p_other) const
{
    return type == p_other.type && axis[0] == p_other.axis[0] && axis[1] == p_other.axis[1]
        && axis[2] == p_other.axis[2] && axis[3] == p_other.axis[3] && auxiliary == p_other.auxiliary
        && duty == p_other.duty && divisor == p_other.divisor && value == p_other.value;
}

// The stride is the address step between consecutive values: with 4, the second value of a write
// to 1208 lands at 1212. The card model fills its FIFO registers at once, so that a read before
// the first frame already finds the free space.
CardPeer::CardPeer(int p_stride, bool p_cardModel)
    : m_stride(p_stride), m_cardModel(p_cardModel)
{
    if (m_cardModel)
        refreshFifoRegisters();
}

CardPeer::~CardPeer()
{
    stop();
}

// The stop flag has to be cleared before the thread starts, as serve reads it. Registers and
// records outlive stop, so a peer started again on its old port answers with the values it had.
int CardPeer::start(int p_port)
{
    m_listener = bindLoopback(SOCK_STREAM, p_port);
    m_port = boundPort(m_listener);
    m_stopping = false;
    m_thread = std::thread([this] { serve(); });
    return m_port;
}

// m_udp is set before the thread exists because transmit reads it without the lock. The second
// socket has another port, from which a ForeignPort reply is sent.
int CardPeer::startUdp(int p_port)
{
    m_udp = true;
    m_listener = bindLoopback(SOCK_DGRAM, p_port);
    m_foreignSocket = bindLoopback(SOCK_DGRAM);
    m_port = boundPort(m_listener);
    m_stopping = false;
    m_thread = std::thread([this] { serveDatagrams(); });
    return m_port;
}

// Each datagram is taken as one whole frame, with nothing reassembled. There is no connection to
// end, so the result of handleFrame is ignored and a Close fault amounts to no reply.
void CardPeer::serveDatagrams()
{
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                return;
        }
        pollfd entry{m_listener, POLLIN, 0};
        // The short wait bounds how long stop has to wait for the thread to see its flag.
        if (::poll(&entry, 1, 20) <= 0)
            continue;
        uint8_t buffer[65536];
        socklen_t length = sizeof m_udpSender;
        // The sender's address is kept for the reply; this same thread sends it before the next
        // datagram can overwrite the address.
        const ssize_t got = ::recvfrom(m_listener, buffer, sizeof buffer, 0,
                                       reinterpret_cast<sockaddr *>(&m_udpSender), &length);
        // handleFrame starts its CRC at offset 4 before it checks the size, so shorter datagrams
        // must not get that far.
        if (got >= 6)
            handleFrame(m_listener, std::vector<uint8_t>(buffer, buffer + got));
    }
}

void CardPeer::transmit(int p_fd, const uint8_t *p_data, size_t p_size, bool p_foreignPort)
{
    if (!m_udp) {
        sendAll(p_fd, p_data, p_size);
        return;
    }
    ::sendto(p_foreignPort ? m_foreignSocket : p_fd, p_data, p_size, 0,
             reinterpret_cast<const sockaddr *>(&m_udpSender), sizeof m_udpSender);
}

// The order matters: set the flag, wake a thread that waits for a release, join it, and only then
// close the sockets it was using. A second call finds no thread to join and the descriptors at -1,
// so the destructor may follow an explicit stop.
void CardPeer::stop()
{
    {
        // Held only for the flag: the thread needs this mutex to read it, so joining with the
        // mutex locked would never end.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    m_arrived.notify_all();
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        ::close(m_listener);
    m_listener = -1;
    if (m_foreignSocket >= 0)
        ::close(m_foreignSocket);
    m_foreignSocket = -1;
}

void CardPeer::setRegister(int p_address, int32_t p_value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_registers[p_address] = p_value;
}

void CardPeer::setWriteHook(WriteHook p_hook)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writeHook = std::move(p_hook);
}

// An address nobody has written reads as 0, and the lookup creates its entry.
int32_t CardPeer::getRegister(int p_address)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_registers[p_address];
}

// Plans are used up in order, one per frame with a good CRC, further tries included. Three tries
// of one exchange therefore need three plans.
void CardPeer::pushFault(const FaultPlan &p_plan)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.push_back(p_plan);
}

// Requests are still recorded and writes still applied; the replies are withheld. Plans in the
// queue are used up meanwhile.
void CardPeer::setDropAll(bool p_drop)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_dropAll = p_drop;
}

// Unlike with setDropAll, a request is neither recorded nor applied, and it uses up no fault plan.
void CardPeer::setDeaf(bool p_deaf)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_deaf = p_deaf;
}

std::vector<CardPeer::Request> CardPeer::requests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

// Leaves out further tries of a request already taken. Refused tries are not marked as repeated,
// so each of them stays in the list.
std::vector<CardPeer::Request> CardPeer::exchanges()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<Request> result;
    for (const Request &request : m_requests)
        if (!request.repeated)
            result.push_back(request);
    return result;
}

// Takes no lock itself because exchanges does, and the mutex cannot be locked twice by one thread.
std::vector<std::pair<int, std::vector<int32_t>>> CardPeer::writes()
{
    std::vector<std::pair<int, std::vector<int32_t>>> result;
    for (const Request &request : exchanges())
        if (request.function == 0x40)
            result.emplace_back(request.address, request.values);
    return result;
}

void CardPeer::clearRequests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
}

// With 3, the third, sixth and so on of the counted frames are refused; 0 refuses none. The count
// starts anew with each call.
void CardPeer::refuseFifoFrames(int p_every)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refuseFifoEvery = p_every;
    m_fifoFramesSeen = 0;
}

// Counts single tries: with 2, an exchange of three tries is refused twice and taken at the third.
void CardPeer::refuseWritesTo(int p_register, int p_tries)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_refusedRegister = p_register;
    m_refusedWritesLeft = p_tries;
}

// The write is applied and only its reply is lost. The next try of the same frame counts as
// repeated, so it is answered and does not use up the count.
void CardPeer::loseRepliesTo(int p_register, int p_tries)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_lostReplyRegister = p_register;
    m_lostRepliesLeft = p_tries;
}

// The limit counts all items run since the peer was made, not those from now on; a negative one
// lifts it. Running the FIFO here lets held items go on without another write.
void CardPeer::holdFifoAfter(int p_items)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_runLimit = p_items;
    runFifo();
}

void CardPeer::failFifoFrame(int p_frame, bool p_taken, int p_indexReads)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Starts from a fresh record, so that no sequence remembered from an earlier plan can match.
    m_frameFailure = FrameFailure();
    m_frameFailure.frameIndex = p_frame;
    m_frameFailure.taken = p_taken;
    m_frameFailure.indexReadsLeft = p_indexReads;
}

// Fails one FIFO frame in all its tries, then a number of exchanges that read the frame index. The
// frame is found by its index; from then on its sequence number identifies further tries. A taken
// frame is applied but answered with a stale sequence, one not taken is refused by an exception.
// With two index reads planned, the first two such exchanges after the frame fail in every try and
// the third is answered properly.
CardPeer::Fault CardPeer::frameFailureOf(const Request &p_request, bool p_fifoFrame)
{
    FrameFailure &failure = m_frameFailure;
    if (p_fifoFrame) {
        if (failure.frameIndex > 0 && !p_request.values.empty() && p_request.values[0] == failure.frameIndex) {
            // Zero marks the frame as met, which also lets the index reads below begin to fail.
            failure.frameIndex = 0;
            failure.frameSequence = p_request.sequence;
        } else if (p_request.sequence != failure.frameSequence) {
            // Another exchange has begun. No request's sequence is -1, so the earlier number
            // cannot match again once the 16-bit sequence wraps.
            failure.frameSequence = -1;
        }
        if (p_request.sequence != failure.frameSequence)
            return Fault::None;
        return failure.taken ? Fault::StaleSequence : Fault::Exception;
    }
    const bool indexRead = p_request.function == 0x30 && p_request.address == FifoFrameIndexRegister;
    if (!indexRead || failure.frameIndex > 0)
        return Fault::None;
    // Only a new exchange uses up one of the planned reads; a further try has the same sequence
    // and fails along with the first.
    if (p_request.sequence != failure.readSequence) {
        failure.readSequence = -1;
        if (failure.indexReadsLeft == 0)
            return Fault::None;
        --failure.indexReadsLeft;
        failure.readSequence = p_request.sequence;
    }
    return Fault::StaleSequence;
}

int CardPeer::refusedFifoFrames()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fifoFramesRefused;
}

int CardPeer::requestCount()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_requests.size());
}

// Counts the requests recorded since the last clearRequests. The wait gives up the mutex, so the
// serving thread can record meanwhile; false means that the time ran out.
bool CardPeer::waitRequests(int p_count, int p_timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_arrived.wait_for(lock, std::chrono::milliseconds(p_timeoutMs),
                              [&] { return int(m_requests.size()) >= p_count; });
}

std::vector<CardPeer::FifoItem> CardPeer::decodedItems()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_decoded;
}

// Each item is paired with the value register 1184 had when it ran.
std::vector<std::pair<int, CardPeer::FifoItem>> CardPeer::ranItems()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_ran;
}

std::vector<uint32_t> CardPeer::fifoWords()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fifoWords;
}

std::vector<int> CardPeer::frameIndexes()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_frameIndexes;
}

int CardPeer::queuedItems()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return int(m_queue.size());
}

int CardPeer::fifoState()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_fifoState;
}

void CardPeer::serve()
{
    // The stop check is called from the serving thread, hence the lock inside it.
    acceptLoop(m_listener, [this] {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stopping;
    }, [this](int p_fd) { serveConnection(p_fd); });
}

// TCP keeps no frame borders, so bytes gather in pending until a frame is whole. One read may
// bring part of a frame or several frames, and what is left over waits for the next read.
void CardPeer::serveConnection(int p_fd)
{
    std::vector<uint8_t> pending;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                return;
        }
        pollfd entry{p_fd, POLLIN, 0};
        if (::poll(&entry, 1, 20) <= 0)
            continue;
        uint8_t buffer[4096];
        const ssize_t got = ::recv(p_fd, buffer, sizeof buffer, 0);
        // Zero means that the other end closed the connection, a negative result that reading
        // failed.
        if (got <= 0)
            return;
        pending.insert(pending.end(), buffer, buffer + got);
        while (pending.size() >= 6) {
            // The length at offsets 4 and 5 does not count the six bytes up to its own end: a
            // length of 8 makes a frame of 14.
            const size_t whole = 6 + ((size_t(pending[4]) << 8) | pending[5]);
            if (pending.size() < whole)
                break;
            const std::vector<uint8_t> frame(pending.begin(), pending.begin() + long(whole));
            pending.erase(pending.begin(), pending.begin() + long(whole));
            if (!handleFrame(p_fd, frame))
                return;
        }
    }
}

// Returns false when the connection is to end: at a Close fault, or when the peer stops while it
// holds a reply. All decisions are made under one lock, but sending and waiting happen after it,
// because the test's thread needs the mutex to release a held reply or to stop the peer.
bool CardPeer::handleFrame(int p_fd, const std::vector<uint8_t> &p_frame)
{
    // A request whose CRC is wrong gets no answer, as on the card.
    const uint16_t crc = peerCrc(p_frame.data() + 4, p_frame.size() - 4);
    if (p_frame.size() < 8 || crc != ((uint16_t(p_frame[2]) << 8) | p_frame[3]))
        return true;

    Request request;
    request.sequence = (p_frame[0] << 8) | p_frame[1];
    request.function = p_frame[7];
    if (request.function == 0x20) {
        // Function 0x20 has no address: its count lies where the others keep theirs, and its bytes
        // start at 10.
        request.count = int(le(p_frame, 8, 2));
        for (int i = 0; i < request.count; ++i)
            request.values.push_back(p_frame.at(10 + size_t(i)));
    } else {
        request.address = int(le(p_frame, 8, 4));
        request.count = int(le(p_frame, 12, 2));
        if (request.function == 0x40)
            for (int i = 0; i < request.count; ++i)
                request.values.push_back(int32_t(le(p_frame, 14 + 4 * size_t(i), 4)));
        if (request.function == 0x26)
            for (int i = 0; i < request.count; ++i)
                request.values.push_back(p_frame.at(14 + size_t(i)));
    }

    FaultPlan plan;
    std::vector<uint8_t> reply;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_deaf)
            return true;
        if (!m_faults.empty()) {
            plan = m_faults.front();
            m_faults.pop_front();
        }
        if (m_dropAll)
            plan.fault = Fault::Drop;
        const bool fifoFrame = m_cardModel && request.function == 0x40 && (request.address == 100 || request.address == 101);
        // Every try of a refused request (one sequence number) is refused.
        bool refused = fifoFrame && request.sequence == m_refusedSequence;
        // The count is raised last, after the check for a refused sequence, so further tries of a
        // refused frame do not shift which frame is refused next.
        if (fifoFrame && !refused && m_refuseFifoEvery > 0 && ++m_fifoFramesSeen % m_refuseFifoEvery == 0) {
            m_refusedSequence = request.sequence;
            refused = true;
        }
        const Fault frameFailure = m_cardModel ? frameFailureOf(request, fifoFrame) : Fault::None;
        if (frameFailure == Fault::StaleSequence)
            plan.fault = Fault::StaleSequence;
        if (frameFailure == Fault::Exception)
            refused = true;
        // Counts refused tries, so one frame refused three times adds three.
        if (refused)
            ++m_fifoFramesRefused;
        if (request.function == 0x40 && request.address == m_refusedRegister && m_refusedWritesLeft > 0) {
            --m_refusedWritesLeft;
            refused = true;
        }
        // The whole frame is compared, sequence included, so the same write in a new exchange is
        // not taken for a further try. Only the last taken frame is remembered.
        request.repeated = !refused && p_frame == m_takenFrame;
        // A refused frame must not be remembered, or its next try would be acknowledged without
        // ever having been applied.
        m_takenFrame = refused ? std::vector<uint8_t>() : p_frame;
        if (refused) {
            // A refusal replaces whatever fault was planned, even a dropped reply.
            plan.fault = Fault::Exception;
            plan.exceptionCode = 6; // busy
        } else if (request.function == 0x40 && !request.repeated) {
            applyWrite(request);
            // The hook runs with the mutex held, so it has to use the registers it is given:
            // calling getRegister or setRegister from it would lock the mutex a second time.
            if (m_writeHook)
                m_writeHook(request, m_registers);
            if (request.address == m_lostReplyRegister && m_lostRepliesLeft > 0) {
                --m_lostRepliesLeft;
                plan.fault = Fault::Drop;
            }
        }
        m_requests.push_back(request);
        // Built under the lock since it reads the registers. A delayed or held reply thus carries
        // the values from when the request came, not from when it is sent.
        reply = answer(request, plan);
    }
    m_arrived.notify_all();

    // Faults that only alter bytes or add a delay break out to the common send below; the others
    // return on their own. Those that change the reply's content were already handled in answer.
    switch (plan.fault) {
    case Fault::Drop:
        return true;
    case Fault::Close:
        return false;
    case Fault::Delay:
        sleepMs(plan.delayMs);
        break;
    case Fault::Hold:
        if (!waitForRelease())
            return false;
        transmit(p_fd, reply.data(), reply.size());
        // The reply is counted only once the other end has it, so that waitReplies lets a test go
        // on with the late reply already in the link's socket.
        waitTakenIn(p_fd);
        countReply();
        return true;
    case Fault::Split:
        for (uint8_t byte : reply) {
            transmit(p_fd, &byte, 1);
            sleepMs(2);
        }
        countReply();
        return true;
    case Fault::CorruptCrc:
        // Flips bits in the CRC's low byte only, so the frame keeps its size and fails just the
        // CRC check.
        reply[3] ^= 0x5A;
        break;
    case Fault::Truncate:
        // The length field still announces the full reply: of the 18 bytes for one register, 10
        // arrive and the receiver waits for the rest.
        reply.resize(10);
        break;
    default:
        break;
    }
    transmit(p_fd, reply.data(), reply.size(), plan.fault == Fault::ForeignPort);
    countReply();
    return true;
}

void CardPeer::countReply()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_replies;
    }
    m_arrived.notify_all();
}

// The release is kept as a flag, so one given before the wait begins is not lost. It is reset
// here, so each release lets one reply go.
bool CardPeer::waitForRelease()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    m_arrived.wait(lock, [&] { return m_holdReleased || m_stopping; });
    m_holdReleased = false;
    return !m_stopping;
}

void CardPeer::releaseHeldReply()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_holdReleased = true;
    }
    m_arrived.notify_all();
}

// What the other end has acknowledged lies in its socket.  Its
// acknowledgement may be delayed, never withheld.
void CardPeer::waitTakenIn(int p_fd)
{
    int unacknowledged = 0;
    // For a TCP socket SIOCOUTQ gives the bytes sent but not yet acknowledged. UDP has no
    // acknowledgement, so nothing is waited for there.
    while (!m_udp && ::ioctl(p_fd, SIOCOUTQ, &unacknowledged) == 0 && unacknowledged > 0) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                return;
        }
        sleepMs(1);
    }
}

// Counts replies since the peer was made; clearRequests does not reset it. Dropped replies are not
// counted.
bool CardPeer::waitReplies(int p_count, int p_timeoutMs)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_arrived.wait_for(lock, std::chrono::milliseconds(p_timeoutMs), [&] { return m_replies >= p_count; });
}

std::vector<uint8_t> CardPeer::answer(const Request &p_request, const FaultPlan &p_plan)
{
    std::vector<uint8_t> body;
    int sequence = p_request.sequence;
    // Adding 0xFFFF within 16 bits steps back by one: 5 becomes 4 and 0 becomes 65535.
    if (p_plan.fault == Fault::StaleSequence)
        sequence = (sequence + 0xFFFF) & 0xFFFF;
    // The top bit of the function marks an exception: 0x30 is answered as 0xB0, with the code as
    // the only body byte.
    if (p_plan.fault == Fault::Exception)
        return makeFrame(sequence, p_request.function | 0x80, {uint8_t(p_plan.exceptionCode)});
    if (p_plan.fault == Fault::WrongFunction) {
        const int other = p_request.function == 0x30 ? 0x40 : 0x30;
        putLe(body, uint32_t(p_request.address), 4);
        putLe(body, 0, 2);
        return makeFrame(sequence, other, body);
    }

    switch (p_request.function) {
    case 0x30: {
        // The count field is lowered along with the values, so the frame is well formed and only
        // disagrees with the request.
        const int count = p_plan.fault == Fault::ShortCount ? p_request.count - 1 : p_request.count;
        putLe(body, uint32_t(p_request.address), 4);
        putLe(body, uint32_t(count), 2);
        for (int i = 0; i < count; ++i)
            putLe(body, uint32_t(m_registers[p_request.address + m_stride * i]), 4);
        break;
    }
    case 0x20:
        putLe(body, uint32_t(p_request.count), 2);
        for (int32_t byte : p_request.values)
            body.push_back(uint8_t(byte));
        break;
    default:
        putLe(body, uint32_t(p_request.address), 4);
        putLe(body, uint32_t(p_request.count), 2);
        break;
    }
    return makeFrame(sequence, p_request.function, body);
}

// Without the card model every write is simply stored. With it, the command addresses act on the
// model instead of being stored, and other addresses are stored as before. The FIFO then runs
// before the reply is built, so the next read already sees the result.
void CardPeer::applyWrite(const Request &p_request)
{
    const std::vector<int32_t> &values = p_request.values;
    if (!m_cardModel || values.empty()) {
        for (size_t i = 0; i < values.size(); ++i)
            m_registers[p_request.address + m_stride * int(i)] = values[i];
        return;
    }
    switch (p_request.address) {
    case 100:
    case 101:
        // A frame whose index is not beyond the last one taken is one the
        // card holds already (a further try of a frame whose reply was
        // lost): acknowledged, not taken again.
        if (values[0] <= m_registers[FifoFrameIndexRegister])
            break;
        m_frameIndexes.push_back(values[0]);
        m_registers[FifoFrameIndexRegister] = values[0];
        // The first value is the frame's index; the FIFO words follow it.
        decodeFifo(p_request.address, std::vector<int32_t>(values.begin() + 1, values.end()));
        break;
    case 104:
        // Command 4 starts the FIFO only from state 1. After a halt it therefore takes 1 and then
        // 4 to go on, and the queue is kept in between; commands 2 and 3 empty it.
        switch (values[0]) {
        case 1: m_fifoState = 1; m_paused = false; break;
        case 4: if (m_fifoState == 1) m_fifoState = 4; break;
        case 5:
            // State 5 is accepted too: pausing a FIFO that has already halted at an item sets
            // m_paused, which changes what register 1020 shows.
            if (m_fifoState == 4 || m_fifoState == 5) {
                m_fifoState = 5;
                m_paused = true;
            }
            break;
        case 2: m_fifoState = 2; m_paused = false; m_queue.clear(); break;
        case 3: m_queue.clear(); break;
        }
        refreshRunState();
        break;
    case 116:
        // The four distances start at the fourth value: 100, 200, 0, 5, 0, 0, -3 adds 5 to
        // register 1032 and -3 to 1044.
        for (int axis = 0; axis < 4; ++axis)
            m_registers[1032 + 4 * axis] += values.at(3 + size_t(axis));
        break;
    case 124:
        if (values[0] == 1)
            m_registers[1016] = 0;
        if (values[0] == 5)
            m_registers[1012] = values.at(1);
        break;
    default:
        for (size_t i = 0; i < values.size(); ++i)
            m_registers[p_request.address + m_stride * int(i)] = values[i];
        break;
    }
    runFifo();
}

// Turns words into items, two words to an item, with the kind in the top four bits of the first.
// Register 101 uses another packing for kind 0, with wider fields. A missing second word counts as
// 0.
void CardPeer::decodeFifo(int p_register, const std::vector<int32_t> &p_words)
{
    const bool extended = p_register == 101;
    for (size_t i = 0; i < p_words.size(); ++i) {
        const uint32_t word = uint32_t(p_words[i]);
        m_fifoWords.push_back(word);
        const uint32_t next = i + 1 < p_words.size() ? uint32_t(p_words[i + 1]) : 0;
        if (i + 1 < p_words.size())
            m_fifoWords.push_back(next);
        FifoItem item;
        const int kind = int(word >> 28);
        if (kind == 0 && !extended) {
            // Bits 8 to 15 hold the magnitude and bit 24 the sign: 0x01640500 gives -5 here and a
            // duty of 0x64, which is 100.
            item.axis[0] = signOf(word & (1u << 24), (word >> 8) & 0xFF);
            item.axis[1] = signOf(word & (1u << 25), word & 0xFF);
            item.axis[2] = (word & (1u << 26)) ? -1 : 0;
            item.axis[3] = signOf(word & (1u << 27), (next >> 16) & 0xFF);
            item.duty = int((word >> 16) & 0xFF);
            item.auxiliary = int(next & 0xFFFF);
            i += 1;
            // A pair that sets the divisor is taken into the item before it instead of becoming an
            // item of its own. A second word of 0x8003 sets 3, which then holds for later items of
            // this packing, across frames too, until another pair changes it.
            if (i + 2 < p_words.size() && uint32_t(p_words[i + 1]) == 0x10000000u && (p_words[i + 2] & 0x8000)) {
                m_divisor = p_words[i + 2] & 0x7FFF;
                m_fifoWords.push_back(0x10000000u);
                m_fifoWords.push_back(uint32_t(p_words[i + 2]));
                i += 2;
            }
            item.divisor = m_divisor;
        } else if (kind == 0) {
            // This field holds either a divisor or a duty, told apart by its top bit: 0x8002 is
            // divisor 2, 0x0002 is duty 2. The divisor is not carried over to later items.
            const uint32_t field = (word >> 10) & 0xFFFF;
            item.axis[0] = signOf(word & (1u << 26), word & 0x3FF);
            item.axis[1] = signOf(word & (1u << 27), (next >> 20) & 0x3FF);
            item.axis[2] = (next & (1u << 30)) ? -1 : 0;
            item.axis[3] = signOf(next & (1u << 31), next & 0xFFFFF);
            if (field & 0x8000)
                item.divisor = int(field & 0x7FFF);
            else
                item.duty = int(field);
            i += 1;
        } else if (kind == 1) {
            item.type = 1;
            // For this kind the axis members merely carry the word's two fields; runFifo adds them
            // to no position.
            item.axis[0] = int((word >> 16) & 0xFFF);
            item.axis[1] = int(word & 0xFFFF);
            item.value = int32_t(next);
            i += 1;
        } else {
            item.type = kind;
            item.value = int32_t(next);
            i += 1;
        }
        // The decoded list keeps everything for the tests, while the queue is drained as items
        // run.
        m_decoded.push_back(item);
        m_queue.push_back(item);
    }
    refreshFifoRegisters();
}

// The card runs its FIFO at once here; what matters to the driver is where it halts.
void CardPeer::runFifo()
{
    // Runs items until the state leaves 4, the queue is empty or the limit set by holdFifoAfter is
    // reached.
    while (m_fifoState == 4 && !m_queue.empty() && (m_runLimit < 0 || int(m_ran.size()) < m_runLimit)) {
        const FifoItem item = m_queue.front();
        m_queue.pop_front();
        // Set before the item is recorded, so that an item of type 3 is listed under its own value
        // and not the one before it.
        if (item.type == 3)
            m_registers[1184] = item.value;
        m_ran.emplace_back(m_registers[1184], item);
        if (item.type >= 4 && item.type <= 13) {
            // Leaving state 4 ends the loop. The item has already left the queue, so a restart
            // goes on with the one after it.
            m_fifoState = 5;
            // Packs the type above the low 16 bits of the value: type 5 with value 7 gives
            // 0x50000007.
            m_registers[1116] = int32_t((uint32_t(item.type) << 28) + (uint32_t(item.value) & 0xFFFF));
        } else if (item.type == 3) {
            m_registers[1184] = item.value;
            m_registers[1188] = 0;
        } else if (item.type == 14) {
            m_registers[1552] = item.value;
        } else if (item.type == 0) {
            m_registers[1032] += item.axis[0];
            m_registers[1036] += item.axis[1];
            m_registers[1044] += item.axis[3];
            // Counts the items of type 0 since the last one of type 3, which sets it back to 0.
            m_registers[1188] += 1;
        }
    }
    refreshRunState();
    refreshFifoRegisters();
}

void CardPeer::refreshRunState()
{
    constexpr int AxisMoving = 2;
    // A FIFO the program paused holds every axis still: "no axis moves",
    // whichever way the card reads a halt at a PLC command.
    const bool idle = m_fifoState == 2 || (m_fifoState == 5 && (m_idleWhileHalted || m_paused));
    // True when the limit, not a halt or an empty queue, is what stops the FIFO.
    const bool heldInAMove = m_fifoState == 4 && !m_queue.empty() && m_runLimit >= 0 && int(m_ran.size()) >= m_runLimit;
    // Idle comes first, then the held move if the test asked for it; otherwise the register shows
    // the FIFO state itself.
    m_registers[1020] = idle ? 0 : m_movingWhileHeld && heldInAMove ? AxisMoving : m_fifoState;
}

void CardPeer::reportIdleWhileHalted(bool p_idle)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_idleWhileHalted = p_idle;
    // Recomputed at once, so that the next read sees the new setting without a write in between.
    refreshRunState();
}

void CardPeer::reportMovingWhileHeld(bool p_moving)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_movingWhileHeld = p_moving;
    refreshRunState();
}

void CardPeer::refreshFifoRegisters()
{
    // Free places, not used ones: ten queued items leave FifoCapacity - 10.
    m_registers[1024] = int32_t(FifoCapacity - int(m_queue.size()));
    m_registers[1028] = m_queue.empty() ? 0 : 2;
}
