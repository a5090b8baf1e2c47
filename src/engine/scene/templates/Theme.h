#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Color.h"
#include "engine/scene/templates/XmlFile.h"

namespace engine {

/// The named colours and styles that all templates share. A style is a set of attributes.
class Theme {
public:
    /// Without a file there are only the colours white, black and clear.
    explicit Theme(const XmlFile* file);

    /// Throws FieldError when there is no such colour.
    Color GetColor(std::string_view name) const;
    /// An empty element when there is no such style.
    pugi::xml_node FindStyle(std::string_view name) const;
    const XmlFile& File() const { return *m_file; }

private:
    void Read(pugi::xml_node element);

    const XmlFile* m_file;
    std::map<std::string_view, Color> m_colors{
        {"white", Color::White()}, {"black", Color::Black()}, {"clear", Color::Clear()}};
    std::map<std::string_view, pugi::xml_node> m_styles;
};

} // namespace engine
