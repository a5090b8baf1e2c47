/*
 * Builds a tree of nodes from a template and the templates it includes. Walking the XML creates
 * the nodes and components but mostly just records the settings; once the tree is complete, Build
 * assigns the fields, places the nodes and reads the inline clips, so a field can name a node
 * written further down. A Target pairs a node with the scope of ids inside it, which only an
 * include has, and through it outer files reach into inner ones. Targets and assignments point to
 * scopes, so these must stay where they are until Build is done.
 */
#include "engine/scene/templates/TemplateBuilder.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/scene/animation/Animator.h"
#include "engine/scene/animation/Clip.h"
#include "engine/scene/templates/TemplateLibrary.h"

namespace engine {
namespace {

constexpr std::string_view kNodeTag = "Node";
constexpr std::string_view kIncludeTag = "Include";
constexpr std::string_view kClipTag = "Clip";
constexpr std::string_view kStyleTag = "Style";
constexpr int kLayerCount = 32;

/// Attributes that say how an element is built, rather than what is set on the result.
bool IsStructural(std::string_view tag, std::string_view attribute) {
    return attribute == "id" || attribute == "into" || (tag == kIncludeTag && attribute == "template") ||
           (tag == kStyleTag && attribute == "name");
}

/// These are written so often that they bring their LayoutElement with them.
bool IsLayoutHint(std::string_view attribute) {
    constexpr std::string_view kHints[] = {"grow",     "ignoreLayout", "minWidth",       "minHeight",
                                           "maxWidth", "maxHeight",    "preferredWidth", "preferredHeight"};
    return std::ranges::find(kHints, attribute) != std::end(kHints);
}

template <class Value>
Value Parsed(std::string_view text) {
    Value value{};
    ParseField(text, value);
    return value;
}

std::string DescribeFields(const Component& component) {
    std::vector<std::string_view> names;
    for (const Member& member : component.GetComponentType().Members()) {
        if (member.IsField()) {
            names.push_back(member.name);
        }
    }
    return fmt::format("{} ({})", component.GetComponentType().Name(), fmt::join(names, ", "));
}

} // namespace

std::unique_ptr<Node> TemplateBuilder::Build(std::string_view path) {
    std::unique_ptr<Node> root(new Node);
    BuildFile(path, *root);
    // Runs in the order recorded, so the last word on a field wins: theme defaults, then styles,
    // then the element's own attributes, then those of an including file.
    for (const Assignment& assignment : m_assignments) {
        assignment.setting.file->At(assignment.setting.source.name(), [&] { Assign(assignment); });
    }
    for (const auto& [node, plan] : m_plans) {
        Place(*node, plan);
    }
    // Comes last, because Read checks each clip against the finished nodes and components.
    // BuildChild has made sure of the Animator.
    for (const InlineClip& clip : m_clips) {
        clip.node->Peek<Animator>()->Clips.push_back(Clip::Read(*clip.file, clip.element, clip.node));
    }
    return root;
}

// Builds into the node it is given, so an Include and the root of its template are one node. The
// returned scope lets the caller reach the ids inside.
TemplateBuilder::Target TemplateBuilder::BuildFile(std::string_view path, Node& node) {
    const XmlFile* file = m_library.FindFile(path);
    if (!file) {
        throw FieldError(fmt::format("there is no template '{}'", path));
    }
    // Holds only the files being built now: including one template twice side by side is fine,
    // while A including B including A stops here.
    if (std::ranges::find(m_openFiles, file) != m_openFiles.end()) {
        throw FieldError(fmt::format("'{}' includes itself", path));
    }
    m_openFiles.push_back(file);
    Scope& scope = m_scopes.emplace_back();
    scope.file = file;
    BuildElement(file->Root(), node, scope);
    // For 'ui/Button' this gives Button; without a slash, npos + 1 is 0 and the whole path is
    // used. An id or name on the Include is taken later and wins.
    if (!file->Root().attribute("name")) {
        node.Name = path.substr(path.rfind('/') + 1);
    }
    m_openFiles.pop_back();
    return {&node, &scope};
}

void TemplateBuilder::BuildElement(pugi::xml_node element, Node& node, Scope& scope) {
    const XmlFile& file = *scope.file;
    Target target;
    file.At(element.name(), [&] { target = StartElement(element, node); });
    // When the root is itself an Include, the ids inside it count as this file's too, through the
    // chain that FindId follows.
    if (element == file.Root()) {
        scope.base = target.inner;
    }
    // Comes before the attributes, so that a 'name' can still replace the id as the node's name.
    if (const pugi::xml_attribute id = element.attribute("id")) {
        node.Name = id.value();
        if (!scope.ids.emplace(id.value(), target).second) {
            file.Fail(id.name(), fmt::format("'{}' is used twice", id.value()));
        }
    }
    if (const pugi::xml_node defaults = m_library.GetTheme().FindStyle(element.name())) {
        TakeAttributes(defaults, m_library.GetTheme().File(), target, scope);
    }
    TakeAttributes(element, file, target, scope);
    for (const pugi::xml_node child : file.Children(element)) {
        file.At(child.name(), [&] { BuildChild(child, target, scope); });
    }
}

TemplateBuilder::Target TemplateBuilder::StartElement(pugi::xml_node element, Node& node) {
    const std::string_view tag = element.name();
    if (tag == kIncludeTag) {
        return BuildFile(element.attribute("template").value(), node);
    }
    // Gives even a node without placement attributes a plan, so that Place sets its defaults.
    m_plans.try_emplace(&node);
    node.Name = tag;
    if (tag != kNodeTag) {
        Require(node, tag);
    }
    return {&node, nullptr};
}

void TemplateBuilder::BuildChild(pugi::xml_node element, const Target& parent, Scope& scope) {
    Node* host = parent.node;
    if (const pugi::xml_attribute into = element.attribute("into")) {
        const Target* slot = FindId(parent.inner, into.value());
        if (!slot) {
            throw FieldError(fmt::format("the enclosing include has no id '{}'", into.value()));
        }
        host = slot->node;
    }

    const std::string_view tag = element.name();
    const ComponentType* type = ComponentType::Find(tag);
    if (tag == kClipTag) {
        Require(*host, "Animator");
        // The nodes that it drives may not be built yet, so it is read at the end of Build.
        m_clips.push_back({element, scope.file, host});
    } else if (type && !type->IsElement()) {
        BuildAttachment(element, *host, scope);
    } else {
        // A tag that is no registered component also ends up here; unless it is Node or Include,
        // Require then refuses it.
        BuildElement(element, host->Adopt(std::unique_ptr<Node>(new Node)), scope);
    }
}

// Adds to the enclosing node, or sets up a fitting component that it already has. The attributes
// go to this component alone, past the node settings, so 'width' here means the component's own
// field.
void TemplateBuilder::BuildAttachment(pugi::xml_node element, Node& node, const Scope& scope) {
    if (element.first_child() || element.attribute("id")) {
        throw FieldError(
            fmt::format("joins the enclosing node; for a node of its own write <Node with=\"{}\">", element.name()));
    }
    Component& component = Require(node, element.name());
    for (const pugi::xml_attribute attribute : element.attributes()) {
        if (!IsStructural(element.name(), attribute.name())) {
            m_assignments.push_back({{attribute.name(), attribute, scope.file, &scope}, &node, &component});
        }
    }
}

// Looks for a component that fits before making one, so asking twice does not add a second.
Component& TemplateBuilder::Require(Node& node, std::string_view typeName) {
    const ComponentType* type = ComponentType::Find(typeName);
    if (!type) {
        throw FieldError(fmt::format("there is no registered component '{}'", typeName));
    }
    for (const auto& component : node.OwnedComponents()) {
        if (type->Includes(*component)) {
            return *component;
        }
    }
    if (!type->CanCreate()) {
        throw FieldError(fmt::format("a {} cannot be created", typeName));
    }
    return node.Attach(type->Create());
}

// 'file' is where the attributes are written and 'scope' is where their ids are looked up. The two
// differ for a style, which sits in the theme but refers to nodes of the template using it.
void TemplateBuilder::TakeAttributes(pugi::xml_node element, const XmlFile& file, const Target& target,
                                     const Scope& scope) {
    std::vector<pugi::xml_attribute> attributes(element.attributes_begin(), element.attributes_end());
    // Styles go first, wherever they are written, so that the other attributes override them.
    std::ranges::stable_partition(attributes, [](pugi::xml_attribute attribute) {
        const std::string_view name = attribute.name();
        return name == "style" || name.ends_with(".style");
    });
    for (const pugi::xml_attribute attribute : attributes) {
        if (!IsStructural(element.name(), attribute.name())) {
            file.At(attribute.name(), [&] { Take({attribute.name(), attribute, &file, &scope}, target); });
        }
    }
}

void TemplateBuilder::Take(const Setting& setting, const Target& target) {
    if (setting.name.find('.') != std::string_view::npos) {
        TakeQualified(setting, target);
    } else if (!TakeNodeSetting(setting, target)) {
        Component* component = IsLayoutHint(setting.name) ? &Require(*target.node, "LayoutElement") : nullptr;
        m_assignments.push_back({setting, target.node, component});
    }
}

// Strips one qualifier at a time: 'header.title.text' goes to the id 'header', then as
// 'title.text' to the id 'title' inside it, and ends as 'text'. An id is tried before a component
// type, so it wins when both have the name.
void TemplateBuilder::TakeQualified(const Setting& setting, const Target& target) {
    const std::string_view qualifier = setting.name.substr(0, setting.name.find('.'));
    Setting rest = setting;
    rest.name.remove_prefix(qualifier.size() + 1);

    if (qualifier == "landscape") {
        m_plans[target.node].landscape.push_back(rest);
    } else if (const Target* inner = FindId(target.inner, qualifier)) {
        Take(rest, *inner);
    } else if (std::isupper(static_cast<unsigned char>(setting.name.front()))) {
        m_assignments.push_back({rest, target.node, &Require(*target.node, qualifier)});
    } else {
        throw FieldError(fmt::format("'{}' is not an id inside this include", qualifier));
    }
}

// Takes the settings that act on the node at once or go into its plan. What it turns down becomes
// a component field, so a component's own 'width' needs its type in front when written on the
// node's element.
bool TemplateBuilder::TakeNodeSetting(const Setting& setting, const Target& target) {
    Node& node = *target.node;
    const std::string_view value = setting.Value();
    if (setting.name == "style") {
        const Theme& theme = m_library.GetTheme();
        for (const std::string_view name : Split(value)) {
            if (!theme.FindStyle(name)) {
                throw FieldError(fmt::format("the theme has no style '{}'", name));
            }
            TakeAttributes(theme.FindStyle(name), theme.File(), target, *setting.scope);
        }
    } else if (setting.name == "with") {
        for (const std::string_view typeName : Split(value)) {
            Require(node, typeName);
        }
    } else if (setting.name == "name") {
        node.Name = value;
    } else if (setting.name == "tag") {
        node.Tag = value;
    } else if (setting.name == "layer") {
        node.Layer = Parsed<uint8_t>(value);
        if (node.Layer >= kLayerCount) {
            throw FieldError("render layers run from 0 to 31");
        }
    } else if (setting.name == "active") {
        node.SetActive(Parsed<bool>(value));
    } else {
        return m_plans[&node].placement.Read(setting.name, value);
    }
    return true;
}

// Without a chosen component, the first one on the node that has the field takes it. 'enabled' is
// not looked up as a field and goes to the first component searched.
void TemplateBuilder::Assign(const Assignment& assignment) {
    // FindNode and Mentioned work from this, so it has to be set before a parser is handed the
    // builder.
    m_current = &assignment;
    const Setting& setting = assignment.setting;
    std::vector<std::string> searched;
    for (const auto& component : assignment.node->OwnedComponents()) {
        if (assignment.component && assignment.component != component.get()) {
            continue;
        }
        if (setting.name == "enabled") {
            return component->SetEnabled(Parsed<bool>(setting.Value()));
        }
        if (const Member* field = component->GetComponentType().FindField(setting.name)) {
            return field->valueType->parse(setting.Value(), field->locate(*component), *this);
        }
        searched.push_back(DescribeFields(*component));
    }
    throw FieldError(
        fmt::format("no such field on '{}', which has: {}", assignment.node->Name, fmt::join(searched, ", ")));
}

void TemplateBuilder::Place(Node& node, const NodePlan& plan) {
    plan.placement.ApplyTo(node);
    if (plan.landscape.empty()) {
        return;
    }
    auto& oriented = static_cast<OrientedPlacement&>(Require(node, "OrientedPlacement"));
    // Landscape starts as a copy, so the template names only what differs: with 'landscape.anchor'
    // alone, the size and offset stay as in portrait.
    oriented.Portrait = oriented.Landscape = plan.placement;
    for (const Setting& setting : plan.landscape) {
        setting.file->At(setting.source.name(), [&] {
            if (!oriented.Landscape.Read(setting.name, setting.Value())) {
                throw FieldError("only placement can differ in landscape");
            }
        });
    }
}

// Looks in the nearest file first, then in the one that its root includes, and so on. A null scope
// finds nothing.
const TemplateBuilder::Target* TemplateBuilder::FindId(const Scope* scope, std::string_view id) {
    for (; scope; scope = scope->base) {
        if (const auto found = scope->ids.find(id); found != scope->ids.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

Node& TemplateBuilder::FindNode(std::string_view reference) {
    if (reference == ".") {
        return CurrentNode();
    }
    if (!reference.starts_with('#') || reference.size() == 1) {
        throw FieldError(fmt::format("'{}' should be #id, or . for the same node", reference));
    }
    // Starts from the scope the setting was taken in, even when its node lies inside an include.
    // Each further id, as in '#list.item', is searched within the include that the one before it
    // names.
    Target target{m_current->node, m_current->setting.scope};
    for (const std::string_view id : Split(reference.substr(1), ".")) {
        const Target* next = FindId(target.inner, id);
        if (!next) {
            throw FieldError(fmt::format("there is no id '{}'", id));
        }
        target = *next;
    }
    return *target.node;
}

TemplateBuilder::Mention TemplateBuilder::Mentioned(std::string_view name) const {
    return {std::string(name), m_current->setting.file->Where(m_current->setting.source.name())};
}

} // namespace engine
