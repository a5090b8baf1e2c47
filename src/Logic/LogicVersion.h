#pragma once

#include <cstdint>

/// The version reported to the server. The host may override it at start.
class LogicVersion {
public:
    LogicVersion() = delete;

    static inline int32_t MAJOR = 0;
    static inline int32_t MINOR = 435;
    static inline int32_t ClientRevision = 0;
};
