#pragma once

#include <csignal>

#include <sys/resource.h>

// Lets the process write no file beyond the given size while it lives, as a
// full disk would: a write past the limit fails (EFBIG) instead of raising
// SIGXFSZ.  The former limit and signal handling come back at the end.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t p_bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_former);
        m_formerHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = m_former;
        limited.rlim_cur = p_bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_former);
        std::signal(SIGXFSZ, m_formerHandler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_former{};
    void (*m_formerHandler)(int) = SIG_DFL;
};
