/*
 * Decides when customers come and makes them. The normal state waits, adds one customer and moves
 * one step on in the pacing; the frenzy state lets a whole group in and hands back to the normal
 * state when its time is up. Both work on data held by the spawner, so the position in the pacing
 * outlives a change of state. AddCustomer hooks up a customer's events and lists it before its
 * arrival starts.
 */
#include "minigames/runafair/customer_spawner.h"

#include "minigames/framework/util/random_util.h"
#include "minigames/runafair/customer_player.h"
#include "minigames/runafair/game_manager.h"
#include "minigames/runafair/hud.h"
#include "minigames/runafair/shop_scene.h"

LUM_DESCRIBE(RunAFair::CustomerSpawnerState, Engine::Behaviour, Watched(spawner),
             Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::NormalSpawnerState, RunAFair::CustomerSpawnerState)
LUM_DESCRIBE(RunAFair::FrenzySpawnerState, RunAFair::CustomerSpawnerState, Watched(passedTime))
LUM_DESCRIBE_ENUM(RunAFair::CustomerSpawner::EmissionType, NONE, NORMAL, FRENZY)
LUM_DESCRIBE(RunAFair::CustomerSpawner, Engine::Behaviour, Fields(forceFrenzy),
             Watched(emissionType, repeatCount, option, segment, progress, waitDelayTime,
                     waitPassedTime, isWaiting, sceneEnvironment),
             Methods(Pause, Resume))

namespace RunAFair {

using Dudu::RandomUtil::GetValue;

void CustomerSpawnerState::OnCreate() {
    spawner = GetComponent<CustomerSpawner>();
}

void NormalSpawnerState::Startup() {
    spawner->emissionType = CustomerSpawner::EmissionType::NORMAL;
    // Only the passed time is reset. If a frenzy broke into a wait of 6 seconds after 4, isWaiting
    // is still set and the full 6 run again.
    spawner->waitPassedTime = 0;
}

void NormalSpawnerState::OnFrame() {
    if (isPaused)
        return;
    CustomerSpawner& source = *spawner;
    if (source.isWaiting) {
        source.waitPassedTime =
            std::min(source.waitPassedTime + Time::Delta(), source.waitDelayTime);
        if (source.waitPassedTime < source.waitDelayTime)
            return;
        const std::vector<CustomerType>& types = source.paceData.customerTypes;
        source.AddCustomer(types.empty() ? CustomerType::TYPE_1 : GetValue(types));
        source.isWaiting = false;
        source.NextCustomerPace();
        return;
    }
    // The upper limit is asked before a wait begins; a wait already running ends with a customer.
    if (source.CustomerCount() >= source.currentPacing.maxCustomers)
        return;
    const RunAFairLevelPaceCustomerData& pace = source.paceData;
    source.waitPassedTime = 0;
    source.waitDelayTime = pace.isRandomWait
                               ? Dudu::RandomUtil::GetRange(pace.waitMinTime, pace.waitMaxTime)
                               : pace.waitTime;
    // Below the minimum the wait is halved: with 2 customers, a minimum of 3 and a delay of 8
    // seconds, the next one comes after 4.
    if (source.CustomerCount() < source.currentPacing.minCustomers)
        source.waitDelayTime /= 2;
    source.isWaiting = true;
}

void FrenzySpawnerState::Startup() {
    spawner->emissionType = CustomerSpawner::EmissionType::FRENZY;
    const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance();
    if (!manager)
        return;
    manager->PlayMusic(manager->gameFrenzyIntroMusicAudioClip, manager->musicVolume, false, true);
    // The crowd is let in by the second callback, once the banner has gone, and not by Startup.
    if (manager->hud)
        manager->hud->ShowSaleFrenzyMessage(0, {this, &FrenzySpawnerState::OnBannerLeaving},
                                            {this, &FrenzySpawnerState::OnBannerGone});
}

void FrenzySpawnerState::OnBannerLeaving() {
    if (const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance())
        manager->PlayMusic(manager->gameFrenzyLoopMusicAudioClip, manager->musicVolume, false,
                           true);
}

void FrenzySpawnerState::OnBannerGone() {
    const std::vector<FrenzyCustomerGroupOption>& groups = spawner->frenzyCustomerOptions;
    if (groups.empty())
        return;
    for (const CustomerType type : GetValue(groups).customerTypes) {
        // The customer is already in its arriving state, but that state reads arriveTotalTime each
        // frame, so zero here still drops the wait.
        if (const Ref<CustomerPlayer> customer = spawner->AddCustomer(type))
            customer->arriveTotalTime = 0;
    }
}

void FrenzySpawnerState::OnFrame() {
    if (isPaused)
        return;
    // Counted from the start of the state, so the banner's time is part of FrenzyTime.
    passedTime += Time::Delta();
    if (passedTime > FrenzyTime)
        spawner->SetState<NormalSpawnerState>();
}

// The game's music comes back after the sale, looping as it did before.
void FrenzySpawnerState::Shutdown() {
    if (isSilent)
        return;
    const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance();
    if (!manager)
        return;
    // Started at volume 0 and then raised by the fade, so the loop does not break in at full
    // volume.
    manager->PlayMusic(manager->gameMusicLoopAudioClip, 0, true, false);
    manager->FadeMusicTo(manager->musicVolume, MusicFadeTime, 0, {});
}

void CustomerSpawner::OnCreate() {
    const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance();
    if (!manager) {
        SetEnabled(false);
        return;
    }
    sceneEnvironment = manager->sceneEnvironment;
    pacingOptions = manager->levelData.pacingOptions;
    frenzyCustomerOptions = manager->levelData.frenzyCustomerOptions;
    if (pacingOptions.empty())
        return;
    currentPacing = pacingOptions.front();
    if (currentPacing.segments.empty())
        return;
    currentPaceSegment = currentPacing.segments.front();
    if (currentPaceSegment.customers.empty())
        return;
    paceData = currentPaceSegment.customers.front();
    SetState<NormalSpawnerState>();
}

void CustomerSpawner::OnFrame() {
    if (m_IsPaused || !forceFrenzy)
        return;
    forceFrenzy = false;
    SetFrenzyState();
}

int CustomerSpawner::CustomerCount() const {
    return sceneEnvironment ? int(sceneEnvironment->customers.size()) : 0;
}

void CustomerSpawner::SetPace(int index) {
    option = index;
    // An index outside the options throws from at. paceData is left as it was; NextCustomerPace
    // loads it after this call.
    currentPacing = pacingOptions.at(size_t(index));
    repeatCount = 0;
    segment = 0;
    progress = 0;
    currentPaceSegment = currentPacing.segments.empty() ? RunAFairLevelPaceSegmentData()
                                                        : currentPacing.segments.front();
}

// Counts like an odometer: customer, segment, repeat, option. Two segments of 3 and 2 customers
// with a repeatTotal of 1 give 5 customers twice, 10 in all, before the next option, and after the
// last option the first begins again.
void CustomerSpawner::NextCustomerPace() {
    ++progress;
    if (progress < int(currentPaceSegment.customers.size())) {
        paceData = currentPaceSegment.customers[size_t(progress)];
        return;
    }
    ++segment;
    if (segment < int(currentPacing.segments.size())) {
        progress = 0;
        currentPaceSegment = currentPacing.segments[size_t(segment)];
    } else if (repeatCount < currentPacing.repeatTotal) {
        segment = 0;
        progress = 0;
        ++repeatCount;
        currentPaceSegment = currentPacing.segments.front();
    } else {
        SetPace(option + 1 < int(pacingOptions.size()) ? option + 1 : 0);
    }
    // An empty segment keeps the former paceData, and the next call moves on past it.
    if (!currentPaceSegment.customers.empty())
        paceData = currentPaceSegment.customers.front();
}

Ref<CustomerPlayer> CustomerSpawner::AddCustomer(CustomerType customerType) {
    const Ref<RunAFairTemplateManager> templates = RunAFairTemplateManager::Instance();
    if (!templates)
        throw std::runtime_error("The fair has no template manager for its customers");
    const Ref<SceneObject> made =
        Instantiate(templates->GetCustomerPlayerTemplate(customerType),
                    sceneEnvironment ? sceneEnvironment->GetObject() : GetObject());
    const Ref<CustomerPlayer> customer = made->GetComponent<CustomerPlayer>();
    if (!customer)
        throw std::runtime_error(fmt::format("The {} customer's template has no CustomerPlayer",
                                             EnumName(customerType)));
    // The character must exist before the first state is set, because a state copies it from the
    // customer when it is created.
    customer->CreateCharacter();
    if (CustomerCount() == 0)
        customer->arriveTotalTime = 0;
    const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance();
    // Leaving the list lowers CustomerCount, which is what allows the normal state to send the
    // next one when the shop was full.
    customer->onStoreExited.Add(this, [this, customer] {
        if (sceneEnvironment)
            std::erase(sceneEnvironment->customers, customer);
        if (const Ref<RunAFairGameManager> game = RunAFairGameManager::Instance())
            game->onCustomerRemoved(customer);
    });
    customer->onOrderFailed.Add(this, [customer] {
        if (const Ref<RunAFairGameManager> game = RunAFairGameManager::Instance())
            game->onCustomerOrderFailed(customer);
    });
    customer->onOrderCompleted.Add(this, [customer] {
        if (const Ref<RunAFairGameManager> game = RunAFairGameManager::Instance())
            game->onCustomerOrderCompleted(customer);
    });
    if (sceneEnvironment)
        sceneEnvironment->customers.push_back(customer);
    if (manager)
        manager->onCustomerAdded(customer);
    // Comes last, as the arriving state raises onStoreArrivingStarted at once and the hooks and
    // the list have to be ready by then.
    customer->SetArrivingStoreState();
    return customer;
}

void CustomerSpawner::SetInActiveState() {
    // The flag has to be set before RemoveState, since the frenzy's Shutdown reads it to decide
    // about the music.
    if (const auto frenzy = GetCurrentState().As<FrenzySpawnerState>())
        frenzy->isSilent = true;
    RemoveState();
    emissionType = EmissionType::NONE;
    isWaiting = false;
    SetEnabled(false);
}

}
