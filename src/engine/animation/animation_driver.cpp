/*
 * Runs the animation drivers once a frame and gives them the shared work of posing, sending clip
 * events and checking content. Enabling a driver puts it in a global list; the animation phase
 * advances that list by the frame's time, and the camera phase goes over it again for drivers not
 * yet moved. A derived class does its own work in `Step`, which can call `Show` to pose a clip and
 * send its events. The content check finds receivers by the same search as sending does, so both
 * agree on what handles an event.
 */
#include "engine/animation/animation_driver.h"

#include "engine/animation/clip/poser.h"
#include "engine/animation/tween/tween.h"
#include "engine/content/content_check.h"
#include "engine/content/reader.h"
#include "engine/object/describe.h"
#include "engine/runtime/frame_loop.h"
#include "engine/runtime/time.h"

LUM_DESCRIBE(Engine::AnimationDriver, Engine::Behaviour,
             Fields(m_Speed, m_Unscaled, m_CompletedLater), Methods(SetSpeed))

namespace Engine {

namespace {

/// In the order they were enabled. One that has stopped running leaves at the next pass.
std::vector<Ref<AnimationDriver>> g_Drivers;

/// The components that an event reaches, each with its method.
std::vector<std::pair<Ref<Component>, const Method*>> FindReceivers(SceneObject& root,
                                                                    const ClipEvent& event) {
    std::vector<std::pair<Ref<Component>, const Method*>> receivers;
    for (const ClipTarget& target : ClipTarget::Find(root, event.method.AsText())) {
        for (Component* component : target.object->ComponentsInPlace()) {
            const Method* method = component->GetType().FindMethod(target.member);
            // A target that names a component limits the event to that one. Otherwise each
            // component on the object whose type has the method receives it.
            if (method && (!target.component || target.component == component)) {
                receivers.emplace_back(component, method);
            }
        }
        // The first target with a receiver ends the search, so later targets serve only as
        // fallbacks.
        if (!receivers.empty()) {
            break;
        }
    }
    return receivers;
}

Argument ReadArgument(const ClipEvent& event, const Method& method, Ref<SceneObject> object) {
    // A method without a parameter ignores the event's argument, and an event without one passes
    // an empty argument.
    if (!method.parameter || event.argument.IsNull()) {
        return {};
    }
    const FileScope scope{object->GetRoot()};
    Reader reader(scope, object);
    return Argument::Read(*method.parameter, event.argument, reader);
}

void CheckTrack(const ClipTrack& track, const AnimatedProperty& property) {
    if (property.GetChannels()) {
        // One shared channel is enough: the track fails only if it has none of the channels that
        // the property takes.
        if (!(property.GetChannels() & track.channels)) {
            track.Fail(
                fmt::format("these keys are not the numbers that '{}' takes", track.property));
        }
        return;
    }
    // A property without channels takes its keys as written values. They are parsed only for the
    // error that a bad one raises.
    for (const TrackKey& key : track.GetKeys()) {
        property.Parse(key.value);
    }
}

void CheckDrivers(SceneObject& root, const std::string&) {
    for (const Ref<AnimationDriver>& driver :
         root.GetComponentsInChildren<AnimationDriver>(Search::WithInactive)) {
        // Guarded one by one, so a fault in one driver does not keep the others from being
        // checked.
        Guarded([&] { driver->CheckContent(); });
    }
}

}

LUM_CONTENT_CHECK(&CheckDrivers)

const bool AnimationDriver::s_IsInFrameLoop =
    FrameLoop::AddSystem(FramePhase::Animation, &AdvanceAll) &&
    FrameLoop::AddSystem(FramePhase::Cameras, &PoseLatecomers);

void AnimationDriver::AdvanceAll() {
    // Tweens move first, so a driver that animates the same property writes after them.
    Tween::AdvanceAll();
    AdvanceRunning(true);
}

/// What a late hook switched on must not be drawn unposed for a frame.
void AnimationDriver::PoseLatecomers() {
    AdvanceRunning(false);
}

void AnimationDriver::AdvanceRunning(bool letTimePass) {
    // Walked by index, since a step may enable another driver and grow the list, which would
    // invalidate iterators. The newcomer is reached in this same pass.
    for (size_t i = 0; i < g_Drivers.size(); ++i) {
        AnimationDriver* driver = g_Drivers[i].Get();
        // A driver moves at most once a frame unless it is enabled again. One stepped in frame 120
        // is skipped by that frame's camera pass, while one enabled in between still holds -1 and
        // is posed there with 0 seconds.
        if (!driver || !driver->IsRunning() || driver->m_LastFrame == Time::FrameCount()) {
            continue;
        }
        driver->m_LastFrame = Time::FrameCount();
        const float seconds = driver->m_Unscaled ? Time::UnscaledDelta() : Time::Delta();
        Guarded([&] { driver->Advance(letTimePass ? seconds : 0); });
    }
    // The sweep waits until the loop is over, so indices stay valid during it. It also clears
    // `m_IsListed` on what it drops, which lets a later `OnEnable` list the driver again.
    std::erase_if(g_Drivers, [](const Ref<AnimationDriver>& driver) {
        return !driver || !(driver->m_IsListed = driver->IsRunning());
    });
}

void AnimationDriver::OnEnable() {
    // Forgets the last step, so a driver switched off and on within one frame is posed again in
    // that frame.
    m_LastFrame = -1;
    // A driver disabled and enabled again before the sweep is still listed. Without this test it
    // would be in the list twice.
    if (!std::exchange(m_IsListed, true)) {
        g_Drivers.push_back(this);
    }
}

std::shared_ptr<Poser> AnimationDriver::GetPoser() {
    if (!m_Poser) {
        m_Poser = std::make_shared<Poser>(GetObject());
    }
    return m_Poser;
}

void AnimationDriver::ResetPoser() {
    // The member is cleared before the pose is written, so code that runs meanwhile and asks for a
    // poser gets a new one.
    if (const std::shared_ptr<Poser> poser = std::exchange(m_Poser, nullptr)) {
        poser->Apply(true);
    }
}

void AnimationDriver::Send(const ClipEvent& event) {
    if (!m_SendsEvents) {
        return;
    }
    const Ref<SceneObject> object = GetObject();
    for (const auto& [receiver, method] : FindReceivers(*object, event)) {
        // Checked again for each receiver, as an earlier one may have destroyed it. The loop uses
        // the local `object` and not this component's members, since a handler may destroy this
        // component too.
        if (receiver && !receiver->IsDoomed()) {
            Guarded([&] { method->Call(*receiver, ReadArgument(event, *method, object)); });
        }
    }
}

void AnimationDriver::Show(const ClipData& clip, double fromLaps, double toLaps,
                           bool includeStart) {
    // Posing and events run game code that may destroy this component. The reference tells whether
    // it still exists, and must be tested before `IsDoomed` touches the object. `clip` has to
    // outlive the call.
    const Ref<AnimationDriver> self = this;
    const std::shared_ptr<Poser> poser = GetPoser();
    const ClipSample sample{&clip, clip.TimeAt(toLaps)};
    poser->AddLayer({&sample, 1});
    poser->Apply(false);

    std::vector<const ClipEvent*> events;
    clip.CollectEvents(fromLaps, toLaps, includeStart, events);
    for (const ClipEvent* event : events) {
        if (self && !IsDoomed()) {
            Send(*event);
        }
    }
}

void AnimationDriver::CheckClip(const ClipData& clip) {
    for (const ClipTrack& track : clip.tracks) {
        // Each track has its own guard, so one report covers all faulty tracks of the clip.
        Guarded([&] {
            if (const auto property = AnimatedProperty::Find(*GetObject(), track.property)) {
                // `m_CompletedLater` excuses only a property that is missing. One that exists must
                // still fit its keys.
                CheckTrack(track, *property);
            } else if (!m_CompletedLater) {
                track.Fail(fmt::format("'{}' has nothing called '{}' to animate",
                                       GetObject()->GetPath(), track.property));
            }
        });
    }
    for (const ClipEvent& event : clip.events) {
        Guarded([&] { CheckEvent(event); });
    }
}

void AnimationDriver::CheckEvent(const ClipEvent& event) {
    const auto receivers = FindReceivers(*GetObject(), event);
    for (const auto& [receiver, method] : receivers) {
        // The result is dropped: reading it brings out an argument that the method cannot take.
        ReadArgument(event, *method, GetObject());
    }
    const std::string& name = event.method.AsText();
    const auto declaresIt = [&](const Type* type) {
        // `Door.Open` is looked up as `Open`. Without a dot, `rfind` gives `npos`, which plus 1
        // wraps to 0 and keeps the whole name.
        return type->FindMethod(name.substr(name.rfind('.') + 1));
    };
    // Even with `m_CompletedLater`, a name that no type declares as a method is reported, which
    // catches misspellings.
    if (receivers.empty() && !(m_CompletedLater && std::ranges::any_of(Type::All(), declaresIt))) {
        event.method.Fail(fmt::format("nothing on '{}' handles the clip event '{}'",
                                      GetObject()->GetPath(), name));
    }
}

const Type& AnimationDriver::RequireAttachmentType(const Node& entry, const Type& base) {
    const std::string_view key = entry.GetKey();
    // The key is cut at `#`, so `Glow#2` names the type `Glow` and one type can appear under
    // several keys. Without a `#` the whole key is used.
    const Type* type = Type::Find(key.substr(0, key.find('#')));
    if (!type || !type->IsA(base) || !type->CanCreate()) {
        entry.Fail(fmt::format("'{}' is not a {}", key, base.GetName()));
    }
    for (const Node& field : entry) {
        if (!type->FindField(field.GetKey())) {
            field.Fail(fmt::format("{} has no field '{}'", type->GetName(), field.GetKey()));
        }
    }
    return *type;
}

Ref<Object> AnimationDriver::CreateAttachment(const Node& entry, const Type& base) {
    Ref<Object> finished;
    Guarded([&] {
        const Ref<Object> attachment = RequireAttachmentType(entry, base).Create();
        // Tied to this component before its fields are read, so an attachment whose reading fails
        // is still destroyed with it.
        DestroyWith(Ref(this), attachment);
        const FileScope scope{GetObject()->GetRoot()};
        Reader(scope, GetObject()).ReadFields(entry, *attachment);
        // Reached only when all fields were read, so a caller gets a complete attachment or none.
        finished = attachment;
    });
    return finished;
}

}
