/*
 * Parses XML inside its own text buffer and turns addresses in that buffer back into line numbers.
 * A name passed to Where or Fail must therefore come from this document, and the buffer must never
 * move.
 */
#include "engine/scene/templates/XmlFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include <fmt/format.h>

namespace engine {

XmlFile::XmlFile(std::string name, std::string text) : m_name(std::move(name)), m_text(std::move(text)) {
    // Must come before the parser, which rewrites the buffer and may overwrite line breaks.
    for (size_t at = m_text.find('\n'); at != std::string::npos; at = m_text.find('\n', at + 1)) {
        m_lineEnds.push_back(static_cast<ptrdiff_t>(at));
    }
    // Naming the encoding rules out a conversion, which would put the names in another buffer.
    const pugi::xml_parse_result result =
        m_document.load_buffer_inplace(m_text.data(), m_text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        throw TemplateError(fmt::format("{}: {}", WhereAt(result.offset), result.description()));
    }
}

std::unique_ptr<XmlFile> XmlFile::Read(std::string name, const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary);
    // A file that cannot be opened reads as empty text, which the constructor rejects for want of
    // a root element.
    return std::make_unique<XmlFile>(std::move(name), std::string(std::istreambuf_iterator<char>(stream), {}));
}

std::string XmlFile::WhereAt(ptrdiff_t offset) const {
    return fmt::format("{}:{}", m_name, std::ranges::lower_bound(m_lineEnds, offset) - m_lineEnds.begin() + 1);
}

void XmlFile::Fail(const char* name, std::string_view problem) const {
    throw TemplateError(fmt::format("{}: {}: {}", Where(name), name, problem));
}

std::vector<pugi::xml_node> XmlFile::Children(pugi::xml_node element) const {
    std::vector<pugi::xml_node> children(element.begin(), element.end());
    // The default parse options drop comments and blank text, so these do not count as loose text.
    if (!std::ranges::all_of(children, [](pugi::xml_node child) { return child.type() == pugi::node_element; })) {
        Fail(element.name(), "holds loose text");
    }
    return children;
}

void XmlFile::Expect(pugi::xml_node element, std::string_view tag,
                     std::initializer_list<std::string_view> attributes) const {
    if (element.name() != tag) {
        Fail(element.name(), "does not belong here");
    }
    // Missing attributes pass, and read as empty later.
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (std::ranges::find(attributes, std::string_view(attribute.name())) == attributes.end()) {
            Fail(attribute.name(), fmt::format("{} has no such attribute", tag));
        }
    }
}

} // namespace engine
