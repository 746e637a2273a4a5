/*
 * Runs the race's standings displays and its end panel: the strip of places, the big place number,
 * the lap time rows, the result table and the message that holds it. Racers arrive as `Player`
 * references and are ordered by `positionNum`. The strip sorts and places its items afresh on each
 * `Invalidate`, while the table keeps its rows where they are and refills them when the manager's
 * events fire. The result message reads medals, racers and records from the manager's session data
 * in `OnStart`, building the table before fitting the panel to it. Its entrance and exit both work
 * from the panel's resting place.
 */
#include "minigames/dragon/race/results.h"

#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/dragon/base/skarnel_base.h"
#include "minigames/dragon/race/game_manager.h"
#include "minigames/dragon/race/game_states.h"
#include "minigames/dragon/race/template_manager.h"
#include "minigames/framework/menus/popover_content_view.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(DragonRacing::DragonRacingPlayerPositionListItem, Engine::Behaviour,
             Fields(positionNumTextField, profileContainerTransform, currentPlayerFrameObject))
LUM_DESCRIBE(DragonRacing::DragonRacingPlayerPositionList, Engine::Behaviour,
             Fields(ItemTemplate, containerTransform, itemSize, itemPadding))
LUM_DESCRIBE(DragonRacing::DragonRacingPlayerRacePosition, Engine::Behaviour,
             Fields(numTextField, positionTextField))
LUM_DESCRIBE(DragonRacing::DragonRacingPlayerLapTime, Engine::Behaviour,
             Fields(lapNumTextField, lapTimeTextField))
LUM_DESCRIBE(DragonRacing::DragonRacingPlayerLapTimeList, Engine::Behaviour,
             Fields(RowTemplate, containerTransform, itemHeight, itemPadding))
LUM_DESCRIBE(DragonRacing::DragonRacingPlayerRaceResultItem, Engine::Behaviour,
             Fields(CurrentPlayerFrameTemplate, defaultLabelColor, currentPlayerLabelColor,
                    nameTextField, profileImageTransform, profileContainerTransform,
                    positionNumTextField, positionPlaceTextField, raceTimeTextField,
                    backgroundImage, currentPlayerHighlightObject, itemHeight))
LUM_DESCRIBE(DragonRacing::DragonRacingPlayerRaceResultList, Engine::Behaviour,
             Fields(BestRowTemplate, RowTemplate, AlternateRowTemplate, containerTransform))
LUM_DESCRIBE(DragonRacing::DragonRacingResultTime, Engine::Behaviour,
             Fields(labelTextField, timeTextField, recordMessage))
LUM_DESCRIBE(DragonRacing::DragonRacingResultMessage, Dudu::ResultMessage,
             Fields(medalsNumTextField, medalImage, raceResultsList, resultStatusMessage, raceTime,
                    bestLapTime),
             Methods(OnEventOkPress))
LUM_DESCRIBE(DragonRacing::DragonRacingCurrentPlayerHighlight, Engine::Behaviour,
             Fields(pulseSpeed, minAlpha, maxAlpha))

namespace DragonRacing {
namespace {

using namespace Dudu;

constexpr float PlaceBounceScale = 2;
// How far to the right of its place a lap row starts, in local units.
constexpr float LapRowSlide = 300;
constexpr float LapRowSeconds = 0.3f;
// How far below its resting place the result panel starts its entrance and ends its exit.
constexpr float PanelDrop = 400;
// Stands in the table for the time of a racer whose `isRaceComplete` is not yet set.
constexpr char UnfinishedTimeText[] = "--:---.--";

// Gives the object's motion manager, adding one where there is none, so a template need not carry
// its own.
Ref<MotionManager> ResultsDriver(Ref<SceneObject> object) {
    return object->GetOrAddComponent<MotionManager>();
}

// Takes the list by value, so the caller's order is untouched. Empty references go first because
// the sort reads `positionNum` through each one. The sort is stable: racers with the same number
// keep the order they came in.
std::vector<Ref<Player>> ByPlace(std::vector<Ref<Player>> racers) {
    std::erase_if(racers, [](const Ref<Player>& racer) { return !racer; });
    std::ranges::stable_sort(racers, {}, &Player::positionNum);
    return racers;
}

// Empties a container before it is filled again. `DragonRacingPlayerLapTimeList::AddTime` places a
// row by the number of children, so old rows must be gone before a new one is added.
void ClearResultRows(const Ref<SceneObject>& container) {
    for (const Ref<SceneObject>& child : container->GetChildren())
        DestroyNow(child);
}

}

void DragonRacingPlayerPositionListItem::SetCharacterType(DragonCharacterType type) {
    if (profileObject)
        Destroy(profileObject);
    // Kept so that the next call can remove this portrait before making another.
    profileObject =
        Instantiate(DragonRacingTemplateManager::Instance()->GetCharacterProflileTemplate(type),
                    profileContainerTransform);
}

void DragonRacingPlayerPositionListItem::SetPositionNum(int value) {
    positionNumTextField->SetText(std::to_string(value));
}

void DragonRacingPlayerPositionListItem::SetIsLocalPlayer(bool value) {
    if (currentPlayerFrameObject)
        currentPlayerFrameObject->SetActive(value);
}

// The resting place is taken once, before any shift. `Invalidate` measures from it each time;
// measuring from the current position would add the shifts up from call to call.
void DragonRacingPlayerPositionList::OnCreate() {
    m_ContainerOrigin = containerTransform->GetLocalPosition();
}

// Builds the strip from nothing, so a second call replaces the first one's items. The racers may
// come in any order, as the closing `Invalidate` sorts, numbers and places them.
void DragonRacingPlayerPositionList::SetData(const std::vector<Ref<Player>>& players) {
    Reset();
    for (const Ref<Player>& racer : players) {
        const auto item =
            Instantiate<DragonRacingPlayerPositionListItem>(ItemTemplate, containerTransform);
        item->player = racer;
        item->SetCharacterType(racer->characterType);
        item->SetIsLocalPlayer(racer->IsLocal());
        positionItems.push_back(item);
    }
    Invalidate();
}

// Puts the items in order of place again after places change. It creates nothing, so it can run as
// often as places change.
void DragonRacingPlayerPositionList::Invalidate() {
    // Must come before the sort and the loop, which both read each item's player.
    std::erase_if(positionItems, [](const auto& item) { return !item || !item->player; });
    std::ranges::stable_sort(positionItems, {},
                             [](const Ref<DragonRacingPlayerPositionListItem>& item) {
                                 return item->player->positionNum;
                             });
    const float step = itemSize + itemPadding;
    for (int index = 0; index < int(positionItems.size()); ++index) {
        const auto& item = positionItems[index];
        item->SetPositionNum(item->player->positionNum);
        // Keeps the order of the children in step with the order of places.
        item->GetObject()->SetSiblingIndex(index);
        Vector3 local = item->GetObject()->GetLocalPosition();
        // Items run to the right from the container's origin: with size 100 and padding 10 the
        // step is 110, so the third item stands at 220.
        local.x = index * step;
        item->GetObject()->SetLocalPosition(local);
    }
    // Shifts the container by half a step for each racer short of `ReferenceCount`. With four
    // racers and a step of 110, (6 - 4) * 110 / 2 moves it 110 to the right; with six it stays at
    // its origin, and with more it moves left.
    containerTransform->SetLocalPosition(
        m_ContainerOrigin +
        Vector3::Right * ((ReferenceCount - float(positionItems.size())) * step / 2));
}

void DragonRacingPlayerPositionList::Reset() {
    ClearResultRows(containerTransform);
    positionItems.clear();
}

void DragonRacingPlayerRacePosition::SetPositionValue(int value) {
    numTextField->SetText(std::to_string(value));
    positionTextField->SetText(DragonRacingUtils::GetPlaceString(value));
}

// Jumps to double size at once and settles back to 1. The end scale is fixed rather than read from
// the object, so a bounce begun during another still ends at normal size.
void DragonRacingPlayerRacePosition::Bounce() {
    GetObject()->SetLocalScale(Vector3::One * PlaceBounceScale);
    ResultsDriver(GetObject())->Add(MakeMotion<ScaleMotion>({}, Vector3::One, GetObject()));
}

void DragonRacingPlayerLapTime::SetLapNum(int value) {
    lapNumTextField->SetText(std::to_string(value));
}

void DragonRacingPlayerLapTime::SetLapTime(float value) {
    lapTimeTextField->SetText(DragonRacingUtils::GetTime(value));
}

// Slides the row in from the right to where it stands now, so the row must be in its final place
// before this is called, as `AddTime` does.
void DragonRacingPlayerLapTime::AnimateIn() {
    const Vector3 place = GetObject()->GetLocalPosition();
    GetObject()->SetLocalPosition(place + Vector3(LapRowSlide, 0, 0));
    // Rows share a motion manager found above them where there is one; otherwise the row gets its
    // own.
    Ref<MotionManager> driver = GetComponentInParent<MotionManager>();
    if (!driver)
        driver = ResultsDriver(GetObject());
    driver->Add(MakeMotion<PositionMotion>({LapRowSeconds}, place, GetObject(), true), false);
}

void DragonRacingPlayerLapTimeList::AddTime(int lapNum, float lapTime) {
    const auto row = Instantiate<DragonRacingPlayerLapTime>(RowTemplate, containerTransform);
    row->SetLapNum(lapNum);
    row->SetLapTime(lapTime);
    // The new row is already a child here and is counted, hence the `count - 1` below.
    const int count = int(containerTransform->GetChildren().size());
    Vector3 local = row->GetObject()->GetLocalPosition();
    // Rows are placed by their middles, downwards from the container's origin. With height 44 and
    // padding 6 the first stands at -22, the second at -72 and the third at -122.
    local.y = -itemHeight / 2 - (itemHeight + itemPadding) * float(count - 1);
    row->GetObject()->SetLocalPosition(local);
    row->AnimateIn();
}

void DragonRacingPlayerLapTimeList::Reset() {
    ClearResultRows(containerTransform);
}

// Fills the row for a racer. The list calls this again on the same row whenever places or finishes
// change, so whatever an earlier racer left, the portrait, the frame, the colour and the
// highlight, is replaced or reset here.
void DragonRacingPlayerRaceResultItem::SetData(Ref<Player> racer) {
    player = racer;
    ClearResultRows(profileContainerTransform);
    Instantiate(
        DragonRacingTemplateManager::Instance()->GetCharacterProflileTemplate(racer->characterType),
        profileContainerTransform);
    nameTextField->SetText(racer->characterName);
    positionNumTextField->SetText(std::to_string(racer->positionNum));
    positionPlaceTextField->SetText(DragonRacingUtils::GetPlaceString(racer->positionNum));
    if (currentPlayerFrame)
        Destroy(currentPlayerFrame);
    // Cleared even when no new frame follows, so the row does not hold on to a destroyed one.
    currentPlayerFrame = {};
    const bool isLocal = racer->IsLocal();
    if (isLocal && CurrentPlayerFrameTemplate)
        currentPlayerFrame = Instantiate(CurrentPlayerFrameTemplate, profileImageTransform);
    nameTextField->SetColor(isLocal ? currentPlayerLabelColor : defaultLabelColor);
    if (currentPlayerHighlightObject)
        currentPlayerHighlightObject->SetActive(isLocal);
    // The race time is read only once the racer has finished; the row picks it up on the refill
    // that follows the finish.
    raceTimeTextField->SetText(racer->isRaceComplete ? DragonRacingUtils::GetTime(racer->RaceTime())
                                                     : UnfinishedTimeText);
}

// Makes one row per racer in order of place, then listens to the manager so that the table stays
// current while others are still racing.
void DragonRacingPlayerRaceResultList::SetData(const std::vector<Ref<Player>>& racers) {
    players = ByPlace(racers);
    float height = 0;
    for (int index = 0; index < int(players.size()); ++index) {
        // The first row takes the best template only when the player's own racer leads. Below it
        // the templates alternate: index 1 is alternate, 2 plain, 3 alternate.
        const Ref<Template> row = index == 0
                                      ? (players[index]->IsLocal() ? BestRowTemplate : RowTemplate)
                                  : index % 2 == 1 ? AlternateRowTemplate
                                                   : RowTemplate;
        const auto item = Instantiate<DragonRacingPlayerRaceResultItem>(row, containerTransform);
        // Each row starts where the heights before it end, so templates of different heights still
        // stack without gaps. Three rows of 108 stand at 0, -108 and -216.
        item->GetObject()->SetLocalPosition({0, -height, 0});
        height += item->itemHeight;
        item->SetData(players[index]);
        resultItems.push_back(item);
    }
    // Without a manager the table still shows the racers, but does not follow later changes. The
    // two handlers added here are taken off in `OnDestroy`.
    if (const auto manager = DragonRacingGameManager::Instance()) {
        manager->onPlayerPositionChanged.Add(
            this, &DragonRacingPlayerRaceResultList::OnPlayerPositionChanged);
        manager->onPlayerRaceCompleted.Add(
            this, &DragonRacingPlayerRaceResultList::OnPlayerRaceCompleted);
    }
    Invalidate();
}

// Only the contents move: racers are sorted again and dealt out to the rows from the top, and each
// row keeps its position and the template it was made from.
void DragonRacingPlayerRaceResultList::Invalidate() {
    players = ByPlace(players);
    // Stops at the shorter list, since sorting also drops racers whose reference is empty and may
    // leave fewer racers than rows.
    for (size_t index = 0; index < resultItems.size() && index < players.size(); ++index)
        resultItems[index]->SetData(players[index]);
}

void DragonRacingPlayerRaceResultList::OnDestroy() {
    // The manager may already be gone when the table is destroyed, and then there is nothing to
    // detach from.
    if (const auto manager = DragonRacingGameManager::Instance()) {
        manager->onPlayerPositionChanged.Remove(
            this, &DragonRacingPlayerRaceResultList::OnPlayerPositionChanged);
        manager->onPlayerRaceCompleted.Remove(
            this, &DragonRacingPlayerRaceResultList::OnPlayerRaceCompleted);
    }
}

void DragonRacingResultTime::SetTextColor(Color color) {
    labelTextField->SetColor(color);
    timeTextField->SetColor(color);
}

void DragonRacingResultTime::SetRecordMessageVisible(bool value) {
    recordMessage->SetActive(value);
}

void DragonRacingResultTime::SetTimeValue(float seconds) {
    timeTextField->SetText(DragonRacingUtils::GetTime(seconds));
}

// Fills the panel from the finished session. The table comes before `FitToRows`, which adds up the
// heights of the rows made here.
void DragonRacingResultMessage::OnStart() {
    const auto manager = DragonRacingGameManager::Instance();
    const int medals = manager->sessionData.medals;
    medalsNumTextField->SetText(Skarnel::MedalWords(medals));
    if (medalImage)
        medalImage->SetSprite(Assets::Load<Sprite>(StringUtil::GetMedalPicture(medals)));
    raceResultsList->SetData(manager->players);
    FitToRows();
    if (medals > 2)
        resultStatusMessage->ShowTargetReachedInfoMessage();
    else
        resultStatusMessage->ShowScoreTargetInfoMessage();
    if (manager->sessionData.newLevelPassed)
        SetPlayAgainButtonText("NEXT LEVEL");
    // Chosen above but kept out of sight: `AnimateIn` plays its entrance once the panel has
    // arrived, split at the same three medals.
    resultStatusMessage->SetVisible(false);
    ShowTimes(manager->sessionData);
}

// Takes the unused height out of the table and the panel. For a table 648 high with four rows of
// 108, the rows need 432 and 216 is spare: the times rise by 216 and the panel loses 216. The
// table's height then equals its rows, so a repeated call finds nothing spare and moves nothing.
void DragonRacingResultMessage::FitToRows() {
    const Ref<RectTransform> table = raceResultsList->GetComponent<RectTransform>();
    if (!table || !panelTransform)
        return;
    float rows = 0;
    for (const Ref<DragonRacingPlayerRaceResultItem>& item : raceResultsList->resultItems)
        rows += item->itemHeight;
    const float spare = table->GetHeight() - rows;
    // A table that is exactly full, or has more rows than room, keeps its layout.
    if (spare <= 0)
        return;
    table->SetHeight(rows);
    // The parent is moved rather than the race time itself, so everything grouped with it rises
    // together.
    if (raceTime)
        if (const auto times = raceTime->GetObject()->GetParent()->GetComponent<RectTransform>())
            times->SetAnchoredPosition(times->GetAnchoredPosition() + Vector2(0, spare));
    panelTransform->SetHeight(panelTransform->GetHeight() - spare);
}

void DragonRacingResultMessage::ShowTimes(const DragonRacingGameSessionData& session) {
    // With no laps recorded both times are hidden, and the best lap is not asked for, as there is
    // none to choose from.
    const bool hasLaps = !session.raceLapsInfo.empty();
    if (raceTime) {
        raceTime->GetObject()->SetActive(hasLaps);
        raceTime->SetTimeValue(session.RaceTime());
        raceTime->SetRecordMessageVisible(session.hasBestRaceTime);
    }
    if (bestLapTime) {
        bestLapTime->GetObject()->SetActive(hasLaps);
        if (hasLaps)
            bestLapTime->SetTimeValue(session.BestLapTime());
        bestLapTime->SetRecordMessageVisible(session.hasBestLapTime);
    }
}

void DragonRacingResultMessage::AnimateIn() {
    PopoverContentView::RequestDimming(this, 0);
    // The resting place, not the current position, so that the panel ends in the right spot
    // wherever it stands when this begins.
    const Vector2 place = m_PanelOrigin;
    panelTransform->SetAnchoredPosition({place.x, place.y - PanelDrop});
    backgroundImage->SetAlpha(0);
    const auto group =
        Play(0, {MakeMotion<AnchoredPositionMotion>({0.4f}, place, panelTransform),
                 MakeMotion<AlphaImageMotion>({1}, backgroundAlpha, backgroundImage)});
    group->onComplete = {this, [this] {
                             const int medals =
                                 DragonRacingGameManager::Instance()->sessionData.medals;
                             // Fewer than three medals fades the status message in; three or more
                             // bounces it.
                             if (medals < 3)
                                 resultStatusMessage->PlayFadeAnimateIn(1);
                             else
                                 resultStatusMessage->PlayBounceAnimateIn(1);
                         }};
    PlaySound("show");
    PlaySound("whooshIn");
}

void DragonRacingResultMessage::AnimateOut(Action<> onComplete) {
    PlaySound("whooshOut");
    const Vector2 place = m_PanelOrigin;
    auto sink = MakeMotion<AnchoredPositionMotion>({0.2f}, Vector2(place.x, place.y - PanelDrop),
                                                   panelTransform);
    const Ref<SceneObject> panel = panelTransform->GetObject();
    // The panel is done after 0.2 seconds, before the background's 0.3, so it is switched off on
    // its own while the fade goes on.
    sink->onComplete = {panel, [panel] { panel->SetActive(false); }};
    std::vector<MotionPtr> motions{sink,
                                   MakeMotion<AlphaImageMotion>({0.3f}, 0.0f, backgroundImage)};
    if (panelCanvasGroup)
        motions.push_back(MakeMotion<AlphaCanvasGroupMotion>({0.2f}, 0.0f, panelCanvasGroup));
    const auto group = Play(0, motions);
    // Gives back the dimming that `AnimateIn` requested, and only then lets the caller go on.
    group->onComplete = {this, [this, onComplete] {
                             PopoverContentView::ReleaseDimming(this);
                             Destroy(GetObject());
                             if (onComplete)
                                 onComplete();
                         }};
}

void DragonRacingResultMessage::OnEventOkPress() {
    const auto manager = DragonRacingGameManager::Instance();
    Destroy(GetObject());
    if (manager->HasSettingOption(DragonRacingGameManager::LEVEL_SELECT_MENU))
        manager->SetState<RaceGameSettingsState>();
    else
        manager->SetState<RaceActiveGameState>();
}

// The glow follows the absolute cosine, so it starts at `maxAlpha` and peaks every half turn. At
// speed 3 that is about once every 1.05 seconds, between 0.3 and 0.8 with the default limits.
void DragonRacingCurrentPlayerHighlight::OnFrame() {
    position += pulseSpeed * Time::Delta();
    if (const auto image = GetComponent<Graphic>())
        image->SetAlpha(minAlpha + (maxAlpha - minAlpha) * std::abs(std::cos(position)));
}

}
