#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/animation/Animator.h"
#include "engine/scene/templates/XmlFile.h"

namespace engine {

/// Values that change over time, and operations to call on the way. A clip names its nodes by their paths below the
/// animator, so any number of animators can share it.
class Clip {
public:
    enum class Ease { Linear, Smooth, In, Out, Step };

    struct Cue {
        float time = 0;
        std::string target;
        std::string operation;
    };

    /// Given the node that will play it, also checks that everything the clip names is there.
    static ClipRef Read(const XmlFile& file, pugi::xml_node element, Node* player);

    std::string_view Name() const { return m_name; }
    float Length() const { return m_length; }
    bool Loops() const { return m_loops; }
    const std::vector<Cue>& Cues() const { return m_cues; }

    /// For each track, a function that sets its field to the value it has at a time. They need this clip to exist.
    std::vector<std::function<void(float time)>> Bind(Node& player) const;
    /// The player itself for an empty path. Throws when there is no such node.
    static Node& FindTarget(Node& player, std::string_view path);

private:
    using Numbers = std::array<float, 4>;

    struct Key {
        float time = 0;
        Numbers value{};
    };

    struct Track {
        std::string target;
        /// Either a property of the node, or a field of a component.
        void (*setOnNode)(Node&, const Numbers&) = nullptr;
        const ComponentType* type = nullptr;
        Member field;
        bool drivesAlphaOnly = false;
        Ease ease = Ease::Linear;
        std::vector<Key> keys;

        Numbers Sample(float time) const;
        std::function<void(float)> Bind(Node& player) const;
    };

    using NumberParser = std::vector<float> (*)(std::string_view);

    void ReadTrack(pugi::xml_node element, Node* player);
    void ReadCue(pugi::xml_node element, Node* player);
    static NumberParser ChooseField(std::string_view name, Track& track);

    std::string m_name;
    float m_length = 0;
    bool m_loops = false;
    std::vector<Track> m_tracks;
    std::vector<Cue> m_cues;
};

} // namespace engine
