/*
 * Gives each test a running server and lets its players talk to it over the protocol, with no
 * client process between. A test joins a player on a new account and sends requests through Ask,
 * which boils the server's answer down to one string to compare. The logic tables must be loaded
 * by then, as Ask looks up the text of a refusal in them.
 */
#pragma once

#include <string>

#include <gmock/gmock.h>

#include "Logic/data/LogicDataTables.h"
#include "Logic/messages/PlayerMessages.h"
#include "Logic/save/SaveRecordObjects_generated.h"
#include "support/network/ProtocolPlayer.h"
#include "support/network/Requests.h"
#include "support/network/ServerProcess.h"

/// A running server, and players who speak to it directly.
class ServerFixture : public testing::Test {
protected:
    using Record = LogicHumanPlayerSaveDataT;

    ServerFixture() { Server.Start(); }
    // A server that fails to stop fails the test, and the exception does not leave the destructor,
    // which would end the whole program.
    ~ServerFixture() override { EXPECT_NO_THROW(Server.Stop()); }

    static const LogicDataTables& Tables() { return *LogicDataTables::Instance; }

    ProtocolPlayer Join(const std::string& name, Progress progress = Progress::Graduate,
                        const ServerProcess::PlayerEdit& edit = {}) {
        return {Server, Server.AddAccount(name, progress, edit)};
    }

    /// The key of the server's refusal, or nothing if it obliged. The inbox then holds the other answers alone.
    static std::string Ask(ProtocolPlayer& player, const LogicMessage& request) {
        // Syncing before clearing drops late answers to earlier requests, which could otherwise
        // pass for answers to this one.
        player.Sync();
        player.Inbox.clear();
        player.Request(request);
        for (const auto& answer : player.Inbox) {
            const auto* info = dynamic_cast<const LogicMessageSimpleInfo*>(answer.get());
            if (info && info->IsError && info->SimpleInfoType == SimpleInfoType::CustomTID) {
                EXPECT_NE(Tables().GetLocString(info->TID), "") << info->TID;
                EXPECT_EQ(info->RefusedRequest, request.MessageType()) << info->TID;
                return info->TID;
            }
        }
        return "";
    }

    template <class Request, class... Values>
    static std::string Ask(ProtocolPlayer& player, Values... values) {
        return Ask(player, RequestOf<Request>(std::move(values)...));
    }

    static constexpr const char* kDone = "";
    static constexpr const char* kRefused = "TID_SERVER_REFUSED";

    ServerProcess Server;
};
