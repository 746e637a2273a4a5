#include "world/session/island_player_manager.h"

#include "avatar/appearance/avatar_assets_manager.h"
#include "avatar/mesh/blank_avatar_mesh.h"
#include "backend/save/save_system.h"
#include "core/mesh/skinned_mesh_combiner.h"
#include "engine/render/camera.h"
#include "engine/runtime/time.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/text/text.h"
#include "hub/audio/sound_definition.h"
#include "hub/profile/screen/player_menu.h"
#include "network/handlers/lobby_inbound.h"
#include "network/manager/network_manager.h"
#include "network/wire/island_messages.h"
#include "ui/screens/event_ui_screen.h"
#include "world/batching/character_batch_manager.h"
#include "world/cameras/camera_manager.h"
#include "world/fading/fade_under_interface.h"
#include "world/interaction/player_interactable.h"
#include "world/map_games/map_game_manager.h"
#include "world/player/player_components.h"
#include "world/session/island_manager.h"
#include "world/session/spawn_beacon.h"
#include "world/tutorial/tutorial_manager.h"

#include <numeric>

LUM_DESCRIBE(World::IslandPlayerManager, Engine::Behaviour,
             Fields(m_PlayerTemplate, m_BlankAvatarTemplate, m_Combiner, m_characterBatchManager,
                    m_IslandCamera, m_PortalExitSFX, m_MainPlayerUI, m_PlayerMenuUI),
             Watched(m_Players, m_localPlayer, m_SpawnBeacon, PlayerClickedOn),
             Methods(HideUI, ShowUI, HidePlayers, ShowPlayers))

namespace World {

using namespace NetworkMessages_Lumtree;
using Avatar::AvatarAssetsManager;

PlayerNetworkManager& IslandPlayerManager::GetPlayerNetworkManager() {
    static PlayerNetworkManager manager;
    return manager;
}

void IslandPlayerManager::OnCreate() {
    Log::Info("[Island Player Manager] Waking in scene [{}]", Scenes::GetActive()->GetName());
    Current = this;
    m_PlayerLoad = Assets::LoadLater<Template>(m_PlayerTemplate);
    m_BlankAvatarLoad = Assets::LoadLater<Template>(m_BlankAvatarTemplate);
    GetPlayerNetworkManager();
}

void IslandPlayerManager::OnEnable() {
    AvatarAssetsManager::LocalAvatarAppearanceSavedEvent.Add(this,
                                                             &Self::UpdateLocalPlayerAppearance);
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.AddMessageHandler(DICE_ROLL, this, &Self::OnDiceRoll);
    inbound.AddMessageHandler(CHAT_EMOJI, this, &Self::OnChatEmoji);
    inbound.AddMessageHandler(EXTRA_PLAYER_ANIMATION_DATA, this, &Self::OnExtraAnimationData);
}

void IslandPlayerManager::OnStart() {
    SaveSystem::FireOnInitialised({this, &Self::OnSaveSystemInitialised});
    NetworkManager::OnPlayerLeftEvent.Add(this, &Self::OnNetworkPlayerLeft);
}

void IslandPlayerManager::OnDisable() {
    // Its spawns end with it.
    m_Arriving.clear();
    AvatarAssetsManager::LocalAvatarAppearanceSavedEvent.RemoveAllOf(this);
    SaveSystem::UnsubscribeFromFireOnInitialised({this, &Self::OnSaveSystemInitialised});
    Lobby_Inbound& inbound = Lobby_Inbound::Instance();
    inbound.RemoveMessageHandler(DICE_ROLL);
    inbound.RemoveMessageHandler(CHAT_EMOJI);
    inbound.RemoveMessageHandler(EXTRA_PLAYER_ANIMATION_DATA);
}

void IslandPlayerManager::OnLateFrame() {
    KeepOverheadsOverFigures();
    KeepNamesApart();
}

namespace {

/// Pixels left between two names.
constexpr float Gap = 2;
/// Of the lower of two parts over the players, how deep one may reach into the other at an edge,
/// either way, and leave its letters to be read: a line's box keeps room above and below them, and
/// a bubble's corner is round.
constexpr float Brush = 0.2f;
/// Of the lower of two names on one line, how far apart their ends must stand for a child to read
/// them as two: a line's height is a few spaces.
constexpr float NamesApart = 1.5f;
/// How much farther apart than that, in the same heights, two names that met on one line must
/// stand before they read as two again, so that two players who walk along at about that distance
/// do not have the farther one's name bob up and down at every step.
constexpr float StayApart = 0.5f;

/// How much nearer, in metres, a player must come than another whose name stood over its own
/// before the two trade places, so that two who walk side by side do not swap them at every step.
constexpr float NearerBy = 0.3f;

/// Seconds that a risen name holds as high as it stood once it no longer needs to, before it may
/// settle, and how much lower than that, in metres, what it needs must be for that to begin.
constexpr double RiseHolds = 0.3;
constexpr float RiseHeldSlack = 0.02f;

/// Where each player stands in a list of them, found without a walk along the list, as a crowd's
/// names ask for every one of them in a frame.
class Places {
public:
    template <class List, class Projection>
    Places(const List& list, Projection player) : m_Count(std::ranges::size(list)) {
        for (size_t at = 0; const auto& each : list)
            m_Places.push_back({std::invoke(player, each), at++});
        std::ranges::stable_sort(m_Places, Before, &Place::player);
    }

    /// Its first place in the list, or the list's length where it is not in it.
    size_t Find(const Ref<IslandPlayer>& player) const {
        const auto found = std::ranges::lower_bound(m_Places, player, Before, &Place::player);
        return found != m_Places.end() && found->player == player ? found->at : m_Count;
    }

private:
    struct Place {
        Ref<IslandPlayer> player;
        size_t at = 0;
    };
    static bool Before(const RefBase& one, const RefBase& other) { return one < other; }

    std::vector<Place> m_Places;
    size_t m_Count;
};

/// A part over a player on the screen, and whether it is the player's name.
struct Part {
    Rect rect;
    bool isName = false;
};

/// Adds the parts to `all`, risen so many pixels.
void AddParts(std::vector<Part>& all, const IslandPlayerManager::OverheadParts& parts,
              float rise = 0) {
    const auto risen = [rise](Rect rect) {
        rect.y += rise;
        return rect;
    };
    if (parts.name)
        all.push_back({risen(*parts.name), true});
    for (const Rect& said : parts.said)
        all.push_back({risen(said)});
}

std::vector<Part> PartsOf(const IslandPlayerManager::OverheadParts& parts) {
    std::vector<Part> all;
    AddParts(all, parts);
    return all;
}

bool Covers(const Rect& nearer, const Rect& farther) {
    const Rect both = nearer.Intersection(farther);
    const float slack = Brush * std::min(nearer.height, farther.height);
    return both.width > slack && both.height > slack;
}

/// Whether two names stand on one line so close, or over each other there, that they read as one;
/// two that met already do until they stand a margin further apart, or off each other's line.
bool RunTogether(const Rect& nearer, const Rect& farther, bool haveMet) {
    const float height = std::min(nearer.height, farther.height);
    const float shared = std::min(nearer.YMax(), farther.YMax()) - std::max(nearer.y, farther.y);
    const float apart = std::max(nearer.x, farther.x) - std::min(nearer.XMax(), farther.XMax());
    return haveMet ? shared > 0 && apart < (NamesApart + StayApart) * height
                   : shared > Brush * height && apart < NamesApart * height;
}

/// Two that stand further apart across the screen than two names that read as one meet nowhere,
/// however far up or down the screen either stands.
bool MeetAcross(const Part& nearer, const Part& farther, bool haveMet) {
    const float across =
        std::min(nearer.rect.XMax(), farther.rect.XMax()) - std::max(nearer.rect.x, farther.rect.x);
    return across > -(NamesApart + (haveMet ? StayApart : 0)) *
                        std::min(nearer.rect.height, farther.rect.height);
}

bool Clashes(const Part& nearer, const Part& farther, bool haveMet = false) {
    return MeetAcross(nearer, farther, haveMet) &&
           (Covers(nearer.rect, farther.rect) ||
            (nearer.isName && farther.isName && RunTogether(nearer.rect, farther.rect, haveMet)));
}

bool ClashesWithAny(std::span<const Part> nearer, std::span<const Part> farther) {
    return std::ranges::any_of(nearer, [&](const Part& one) {
        return std::ranges::any_of(farther, [&](const Part& other) { return Clashes(one, other); });
    });
}

/// Whether two stacks share a column: whether one could rise into the other, as a part of it would
/// clash with a part of the other where the two stood level, covering it or, two names, running
/// into it on one line.
bool ShareAColumn(std::span<const Part> one, std::span<const Part> other) {
    for (const Part& mine : one)
        for (const Part& theirs : other) {
            const float height = std::min(mine.rect.height, theirs.rect.height);
            const float shared = std::min(mine.rect.XMax(), theirs.rect.XMax()) -
                                 std::max(mine.rect.x, theirs.rect.x);
            if (height > 0 && (shared > Brush * height ||
                               (mine.isName && theirs.isName && -shared < NamesApart * height)))
                return true;
        }
    return false;
}

}

std::vector<float> IslandPlayerManager::FindRises(std::span<const OverheadParts> nearestFirst,
                                                  std::span<const Meeting> metBefore,
                                                  std::vector<Meeting>* meeting,
                                                  std::span<const float> least,
                                                  std::vector<float>* needs) {
    const size_t count = nearestFirst.size();
    // Of each two stacks, the nearer first, whether their names met before, and whether they meet.
    std::vector<char> met(count * count), meets(count * count);
    for (const auto& [nearer, farther] : metBefore)
        if (nearer < count && farther < count)
            met[nearer * count + farther] = true;
    std::vector<float> rises;
    std::vector<Part> placed;
    // Which of the stacks each placed part belongs to.
    std::vector<size_t> placedOf;
    // Of the placed parts and the stack's own, the pairs that meet across the screen, which alone
    // may clash as the stack rises.
    std::vector<std::pair<size_t, const Part*>> across;
    for (size_t index = 0; index < count; ++index) {
        const std::vector<Part> own = PartsOf(nearestFirst[index]);
        across.clear();
        for (size_t at = 0; at < placed.size(); ++at)
            for (const Part& part : own) {
                const bool areNames = placed[at].isName && part.isName;
                if (MeetAcross(placed[at], part, areNames && met[placedOf[at] * count + index]))
                    across.emplace_back(at, &part);
            }
        // Each rise takes it above a nearer part for good, so it settles within as many rises.
        float need = 0;
        for (bool moved = true; moved;) {
            moved = false;
            for (const auto& [at, mine] : across) {
                const Part& nearer = placed[at];
                Part part = *mine;
                const bool areNames = nearer.isName && part.isName;
                const size_t pair = placedOf[at] * count + index;
                part.rect.y += need;
                if (Clashes(nearer, part, areNames && met[pair])) {
                    meets[pair] = meets[pair] || areNames;
                    need += nearer.rect.YMax() + Gap - part.rect.y;
                    moved = true;
                }
            }
        }
        for (Part part : own) {
            part.rect.y += need;
            placed.push_back(part);
            placedOf.push_back(index);
        }
        rises.push_back(need);
    }
    const std::vector<float> needed = rises;
    // A stack held higher than it needs stands there only where it lies over none of the others
    // as they stand, the nearer ones as they stand held and the farther where they need to: a
    // held name never lifts those behind it, which would stand far over their own heads.
    for (size_t index = 0; index < count && index < least.size(); ++index) {
        if (least[index] <= rises[index])
            continue;
        std::vector<Part> own = PartsOf(nearestFirst[index]);
        for (Part& part : own)
            part.rect.y += least[index];
        const bool isClear = std::ranges::none_of(own, [&](const Part& mine) {
            for (size_t at = 0; at < placed.size(); ++at) {
                const size_t other = placedOf[at];
                if (other == index)
                    continue;
                Part theirs = placed[at];
                theirs.rect.y += rises[other] - needed[other];
                const bool areNames = theirs.isName && mine.isName;
                if (other < index ? Clashes(theirs, mine, areNames && met[other * count + index])
                                  : Clashes(mine, theirs, areNames && met[index * count + other]))
                    return true;
            }
            return false;
        });
        if (isClear)
            rises[index] = least[index];
    }
    if (needs)
        needs->insert(needs->end(), needed.begin(), needed.end());
    if (meeting)
        for (size_t pair = 0; pair < meets.size(); ++pair)
            if (meets[pair])
                meeting->emplace_back(pair / count, pair % count);
    return rises;
}

std::vector<size_t> IslandPlayerManager::FindOrder(std::span<const OverheadParts> lastOrder) {
    const size_t count = lastOrder.size();
    // Each stack's parts, and how far across the screen it may meet another: past its ends, only
    // a name that reads as one with another's.
    std::vector<std::vector<Part>> parts;
    std::vector<std::pair<float, float>> reach;
    for (const OverheadParts& stack : lastOrder) {
        parts.push_back(PartsOf(stack));
        float left = Math::Infinity, right = -Math::Infinity;
        for (const Part& part : parts.back()) {
            const float beyond = part.isName ? NamesApart * part.rect.height : 0;
            left = std::min(left, part.rect.x - beyond);
            right = std::max(right, part.rect.XMax() + beyond);
        }
        reach.emplace_back(left, right);
    }
    // The pairs that share a column, found from left to right.
    std::vector<size_t> fromLeft(count);
    std::iota(fromLeft.begin(), fromLeft.end(), size_t(0));
    std::ranges::sort(fromLeft, {}, [&](size_t each) { return reach[each].first; });
    std::vector<char> shares(count * count);
    std::vector<std::pair<size_t, size_t>> pairs;
    for (auto one = fromLeft.begin(); one != fromLeft.end(); ++one)
        for (auto other = std::next(one);
             other != fromLeft.end() && reach[*other].first <= reach[*one].second; ++other)
            if (ShareAColumn(parts[*one], parts[*other])) {
                shares[*one * count + *other] = shares[*other * count + *one] = true;
                pairs.emplace_back(*one, *other);
            }
    const auto isBefore = [&](size_t one, size_t other) {
        return shares[one * count + other] &&
               lastOrder[one].depth < lastOrder[other].depth - NearerBy;
    };
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t(0));
    for (size_t at = 0; at < count; ++at) {
        size_t to = at;
        for (size_t ahead = at; ahead-- > 0;) {
            if (isBefore(order[at], order[ahead]))
                to = ahead;
            else if (shares[order[ahead] * count + order[at]])
                break;
        }
        std::rotate(order.begin() + ptrdiff_t(to), order.begin() + ptrdiff_t(at),
                    order.begin() + ptrdiff_t(at) + 1);
    }
    // Each place goes to the first in that order whose clearly nearer ones stand before it
    // already, so that a farther one that stood before them goes back behind them.
    std::vector<size_t> placeOf(count);
    for (size_t place = 0; place < count; ++place)
        placeOf[order[place]] = place;
    std::vector<int> waiting(count);
    bool isHeldBehind = false;
    for (const auto& [one, other] : pairs)
        if (isBefore(one, other) || isBefore(other, one)) {
            const auto [nearer, farther] =
                isBefore(one, other) ? std::pair(one, other) : std::pair(other, one);
            ++waiting[farther];
            isHeldBehind = isHeldBehind || placeOf[farther] < placeOf[nearer];
        }
    if (!isHeldBehind)
        return order;
    std::vector<size_t> placed;
    while (placed.size() < count) {
        const size_t next =
            *std::ranges::find(order, 0, [&](size_t each) { return waiting[each]; });
        placed.push_back(next);
        waiting[next] = -1;
        for (size_t other = 0; other < count; ++other)
            waiting[other] -= isBefore(next, other);
    }
    return placed;
}

float IslandPlayerManager::FindBubbleSlide(const Rect& home, float head,
                                           std::span<const Rect> behind, Vector2 screen, float now,
                                           const std::function<float(float)>& rise) {
    // Pixels kept between the bubble and a figure that it clears, or the screen's edge.
    constexpr float Apart = 4;
    const float reach = home.width / 2 + home.height;
    const auto placed = [&](float slide) {
        Rect bubble = home;
        bubble.x += slide;
        if (rise)
            bubble.y += rise(slide);
        return bubble;
    };
    const auto covered = [&](float slide) {
        const Rect bubble = placed(slide);
        float area = 0;
        for (const Rect& figure : behind)
            if (const Rect both = bubble.Intersection(figure); both.width > 0 && both.height > 0)
                area += both.width * both.height;
        return area;
    };
    // Its tail reaches it, and it stands within the screen's edges, and below its top where it
    // rises to stand there.
    const auto fits = [&](float slide) {
        const Rect bubble = placed(slide);
        return std::abs(bubble.Center().x - head) <= reach && bubble.x >= 0 &&
               bubble.XMax() <= screen.x && (bubble.y == home.y || bubble.YMax() <= screen.y);
    };
    // Over the head, within the screen's edges, or just beside one of the figures that it would
    // cover.
    std::vector<float> slides = {0, Apart - home.x, screen.x - Apart - home.XMax()};
    for (const Rect& figure : behind) {
        slides.push_back(figure.x - Apart - home.XMax());
        slides.push_back(figure.XMax() + Apart - home.x);
    }
    // Where it would slide as far one way as the other, it keeps to the side it is on.
    std::ranges::stable_sort(
        slides, {}, [now](float slide) { return slide == 0 ? -1 : std::abs(slide - now); });
    // Where none fits, it stays over the head.
    float best = 0, least = std::numeric_limits<float>::infinity();
    for (const float slide : slides) {
        if (!fits(slide))
            continue;
        if (const float area = covered(slide); area < least) {
            best = slide;
            least = area;
        }
        if (least == 0)
            break;
    }
    return best;
}

void IslandPlayerManager::KeepOverheadsOverFigures() const {
    // How far within the screen's edge a name is kept, in its line's heights, so that the
    // figure's move in the frame, which is measured before it, does not take it past the edge.
    constexpr float Edge = 0.5f;
    const Ref<Camera> camera = Camera::Main();
    const Rect screen = camera ? camera->GetPixelRect() : Rect();
    for (const Ref<IslandPlayer>& player : m_Players) {
        if (!player || player->IsLocallyOwned())
            continue;
        const Ref<PlayerAnchors> anchors = player->GetComponent<PlayerAnchors>();
        const std::optional<FigureOnScreen> figure =
            camera && anchors ? FindFigureOnScreen(*anchors, *camera) : std::nullopt;
        // One who has just come is not yet held in sight as one already shown would be.
        player->SetOverheadInSight(
            !camera || (figure && IsFigureInSight(*figure, screen,
                                                  player->IsOverheadInSight().value_or(false))));
        // Over a head by the screen's edge, the name stands whole within it.
        const Ref<Text> name = camera ? player->GetShownName() : nullptr;
        const std::optional<Rect> letters =
            name ? FadeUnderInterface::FindLetters(name) : std::nullopt;
        if (!letters || letters->width <= 0) {
            player->SetNameShift(0);
            continue;
        }
        Rect home = ScreenPoints::GetScreenRect(name->GetObject(), *letters);
        const float perUnit = home.width / letters->width;
        home.x -= player->GetNameShift() * perUnit;
        const float edge = Edge * home.height;
        const float shift = home.x < screen.x + edge ? screen.x + edge - home.x
                            : home.XMax() > screen.XMax() - edge
                                ? screen.XMax() - edge - home.XMax()
                                : 0;
        player->SetNameShift(shift / perUnit);
    }
}

void IslandPlayerManager::SlideBubblesClear(std::span<const Overhead> names,
                                            std::span<OverheadParts> stacks) const {
    // How fast in pixels a second a bubble slides, and how much farther, in metres, a player
    // must stand than the speaker for the bubble to keep off its figure.
    constexpr float SlideSpeed = 900, FartherBy = 0.3f;
    const Ref<Camera> camera = Camera::Main();
    const auto speaks = [](const Overhead& name) { return bool(name.player->GetShownBubble()); };
    if (!camera || std::ranges::none_of(names, speaks)) {
        for (const Overhead& name : names)
            name.player->SetBubbleSlide(0);
        return;
    }
    struct Seen {
        Ref<IslandPlayer> player;
        FigureOnScreen figure;
    };
    std::vector<Seen> figures;
    for (const Ref<IslandPlayer>& player : m_Players)
        if (const Ref<PlayerAnchors> anchors =
                player ? player->GetComponent<PlayerAnchors>() : nullptr;
            anchors && player->IsModelWanted() && !player->IsPlayerModelHidden())
            if (std::optional<FigureOnScreen> figure = FindFigureOnScreen(*anchors, *camera))
                figures.push_back({player, *figure});
    for (size_t index = 0; index < names.size(); ++index) {
        const Ref<IslandPlayer>& speaker = names[index].player;
        const Ref<SceneObject> bubble = speaker->GetShownBubble();
        const auto own = std::ranges::find(figures, speaker, &Seen::player);
        if (!bubble || own == figures.end()) {
            speaker->SetBubbleSlide(0);
            continue;
        }
        // Where it stands now, and so where it would over the head, in pixels and in its units.
        const Rect now = ScreenPoints::GetScreenRect(bubble->GetRect());
        const float perUnit = now.width / std::max(1.f, bubble->GetRect()->GetWidth());
        Rect home = now;
        const float risen = speaker->FindBubbleRise(speaker->GetBubbleSlide()) * perUnit;
        home.x -= speaker->GetBubbleSlide() * perUnit;
        home.y -= risen;
        const auto rise = [&](float pixels) {
            return speaker->FindBubbleRise(pixels / perUnit) * perUnit;
        };
        std::vector<Rect> behind;
        for (const Seen& other : figures) {
            if (other.player == speaker || other.figure.depth <= own->figure.depth + FartherBy)
                continue;
            Rect figure = other.figure.rect;
            // With its name where it stands of itself, which would otherwise rise over the bubble.
            const auto stack = std::ranges::find(names, other.player, &Overhead::player);
            if (const std::optional<Rect>& name = stack != names.end()
                                                      ? stacks[size_t(stack - names.begin())].name
                                                      : std::nullopt)
                figure = Rect::FromMinMax(Vector2::Min(figure.Min(), name->Min()),
                                          Vector2::Max(figure.Max(), name->Max()));
            behind.push_back(figure);
        }
        const float wanted =
            FindBubbleSlide(home, own->figure.head.x + speaker->GetNameShift() * perUnit, behind,
                            camera->GetPixelRect().Size(), speaker->GetBubbleSlide() * perUnit,
                            rise) /
            std::max(perUnit, 1e-3f);
        const float slide =
            Math::MoveTowards(speaker->GetBubbleSlide(), wanted,
                              SlideSpeed / std::max(perUnit, 1e-3f) * Time::Delta());
        speaker->SetBubbleSlide(slide);
        // The names behind are judged against it where it is going; in the stack, it stands
        // where the name under it stands of itself, risen over none.
        for (Rect& said : stacks[index].said)
            if (std::abs(said.x - now.x) < 0.5f && std::abs(said.width - now.width) < 0.5f) {
                said.x = home.x + wanted * perUnit;
                said.y += rise(wanted * perUnit) - risen;
            }
    }
}

struct IslandPlayerManager::Sight {
    Camera::Projection projection;
    Vector3 up;
};

void IslandPlayerManager::KeepNamesApart() {
    // How fast in metres a second a name rises or settles: its own line's height in less than a
    // twentieth of a second, so that it is soon clear of what it passes on its way.
    constexpr float LiftSpeed = 8;
    const Ref<Camera> camera = Camera::Main();
    const std::optional<Sight> sight =
        camera ? std::optional<Sight>({Camera::Projection(*camera), camera->GetObject()->GetUp()})
               : std::nullopt;
    std::vector<Overhead> names;
    for (const Ref<IslandPlayer>& player : m_Players) {
        if (!player)
            continue;
        if (std::optional<Overhead> name = sight ? MeasureOverhead(player, *sight) : std::nullopt)
            names.push_back(std::move(*name));
        else {
            player->SetOverheadLift(0);
            HoldNameFaded(*player, false);
        }
    }
    // The order of the frame before, with newcomers after it by distance.
    const Places lastPlaces(m_NameOrder, &Placed::player);
    std::vector<std::pair<size_t, float>> ranks;
    for (const Overhead& name : names)
        ranks.emplace_back(lastPlaces.Find(name.player), name.home.depth);
    std::vector<size_t> byRank(names.size());
    std::iota(byRank.begin(), byRank.end(), size_t(0));
    std::ranges::sort(byRank, {}, [&](size_t each) { return ranks[each]; });
    std::vector<OverheadParts> lastOrder;
    for (const size_t each : byRank)
        lastOrder.push_back(std::move(names[each].home));
    std::vector<Overhead> ordered;
    std::vector<OverheadParts> stacks;
    std::vector<Placed> placed;
    for (const size_t place : FindOrder(lastOrder)) {
        ordered.push_back(std::move(names[byRank[place]]));
        stacks.push_back(std::move(lastOrder[place]));
        const size_t was = lastPlaces.Find(ordered.back().player);
        placed.push_back(was < m_NameOrder.size() ? m_NameOrder[was]
                                                  : Placed{ordered.back().player});
    }
    m_NameOrder = std::move(placed);
    SlideBubblesClear(ordered, stacks);
    // Each rises clear of the nearer ones even under the screen's top or the interface's top row,
    // where it fades as the world does there: held below, it would lie over what it rose clear of.
    // The names that met in the frame before, as places in this frame's order.
    const Places places(ordered, &Overhead::player);
    std::vector<Meeting> metBefore;
    for (const auto& [one, other] : m_NamesMet) {
        const size_t nearer = places.Find(one), farther = places.Find(other);
        if (nearer < farther && farther < ordered.size())
            metBefore.emplace_back(nearer, farther);
    }
    // A risen name that no longer needs to stand so high holds there a moment all the same, so
    // that it does not bob down and up again as the crowd sways, unless its player has come
    // before one whose name it stood over: it settles at once under the name that now rises
    // over it.
    std::vector<float> least(ordered.size());
    for (size_t index = 0; index < ordered.size(); ++index)
        if (const Placed& held = m_NameOrder[index]; Time::Now() - held.risenAt < RiseHolds)
            least[index] = held.rise * ordered[index].pixelsPerMetre;
    for (const auto& [one, other] : m_NamesMet) {
        const size_t nearer = places.Find(one), farther = places.Find(other);
        if (farther < nearer && nearer < ordered.size())
            least[farther] = 0;
    }
    std::vector<Meeting> meeting;
    std::vector<float> needs;
    const std::vector<float> rises = FindRises(stacks, metBefore, &meeting, least, &needs);
    // Where it must stand as high as it stood, or higher, it holds there afresh.
    for (size_t index = 0; index < ordered.size(); ++index) {
        Placed& held = m_NameOrder[index];
        if (needs[index] / ordered[index].pixelsPerMetre >= held.rise - RiseHeldSlack)
            held.risenAt = Time::Now();
        held.rise = rises[index] / ordered[index].pixelsPerMetre;
    }
    m_NamesMet.clear();
    for (const auto& [nearer, farther] : meeting)
        m_NamesMet.emplace_back(ordered[nearer].player, ordered[farther].player);
    // Where each stack stood on the screen as the frame began, risen as far as it was then, from
    // the first of its parts.
    std::vector<Part> before;
    std::vector<size_t> beforeFrom;
    for (size_t index = 0; index < ordered.size(); ++index) {
        beforeFrom.push_back(before.size());
        AddParts(before, stacks[index],
                 ordered[index].player->GetOverheadLift() * ordered[index].pixelsPerMetre);
    }
    beforeFrom.push_back(before.size());
    std::vector<Part> nearer;
    for (size_t index = 0; index < ordered.size(); ++index) {
        const Overhead& name = ordered[index];
        const float wanted = rises[index] / name.pixelsPerMetre;
        // Whether its name, risen so far, would clash with what stands over a nearer player where
        // that stands now, or, `withFarther`, with what stands over a farther one where that
        // stood as the frame began.
        const auto clashes = [&](float lift, bool withFarther) {
            if (!stacks[index].name)
                return false;
            Part own{*stacks[index].name, true};
            own.rect.y += lift * name.pixelsPerMetre;
            if (ClashesWithAny(nearer, std::span(&own, 1)))
                return true;
            return withFarther && ClashesWithAny(std::span(&own, 1),
                                                 std::span(before).subspan(beforeFrom[index + 1]));
        };
        // A name whose way would take it over another, as two trade places, goes straight to
        // where it stands clear of the nearer ones, rather than be read with the other on the
        // way, and the other, coming after it, then does the same; or else it waits where it
        // stands while a nearer one moves on out of its way. Where neither is clear, it fades
        // until it stands clear.
        const float now = name.player->GetOverheadLift();
        float lift = Math::MoveTowards(now, wanted, LiftSpeed * Time::Delta());
        if (lift != now && clashes(lift, true))
            for (const float way : {wanted, now})
                if (!clashes(way, false)) {
                    lift = way;
                    break;
                }
        const bool isCrossing = clashes(lift, false);
        name.player->SetOverheadLift(lift);
        HoldNameFaded(*name.player, isCrossing);
        AddParts(nearer, stacks[index], lift * name.pixelsPerMetre);
    }
}

void IslandPlayerManager::HoldNameFaded(const IslandPlayer& player, bool isHeld) {
    const Ref<Text> name = player.GetShownName();
    if (const Ref<FadeUnderInterface> fade =
            name ? name->GetComponent<FadeUnderInterface>() : nullptr)
        fade->HoldFaded(isHeld);
}

std::optional<IslandPlayerManager::Overhead>
IslandPlayerManager::MeasureOverhead(const Ref<IslandPlayer>& player, const Sight& sight) {
    // The name, and over it what the player says; the local player's own name is hidden, but
    // what it says shows.
    const Ref<Text> text = player->GetShownName();
    const std::optional<Rect> letters = text ? FadeUnderInterface::FindLetters(text) : std::nullopt;
    OverheadParts drawn;
    if (letters)
        drawn.name = ScreenPoints::GetScreenRect(text->GetObject(), *letters);
    Ref<SceneObject> anchor = letters ? text->GetObject() : nullptr;
    for (const Ref<SceneObject>& part : player->GetShownOverhead()) {
        const Rect said = ScreenPoints::GetScreenRect(part->GetRect());
        if (said.width <= 0 || said.height <= 0)
            continue;
        drawn.said.push_back(said);
        if (!anchor)
            anchor = part;
    }
    if (!anchor)
        return std::nullopt;
    const Vector3 at = anchor->GetPosition();
    const Vector3 seen = sight.projection.ToScreen(at);
    const float perMetre =
        Vector2::Distance(sight.projection.ToScreen(at + sight.up).XY(), seen.XY());
    if (seen.z <= 0 || perMetre <= 0)
        return std::nullopt;
    const float lift = player->GetOverheadLift() * perMetre;
    if (drawn.name)
        drawn.name->y -= lift;
    for (Rect& part : drawn.said)
        part.y -= lift;
    drawn.depth = seen.z;
    return Overhead{player, std::move(drawn), perMetre};
}

void IslandPlayerManager::SetSpawnBeacon(Ref<SpawnBeacon> beacon) {
    m_SpawnBeacon = beacon;
    if (!IslandManager::Instance()->IsReady())
        IslandManager::Instance()->CheckIfReady();
}

void IslandPlayerManager::AddExistingPlayer(Ref<IslandPlayer> player) {
    // Its arrival is over once it is listed.
    std::erase_if(m_Arriving, [&](const Arrival& arrival) {
        return arrival.isMade && arrival.player == player;
    });
    if (std::ranges::count(m_Players, player) > 0)
        return;
    WatchForTaps(player);
    m_Players.push_back(player);
}

void IslandPlayerManager::AdoptExistingPlayer(Ref<NetworkedPlayer> player) {
    AddExistingPlayer(player.As<IslandPlayer>());
}

void IslandPlayerManager::SetLocalPlayer(Ref<IslandPlayer> player) {
    if (m_localPlayer && m_localPlayer != player)
        Release(m_localPlayer);
    m_localPlayer = player;
    player->SetCombinerBatcherReferences(m_Combiner, m_characterBatchManager);
    CameraManager::SetCameraTarget(player->GetCameraTrackingTransform());
}

std::vector<Vector3> IslandPlayerManager::FindPlacesOfOthers() const {
    std::vector<Vector3> places;
    const auto isShownOther = [this](const Ref<IslandPlayer>& player) {
        return player && player != m_localPlayer && !player->IsLocallyOwned() &&
               player->GetObject()->IsActive();
    };
    for (const Ref<IslandPlayer>& player : m_Players)
        if (isShownOther(player))
            places.push_back(player->GetPosition());
    for (const Arrival& arrival : m_Arriving)
        if (arrival.isGone)
            continue;
        else if (!arrival.isMade)
            places.push_back(arrival.place);
        else if (isShownOther(arrival.player))
            places.push_back(arrival.player->GetPosition());
    return places;
}

Ref<IslandPlayer>
IslandPlayerManager::FindWhere(const std::function<bool(const IslandPlayer&)>& matches) const {
    for (const Ref<IslandPlayer>& player : m_Players) {
        if (player && matches(*player))
            return player;
    }
    return {};
}

Ref<IslandPlayer> IslandPlayerManager::GetIslandPlayerByOwnerID(uint32_t ownerId) const {
    return FindWhere([&](const IslandPlayer& player) { return player.GetOwnerID() == ownerId; });
}

Ref<IslandPlayer> IslandPlayerManager::GetIslandPlayerByObjectID(uint32_t objectId) const {
    return FindWhere([&](const IslandPlayer& player) { return player.GetObjectID() == objectId; });
}

Ref<IslandPlayer> IslandPlayerManager::GetIslandPlayerByName(std::string_view name) const {
    return FindWhere([&](const IslandPlayer& player) { return player.m_PlayerName == name; });
}

Ref<IslandPlayer> IslandPlayerManager::GetLocalIslandPlayer() const {
    return FindWhere(&IslandPlayer::IsLocallyOwned);
}

Ref<NetworkedPlayer> IslandPlayerManager::FindPlayer(uint32_t ownerId) const {
    return GetIslandPlayerByOwnerID(ownerId);
}

void IslandPlayerManager::Release(Ref<IslandPlayer> player) {
    FreeUpBlankAvatar(player);
    // Its object's id is free at once, not as the frame ends, for the same player who comes back
    // within this frame to be the one that the room's updates reach.
    NetworkBehaviour::Unregister(player);
    Destroy(player->GetObject());
    std::erase(m_Players, player);
}

void IslandPlayerManager::ReleaseWhere(const std::function<bool(const IslandPlayer&)>& matches) {
    while (const Ref<IslandPlayer> player = FindWhere(matches))
        Release(player);
}

void IslandPlayerManager::OnPlayerLeft(uint32_t ownerId, std::string_view name) {
    if (const Ref<IslandPlayer> owned = GetIslandPlayerByOwnerID(ownerId))
        Release(owned);
    if (!name.empty())
        ReleaseWhere([&](const IslandPlayer& player) { return player.m_PlayerName == name; });
    DropArrivalsWhere([&](const Arrival& arrival) {
        return arrival.ownerId == ownerId || (!name.empty() && arrival.name == name);
    });
}

void IslandPlayerManager::ReleaseRemotePlayers() {
    ReleaseWhere([&](const IslandPlayer& player) { return m_localPlayer != &player; });
    DropArrivalsWhere([](const Arrival&) { return true; });
}

void IslandPlayerManager::DropArrivalsWhere(const std::function<bool(const Arrival&)>& matches) {
    for (Arrival& arrival : m_Arriving) {
        if (arrival.isGone || !matches(arrival))
            continue;
        arrival.isGone = true;
        if (const Ref<IslandPlayer> made = std::exchange(arrival.player, {}))
            Release(made);
    }
}

void IslandPlayerManager::OnNetworkPlayerLeft(const NetworkPlayer& player) {
    OnPlayerLeft(player.GetOwnerID(), {});
}

void IslandPlayerManager::WatchForTaps(Ref<IslandPlayer> player) {
    player->GetInteractableComponent()->OnInteract_NoParam.Add(
        this, [this, player] { OnPlayerClicked(player); });
}

void IslandPlayerManager::OnPlayerClicked(Ref<IslandPlayer> player) {
    PlayerClickedOn = player;
    // A player in a map game has no time for the menu of another.
    const Ref<MapGameManager> mapGames = MapGameManager::Instance();
    const Ref<MapGameBase> game = mapGames ? mapGames->GetCurrentMapGame() : nullptr;
    if (game && game->GetGameState() == MapGameState::PLAYING && game->IsLocalPlayerEnrolled())
        return;
    // Before the guide has shown the way, the menu would only get in the way.
    if (const auto tutorial = DedodiviVidavu_TutorialManager::Active();
        tutorial &&
        tutorial->GetActiveTutorialStepIndex() <= DedodiviVidavu_TutorialManager::TalkToGuideIndex)
        return;
    if (!m_PlayerMenuUI)
        return;
    m_PlayerMenuUI->Open();
    const auto menu = m_PlayerMenuUI->GetAttachedScript<Hub::Play_PlayerMenu_UIScreen>();
    menu->Initialize(player);
    m_localPlayer->MakePlayerUncontrollable(menu);
}

void IslandPlayerManager::HideUI() {
    for (const Ref<vyxEventUI_ScreenObject>& screen : {m_MainPlayerUI, m_PlayerMenuUI}) {
        if (screen)
            screen->Close();
    }
}

void IslandPlayerManager::ShowUI() {
    for (const Ref<vyxEventUI_ScreenObject>& screen : {m_MainPlayerUI, m_PlayerMenuUI}) {
        if (screen)
            screen->Open();
    }
}

void IslandPlayerManager::HidePlayers() {
    for (const Ref<IslandPlayer>& player : m_Players)
        player->HidePlayer(GetObject());
}

void IslandPlayerManager::ShowPlayers() {
    for (const Ref<IslandPlayer>& player : m_Players)
        player->ShowPlayer(GetObject());
}

void IslandPlayerManager::UpdateLocalPlayerAppearance(const AppearancePtr& appearance) {
    if (!m_localPlayer)
        return;
    Log::Info("[Island Player Manager] Updating Local Player Appearance...");
    m_characterBatchManager->RemovePlayer(m_localPlayer);
    m_localPlayer->SetAppearanceData(appearance);
    AvatarAssetsManager::GetLocalAppearanceSaveDataString(
        {m_localPlayer, [player = m_localPlayer](const std::string& json) {
             player->SetAnnouncedAppearance(json);
             GetPlayerNetworkManager().UpdateAppearance(*player, json);
         }});
}

void IslandPlayerManager::OnDiceRoll(const RollDiceModel& roll) const {
    if (const Ref<IslandPlayer> player = GetIslandPlayer(roll.m_PlayerID))
        player->RollDice_ShowMessage(roll.m_Result);
}

void IslandPlayerManager::OnChatEmoji(const ChatEmojiModel& emoji) const {
    if (const Ref<IslandPlayer> player = GetIslandPlayer(emoji.PlayerID))
        player->ChatEmoji_ShowMessage(int(emoji.EmojiID));
}

void IslandPlayerManager::OnExtraAnimationData(const ExtraPlayerAnimationModel& data) const {
    if (const Ref<IslandPlayer> player = GetIslandPlayer(data.m_PlayerID))
        player->ExtraAnimationData_SetFromNetwork(data);
}

}
