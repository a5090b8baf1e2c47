/*
 * Copies node subtrees and holds the plain helpers of the field templates. A copy takes two passes
 * over one Cloner: the first builds the nodes and components and records each pair, the second
 * fills in the fields.
 */
#include "engine/scene/Fields.h"

#include <fmt/format.h>

namespace engine {

std::unique_ptr<Node> Cloner::Copy(const Node& original) {
    Cloner cloner;
    std::unique_ptr<Node> copy = cloner.CopyStructure(original);
    // Must wait until the whole structure exists: a field may refer to a node or component further
    // on in the subtree, and Remap would leave an unrecorded one pointing at the original.
    cloner.CopyFields();
    return copy;
}

std::unique_ptr<Node> Cloner::CopyStructure(const Node& original) {
    std::unique_ptr<Node> copy(new Node);
    copy->CopySettings(original);
    m_copies.emplace(&original, copy.get());
    for (const auto& component : original.OwnedComponents()) {
        // A component whose class cannot be created is left out of the copy, and references to it
        // keep pointing at the original.
        if (const ComponentType& type = component->GetComponentType(); type.CanCreate()) {
            Component& twin = copy->Attach(type.Create());
            twin.SetEnabled(component->IsEnabled());
            m_copies.emplace(component.get(), &twin);
            m_components.emplace_back(component.get(), &twin);
        }
    }
    for (const auto& child : original.OwnedChildren()) {
        copy->Adopt(CopyStructure(*child));
    }
    return copy;
}

void Cloner::CopyFields() const {
    for (const auto& [original, twin] : m_components) {
        for (const Member& member : original->GetComponentType().Members()) {
            if (member.IsField()) {
                member.valueType->copy(member.locate(*original), member.locate(*twin), *this);
            }
        }
    }
}

void ThrowMissingComponent(std::string_view reference, const std::type_info& type) {
    throw FieldError(fmt::format("'{}' has no {}", reference, ReadableName(type)));
}

// One semicolon is enough to keep blanks inside items: "1 2" is two items, but "1 2;" is one, as
// the empty rest is dropped.
std::vector<std::string_view> SplitList(std::string_view text) {
    return text.find(';') == std::string_view::npos ? Split(text) : Split(text, ";");
}

void detail::RequireNoArgument(std::string_view argument) {
    if (!argument.empty()) {
        throw FieldError("the operation takes no argument");
    }
}

} // namespace engine
