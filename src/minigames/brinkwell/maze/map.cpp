/*
 * Builds and runs the maze's overhead map menu, with its find-me button, location markers, notes
 * and template look-ups. SetData instantiates the level's map, which pairs its own markers with
 * the switches and monuments in play by their order on the map. AnimateIn brings the menu up, and
 * AnimateOut takes it down and destroys it. A find-me press writes the cooldown and the use count
 * into the game manager's session data, from which the button works out what to show. SetData has
 * to come before a find-me press, because the press places its marker on currentMap.
 */
#include "minigames/brinkwell/maze/map.h"

#include "engine/render/particles.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/brinkwell/base/hud_motion.h"
#include "minigames/brinkwell/maze/character.h"
#include "minigames/brinkwell/maze/game_manager.h"
#include "minigames/brinkwell/maze/hud.h"
#include "minigames/brinkwell/maze/player.h"
#include "minigames/brinkwell/maze/scene_environment.h"
#include "minigames/framework/audio/audio_player.h"
#include "minigames/framework/developer/minigame_test_hud.h"
#include "minigames/framework/menus/scroll_area_rect.h"
#include "minigames/framework/motion/motion_manager.h"
#include "minigames/framework/motion/motion_util.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/shapes/ui_shapes.h"

LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationMapWaypointSwitch, Engine::Behaviour,
             Fields(defaultColor, completeColor, outlineCanvasGroup, iconObject, outlineObject,
                    tickObject),
             Watched(id))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationMapLandmarkMonument, Engine::Behaviour,
             Fields(contentTransform), Watched(id, statueType, colorType))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationMapKeyLegend, Engine::Behaviour,
             Fields(WaypointSwitchMapKeyLegendTemplate))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationMap, Engine::Behaviour,
             Fields(containerTransform, overlayObject), Methods(SetOverlayVisible))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationShowMapOverlayButton, Dudu::DefaultButton,
             Fields(labelTextField))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationMapTestInfo, Engine::Behaviour,
             Fields(infoTextField))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationCharacterLocation, Engine::Behaviour,
             Watched(passedTime, isAvailable))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationMapFindMeUseProgressInfo, Engine::Behaviour,
             Fields(fillObjects))
LUM_DESCRIBE_ENUM(Brinkwell::MazeNavigation::MazeNavigationFindMeButton::AvailableState, UNKNOWN,
                  READY, COOLDOWN, USED)
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationFindMeButton, Dudu::DefaultButton,
             Fields(progressInfo, readyInfoObject, cooldownInfoObject, minutesTextField,
                    seccondsTextField, canvasGroup),
             Watched(currentState))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationMapInfoMessage, Engine::Behaviour,
             Fields(labelTextField, canvasGroup))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationScreenFlash, Engine::Behaviour,
             Fields(startDelay, duration, startAlpha))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationMapMenu, Engine::Behaviour,
             Fields(CharacterCurrentLocationTemplate, PlayerStartLocationTemplate,
                    InfoMessageTemplate, ScreenFlashTemplate, backgroundImage, panelTransform,
                    scrollRect, compassTransform, findMeButton, showMapOverlayButton, testInfo,
                    infoMessageContainerTransform, canvasGroup),
             Watched(currentMap, isInteractionEnabled, isOverlayVisible),
             Methods(OnShowCharacterLocationPress, OnToggleMapOverlayVisiblePress,
                     OnEventBackPress))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationMapButton, Dudu::DefaultButton,
             Fields(contentTransform), Watched(isLocked, isAnimatedIn))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationMapTimer, Brinkwell::BrinkwellCooldownRing,
             Watched(isAnimatedIn, isLocked))
LUM_DESCRIBE_RECORD(Brinkwell::MazeNavigation::NavigationLevelMapTemplateItem,
                    Fields(levelId, Template))
LUM_DESCRIBE_RECORD(Brinkwell::MazeNavigation::MonumentStatueTemplateItem,
                    Fields(statuType, Template))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationTemplateManager, Engine::Behaviour,
             Fields(navigationLevelMapTemplates, sceneMonumentStatueTemplates,
                    mapLandmarkSymbolTemplates, mapLegendSymbolTemplates))
LUM_DESCRIBE_RECORD(Brinkwell::MazeNavigation::MonumentBaseColorMaterialItem,
                    Fields(colorType, material))
LUM_DESCRIBE_RECORD(Brinkwell::MazeNavigation::MonumentStatueColorMaterialItem,
                    Fields(colorType, statueType, material))
LUM_DESCRIBE_RECORD(Brinkwell::MazeNavigation::MapSymbolColorItem, Fields(colorType, color))
LUM_DESCRIBE(Brinkwell::MazeNavigation::MazeNavigationResourceManager, Engine::Behaviour,
             Fields(monumentBaseMaterialItems, monumentStatueMaterialItems, mapSymbolColorItems))

namespace Brinkwell::MazeNavigation {
namespace {

using namespace Dudu;

// On the first look at the map the switch outlines stand for 4 seconds and fade over 2, so they
// are gone after 6.
constexpr float OutlineFadeDelay = 4;
constexpr float OutlineFadeSeconds = 2;
constexpr float UsedAlpha = 0.4f;
constexpr float UsedFadeSeconds = 1.5f;
constexpr float MessageFadeIn = 0.2f;
constexpr float MessageFadeOut = 0.5f;
// Counted from the end of the fade-in, so an untouched message lasts 0.2 + 3 + 0.5 = 3.7 seconds.
constexpr float MessageStay = 3;
// A panel this far below its place is off any screen the canvas fits.
constexpr float PanelDrop = 1400;
constexpr float CompassDrop = 300;
constexpr float BackgroundAlpha = 0.7f;
constexpr float MarkerOutSeconds = 0.5f;

// Shared by the three statue lists. The first entry for the statue wins, and `what` serves only to
// name the missing piece in the error.
Ref<Template> StatueTemplate(const std::vector<MonumentStatueTemplateItem>& items,
                             MonumentStatueType statue, const char* what) {
    const auto found = std::ranges::find(items, statue, &MonumentStatueTemplateItem::statuType);
    if (found == items.end())
        throw std::runtime_error(fmt::format("The maze has no {} for {}", what, EnumName(statue)));
    return found->Template;
}

// Inactive images are coloured too, so a part that is shown later already has the right colour. A
// null root is skipped, which lets callers pass parts that a marker may lack.
void Tint(const Ref<SceneObject>& root, Color color) {
    if (!root)
        return;
    for (const Ref<Image>& image : root->GetComponentsInChildren<Image>(Search::WithInactive))
        image->SetColor(color);
}

/// Markers in reading order, as the maze numbers its pieces: far side first, then from the left.
template <class T>
std::vector<Ref<T>> InMapOrder(const Ref<SceneObject>& root) {
    std::vector<Ref<T>> markers = root->GetComponentsInChildren<T>(Search::WithInactive);
    // Stable, so markers at exactly the same place keep the order in which the search returned
    // them.
    std::ranges::stable_sort(markers, [](const Ref<T>& a, const Ref<T>& b) {
        const Vector2 pa = a->GetObject()->GetRect()->GetAnchoredPosition();
        const Vector2 pb = b->GetObject()->GetRect()->GetAnchoredPosition();
        // The greater y is the far side and comes first: (50, 200) goes before (10, 100), which
        // goes before (50, 100). The heights are compared exactly, so markers meant as one row
        // must share the same y, or their x no longer decides.
        return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
    return markers;
}

}

void MazeNavigationMapWaypointSwitch::SetIsActivated(bool value) {
    if (tickObject)
        tickObject->SetActive(value);
    // The two states colour different parts: a completed switch its icon and tick, an open one its
    // outline. The icon of an open switch keeps the colour it already has.
    if (value) {
        Tint(iconObject, completeColor);
        Tint(tickObject, completeColor);
    } else {
        Tint(outlineObject, defaultColor);
    }
}

void MazeNavigationMapWaypointSwitch::SetOutlineVisible(bool value) {
    if (outlineCanvasGroup)
        outlineCanvasGroup->SetAlpha(value ? 1 : 0);
}

// The motion runs on a manager found up the hierarchy rather than on one of the marker's own.
// Without a manager or an outline group the call does nothing, and the outline stays as it is.
void MazeNavigationMapWaypointSwitch::PlayFadeOutOutline(float startDelay) {
    const Ref<MotionManager> motions = GetComponentInParent<MotionManager>();
    if (!outlineCanvasGroup || !motions)
        return;
    motions->Add(MakeMotion<AlphaCanvasGroupMotion>(
        {.duration = OutlineFadeSeconds, .startDelay = startDelay}, 0.0f, outlineCanvasGroup));
}

// The map fills itself in from the running game, so SetData only has to instantiate it. With no
// manager or environment it stays as its template made it.
void MazeNavigationMap::OnCreate() {
    const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance();
    if (!manager || !manager->currentEnvironment)
        return;
    const std::map<int, Ref<WaypointSwitch>> inPlay =
        manager->currentEnvironment->GetActiveWaypointSwitches();
    // Read while the map is being built, so mapShowCount may go up only after that, or the first
    // look is missed and the outlines are hidden from the start.
    const bool isFirstLook = manager->sessionData.mapShowCount == 0;
    const std::vector<Ref<MazeNavigationMapWaypointSwitch>> markers =
        InMapOrder<MazeNavigationMapWaypointSwitch>(GetObject());
    for (size_t index = 0; index < markers.size(); ++index) {
        const Ref<MazeNavigationMapWaypointSwitch>& marker = markers[index];
        // The place in reading order becomes the id, and it has to equal the switch's key in the
        // environment. With three markers and switches 0 and 2 in play, marker 1 is hidden. Moving
        // a marker in the template can therefore renumber it and its neighbours.
        marker->id = int(index);
        if (isFirstLook)
            marker->PlayFadeOutOutline(OutlineFadeDelay);
        else
            marker->SetOutlineVisible(false);
        const auto found = inPlay.find(marker->id);
        marker->SetVisible(found != inPlay.end());
        if (found != inPlay.end())
            marker->SetIsActivated(found->second->isActivated);
    }
    // Landmarks are numbered apart from the switches, from 0 again, but paired by the same reading
    // order. A symbol with no landmark in play is hidden and gets no content.
    const std::map<int, Ref<LandmarkMonument>> landmarks =
        manager->currentEnvironment->GetActiveLandmarkMonuments();
    const std::vector<Ref<MazeNavigationMapLandmarkMonument>> symbols =
        InMapOrder<MazeNavigationMapLandmarkMonument>(GetObject());
    for (size_t index = 0; index < symbols.size(); ++index) {
        symbols[index]->id = int(index);
        const auto found = landmarks.find(int(index));
        symbols[index]->SetVisible(found != landmarks.end());
        if (found != landmarks.end())
            symbols[index]->SetContent(found->second->statueType, found->second->colorType);
    }
    // Each statue type is listed once, in the order in which it is first met, whatever its
    // colours: a red lion, a blue lion and a red bear would give two legend entries, not three.
    std::vector<MonumentStatueType> statues;
    for (const Ref<LandmarkMonument>& monument : manager->currentEnvironment->ActiveMonuments()) {
        if (std::ranges::find(statues, monument->statueType) == statues.end())
            statues.push_back(monument->statueType);
    }
    if (const Ref<MazeNavigationMapKeyLegend> legend = FindComponent<MazeNavigationMapKeyLegend>())
        legend->SetContents(statues);
}

void MazeNavigationMapLandmarkMonument::SetContent(MonumentStatueType statue,
                                                   MonumentColorType color) {
    statueType = statue;
    colorType = color;
    // The old symbol is cleared first, so a second call replaces it instead of stacking another on
    // top.
    for (const Ref<SceneObject>& child : contentTransform->GetChildren())
        DestroyNow(child);
    Instantiate(MazeNavigationTemplateManager::Instance()->GetMapLandmarkSymbolTemplate(statue),
                contentTransform);
    // The tint comes last because it reaches only images that already exist under the transform.
    Tint(contentTransform, MazeNavigationResourceManager::Instance()->GetMapSymbolColor(color));
}

void MazeNavigationMapKeyLegend::SetContents(const std::vector<MonumentStatueType>& statues) {
    // All children are rebuilt on each call, so nothing that should last can be kept under this
    // object. The switch entry always comes first, then the statues in the order given.
    for (const Ref<SceneObject>& child : GetObject()->GetChildren())
        DestroyNow(child);
    Instantiate(WaypointSwitchMapKeyLegendTemplate, GetObject());
    for (const MonumentStatueType statue : statues)
        Instantiate(MazeNavigationTemplateManager::Instance()->GetMapLegendSymbolTemplate(statue),
                    GetObject());
}

// The size of the container, not of the map's root object: world positions are converted to this
// area, and both location markers are placed under it.
Vector2 MazeNavigationMap::RectSize() const {
    return containerTransform->GetSize();
}

void MazeNavigationMap::SetOverlayVisible(bool value) {
    if (overlayObject)
        overlayObject->SetActive(value);
}

void MazeNavigationShowMapOverlayButton::SetLabelText(std::string_view text) {
    if (labelTextField)
        labelTextField->SetText(std::string(text));
}

// Pads with zeros to six digits after the offset is added: a sum of 42 reads "#000042". A longer
// number is not cut.
std::string MazeNavigationMapTestInfo::NumberFor(int gamePlayCount) {
    return fmt::format("#{:06}", gamePlayCount + GameConstants::TEST_NUM_OFFSET);
}

void MazeNavigationMapTestInfo::OnCreate() {
    if (infoTextField)
        infoTextField->SetText(NumberFor(MazeNavigationUtils::GetPlayer().gamePlayCount));
}

// Looks up the character and both sizes once; later frames read only the character's position.
// Without a player or character the marker stays where its template put it. The environment must
// already exist here.
void MazeNavigationCharacterLocation::OnCreate() {
    const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance();
    if (const Ref<Player> player = Player::Current(); player && player->character)
        characterTransform = player->character->GetObject();
    environmentBoundsSize = manager->currentEnvironment->BoundsSize();
    // The parent's size stands for the map area, so the marker has to be instantiated directly
    // under the map's containerTransform, as the find-me press does.
    mapRectSize = GetObject()->GetParent()->GetRect()->GetSize();
    // Placed at once rather than on the first frame, because the find-me press reads the marker's
    // position right after creating it, to scroll the map there.
    Place();
}

void MazeNavigationCharacterLocation::Place() {
    if (characterTransform)
        GetObject()->GetRect()->SetAnchoredPosition(
            MazeNavigationUtils::GetMapPositionForWorldPosition(
                characterTransform->GetPosition(), environmentBoundsSize, mapRectSize));
}

void MazeNavigationCharacterLocation::OnFrame() {
    if (!isAvailable)
        return;
    passedTime += Time::Delta();
    Place();
    if (passedTime <= GameConstants::SHOW_CHARACTER_LOCATION_DURATION)
        return;
    // Cleared before the shrink is added, so later frames return early: the marker stops following
    // the character and the shrink is started only once.
    isAvailable = false;
    if (const Ref<Particles> particles = GetComponentInChildren<Particles>())
        particles->Stop();
    const auto shrink = MakeMotion<ScaleMotion>(
        {.duration = MarkerOutSeconds, .ease = Back::easeIn}, 0.1f, GetObject());
    // Listeners hear of the end when the shrink starts, while the marker still exists; the object
    // itself goes only when the shrink is complete.
    shrink->onStart = {this, [this] {
                           if (onAnimateOutStarted)
                               onAnimateOutStarted();
                       }};
    shrink->onComplete = {this, [this] { Destroy(GetObject()); }};
    MotionsOf(*this)->Add(shrink);
}

// The marker has three clocks, which are stopped one by one: its own frame loop, its motions and
// its particles. With the loop disabled, paused time does not use up the seconds for which the
// marker is shown.
void MazeNavigationCharacterLocation::Pause() {
    SetEnabled(false);
    MotionsOf(*this)->Pause();
    if (const Ref<Particles> particles = GetComponentInChildren<Particles>())
        particles->Pause();
}

void MazeNavigationCharacterLocation::Resume() {
    SetEnabled(true);
    MotionsOf(*this)->Resume();
    if (const Ref<Particles> particles = GetComponentInChildren<Particles>())
        particles->Play();
}

// Callers pass the number of uses that remain, not the number already spent.
void MazeNavigationMapFindMeUseProgressInfo::SetCurrentValue(int count) {
    ActivateFirst(fillObjects, count);
}

// A reference to the manager's live data, not a copy, so changes made by a find-me press are seen
// at once. The manager has to exist.
MazeNavigationSessionData& MazeNavigationFindMeButton::Session() const {
    return MazeNavigationGameManager::Instance()->sessionData;
}

void MazeNavigationFindMeButton::OnStart() {
    const MazeNavigationSessionData& session = Session();
    if (progressInfo)
        progressInfo->SetCurrentValue(session.FindMeRemainCount());
    // Being used up is tested before the cooldown, so a button with no uses left reads as used
    // even while the last cooldown still runs. The dimmed look is set without a fade because
    // nothing has changed in front of the player.
    if (!session.IsFindMeAvailable())
        ShowIsUsed(false);
    else if (!session.IsFindMeCooldownReady())
        ShowCooldownTimer();
    else
        ShowIsReady();
}

void MazeNavigationFindMeButton::OnFrame() {
    Invalidate();
}

// Moves only between READY and COOLDOWN, and in COOLDOWN also refreshes the figures. USED is never
// left from here, and UNKNOWN waits for OnStart to choose a state, so calling this at any time is
// harmless to both.
void MazeNavigationFindMeButton::Invalidate() {
    const MazeNavigationSessionData& session = Session();
    if (currentState == AvailableState::READY && !session.IsFindMeCooldownReady())
        ShowCooldownTimer();
    else if (currentState == AvailableState::COOLDOWN && session.IsFindMeCooldownReady())
        ShowIsReady();
    else if (currentState == AvailableState::COOLDOWN)
        ShowCooldownTimer();
}

void MazeNavigationFindMeButton::ShowIsReady() {
    currentState = AvailableState::READY;
    readyInfoObject->SetActive(true);
    cooldownInfoObject->SetActive(false);
}

void MazeNavigationFindMeButton::ShowCooldownTimer() {
    currentState = AvailableState::COOLDOWN;
    readyInfoObject->SetActive(false);
    cooldownInfoObject->SetActive(true);
    const float seconds = Session().findMeCooldownTime;
    // Whole minutes and the whole seconds left over, both rounded down: 95.5 seconds gives "01"
    // and "35". During the last second both fields read "00" although the cooldown is not quite
    // over.
    minutesTextField->SetText(fmt::format("{:02}", int(std::floor(seconds / 60))));
    seccondsTextField->SetText(fmt::format("{:02}", int(seconds) % 60));
}

// Uses the same face as the ready state, with only the lower alpha to tell them apart. The other
// states do not raise the alpha again, which works because USED is not left.
void MazeNavigationFindMeButton::ShowIsUsed(bool isAnimated) {
    currentState = AvailableState::USED;
    readyInfoObject->SetActive(true);
    cooldownInfoObject->SetActive(false);
    if (!isAnimated) {
        canvasGroup->SetAlpha(UsedAlpha);
        return;
    }
    MotionsOf(*this)->Add(
        MakeMotion<AlphaCanvasGroupMotion>({.duration = UsedFadeSeconds}, UsedAlpha, canvasGroup));
}

void MazeNavigationFindMeButton::PlayShake() {
    MotionsOf(*this)->Add(MotionUtil::Shake(3, 0.15f, 2, GetObject()));
}

void MazeNavigationMapInfoMessage::SetLabelText(std::string text) {
    labelTextField->SetText(std::move(text));
}

void MazeNavigationMapInfoMessage::AnimateIn(float startDelay) {
    // Hidden at once, not when the fade starts, so the message does not show during a start delay.
    canvasGroup->SetAlpha(0);
    const auto fade = MakeMotion<AlphaCanvasGroupMotion>(
        {.duration = MessageFadeIn, .startDelay = startDelay}, 1.0f, canvasGroup);
    // The stay is simply the start delay of the fade-out, so the message needs no timer of its
    // own.
    fade->onComplete = {this, [this] { AnimateOut(MessageStay); }};
    MotionsOf(*this)->Add(fade);
}

void MazeNavigationMapInfoMessage::AnimateOut(float startDelay) {
    const auto fade = MakeMotion<AlphaCanvasGroupMotion>(
        {.duration = MessageFadeOut, .startDelay = startDelay}, 0.0f, canvasGroup);
    // Runs once the delay is over, as the fade begins. ShowInfo relies on this to free the find-me
    // button while the message is still fading rather than after it has gone.
    fade->onStart = {this, [this] {
                         if (onAnimateOutStarted)
                             onAnimateOutStarted();
                     }};
    fade->onComplete = {this, [this] { Destroy(GetObject()); }};
    MotionsOf(*this)->Add(fade);
}

void MazeNavigationMapInfoMessage::OnPointerClick(const PointerEvent&) {
    if (!isInteractionEnabled)
        return;
    // Only the first tap counts; another one during the fade must not add a further fade-out.
    isInteractionEnabled = false;
    AnimateOut(0);
}

void MazeNavigationScreenFlash::OnStart() {
    if (const Ref<Image> image = GetComponent<Image>())
        image->SetAlpha(startAlpha);
}

void MazeNavigationScreenFlash::OnFrame() {
    m_Time += Time::Delta();
    // Eased out, as the motions are.
    const float t = duration > 0 ? Math::Clamp01((m_Time - startDelay) / duration) : 1;
    // The fall is fast first and slow later: at t = 0.5 the eased value is 0.5 * 1.5 = 0.75, which
    // leaves a quarter of startAlpha.
    if (const Ref<Image> image = GetComponent<Image>())
        image->SetAlpha(startAlpha * (1 - t * (2 - t)));
    if (t >= 1)
        Destroy(GetObject());
}

Ref<MotionManager> MazeNavigationMapMenu::Motions() {
    return MotionsOf(*this);
}

// Remembers the resting places before any animation moves the panel or compass; both slides
// measure from them, so a value taken later could be an off-screen one.
void MazeNavigationMapMenu::OnCreate() {
    panelOriginPosition = panelTransform->GetAnchoredPosition();
    if (compassTransform)
        compassOriginPosition = compassTransform->GetAnchoredPosition();
}

void MazeNavigationMapMenu::SetData(int levelId) {
    const Ref<Template> level =
        MazeNavigationTemplateManager::Instance()->GetNavigationLevelMapTemplate(levelId);
    currentMap = Instantiate(level, scrollRect->containerTransform->GetObject())
                     ->GetComponent<MazeNavigationMap>();
    scrollRect->SetContent(currentMap->GetObject()->GetRect());
    // The menu holds the overlay setting, and a new map and the button's label both take it from
    // there, so they agree from the start.
    currentMap->SetOverlayVisible(isOverlayVisible);
    if (showMapOverlayButton)
        showMapOverlayButton->SetLabelText(isOverlayVisible ? OVERLAY_ON : OVERLAY_OFF);
    const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance();
    if (manager && manager->sessionData.showStartingLocation)
        ShowStartLocation();
    if (testInfo)
        testInfo->GetObject()->SetActive(FindComponent<Dudu::MinigameTestHud>() != nullptr);
}

void MazeNavigationMapMenu::ShowStartLocation() {
    const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance();
    if (!PlayerStartLocationTemplate || !manager->currentEnvironment)
        return;
    const Ref<SceneObject> marker =
        Instantiate(PlayerStartLocationTemplate, currentMap->containerTransform->GetObject());
    // The place is worked out for the container's area, so it is set while the marker is still the
    // container's child. Only then does the marker move to the map's root; the other way round,
    // its anchors would be measured against a different parent.
    marker->GetRect()->SetAnchoredPosition(MazeNavigationUtils::GetMapPositionForWorldPosition(
        manager->sessionData.startWorldPosition, manager->currentEnvironment->BoundsSize(),
        currentMap->RectSize()));
    marker->SetParent(currentMap->GetObject());
}

// The flag is flipped even without a map, and SetData applies it to the next one.
void MazeNavigationMapMenu::OnToggleMapOverlayVisiblePress() {
    isOverlayVisible = !isOverlayVisible;
    if (currentMap)
        currentMap->SetOverlayVisible(isOverlayVisible);
    if (showMapOverlayButton)
        showMapOverlayButton->SetLabelText(isOverlayVisible ? OVERLAY_ON : OVERLAY_OFF);
}

void MazeNavigationMapMenu::AnimateIn(float startDelay, Action<> onComplete) {
    // The compass stays inactive until its own slide begins, later than the panel's.
    if (compassTransform)
        compassTransform->GetObject()->SetActive(false);
    // The starting pose is set right away, before the group's delay runs, so the menu does not
    // appear in its final place first.
    canvasGroup->SetAlpha(0);
    backgroundImage->SetAlpha(0);
    panelTransform->SetAnchoredPosition(panelOriginPosition - Vector2(0, PanelDrop));
    panelTransform->GetObject()->SetLocalScale({0.8f, 1, 1});
    if (compassTransform)
        compassTransform->SetAnchoredPosition(compassOriginPosition - Vector2(0, CompassDrop));
    const auto group = MakeGroup({}, MotionTarget(Ref<MazeNavigationMapMenu>(this)));
    group->startDelay = startDelay;
    group->Add(MakeMotion<ScaleMotion>({.duration = 0.3f, .startDelay = 0.15f}, Vector3::One,
                                       panelTransform->GetObject()));
    group->Add(Slide(panelTransform, panelOriginPosition, 0.6f, 0, Back::easeOut));
    group->Add(MakeMotion<AlphaImageMotion>({.duration = 0.5f}, BackgroundAlpha,
                                            Ref<Graphic>(backgroundImage)));
    if (compassTransform) {
        // The slide of 1.5 seconds after a 0.3 second delay makes the compass the last part to
        // settle, at 1.8 seconds, against 0.6 for the panel. The group's completion waits for it.
        const auto compass =
            Slide(compassTransform, compassOriginPosition, 1.5f, 0.3f, Back::easeOut);
        const Ref<SceneObject> object = compassTransform->GetObject();
        compass->onStart = {this, [object] { object->SetActive(true); }};
        group->Add(compass);
    }
    group->onStart = SlideInStart(*this, canvasGroup, onAnimateInStarted);
    group->onComplete = std::move(onComplete);
    Motions()->Add(group);
}

void MazeNavigationMapMenu::AnimateOut(Action<> onComplete) {
    // Cleared first, so another back press during the slide does not start a second closing.
    isInteractionEnabled = false;
    // A find-me press hides the options button, and closing the map brings it back.
    if (const Ref<MazeNavigationGameManager> manager = MazeNavigationGameManager::Instance();
        manager && manager->hud->optionsButton)
        manager->hud->optionsButton->SetActive(true);
    canvasGroup->SetInteractable(false);
    canvasGroup->SetTakesPointer(false);
    const auto group = MakeGroup({}, MotionTarget(Ref<MazeNavigationMapMenu>(this)));
    group->Add(MakeMotion<ScaleMotion>({.duration = 0.2f}, Vector3(0.75f, 1, 1),
                                       panelTransform->GetObject()));
    // The panel narrows for 0.2 seconds and then drops for 0.35, so it is away after 0.55 seconds,
    // just after the background has faded at 0.5.
    group->Add(Slide(panelTransform, panelOriginPosition - Vector2(0, PanelDrop), 0.35f, 0.2f,
                     Back::easeIn));
    group->Add(
        MakeMotion<AlphaImageMotion>({.duration = 0.5f}, 0.0f, Ref<Graphic>(backgroundImage)));
    if (compassTransform)
        group->Add(Slide(compassTransform, compassOriginPosition - Vector2(0, CompassDrop), 0.3f, 0,
                         Back::easeIn));
    group->onStart = SlideOutStart(*this, onAnimateOutStarted);
    // The object is destroyed last, so both callbacks still find the menu whole. The callback is
    // captured by value because it is needed long after this call has returned.
    group->onComplete = {this, [this, onComplete] {
                             if (onAnimateOutComplete)
                                 onAnimateOutComplete();
                             if (onComplete)
                                 onComplete();
                             Destroy(GetObject());
                         }};
    Motions()->Add(group);
}

// Acts on the canvas group alone; the isInteractionEnabled flag that the back press checks is a
// separate one.
void MazeNavigationMapMenu::SetInteractionEnabled(bool value) {
    canvasGroup->SetInteractable(value);
}

void MazeNavigationMapMenu::Pause() {
    SetEnabled(false);
    Motions()->Pause();
}

void MazeNavigationMapMenu::Resume() {
    SetEnabled(true);
    Motions()->Resume();
}

void MazeNavigationMapMenu::OnEventBackPress() {
    if (isInteractionEnabled)
        AnimateOut({});
}

// Answers a press that cannot be granted. The button is blocked while the message stands, so
// repeated presses do not pile up messages, and it is freed when the message starts to fade,
// whether by time or by a tap.
void MazeNavigationMapMenu::ShowInfo(std::string text) {
    findMeButton->SetInteractionEnabled(false);
    findMeButton->PlayShake();
    const auto message = Instantiate<MazeNavigationMapInfoMessage>(InfoMessageTemplate,
                                                                   infoMessageContainerTransform);
    message->SetLabelText(std::move(text));
    message->onAnimateOutStarted = {this, [this] { findMeButton->SetInteractionEnabled(true); }};
    message->AnimateIn(0);
}

void MazeNavigationMapMenu::OnShowCharacterLocationPress() {
    MazeNavigationGameManager& manager = *MazeNavigationGameManager::Instance();
    MazeNavigationSessionData& session = manager.sessionData;
    switch (findMeButton->currentState) {
    case MazeNavigationFindMeButton::AvailableState::READY: {
        // The marker's own showing time is added to the difficulty's cooldown. With a cooldown of
        // 60 and a showing time of 10, for instance, the session gets 70, so the full 60 are still
        // to come when the marker starts to go.
        session.findMeCooldownTime =
            manager.gameData->GetDifficulty(manager.currentDifficulty).findMeCoolDownTime +
            GameConstants::SHOW_CHARACTER_LOCATION_DURATION;
        // Counted before the progress and the state are refreshed below, so what they read from
        // the session already includes this use.
        ++session.findMeUseCount;
        if (manager.hud->optionsButton)
            manager.hud->optionsButton->SetActive(false);
        const auto marker = Instantiate<MazeNavigationCharacterLocation>(
            CharacterCurrentLocationTemplate, currentMap->containerTransform->GetObject());
        marker->onAnimateOutStarted = {this, [this] { findMeButton->Invalidate(); }};
        // Leaves READY at once instead of on the next frame, so a quick second press lands in the
        // COOLDOWN case and does not spend another use.
        findMeButton->Invalidate();
        if (findMeButton->progressInfo)
            findMeButton->progressInfo->SetCurrentValue(session.FindMeRemainCount());
        Instantiate(ScreenFlashTemplate, panelTransform->GetObject());
        // The marker stands from the map's top left corner; the map is dragged by its middle.
        const Vector2 size = currentMap->RectSize();
        // Turns the corner-based place into an offset from the map's middle. On a 1000 by 800 map
        // a marker at (700, -200) is at (200, 200) from the middle, so the target is (-200, -200):
        // the map moves left and down until the marker is centred.
        const Vector2 at = marker->GetObject()->GetRect()->GetAnchoredPosition() -
                           Vector2(size.x / 2, -size.y / 2);
        scrollRect->targetPosition = {-at.x, -at.y, 0};
        // A drag that is still gliding would otherwise carry the map away from its target.
        scrollRect->scrollVelocity = {};
        // After the last use, USED replaces the COOLDOWN that Invalidate has just set. Later calls
        // to Invalidate, such as the one when the marker leaves, do not change it back.
        if (!session.IsFindMeAvailable())
            findMeButton->ShowIsUsed(true);
        break;
    }
    case MazeNavigationFindMeButton::AvailableState::COOLDOWN:
        ShowInfo(RECHARGE_MESSAGE);
        break;
    case MazeNavigationFindMeButton::AvailableState::USED:
        // fmt::runtime takes the text as a format string without the compile-time check, so a
        // placeholder that does not fit the number shows up only as an exception when the message
        // is shown.
        ShowInfo(fmt::format(fmt::runtime(USED_MESSAGE), session.findMeUseTotal));
        break;
    // The button has not yet chosen its state in OnStart, so the press is ignored.
    case MazeNavigationFindMeButton::AvailableState::UNKNOWN:
        break;
    }
}

void MazeNavigationMapButton::OnCreate() {
    // The place given by the scene is the slid-in position; the out position is SlideDistance
    // below it. It has to be taken before any slide moves the content.
    m_Origin = contentTransform->GetAnchoredPosition();
}

void MazeNavigationMapButton::AnimateIn(float startDelay, Action<> onComplete) {
    // A call that has nothing to change, or that meets a locked button, returns without calling
    // onComplete, so callers must not wait for it.
    if (isAnimatedIn || isLocked)
        return;
    // Set as the slide is added, not when it ends: a second AnimateIn on the way is ignored, while
    // PlayAnimateOut is already accepted.
    isAnimatedIn = true;
    const auto slide = Slide(contentTransform, m_Origin, 0.5f, startDelay);
    slide->onStart = {this, [this] { Whoosh(*this, "whooshIn"); }};
    slide->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(slide);
}

void MazeNavigationMapButton::PlayAnimateOut(float startDelay, Action<> onComplete) {
    if (!isAnimatedIn || isLocked)
        return;
    isAnimatedIn = false;
    const auto slide =
        Slide(contentTransform, m_Origin - Vector2(0, SlideDistance), 0.5f, startDelay);
    slide->onStart = {this, [this] { Whoosh(*this, "whooshOut"); }};
    slide->onComplete = std::move(onComplete);
    MotionsOf(*this)->Add(slide);
}

void MazeNavigationMapButton::SetAnimatedIn() {
    // Running and waiting slides are dropped first, or they would go on moving the button after it
    // has been put in place. Unlike the slides, this and SetAnimatedOut also work on a locked
    // button.
    MotionsOf(*this)->Clear();
    isAnimatedIn = true;
    contentTransform->SetAnchoredPosition(m_Origin);
}

void MazeNavigationMapButton::SetAnimatedOut() {
    MotionsOf(*this)->Clear();
    isAnimatedIn = false;
    contentTransform->SetAnchoredPosition(m_Origin - Vector2(0, SlideDistance));
}

void MazeNavigationMapButton::PlayShake() {
    MotionsOf(*this)->Add(MotionUtil::Shake(3, 0.15f, 2, GetObject()));
}

void MazeNavigationMapButton::Pause() {
    MotionsOf(*this)->Pause();
}

void MazeNavigationMapButton::Resume() {
    MotionsOf(*this)->Resume();
}

// Lets a slide go ahead only if the ring is on the other side and not locked, and records the new
// side at once. After false the caller must not slide: asking for in when the ring is already in
// gives false.
bool MazeNavigationMapTimer::BeginSlide(bool in) {
    if (isAnimatedIn == in || isLocked)
        return false;
    isAnimatedIn = in;
    return true;
}

// The lock is lifted along with the ring's own reset; if it stayed, BeginSlide would refuse each
// slide of the next run.
void MazeNavigationMapTimer::ResetToStart() {
    BrinkwellCooldownRing::ResetToStart();
    isLocked = false;
}

// Throws instead of returning null, because SetData instantiates the result straight away.
Ref<Template> MazeNavigationTemplateManager::GetNavigationLevelMapTemplate(int levelId) const {
    const auto found = std::ranges::find(navigationLevelMapTemplates, levelId,
                                         &NavigationLevelMapTemplateItem::levelId);
    if (found == navigationLevelMapTemplates.end())
        throw std::runtime_error(fmt::format("The maze has no map for level {}", levelId));
    return found->Template;
}

// A statue has three forms, in the scene, on the map and in the legend, each with a list of its
// own. A new statue type needs an entry in each list it is asked from, or that look-up throws.
Ref<Template>
MazeNavigationTemplateManager::GetSceneMonumentStatueTemplate(MonumentStatueType statue) const {
    return StatueTemplate(sceneMonumentStatueTemplates, statue, "statue");
}

Ref<Template>
MazeNavigationTemplateManager::GetMapLandmarkSymbolTemplate(MonumentStatueType statue) const {
    return StatueTemplate(mapLandmarkSymbolTemplates, statue, "map symbol");
}

Ref<Template>
MazeNavigationTemplateManager::GetMapLegendSymbolTemplate(MonumentStatueType statue) const {
    return StatueTemplate(mapLegendSymbolTemplates, statue, "legend symbol");
}

// The base depends on the colour alone, so all statues of one colour share it.
Ref<Material>
MazeNavigationResourceManager::GetMonumentBaseMaterial(MonumentColorType color) const {
    const auto found = std::ranges::find(monumentBaseMaterialItems, color,
                                         &MonumentBaseColorMaterialItem::colorType);
    if (found == monumentBaseMaterialItems.end())
        throw std::runtime_error(
            fmt::format("The maze has no base material for {}", EnumName(color)));
    return found->material;
}

Ref<Material>
MazeNavigationResourceManager::GetMonumentStateMaterial(MonumentStatueType statue,
                                                        MonumentColorType color) const {
    // Both keys have to match in the same entry, so a statue used in two colours needs two
    // entries. The first match wins.
    for (const MonumentStatueColorMaterialItem& item : monumentStatueMaterialItems) {
        if (item.statueType == statue && item.colorType == color)
            return item.material;
    }
    throw std::runtime_error(
        fmt::format("The maze has no {} statue in {}", EnumName(statue), EnumName(color)));
}

// The colour that SetContent lays over a landmark's whole symbol, which is why the symbol
// templates need no variant for each colour.
Color MazeNavigationResourceManager::GetMapSymbolColor(MonumentColorType color) const {
    const auto found =
        std::ranges::find(mapSymbolColorItems, color, &MapSymbolColorItem::colorType);
    if (found == mapSymbolColorItems.end())
        throw std::runtime_error(fmt::format("The maze has no map colour for {}", EnumName(color)));
    return found->color;
}

}
