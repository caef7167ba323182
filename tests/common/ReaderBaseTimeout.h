#pragma once

#include "geometry/ShapeReaderProcess.h"

// The time-out of shape reads that give none of their own, for the object's
// life (0 keeps it): shorter, for a read on which the reader loops; longer,
// for a large input whose read must end in the reader's own answer however
// loaded the machine, not in the program's time-out.
class ReaderBaseTimeout
{
public:
    explicit ReaderBaseTimeout(int p_timeoutMs)
        : m_before(p_timeoutMs > 0 ? CShapeReaderProcess::SetBaseTimeoutMs(p_timeoutMs) : 0)
    {}
    ~ReaderBaseTimeout()
    {
        if (m_before > 0)
            CShapeReaderProcess::SetBaseTimeoutMs(m_before);
    }
    ReaderBaseTimeout(const ReaderBaseTimeout &) = delete;
    ReaderBaseTimeout &operator=(const ReaderBaseTimeout &) = delete;

private:
    int m_before;
};
