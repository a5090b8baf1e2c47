#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace engine {

class Object;

/// Thrown when an empty handle is followed.
class EmptyHandleError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A counted reference to the record that tells whether an object still exists. Main thread only.
class Lifeline {
public:
    Lifeline() = default;
    Lifeline(const Lifeline& other) : m_record(other.m_record) {
        if (m_record) {
            ++m_record->references;
        }
    }
    Lifeline(Lifeline&& other) noexcept : m_record(std::exchange(other.m_record, nullptr)) {}
    Lifeline& operator=(Lifeline other) noexcept {
        std::swap(m_record, other.m_record);
        return *this;
    }
    ~Lifeline() {
        if (m_record) {
            Release();
        }
    }

    bool IsAlive() const { return m_record && m_record->isAlive; }

private:
    friend class Object;

    struct Record {
        int references = 1;
        bool isAlive = true;
    };

    void Release();

    Record* m_record = nullptr;
};

/// Anything that handles can refer to and callbacks can belong to: nodes, components, and any other class that
/// derives from it.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    const Lifeline& GetLifeline() const { return m_lifeline; }

private:
    friend class Node;
    friend class Scene;

    /// Empties every handle to this object ahead of its destructor.
    void CutLifeline();

    Lifeline m_lifeline;
};

[[noreturn]] void ThrowEmptyHandle(const std::type_info& handleType);

/// A reference that reads as null once its target is gone. It converts to and from a plain pointer, and `->` and `*`
/// throw when it is empty. T may be an incomplete type wherever a handle is only stored, copied or tested.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : m_target(target), m_lifeline(target ? target->GetLifeline() : Lifeline()) {}
    template <class U>
        requires std::derived_from<U, T>
    Handle(U& target) : Handle(&target) {}
    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Handle(const Handle<U>& other) : Handle(other.Get()) {}

    T* Get() const { return m_lifeline.IsAlive() ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!m_lifeline.IsAlive()) {
            ThrowEmptyHandle(typeid(Handle));
        }
        return m_target;
    }

    /// The target as a U, or empty when it is none.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

private:
    T* m_target = nullptr;
    Lifeline m_lifeline;
};

/// Wraps a callback so that calling it does nothing (and returns a default value) once the owner is gone.
template <class Function>
auto Bind(const Object& owner, Function function) {
    return [lifeline = owner.GetLifeline(), function = std::move(function)]<class... Args>(
               Args&&... args) mutable -> std::invoke_result_t<Function&, Args...> {
        using Result = std::invoke_result_t<Function&, Args...>;
        return lifeline.IsAlive() ? function(std::forward<Args>(args)...) : Result();
    };
}

} // namespace engine
