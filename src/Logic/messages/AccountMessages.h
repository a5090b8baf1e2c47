/*
 * Defines the messages that tie an account to a platform identity or, through a short-lived code,
 * to another device. Each class passes its own type and message number to its base, and those with
 * data list their members in Fields for the stream to process. The order in that list is part of
 * the message format, so both ends must change together. Numbers from 10000 are requests, and
 * those from 20000 are the messages built on TypedMessage.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Logic/messages/LogicAccount.h"
#include "Logic/messages/TypedMessage.h"

// Binding an account to a platform identity or to another device.

class LogicMessageUpdateDevicePushNotificationToken
    : public TypedRequest<LogicMessageUpdateDevicePushNotificationToken, 10025> {
public:
    std::string token;

    void Fields(auto& stream) { stream(token); }
};

class LogicMessageBindGooglePlayId : public TypedRequest<LogicMessageBindGooglePlayId, 10055> {
public:
    std::string GooglePlayId;
    std::string GooglePlayName;
    // Goes along with the request only; the success message returns just the id.
    std::string ServerAuthCode;

    void Fields(auto& stream) { stream(GooglePlayId, GooglePlayName, ServerAuthCode); }
};

class LogicMessageGooglePlayIdBoundSuccessfully
    : public TypedMessage<LogicMessageGooglePlayIdBoundSuccessfully, 20030> {
public:
    std::string GooglePlayId;

    void Fields(auto& stream) { stream(GooglePlayId); }
};

class LogicMessageBindGameCenterId : public TypedRequest<LogicMessageBindGameCenterId, 10046> {
public:
    std::string GameCenterId;
    std::string GameCenterName;

    void Fields(auto& stream) { stream(GameCenterId, GameCenterName); }
};

class LogicMessageGameCenterIdBoundSuccessfully
    : public TypedMessage<LogicMessageGameCenterIdBoundSuccessfully, 20025> {
public:
    std::string GameCenterId;

    void Fields(auto& stream) { stream(GameCenterId); }
};

// Has no data of its own, so the message number says everything.
class LogicMessageUnbindSteam : public TypedRequest<LogicMessageUnbindSteam, 10085> {};

/// The identity or link code belongs to another account, which the player may switch to.
class LogicMessageFoundOtherBoundAccount : public TypedMessage<LogicMessageFoundOtherBoundAccount, 20024> {
public:
    /// Set only when it was read whole.
    std::optional<LogicAccount> OtherAccountInfo;
    // Name and XP travel beside the account, so they have values even when OtherAccountInfo is
    // empty.
    std::string OtherAccountName;
    int32_t OtherAccountXP = 0;

    void Fields(auto& stream) { stream(wire::Whole{OtherAccountInfo}, OtherAccountName, OtherAccountXP); }
};

class LogicMessageRequestNewLinkCode : public TypedRequest<LogicMessageRequestNewLinkCode, 10059> {
public:
    // Stays -1 unless the sender sets it.
    int32_t Platform = -1;

    void Fields(auto& stream) { stream(Platform); }
};

class LogicMessageNotifyClientOfLinkCode : public TypedMessage<LogicMessageNotifyClientOfLinkCode, 20031> {
public:
    std::string Code;
    // A remaining span rather than a timestamp, so the receiver can count down without a clock
    // that matches the sender's.
    int32_t NumSecondsRemaining = 0;

    void Fields(auto& stream) { stream(Code, NumSecondsRemaining); }
};

class LogicMessageLinkToDeviceWithCode : public TypedRequest<LogicMessageLinkToDeviceWithCode, 10058> {
public:
    std::string Code;

    void Fields(auto& stream) { stream(Code); }
};
