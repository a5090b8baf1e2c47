#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "Logic/data/CsvHashes.h"
#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/ConnectionMessages.h"
#include "local_server/net/Network.h"

struct Services;

/// Decides who may log in as whom, brings a client's tables up to date, and moves accounts between devices.
class Accounts {
public:
    /// Who has logged in, with the password of which device.
    struct Login {
        int64_t PlayerId = 0;
        int64_t PasswordId = 0;
    };

    explicit Accounts(Services& services) : m_services(services) {}

    void TestCompatibility(ConnectionId connection, const LogicMessageTestServerCompatibility& request);
    void SendTables(ConnectionId connection, const LogicMessageRequestCsv& request);

    /// Both answer the request, and say who has logged in if it succeeded.
    std::optional<Login> LogIn(ConnectionId connection, const LogicMessageRequestLogin& request);
    std::optional<Login> Create(ConnectionId connection, const LogicMessageRequestNewAccount& request);
    /// A newcomer's client keeps the connection alive from the intro to the first level, except while the game is
    /// paused, which lasts at most as long as the game goes on without a reload.
    static std::chrono::milliseconds LongestSilenceOfANewcomer();

    /// The id is an unproved claim. It is only remembered, so that the client need not report it again.
    void BindGameServicesId(int64_t playerId, const LogicMessageBindGooglePlayId& request);
    /// The device that asks for a code is seen, so that the move keeps its password however many moves came before.
    void IssueLinkCode(int64_t playerId, const LogicMessageRequestNewLinkCode& request);
    void RedeemLinkCode(int64_t playerId, const LogicMessageLinkToDeviceWithCode& request);

private:
    static OrderedMap<int32_t, LogicMessageCsvFile> ReadTableFiles(const CsvHashes& hashes);

    /// Turns away a client that plays by other rules.
    template <class Request>
    bool CheckRules(ConnectionId connection, const Request& request);
    void SendFailure(ConnectionId connection, uint8_t code);
    void SendSuccess(ConnectionId connection, int64_t playerId, const Guid& password, bool isNew);
    LogicAccount Describe(int64_t playerId, const Guid& password);

    Services& m_services;
    CsvHashes m_hashes;
    /// By name hash. Read at the start, so that they stay the ones the server plays by while the files are edited.
    OrderedMap<int32_t, LogicMessageCsvFile> m_tableFiles = ReadTableFiles(m_hashes);
};
