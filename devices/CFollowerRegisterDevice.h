#pragma once

#include "devices/IZFDevice.h"

#include <cstdint>
#include <initializer_list>
#include <optional>

class CFollowerCache;

// The follower's register protocol over a link of card frames: the commands
// with their scaling, the status and parameter caches, the register access.
// The links (TCP to a follower on its own controller, UDP to the follower
// inside the card) differ only in how a request travels: exchange().
//
// Scaling: heights, positions and distances in mm go out as micrometres,
// speeds in tenths; conversions truncate toward zero; heights that must not
// fall below 0.3 mm are raised to it first.  A value that is not finite or
// whose word cannot hold it refuses its command: 0, nothing sent.
class CFollowerRegisterDevice : public IZFDevice
{
public:
    using IZFDevice::ReadRegister;
    using IZFDevice::ReadRegisters;

    int WriteFirmwareBlock(int p_byteOffset, const QList<int> &p_bytes) override;
    int GetHardwareVersion() override;
    int UpdateStatus() override;
    int UpdateParams() override;
    int GetStatusValue(int p_bank, int p_index) override;
    int FollowTo(double p_height, double p_speed) override;
    int SendCommand19(int p_a, double p_b, int p_c, int p_d, int p_e) override;
    int SendCommand20(double p_a, double p_b, double p_c, int p_d, int p_e) override;
    int SendCommand17(double p_a, double p_b, double p_c, double p_d, int p_e, double p_f, double p_g,
                      int p_h) override;
    int WriteCurveData(const QList<double> &p_values) override;
    int Jog(double p_distance, double p_speed) override;
    int JogDebug(double p_speed) override;
    int MoveAbs(double p_position, double p_speed) override;
    int MoveRel(double p_speed, double p_height) override;
    int LiftUp(double p_height, double p_speed, double p_followHeight) override;
    int LiftUpAlt(double p_height, double p_speed, double p_followHeight) override;
    int Stop() override;
    int SetMode2(int p_value) override;
    int SetCurveSampling(int p_on, int p_period) override;
    int SetRealTimeMonitor(int p_on) override;
    int GoOrigin() override;
    int GetRunStateFlag() override;
    int *GetRunState(int p_state[2]) override;
    int GetStateCode() override;
    int ReadRegister(int p_address, int &p_value) override;
    int ReadRegisters(int p_address, int p_count, QList<int> &p_values) override;
    int WriteRegister(int p_address, int p_value, int p_wait) override;
    int WriteRegisters(int p_address, const QList<int> &p_values, int p_wait) override;

    // The words of the curve data for the follower: one word per value
    // (value x 10^6) when p_wordPerValue, else two values to a word (value x
    // 1000 in a signed half, the value at an even position in the low half);
    // none when a value has no word.
    static std::optional<QList<int>> EncodeCurveData(const QList<double> &p_values, bool p_wordPerValue);

protected:
    explicit CFollowerRegisterDevice(CFollowerCache &p_cache);

    // One request and its reply on the link: the exchange codes of the card frames.
    virtual int exchange(const QList<int> &p_request, QList<int> &p_reply, int p_wait) = 0;
    // Marks the link as lost in the cached state code.
    void markLinkLost();

private:
    // Refused (0, nothing sent) when a word is missing.
    int command(std::initializer_list<std::optional<int32_t>> p_words);
    int readBlock(int p_address, int p_count, QList<int> &p_reply);

    CFollowerCache &m_cache;
};
