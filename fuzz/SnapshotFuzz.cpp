// Level snapshots, loaded and ticked.

#include "FuzzTarget.h"
#include "Logic/LogicLevelListener.h"
#include "Logic/level/LogicLevel.h"

std::vector<Input> MakeSamples() {
    std::vector<Input> samples;
    for (const auto& level : MakeRunningLevels()) {
        samples.push_back(level->SaveSnapshot());
    }
    return samples;
}

void Consume(std::span<const uint8_t> input) {
    LogicLevelListener listener;
    LogicLevel level(1, listener);
    level.LoadFromFB(input);
    Exercise(level);
}
