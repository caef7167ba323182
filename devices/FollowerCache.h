#pragma once

#include "devices/FollowerRegisters.h"

#include <QList>

#include <array>
#include <atomic>

// The last good status and parameter blocks of a follower link.  The polling
// thread writes them, any thread reads them without a lock: each word is
// atomic on its own, a block is not.
class CFollowerCache
{
public:
    CFollowerCache();

    int Status(int p_index) const;
    int Param(int p_index) const;
    void SetStatus(int p_index, int p_value);
    // Bit 31 of the run state; the run state and the run command.
    int RunStateFlag() const;
    int *RunState(int p_state[2]) const;
    // Takes the values that follow the reply's function, address and count.
    void TakeStatusReply(const QList<int> &p_reply);
    void TakeParamReply(const QList<int> &p_reply);

private:
    std::array<std::atomic<int>, FollowerRegisters::StatusCount> m_status;
    std::array<std::atomic<int>, FollowerRegisters::ParamCount> m_params;
};
