#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Logic/messages/TypedMessage.h"

/// The base of the messages between an operator's tool and the server. The client neither sends nor handles them.
class AdminMessage : public LogicMessage {};

template <class Derived, int32_t Type>
using TypedAdminMessage = TypedMessage<Derived, Type, AdminMessage>;

namespace wire {

/// Names with their values. Lists of different lengths are written as no pairs at all.
struct NamedValues {
    std::vector<std::string>& Names;
    std::vector<std::string>& Values;

    void Package(BinaryWriter& writer) const {
        if (Names.size() == Values.size()) {
            writer(Pairs{Names, Values});
        } else {
            writer.WriteInt32(0);
        }
    }

    void Unpackage(BinaryReader& reader) { reader(Pairs{Names, Values}); }
};

} // namespace wire

// Requests to the server

class AdminMessageRequestAuthenticate : public TypedAdminMessage<AdminMessageRequestAuthenticate, 30000> {
public:
    std::string username;
    std::string password;
    std::string ip;

    void Fields(auto& stream) { stream(username, password, ip); }
};

class AdminMessagePlayerCommand : public TypedAdminMessage<AdminMessagePlayerCommand, 30001> {
public:
    int64_t accountId = 0;
    std::string cmd;

    void Fields(auto& stream) { stream(accountId, cmd); }
};

class AdminMessageSetMaintenanceMode : public TypedAdminMessage<AdminMessageSetMaintenanceMode, 30002> {
public:
    bool maintenanceMode = true;

    void Fields(auto& stream) { stream(maintenanceMode); }
};

class AdminMessageRequestServerStatus : public TypedAdminMessage<AdminMessageRequestServerStatus, 30003> {};

class AdminMessageSetPlayerBinary : public TypedAdminMessage<AdminMessageSetPlayerBinary, 30006> {
public:
    int64_t PlayerId = 0;
    /// A player record, to replace the stored one.
    std::vector<uint8_t> NewPlayerData;

    void Fields(auto& stream) { stream(PlayerId, NewPlayerData); }
};

class AdminMessageSendCustomInboxMessage : public TypedAdminMessage<AdminMessageSendCustomInboxMessage, 30008> {
public:
    int64_t PlayerId = 0;
    std::string MessageText;

    void Fields(auto& stream) { stream(PlayerId, MessageText); }
};

class AdminMessageStartGracefulShutdown : public TypedAdminMessage<AdminMessageStartGracefulShutdown, 30009> {};

class AdminMessagerAllianceCommand : public TypedAdminMessage<AdminMessagerAllianceCommand, 30011> {
public:
    int64_t AllianceId = 0;
    std::string cmd;

    void Fields(auto& stream) { stream(AllianceId, cmd); }
};

class AdminMessageSetLiveParamValue : public TypedAdminMessage<AdminMessageSetLiveParamValue, 30013> {
public:
    std::string ParamName;
    std::string ParamValue;

    void Fields(auto& stream) { stream(ParamName, ParamValue); }
};

class AdminMessageRequestLiveParams : public TypedAdminMessage<AdminMessageRequestLiveParams, 30014> {};

class AdminMessageRequestClientGlobals : public TypedAdminMessage<AdminMessageRequestClientGlobals, 30015> {};

class AdminMessageSetClientGlobalValue : public TypedAdminMessage<AdminMessageSetClientGlobalValue, 30016> {
public:
    std::string ParamName;
    std::string ParamValue;

    void Fields(auto& stream) { stream(ParamName, ParamValue); }
};

// Its answers

class AdminMessageTextResponse : public TypedAdminMessage<AdminMessageTextResponse, 40000> {
public:
    std::string response;
    int32_t type = 0;

    void Fields(auto& stream) { stream(response, type); }
};

class AdminMessageAuthenticateSuccess : public TypedAdminMessage<AdminMessageAuthenticateSuccess, 40001> {
public:
    std::string username;

    void Fields(auto& stream) { stream(username); }
};

class AdminMessageServerStatusResponse : public TypedAdminMessage<AdminMessageServerStatusResponse, 40002> {
public:
    bool MaintenanceMode = false;

    void Fields(auto& stream) { stream(MaintenanceMode); }
};

class AdminMessageLiveParamsResponse : public TypedAdminMessage<AdminMessageLiveParamsResponse, 40004> {
public:
    std::vector<std::string> LiveParamNames;
    std::vector<std::string> LiveParamValues;

    void Fields(auto& stream) { stream(wire::NamedValues{LiveParamNames, LiveParamValues}); }
};

class AdminMessageLogicVersion : public TypedAdminMessage<AdminMessageLogicVersion, 40005> {
public:
    int32_t Major = 0;
    int32_t Minor = 0;

    void Fields(auto& stream) { stream(Major, Minor); }
};

class AdminMessageClientGlobalsResponse : public TypedAdminMessage<AdminMessageClientGlobalsResponse, 40006> {
public:
    std::vector<std::string> GlobalsNames;
    std::vector<std::string> GlobalsValues;

    void Fields(auto& stream) { stream(wire::NamedValues{GlobalsNames, GlobalsValues}); }
};
