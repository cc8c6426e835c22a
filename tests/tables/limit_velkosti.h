#pragma once

#include <csignal>
#include <sys/resource.h>

namespace fumora::test {

// While it lives, files of this process cannot grow beyond the limit: writes
// past it fail with EFBIG instead of raising SIGXFSZ. Works for root too,
// unlike a read-only folder.
class LimitVelkosti
{
public:
    explicit LimitVelkosti(rlim_t bajty)
    {
        getrlimit(RLIMIT_FSIZE, &m_povodny);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit novy = m_povodny;
        novy.rlim_cur = bajty;
        setrlimit(RLIMIT_FSIZE, &novy);
    }
    ~LimitVelkosti()
    {
        setrlimit(RLIMIT_FSIZE, &m_povodny);
        std::signal(SIGXFSZ, m_signal);
    }
    LimitVelkosti(const LimitVelkosti &) = delete;
    LimitVelkosti &operator=(const LimitVelkosti &) = delete;

private:
    rlimit m_povodny{};
    void (*m_signal)(int) = nullptr;
};

} // namespace fumora::test
