// Replays, with their commands pressed into the first second so that every one is run.

#include "FuzzTarget.h"
#include "Logic/LogicLevelListener.h"
#include "Logic/io/BinaryReader.h"
#include "Logic/io/BinaryWriter.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicCommand.h"
#include "Logic/level/commands/LogicReplay.h"
#include "Logic/math/LogicTime.h"

std::vector<Input> MakeSamples() {
    std::vector<Input> samples;
    for (const auto& level : MakeRunningLevels()) {
        // Begun in mid-fight, the ships have the hydrogen to obey.
        level->RecordedReplay->LevelInitialStatus = level->SaveSnapshot();
        BinaryWriter writer;
        level->RecordedReplay->Save(writer);
        samples.push_back(writer.TakeBytes());
    }
    return samples;
}

void Consume(std::span<const uint8_t> input) {
    BinaryReader reader(input);
    LogicReplay replay;
    replay.Load(reader);

    LogicLevelListener listener;
    LogicLevel level(replay.LevelID, listener);
    level.LoadFromFB(replay.LevelInitialStatus);
    for (const auto& command : replay.Commands) {
        level.CommandManager.ScheduleCommand(command, 1 + command->Replay_TickExecutedOn % LogicTime::TicksPerSecond);
    }
    Exercise(level);
}
