#pragma once

#include <csignal>

#include <sys/resource.h>

/// While it lives, this process can write no more than the first few bytes of any file.
class FullDisk {
public:
    /// The handler runs in the middle of each write that meets the limit.
    explicit FullDisk(void (*onFull)(int) = SIG_IGN) : m_usualHandler(std::signal(SIGXFSZ, onFull)) {
        getrlimit(RLIMIT_FSIZE, &m_usualLimit);
        const rlimit tight{.rlim_cur = 4, .rlim_max = m_usualLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_usualLimit);
        std::signal(SIGXFSZ, m_usualHandler);
    }

private:
    void (*m_usualHandler)(int);
    rlimit m_usualLimit{};
};
