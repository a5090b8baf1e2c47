/*
 * Turns the text of a template's bindings into calls on components. Parse resolves each item to a
 * node, a component type and a bound operation; Remapped points the nodes at their clones; Invoke
 * looks for the component anew each time, going upward from the node.
 */
#include "engine/scene/Signal.h"

#include <fmt/format.h>

#include "engine/scene/Log.h"

namespace engine {
namespace {

// The first component that knows the operation wins, in the order of the node's list.
const ComponentType* FindTypeWithOperation(const Node& node, std::string_view operation) {
    for (const auto& component : node.OwnedComponents()) {
        if (component->GetComponentType().FindOperation(operation)) {
            return &component->GetComponentType();
        }
    }
    return nullptr;
}

Component* FindAtOrAbove(const Node* node, const ComponentType& type) {
    for (; node; node = node->Parent()) {
        for (const auto& component : node->OwnedComponents()) {
            if (type.Includes(*component)) {
                return component.get();
            }
        }
    }
    return nullptr;
}

} // namespace

void Bindings::Parse(std::string_view text, FieldContext& context) {
    m_bindings.clear();
    for (const std::string_view item : Split(text, ";")) {
        m_bindings.push_back(ParseOne(item, context));
    }
}

Bindings::Binding Bindings::ParseOne(std::string_view text, FieldContext& context) {
    std::string_view argument;
    if (const size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        // For "Wallet.Add(2)" the bracket is at 10 and the size is 13, which leaves 13 - 10 - 2 =
        // 1 character, "2".
        argument = text.substr(open + 1, text.size() - open - 2);
        text = text.substr(0, open);
    }
    // Searched for after the argument is cut off, so that the dot in "(0.5)" is not taken for the
    // separator.
    const size_t dot = text.rfind('.');
    if (dot == std::string_view::npos) {
        throw FieldError(fmt::format("'{}' should be Class.Operation or #id.Operation", text));
    }
    const std::string_view target = text.substr(0, dot);
    const std::string_view name = text.substr(dot + 1);

    const bool namesNode = target.starts_with('#');
    Node& node = namesNode ? context.FindNode(target) : context.CurrentNode();
    const ComponentType* type = namesNode ? FindTypeWithOperation(node, name) : ComponentType::Find(target);
    const Member* operation = type ? type->FindOperation(name) : nullptr;
    if (!operation) {
        throw FieldError(fmt::format("there is no registered operation '{}'", text));
    }
    return {&node, type, operation->bind(argument)};
}

Bindings Bindings::Remapped(const Cloner& cloner) const {
    Bindings copy = *this;
    for (Binding& binding : copy.m_bindings) {
        // Only the node differs between copies; the type and the operation with its argument are
        // kept.
        binding.node = cloner.Remap(binding.node.Get());
    }
    return copy;
}

void Bindings::Invoke() const {
    for (const Binding& binding : m_bindings) {
        // A node that no longer exists gives null here and is passed over in silence. Only a
        // living node without a match is logged.
        if (Component* target = FindAtOrAbove(binding.node, *binding.type)) {
            binding.operation(*target);
        } else if (binding.node) {
            LogError("{} is bound to a {}, but has none above it", binding.node->Path(), binding.type->Name());
        }
    }
}

} // namespace engine
