/*
 * Runs the death and return of a level's players. Falling out of the box leads through
 * CharacterLevelBounds to KillPlayer, which kills the player and, where the level respawns, starts
 * the delayed routine that moves it to the current checkpoint or its start position and revives
 * it. Checkpoints report themselves when a player touches them. m_Players and m_StartPositions run
 * in parallel by index, and m_Dying holds players killed and not yet brought back. Leaving the
 * level is a separate routine that fades out and then loads a scene.
 */
#include "minigames/framework/platformer/level_manager.h"

#include "engine/ui/canvas/canvas.h"
#include "minigames/framework/platformer/character.h"
#include "minigames/framework/platformer/health.h"
#include "minigames/framework/platformer/points_keeper.h"

LUM_DESCRIBE(Dudu::Platformer::LevelManager, Engine::Behaviour,
             Fields(m_BoundsCenter, m_BoundsSize, m_RespawnDelay, m_Respawns, m_PlayerTemplate,
                    m_StartScene, m_LoadingPanel, m_Fader, m_OutroFadeDuration, m_Players),
             Watched(m_CurrentCheckpoint))
LUM_DESCRIBE(Dudu::Platformer::Checkpoint, Engine::Behaviour)
LUM_DESCRIBE_ENUM(Dudu::Platformer::BoundsBehaviour, Nothing, Constrain, Kill)
LUM_DESCRIBE(Dudu::Platformer::CharacterLevelBounds, Engine::Behaviour,
             Fields(m_Top, m_Bottom, m_Left, m_Right))

namespace Dudu::Platformer {

// Players listed beforehand or made by NewLevel suppress the search of the scene. Start positions
// are filled from the first index that has none: with one made player and one listed player, the
// loop records just the second. An empty entry gets a zero position, which keeps the two lists
// aligned.
void LevelManager::OnStart() {
    if (m_Players.empty()) {
        for (const Ref<Character>& character : FindComponents<Character>()) {
            if (character->GetCharacterType() == CharacterType::Player)
                m_Players.push_back(character);
        }
    }
    // A level that built itself may have made its player already.
    for (size_t i = m_StartPositions.size(); i < m_Players.size(); ++i)
        m_StartPositions.push_back(m_Players[i] ? m_Players[i]->GetObject()->GetPosition()
                                                : Vector3());
    if (!m_Players.empty() && m_Players.front())
        OnPlayerInPlay(m_Players.front());
}

void LevelManager::SetLevelBounds(Rect bounds) {
    m_BoundsCenter = bounds.Center();
    m_BoundsSize = bounds.Size();
}

void LevelManager::SetCurrentCheckpoint(Ref<Checkpoint> checkpoint) {
    // A checkpoint at the same x replaces the current one, and null clears it, which sends
    // respawns back to the start position.
    if (m_CurrentCheckpoint && checkpoint &&
        checkpoint->GetObject()->GetPosition().x <
            m_CurrentCheckpoint->GetObject()->GetPosition().x)
        return;
    m_CurrentCheckpoint = checkpoint;
}

void LevelManager::KillPlayer(Ref<Character> player) {
    if (!player || std::ranges::find(m_Dying, player) != m_Dying.end())
        return;
    // Listed before the kill, so that a call back into KillPlayer from Kill or from a listener
    // ends at the check above. Without respawns the entry stays, and later calls for this player
    // do nothing.
    m_Dying.push_back(player);
    if (const Ref<Health> health = player->GetComponent<Health>())
        health->Kill();
    else
        player->Condition().ChangeState(ConditionState::Dead);
    OnPlayerKilled(player);
    if (m_Respawns)
        StartRoutine(RespawnLater(player));
}

Ref<Character> LevelManager::NewLevel(Vector3 at) {
    if (!m_PlayerTemplate) {
        Log::Error("[LevelManager] '{}' has no player template to start a level with",
                   GetObject()->GetName());
        return nullptr;
    }
    const Ref<SceneObject> made = Instantiate(m_PlayerTemplate);
    made->SetPosition(at);
    const Ref<Character> player = made->GetComponent<Character>();
    if (!player) {
        Log::Error("[LevelManager] The player template of '{}' is no platformer character",
                   GetObject()->GetName());
        return nullptr;
    }
    // Both inserts go to the front together, because RespawnLater finds a start position by the
    // player's index.
    m_Players.insert(m_Players.begin(), player);
    m_StartPositions.insert(m_StartPositions.begin(), at);
    return player;
}

void LevelManager::GoToLevel(std::string scene) {
    if (m_LoadingPanel)
        m_LoadingPanel->SetActive(true);
    StartRoutine(LeaveFor(scene.empty() ? m_StartScene : std::move(scene)), "LeaveFor");
}

Routine LevelManager::LeaveFor(std::string scene) {
    // At a time scale of zero, Time::Delta would not advance the fade and the loop would not end,
    // so a paused level goes straight to full alpha.
    if (Time::GetScale() > 0) {
        for (float faded = 0; faded < m_OutroFadeDuration; faded += Time::Delta()) {
            if (m_Fader)
                m_Fader->SetAlpha(faded / m_OutroFadeDuration);
            co_await NextFrame();
        }
    }
    // The loop runs while faded is below the duration, so its alpha stays short of 1; this
    // completes the fade, also when the loop was skipped.
    if (m_Fader)
        m_Fader->SetAlpha(1);
    if (const Ref<PointsKeeper> keeper = PointsKeeper::Instance(); keeper && keeper->IsPaused())
        keeper->UnpausePanel("level");
    Scenes::Load(scene, SceneMode::Single);
}

Routine LevelManager::RespawnLater(Ref<Character> player) {
    co_await Seconds(m_RespawnDelay);
    // Off the list before the revival, so that the player can be killed again as soon as it is
    // back.
    std::erase(m_Dying, player);
    if (!player)
        co_return;
    if (m_CurrentCheckpoint) {
        m_CurrentCheckpoint->SpawnPlayer(player);
    } else if (const auto at = std::ranges::find(m_Players, player); at != m_Players.end()) {
        player->GetObject()->SetPosition(m_StartPositions[at - m_Players.begin()]);
    }
    if (const Ref<Health> health = player->GetComponent<Health>())
        health->Revive();
    else
        player->Condition().ChangeState(ConditionState::Normal);
    OnPlayerRespawned(player);
}

void Checkpoint::SpawnPlayer(const Ref<Character>& player) const {
    player->GetObject()->SetPosition(GetObject()->GetPosition());
}

void Checkpoint::OnOverlapBegin(Ref<Collider2D> other) {
    const Ref<Character> character = other->GetObject()->GetComponentInParent<Character>();
    const Ref<LevelManager> level = LevelManager::Instance();
    if (character && level && character->GetCharacterType() == CharacterType::Player)
        level->SetCurrentCheckpoint(this);
}

void CharacterLevelBounds::Leave(BoundsBehaviour behaviour) {
    if (behaviour != BoundsBehaviour::Kill)
        return;
    const Ref<Character> character = GetComponent<Character>();
    const Ref<LevelManager> level = LevelManager::Instance();
    // A player still outside gets here again at later physics steps; KillPlayer ignores it while
    // it is listed as dying.
    if (character && level && character->GetCharacterType() == CharacterType::Player)
        level->KillPlayer(character);
    else if (const Ref<Health> health = GetComponent<Health>())
        health->Kill();
}

std::optional<Rect> CharacterLevelBounds::GetBounds() const {
    if (const Ref<LevelManager> level = LevelManager::Instance())
        return level->GetLevelBounds();
    return std::nullopt;
}

void CharacterLevelBounds::OnPhysicsStep() {
    const std::optional<Rect> kept = GetBounds();
    const Ref<BoxCollider2D> box = GetComponent<BoxCollider2D>();
    if (!kept || !box)
        return;
    const Rect bounds = *kept;
    const Bounds own = box->GetBounds();
    Vector3 shift;
    // Constrain acts as soon as an edge of the collider crosses the side, Kill once the whole
    // collider is past it. With a left side at -50, a left edge at -50.3 adds 0.3 to the shift;
    // with a floor at -10, a top edge at -10.1 kills.
    const auto side = [this, &shift](BoundsBehaviour behaviour, bool out, bool gone, Vector3 back) {
        if (behaviour == BoundsBehaviour::Constrain && out)
            shift += back;
        else if (gone)
            Leave(behaviour);
    };
    side(m_Left, own.Min().x < bounds.x, own.Max().x < bounds.x, {bounds.x - own.Min().x, 0, 0});
    side(m_Right, own.Max().x > bounds.XMax(), own.Min().x > bounds.XMax(),
         {bounds.XMax() - own.Max().x, 0, 0});
    side(m_Bottom, own.Min().y < bounds.y, own.Max().y < bounds.y, {0, bounds.y - own.Min().y, 0});
    side(m_Top, own.Max().y > bounds.YMax(), own.Min().y > bounds.YMax(),
         {0, bounds.YMax() - own.Max().y, 0});
    // The sides add up to one move, so a character in a corner is corrected on both axes at once.
    if (shift != Vector3())
        GetObject()->SetPosition(GetObject()->GetPosition() + shift);
}

}
