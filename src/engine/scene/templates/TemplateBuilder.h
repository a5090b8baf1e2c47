#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/templates/Placement.h"
#include "engine/scene/templates/XmlFile.h"

namespace engine {

class TemplateLibrary;

/// Turns the XML of one template, with all that it includes, into nodes. It makes every node and component first and
/// sets the fields afterwards, so that references can point forward and the last word on a field wins.
class TemplateBuilder final : private FieldContext {
public:
    /// A name that a field holds without following it.
    struct Mention {
        std::string name;
        std::string where;
    };

    explicit TemplateBuilder(TemplateLibrary& library) : m_library(library) {}

    std::unique_ptr<Node> Build(std::string_view path);

    const std::vector<Mention>& MentionedTemplates() const { return m_templates; }
    const std::vector<Mention>& MentionedTextKeys() const { return m_textKeys; }

private:
    struct Scope;

    /// A node, with the ids inside it if it came from an include.
    struct Target {
        Node* node = nullptr;
        const Scope* inner = nullptr;
    };

    /// The ids of one use of one file.
    struct Scope {
        const XmlFile* file = nullptr;
        std::map<std::string_view, Target> ids;
        /// Of the template that this one's root includes, whose ids it shares.
        const Scope* base = nullptr;
    };

    /// An attribute, with the place where it is written and the scope in which its references hold.
    struct Setting {
        std::string_view name;
        pugi::xml_attribute source;
        const XmlFile* file = nullptr;
        const Scope* scope = nullptr;

        std::string_view Value() const { return source.value(); }
    };

    struct Assignment {
        Setting setting;
        Node* node = nullptr;
        /// Null for the first of the node's components that has such a field.
        Component* component = nullptr;
    };

    struct NodePlan {
        Placement placement;
        std::vector<Setting> landscape;
    };

    struct InlineClip {
        pugi::xml_node element;
        const XmlFile* file = nullptr;
        Node* node = nullptr;
    };

    Target BuildFile(std::string_view path, Node& node);
    void BuildElement(pugi::xml_node element, Node& node, Scope& scope);
    void BuildChild(pugi::xml_node element, const Target& parent, Scope& scope);
    Target StartElement(pugi::xml_node element, Node& node);
    void BuildAttachment(pugi::xml_node element, Node& node, const Scope& scope);
    static Component& Require(Node& node, std::string_view typeName);

    void TakeAttributes(pugi::xml_node element, const XmlFile& file, const Target& target, const Scope& scope);
    void Take(const Setting& setting, const Target& target);
    void TakeQualified(const Setting& setting, const Target& target);
    bool TakeNodeSetting(const Setting& setting, const Target& target);

    void Assign(const Assignment& assignment);
    void Place(Node& node, const NodePlan& plan);
    static const Target* FindId(const Scope* scope, std::string_view id);

    Node& FindNode(std::string_view reference) override;
    Node& CurrentNode() override { return *m_current->node; }
    void NoteTemplate(std::string_view path) override { m_templates.push_back(Mentioned(path)); }
    void NoteTextKey(std::string_view key) override { m_textKeys.push_back(Mentioned(key)); }
    Mention Mentioned(std::string_view name) const;

    TemplateLibrary& m_library;
    std::deque<Scope> m_scopes;
    std::vector<const XmlFile*> m_openFiles;
    std::map<Node*, NodePlan> m_plans;
    std::vector<Assignment> m_assignments;
    std::vector<InlineClip> m_clips;
    const Assignment* m_current = nullptr;
    std::vector<Mention> m_templates;
    std::vector<Mention> m_textKeys;
};

} // namespace engine
