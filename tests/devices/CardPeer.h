#pragma once

// The device side of the card protocol, for the driver tests: a TCP server on
// 127.0.0.1 running on a thread of its own, written from the protocol
// description and not from the driver's code (it has its own CRC, framing
// and FIFO decoder).  It keeps a register bank, answers reads and writes,
// decodes FIFO frames into items (each frame index once), runs the FIFO up to
// the next PLC-command item, and can drop, delay, split, corrupt or
// misaddress its replies.  As every try of one exchange sends the same frame,
// sequence number included, a further try of a request the peer took (its
// reply lost or late) is answered again without being taken again, as a
// device tells it; a new exchange, under the next sequence number, is taken
// whatever it holds.  Its axis stop (register 120) only keeps the words
// written: it leaves the FIFO as it is, running on, as some cards do.

#include <netinet/in.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

class CardPeer
{
public:
    enum class Fault {
        None,
        Drop,           // no reply at all
        Delay,          // the reply after delayMs
        Hold,           // the reply kept until releaseHeldReply(), then sent
        Split,          // the reply in single bytes a few ms apart
        CorruptCrc,     // one CRC byte flipped
        Truncate,       // only the first 10 bytes of the reply
        Exception,      // function + 0x80 with exceptionCode
        WrongFunction,  // the reply of another function
        StaleSequence,  // first a reply with the previous sequence number, then none
        Close,          // the connection closed instead of a reply
        ShortCount,     // a well-formed read reply with one register fewer than asked
        ForeignPort,    // (datagrams) the reply sent from another port of the same address
    };

    struct FaultPlan
    {
        Fault fault = Fault::None;
        int delayMs = 0;
        int exceptionCode = 0;
    };

    // One request as received, decoded by the peer.
    struct Request
    {
        int sequence = 0;
        int function = 0;
        int address = 0;
        int count = 0;
        std::vector<int32_t> values; // 32-bit words (0x40) or bytes (0x26, 0x20)
        // A further try of the request just taken: answered, not taken again.
        bool repeated = false;
    };

    // One FIFO item as the peer decodes it; fields the encoding does not
    // carry are -1 (duty, divisor) or 0.
    struct FifoItem
    {
        int type = 0;
        int axis[4] = {0, 0, 0, 0}; // axis 2 carries only its direction: -1, 0 or +1
        int auxiliary = -1;
        int duty = -1;
        int divisor = -1; // PWM frequency divisor in force for a motion item
        int32_t value = 0;
        bool operator==(const FifoItem &p_other) const;
    };

    // Registers lie p_stride apart (the card 4, the extension card 2).
    explicit CardPeer(int p_stride = 4, bool p_cardModel = true);
    ~CardPeer();

    // Listens on 127.0.0.1, on p_port or a free port when 0; returns the port.
    int start(int p_port = 0);
    // The same over UDP: one frame per datagram, each reply to its sender.
    int startUdp(int p_port = 0);
    // Closes the listener and any connection.
    void stop();
    int port() const { return m_port; }

    void setRegister(int p_address, int32_t p_value);
    int32_t getRegister(int p_address);

    // Faults for the next requests, one per request in order; then normal replies.
    void pushFault(const FaultPlan &p_plan);
    // Every request without a reply until cleared.
    void setDropAll(bool p_drop);
    // Every request neither taken nor answered nor recorded until cleared,
    // as by a card cut off from its link; its FIFO runs on as it may.
    void setDeaf(bool p_deaf);
    // Called for each register write once the peer has applied it and before
    // it replies, with the peer's registers, so that a script can make the
    // device answer the next request as a real one would (an axis that
    // reaches an edge, a follower that starts following).  It runs under the
    // peer's lock: it may set another peer's registers, never this one's
    // through setRegister.
    using WriteHook = std::function<void(const Request &p_request, std::map<int, int32_t> &p_registers)>;
    void setWriteHook(WriteHook p_hook);
    // Every p_every-th FIFO data frame (0: none) is refused with an exception
    // reply and not taken, as a card does with a frame it cannot hold; so are
    // the driver's further tries of that request.  The count is of tries.
    void refuseFifoFrames(int p_every);
    int refusedFifoFrames();
    // The next p_tries writes to p_register are refused the same way and not
    // taken, as a device busy with what it holds does.  The count is of tries.
    void refuseWritesTo(int p_register, int p_tries);
    // The next p_tries writes to p_register are taken but get no reply, as
    // when the reply is lost on its way.  The count is of tries.
    void loseRepliesTo(int p_register, int p_tries);
    // The FIFO runs no further than p_items items in all (counted as
    // ranItems() counts them) until the limit is moved, as a card whose next
    // move takes long: it stays running, with the rest queued.  Below 0: no
    // limit (the default).
    void holdFifoAfter(int p_items);
    // The next request that writes the FIFO data frame of index p_frame fails
    // on every try: taken with a reply the driver cannot read (one under the
    // previous sequence number) when p_taken, else refused as above.  The
    // frame is named by its index, not counted, so that a further try of an
    // earlier frame on a slow machine does not move the failure.  Then the
    // next p_indexReads reads of the frame index get such replies on every
    // try, so the driver cannot learn whether the card holds the frame.
    // Every try is answered: a card that gave no reply would cost each try
    // its time-out, and the tries together, on a slow machine, the second
    // of silence after which the driver counts the card as lost.
    void failFifoFrame(int p_frame, bool p_taken, int p_indexReads);
    // Run State reads 0 ("no axis moves") while the FIFO is halted at a
    // PLC-command item, instead of the FIFO's state 5.  A FIFO paused by the
    // pause command reads 0 in either mode.
    void reportIdleWhileHalted(bool p_idle);
    // Run State reads 2 ("an axis moves") while the FIFO is held in the
    // middle of its items (holdFifoAfter), as a card that tells the move it
    // makes from its FIFO's state, instead of the running FIFO's 4.
    void reportMovingWhileHeld(bool p_moving);

    // Every request received, each try of an exchange on its own.
    std::vector<Request> requests();
    // The requests received, without the further tries of one taken already:
    // one per exchange the peer took, and each try of one it refused.
    std::vector<Request> exchanges();
    // The register writes among them, as (register, words), in order.
    std::vector<std::pair<int, std::vector<int32_t>>> writes();
    void clearRequests();
    int requestCount();
    // Waits until at least p_count requests have arrived; false after p_timeoutMs.
    bool waitRequests(int p_count, int p_timeoutMs);

    // Waits until at least p_count replies have been sent; false after p_timeoutMs.
    // A held reply counts once the other end has acknowledged it: it then
    // lies in that end's socket, whatever the load of the machine.
    bool waitReplies(int p_count, int p_timeoutMs);
    // Sends the reply the peer holds (Fault::Hold); its connection serves
    // nothing else until then.
    void releaseHeldReply();

    std::vector<FifoItem> decodedItems();
    // The items the FIFO ran, in order, each with the contour index the card
    // stood in when it ran it (the value of the last contour item run).
    std::vector<std::pair<int, FifoItem>> ranItems();
    std::vector<uint32_t> fifoWords(); // every FIFO data word after the frame index
    std::vector<int> frameIndexes();
    int queuedItems();
    int fifoState();

    static constexpr int FifoCapacity = 8000;
    // The index of the last FIFO frame taken.
    static constexpr int FifoFrameIndexRegister = 1088;

private:
    void serve();
    void serveConnection(int p_fd);
    void serveDatagrams();
    void transmit(int p_fd, const uint8_t *p_data, size_t p_size, bool p_foreignPort = false);
    // False when the connection is to be closed.
    bool handleFrame(int p_fd, const std::vector<uint8_t> &p_frame);
    std::vector<uint8_t> answer(const Request &p_request, const FaultPlan &p_plan);
    void countReply();
    // False when the peer stops first.
    bool waitForRelease();
    // Until the other end has acknowledged every byte sent on p_fd.
    void waitTakenIn(int p_fd);
    void applyWrite(const Request &p_request);
    void decodeFifo(int p_register, const std::vector<int32_t> &p_words);
    void runFifo();
    void refreshFifoRegisters();

    int m_stride;
    bool m_cardModel;
    int m_port = 0;
    int m_listener = -1;
    bool m_udp = false;
    int m_foreignSocket = -1;      // UDP: a second socket for replies from another port
    sockaddr_in m_udpSender{};     // UDP: where the request being answered came from
    bool m_stopping = false;
    std::thread m_thread;

    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::map<int, int32_t> m_registers;
    std::deque<FaultPlan> m_faults;
    bool m_dropAll = false;
    bool m_deaf = false;
    WriteHook m_writeHook;
    int m_refuseFifoEvery = 0;
    int m_fifoFramesSeen = 0;
    int m_fifoFramesRefused = 0;
    int m_refusedSequence = -1;
    int m_refusedRegister = -1;
    int m_refusedWritesLeft = 0;
    int m_lostReplyRegister = -1;
    int m_lostRepliesLeft = 0;
    int m_runLimit = -1;
    struct FrameFailure
    {
        int frameIndex = 0; // of the frame still to fail; 0 once it has failed
        bool taken = false;
        int indexReadsLeft = 0;
        int frameSequence = -1;
        int readSequence = -1;
    };
    FrameFailure m_frameFailure;
    // Whether the request falls to the frame failure, and how.
    Fault frameFailureOf(const Request &p_request, bool p_fifoFrame);
    std::vector<Request> m_requests;
    // The last request's frame, when the peer took it.
    std::vector<uint8_t> m_takenFrame;
    int m_replies = 0;
    bool m_holdReleased = false;

    std::vector<FifoItem> m_decoded;
    std::vector<uint32_t> m_fifoWords;
    std::vector<int> m_frameIndexes;
    std::deque<FifoItem> m_queue;
    std::vector<std::pair<int, FifoItem>> m_ran;
    int m_fifoState = 0; // 0 idle, 1 armed, 2 stopped, 4 running, 5 halted
    bool m_idleWhileHalted = false;
    bool m_movingWhileHeld = false;
    bool m_paused = false; // halted by the pause command, not by a PLC command
    void refreshRunState();
    int m_divisor = -1;
};
