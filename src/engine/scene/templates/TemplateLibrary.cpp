/*
 * Finds templates by path in two cached steps: a path leads to a parsed XML file, and from that
 * TemplateBuilder makes a prototype. Both caches hold their values by pointer, so what was handed
 * out stays valid until Forget drops that path. Paths are relative to the templates folder and
 * carry no extension. Check bypasses the prototype cache and gathers faults as text.
 */
#include "engine/scene/templates/TemplateLibrary.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "engine/platform/Resources.h"
#include "engine/scene/templates/TemplateBuilder.h"

namespace engine {
namespace {

constexpr std::string_view kFolder = "templates";
constexpr const char* kExtension = ".xml";
constexpr std::string_view kThemePath = "theme";

} // namespace

void TemplateLibrary::Define(const std::string& path, std::string xml) {
    // The text is parsed before the path is looked up, so malformed XML throws TemplateError
    // first. A path that is taken keeps its old file.
    if (!m_files.emplace(path, std::make_unique<XmlFile>(path + kExtension, std::move(xml))).second) {
        throw std::logic_error("the template " + path + " is loaded already");
    }
}

void TemplateLibrary::Forget(const std::string& path) {
    m_prototypes.erase(path);
    m_files.erase(path);
}

bool TemplateLibrary::Exists(std::string_view path) const {
    // Parses nothing, so a malformed file exists too.
    return m_files.contains(path) || Resources::Find(kFolder, path, kExtension);
}

const XmlFile* TemplateLibrary::FindFile(std::string_view path) {
    if (const auto found = m_files.find(path); found != m_files.end()) {
        return found->second.get();
    }
    const auto file = Resources::Find(kFolder, path, kExtension);
    return file ? m_files.emplace(path, XmlFile::Read(std::string(path) + kExtension, *file)).first->second.get()
                : nullptr;
}

const Node* TemplateLibrary::FindPrototype(std::string_view path) {
    if (const auto found = m_prototypes.find(path); found != m_prototypes.end()) {
        return found->second.get();
    }
    // Build finishes before anything is stored, so a failed build leaves no prototype behind and
    // the next call tries again.
    return FindFile(path) ? m_prototypes.emplace(path, TemplateBuilder(*this).Build(path)).first->second.get()
                          : nullptr;
}

const Theme& TemplateLibrary::GetTheme() {
    return m_theme ? *m_theme : m_theme.emplace(FindFile(kThemePath));
}

std::vector<std::string> TemplateLibrary::AllPaths() const {
    std::set<std::string> paths;
    for (const auto& [path, file] : m_files) {
        paths.insert(path);
    }
    const std::filesystem::path root = Resources::Root() / kFolder;
    std::error_code noFolder;
    // With the error code, a missing folder gives an empty walk instead of an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root, noFolder)) {
        if (entry.path().extension() == kExtension) {
            // For example, templates/ui/shop.xml becomes ui/shop, with forward slashes on every
            // platform.
            paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    // The theme shares the folder and the file cache but holds no nodes to build.
    paths.erase(std::string(kThemePath));
    return {paths.begin(), paths.end()};
}

std::vector<std::string> TemplateLibrary::Check(const std::function<bool(std::string_view)>& isTextKey,
                                                std::string_view folder) {
    // A set, because a fault in a widget shows in every template that includes it.
    std::set<std::string> faults;
    for (const std::string& path : AllPaths()) {
        // The slash keeps the folder ui from matching uikit/shop.
        if (!folder.empty() && !path.starts_with(std::string(folder) + '/')) {
            continue;
        }
        try {
            // The mentions live in the builder, so a cached prototype could not supply them.
            TemplateBuilder builder(*this);
            builder.Build(path);
            for (const TemplateBuilder::Mention& mention : builder.MentionedTemplates()) {
                if (!Exists(mention.name)) {
                    faults.insert(fmt::format("{}: there is no template '{}'", mention.where, mention.name));
                }
            }
            for (const TemplateBuilder::Mention& mention : builder.MentionedTextKeys()) {
                if (!isTextKey(mention.name)) {
                    faults.insert(fmt::format("{}: there is no text '{}'", mention.where, mention.name));
                }
            }
        } catch (const TemplateError& error) {
            // A template that fails to build yields this one fault, and its mentions go unchecked.
            faults.insert(error.what());
        }
    }
    return {faults.begin(), faults.end()};
}

} // namespace engine
