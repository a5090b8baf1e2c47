#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/scene/Template.h"

namespace engine {

/// A parsed XML file that can say on which line any of its elements and attributes stands.
class XmlFile {
public:
    /// Throws TemplateError when the text is not well formed.
    XmlFile(std::string name, std::string text);
    XmlFile(const XmlFile&) = delete;
    XmlFile& operator=(const XmlFile&) = delete;

    static std::unique_ptr<XmlFile> Read(std::string name, const std::filesystem::path& path);

    pugi::xml_node Root() const { return m_document.document_element(); }

    /// "file:line" of the name of an element or an attribute.
    std::string Where(const char* name) const { return WhereAt(name - m_text.data()); }
    [[noreturn]] void Fail(const char* name, std::string_view problem) const;

    /// Runs a step that reads an element or an attribute, and adds the place to whatever it complains of.
    template <class Function>
    void At(const char* name, Function&& step) const {
        try {
            step();
        } catch (const TemplateError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(name, error.what());
        }
    }

    /// The child elements. Text between them is a mistake.
    std::vector<pugi::xml_node> Children(pugi::xml_node element) const;
    /// Fails unless the element has this tag and only attributes from the list.
    void Expect(pugi::xml_node element, std::string_view tag, std::initializer_list<std::string_view> attributes) const;

private:
    std::string WhereAt(ptrdiff_t offset) const;

    std::string m_name;
    /// Parsed in place, so that the address of a name tells its line.
    std::string m_text;
    std::vector<ptrdiff_t> m_lineEnds;
    pugi::xml_document m_document;
};

} // namespace engine
