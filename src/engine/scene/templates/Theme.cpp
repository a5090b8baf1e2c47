/*
 * Reads the theme's elements in document order into two maps, where each entry may refer only to
 * those above it. The keys are views into the file's text, so the file must outlive the theme.
 * Faults are thrown without a place, which XmlFile::At adds.
 */
#include "engine/scene/templates/Theme.h"

#include <fmt/format.h>

#include "engine/scene/FieldText.h"

namespace engine {

Theme::Theme(const XmlFile* file) : m_file(file) {
    if (file) {
        for (const pugi::xml_node element : file->Children(file->Root())) {
            file->At(element.name(), [&] { Read(element); });
        }
    }
}

void Theme::Read(pugi::xml_node element) {
    const std::string_view name = element.attribute("name").value();
    bool isNew = false;
    if (element.name() == std::string_view("Style")) {
        // A style may only build on earlier ones, which rules out circles.
        for (const std::string_view base : Split(element.attribute("style").value())) {
            if (!FindStyle(base)) {
                throw FieldError(fmt::format("there is no style '{}' above this one", base));
            }
        }
        isNew = m_styles.emplace(name, element).second;
    } else {
        // Whatever is not a Style has to be a Color.
        m_file->Expect(element, "Color", {"name", "value"});
        const std::string_view value = element.attribute("value").value();
        const std::optional<Color> color = Color::Parse(value);
        // A value that does not parse as a colour is taken as the name of an earlier one, so
        // "white" works at once.
        isNew = m_colors.emplace(name, color ? *color : GetColor(value)).second;
    }
    // The preset names count as well: emplace keeps the old entry, so a second "white" ends here.
    if (!isNew) {
        throw FieldError(fmt::format("'{}' is defined twice", name));
    }
}

Color Theme::GetColor(std::string_view name) const {
    const auto found = m_colors.find(name);
    if (found == m_colors.end()) {
        throw FieldError(fmt::format("the theme has no colour '{}'", name));
    }
    return found->second;
}

pugi::xml_node Theme::FindStyle(std::string_view name) const {
    const auto found = m_styles.find(name);
    return found == m_styles.end() ? pugi::xml_node() : found->second;
}

} // namespace engine
