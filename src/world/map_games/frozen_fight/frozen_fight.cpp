/*
 * Runs one round of a snowball fight, from enrolment through play to the results. Start_Game sizes
 * the grid, builds the arena, places the players and starts the cinematic; once that stops, the
 * players and the HUD appear. During play OnFrame advances a shared game clock, against which the
 * scheduled snowballs are thrown and removed, and counts down the snowed-in marks and the throw
 * cooldown. Hits on the local player are sent to the network and applied here at once, while
 * network messages bring scheduled snowballs and player changes into the same lists and maps.
 * End_Game and CleanupMapGame both undo the round through ClearFight.
 */
#include "world/map_games/frozen_fight/frozen_fight.h"

#include "avatar/appearance/avatar_appearance_data.h"
#include "avatar/mesh/blank_avatar_mesh.h"
#include "engine/animation/timeline/timeline_player.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics3d/physics3d.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/virtual_camera/camera_director.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "hub/audio/audio_manager.h"
#include "hub/audio/sound_definition.h"
#include "hub/profile/portraits/avatar_portrait_creator.h"
#include "hub/progress/trophies/trophy_progress.h"
#include "network/handlers/lobby_inbound.h"
#include "network/manager/network_manager.h"
#include "world/cameras/camera_manager.h"
#include "world/map_games/leaderboard_screen.h"
#include "world/map_games/map_game_steps.h"
#include "world/player/island_player.h"
#include "world/session/island_manager.h"
#include "world/session/island_player_manager.h"

LUM_DESCRIBE(World::MapGame_UI_FrozenFight, World::MapGame_UI_Base)
LUM_DESCRIBE(World::TLMR_FrozenFight, World::MapGameBase,
             Fields(m_AnnouncementBox, m_AnnouncementText, m_TopWall, m_LeftWall, m_RightWall,
                    m_BottomWall, m_WallCornerSegmentTemplate, m_WallSegmentParent,
                    m_GridCellTemplate, m_GridCellParent, m_SnowballTemplate, m_SnowballParent,
                    m_GlacimpSpotTemplate, m_GlacimpSpotParent, m_UI, m_SnowedInDicatorTemplate,
                    m_SnowedInDicatorParent, m_DeathParticlesTemplate, m_PlayerPortrait,
                    m_PlayerPortraitCooldownOverlay, m_SnowedInVignette, m_BecomeGlacimpSFX,
                    m_LeftCinematicSnowman, m_RightCinematicSnowman, m_GameEndReturnPoint,
                    m_GameDuration, m_SnowedInDuration, m_SnowedInPlayerSpeedFactor,
                    m_ThrowSnowballCooldown))

namespace World {

using namespace MapGameSteps;

using namespace NetworkMessages_FrozenFight;

namespace {

constexpr const char* SurvivorTrophy = "ZQVU_FROZEN_SURVIVE";
constexpr const char* OnesieTrophy = "TLMR_SNOWMAN_ONSIE";
constexpr float SpotRayLength = 30;
/// How far a Glacimp sinks out of sight once its snowball is over.
constexpr float GlacimpSink = 5;

Quaternion Turned(float degrees) {
    return Quaternion::Euler({0, degrees, 0});
}

}

// The throwing spot

// The snowball

// The cinematic's snowball

// The game

void TLMR_FrozenFight::OnStart() {
    MapGameBase::OnStart();
    // Start_Game hides the players and the HUD, and OnCinematicStopped is what brings them back,
    // so without this hook they would stay hidden once the cinematic is over.
    if (m_StartCinematic)
        m_StartCinematic->OnStopped.Add(this, &TLMR_FrozenFight::OnCinematicStopped);
}

// Each handler added here has its removal in OnDisable. A new message needs both, or it would go
// on calling into a disabled game.
void TLMR_FrozenFight::OnEnable() {
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.AddMessageHandler(FROZENFIGHT_SCHEDULE_SNOWBALL, this,
                              &TLMR_FrozenFight::OnSnowballScheduled);
    inbound.AddMessageHandler(FROZENFIGHT_PLAYER_SNOWED_IN, this, &TLMR_FrozenFight::OnSnowedIn);
    inbound.AddMessageHandler(FROZENFIGHT_PLAYER_TURNED_GLACIMP, this, &TLMR_FrozenFight::OnTurned);
    NetworkMapGameHandler::AddMapGameHandler(MapGameType::TLMR_FROZENFIGHT, this);
}

void TLMR_FrozenFight::OnDisable() {
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.RemoveMessageHandler(FROZENFIGHT_SCHEDULE_SNOWBALL);
    inbound.RemoveMessageHandler(FROZENFIGHT_PLAYER_SNOWED_IN);
    inbound.RemoveMessageHandler(FROZENFIGHT_PLAYER_TURNED_GLACIMP);
    NetworkMapGameHandler::RemoveMapGameHandler(MapGameType::TLMR_FROZENFIGHT);
}

void TLMR_FrozenFight::Start_Enroll(const BeginEnrollModel& model) {
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        manager->StartEnrollingMapGame(MapGameType::TLMR_FROZENFIGHT, model.m_TimeToStart);
    if (m_AnnouncementBox)
        m_AnnouncementBox->SetActive(true);
    if (m_AnnouncementText)
        m_AnnouncementText->SetText("Hello, friends. Come play with me!");
}

void TLMR_FrozenFight::Start_Game(const BeginMapGameModel& model) {
    // A client that is not enrolled builds nothing and keeps its lists and stored speeds as they
    // were, so code that also runs for onlookers must cope with them being empty.
    if (!model.m_IsEnrolled)
        return;
    CountOnesieTrophy();
    // The grid has five cells a side plus one for each five players, rounded to the nearest. Two
    // players give 0.4, rounded to 0, so 5 cells; eight give 1.6, rounded to 2, so 7. This must be
    // set before BuildArena, which reads it.
    m_GridSize = int(std::lround(double(GetNumPlayersEnrolled()) / 5.0)) + 5;
    BuildArena();
    PlacePlayers(model);

    const float half = float(m_GridSize) * 0.5f;
    // These are the two lines just outside the grid, half a cell past its edge. For 7 cells, half
    // is 3.5, so c is -4 and d is 4. BuildArena works out the same pair for its walls and spots.
    const float c = -half - 0.5f, d = half + 0.5f;
    if (m_PlayerCamera) {
        const Ref<SceneObject> camera = m_PlayerCamera->GetObject();
        // The camera backs away along its own view direction in step with the grid: 7 cells put it
        // 7 * 1.5 + 2 = 12.5 units from its parent's origin.
        camera->SetLocalPosition(-camera->GetForward() * (float(m_GridSize) * 1.5f + 2));
    }
    if (m_PlayerPortrait)
        m_PlayerPortrait->SetSprite(Hub::AvatarPortraitCreator::GetPortrait());
    if (const Ref<IslandPlayer> local = IslandManager::LocalPlayer()) {
        const Ref<NavAgent> agent = local->GetNavAgent();
        // The local agent's normal movement is stored before anyone can be slowed down. These
        // values later serve for each player who recovers, not just for the local one.
        m_RegularPlayerSpeed = agent->GetSpeed();
        m_RegularPlayerAngularSpeed = agent->GetAngularSpeed();
        m_RegularPlayerAcceleration = agent->GetAcceleration();
        m_SnowedInPlayerSpeed = *m_RegularPlayerSpeed * m_SnowedInPlayerSpeedFactor;
    }
    for (const uint32_t ownerId : model.m_EnrolledPlayers) {
        // Each enrolled id gets an entry, even though nobody has turned yet. PlayerSnowedIn and
        // PlayerTurnedGlacimp take the presence of the key as proof that the player is in this
        // round.
        m_Glacimps[ownerId] = false;
        if (const Ref<IslandPlayer> player = PlayerByOwner(ownerId)) {
            player->HidePlayerModel();
            player->HidePlayerName();
            player->HidePlayerMessage();
        }
    }
    if (m_UI)
        m_UI->GetObject()->SetActive(false);
    if (m_LeftCinematicSnowman)
        m_LeftCinematicSnowman->SetLocalPosition(
            m_LeftCinematicSnowman->GetLocalPosition().WithX(d));
    if (m_RightCinematicSnowman)
        m_RightCinematicSnowman->SetLocalPosition(
            m_RightCinematicSnowman->GetLocalPosition().WithX(c));

    // The clock starts from the shared game time rather than from zero, because the throw and end
    // times of the scheduled snowballs are compared with it.
    m_CurrentTime = CurrentGameTime();
    BeginStartCinematic();
    m_SnowballsDodged = 0;
    // The marks are scene objects, so they have to be destroyed before the map that refers to them
    // is emptied.
    for (const auto& [ownerId, snowed] : m_SnowedInPlayers)
        Destroy(snowed.SnowedInDicator);
    m_SnowedInPlayers.clear();
    if (m_AnnouncementBox)
        m_AnnouncementBox->SetActive(false);
}

// Adds to the trophy only when the hat, the top and the shoes are all worn together. A player
// whose mesh or appearance data is not there yet is passed over without a count.
void TLMR_FrozenFight::CountOnesieTrophy() const {
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    const Ref<Avatar::BlankAvatarMesh> mesh = local ? local->GetAvatarMesh() : nullptr;
    if (!mesh || !mesh->GetSetAppearanceData())
        return;
    const Avatar::AvatarAppearanceData& look = *mesh->GetSetAppearanceData();
    const auto accessories = look.GetAccessories();
    const bool hat = std::ranges::any_of(accessories, [](const Avatar::Clothing& accessory) {
        return Avatar::NameOfPart(accessory) == "LMTR_0082";
    });
    if (hat && Avatar::NameOfPart(look.SelectedTops) == "LMTR_0083" &&
        Avatar::NameOfPart(look.SelectedShoes) == "LMTR_0084")
        Hub::TrophyProgress::Add(OnesieTrophy);
}

void TLMR_FrozenFight::PlaceWall(const Ref<SceneObject>& wall, Vector3 localPosition) const {
    if (!wall)
        return;
    wall->SetActive(true);
    // The wall objects are reused from round to round, so their length is set afresh from the grid
    // size. Only the local x axis is stretched.
    wall->SetLocalScale({float(m_GridSize), 1, 1});
    wall->SetLocalPosition(localPosition);
}

void TLMR_FrozenFight::BuildArena() {
    // The old pieces go first. Otherwise the new spots would be appended behind the old ones and
    // their indexes would no longer match the positions sent over the network.
    ClearArena();
    const int size = m_GridSize;
    const float h = float(size) * 0.5f;
    const float c = -h - 0.5f, d = h + 0.5f;
    PlaceWall(m_TopWall, {0, 0, c});
    PlaceWall(m_LeftWall, {d, 0, 0});
    PlaceWall(m_RightWall, {c, 0, 0});
    PlaceWall(m_BottomWall, {0, 0, d});

    if (m_WallCornerSegmentTemplate && m_WallSegmentParent) {
        const Vector3 at = m_WallSegmentParent->GetPosition();
        // Each pair holds a corner's offset and its turn, which grows by 90 degrees from one
        // corner to the next.
        const std::pair<Vector3, float> corners[] = {
            {{d, 0, d}, 0}, {{d, 0, -d}, 90}, {{-d, 0, -d}, 180}, {{-d, 0, d}, 270}};
        for (const auto& [offset, turn] : corners) {
            const Ref<SceneObject> corner = Instantiate(m_WallCornerSegmentTemplate, at + offset,
                                                        Turned(turn), m_WallSegmentParent);
            corner->SetActive(true);
            m_WallSegments.push_back(corner);
        }
    }
    if (m_GridCellTemplate && m_GridCellParent) {
        const Vector3 at = m_GridCellParent->GetPosition();
        for (int i = 0; i < size; ++i) {
            for (int j = 0; j < size; ++j) {
                // Shifts the cell centres so that the grid is centred on its parent. With 7 cells
                // h is 3.5, so index 0 lands at -3, index 3 at 0 and index 6 at 3.
                const Vector3 offset{float(i) - h + 0.5f, 0, float(j) - h + 0.5f};
                const Ref<SceneObject> cell = Instantiate(m_GridCellTemplate, at + offset,
                                                          Quaternion::Identity, m_GridCellParent);
                cell->SetActive(true);
                m_GridCells.push_back(cell);
            }
        }
    }
    if (m_GlacimpSpotTemplate && m_GlacimpSpotParent) {
        const Vector3 at = m_GlacimpSpotParent->GetPosition();
        // Three sides get one spot per row or column, and the side at z = d gets none. The order
        // of creation matters: a spot's index in m_GlacimpSpots is the position that network
        // messages carry.
        for (int spot = 0; spot < 3 * size; ++spot) {
            const int k = spot % size;
            const int side = SideOf(spot, size);
            // Side 0 runs down the z axis, side 1 down the x axis and side 2 up the z axis. With 7
            // cells, spot 9 is on side 1 with k = 2, so it stands at x = 3.5 - 2 - 0.5 = 1 and z =
            // -4, in line with a column of cells.
            const Vector3 offset = side == 0   ? Vector3{d, 0, h - float(k) - 0.5f}
                                   : side == 1 ? Vector3{h - float(k) - 0.5f, 0, c}
                                               : Vector3{c, 0, float(k) - h + 0.5f};
            const Ref<SceneObject> copy =
                Instantiate(m_GlacimpSpotTemplate->GetObject(), at + offset, Turned(SideTurn(side)),
                            m_GlacimpSpotParent);
            copy->SetActive(true);
            const auto placed = copy->GetComponent<MapGame_TLMR_FrozenFight_GlacimpSpot>();
            placed->Initialize(this);
            m_GlacimpSpots.push_back(placed);
        }
    }
}

// Gives the heading in degrees for a side. A spot and a Glacimp placed on it both take it from
// here, so that they face the same way.
float TLMR_FrozenFight::SideTurn(int side) {
    return side == 0 ? 270.0f : side == 1 ? 0.0f : 90.0f;
}

// The spawn positions arrive as one flat list of x and z values, in the order of the enrolled ids:
// the player at index 2 takes entries 4 and 5. If the settings cannot be read, everyone stays
// where they are and the round still goes on.
void TLMR_FrozenFight::PlacePlayers(const BeginMapGameModel& model) {
    FrozenFightSettings settings;
    try {
        settings = FromWire<FrozenFightSettings>(model.m_Settings);
    } catch (const WireError& fault) {
        Log::Warning("[TLMR_FrozenFight] The spawn positions cannot be read: {}", fault.what());
        return;
    }
    const Vector3 origin = GetObject()->GetPosition();
    for (size_t index = 0; index < model.m_EnrolledPlayers.size(); ++index) {
        // Stops as soon as a full pair is lacking. With five values, index 2 would need entry 5,
        // so the third player and those after are not moved.
        if (2 * index + 1 >= settings.PlayerSpawnPositions.size())
            break;
        const Ref<IslandPlayer> player = PlayerByOwner(model.m_EnrolledPlayers[index]);
        if (player)
            player->SetPosition(origin + Vector3{settings.PlayerSpawnPositions[2 * index], 0,
                                                 settings.PlayerSpawnPositions[2 * index + 1]});
    }
}

// Opens the visible part of the round for enrolled players. Anyone who has already turned into a
// Glacimp is left hidden.
void TLMR_FrozenFight::OnCinematicStopped(Ref<TimelinePlayer> director) {
    if (!IsLocalPlayerEnrolled())
        return;
    for (const Ref<IslandPlayer>& player : m_EnrolledPlayers) {
        if (player && !IsGlacimp(player->GetOwnerID()))
            player->ShowPlayerModel();
    }
    if (m_UI) {
        m_UI->GetObject()->SetActive(true);
        m_UI->StartGame();
        // The game clock includes the cinematic, so its length is taken off first. At a clock of
        // 15.50952 two seconds of play have gone, and a 300 second game shows 298.
        m_UI->SetTimer(m_GameDuration - (m_CurrentTime - CINEMATIC_DURATION));
    }
}

void TLMR_FrozenFight::OnFrame() {
    MapGameBase::OnFrame();
    if (!IsLocalPlayerEnrolled() || m_GameState != MapGameState::PLAYING)
        return;
    const float seconds = Time::Delta();
    // The clock moves before the steps below, so that they all judge this frame by the same time.
    m_CurrentTime += seconds;
    RunSnowballs(seconds);
    RunSnowedIn(seconds);
    if (IsLocalPlayerGlacimp())
        RunGlacimpThrows(seconds);
}

void TLMR_FrozenFight::RunSnowballs(float seconds) {
    // Walks backwards because entries are erased on the way: an erase shifts only the later ones,
    // which have been visited already.
    for (size_t index = m_ScheduledSnowballs.size(); index-- > 0;) {
        ScheduledSnowballModel& entry = m_ScheduledSnowballs[index];
        // An entry outlives its throw, so the flag keeps a second copy from being made on the next
        // frame.
        if (m_CurrentTime >= entry.m_ThrowTime && !entry.m_Thrown) {
            if (m_SnowballTemplate && m_SnowballParent) {
                const Ref<SceneObject> copy =
                    Instantiate(m_SnowballTemplate->GetObject(), m_SnowballParent);
                copy->SetActive(true);
                copy->GetComponent<MapGame_TLMR_FrozenFight_Snowball>()->Initialize(
                    this, entry.m_Position, entry.m_ThrowTime);
            }
            // Counted once per entry at its throw time, even if there was no template to make a
            // copy from.
            ++m_SnowballsDodged;
            entry.m_Thrown = true;
        }
        // Tested apart from the throw, so an entry whose two times both passed within one long
        // frame is still thrown and then removed.
        if (m_CurrentTime >= entry.m_EndTime) {
            if (entry.m_FromPlayer) {
                if (const Ref<IslandPlayer> thrower = PlayerByOwner(entry.m_PlayerId)) {
                    thrower->SetPosition(thrower->GetPosition() - Vector3{0, GlacimpSink, 0});
                    thrower->HidePlayerModel();
                }
            }
            // The reference called entry must not be used after this erase. Removing the entry
            // also frees its spot for new requests, hence the refresh that follows.
            m_ScheduledSnowballs.erase(m_ScheduledSnowballs.begin() + std::ptrdiff_t(index));
            UpdateAvailableGlacimpSpots();
        }
    }
}

void TLMR_FrozenFight::RunSnowedIn(float seconds) {
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    // The iterator steps forward by hand, as erasing an entry makes its own iterator invalid and
    // returns the next one.
    for (auto entry = m_SnowedInPlayers.begin(); entry != m_SnowedInPlayers.end();) {
        auto& [ownerId, snowed] = *entry;
        snowed.Duration -= seconds;
        const Ref<IslandPlayer> player = PlayerByOwner(ownerId);
        const bool isLocal = player && player == local;
        // With a duration of 1 second, 0.25 seconds gone leaves the overlay at 0.75.
        // RunGlacimpThrows drives the same overlay, but a Glacimp has no snowed-in entry, so the
        // two do not compete.
        if (isLocal)
            SetOverlayFill(snowed.Duration / m_SnowedInDuration);
        if (player && snowed.SnowedInDicator)
            snowed.SnowedInDicator->SetPosition(player->GetVisualRoot()->GetPosition());
        if (snowed.Duration > 0) {
            ++entry;
            continue;
        }
        // The speed goes back only if one was stored by Start_Game. The entry is dropped even when
        // its player can no longer be found.
        if (player && m_RegularPlayerSpeed)
            player->GetNavAgent()->SetSpeed(*m_RegularPlayerSpeed);
        Destroy(snowed.SnowedInDicator);
        if (isLocal && m_SnowedInVignette)
            m_SnowedInVignette->SetActive(false);
        entry = m_SnowedInPlayers.erase(entry);
    }
}

// Lets a local Glacimp pick a spot with the mouse. The click is tested before the cooldown is
// lowered, so a cooldown that runs out in this frame allows a throw from the next one.
void TLMR_FrozenFight::RunGlacimpThrows(float seconds) {
    if (Input::WasPressed(MouseButton::Primary) && m_CurrentThrowSnowballCooldown <= 0) {
        Ref<Camera> camera;
        if (const Ref<IslandManager> island = IslandManager::Instance())
            if (const Ref<CameraDirector> brain = island->GetCameraBrain())
                camera = brain->GetComponent<Camera>();
        // Falls back to the main camera when the island, its camera brain or the brain's camera is
        // absent.
        if (!camera)
            camera = Camera::Main();
        if (camera) {
            const Ray ray = camera->ScreenPointToRay(Input::GetMousePosition());
            if (const std::optional<RayHit> hit =
                    Physics3D::Raycast(ray, SpotRayLength, LayerMask(1))) {
                const Ref<MapGame_TLMR_FrozenFight_GlacimpSpot> spot =
                    hit->collider->GetComponentInParent<MapGame_TLMR_FrozenFight_GlacimpSpot>();
                // The collider may sit on a child of the spot, so the spot is looked up through
                // the parents and then turned into its index. The null test below matters because
                // a null spot could match an empty entry in the list.
                const auto found = std::ranges::find(m_GlacimpSpots, spot);
                if (spot && found != m_GlacimpSpots.end())
                    RequestSpot(int(found - m_GlacimpSpots.begin()));
            }
        }
    }
    // The value keeps falling below zero once it has run out, which is why readiness is tested
    // with <= 0 and not with equality.
    m_CurrentThrowSnowballCooldown -= seconds;
    SetOverlayFill(
        m_ThrowSnowballCooldown > 0 ? m_CurrentThrowSnowballCooldown / m_ThrowSnowballCooldown : 0);
}

// Only asks for the spot. No entry is added here; the spot counts as taken once
// OnSnowballScheduled receives the snowball. An index out of range, a taken spot or a running
// cooldown makes the call do nothing.
void TLMR_FrozenFight::RequestSpot(int spot) {
    if (spot < 0 || spot >= int(m_GlacimpSpots.size()) || IsSpotScheduled(spot) ||
        m_CurrentThrowSnowballCooldown > 0)
        return;
    NetworkManager::Instance()->SendNetworkMessage(FROZENFIGHT_SCHEDULE_SNOWBALL,
                                                   ScheduledSnowballModel(0, 0, uint8_t(spot)));
    // The cooldown starts with the request and not with the reply, so further clicks in the
    // meantime send nothing.
    m_CurrentThrowSnowballCooldown = m_ThrowSnowballCooldown;
    UpdateAvailableGlacimpSpots();
}

bool TLMR_FrozenFight::IsSpotScheduled(int spot) const {
    // A spot stays taken from the arrival of its entry until RunSnowballs erases it at its end
    // time, so also while the snowball is rolling.
    return std::ranges::any_of(m_ScheduledSnowballs, [spot](const ScheduledSnowballModel& entry) {
        return entry.m_Position == spot;
    });
}

void TLMR_FrozenFight::SetOverlayFill(float fill) const {
    if (m_PlayerPortraitCooldownOverlay)
        m_PlayerPortraitCooldownOverlay->SetFillAmount(fill);
}

// An id that is not in the round counts as not being a Glacimp, and the lookup adds no entry for
// it.
bool TLMR_FrozenFight::IsGlacimp(uint32_t ownerId) const {
    const auto found = m_Glacimps.find(ownerId);
    return found != m_Glacimps.end() && found->second;
}

bool TLMR_FrozenFight::IsLocalPlayerGlacimp() const {
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    return local && IsGlacimp(local->GetOwnerID());
}

// Switches each spot's effect on when the local Glacimp could ask for it now. It does nothing for
// other players, so PlayerTurnedGlacimp has to set the flag before calling it.
void TLMR_FrozenFight::UpdateAvailableGlacimpSpots() {
    if (!IsLocalPlayerGlacimp())
        return;
    for (size_t index = 0; index < m_GlacimpSpots.size(); ++index) {
        const Ref<Particles> effect =
            m_GlacimpSpots[index] ? m_GlacimpSpots[index]->AvailableVisual() : nullptr;
        if (!effect)
            continue;
        const bool available = m_CurrentThrowSnowballCooldown <= 0 && !IsSpotScheduled(int(index));
        effect->GetObject()->SetActive(available);
    }
}

void TLMR_FrozenFight::OnSnowballScheduled(const ScheduledSnowballModel& snowball) {
    // The position comes from the network and is used as an index below, so it is checked first.
    // After ClearArena the list is empty and each snowball is dropped here.
    if (!IsLocalPlayerEnrolled() || snowball.m_Position >= m_GlacimpSpots.size())
        return;
    ScheduledSnowballModel entry = snowball;
    // The flag tracks what this client has thrown, so it starts out false whatever the message
    // held.
    entry.m_Thrown = false;
    m_ScheduledSnowballs.push_back(entry);
    const Ref<MapGame_TLMR_FrozenFight_GlacimpSpot> spot = m_GlacimpSpots[snowball.m_Position];
    Ref<IslandPlayer> thrower;
    if (snowball.m_FromPlayer) {
        thrower = PlayerByOwner(snowball.m_PlayerId);
        if (thrower && spot) {
            // Brings the Glacimp from wherever it is parked to the spot it throws from.
            // RunSnowballs lowers and hides it again at the end time.
            thrower->SetPosition(spot->GetObject()->GetPosition());
            thrower->SetRotation(Turned(SideTurn(SideOf(snowball.m_Position, m_GridSize))));
        }
    }
    if (spot)
        spot->Fire(snowball.m_ThrowTime, thrower);
    UpdateAvailableGlacimpSpots();
}

// Each client decides on its own player's hits: it tells the network and applies the result at
// once, without waiting for a reply. With a duration of 1 second, a second hit after 0.4 seconds
// turns the player, while one after 1.2 seconds only snows them in again.
void TLMR_FrozenFight::LocalPlayerHit() {
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    if (!local || m_GameState != MapGameState::PLAYING || IsLocalPlayerGlacimp())
        return;
    if (IsSnowedIn(local->GetOwnerID())) {
        NetworkManager::Instance()->SendNetworkMessage(FROZENFIGHT_PLAYER_TURNED_GLACIMP);
        PlayerTurnedGlacimp(local->GetOwnerID());
    } else {
        NetworkManager::Instance()->SendNetworkMessage(FROZENFIGHT_PLAYER_SNOWED_IN);
        PlayerSnowedIn(local->GetOwnerID());
    }
}

void TLMR_FrozenFight::PlayerSnowedIn(uint32_t ownerId) {
    if (m_GameState != MapGameState::PLAYING || !m_Glacimps.contains(ownerId) || IsGlacimp(ownerId))
        return;
    const Ref<IslandPlayer> player = PlayerByOwner(ownerId);
    // The entry is about to be overwritten, and its mark would be left in the scene if it were not
    // destroyed first.
    if (const auto earlier = m_SnowedInPlayers.find(ownerId); earlier != m_SnowedInPlayers.end())
        Destroy(earlier->second.SnowedInDicator);
    Ref<SceneObject> mark;
    if (m_SnowedInDicatorTemplate && m_SnowedInDicatorParent && player) {
        mark = Instantiate(m_SnowedInDicatorTemplate, player->GetPosition(), Quaternion::Identity,
                           m_SnowedInDicatorParent);
        mark->SetActive(true);
    }
    // A repeated call sets the full duration again and does not add to what was left. The entry is
    // made even without a player or a mark, so the countdown and IsSnowedIn still hold.
    m_SnowedInPlayers[ownerId] = {mark, m_SnowedInDuration};
    if (player)
        player->GetNavAgent()->SetSpeed(m_SnowedInPlayerSpeed);
    if (player && player == IslandManager::LocalPlayer() && m_SnowedInVignette)
        m_SnowedInVignette->SetActive(true);
}

// Takes a player off the grid and parks them, hidden, at the first spot. The round must be running
// and the id must belong to it.
void TLMR_FrozenFight::PlayerTurnedGlacimp(uint32_t ownerId) {
    if (m_GameState != MapGameState::PLAYING || !IsLocalPlayerEnrolled() ||
        !m_Glacimps.contains(ownerId))
        return;
    m_Glacimps[ownerId] = true;
    if (const Ref<IslandPlayer> player = PlayerByOwner(ownerId)) {
        Burst(m_DeathParticlesTemplate, player->GetPosition() + Vector3{0, 0.1f, 0},
              Quaternion::Identity);
        // The agent stays off for the rest of the round, as the spots lie outside the grid.
        // ResetPlayers switches it on again.
        player->GetNavAgent()->SetEnabled(false);
        player->HidePlayerModel();
        if (!m_GlacimpSpots.empty() && m_GlacimpSpots[0])
            player->MoveTo(m_GlacimpSpots[0]->GetObject()->GetPosition());
        // This is the heading of side 0, where the first spot stands.
        player->SetRotation(Turned(270));
        // ClearFight gives control back by passing the same object, so the two calls must stay
        // paired.
        if (player == IslandManager::LocalPlayer())
            player->MakePlayerUncontrollable(this);
    }
    // Ends a snowed-in state early, so that its mark and vignette do not linger on a player who
    // has turned.
    RemoveSnowedIn(ownerId);
    if (m_BecomeGlacimpSFX)
        Hub::AudioManager::Play(m_BecomeGlacimpSFX);
    UpdateAvailableGlacimpSpots();
}

void TLMR_FrozenFight::RemoveSnowedIn(uint32_t ownerId) {
    const auto found = m_SnowedInPlayers.find(ownerId);
    if (found == m_SnowedInPlayers.end())
        return;
    Destroy(found->second.SnowedInDicator);
    m_SnowedInPlayers.erase(found);
    const Ref<IslandPlayer> local = IslandManager::LocalPlayer();
    if (local && local->GetOwnerID() == ownerId && m_SnowedInVignette)
        m_SnowedInVignette->SetActive(false);
}

void TLMR_FrozenFight::End_Game(const EndMapGameModel& model) {
    const bool enrolled = IsLocalPlayerEnrolled();
    // Must come before ClearFight, which empties m_Glacimps and would make everyone look like a
    // survivor.
    if (enrolled && !IsLocalPlayerGlacimp())
        Hub::TrophyProgress::Add(SurvivorTrophy);
    ClearFight();
    if (enrolled)
        ShowResults(model.GetModelResults<FrozenFightResults>());
    if (const Ref<MapGameManager> manager = MapGameManager::Instance())
        manager->EndCurrentMapGame();
}

void TLMR_FrozenFight::CleanupMapGame() {
    // The end has cleared the fight already; a round cut off by losing the room has not, and
    // would leave a turned player invisible and stuck on a snowman's spot.
    if (m_GameState == MapGameState::PLAYING)
        ClearFight();
    MapGameBase::CleanupMapGame();
}

// Undoes a round. Putting the players back is done on each client, while the arena, maps and HUD
// are touched only where the local player took part.
void TLMR_FrozenFight::ClearFight() {
    ResetPlayers();
    if (IsLocalPlayerEnrolled()) {
        ClearArena();
        if (const Ref<IslandPlayer> local = IslandManager::LocalPlayer())
            local->MakePlayerControllable(this);
        for (const auto& [ownerId, snowed] : m_SnowedInPlayers)
            Destroy(snowed.SnowedInDicator);
        m_SnowedInPlayers.clear();
        m_Glacimps.clear();
        m_ScheduledSnowballs.clear();
        m_CurrentThrowSnowballCooldown = 0;
        SetOverlayFill(0);
        if (m_SnowedInVignette)
            m_SnowedInVignette->SetActive(false);
        if (const Ref<IslandPlayerManager> players = IslandManager::Players())
            players->DisableRemotePlayerTransformSnycing = false;
        if (m_UI)
            m_UI->EndGame();
    }
}

void TLMR_FrozenFight::ResetPlayers() {
    // The four walls belong to the scene and are hidden for the next round, unlike the copies that
    // ClearArena destroys.
    for (const Ref<SceneObject>& wall : {m_TopWall, m_LeftWall, m_RightWall, m_BottomWall}) {
        if (wall)
            wall->SetActive(false);
    }
    for (const Ref<IslandPlayer>& player : m_EnrolledPlayers) {
        if (!player)
            continue;
        Log::Info("[VYX_NETWORK] Resetting Player : {}", player->m_PlayerName);
        const Ref<NavAgent> agent = player->GetNavAgent();
        player->MoveTo(m_GameEndReturnPoint);
        // A turned player's agent was disabled, so it is enabled before it is warped. Making the
        // current position its destination keeps it from walking on towards an old one.
        agent->SetEnabled(true);
        agent->Warp(m_GameEndReturnPoint + Vector3{0, 2, 0});
        agent->SetDestination(player->GetPosition());
        if (const Ref<Animator> animator = player->GetAnimator())
            animator->SetTrigger("Idle");
        player->ShowPlayerModel();
        player->ShowPlayerName();
        player->ShowPlayerMessage();
        if (m_RegularPlayerSpeed) {
            agent->SetSpeed(*m_RegularPlayerSpeed);
            agent->SetAngularSpeed(m_RegularPlayerAngularSpeed);
            agent->SetAcceleration(m_RegularPlayerAcceleration);
        }
    }
}

// Destroys the copies and empties the lists together. The empty spot list is what makes later
// requests and scheduled snowballs fail their range checks.
void TLMR_FrozenFight::ClearArena() {
    for (const Ref<SceneObject>& made : m_WallSegments)
        Destroy(made);
    for (const Ref<SceneObject>& made : m_GridCells)
        Destroy(made);
    for (const Ref<MapGame_TLMR_FrozenFight_GlacimpSpot>& spot : m_GlacimpSpots) {
        if (spot)
            Destroy(spot->GetObject());
    }
    m_WallSegments.clear();
    m_GridCells.clear();
    m_GlacimpSpots.clear();
}

void TLMR_FrozenFight::ShowResults(const FrozenFightResults& results) {
    std::vector<std::pair<uint32_t, float>> sorted(results.m_GlacimpTimes.begin(),
                                                   results.m_GlacimpTimes.end());
    // Puts the smallest time first, and players with equal times keep the order they came in.
    std::ranges::stable_sort(sorted, {}, &std::pair<uint32_t, float>::second);
    std::vector<LeaderboardEntry> entries;
    // The fallback name below reads m_EnrolledPlayers by row, so the rows stop at the shorter
    // list: three times and two players give two rows.
    const size_t rows = std::min(sorted.size(), m_EnrolledPlayers.size());
    for (size_t row = 0; row < rows; ++row) {
        const auto& [ownerId, seconds] = sorted[row];
        std::string name = "Player";
        if (const Ref<IslandPlayer> player = PlayerByOwner(ownerId))
            name = player->m_PlayerName;
        else if (m_EnrolledPlayers[row])
            name = m_EnrolledPlayers[row]->m_PlayerName;
        else
            Log::Warning("FrozenFight - Exception logging scores [no player {}].", ownerId);
        // Whole seconds are rounded down and not allowed below zero: 75.9 becomes 1:15, 5.2
        // becomes 0:05 and a negative time 0:00. The entry also keeps the unrounded value.
        const int whole = std::max(0, int(std::floor(seconds)));
        entries.push_back(
            {std::move(name), fmt::format("{}:{:02}", whole / 60, whole % 60), seconds});
    }
    Play_MPG_Leaderboard_UIScreen::Initialize(
        std::move(entries), {fmt::format("<b>Snowballs Dodged:</b> {}", m_SnowballsDodged)});
}

}
