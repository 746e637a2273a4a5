/*
 * Runs values towards their targets over time. Start puts a State into one shared list, which owns
 * it, while a Tween handle only refers to it weakly, so dropping the handle does not stop the
 * tween. AdvanceAll moves the running states by one frame and then drops the ended ones. A State
 * calls `begin` when it first shows a value, to capture the start value and get the function that
 * applies progress. Setters and stops go through With, which does nothing once the tween has
 * ended.
 */
#include "engine/animation/tween/tween.h"

#include "engine/base/random.h"
#include "engine/base/text.h"

#include "engine/runtime/routine.h"
#include "engine/runtime/time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text/text.h"

namespace Engine {
namespace {

constexpr std::string_view ScrambleCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

/// `to` spelled out up to `progress`, with random characters for the rest of a length on its way
/// from `fromLength`.
std::string ScrambledText(const std::u32string& to, size_t fromLength, float progress) {
    // The end is returned whole, without going through the rounding below.
    if (progress >= 1)
        return Utf8::Encode(to);
    const auto revealed = size_t(std::floor(float(to.size()) * progress));
    // Going from 4 characters to 10, progress 0.5 reveals 5 and gives a length of 7, so 2 random
    // characters follow.
    const auto length =
        size_t(std::lround(std::lerp(float(fromLength), float(to.size()), progress)));
    std::u32string shown = to.substr(0, revealed);
    while (shown.size() < length)
        shown += char32_t(ScrambleCharacters[Random::Range(0, int(ScrambleCharacters.size()))]);
    return Utf8::Encode(shown);
}

}

struct Tween::State {
    ActionOwner target;
    float duration = 0;
    std::function<Applier()> begin;
    Applier apply;
    Action<> onComplete;
    double elapsed = 0;
    float delay = 0;
    Ease ease = Ease::Linear;
    EaseShape shape;
    int passes = 1;
    Loop loop = Loop::Restart;
    bool isUnscaled = false;
    bool hasEnded = false;

    // A target that is gone counts as an end, so such a tween is neither advanced nor found by its
    // handles.
    bool IsRunning() const { return !hasEnded && target.IsAlive(); }

    void Show(float progress) {
        // If the getter or setter throws, the tween ends and does not fail again in every frame.
        try {
            if (!apply) {
                // Runs once: later passes reuse the captured start value, even if something else
                // has changed the value meanwhile.
                apply = begin();
            }
            apply(progress);
        } catch (...) {
            hasEnded = true;
            throw;
        }
    }

    void Finish() {
        // Set before any callback runs, so that a Kill or Finish from within the completion action
        // finds no running tween and cannot complete it twice.
        hasEnded = true;
        // An even number of there-and-back passes ends where it began. Endless is -1, whose
        // remainder is not 0, so finishing an endless tween goes to the end value.
        const bool endsAtStart = loop == Loop::PingPong && passes % 2 == 0;
        Show(endsAtStart ? 0 : 1);
        onComplete();
    }

    void Advance() {
        elapsed += isUnscaled ? Time::UnscaledDelta() : Time::Delta();
        if (elapsed < delay) {
            return;
        }
        const double laps = duration > 0 ? (elapsed - delay) / duration : 0;
        // Without a duration the tween finishes as soon as its delay is over, even when it is
        // endless.
        if (duration <= 0 || (passes != Endless && laps >= passes)) {
            Finish();
            return;
        }
        // With a delay of 1, a duration of 0.5 and 1.6 seconds elapsed, laps is 1.2. Restart shows
        // place 0.2; PingPong keeps 1.2 and turns it back to 0.8.
        const auto place = float(std::fmod(laps, loop == Loop::PingPong ? 2 : 1));
        Show(ApplyEase(ease, place > 1 ? 2 - place : place, shape));
    }
};

Tween Tween::Move(Ref<SceneObject> object, Vector3 to, float seconds) {
    return To(object, &SceneObject::GetPosition, &SceneObject::SetPosition, to, seconds);
}

Tween Tween::MoveLocal(Ref<SceneObject> object, Vector3 to, float seconds) {
    return To(object, &SceneObject::GetLocalPosition, &SceneObject::SetLocalPosition, to, seconds);
}

Tween Tween::Scale(Ref<SceneObject> object, Vector3 to, float seconds) {
    return To(object, &SceneObject::GetLocalScale, &SceneObject::SetLocalScale, to, seconds);
}

Tween Tween::RotateLocal(Ref<SceneObject> object, Vector3 to, float seconds) {
    return Start(object, seconds, [=]() -> Applier {
        return [=, from = object->GetLocalRotation()](float progress) {
            object->SetLocalRotation(
                Quaternion::SlerpUnclamped(from, Quaternion::Euler(to), progress));
        };
    });
}

Tween Tween::Jump(Ref<SceneObject> object, Vector3 to, float height, float seconds) {
    return Start(object, seconds, [=]() -> Applier {
        return [=, from = object->GetPosition()](float progress) {
            // A parabola that is 0 at both ends. With height 2 it rises 1.5 at progress 0.25 and 2
            // at 0.5. At progress 1 the exact goal is set, free of rounding.
            const float rise = progress == 1 ? 0 : 4 * height * progress * (1 - progress);
            object->SetPosition(
                progress == 1 ? to : from + (to - from) * progress + Vector3(0, rise, 0));
        };
    });
}

Tween Tween::Scramble(Ref<Text> text, std::string to, float seconds) {
    return Start(text, seconds, [=]() -> Applier {
        // Lengths are counted in decoded characters rather than UTF-8 bytes, so a multi-byte
        // character is never cut apart.
        return [=, target = Utf8::Decode(to), fromLength = Utf8::Decode(text->GetText()).size()](
                   float progress) { text->SetText(ScrambledText(target, fromLength, progress)); };
    });
}

Tween Tween::Number(ActionOwner target, float from, float to, float seconds,
                    std::function<void(float)> apply) {
    return Start(target, seconds, [=]() -> Applier {
        return [=](float progress) { apply(std::lerp(from, to, progress)); };
    });
}

void Tween::KillAll(ActionOwner target) {
    for (const std::shared_ptr<State>& state : All()) {
        // Only marks the tweens. Erasing them here would shift the list under AdvanceAll when a
        // callback makes this call.
        state->hasEnded |= state->target == target;
    }
}

template <class Change>
Tween Tween::With(const Change& change) const {
    // The shared pointer keeps the state alive through the change, whatever callbacks the change
    // runs.
    if (const std::shared_ptr<State> state = Find()) {
        change(*state);
    }
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](State& state) { state.delay = seconds; });
}

Tween Tween::SetEase(Ease ease, EaseShape shape) const {
    return With([&](State& state) {
        state.ease = ease;
        state.shape = shape;
    });
}

Tween Tween::SetLoops(int count, Loop loop) const {
    return With([&](State& state) {
        // Any negative count means endless, and 0 still makes one pass.
        state.passes = count < 0 ? Endless : std::max(count, 1);
        state.loop = loop;
    });
}

Tween Tween::SetUnscaled(bool unscaled) const {
    return With([&](State& state) { state.isUnscaled = unscaled; });
}

Tween Tween::OnComplete(Action<> action) const {
    return With([&](State& state) { state.onComplete = action; });
}

bool Tween::IsRunning() const {
    return Find() != nullptr;
}

void Tween::Kill() const {
    With([](State& state) { state.hasEnded = true; });
}

void Tween::Finish() const {
    With([](State& state) { state.Finish(); });
}

void Tween::CompleteInPlace() const {
    With([](State& state) {
        state.hasEnded = true;
        state.onComplete();
    });
}

Wait Tween::operator co_await() const {
    // The wait holds its own copy of the handle, so it may outlive the handle that was awaited.
    return WaitWhile([tween = *this] { return tween.IsRunning(); });
}

void Tween::AdvanceAll() {
    // Tweens that callbacks start during this pass first move in the next frame.
    for (size_t i = 0, count = All().size(); i < count; ++i) {
        // A callback may start tweens and make the list reallocate. The index and the reference
        // both survive that, because the states themselves live on the heap.
        if (State& state = *All()[i]; state.IsRunning()) {
            Guarded([&] { state.Advance(); });
        }
    }
    std::erase_if(All(), [](const std::shared_ptr<State>& state) { return !state->IsRunning(); });
}

Tween Tween::Start(ActionOwner target, float seconds, std::function<Applier()> begin) {
    Tween tween;
    tween.m_State =
        All().emplace_back(std::make_shared<State>(State{target, seconds, std::move(begin)}));
    return tween;
}

std::vector<std::shared_ptr<Tween::State>>& Tween::All() {
    static std::vector<std::shared_ptr<State>> all;
    return all;
}

std::shared_ptr<Tween::State> Tween::Find() const {
    std::shared_ptr<State> state = m_State.lock();
    return state && state->IsRunning() ? state : nullptr;
}

}
