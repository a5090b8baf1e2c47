/*
 * Turns the XML of a clip into cues and tracks of timed keys, and the tracks into functions that
 * write the value for a given time. Reading settles what a track drives, a node property or a
 * component field, and stores its keys as four floats whatever the type. Binding then looks up the
 * target below one player and returns closures that point into both the clip and the target. The
 * clip itself keeps nothing about a player, so several can share it.
 */
#include "engine/scene/animation/Clip.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/math/Smoothing.h"
#include "engine/platform/Resources.h"

namespace engine {

ENGINE_ENUM(Clip::Ease, Linear, Smooth, In, Out, Step)

namespace {

using Values = const std::array<float, 4>&;

// A name that a track can drive on the node itself. ReadTrack also compares the parser's address
// to tell an on-off track from the others.
struct NodeProperty {
    std::string_view name;
    std::vector<float> (*parse)(std::string_view);
    void (*set)(Node&, Values);
};

constexpr auto kOne = detail::ParseAsNumbers<float>;
constexpr auto kTwo = detail::ParseAsNumbers<Vec2>;
constexpr NodeProperty kNodeProperties[] = {
    {"offset", kTwo,
     [](Node& node, Values v) {
         node.SetAnchoredPosition({v[0], v[1]});
     }},
    {"position", kTwo,
     [](Node& node, Values v) {
         node.SetAnchoredPosition({v[0], v[1]});
     }},
    {"x", kOne, [](Node& node, Values v) { node.SetX(v[0]); }},
    {"y", kOne, [](Node& node, Values v) { node.SetY(v[0]); }},
    {"rotation", kOne, [](Node& node, Values v) { node.SetRotation(v[0]); }},
    {"scale", kTwo, [](Node& node, Values v) { node.SetScale(Vec2(v[0], v[1])); }},
    {"size", kTwo,
     [](Node& node, Values v) {
         node.SetSize({v[0], v[1]});
     }},
    {"width", kOne, [](Node& node, Values v) { node.SetWidth(v[0]); }},
    {"height", kOne, [](Node& node, Values v) { node.SetHeight(v[0]); }},
    {"active", detail::ParseAsNumbers<bool>, [](Node& node, Values v) { node.SetActive(v[0] != 0); }},
};

// Bends the progress between two keys. At 0.5, In gives 0.25 and Out gives 0.75; Step stays at 0,
// so the earlier value holds until Sample moves on to the next pair of keys.
float Eased(Clip::Ease ease, float t) {
    switch (ease) {
        case Clip::Ease::Smooth: return SmoothStep(0, 1, t);
        case Clip::Ease::In: return t * t;
        case Clip::Ease::Out: return t * (2 - t);
        case Clip::Ease::Step: return 0;
        default: return t;
    }
}

} // namespace

// The XmlFile is gone when this returns, so a clip must copy the text it keeps. Without a player,
// a wrong track target shows up only in Bind.
ClipRef LoadClip(std::string_view name) {
    const auto path = Resources::Find("animations", name, ".xml");
    if (!path) {
        return nullptr;
    }
    const std::unique_ptr<XmlFile> file = XmlFile::Read(fmt::format("animations/{}.xml", name), *path);
    return Clip::Read(*file, file->Root(), nullptr);
}

void ParseField(std::string_view text, ClipRef& value) {
    value = LoadClip(text);
    if (!value) {
        throw FieldError(fmt::format("there is no clip '{}'", text));
    }
}

ClipRef Clip::Read(const XmlFile& file, pugi::xml_node element, Node* player) {
    file.Expect(element, "Clip", {"name", "loop", "length"});
    const auto clip = std::make_shared<Clip>();
    clip->m_name = element.attribute("name").value();
    file.At(element.name(), [&] {
        ParseField(element.attribute("loop").as_string("false"), clip->m_loops);
        // Read before the children, which can only raise it: a length of 1 with a last key at 1.5
        // becomes 1.5, while a length of 2 stays 2.
        ParseField(element.attribute("length").as_string("0"), clip->m_length);
    });
    for (const pugi::xml_node child : file.Children(element)) {
        if (child.name() == std::string_view("Cue")) {
            file.Expect(child, "Cue", {"time", "target", "call"});
            file.At(child.name(), [&] { clip->ReadCue(child, player); });
        } else {
            file.Expect(child, "Track", {"target", "field", "keys", "ease"});
            file.At(child.name(), [&] { clip->ReadTrack(child, player); });
        }
    }
    // Cues may be written in any order, and those at the same time keep the order they were
    // written in.
    std::ranges::stable_sort(clip->m_cues, {}, &Cue::time);
    return clip;
}

void Clip::ReadTrack(pugi::xml_node element, Node* player) {
    Track& track = m_tracks.emplace_back();
    track.target = element.attribute("target").value();
    ParseField(element.attribute("ease").as_string("linear"), track.ease);
    const NumberParser parse = ChooseField(element.attribute("field").value(), track);
    // An on-off value cannot be blended: halfway from 0 to 1 is 0.5, which 'active' would already
    // take as on.
    if (parse == detail::ParseAsNumbers<bool>) {
        track.ease = Ease::Step;
    }

    for (const std::string_view text : Split(element.attribute("keys").value(), ";")) {
        const std::vector<std::string_view> halves = Split(text, ":");
        if (halves.size() != 2) {
            throw FieldError(fmt::format("'{}' should be time: value", text));
        }
        Key& key = track.keys.emplace_back();
        ParseField(halves[0], key.time);
        std::ranges::copy(parse(halves[1]), key.value.begin());
    }
    // Equal times are allowed and make a jump: with 0:0;1:5;1:9 the value nears 5 and is 9 from
    // time 1 on.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Key::time)) {
        throw FieldError("needs keys, in the order of their times");
    }
    m_length = std::max(m_length, track.keys.back().time);
    // A trial run that throws when the node or component is missing. The result must not be kept,
    // because it points to this track and m_tracks may move its elements as more are added.
    if (player) {
        track.Bind(*player);
    }
}

// Takes 'x', 'Type.field' or 'Type.field.a', the last for the alpha of a color alone. Fills in
// what the track drives and returns the parser for its keys, so it has to run before they are
// read.
Clip::NumberParser Clip::ChooseField(std::string_view name, Track& track) {
    if (const auto* found = std::ranges::find(kNodeProperties, name, &NodeProperty::name);
        found != std::end(kNodeProperties)) {
        track.setOnNode = found->set;
        return found->parse;
    }
    const std::vector<std::string_view> words = Split(name, ".");
    track.type = words.size() >= 2 ? ComponentType::Find(words[0]) : nullptr;
    const Member* field = track.type ? track.type->FindField(words[1]) : nullptr;
    track.drivesAlphaOnly =
        field && words.size() == 3 && words[2] == "a" && field->valueType == &detail::kValueType<Color>;
    if (!field || !field->valueType->setNumbers || (words.size() > 2 && !track.drivesAlphaOnly)) {
        throw FieldError(fmt::format("'{}' is nothing that a clip can drive", name));
    }
    track.field = *field;
    return track.drivesAlphaOnly ? kOne : field->valueType->parseNumbers;
}

void Clip::ReadCue(pugi::xml_node element, Node* player) {
    Cue& cue = m_cues.emplace_back();
    ParseField(element.attribute("time").value(), cue.time);
    cue.target = element.attribute("target").value();
    cue.operation = element.attribute("call").value();
    m_length = std::max(m_length, cue.time);

    const auto offersIt = [&cue](const auto& component) {
        return component->GetComponentType().FindOperation(cue.operation) != nullptr;
    };
    if (player && std::ranges::none_of(FindTarget(*player, cue.target).OwnedComponents(), offersIt)) {
        throw FieldError(fmt::format("the target has no registered operation '{}'", cue.operation));
    }
}

Node& Clip::FindTarget(Node& player, std::string_view path) {
    Node* target = path.empty() ? &player : player.Find(path.substr(path.starts_with('#') ? 1 : 0)).Get();
    if (!target) {
        throw FieldError(fmt::format("there is no node '{}' below {}", path, player.Name));
    }
    return *target;
}

std::vector<std::function<void(float)>> Clip::Bind(Node& player) const {
    std::vector<std::function<void(float)>> drivers;
    drivers.reserve(m_tracks.size());
    for (const Track& track : m_tracks) {
        drivers.push_back(track.Bind(player));
    }
    return drivers;
}

std::function<void(float)> Clip::Track::Bind(Node& player) const {
    Node& node = FindTarget(player, target);
    if (setOnNode) {
        return engine::Bind(node, [this, &node](float time) { setOnNode(node, Sample(time)); });
    }
    for (const auto& component : node.OwnedComponents()) {
        if (type->Includes(*component)) {
            // The field's address is worked out once, at binding, so the function is good only
            // while this component lives.
            return engine::Bind(*component, [this, value = field.locate(*component)](float time) {
                if (drivesAlphaOnly) {
                    static_cast<Color*>(value)->a = Sample(time)[0];
                } else {
                    field.valueType->setNumbers(value, Sample(time));
                }
            });
        }
    }
    throw FieldError(fmt::format("'{}' has no {}", node.Name, type->Name()));
}

// Holds the first value before the first key and the last one from the last key on. Between keys
// 0:0 and 2:10, time 0.5 is a quarter of the way: 2.5 when linear and 0.625 with In. Needs at
// least one key, which ReadTrack makes sure of.
Clip::Numbers Clip::Track::Sample(float time) const {
    // Finds the first key strictly later than the time, so the two keys used below never share a
    // time and the span between them is not empty.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().value : keys.back().value;
    }
    const Key& previous = *(next - 1);
    const float t = Eased(ease, InverseLerp(previous.time, next->time, time));
    Numbers value{};
    for (size_t i = 0; i < value.size(); ++i) {
        value[i] = Lerp(previous.value[i], next->value[i], t);
    }
    return value;
}

} // namespace engine
