#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/Fields.h"

namespace engine {

class Clip;

using ClipRef = std::shared_ptr<const Clip>;

/// The clip in assets/animations/`name`.xml; null when there is none.
ClipRef LoadClip(std::string_view name);
void ParseField(std::string_view text, ClipRef& value);

/// Plays one clip at a time on its node and the nodes below it. A `<Clip>` in a template adds one.
class Animator : public Component {
public:
    std::vector<ClipRef> Clips;
    /// Plays the first clip from its beginning whenever this component becomes active and enabled.
    bool AutoPlay = true;
    /// Runs on real time, whatever the time scale.
    bool Unscaled = false;
    float Speed = 1;

    /// Shows the clip at that fraction of its length at once, and plays on from there. An unknown name is logged.
    void Play(std::string_view name, float normalizedTime = 0);
    void Play(ClipRef clip, float normalizedTime = 0);
    /// Plays the current clip, or else the first, from its beginning.
    void Restart() { Seek(0); }
    /// Jumps within the current clip, or else the first, passing no cues. With Speed 0 it stays there.
    void Seek(float normalizedTime);
    /// Leaves everything as it is now.
    void Stop() { m_isPlaying = false; }

    bool HasClip(std::string_view name) const;
    bool IsPlaying() const { return m_isPlaying; }
    bool IsPlaying(std::string_view name) const;
    /// 0 at the clip's beginning and 1 at its end, where a clip that does not loop stays.
    float NormalizedTime() const;

protected:
    void OnEnabled() override;
    void Animate() override;

private:
    void Apply();
    bool FireCues(float from, float to, bool includesEnd);

    ClipRef m_clip;
    /// One for each track of the clip.
    std::vector<std::function<void(float time)>> m_drivers;
    float m_time = 0;
    bool m_isPlaying = false;
    /// Counts the calls of Play, so that a cue which makes one is noticed.
    int m_playCount = 0;
    /// Set from a call of Play until the next frame that it is played in.
    bool m_wasJustPlayed = false;
};

} // namespace engine
