#pragma once

#include <functional>

class ChildProcess;

/// The server's processor time for one exchange, in milliseconds, on average over as many exchanges as it takes to
/// measure a quarter of a second of it, but no more than `mostRepeats` of them and no longer than 20 s.
double ServerCostMs(const ChildProcess& server, const std::function<void()>& exchange, int mostRepeats);
