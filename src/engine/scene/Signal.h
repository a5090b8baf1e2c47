#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Fields.h"

namespace engine {

/// Operations that a template has bound by name, separated by semicolons. "Class.Operation" goes to the nearest
/// component of that class on the node or above it, and "#id.Operation" to a component of that node. An operation that
/// takes an argument is written "Class.Operation(2)".
class Bindings {
public:
    void Parse(std::string_view text, FieldContext& context);
    Bindings Remapped(const Cloner& cloner) const;
    void Invoke() const;

private:
    struct Binding {
        Handle<Node> node;
        /// Looked for upward from the node when the binding is invoked, since it may lie outside the template.
        const ComponentType* type = nullptr;
        BoundOperation operation;
    };

    static Binding ParseOne(std::string_view text, FieldContext& context);

    std::vector<Binding> m_bindings;
};

/// Something that happens to a component, such as a click. Invoking it runs the operations that the template has bound
/// and then the listeners that code has added, each only as long as its owner exists.
template <class... Args>
class Signal {
public:
    /// The listener is a function or a method of the owner, and takes either the signal's arguments or none.
    template <class Owner, class Function>
    void Add(Owner* owner, Function function) {
        std::erase_if(m_listeners, [](const Listener& listener) { return !listener.owner.IsAlive(); });
        m_listeners.push_back({owner->GetLifeline(), [=]([[maybe_unused]] Args... args) mutable {
                                   if constexpr (!std::is_member_function_pointer_v<Function>) {
                                       Notify(function, args...);
                                   } else if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
                                       (owner->*function)(args...);
                                   } else {
                                       (owner->*function)();
                                   }
                               }});
    }

    void Invoke(Args... args) const {
        // A copy, because a listener may add or remove listeners.
        const std::vector<Listener> listeners = m_listeners;
        m_bindings.Invoke();
        for (const Listener& listener : listeners) {
            if (listener.owner.IsAlive()) {
                listener.function(args...);
            }
        }
    }

private:
    friend struct FieldCodec<Signal>;

    struct Listener {
        Lifeline owner;
        std::function<void(Args...)> function;
    };

    template <class Function>
    static void Notify(Function& function, [[maybe_unused]] Args... args) {
        if constexpr (std::is_invocable_v<Function&, Args...>) {
            function(args...);
        } else {
            function();
        }
    }

    Bindings m_bindings;
    std::vector<Listener> m_listeners;
};

template <class... Args>
struct FieldCodec<Signal<Args...>> {
    static void Parse(std::string_view text, Signal<Args...>& signal, FieldContext& context) {
        signal.m_bindings.Parse(text, context);
    }
    static void Copy(const Signal<Args...>& from, Signal<Args...>& to, const Cloner& cloner) {
        to.m_bindings = from.m_bindings.Remapped(cloner);
    }
};

} // namespace engine
