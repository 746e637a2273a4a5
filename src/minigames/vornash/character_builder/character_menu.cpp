/*
 * Runs a sideways strip of character cards that wraps round without end and selects the card
 * nearest the middle. Page changes, presses and drags steer targetPosition; on an unpaused frame
 * the content is eased towards it, then cards are added or removed at the ends so that the strip
 * covers the panel. The card k widths along shows template k modulo the count, and paging relies
 * on that. State components on the same object decide whether the player may interact, and play
 * saved unlock and completion events one after another before the menu is handed over.
 */
#include "minigames/vornash/character_builder/character_menu.h"

#include "engine//animation/animator/animator.h"
#include "engine/base/text.h"
#include "engine/physics2d/body2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/effects/screen_flash.h"
#include "minigames/framework/layout/window_resize_manager.h"
#include "minigames/framework/menus/buttons.h"
#include "minigames/framework/messages/result_parts.h"
#include "minigames/framework/motion/container_motions.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/property_motions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/framework/util/transform_extensions.h"
#include "minigames/vornash/character_builder/game_manager.h"
#include "minigames/vornash/character_builder/hud.h"
#include "minigames/vornash/character_builder/machine_pieces.h"
#include "minigames/vornash/character_builder/template_manager.h"

LUM_DESCRIBE(Vornash::How2Make::CharacterMenuState, Engine::Behaviour)
LUM_DESCRIBE(Vornash::How2Make::InActiveState, Vornash::How2Make::CharacterMenuState)
LUM_DESCRIBE(Vornash::How2Make::ActiveState, Vornash::How2Make::CharacterMenuState)
LUM_DESCRIBE(Vornash::How2Make::HandlePlayerEventsState, Vornash::How2Make::CharacterMenuState)
LUM_DESCRIBE(Vornash::How2Make::How2MakePlayScrollSuggest, Engine::Behaviour)
LUM_DESCRIBE(Vornash::How2Make::MenuItemLockPressTracker, Engine::Behaviour)
LUM_DESCRIBE(Vornash::How2Make::How2MakeCharacterMenu, Engine::Behaviour,
             Fields(ScreenFlashTemplate, startButton, elementSize, padding, dragSpeed, scrollSpeed,
                    snapSpeed, scrollDamping, scrollFactor, minScrollSpeed, nearScrollSpeed,
                    nearDistance, contentTransform, nextButton, previousButton),
             Watched(isInteractionEnabled, isSelectionLocked, targetPosition),
             Methods(OnNextPress, OnPreviousPress, OnStartPressed))

namespace Vornash::How2Make {

using namespace Dudu;

namespace {

using EventType = How2MakePlayerEventType;
using Item = How2MakeCharacterMenuItem;

const std::vector<EventType> CardEvents = {EventType::CHARACTER_UNLOCKED,
                                           EventType::CHARACTER_COMPLETED};

/// A drag longer than this clears the selection.
constexpr float DeselectDrag = 25;
/// A card pressed this near the middle is not scrolled to.
constexpr float PressNearMiddle = 5;
constexpr float LockRunSeconds = 3;
/// The press of a run that names the character to pass.
constexpr int LockHelpPress = 2;
constexpr float LockHelpSeconds = 4;
constexpr float PanelWidthMargin = 100;

bool IsPlayingSound(const Component& owner, std::string_view name) {
    const Ref<AudioPlayer> player = owner.GetComponent<AudioPlayer>();
    return player && player->IsPlayingAudio(name);
}

float PageSoundVolume() {
    return SoundChance::GetRange(0.4f, 0.7f);
}

float PageSoundPitch() {
    return SoundChance::GetRange(0.6f, 1.3f);
}

/// Halves to the even neighbour.
float RoundEven(float value) {
    // With the default rounding mode 0.5 gives 0 and 1.5 gives 2, so content exactly between two
    // pages goes to the even one.
    return std::nearbyint(value);
}

}

void CharacterMenuState::OnCreate() {
    menu = GetComponent<How2MakeCharacterMenu>();
}

void InActiveState::Startup() {
    menu->isInteractionEnabled = false;
    for (const auto& sign : FindComponents<How2MakeCharacterSelectMenuSign>())
        sign->isInteractionEnabled = false;
}

void ActiveState::Startup() {
    menu->isInteractionEnabled = true;
    for (const auto& sign : FindComponents<How2MakeCharacterSelectMenuSign>())
        sign->isInteractionEnabled = true;
    // Called last, so a handler finds the menu and the signs already taking input.
    menu->onActiveReady();
}

void HandlePlayerEventsState::Startup() {
    // Has to come before the lock: SetUnSelectItem does nothing once isSelectionLocked is set, and
    // the old card would stay selected through the animations.
    menu->SetUnSelectItem();
    menu->isInteractionEnabled = false;
    menu->isSelectionLocked = true;
    PlayNextEvent();
}

// The first event needs no scrolling: its page is rebuilt in place and the animation starts at
// once. A later one scrolls to its card, and the animation waits for onMoveCompleted, because
// GetItem throws when the card is not on the strip.
void HandlePlayerEventsState::PlayNextEvent() {
    playerEvent = How2MakeUtils::GetPlayer().NextEvent(CardEvents);
    const bool isFirst = playCount == 0;
    ++playCount;
    menu->SetPage(How2MakeCharacterType(playerEvent.value), !isFirst);
    if (isFirst) {
        PlayAnimation();
        return;
    }
    menu->onMoveCompleted = {this, [this] {
                                 // Scroll calls onMoveCompleted on each frame that the content
                                 // rests at its target, so it is cleared first; otherwise the
                                 // animation would start again frame after frame.
                                 menu->onMoveCompleted = {};
                                 PlayAnimation();
                             }};
}

void HandlePlayerEventsState::PlayAnimation() {
    const auto type = How2MakeCharacterType(playerEvent.value);
    const Ref<Item> card = menu->GetItem(type);
    if (playerEvent.type == EventType::CHARACTER_COMPLETED) {
        card->PlayCompleted({this, &HandlePlayerEventsState::OnAnimationDone});
        return;
    }
    // The unlock is saved before the animation, while the event itself is removed in
    // OnAnimationDone. If the menu is left halfway, the character is unlocked already and the
    // event is still there to be played again.
    How2MakePlayerData saved = How2MakeUtils::GetPlayer();
    saved.AddUnlockedCharacter(type);
    How2MakeUtils::SavePlayer(saved);
    card->PlayUnlocked({this, &HandlePlayerEventsState::OnAnimationDone});
}

void HandlePlayerEventsState::OnAnimationDone() {
    How2MakePlayerData saved = How2MakeUtils::GetPlayer();
    saved.RemoveEvents(playerEvent.id);
    How2MakeUtils::SavePlayer(saved);
    if (saved.HasEvent(CardEvents))
        PlayNextEvent();
    else
        menu->SetState<ActiveState>();
}

void HandlePlayerEventsState::Shutdown() {
    menu->isInteractionEnabled = true;
    // The lock goes first, since SetSelectedItem returns at once while it is set.
    menu->isSelectionLocked = false;
    menu->SetSelectedItem();
}

// Nudges the content to the left by half of elementSize in 1 s and springs it back in 0.5 s, as a
// hint that the strip scrolls; an elementSize of 300 gives a nudge of 150. Scrolling is turned off
// meanwhile, since Scroll would pull the content back to targetPosition on the same frames.
void How2MakePlayScrollSuggest::OnStart() {
    menu = GetComponent<How2MakeCharacterMenu>();
    menu->isScrollEnabled = false;
    const Ref<SceneObject> content = menu->contentTransform;
    const Vector3 home = content->GetLocalPosition();
    auto away =
        MakeMotion<PositionMotion>({1}, home - Vector3(menu->elementSize / 2, 0, 0), content, true);
    auto back = MakeMotion<PositionMotion>({0.5f, Back::easeOut}, home, content, true);
    sequence = MakeSequence({away, back});
}

void How2MakePlayScrollSuggest::OnFrame() {
    if (!sequence)
        return;
    sequence->Update(Time::Delta());
    if (sequence->IsComplete())
        Destroy(this);
}

// Scrolling comes back here and not in OnFrame, so it returns both when the hint ends by itself
// and when a drag cuts it short.
void How2MakePlayScrollSuggest::OnDestroy() {
    if (menu)
        menu->isScrollEnabled = true;
}

// A press sets lastPressTime anew, so it runs out after a pause in pressing. The card may then
// shake again, and as the tracker goes together with its count, the next press begins a new run.
void MenuItemLockPressTracker::OnFrame() {
    lastPressTime -= Time::Delta();
    if (lastPressTime > 0)
        return;
    if (const Ref<Item> card = GetComponent<Item>())
        card->hasLockedShaken = false;
    Destroy(this);
}

DifficultyOption How2MakeCharacterMenu::Difficulty() const {
    // The levels are played, saved and replayed at the manager's difficulty, so the cards read
    // theirs there too.
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    return manager ? manager->currentDifficulty : DifficultyOption::EASY;
}

void How2MakeCharacterMenu::OnCreate() {
    targetPosition = {contentTransform->GetLocalPosition().x,
                      contentTransform->GetLocalPosition().y};
    isTouchEnabled = Input::IsTouchSupported();
    dragSpeed = snapSpeed;
    if (isTouchEnabled) {
        if (previousButton)
            previousButton->GetObject()->SetActive(false);
        if (nextButton)
            nextButton->GetObject()->SetActive(false);
    }
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (canvas && manager) {
        Ref<Camera> main;
        for (const Ref<Camera>& camera : Camera::GetAll())
            if (camera->GetObject()->GetName() == CameraName::MAIN)
                main = camera;
        if (main)
            canvas->SetCamera(main);
    }
    // The ratio turns world lengths into canvas units. The floor of 1e-6 avoids a division by zero
    // when the canvas has no scale.
    if (canvas)
        canvasScaleRatio =
            canvas->GetScaleFactor() / std::max(canvas->GetObject()->GetLocalScale().x, 1e-6f);
    const Ref<How2MakeTemplateManager> templates = How2MakeTemplateManager::Instance();
    // levels and MenuItemTemplates run in step: entry i of one belongs to entry i of the other.
    // SetPage relies on this, since it takes an index found in levels and uses it for a template,
    // so both must be filled before SetSelectionDefault.
    levels = manager->gameData->GetPlayableLevels();
    MenuItemTemplates.clear();
    for (const How2MakeLevelData& level : levels) {
        const Ref<Template> card = templates->GetCharacterMenuOptionTemplate(level.characterType);
        if (!card)
            throw std::runtime_error(fmt::format("The character builder has no menu card of {}",
                                                 EnumName(level.characterType)));
        MenuItemTemplates.push_back(card);
    }
    SetSelectionDefault();
}

void How2MakeCharacterMenu::OnStart() {
    if (const Ref<WindowResizeManager> resizes = WindowResizeManager::Instance())
        resizes->onDimensionsChanged.Add(this, &How2MakeCharacterMenu::FitWidth);
    FitWidth();
}

// Makes the panel as wide as the screen plus a margin, and reads the canvas scale again because a
// resize can change it. The screen edges are taken at the plane z = 0: a camera at z -10 gives a
// depth of 10. If they lie 16 world units apart at a ratio of 100, the width is 1600 + 100 = 1700.
void How2MakeCharacterMenu::FitWidth() {
    const Ref<Canvas> canvas = GetComponentInParent<Canvas>();
    if (!canvas)
        return;
    canvasScaleRatio =
        canvas->GetScaleFactor() / std::max(canvas->GetObject()->GetLocalScale().x, 1e-6f);
    const Ref<Camera> camera = canvas->GetCamera();
    const Ref<RectTransform> rect = GetComponent<RectTransform>();
    if (!camera || !rect)
        return;
    const float depth = -camera->GetObject()->GetPosition().z;
    const float left = camera->ScreenToWorldPoint({0, 0, depth}).x;
    const float right = camera->ScreenToWorldPoint({Screen::GetSize().x, 0, depth}).x;
    rect->SetWidth(canvasScaleRatio * (right - left) + PanelWidthMargin);
}

void How2MakeCharacterMenu::Startup() {
    if (How2MakeUtils::GetPlayer().HasEvent(CardEvents))
        SetState<HandlePlayerEventsState>();
    else
        SetState<ActiveState>();
}

void How2MakeCharacterMenu::SetInActive() {
    SetState<InActiveState>();
}

int How2MakeCharacterMenu::IndexOfLevel(int id) const {
    const auto found = std::ranges::find(levels, id, &How2MakeLevelData::id);
    return found == levels.end() ? -1 : int(found - levels.begin());
}

int How2MakeCharacterMenu::IndexOfCharacter(How2MakeCharacterType type) const {
    const auto found = std::ranges::find(levels, type, &How2MakeLevelData::characterType);
    return found == levels.end() ? -1 : int(found - levels.begin());
}

// Picks the opening page by the first case that fits: a waiting card event; the level last
// selected, if the session has a play; a random unlocked character not played yet; LIL_NUBBIN if
// nothing has been played; a random page when the full-star results match the number of levels;
// otherwise a level with the lowest best score.
void How2MakeCharacterMenu::SetSelectionDefault() {
    Clear();
    How2MakePlayerData saved = How2MakeUtils::GetPlayer();
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    const int playCount = manager ? manager->sessionData.playCount : 0;
    const auto pageToLevel = [&](int id) { SetPage(IndexOfLevel(id), false); };
    if (saved.HasEvent(CardEvents)) {
        SetPage(How2MakeCharacterType(saved.NextEvent(CardEvents).value), false);
    } else if (playCount != 0) {
        if (saved.selectedLevelId == Dudu::GamePlayerData::NoLevel)
            SetPage(How2MakeCharacterType::LIL_NUBBIN, false);
        else
            pageToLevel(saved.selectedLevelId);
    } else {
        std::set<int> played;
        for (const auto& result : saved.levelResults)
            played.insert(result.level);
        std::vector<int> candidates;
        for (const How2MakeCharacterType type : saved.unlockedCharacters) {
            const int index = IndexOfCharacter(type);
            if (index >= 0 && !played.contains(levels[index].id))
                candidates.push_back(levels[index].id);
        }
        const int completed = int(std::ranges::count_if(saved.levelResults, [](const auto& result) {
            return result.statusScore == GameConstants::maxStars;
        }));
        if (!candidates.empty()) {
            RandomUtil::Shuffle(candidates);
            pageToLevel(candidates.front());
        } else if (played.empty()) {
            SetPage(How2MakeCharacterType::LIL_NUBBIN, false);
        } else if (completed == int(levels.size())) {
            SetPage(RandomUtil::GetRange(0, completed - 1), false);
        } else {
            std::vector<Dudu::GamePlayerLevelResultData> results = saved.levelResults;
            // Shuffling before a stable sort makes ties random: with best scores 3, 1 and 1,
            // either of the two with 1 can come first.
            RandomUtil::Shuffle(results);
            std::ranges::stable_sort(results, std::less<>(),
                                     &Dudu::GamePlayerLevelResultData::bestScore);
            pageToLevel(results.front().level);
        }
    }
    SetSelectedItem();
}

void How2MakeCharacterMenu::SetPage(How2MakeCharacterType characterType, bool isAnimated) {
    SetPage(IndexOfCharacter(characterType), isAnimated);
}

// Page k is centred when the content stands at -k card widths. An animated call just sets that
// target and leaves the movement to Scroll; the other kind discards the strip and builds it anew
// around the page.
void How2MakeCharacterMenu::SetPage(int index, bool isAnimated) {
    targetPosition.x = -ElementWidth() * float(index);
    if (isAnimated)
        return;
    SetUnSelectItem();
    Clear();
    if (MenuItemTemplates.empty())
        return;
    const int count = int(MenuItemTemplates.size());
    // The second modulo brings negative pages into range: with 5 cards, index -1 gives -1 + 5 = 4,
    // and index 7 gives 2 + 5 = 7, then 2. An id that was not found, which arrives as -1,
    // therefore shows the last card.
    const int node = ((index % count) + count) % count;
    const Ref<Item> centre = AddItemStart(node);
    const Vector3 at = centre->GetObject()->GetLocalPosition();
    // The card is placed by the page index and not by its node, so it cancels the content's offset
    // and lands in the middle; its neighbours are then measured from it.
    centre->GetObject()->SetLocalPosition({ElementWidth() * float(index), at.y, at.z});
    AddItemStart(GetPreviousFrom(node));
    AddItemEnd(GetNextFrom(node));
    contentTransform->SetLocalPosition({targetPosition.x, targetPosition.y, 0});
    scrollVelocity = Vector2::Zero;
    draggedDistance = 0;
    Invalidate();
    SetSelectedItem();
}

void How2MakeCharacterMenu::NextPage() {
    // Counts from where the content is, not from the target. At -610 with cards 300 wide, n is -2
    // and the target -900; a second press before the content is halfway there leaves the target
    // the same.
    const float n = RoundEven(contentTransform->GetLocalPosition().x / ElementWidth());
    targetPosition.x = ElementWidth() * (n - 1);
}

void How2MakeCharacterMenu::PreviousPage() {
    const float n = RoundEven(contentTransform->GetLocalPosition().x / ElementWidth());
    targetPosition.x = ElementWidth() * (n + 1);
}

void How2MakeCharacterMenu::PlayPageSound(bool isPrevious) {
    IfPresent::PlayAudio(*this, isPrevious ? "previous page" : "next page", PageSoundVolume(),
                         PageSoundPitch());
}

void How2MakeCharacterMenu::OnNextPress() {
    if (!isInteractionEnabled)
        return;
    PlayPageSound(false);
    NextPage();
}

void How2MakeCharacterMenu::OnPreviousPress() {
    if (!isInteractionEnabled)
        return;
    PlayPageSound(true);
    PreviousPage();
}

void How2MakeCharacterMenu::OnStartPressed() {
    if (selectedItem && isInteractionEnabled)
        onStartPressed(selectedItem->levelData);
}

Ref<Item> How2MakeCharacterMenu::GetItem(How2MakeCharacterType type) const {
    for (const Ref<Item>& item : currentItems)
        if (item && item->characterType == type)
            return item;
    throw std::runtime_error(fmt::format("The character menu shows no card of {}", EnumName(type)));
}

// World x 0 counts as the middle. Returns true just when the selection changes, so Scroll can call
// it on each resting frame without replaying the card's selection.
bool How2MakeCharacterMenu::SetSelectedItem() {
    if (isSelectionLocked || currentItems.empty())
        return false;
    Ref<Item> nearest;
    float best = Math::Infinity;
    for (const Ref<Item>& item : currentItems) {
        const float x = std::abs(item->GetObject()->GetPosition().x);
        if (x < best) {
            best = x;
            nearest = item;
        }
    }
    if (!nearest || nearest == selectedItem)
        return false;
    SetUnSelectItem();
    selectedItem = nearest;
    selectedItem->SetIsSelected();
    // A card that is not available gets selected too, but the start button stays away for it.
    if (selectedItem->IsAvailable() && startButton)
        startButton->AnimateIn(0);
    return true;
}

void How2MakeCharacterMenu::SetUnSelectItem() {
    if (isSelectionLocked || !selectedItem)
        return;
    selectedItem->SetIsUnSelected();
    if (startButton)
        startButton->AnimateOut(0);
    selectedItem = {};
}

Ref<Item> How2MakeCharacterMenu::MakeItem(int node) {
    const Ref<Item> item = Instantiate<Item>(MenuItemTemplates.at(node), contentTransform);
    item->templateNode = node;
    return item;
}

Ref<Item> How2MakeCharacterMenu::AddItemStart(int node) {
    const Ref<Item> item = MakeItem(node);
    if (!currentItems.empty()) {
        const float x = currentItems.front()->GetRect().Center().x - ElementWidth();
        item->GetObject()->SetLocalPosition({x, item->GetObject()->GetLocalPosition().y, 0});
    }
    currentItems.insert(currentItems.begin(), item);
    SetUpItem(*item);
    return item;
}

Ref<Item> How2MakeCharacterMenu::AddItemEnd(int node) {
    const Ref<Item> item = MakeItem(node);
    if (!currentItems.empty()) {
        const float x = currentItems.back()->GetRect().Center().x + ElementWidth();
        item->GetObject()->SetLocalPosition({x, item->GetObject()->GetLocalPosition().y, 0});
    }
    currentItems.push_back(item);
    SetUpItem(*item);
    return item;
}

// A waiting event keeps the card in its earlier look until the animation has played: a character
// to be unlocked shows as locked with 0 stars even if the save lists it already, and one just
// completed shows as available with its stars. Without such an event, full stars give the
// completed look.
void How2MakeCharacterMenu::SetUpItem(Item& item) {
    const DifficultyOption difficulty = Difficulty();
    const auto level = std::ranges::find_if(levels, [&](const How2MakeLevelData& each) {
        return each.characterType == item.characterType && each.difficulty == difficulty;
    });
    if (level == levels.end())
        throw std::runtime_error(fmt::format("The character builder has no level of {} at {}",
                                             EnumName(item.characterType), EnumName(difficulty)));
    item.SetData(*level);
    const How2MakePlayerData saved = How2MakeUtils::GetPlayer();
    const int character = int(item.characterType);
    const bool unlocked = saved.HasUnlockedCharacter(item.characterType);
    const auto* result = saved.FindLevelResult(0, level->id, difficulty);
    if (!unlocked || saved.HasEvent(EventType::CHARACTER_UNLOCKED, character)) {
        item.SetIsLocked(level->unlockedByCharacter);
        item.SetStarResult(0);
    } else if (saved.HasEvent(EventType::CHARACTER_COMPLETED, character)) {
        item.SetAvailable();
        if (result)
            item.SetStarResult(result->statusScore);
    } else if (result && result->statusScore == GameConstants::maxStars) {
        item.SetIsCompleted();
        item.SetStarResult(GameConstants::maxStars);
    } else {
        item.SetAvailable();
        if (result)
            item.SetStarResult(result->statusScore);
    }
    const Ref<Item> card = Ref<Item>(&item);
    item.onClick.Add(this, [this, card] { OnItemPressed(card); });
}

void How2MakeCharacterMenu::OnItemPressed(Ref<Item> item) {
    if (!isInteractionEnabled)
        return;
    if (item != selectedItem) {
        SetUnSelectItem();
        // How far the target has to move to centre the card: with the target at -600 and the card
        // at 900 it is -300, and the target becomes -900. Scroll selects the card once it arrives.
        const float away = -item->GetObject()->GetLocalPosition().x - targetPosition.x;
        if (std::abs(away) > PressNearMiddle) {
            targetPosition.x = -item->GetObject()->GetLocalPosition().x;
            scrollVelocity = Vector2::Zero;
            draggedDistance = 0;
            PlayPageSound(away < 0);
        }
        return;
    }
    if (!item->IsLocked())
        return;
    if (!item->hasLockedShaken) {
        item->hasLockedShaken = true;
        if (item->lockedInfoMessage)
            item->lockedInfoMessage->PlayShake();
        if (item->lockedIcon)
            item->lockedIcon->PlayShake();
        if (!IsPlayingSound(*item, "notify"))
            IfPresent::PlayAudio(*item, "notify");
    }
    const Ref<MenuItemLockPressTracker> tracker =
        item->GetOrAddComponent<MenuItemLockPressTracker>();
    // Takes the count before this press, so the values run 0, 1, 2 and the help message comes on
    // the third press of a run, not again on the fourth.
    const int before = tracker->interactionCount++;
    tracker->lastPressTime = LockRunSeconds;
    if (before == LockHelpPress) {
        const Ref<How2MakeHud> hud = How2MakeGameManager::Instance()->hud;
        hud->RemoveHelpMessages();
        hud->ShowHelpMessage(fmt::format("Pass making \"{}\" to unlock this character",
                                         Strings::ToUpper(How2MakeUtils::GetCharacterName(
                                             item->levelData.unlockedByCharacter))),
                             0, LockHelpSeconds);
    }
}

// The card is passed by value: Invalidate hands in the front or back entry of currentItems, and a
// reference to that entry would no longer be valid after the erase.
void How2MakeCharacterMenu::RemoveItem(Ref<Item> item) {
    std::erase(currentItems, item);
    if (item == selectedItem)
        selectedItem = {};
    DestroyNow(item->GetObject());
}

int How2MakeCharacterMenu::GetNextFrom(int node) const {
    return (node + 1) % int(MenuItemTemplates.size());
}

int How2MakeCharacterMenu::GetPreviousFrom(int node) const {
    const int count = int(MenuItemTemplates.size());
    return (node - 1 + count) % count;
}

void How2MakeCharacterMenu::Clear() {
    // Searches the tree instead of currentItems, so cards standing in the layout from the start go
    // as well.
    for (const Ref<Item>& item :
         contentTransform->GetComponentsInChildren<Item>(Search::WithInactive))
        DestroyNow(item->GetObject());
    currentItems.clear();
    selectedItem = {};
    if (startButton)
        startButton->ResetToStart();
}

// Keeps the strip covering the panel: cards are added while an end of the strip lies inside the
// view, and removed once they lie wholly outside it. At least one card is kept, because a new one
// is chosen and placed from its neighbour.
void How2MakeCharacterMenu::Invalidate() {
    if (currentItems.empty() || MenuItemTemplates.empty())
        return;
    const Bounds view = RectTransformExtensions::GetBounds(GetComponent<RectTransform>());
    const float viewLeft = view.center.x - view.extents.x;
    const float viewRight = view.center.x + view.extents.x;
    // Half the padding, turned from canvas to world units, counts with either side of a card, so
    // two neighbours share the gap between them.
    const float grow = padding / std::max(canvasScaleRatio, 1e-6f) / 2;
    const auto left = [&](const Ref<Item>& item) {
        const Bounds bounds = item->GetBounds();
        return bounds.center.x - bounds.extents.x - grow;
    };
    const auto right = [&](const Ref<Item>& item) {
        const Bounds bounds = item->GetBounds();
        return bounds.center.x + bounds.extents.x + grow;
    };
    // Enough to cover any screen; a bound on the loops guards against a degenerate layout.
    constexpr int MostCards = 64;
    for (int guard = 0; guard < MostCards && left(currentItems.front()) > viewLeft; ++guard)
        AddItemStart(GetPreviousFrom(currentItems.front()->templateNode));
    while (currentItems.size() > 1 && right(currentItems.front()) < viewLeft)
        RemoveItem(currentItems.front());
    for (int guard = 0; guard < MostCards && right(currentItems.back()) < viewRight; ++guard)
        AddItemEnd(GetNextFrom(currentItems.back()->templateNode));
    while (currentItems.size() > 1 && left(currentItems.back()) > viewRight)
        RemoveItem(currentItems.back());
}

void How2MakeCharacterMenu::OnFrame() {
    if (m_IsPaused)
        return;
    if (isScrollEnabled)
        Scroll();
    // Comes after Scroll, so a gap opened by this frame's movement is filled on the same frame. It
    // runs with scrolling off too, which covers the edge that the scroll hint uncovers.
    Invalidate();
}

void How2MakeCharacterMenu::Scroll() {
    const float delta = Time::Delta();
    // The share of velocity kept for the next step: a scrollDamping of 30 at 60 frames a second
    // keeps half. The cap of 0.99 makes the velocity shrink even on a long frame.
    const float keep = std::min(0.99f, scrollDamping * delta);
    scrollVelocity = scrollVelocity * keep;
    targetPosition = targetPosition + scrollVelocity;
    const Vector3 now = contentTransform->GetLocalPosition();
    if (isDragging) {
        // Eased and not switched, so the pace does not jump when a drag begins or ends.
        dragSpeed = Math::Lerp(dragSpeed, scrollSpeed, 10 * delta);
        const float t = Math::Clamp01(dragSpeed * delta);
        contentTransform->SetLocalPosition(
            Vector3::Lerp(now, {targetPosition.x, targetPosition.y, 0}, t));
        if (selectedItem && std::abs(draggedDistance) > DeselectDrag)
            SetUnSelectItem();
        return;
    }
    dragSpeed = Math::Lerp(dragSpeed, snapSpeed, 10 * delta);
    const float t = Math::Clamp01(dragSpeed * delta);
    const float x = Math::Lerp(now.x, targetPosition.x, t);
    const float y = Math::Lerp(now.y, targetPosition.y, t);
    const float speed = scrollVelocity.Length();
    // Once a fling is slow, the nearest page becomes the target: x -430 with cards 300 wide rounds
    // to page -1, so -300. Clearing the velocity ends the fling, and the test for 0 leaves alone a
    // target set by a button or by SetPage.
    if (speed != 0 && speed < minScrollSpeed) {
        targetPosition.x = ElementWidth() * RoundEven(x / ElementWidth());
        scrollVelocity = Vector2::Zero;
    }
    if (Vector2::Distance({x, y}, targetPosition) < nearDistance && speed < nearScrollSpeed) {
        onMoveCompleted();
        SetSelectedItem();
    }
    contentTransform->SetLocalPosition({x, y, Math::Lerp(now.z, 0, t)});
}

void How2MakeCharacterMenu::OnBeginDrag(const PointerEvent&) {
    if (isDragging || !isInteractionEnabled)
        return;
    draggedDistance = 0;
    isDragging = true;
}

void How2MakeCharacterMenu::OnDrag(const PointerEvent& pointer) {
    if (!isDragging || !isInteractionEnabled)
        return;
    // Pointer movement goes into the velocity, not into the position, so what is left of it at the
    // release carries the content on until Scroll picks a page.
    const float moved = pointer.movement.x * scrollFactor * canvasScaleRatio;
    draggedDistance += moved;
    scrollVelocity.x += moved;
    // The hint has scrolling turned off, so it has to go before the drag can move the content.
    StopScrollSuggest();
}

void How2MakeCharacterMenu::OnEndDrag(const PointerEvent&) {
    if (!isDragging || !isInteractionEnabled)
        return;
    isDragging = false;
    draggedDistance = 0;
}

void How2MakeCharacterMenu::PlayScreenFlash(float duration, float startDelay) {
    const Ref<How2MakeGameManager> manager = How2MakeGameManager::Instance();
    if (!ScreenFlashTemplate || !manager)
        return;
    const auto flash = Instantiate<ScreenFlash>(ScreenFlashTemplate, manager->canvasTransform);
    flash->duration = duration;
    flash->startDelay = startDelay;
}

void How2MakeCharacterMenu::PlayScrollSuggest() {
    // A second hint would take the nudged position as its home and leave the content there.
    if (!GetComponent<How2MakePlayScrollSuggest>())
        AddComponent<How2MakePlayScrollSuggest>();
}

void How2MakeCharacterMenu::StopScrollSuggest() {
    if (const Ref<How2MakePlayScrollSuggest> hint = GetComponent<How2MakePlayScrollSuggest>())
        Destroy(hint);
}

void How2MakeCharacterMenu::Pause() {
    // Target and velocity are kept, so a movement goes on from the same place after Resume.
    m_IsPaused = true;
}

void How2MakeCharacterMenu::Resume() {
    m_IsPaused = false;
}

}
