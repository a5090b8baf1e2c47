/*
 * Keeps one entry per component class, found by C++ type or by registered name, and looks up
 * fields and operations in it. Register and Of both go through Entry, which makes a missing entry.
 * Inherited members are gathered once, when Of first meets an instance of the class, so its bases
 * must be registered by then.
 */
#include "engine/scene/ComponentType.h"

#include <cctype>
#include <cstdlib>
#include <map>
#include <typeindex>
#include <unordered_map>

#include <cxxabi.h>

#include "engine/scene/Component.h"

namespace engine {
namespace {

struct Registry {
    /// In the order of their indices.
    std::vector<std::unique_ptr<ComponentType>> types;
    std::unordered_map<std::type_index, ComponentType*> byClass;
    // The keys are views, so the text of a registered name must live as long as the registry.
    std::map<std::string_view, const ComponentType*> byName;
};

// A static inside a function is built on the first call, so registrations that run during static
// initialisation find it ready in whatever order they come.
Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

// "m_Speed" matches "speed", but "maxspeed" does not match "maxSpeed", because only the first
// letter's case is ignored.
bool IsSameMemberName(std::string_view declared, std::string_view written) {
    for (std::string_view* name : {&declared, &written}) {
        if (name->starts_with("m_")) {
            name->remove_prefix(2);
        }
    }
    const auto lower = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
    return !written.empty() && lower(declared[0]) == lower(written[0]) && declared.substr(1) == written.substr(1);
}

} // namespace

std::string ReadableName(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence the free; on failure it is null and the
    // raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

ComponentType& ComponentType::Entry(const std::type_info& type) {
    Registry& registry = TheRegistry();
    ComponentType*& entry = registry.byClass[type];
    if (!entry) {
        entry = registry.types.emplace_back(std::make_unique<ComponentType>()).get();
        entry->m_index = registry.types.size() - 1;
        entry->m_name = ReadableName(type);
    }
    return *entry;
}

bool ComponentType::Register(const std::type_info& type, Description description) {
    ComponentType& entry = Entry(type);
    if (!TheRegistry().byName.emplace(description.name, &entry).second) {
        throw std::logic_error("two components are registered as " + std::string(description.name));
    }
    entry.m_name = description.name;
    // Copied before the description is moved away. This list grows by the inherited members, while
    // the description keeps only the class's own.
    entry.m_allMembers = description.members;
    entry.m_description = std::move(description);
    return true;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto& byName = TheRegistry().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const ComponentType& ComponentType::Of(const Component& component) {
    ComponentType& type = Entry(typeid(component));
    // C++ cannot list a class's bases, but an instance can be asked what it is.
    if (!std::exchange(type.m_hasInherited, true)) {
        for (const auto& base : TheRegistry().types) {
            if (base.get() != &type && base->Includes(component)) {
                // Takes the base's own list rather than its m_allMembers: a grandparent passes the
                // test above by itself, and its members would otherwise be added twice.
                const std::vector<Member>& inherited = base->m_description.members;
                type.m_allMembers.insert(type.m_allMembers.end(), inherited.begin(), inherited.end());
            }
        }
    }
    return type;
}

std::unique_ptr<Component> ComponentType::Create() const {
    return m_description.create();
}

bool ComponentType::Includes(const Component& component) const {
    return m_description.isInstance && m_description.isInstance(component);
}

const Member* ComponentType::FindField(std::string_view name) const {
    return FindMember(name, true);
}

const Member* ComponentType::FindOperation(std::string_view name) const {
    return FindMember(name, false);
}

const Member* ComponentType::FindMember(std::string_view name, bool isField) const {
    // The class's own members come first, so they win over inherited ones of the same name.
    for (const Member& member : m_allMembers) {
        if (member.IsField() == isField && IsSameMemberName(member.name, name)) {
            return &member;
        }
    }
    // Before the first instance the inherited members are still absent, so a temporary one is made
    // for Of to collect them. That sets the flag, which ends the recursion, and the result points
    // into the registry, not into the temporary.
    return !m_hasInherited && CanCreate() ? Of(*Create()).FindMember(name, isField) : nullptr;
}

} // namespace engine
