/*
 * Plays a Modbus RTU device on a loopback TCP socket for tests, answering register reads and
 * writes and misbehaving on demand. A background thread accepts connections, cuts the incoming
 * bytes into frames, checks each CRC, records the request and sends the reply. The test's thread
 * sets registers, queues faults and reads back the recorded requests meanwhile, so that shared
 * state is guarded by one mutex. Queued faults are used in order, one per request whose CRC is
 * right.
 */
#include "ModbusRtuPeer.h"

#include "DeviceTestSupport.h"
#include "LoopbackSocket.h"

#include <poll.h>
#include <unistd.h>

#include <chrono>

namespace {

// The CRC covers everything already in the frame, so this has to be the last step of building one.
// It goes out low byte first, unlike the other 16-bit fields: 0x1234 is sent as 34 12.
void appendCrc(std::vector<uint8_t> &p_frame)
{
    const uint16_t crc = peerCrc(p_frame.data(), p_frame.size());
    p_frame.push_back(uint8_t(crc & 0xFF));
    p_frame.push_back(uint8_t(crc >> 8));
}

int be16(const std::vector<uint8_t> &p_bytes, size_t p_offset)
{
    return (p_bytes.at(p_offset) << 8) | p_bytes.at(p_offset + 1);
}

void putBe16(std::vector<uint8_t> &p_bytes, int p_value)
{
    p_bytes.push_back(uint8_t(p_value >> 8));
    p_bytes.push_back(uint8_t(p_value));
}

} // namespace

ModbusRtuPeer::~ModbusRtuPeer()
{
    stop();
}

int ModbusRtuPeer::start()
{
    m_listener = bindLoopback(SOCK_STREAM);
    m_thread = std::thread([this] { serve(); });
    return boundPort(m_listener);
}

// The flag is set under the lock, but the join must happen without it: the serving thread takes
// the same mutex to read the flag. The listener is closed only after the join, when that thread
// can no longer be using it.
void ModbusRtuPeer::stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = true;
    }
    if (m_thread.joinable())
        m_thread.join();
    if (m_listener >= 0)
        ::close(m_listener);
    m_listener = -1;
}

void ModbusRtuPeer::setRegister(int p_address, uint16_t p_value)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_registers[p_address] = p_value;
}

// The low word goes to the lower address: 100000 (0x186A0) is stored as 0x86A0, then 1.
void ModbusRtuPeer::setValue(int p_address, int32_t p_value)
{
    setRegister(p_address, uint16_t(uint32_t(p_value) & 0xFFFF));
    setRegister(p_address + 1, uint16_t(uint32_t(p_value) >> 16));
}

uint16_t ModbusRtuPeer::getRegister(int p_address)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_registers[p_address];
}

void ModbusRtuPeer::pushFault(const FaultPlan &p_plan)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_faults.push_back(p_plan);
}

std::vector<ModbusRtuPeer::Request> ModbusRtuPeer::requests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

void ModbusRtuPeer::clearRequests()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_requests.clear();
}

void ModbusRtuPeer::serve()
{
    acceptLoop(m_listener, [this] {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_stopping;
    }, [this](int p_fd) { serveConnection(p_fd); });
}

// Gives the full frame length including the CRC, or 0 while too few bytes have come to tell. A
// function 16 write of two registers has byte count 4, hence 7 + 4 + 2 = 13 bytes.
size_t ModbusRtuPeer::requestSize(const std::vector<uint8_t> &p_bytes)
{
    if (p_bytes.size() < 2)
        return 0;
    switch (p_bytes[1]) {
    case 16: // unit, function, address, count, byte count, registers, CRC
        return p_bytes.size() < 7 ? 0 : 7 + p_bytes[6] + 2;
    case 0x26: // unit, function, address (4, LE), count (2, LE), bytes, CRC
        return p_bytes.size() < 8 ? 0 : 8 + size_t(p_bytes[6] | (p_bytes[7] << 8)) + 2;
    default: // unit, function, address, count, CRC
        return 8;
    }
}

void ModbusRtuPeer::serveConnection(int p_fd)
{
    std::vector<uint8_t> pending;
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stopping)
                return;
        }
        // The short wait lets the loop look at the stop flag again while the client is silent.
        pollfd entry{p_fd, POLLIN, 0};
        if (::poll(&entry, 1, 20) <= 0)
            continue;
        uint8_t buffer[4096];
        const ssize_t got = ::recv(p_fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            return;
        pending.insert(pending.end(), buffer, buffer + got);
        // One receive may bring part of a frame or several frames, so complete ones are taken off
        // the front and the rest waits for more bytes.
        for (size_t size = requestSize(pending); size > 0 && pending.size() >= size; size = requestSize(pending)) {
            const std::vector<uint8_t> frame(pending.begin(), pending.begin() + long(size));
            pending.erase(pending.begin(), pending.begin() + long(size));
            handleRequest(p_fd, frame);
        }
    }
}

void ModbusRtuPeer::handleRequest(int p_fd, const std::vector<uint8_t> &p_frame)
{
    // A frame whose CRC is wrong is not answered, as on a Modbus line.
    const uint16_t crc = peerCrc(p_frame.data(), p_frame.size() - 2);
    if (p_frame[p_frame.size() - 2] != (crc & 0xFF) || p_frame[p_frame.size() - 1] != (crc >> 8))
        return;

    Request request;
    request.bytes = p_frame;
    request.unit = p_frame[0];
    request.function = p_frame[1];
    if (request.function != 0x26) {
        request.address = be16(p_frame, 2);
        request.count = be16(p_frame, 4);
    }
    if (request.function == 16)
        for (int i = 0; i < request.count; ++i)
            request.values.push_back(uint16_t(be16(p_frame, 7 + 2 * size_t(i))));

    FaultPlan plan;
    std::vector<uint8_t> reply;
    {
        // answer() reads the registers without locking, so it must run under this lock. A write
        // takes effect here even if its reply is then dropped or replaced by an exception.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_faults.empty()) {
            plan = m_faults.front();
            m_faults.pop_front();
        }
        if (request.function == 16 && request.unit == 1)
            for (int i = 0; i < request.count; ++i)
                m_registers[request.address + i] = request.values[size_t(i)];
        m_requests.push_back(request);
        reply = answer(request, plan);
    }
    switch (plan.fault) {
    case Fault::Drop:
        return;
    case Fault::Split:
        for (uint8_t byte : reply) {
            sendAll(p_fd, &byte, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return;
    case Fault::CorruptCrc:
        // XOR with a nonzero value always changes the byte, so the CRC is sure to be wrong.
        reply.back() ^= 0x5A;
        break;
    default:
        break;
    }
    sendAll(p_fd, reply.data(), reply.size());
}

std::vector<uint8_t> ModbusRtuPeer::answer(const Request &p_request, const FaultPlan &p_plan)
{
    const uint8_t unit = p_plan.fault == Fault::OtherUnit ? 2 : 1;
    std::vector<uint8_t> reply{unit};
    const bool isRead = p_request.function == 3 || p_request.function == 0x30;
    if (p_plan.fault == Fault::Exception || (!isRead && p_request.function != 16)) {
        reply.push_back(uint8_t(p_request.function | 0x80));
        reply.push_back(uint8_t(p_plan.fault == Fault::Exception ? p_plan.exceptionCode : 1));
        appendCrc(reply);
        return reply;
    }
    bool readLayout = isRead;
    int function = p_request.function;
    // Swaps the whole reply layout, not just the code: a read gets a write's echo, a write gets
    // register data. OtherFunction changes the function byte alone. Either way the CRC is valid.
    if (p_plan.fault == Fault::WrongFunction) {
        readLayout = !readLayout;
        function = readLayout ? 3 : 16;
    } else if (p_plan.fault == Fault::OtherFunction) {
        function = p_plan.replyFunction;
    }
    reply.push_back(uint8_t(function));
    if (readLayout) {
        reply.push_back(uint8_t(2 * p_request.count));
        for (int i = 0; i < p_request.count; ++i)
            putBe16(reply, m_registers[p_request.address + i]);
    } else {
        putBe16(reply, p_request.address);
        putBe16(reply, p_request.count);
    }
    appendCrc(reply);
    return reply;
}
