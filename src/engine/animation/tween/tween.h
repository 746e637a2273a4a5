#pragma once

#include "engine/animation/tween/easing.h"
#include "engine/base/math/color.h"
#include "engine/object/action.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {

class SceneObject;
class Text;
struct Wait;

/// A value on its way to another, and the handle to it:
///
///     Tween::Scale(card, Vector3::One, 0.3f).SetEase(Ease::OutBack).OnComplete({this,
///     &Hand::Deal});
///
/// A tween moves once a frame, also while its target is inactive, and ends silently with its
/// target. It never moves or completes inside the call that starts it, and reads its start value
/// only when its delay is over. Every call on an ended or empty handle is harmless.
class Tween {
public:
    enum class Loop { Restart, PingPong };
    static constexpr int Endless = -1;

    Tween() = default;

    static Tween Move(Ref<SceneObject> object, Vector3 to, float seconds);
    static Tween MoveLocal(Ref<SceneObject> object, Vector3 to, float seconds);
    static Tween Scale(Ref<SceneObject> object, Vector3 to, float seconds);
    /// To local Euler angles, the short way round.
    static Tween RotateLocal(Ref<SceneObject> object, Vector3 to, float seconds);
    /// To a world position in one hop that rises `height` above the straight way there at its
    /// middle.
    static Tween Jump(Ref<SceneObject> object, Vector3 to, float height, float seconds);
    /// Spells out `to` from the left while every character not yet reached is a random letter or
    /// digit, and the text grows or shrinks from its old length to the new one.
    static Tween Scramble(Ref<Text> text, std::string to, float seconds);
    /// Hands each number from `from` to `to` to `apply`.
    static Tween Number(ActionOwner target, float from, float to, float seconds,
                        std::function<void(float)> apply);

    /// Any number, vector or colour behind accessors:
    /// `Tween::To(group, &CanvasGroup::GetAlpha, &CanvasGroup::SetAlpha, 0.0f, 0.5f)`.
    template <class Target, class Getter, class Setter, class T>
    static Tween To(const Ref<Target>& target, Getter get, Setter set, T to, float seconds) {
        return Start(target, seconds, [=]() -> Applier {
            return [=, from = T(std::invoke(get, *target))](float progress) {
                std::invoke(set, *target, progress == 1 ? to : T(from + (to - from) * progress));
            };
        });
    }

    /// Stops every tween of `target` where it is, without completing it.
    static void KillAll(ActionOwner target);

    Tween SetDelay(float seconds) const;
    /// Linear unless set. The shape gives a Back ease its overshoot.
    Tween SetEase(Ease ease, EaseShape shape = {}) const;
    /// `count` passes in all; there and back is two.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Goes on at time scale 0.
    Tween SetUnscaled(bool unscaled = true) const;
    Tween OnComplete(Action<> action) const;

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Stops where it is, without completing.
    void Kill() const;
    /// Sets the end value and completes, inside this call.
    void Finish() const;
    /// Runs the completion action and stops where it is.
    void CompleteInPlace() const;
    /// Waits until it has ended, in whatever way.
    Wait operator co_await() const;

    static void AdvanceAll();

private:
    using Applier = std::function<void(float progress)>;
    struct State;

    /// `begin` runs once the delay is over.
    static Tween Start(ActionOwner target, float seconds, std::function<Applier()> begin);
    static std::vector<std::shared_ptr<State>>& All();
    std::shared_ptr<State> Find() const;
    template <class Change>
    Tween With(const Change& change) const;

    std::weak_ptr<State> m_State;
};

}
