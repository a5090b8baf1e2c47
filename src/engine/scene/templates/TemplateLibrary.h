#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/templates/Theme.h"

namespace engine {

/// Reads each template once and keeps it as a prototype: a tree of nodes outside the scene whose hooks never run, and
/// which instantiation clones.
class TemplateLibrary {
public:
    /// Supplies a template, or the "theme", from text instead of a file. Must come before its first use.
    void Define(const std::string& path, std::string xml);
    /// Drops what is known of a template that no other one includes, so that it can be defined or read again.
    void Forget(const std::string& path);

    bool Exists(std::string_view path) const;
    /// Null when there is no such template.
    const Node* FindPrototype(std::string_view path);
    const XmlFile* FindFile(std::string_view path);
    const Theme& GetTheme();

    std::vector<std::string> Check(const std::function<bool(std::string_view)>& isTextKey, std::string_view folder);

private:
    std::vector<std::string> AllPaths() const;

    std::map<std::string, std::unique_ptr<XmlFile>, std::less<>> m_files;
    std::map<std::string, std::unique_ptr<Node>, std::less<>> m_prototypes;
    std::optional<Theme> m_theme;
};

} // namespace engine
