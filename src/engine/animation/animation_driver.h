#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

class Poser;
struct ClipData;
struct ClipEvent;

/// What animators, clip players and timeline players share: each moves once a frame while it runs,
/// whether or not anything is drawn, and poses the tree under its object.
class AnimationDriver : public Behaviour {
public:
    /// 0 holds the pose; below 0 runs backward.
    float GetSpeed() const { return m_Speed; }
    void SetSpeed(float speed) { m_Speed = speed; }
    /// Goes on at time scale 0.
    void SetUnscaled(bool unscaled) { m_Unscaled = unscaled; }
    /// Off, its clips pose as ever but their events call nothing.
    void SetSendsEvents(bool sends) { m_SendsEvents = sends; }

    /// Moves on by hand: the pose is written and the events are sent inside this call.
    void Advance(float seconds) { Step(seconds * m_Speed); }

    /// Logs each track that leads nowhere and each event that nothing handles.
    virtual void CheckContent() = 0;

    /// The class that a `Type: {fields}` entry names. Throws unless it is a `base` with those
    /// fields.
    static const Type& RequireAttachmentType(const Node& entry, const Type& base);

protected:
    void OnEnable() override;
    virtual void Step(float seconds) = 0;

    /// Shared, since game code that runs while a pose is written may replace it.
    std::shared_ptr<Poser> GetPoser();
    /// Puts everything back to rest, and looks all tracks up afresh from now on.
    void ResetPoser();
    void Send(const ClipEvent& event);
    /// Poses one clip at `toLaps`, and sends the events on the way there.
    void Show(const ClipData& clip, double fromLaps, double toLaps, bool includeStart);
    void CheckClip(const ClipData& clip);

    /// Makes what a `Type: {fields}` entry describes, to live as long as this component. Its
    /// references are read from this object. A fault is logged and gives none.
    Ref<Object> CreateAttachment(const Node& entry, const Type& base);

private:
    static void AdvanceAll();
    static void PoseLatecomers();
    static void AdvanceRunning(bool letTimePass);
    void CheckEvent(const ClipEvent& event);

    static const bool s_IsInFrameLoop;

    float m_Speed = 1;
    bool m_Unscaled = false;
    bool m_SendsEvents = true;
    /// Code adds bones or event receivers at run time, so the content check does not look for them.
    bool m_CompletedLater = false;
    bool m_IsListed = false;
    int m_LastFrame = -1;
    std::shared_ptr<Poser> m_Poser;

    LUM_TYPE(AnimationDriver)
};

}
