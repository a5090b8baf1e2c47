#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>

#include "Logic/math/LogicRandom.h"
#include "Logic/math/LogicTime.h"
#include "local_server/net/Sessions.h"
#include "local_server/player/Players.h"
#include "local_server/store/Store.h"

/// What every part of the server works with.
struct Services {
    Services(Network& network, const std::filesystem::path& dataFolder, int32_t seed)
        : store(dataFolder), sessions(network), rng(seed) {}

    int32_t NewSeed() { return rng.Next(std::numeric_limits<int32_t>::max()); }

    Store store;
    Sessions sessions;
    Players players{store, sessions};
    LogicRandom rng;
    /// When the request in hand came in: a pass of the loop may serve it a while later.
    LogicTime::DateTime requestArrival{};
};
