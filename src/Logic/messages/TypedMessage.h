#pragma once

#include <cstdint>

#include "Logic/io/WireForms.h"
#include "Logic/messages/LogicMessage.h"

/// The base of every concrete message. It gives Derived its type id, and both directions of its payload from the one
/// list in its Fields. A message without a payload declares nothing.
template <class Derived, int32_t Type, class Base = LogicMessage>
class TypedMessage : public Base {
public:
    static constexpr int32_t kType = Type;

    int32_t MessageType() const final { return kType; }
    void Package(BinaryWriter& writer) const final { writer(static_cast<const Derived&>(*this)); }
    void Unpackage(BinaryReader& reader) final { reader(static_cast<Derived&>(*this)); }

    void Fields(auto&) {}
};

template <class Derived, int32_t Type>
using TypedRequest = TypedMessage<Derived, Type, ClientToServerMessage>;
