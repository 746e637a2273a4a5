/*
 * Moves a position, counted in laps, through the data of one clip and shows the clip there.
 * PlayClip takes a share of the clip's data and sets the starting position; each Step then
 * advances it until a clip that does not loop reaches its end and OnFinished is raised.
 */
#include "engine/animation/clip/clip_player.h"

#include "engine/animation/clip/poser.h"
#include "engine/object/describe.h"

LUM_DESCRIBE(Engine::ClipPlayer, Engine::AnimationDriver,
             Fields(m_Clip, m_Clips, m_AutoPlay, OnFinished), Watched(m_IsPlaying),
             Methods(Play, Stop))

namespace Engine {

void ClipPlayer::Play(const std::string& name) {
    if (name.empty() || m_Clips.contains(name)) {
        PlayClip(name.empty() ? m_Clip : m_Clips[name]);
    } else {
        Log::Warning("The clip player of '{}' has no clip '{}'.", GetName(), name);
    }
}

void ClipPlayer::PlayClip(Ref<AnimationClip> clip) {
    m_IsPlaying = bool(clip);
    m_Current = clip ? clip->GetData() : nullptr;
    SetNormalizedTime(GetSpeed() < 0 ? 1 : 0);
}

bool ClipPlayer::IsPlaying(const std::string& name) const {
    const Ref<AnimationClip> clip = FindClip(name);
    // Compares the data, so two names for the same clip both count as playing.
    return m_IsPlaying && clip && clip->GetData() == m_Current;
}

Ref<AnimationClip> ClipPlayer::FindClip(const std::string& name) const {
    const auto found = m_Clips.find(name);
    return found == m_Clips.end() ? nullptr : found->second;
}

void ClipPlayer::SetNormalizedTime(float normalizedTime) {
    m_Laps = std::isfinite(normalizedTime) ? normalizedTime : 0;
    // Makes the next Step include events that lie exactly at the starting position.
    m_HasMoved = false;
}

void ClipPlayer::CheckContent() {
    if (m_Clip) {
        CheckClip(*m_Clip->GetData());
    }
    for (const auto& [name, clip] : m_Clips) {
        if (clip) {
            CheckClip(*clip->GetData());
        }
    }
}

void ClipPlayer::OnEnable() {
    AnimationDriver::OnEnable();
    // Disabling just the component does not stop the clip, so here it carries on instead of
    // starting over.
    if (m_AutoPlay && !m_IsPlaying) {
        PlayClip(m_Clip);
    }
}

void ClipPlayer::OnDisable() {
    if (!GetObject()->IsActive()) {
        Stop();
    }
}

void ClipPlayer::Step(float seconds) {
    if (!m_IsPlaying) {
        return;
    }
    // A share of its own keeps the data alive if m_Current is replaced during this step.
    const std::shared_ptr<const ClipData> clip = m_Current;
    const double from = m_Laps;
    // Half a second of a 2 second clip adds 0.25. A clip without length jumps straight to its end,
    // or to its start when going backward.
    m_Laps = clip->length > 0 ? from + seconds / clip->length : (seconds < 0 ? 0 : 1);
    const bool finishes = !clip->loops && (GetSpeed() < 0 ? m_Laps <= 0 : m_Laps >= 1);
    if (!clip->loops) {
        m_Laps = std::clamp(m_Laps, 0.0, 1.0);
    }
    // Set before Show and OnFinished, so that a Play called from either is not undone afterwards.
    m_IsPlaying = !finishes;
    Show(*clip, from, m_Laps, !std::exchange(m_HasMoved, true));
    if (finishes && !IsDoomed()) {
        OnFinished.RaiseGuarded();
    }
}

}
