#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {

class Cloner;
class Component;
class FieldContext;

/// The name of a class as it is written in the source.
std::string ReadableName(const std::type_info& type);

/// What templates, cloning and clips can do with a value of one type.
struct ValueType {
    void (*parse)(std::string_view text, void* value, FieldContext& context);
    void (*copy)(const void* from, void* to, const Cloner& cloner);
    /// Sets the value from the numbers of a clip; null for types that clips cannot drive.
    void (*setNumbers)(void* value, std::span<const float> numbers);
    /// The reverse of setNumbers, for a value written as text.
    std::vector<float> (*parseNumbers)(std::string_view text);
};

/// Calls a component's member function with an argument that is already known.
using BoundOperation = std::function<void(Component&)>;

/// A name by which templates reach into a component: either a field or an operation.
struct Member {
    std::string_view name;
    const ValueType* valueType = nullptr;
    void* (*locate)(Component&) = nullptr;
    /// For an operation: reads the argument, which is empty for one that takes none.
    BoundOperation (*bind)(std::string_view argument) = nullptr;

    bool IsField() const { return valueType != nullptr; }
};

/// What the engine knows of one component class. ENGINE_COMPONENT makes these.
class ComponentType {
public:
    struct Description {
        std::string_view name;
        bool isElement = false;
        /// Null for an abstract class.
        std::unique_ptr<Component> (*create)() = nullptr;
        bool (*isInstance)(const Component&) = nullptr;
        std::vector<Member> members;
    };

    static bool Register(const std::type_info& type, Description description);
    /// Null when no class of that name is registered.
    static const ComponentType* Find(std::string_view name);
    /// Also serves classes that were never registered, which templates cannot name and cloning leaves out.
    static const ComponentType& Of(const Component& component);

    std::string_view Name() const { return m_name; }
    size_t Index() const { return m_index; }
    bool IsElement() const { return m_description.isElement; }
    bool CanCreate() const { return m_description.create != nullptr; }
    std::unique_ptr<Component> Create() const;
    /// Whether the component is of this class or of one derived from it.
    bool Includes(const Component& component) const;

    /// Those of the base classes too. Complete once the class has had an instance on a node.
    const std::vector<Member>& Members() const { return m_allMembers; }
    /// The first letter's case and a leading "m_" do not count.
    const Member* FindField(std::string_view name) const;
    const Member* FindOperation(std::string_view name) const;

private:
    static ComponentType& Entry(const std::type_info& type);
    const Member* FindMember(std::string_view name, bool isField) const;

    std::string m_name;
    size_t m_index = 0;
    Description m_description;
    std::vector<Member> m_allMembers;
    bool m_hasInherited = false;
};

} // namespace engine
