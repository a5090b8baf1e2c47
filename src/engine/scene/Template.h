#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class FieldContext;

/// A mistake in a template; the message begins with the file and the line.
class TemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A field that names a template: the path below assets/templates, without ".xml".
struct Template {
    std::string Path;

    operator std::string_view() const { return Path; }
    explicit operator bool() const { return !Path.empty(); }
};

void ParseField(std::string_view text, Template& value, FieldContext& context);

/// A colour of assets/templates/theme.xml. Throws when there is none of that name.
Color ThemeColor(std::string_view name);

bool TemplateExists(std::string_view path);

/// Makes the nodes of a template, under `parent` or at the top level, and runs their OnCreated and OnEnabled. A missing
/// template is logged and gives an empty handle; a faulty one throws TemplateError.
Handle<Node> Instantiate(std::string_view path, Node* parent = nullptr);

[[noreturn]] void ThrowNotOnRoot(Node& root, std::string_view path, const std::type_info& type);

/// The same, giving the T on the template's root node.
template <class T>
Handle<T> Instantiate(std::string_view path, Node* parent = nullptr) {
    const Handle<Node> root = Instantiate(path, parent);
    if (root && !root->Peek<T>()) {
        ThrowNotOnRoot(*root, path, typeid(T));
    }
    return root ? root->Get<T>() : nullptr;
}

/// Loads every template without running any hook, and returns one line for each that is faulty or names a template or
/// a text key that does not exist. With a folder such as "home", only the templates below it.
std::vector<std::string> CheckTemplates(const std::function<bool(std::string_view)>& isTextKey,
                                        std::string_view folder = {});

} // namespace engine
