/*
 * Ties a rider to the seat of an animated driver and lets them go at the end. Board takes away
 * control and navigation, Carry moves the rider frame by frame, and Release gives both back.
 * Animation events feed Carry: the avatar's events store the entry's length on the player, and the
 * driver's events set the locator flags that Carry polls.
 */
#include "world/rides/ride.h"

#include "engine/navigation/nav_agent.h"
#include "engine/render/virtual_camera/viewpoint.h"
#include "hub/animation/animation_events.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"

LUM_DESCRIBE(World::CatapultContoller_Locator, Engine::Behaviour,
             Methods(CatapultLaunchEnded, CatapultSlideEnded))
LUM_DESCRIBE(World::CatapultPlayerAnimatorEvents, Engine::Behaviour)
LUM_DESCRIBE(World::Ride, Engine::Behaviour)

namespace World {

void CatapultPlayerAnimatorEvents::OnCreate() {
    auto& entry = GetComponent<Hub::AnimationEventManager>()->GetAnimationEvents("CatapultEnter");
    entry.OnAnimationStarted.Add(this, &Self::OnStartCatapultEnter);
    entry.OnAnimationEnded.Add(this, &Self::OnEndCatapultEnter);
}

void CatapultPlayerAnimatorEvents::OnStartCatapultEnter(float duration) {
    if (!m_islandPlayer)
        return;
    // Flag and length are set in the same call, so code that waits for the flag finds the length
    // ready.
    m_islandPlayer->IsAnimatingForCatapult = true;
    m_islandPlayer->CatapultAnimTime = duration;
}

void CatapultPlayerAnimatorEvents::OnEndCatapultEnter() {
    if (m_islandPlayer)
        m_islandPlayer->IsAnimatingForCatapult = false;
}

// The local player outlives the island when they travel in the middle of a ride.
void Ride::OnDestroy() {
    if (const Ref<IslandPlayer> player = IslandManager::LocalPlayer())
        player->MakePlayerControllable(this);
}

Ride::Trip Ride::Board(Ref<IslandPlayer> rider, Ref<Template> driverTemplate) {
    const Ref<SceneObject> driver = Instantiate(driverTemplate, GetObject());
    const Trip trip{rider, driver, driver->GetComponent<Animator>(),
                    driver->GetComponent<CatapultContoller_Locator>(), driver->GetChild(0)};
    rider->MakePlayerUncontrollable(this);
    // Navigation must not compete with the MoveTo calls in Carry.
    rider->GetNavAgent()->SetEnabled(false);
    return trip;
}

void Ride::Film(const Trip& trip, Ref<Viewpoint> camera) {
    if (!camera || !trip.rider->IsLocallyOwned())
        return;
    camera->SetFollow(trip.seat);
    camera->SetLookAt(trip.seat);
    camera->GetObject()->SetActive(true);
    camera->SetEnabled(true);
}

// The member pointer picks which locator flag ends the ride, so the catapult and the slide share
// this loop.
Routine Ride::Carry(Trip trip, bool CatapultContoller_Locator::* isOver, float reactionSeconds) {
    const Ref<IslandPlayer> rider = trip.rider;
    const auto approach = [&](float fraction) {
        rider->MoveTo(Vector3::Lerp(rider->GetPosition(), trip.seat->GetPosition(), fraction));
        rider->SetRotation(
            Quaternion::Slerp(rider->GetRotation(), trip.seat->GetRotation(), fraction));
    };
    // Zero skips the blend altogether, which also keeps the division below from meeting a zero.
    const float blendSeconds = rider ? rider->CatapultAnimTime : 0;
    for (float left = blendSeconds; rider && left > 0; left -= Time::Delta()) {
        // With a blend of 2 seconds, 1.5 left gives 0.25 and 0.5 left gives 0.75. Each step starts
        // from the rider's current place, so the gap closes faster than these fractions suggest.
        approach(std::clamp(1 - left / blendSeconds, 0.0f, 1.0f));
        co_await NextFrame();
    }
    while (rider && !((*trip.locator).*isOver)) {
        // A fraction of 1 puts the rider exactly on the seat, which the driver's animation keeps
        // moving.
        approach(1);
        co_await NextFrame();
    }
    // The rider is no longer moved during this pause, but gets control back only when the caller
    // calls Release.
    co_await Seconds(reactionSeconds);
}

void Ride::Release(const Trip& trip, Ref<Viewpoint> camera) {
    if (!trip.rider)
        return;
    trip.rider->GetNavAgent()->SetEnabled(true);
    trip.rider->MakePlayerControllable(this);
    // Somebody else's landing must not take the camera from a ride of the local player's.
    if (camera && trip.rider->IsLocallyOwned())
        camera->GetObject()->SetActive(false);
}

}
