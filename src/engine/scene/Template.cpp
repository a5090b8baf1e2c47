/*
 * Connects template fields and free functions to the current scene's TemplateLibrary, so all but
 * ParseField and ThrowNotOnRoot need a scene to exist.
 */
#include "engine/scene/Template.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"
#include "engine/scene/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/templates/TemplateLibrary.h"

namespace engine {

void ParseField(std::string_view text, Template& value, FieldContext& context) {
    value.Path = text;
    // An empty field names no template, so there is nothing to note for checking.
    if (value) {
        context.NoteTemplate(text);
    }
}

Color ThemeColor(std::string_view name) {
    return Scene::Current().Templates().GetTheme().GetColor(name);
}

bool TemplateExists(std::string_view path) {
    return Scene::Current().Templates().Exists(path);
}

Handle<Node> Instantiate(std::string_view path, Node* parent) {
    Scene& scene = Scene::Current();
    const Node* prototype = scene.Templates().FindPrototype(path);
    if (!prototype) {
        LogError("there is no template '{}'", path);
        return nullptr;
    }
    // The prototype stays untouched in the library; each call makes a fresh clone of it.
    return &prototype->Clone(parent);
}

void ThrowNotOnRoot(Node& root, std::string_view path, const std::type_info& type) {
    // The clone is in the scene by now and its first hooks have run, so it is destroyed before the
    // caller gets the exception instead of a handle.
    root.Destroy();
    throw TemplateError(fmt::format("{}.xml:1: the root has no {}", path, ReadableName(type)));
}

std::vector<std::string> CheckTemplates(const std::function<bool(std::string_view)>& isTextKey,
                                        std::string_view folder) {
    return Scene::Current().Templates().Check(isTextKey, folder);
}

} // namespace engine
