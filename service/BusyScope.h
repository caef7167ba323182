#pragma once

// Clears the re-entry flag of a long command on every way out.
class BusyScope
{
public:
    explicit BusyScope(bool &p_busy) : m_busy(p_busy) { m_busy = true; }
    ~BusyScope() { m_busy = false; }
    BusyScope(const BusyScope &) = delete;
    BusyScope &operator=(const BusyScope &) = delete;

private:
    bool &m_busy;
};
