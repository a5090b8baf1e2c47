#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/FieldText.h"

namespace engine {

/// What a field can ask of the template that is being loaded.
class FieldContext {
public:
    /// The node named by "#id", "#id.innerId" (inside an include), or "." (the field's own node).
    virtual Node& FindNode(std::string_view reference) = 0;
    /// The node whose field is being read.
    virtual Node& CurrentNode() = 0;
    /// Records a reference that is only followed later, so that CheckTemplates can verify it.
    virtual void NoteTemplate(std::string_view path) = 0;
    virtual void NoteTextKey(std::string_view key) = 0;

protected:
    ~FieldContext() = default;
};

/// Copies a subtree, and knows which copy stands for which original.
class Cloner {
public:
    /// The copy belongs to no scene yet, and none of its hooks have run.
    static std::unique_ptr<Node> Copy(const Node& original);

    /// The copy of a node or component inside the subtree; anything else stands for itself.
    template <class T>
    T* Remap(T* original) const {
        const auto found = m_copies.find(original);
        return found == m_copies.end() ? original : static_cast<T*>(found->second);
    }

private:
    std::unique_ptr<Node> CopyStructure(const Node& original);
    void CopyFields() const;

    std::unordered_map<const Object*, Object*> m_copies;
    std::vector<std::pair<Component*, Component*>> m_components;
};

/// Reads and copies fields of one type. The general case serves every type that has a ParseField.
template <class T>
struct FieldCodec {
    static void Parse(std::string_view text, T& value, FieldContext& context) {
        if constexpr (requires { ParseField(text, value, context); }) {
            ParseField(text, value, context);
        } else {
            static_assert(
                requires { ParseField(text, value); }, "This type cannot be a template field");
            ParseField(text, value);
        }
    }
    static void Copy(const T& from, T& to, const Cloner&) { to = from; }
};

[[noreturn]] void ThrowMissingComponent(std::string_view reference, const std::type_info& type);

template <class T>
struct FieldCodec<Handle<T>> {
    static void Parse(std::string_view text, Handle<T>& value, FieldContext& context) {
        if (text.empty()) {
            value = nullptr;
        } else if constexpr (std::is_same_v<T, Node>) {
            value = &context.FindNode(text);
        } else if (value = context.FindNode(text).template Get<T>(); !value) {
            ThrowMissingComponent(text, typeid(T));
        }
    }
    static void Copy(const Handle<T>& from, Handle<T>& to, const Cloner& cloner) { to = cloner.Remap(from.Get()); }
};

/// The items of a list: separated by semicolons where there are any, else by blanks.
std::vector<std::string_view> SplitList(std::string_view text);

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Parse(std::string_view text, std::vector<T>& values, FieldContext& context) {
        values.clear();
        for (const std::string_view item : SplitList(text)) {
            FieldCodec<T>::Parse(item, values.emplace_back(), context);
        }
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const Cloner& cloner) {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) {
            FieldCodec<T>::Copy(from[i], to[i], cloner);
        }
    }
};

namespace detail {

template <class T>
constexpr bool kIsNumeric = std::is_arithmetic_v<T> || std::is_same_v<T, Vec2> || std::is_same_v<T, Color>;

template <class T>
void SetNumbers(void* value, std::span<const float> numbers) {
    if constexpr (std::is_same_v<T, Color>) {
        *static_cast<T*>(value) = {numbers[0], numbers[1], numbers[2], numbers[3]};
    } else if constexpr (std::is_same_v<T, Vec2>) {
        *static_cast<T*>(value) = {numbers[0], numbers[1]};
    } else if constexpr (std::is_same_v<T, bool>) {
        *static_cast<T*>(value) = numbers[0] != 0;
    } else {
        *static_cast<T*>(value) = static_cast<T>(numbers[0]);
    }
}

template <class T>
std::vector<float> ParseAsNumbers(std::string_view text) {
    T value{};
    ParseField(text, value);
    if constexpr (std::is_same_v<T, Color>) {
        return {value.r, value.g, value.b, value.a};
    } else if constexpr (std::is_same_v<T, Vec2>) {
        return {value.x, value.y};
    } else {
        return {static_cast<float>(value)};
    }
}

template <class T>
constexpr ValueType MakeValueType() {
    ValueType type{};
    type.parse = [](std::string_view text, void* value, FieldContext& context) {
        FieldCodec<T>::Parse(text, *static_cast<T*>(value), context);
    };
    type.copy = [](const void* from, void* to, const Cloner& cloner) {
        FieldCodec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), cloner);
    };
    if constexpr (kIsNumeric<T>) {
        type.setNumbers = SetNumbers<T>;
        type.parseNumbers = ParseAsNumbers<T>;
    }
    return type;
}

template <class T>
inline constexpr ValueType kValueType = MakeValueType<T>();

void RequireNoArgument(std::string_view argument);

template <class Result, class Class, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (Class::*)(Argument));

template <class Owner, auto kMethod>
BoundOperation BindOperation(std::string_view argument) {
    if constexpr (std::is_invocable_v<decltype(kMethod), Owner&>) {
        RequireNoArgument(argument);
        return [](Component& target) { (static_cast<Owner&>(target).*kMethod)(); };
    } else if constexpr (std::is_invocable_v<decltype(kMethod)>) {
        RequireNoArgument(argument);
        return [](Component&) { kMethod(); };
    } else {
        decltype(ArgumentOf(kMethod)) value{};
        ParseField(argument, value);
        return [value](Component& target) { (static_cast<Owner&>(target).*kMethod)(value); };
    }
}

template <class Owner, auto kPointer>
Member DescribeMember(std::string_view name) {
    Member member{name};
    if constexpr (!std::is_member_object_pointer_v<decltype(kPointer)>) {
        member.bind = BindOperation<Owner, kPointer>;
    } else {
        member.valueType = &kValueType<std::remove_cvref_t<decltype(std::declval<Owner&>().*kPointer)>>;
        member.locate = [](Component& owner) -> void* { return &(static_cast<Owner&>(owner).*kPointer); };
    }
    return member;
}

template <class T>
bool RegisterComponent(std::string_view name, std::vector<Member> members) {
    ComponentType::Description description{name, T::kIsElement, nullptr, nullptr, std::move(members)};
    description.isInstance = [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; };
    if constexpr (std::is_default_constructible_v<T>) {
        description.create = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    return ComponentType::Register(typeid(T), std::move(description));
}

} // namespace detail
} // namespace engine

#define ENGINE_MEMBER(Class, name) ::engine::detail::DescribeMember<Class, &Class::name>(#name),

/// Registers a component class under its name, with the public data members that templates may set and the public
/// member functions (of at most one parameter) that they may bind. Goes in the class's source file. What a registered
/// base class lists is inherited.
#define ENGINE_COMPONENT(Class, ...)                          \
    [[maybe_unused]] static const bool kIsRegistered##Class = \
        ::engine::detail::RegisterComponent<Class>(#Class, {ENGINE_FOR_EACH(ENGINE_MEMBER, Class, __VA_ARGS__)})
