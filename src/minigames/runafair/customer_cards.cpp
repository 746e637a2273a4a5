/*
 * Keeps a row of cards in the HUD, one for each customer added, and lets the customer's events
 * change them. The container creates a card, gives it its customer and calls `Startup`, which
 * fills in the wanted books and subscribes the card; from then on the handlers change its line,
 * prompts, portrait and icons, while the time bar is read every frame. Movement has two layers:
 * the container slides the card's object to its place in the row, and the card slides its inner
 * `containerTransform` in and out around `originPosition`. Each layer has its own motions, so
 * closing a gap in the row doesn't stop a card's entrance.
 */
#include "minigames/runafair/customer_cards.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/component_extensions.h"
#include "minigames/framework/util/if_present.h"
#include "minigames/runafair/customer_bubbles.h"
#include "minigames/runafair/customer_player.h"
#include "minigames/runafair/game_manager.h"
#include "minigames/runafair/hud.h"
#include "minigames/runafair/ui_motions.h"

LUM_DESCRIBE(RunAFair::RunAfairCharacterProfileContainer, Engine::Behaviour,
             Fields(UnknownCharacterProfileTemplate, backgroundShape, contentContainerTransform,
                    defaultBackgroundColor, alert1BackgroundColor, alert2BackgroundColor,
                    doneBackgroundColor),
             Methods(Pause, Resume))
LUM_DESCRIBE_ENUM(RunAFair::RunAFairCustomerBookRequest::StatusType, INCOMPLETE, COMPLETED)
LUM_DESCRIBE(RunAFair::RunAFairCustomerBookRequest, Engine::Behaviour,
             Fields(bookType, containerCanvasGroup, backgroundObject), Watched(statusType),
             Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::RunAfairOrderStatusPrompt, Engine::Behaviour, Fields(canvasGroup))
LUM_DESCRIBE(RunAFair::MissingBookMessageSlot, Engine::Behaviour,
             Fields(BookTemplates, containerTransform))
LUM_DESCRIBE_ENUM(RunAFair::RunAFairCustomerStatusInfo::DisplayState, PROGRESS, COMPLETED, FAILED)
LUM_DESCRIBE(RunAFair::RunAFairCustomerStatusInfo, Engine::Behaviour,
             Fields(inActiveBackgroundColor, outRise, timeBar, profileContainer,
                    requiredBooksContainerTransform, dialogueMessagesContainer, timeAlertPrompt,
                    onWayToStorePrompt, failedOrderPrompt, completedOrderPrompt, backgroundImage,
                    containerTransform, progressStatusObject, completedStatusObject,
                    failedStatusObject, highlightBackgroundObject, highlightBackgroundImage),
             Watched(displayState, bookRequests, isTimeLow, originPosition), Methods(Pause, Resume))
LUM_DESCRIBE(RunAFair::RunAFairCustomerStatusContainer, Engine::Behaviour,
             Fields(CustomerStatusInfoTemplate, moreInfoObject, moreInfoTextField,
                    containerTransform, customerInfoMax, itemSize, itemPadding),
             Watched(isMoreShown, itemsList), Methods(Pause, Resume))

namespace RunAFair {

using namespace Dudu;
using namespace UiMotions;
using Dialogue = RunAFairCustomerDialogueMessageType;

namespace {

constexpr float PulseHalf = 0.2f;
constexpr float ProfileFade = 0.3f;
constexpr float SlideTime = 0.3f;
constexpr Vector3 BumpScale{1.2f, 1.5f, 1};
constexpr float ArrivingDelay = 0.1f;
constexpr float WhiteningTime = 0.2f;
constexpr float FlashDelay = 0.1f;
constexpr float FlashTime = 0.2f;
constexpr float IconShrink = 0.3f;

// The manager belongs to the object, so components on the same object share one, and a `Clear` by
// one of them drops the motions of the others too.
Ref<MotionManager> MotionsOf(Component& component) {
    return component.GetOrAddComponent<MotionManager>();
}

Ref<RunAFairTemplateManager> Templates() {
    const Ref<RunAFairTemplateManager> templates = RunAFairTemplateManager::Instance();
    if (!templates)
        throw std::runtime_error("The fair has no template manager for its cards");
    return templates;
}

}

Ref<MotionManager> RunAfairCharacterProfileContainer::Motions() {
    return MotionsOf(*this);
}

// Empties the holder before filling it, so one portrait at most remains; a null profile leaves it
// empty. Without a `contentContainerTransform`, everything beneath this object is removed.
void RunAfairCharacterProfileContainer::ShowProfile(const Ref<Template>& profile) {
    const Ref<SceneObject> holder =
        contentContainerTransform ? contentContainerTransform : GetObject();
    holder->DestroyChildren();
    if (profile)
        Instantiate(profile, holder);
}

void RunAfairCharacterProfileContainer::SetUnknownCharacterProfile() {
    ShowProfile(UnknownCharacterProfileTemplate);
}

void RunAfairCharacterProfileContainer::SetCharacterProfile(CustomerType type) {
    ShowProfile(Templates()->GetCustomerProfileTemplate(type));
}

void RunAfairCharacterProfileContainer::PlayAlertBackgroundPulse() {
    if (!backgroundShape)
        return;
    // The first step leads from whatever color the shape has now to the first alert color, where
    // the pulse begins, so the background doesn't jump.
    const auto pulse = MakeSequence(
        {MakeMotion<ColorGraphicMotion>({PulseHalf}, backgroundShape, alert1BackgroundColor),
         MotionUtil::ColorPulse(alert1BackgroundColor, alert2BackgroundColor, PulseHalf * 2, -1,
                                backgroundShape, Linear::easeNone)},
        Ref<Component>(this));
    Motions()->Add(pulse);
}

void RunAfairCharacterProfileContainer::TransitionTo(Color color) {
    // Ends a running alert pulse, which would otherwise keep writing to the same color as this
    // fade. It happens even when there is no shape to recolor.
    Motions()->Clear();
    if (backgroundShape)
        Motions()->Add(MakeMotion<ColorGraphicMotion>({ProfileFade}, backgroundShape, color));
}

void RunAfairCharacterProfileContainer::Pause() {
    Motions()->Pause();
}

void RunAfairCharacterProfileContainer::Resume() {
    Motions()->Resume();
}

Ref<MotionManager> RunAFairCustomerBookRequest::Motions() {
    return MotionsOf(*this);
}

void RunAFairCustomerBookRequest::OnCreate() {
    // Stays hidden until the icon begins to fade in `PlayAnimateOut`.
    IfPresent::SetActive(backgroundObject, false);
}

// Shrinks the icon over 0.4 seconds; the fade waits 0.2 and lasts 0.2, so both end together and
// the background appears halfway. The icon then destroys itself, but its entry stays in the card's
// `bookRequests`.
void RunAFairCustomerBookRequest::PlayAnimateOut() {
    const MotionPtr fade = FadeTo(containerCanvasGroup, 0, {.duration = 0.2f, .startDelay = 0.2f});
    fade->onStart = {this, [this] { IfPresent::SetActive(backgroundObject, true); }};
    const auto group =
        MakeGroup({MakeMotion<ScaleMotion>({0.4f, Back::easeIn}, IconShrink, GetObject()), fade});
    group->onComplete = {this, [this] { Destroy(GetObject()); }};
    Motions()->Add(group);
}

void RunAFairCustomerBookRequest::Pause() {
    Motions()->Pause();
}

void RunAFairCustomerBookRequest::Resume() {
    Motions()->Resume();
}

// Switches at once, without a motion. The alpha is set along with the activity so that a value
// left by an earlier fade doesn't carry over.
void RunAfairOrderStatusPrompt::SetVisible(bool value) {
    IfPresent::SetAlpha(canvasGroup, value ? 1 : 0);
    GetObject()->SetActive(value);
}

// Adds the book without clearing the container, so each slot should be filled once. A type without
// a template throws instead of leaving an empty slot.
void MissingBookMessageSlot::SetContent(BookType bookType) {
    const auto item = std::ranges::find(BookTemplates, bookType, &BookTemplateItem::bookType);
    if (item == BookTemplates.end() || !item->Template)
        throw std::runtime_error(
            fmt::format("The waiting bubble has no book of {}", EnumName(bookType)));
    Instantiate(item->Template, containerTransform ? containerTransform : GetObject());
}

Ref<MotionManager> RunAFairCustomerStatusInfo::Motions() {
    return MotionsOf(*this);
}

void RunAFairCustomerStatusInfo::OnCreate() {
    // Taken before anything slides the container; the card's later places are reckoned from this
    // one, so reading it after a move would shift them all.
    originPosition = OriginOf(containerTransform);
}

// Needs `customer` to be set and is to be called once: another call would add a second set of
// icons and handlers.
void RunAFairCustomerStatusInfo::Startup() {
    if (profileContainer)
        profileContainer->SetUnknownCharacterProfile();
    // The customer takes its own copy of its order only in its first frame.
    const Ref<RunAFairGameManager> manager = RunAFairGameManager::Instance();
    // The order comes from the settings for the customer's type; the customer's own list serves
    // only when there is no manager or no game data.
    const std::vector<BookType> wanted =
        manager && manager->gameData
            ? manager->gameData->GetCustomerSetting(customer->customerType).bookTypes
            : customer->requiredBookTypes;
    // Makes an icon for each entry, not each type, so an order with the same type twice shows two
    // icons that are crossed off one by one.
    for (const BookType type : wanted) {
        const Ref<SceneObject> icon = Instantiate(
            Templates()->GetBookRequestTemplate(type),
            requiredBooksContainerTransform ? requiredBooksContainerTransform : GetObject());
        // An icon without this component is still shown, but no collected book can cross it off.
        if (const auto request = icon->GetComponent<RunAFairCustomerBookRequest>())
            bookRequests.push_back(request);
    }
    CustomerPlayer& record = *customer;
    // The card learns only of what happens after this, so it has to be set up before the customer
    // sets out, or the arriving line and prompt are missed.
    record.onStoreArrivingStarted.Add(this, &Self::OnStoreArrivingStarted);
    record.onStoreArrivingEnded.Add(this, &Self::OnStoreArrivingEnded);
    record.onStoreEntering.Add(this, &Self::OnStoreEntering);
    record.onStoreEntered.Add(this, &Self::OnStoreEntered);
    record.onBookCollected.Add(this, &Self::OnBookCollected);
    record.onAllBooksCollected.Add(this, &Self::OnAllBooksCollected);
    record.onEmotionChanged.Add(this, &Self::OnEmotionChanged);
    record.onTimeLow.Add(this, &Self::OnTimeLow);
    record.onOrderCompleted.Add(this, &Self::OnOrderCompleted);
    record.onOrderFailed.Add(this, &Self::OnOrderFailed);
    record.onStoreLeaving.Add(this, &Self::OnStoreLeaving);
    record.onStoreExited.Add(this, &Self::OnStoreExited);
}

// Gives the bar the share of time that remains: 15 seconds left of 60 make 0.25. The walk to the
// shop and the order have separate totals, so the bar starts over when the customer stops
// arriving. A total of zero gives 0 instead of a division by zero.
void RunAFairCustomerStatusInfo::OnFrame() {
    if (m_IsPaused || !customer || !timeBar)
        return;
    const CustomerPlayer& record = *customer;
    if (record.IsArrivingStore())
        timeBar->targetValue =
            record.arriveTotalTime > 0 ? record.ArriveRemainTime() / record.arriveTotalTime : 0;
    else
        timeBar->targetValue =
            record.orderTotalTime > 0 ? record.OrderRemainTime() / record.orderTotalTime : 0;
}

// All three objects are set on each call, so the one shown before is switched off without having
// to know which it was.
void RunAFairCustomerStatusInfo::SetDisplayState(DisplayState state) {
    IfPresent::SetActive(progressStatusObject, state == DisplayState::PROGRESS);
    IfPresent::SetActive(completedStatusObject, state == DisplayState::COMPLETED);
    IfPresent::SetActive(failedStatusObject, state == DisplayState::FAILED);
}

void RunAFairCustomerStatusInfo::SetAnimatedOut() {
    // Reckoned from the origin and not from the present place, so repeated calls don't push the
    // card further out.
    PlaceAnchored(containerTransform, originPosition.XY() + Vector2(0, outRise));
}

void RunAFairCustomerStatusInfo::SetBackgroundTintColor(Color color) {
    if (backgroundImage)
        backgroundImage->SetColor(color);
}

void RunAFairCustomerStatusInfo::TransitionBackgroundTintTo(Color color, float duration,
                                                            float startDelay) {
    if (backgroundImage)
        Motions()->Add(MakeMotion<ColorGraphicMotion>(
            {.duration = duration, .startDelay = startDelay}, backgroundImage, color));
}

// Slides from the present place to an absolute one, of which only x and y count. It doesn't clear
// the motions first, because the same manager also runs the tint, the highlight and the bump.
void RunAFairCustomerStatusInfo::MovePositionTo(Vector3 position, float duration, Action<> onStart,
                                                Action<> onComplete) {
    const MotionPtr slide = SlideTo(containerTransform, position.XY(), {duration, Back::easeOut});
    slide->onStart = std::move(onStart);
    slide->onComplete = std::move(onComplete);
    Motions()->Add(slide);
}

void RunAFairCustomerStatusInfo::PlayAnimateIn(Action<> onStart, Action<> onComplete) {
    // The slide starts wherever the container is, so it has to be put outside first.
    SetAnimatedOut();
    MovePositionTo(originPosition, SlideTime, std::move(onStart), std::move(onComplete));
}

void RunAFairCustomerStatusInfo::PlayAnimateOut(Action<> onStart, Action<> onComplete) {
    // Built here and not through `MovePositionTo`, whose easing settles at the end; this one draws
    // back a little and then speeds away.
    const MotionPtr slide = SlideTo(containerTransform, originPosition.XY() + Vector2(0, outRise),
                                    {SlideTime, Back::easeIn});
    slide->onStart = std::move(onStart);
    slide->onComplete = std::move(onComplete);
    Motions()->Add(slide);
}

// Turns white at once and stays so through `startDelay`, then fades over `duration`. The object is
// switched on before and off after, so it is inactive between flashes.
void RunAFairCustomerStatusInfo::PlayHighlight(float startDelay, float duration) {
    if (!highlightBackgroundObject || !highlightBackgroundImage)
        return;
    highlightBackgroundObject->SetActive(true);
    highlightBackgroundImage->SetColor(Color::White);
    const auto fade = MakeMotion<AlphaImageMotion>({.duration = duration, .startDelay = startDelay},
                                                   0.f, highlightBackgroundImage);
    fade->onComplete = {this, [this] { IfPresent::SetActive(highlightBackgroundObject, false); }};
    Motions()->Add(fade);
}

void RunAFairCustomerStatusInfo::PlayBump() {
    if (!containerTransform)
        return;
    // Set outright, not multiplied, so bumps in quick succession each start from 1.2 by 1.5 and
    // don't add up.
    containerTransform->SetLocalScale(BumpScale);
    Motions()->Add(
        MakeMotion<ScaleMotion>({.ease = Elastic::easeOut}, Vector3::One, containerTransform));
}

// Holds the time bar and the card's own motions. The portrait, the icons and the line are not
// paused from here; they have their own `Pause`.
void RunAFairCustomerStatusInfo::Pause() {
    m_IsPaused = true;
    Motions()->Pause();
}

void RunAFairCustomerStatusInfo::Resume() {
    m_IsPaused = false;
    Motions()->Resume();
}

void RunAFairCustomerStatusInfo::OnStoreArrivingStarted() {
    // This line doesn't leave by itself, as the walk can take any time; `OnStoreArrivingEnded`
    // sends it away.
    if (dialogueMessagesContainer)
        dialogueMessagesContainer->ShowMessage(Dialogue::ARRIVING, ArrivingDelay, 0, false);
    if (onWayToStorePrompt)
        onWayToStorePrompt->AnimateIn(0);
}

void RunAFairCustomerStatusInfo::OnStoreArrivingEnded() {
    if (dialogueMessagesContainer)
        dialogueMessagesContainer->AnimateOutCurrentMessage();
    if (onWayToStorePrompt)
        onWayToStorePrompt->AnimateOut();
}

void RunAFairCustomerStatusInfo::OnStoreEntering() {
    // Until now the card has shown the unknown portrait from `Startup`; the customer's type is
    // revealed as it comes in.
    if (profileContainer)
        profileContainer->SetCharacterProfile(customer->customerType);
}

void RunAFairCustomerStatusInfo::OnStoreEntered() {
    if (dialogueMessagesContainer)
        dialogueMessagesContainer->ShowMessage(Dialogue::ENTERED_STORE, 0, 0, true);
    // Brings the card the rest of the way from the raised place where `AddCustomer` left it, while
    // its inactive tint turns white.
    MovePositionTo(originPosition, SlideTime, {}, {});
    TransitionBackgroundTintTo(Color::White, WhiteningTime, 0);
}

// Crosses off the first open icon of the book's type. A completed icon still exists while it
// animates out, so without the `IsCompleted` test a second book of that type could pick it again
// and leave the other icon open. The card bumps even if no icon matches.
void RunAFairCustomerStatusInfo::OnBookCollected(Ref<Book> book) {
    const auto request =
        std::ranges::find_if(bookRequests, [&](const Ref<RunAFairCustomerBookRequest>& each) {
            return each && !each->IsCompleted() && each->bookType == book->bookType;
        });
    if (request != bookRequests.end()) {
        (*request)->SetCompleted();
        (*request)->PlayAnimateOut();
    }
    PlayBump();
}

void RunAFairCustomerStatusInfo::OnAllBooksCollected() {
    // Stays white for 0.1 seconds and fades over 0.2, so the flash is over after 0.3.
    PlayHighlight(FlashDelay, FlashTime);
}

// Reads the mood from the customer's character, which must exist when the event fires. A mood
// other than the two below brings no new line and asks the present one to leave.
void RunAFairCustomerStatusInfo::OnEmotionChanged() {
    if (!dialogueMessagesContainer)
        return;
    switch (customer->character->emotionType) {
    case CustomerCharacter::EmotionType::FRUSTRATED:
        dialogueMessagesContainer->ShowMessage(Dialogue::FRUSTRATED, 0, 0, true);
        break;
    case CustomerCharacter::EmotionType::ANGRY:
        dialogueMessagesContainer->ShowMessage(Dialogue::ANGRY, 0, 0, true);
        break;
    default:
        dialogueMessagesContainer->AnimateOutCurrentMessage();
    }
}

void RunAFairCustomerStatusInfo::OnTimeLow() {
    // The prompt stays for as long as the time is short; `OnOrderFailed` takes it away.
    if (timeAlertPrompt)
        timeAlertPrompt->AnimateIn(0);
    if (profileContainer)
        profileContainer->PlayAlertBackgroundPulse();
}

void RunAFairCustomerStatusInfo::OnOrderCompleted() {
    SetDisplayState(DisplayState::COMPLETED);
    if (dialogueMessagesContainer)
        dialogueMessagesContainer->ShowMessage(Dialogue::COMPLETED_ORDER, 0, 0, true);
    if (profileContainer)
        profileContainer->TransitionToBackgroundDone();
    PlayBump();
}

void RunAFairCustomerStatusInfo::OnOrderFailed() {
    // Switches the card to its failed look before the prompt, background and bump follow.
    SetDisplayState(DisplayState::FAILED);
    if (timeAlertPrompt)
        timeAlertPrompt->AnimateOut();
    if (profileContainer)
        profileContainer->TransitionToBackgroundAlert();
    PlayBump();
}

// Chooses the parting line by the order's state at this moment. It replaces a line still showing,
// such as the thanks from `OnOrderCompleted`, at once.
void RunAFairCustomerStatusInfo::OnStoreLeaving() {
    if (dialogueMessagesContainer)
        dialogueMessagesContainer->ShowMessage(customer->IsOrderCompleted()
                                                   ? Dialogue::EXITING_STORE_COMPLETED_ORDER
                                                   : Dialogue::EXITING_STORE_INCOMPLETE_ORDER,
                                               0, 0, true);
}

Ref<MotionManager> RunAFairCustomerStatusContainer::Motions() {
    return MotionsOf(*this);
}

// Removes the cards without their exit. The list has to be emptied with them, since its size
// decides the next card's place and the count of those beyond the limit.
void RunAFairCustomerStatusContainer::ResetToStart() {
    if (containerTransform)
        containerTransform->DestroyChildren();
    itemsList.clear();
}

// To be called after each change of `itemsList`. With `customerInfoMax` at 4, four cards show no
// note and a fifth brings up "1 more".
void RunAFairCustomerStatusContainer::RefreshMoreInfo() {
    if (int(itemsList.size()) > customerInfoMax) {
        ShowMoreInfo();
        UpdateMoreInfo();
    } else {
        HideMoreInfo();
    }
}

// The steps depend on their order: `Startup` needs the customer, and the place is taken from the
// list's size before the card joins it, so a third card gets index 2.
void RunAFairCustomerStatusContainer::AddCustomer(Ref<CustomerPlayer> customer) {
    const auto card =
        Instantiate<RunAFairCustomerStatusInfo>(CustomerStatusInfoTemplate, containerTransform);
    card->customer = customer;
    card->Startup();
    PlaceAnchored(card->GetObject(), PlaceOf(int(itemsList.size())));
    itemsList.push_back(card);
    RefreshMoreInfo();
    // Moves the card's inner container, not the object just placed in the row.
    card->SetAnimatedOut();
    card->SetBackgroundTintColor(card->inActiveBackgroundColor);
    // Stops short of the rest place by `OutsideRise`, which marks a customer still outside;
    // `OnStoreEntered` closes the distance.
    card->MovePositionTo(card->originPosition +
                             Vector3(0, RunAFairCustomerStatusInfo::OutsideRise, 0),
                         0.4f, {}, {});
    // The layout reads the list when the delay ends, so cards added or removed meanwhile are taken
    // into account.
    ComponentExtensions::DelayCallback(card, LayoutDelay,
                                       {this, &RunAFairCustomerStatusContainer::InvalidateLayout});
}

// The card keeps its place and is still counted until it has slid out; only then do the others
// close up. A customer without a card is ignored.
void RunAFairCustomerStatusContainer::RemoveCustomer(Ref<CustomerPlayer> customer) {
    const auto found =
        std::ranges::find(itemsList, customer, &RunAFairCustomerStatusInfo::customer);
    if (found == itemsList.end())
        return;
    const Ref<RunAFairCustomerStatusInfo> card = *found;
    card->PlayAnimateOut({}, {this, [this, card] {
                                  // Searches by value, as the list may have changed during the
                                  // slide and the earlier position may be stale. It has to come
                                  // before the layout, which goes by index: with index 1 of four
                                  // gone, the cards at 2 and 3 move to 1 and 2.
                                  std::erase(itemsList, card);
                                  Destroy(card->GetObject());
                                  InvalidateLayout();
                                  RefreshMoreInfo();
                              }});
}

void RunAFairCustomerStatusContainer::ShowMoreInfo() {
    // The flag lets the object be switched only on a change, though `RefreshMoreInfo` calls this
    // each time the row is over its limit.
    if (isMoreShown)
        return;
    isMoreShown = true;
    IfPresent::SetActive(moreInfoObject, true);
}

void RunAFairCustomerStatusContainer::HideMoreInfo() {
    if (!isMoreShown)
        return;
    isMoreShown = false;
    IfPresent::SetActive(moreInfoObject, false);
}

void RunAFairCustomerStatusContainer::UpdateMoreInfo() {
    if (moreInfoTextField)
        moreInfoTextField->SetText(
            fmt::format("{} more", std::max(int(itemsList.size()) - customerInfoMax, 0)));
}

void RunAFairCustomerStatusContainer::InvalidateLayout() {
    // Drops slides still under way, so that no card is pulled to an old place and a new one at
    // once. The cards' own motions have other managers and go on.
    Motions()->Clear();
    std::vector<MotionPtr> moves;
    for (int index = 0; index < int(itemsList.size()); ++index) {
        // An empty entry is skipped but keeps its index, so the cards after it don't move up until
        // it is erased.
        if (itemsList[size_t(index)])
            moves.push_back(SlideTo(itemsList[size_t(index)]->GetObject(), PlaceOf(index),
                                    {SlideTime, Back::easeOut}));
    }
    Motions()->Add(MakeGroup(moves));
}

// Holds only the slides along the row; the cards are paused through their own `Pause`.
void RunAFairCustomerStatusContainer::Pause() {
    Motions()->Pause();
}

void RunAFairCustomerStatusContainer::Resume() {
    Motions()->Resume();
}

}
