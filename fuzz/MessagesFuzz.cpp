// A stream of frames, cut, decoded and handed to the client's handlers. The bodies are plain, as anyone who knows the
// shared key can make them.

#include <limits>

#include "FuzzTarget.h"
#include "Logic/LogicCallbacks.h"
#include "Logic/LogicConfig.h"
#include "Logic/LogicLevelListener.h"
#include "Logic/data/Compression.h"
#include "Logic/level/LogicLevel.h"
#include "Logic/level/commands/LogicReplay.h"
#include "Logic/messages/LockstepMessages.h"
#include "Logic/messages/LogicMessageGenerator.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/messages/transport/Frames.h"
#include "Logic/player/LogicHumanPlayer.h"
#include "client_lib/ClientApplication.h"

namespace {

class Host : public LogicCallbacks {
    std::unique_ptr<LogicLevelListener> CreateLevelListener() override {
        return std::make_unique<LogicLevelListener>();
    }
};

ClientApplication& FreshClient() {
    static Host host;
    LogicCallbacks::Instance = &host;
    static ClientApplication client(/*isOfflineMode=*/true, std::string(LogicConfig::DataFolder));
    client.SetLoadedLevel(nullptr);
    client.SetLocalPlayer(nullptr);
    return client;
}

void Append(Input& stream, const LogicMessage& message) {
    std::ranges::copy(GetSendStream(message, std::nullopt), std::back_inserter(stream));
}

Input MakeMatchStream() {
    const auto level = MakeRunningLevels().back();
    LogicMessageFullPlayerUpdate player;
    player.m_playerBinary = MakePlayerRecord();
    LogicMessageLevelData data;
    data.m_levelBinaryCompressed = Compression::Compress(level->SaveSnapshot());
    LogicMessageScheduleCommands commands;
    for (const auto& command : level->RecordedReplay->Commands) {
        commands.Commands.push_back({command, 1});
    }

    Input stream;
    Append(stream, player);
    Append(stream, data);
    Append(stream, commands);
    Append(stream, LogicMessageCheckpoint());
    return stream;
}

void Deliver(ClientApplication& client, std::span<const uint8_t> body) {
    BinaryReader reader(body);
    const auto message = LogicMessageGenerator::createMessageFromType(reader.ReadUInt16());
    if (!message) {
        return;
    }
    try {
        message->Unpackage(reader);
    } catch (const std::exception&) {
        // A cut message is still delivered.
    }
    try {
        client.ReceiveMessage(*message);
        client.Update(0.06f);
    } catch (const std::exception&) {
        // The host logs a handler's failure and goes on with the next message.
    }
}

} // namespace

std::vector<Input> MakeSamples() {
    std::vector<Input> samples = {MakeMatchStream()};
    for (int32_t type = 0; type <= std::numeric_limits<uint16_t>::max(); ++type) {
        if (LogicMessageGenerator::createMessageFromType(type)) {
            // Zeros read as empty lists and texts, which leaves the search one step from each of them.
            BinaryWriter frame;
            const std::array<uint8_t, 96> payload{};
            frame(static_cast<uint16_t>(sizeof(uint16_t) + payload.size()), static_cast<uint16_t>(type), payload);
            samples.push_back(frame.TakeBytes());
        }
    }
    return samples;
}

void Consume(std::span<const uint8_t> input) {
    ClientApplication& client = FreshClient();
    FrameBuffer frames;
    input = input.first(std::min(input.size(), frames.FreeSpace().size()));
    std::ranges::copy(input, frames.FreeSpace().begin());
    frames.OnBytesRead(input.size());
    while (const auto body = frames.CheckForCompleteMessage()) {
        Deliver(client, *body);
    }
}
