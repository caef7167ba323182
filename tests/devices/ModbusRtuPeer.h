#pragma once

// A Modbus RTU device behind a TCP port on 127.0.0.1, for the auto-focus
// driver's tests: it decodes the request frames on its own (own CRC, own
// field reading), keeps a bank of 16-bit holding registers, answers reads
// (function 3, and 0x30 alike) and writes (function 16), and can drop, split
// or spoil its replies.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

class ModbusRtuPeer
{
public:
    enum class Fault {
        None,
        Drop,          // no reply
        CorruptCrc,    // the last CRC byte flipped
        OtherUnit,     // the reply comes from unit 2
        Exception,     // function + 0x80 with exceptionCode
        WrongFunction, // a write reply to a read, a read reply to a write
        OtherFunction, // the true reply's fields under replyFunction
        Split,         // the reply byte by byte, a few ms apart
    };

    struct FaultPlan
    {
        Fault fault = Fault::None;
        int exceptionCode = 0;
        int replyFunction = 0;
    };

    // One request as received: its bytes and its decoded fields.
    struct Request
    {
        std::vector<uint8_t> bytes;
        int unit = 0;
        int function = 0;
        int address = 0;
        int count = 0;                 // registers
        std::vector<uint16_t> values;  // the registers written (function 16)
    };

    ModbusRtuPeer() = default;
    ~ModbusRtuPeer();

    // Listens on a free port of 127.0.0.1; returns it.
    int start();
    void stop();

    void setRegister(int p_address, uint16_t p_value);
    // Two registers: the low half at p_address, the high half after it.
    void setValue(int p_address, int32_t p_value);
    uint16_t getRegister(int p_address);
    void pushFault(const FaultPlan &p_plan);

    std::vector<Request> requests();
    void clearRequests();

private:
    void serve();
    void serveConnection(int p_fd);
    // The size of the request frame that starts the bytes; 0 when not yet known.
    static size_t requestSize(const std::vector<uint8_t> &p_bytes);
    void handleRequest(int p_fd, const std::vector<uint8_t> &p_frame);
    std::vector<uint8_t> answer(const Request &p_request, const FaultPlan &p_plan);

    int m_listener = -1;
    bool m_stopping = false;
    std::thread m_thread;
    std::mutex m_mutex;
    std::map<int, uint16_t> m_registers;
    std::deque<FaultPlan> m_faults;
    std::vector<Request> m_requests;
};
