#pragma once

#include <cstdint>

class BinaryReader;
class BinaryWriter;

/// One unit of the server protocol: a type id, and fields that it writes to a payload and reads back.
class LogicMessage {
public:
    virtual ~LogicMessage() = default;

    /// 0 is not a valid type, and the transport refuses it.
    virtual int32_t MessageType() const { return 0; }
    virtual void Package(BinaryWriter&) const {}
    /// Throws on a payload that is cut or malformed, and keeps the fields read up to there.
    virtual void Unpackage(BinaryReader&) {}
};

class ClientToServerMessage : public LogicMessage {};
