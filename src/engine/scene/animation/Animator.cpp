/*
 * Plays one clip at a time on a node. Play binds the clip's tracks to drivers and sets the time;
 * Animate then moves the time on each frame, applies the drivers and fires the cues that were
 * passed. Hooks and cues may call Play in the middle of this, which m_playCount makes visible.
 */
#include "engine/scene/animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Smoothing.h"
#include "engine/scene/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/animation/Clip.h"

namespace engine {

ENGINE_COMPONENT(Animator, Clips, AutoPlay, Unscaled, Speed, Restart, Stop);

void Animator::Play(std::string_view name, float normalizedTime) {
    const auto found = std::ranges::find(Clips, name, &Clip::Name);
    if (found == Clips.end()) {
        LogError("{} has no clip '{}'", GetNode().Path(), name);
        return;
    }
    Play(*found, normalizedTime);
}

void Animator::Play(ClipRef clip, float normalizedTime) {
    if (!clip) {
        return;
    }
    // Replaying the same clip keeps its drivers and only sets the time.
    if (clip != m_clip) {
        m_drivers = clip->Bind(GetNode());
        m_clip = std::move(clip);
    }
    m_time = Clamp01(normalizedTime) * m_clip->Length();
    m_isPlaying = true;
    m_wasJustPlayed = true;
    ++m_playCount;
    Apply();
}

void Animator::Seek(float normalizedTime) {
    Play(m_clip || Clips.empty() ? m_clip : Clips.front(), normalizedTime);
}

bool Animator::HasClip(std::string_view name) const {
    return std::ranges::find(Clips, name, &Clip::Name) != Clips.end();
}

bool Animator::IsPlaying(std::string_view name) const {
    return m_isPlaying && m_clip->Name() == name;
}

float Animator::NormalizedTime() const {
    // A clip without length counts as finished, which also avoids dividing by zero.
    return !m_clip ? 0 : m_clip->Length() > 0 ? m_time / m_clip->Length() : 1;
}

void Animator::OnEnabled() {
    // Code that chose a clip and then switched this on has the last word.
    if (AutoPlay && !Clips.empty() && !m_wasJustPlayed) {
        Play(Clips.front());
    }
}

void Animator::Animate() {
    m_wasJustPlayed = false;
    if (!m_isPlaying) {
        return;
    }
    const float length = m_clip->Length();
    const float from = m_time;
    const float to = from + std::max(Speed, 0.0f) * (Unscaled ? Time::UnscaledDelta() : Time::Delta());
    const bool reachesEnd = to >= length;
    // A looping clip of length 0 does not wrap, since fmod by 0 gives no number; it stops instead.
    const bool wraps = reachesEnd && m_clip->Loops() && length > 0;

    m_time = wraps ? std::fmod(to, length) : std::min(to, length);
    // Settled before Apply, so that a Play called from there is not overwritten.
    m_isPlaying = wraps || !reachesEnd;
    Apply();
    // With length 2, going from 1.9 to 2.2 sets the time to 0.2 and fires the cues from 1.9 to the
    // end, then those from 0 up to 0.2.
    if (FireCues(from, to, reachesEnd) && wraps) {
        FireCues(0, m_time, false);
    }
}

void Animator::Apply() {
    // A track that shows or hides a node runs hooks, and those may play another clip.
    for (size_t i = 0; i < m_drivers.size(); ++i) {
        m_drivers[i](m_time);
    }
}

bool Animator::FireCues(float from, float to, bool includesEnd) {
    // Held here so that the cues stay valid when an operation plays another clip.
    const ClipRef clip = m_clip;
    const int playCount = m_playCount;
    for (const Clip::Cue& cue : clip->Cues()) {
        // A cue exactly at `to` waits for the next frame, which starts there, so it does not fire
        // twice. Once an operation has called Play, the remaining cues are dropped.
        if (cue.time >= from && (cue.time < to || includesEnd) && playCount == m_playCount) {
            Clip::FindTarget(GetNode(), cue.target).Call(cue.operation);
        }
    }
    return playCount == m_playCount;
}

} // namespace engine
