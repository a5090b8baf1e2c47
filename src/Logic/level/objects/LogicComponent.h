#pragma once

#include <cstdint>

class ChecksumDebugger;
class LogicGameObject;

/// A piece of behaviour that several kinds of object share. It belongs to one object for its whole life.
class LogicComponent {
public:
    explicit LogicComponent(LogicGameObject& owner) : m_owner(owner) {}
    LogicComponent(const LogicComponent&) = delete;
    LogicComponent& operator=(const LogicComponent&) = delete;
    virtual ~LogicComponent() = default;

    LogicGameObject& Owner() const { return m_owner; }

    virtual void Tick() = 0;
    virtual void CalculateChecksumDebugInfo(ChecksumDebugger& /*h*/) const {}
    virtual void CalculateChecksum(int32_t& /*checksum*/) const {}

protected:
    LogicGameObject& m_owner;
};
