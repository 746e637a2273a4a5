/*
 * Fills and animates the cards that state a level's objectives, in two families: info cards, which
 * track text changes and can flash, and closable cards with a dimmed background. Both share the
 * label writers, which remember a card's original font size or anchors at the first write so that
 * later writes start from the same layout. Setters on the info cards raise `hasChanged`, and
 * `FlashIfChanged` turns it into one flash. Each closing calls `onClosed` and then destroys the
 * card.
 */
#include "minigames/framework/messages/objectives_messages.h"

#include "engine/base/text.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/game_util.h"

LUM_DESCRIBE(Dudu::ObjectivesInfoMessage, Dudu::MenuPanel,
             Fields(infoTextField, difficultyTextField, highlightImage))
LUM_DESCRIBE(Dudu::ObjectivesRangeInfoMessage, Dudu::ObjectivesInfoMessage, Fields(valueTextFields))
LUM_DESCRIBE(Dudu::ObjectivesRequirementInfoMessage, Dudu::ObjectivesInfoMessage,
             Fields(resultTextField, valueTextField, prizeImage))
LUM_DESCRIBE(Dudu::ObjectivesMessage, Dudu::MenuPanel, Fields(infoTextField),
             Methods(OnEventClosePress))
LUM_DESCRIBE(Dudu::ObjectivesRangeMessage, Dudu::ObjectivesMessage, Fields(valueTextFields))
LUM_DESCRIBE(Dudu::ObjectivesRequirementMessage, Dudu::ObjectivesMessage,
             Fields(resultTextField, valueTextField, prizeImage))

namespace Dudu {

namespace {

constexpr float InfoCardDrop = 600;
constexpr float InfoCardOvershoot = 1;
constexpr float FlashAlpha = 0.35f;

/// A card whose prize is the difficulty's medal shows that medal, not a medal of any colour.
void ShowMedalPicture(const Ref<Image>& prize, DifficultyOption difficulty) {
    if (prize)
        prize->SetSprite(Assets::Load<Sprite>(StringUtil::GetMedalPicture(difficulty)));
}

}

std::string DifficultyCaption(DifficultyOption difficulty) {
    return Strings::ToUpper("Difficulty: " + StringUtil::GetDifficultyName(difficulty));
}

// Lets each field find its own fitting size, then gives all of them the smallest. If three labels
// settle at 40, 32 and 36, all end at 32. Values beyond the number of fields are ignored.
void EvenLabels::Write(Ref<SceneObject> card, const std::vector<Ref<Text>>& fields,
                       const std::vector<std::string>& values) {
    // Checked before any field is touched, so a failed call leaves the card as it was.
    if (values.size() < fields.size())
        throw std::invalid_argument(
            fmt::format("The card needs {} labels, not {}", fields.size(), values.size()));
    for (size_t index = 0; index < fields.size(); ++index) {
        Text& field = *fields[index];
        // Each writing starts from the full size, whatever the labels before it came to.
        field.SetAutoSize(false);
        // Taken from the first field at the first write and kept for good. Reading it again later
        // would give the already shrunken size, and the labels could never grow back.
        m_FullSize = m_FullSize.value_or(field.GetFontSize());
        field.SetFontSize(*m_FullSize);
        field.SetAutoSize(true);
        field.SetText(values[index]);
    }
    // The fitted sizes are read right after this, so the layout has to be brought up to date
    // first.
    Layout::Rebuild(card);
    float smallest = Math::Infinity;
    for (const Ref<Text>& field : fields)
        smallest = std::min(smallest, field->GetFontSize());
    // Automatic sizing goes off again, or it would replace the common size with each field's own.
    for (const Ref<Text>& field : fields) {
        field->SetAutoSize(false);
        field->SetFontSize(smallest);
    }
}

void RequirementLabels::Write(Ref<Text> result, Ref<Text> value, std::string resultText,
                              std::string valueText) {
    const Ref<RectTransform> resultRect = result->GetRect();
    const Ref<RectTransform> valueRect = value->GetRect();
    // Remembered before the first change, since an empty value overwrites the lower anchor and a
    // later value needs the original back.
    if (!m_ResultAnchors)
        m_ResultAnchors.emplace(resultRect->GetAnchorMin(), resultRect->GetAnchorMax());
    const auto [min, max] = *m_ResultAnchors;
    const bool hasValue = !valueText.empty();
    // Only the lower edge moves. With the result anchored from y 0.5 to 1 and the value starting
    // at y 0, an empty value stretches the result from 0 to 1; a value that isn't empty restores
    // 0.5.
    resultRect->SetAnchors(hasValue ? min : Vector2(min.x, valueRect->GetAnchorMin().y), max);
    value->GetObject()->SetActive(hasValue);
    result->SetText(std::move(resultText));
    value->SetText(std::move(valueText));
}

// The comparison comes before the write, which replaces the old text. The other field's current
// text is passed along unchanged, because the writer lays out both together.
void ObjectivesRequirementInfoMessage::SetResultText(std::string text) {
    if (resultTextField->GetText() != text)
        hasChanged = true;
    m_Labels.Write(resultTextField, valueTextField, std::move(text), valueTextField->GetText());
}

// Only a different medal name raises `hasChanged`, through `SetResultText`; the picture by itself
// doesn't.
void ObjectivesRequirementInfoMessage::SetMedal(DifficultyOption difficulty) {
    SetResultText(Strings::ToUpper(StringUtil::GetMedalName(difficulty)));
    ShowMedalPicture(prizeImage, difficulty);
}

// Unlike its namesake on the info card, this records no change, as this card has no flash.
void ObjectivesRequirementMessage::SetMedal(DifficultyOption difficulty) {
    SetResultText(Strings::ToUpper(StringUtil::GetMedalName(difficulty)));
    ShowMedalPicture(prizeImage, difficulty);
}

void ObjectivesRequirementInfoMessage::SetValueText(std::string text) {
    if (valueTextField->GetText() != text)
        hasChanged = true;
    m_Labels.Write(resultTextField, valueTextField, resultTextField->GetText(), std::move(text));
}

void ObjectivesInfoMessage::Change(Ref<Text> field, std::string text) {
    // Writing the same text again leaves `hasChanged` alone, so a selection that alters nothing
    // causes no flash.
    if (field->GetText() == text)
        return;
    field->SetText(std::move(text));
    hasChanged = true;
}

void ObjectivesInfoMessage::PlayFlash() {
    highlightImage->SetEnabled(true);
    highlightImage->SetColor(Color::White.WithAlpha(FlashAlpha));
    // The highlight holds its opacity of 0.35 for 0.05 seconds and then fades to 0 over half a
    // second. The image is disabled at the end, not just left transparent.
    const MotionPtr fade =
        MakeMotion<AlphaImageMotion>({.duration = 0.5f, .startDelay = 0.05f}, 0, highlightImage);
    fade->onComplete = {this, [this] { highlightImage->SetEnabled(false); }};
    GetMotionManager()->Add(fade);
}

void ObjectivesInfoMessage::FlashIfChanged() {
    // Reads and clears in one step, so several changed texts give one flash and a second call
    // gives none.
    if (std::exchange(hasChanged, false))
        PlayFlash();
}

void ObjectivesInfoMessage::Open(DifficultyOption difficulty, std::string infoText,
                                 float startDelay) {
    // The texts go through the tracking setters, so opening with texts unlike those already in the
    // fields raises `hasChanged` too.
    SetDifficultyText(DifficultyCaption(difficulty));
    SetInfoText(std::move(infoText));
    AnimateIn(startDelay);
}

void ObjectivesInfoMessage::AnimateIn(float startDelay) {
    const Animation opening =
        Play(startDelay, {MakeMotion<AlphaCanvasGroupMotion>({0.6f}, 1, panelCanvasGroup),
                          SlidePanelIn(InfoCardDrop, {0.6f, Back::easeOut}, InfoCardOvershoot)});
    // Hides the card right away and shows it again when the opening starts, so it isn't seen
    // during `startDelay`.
    opening->onStart = HideUntilStart();
}

void ObjectivesInfoMessage::AnimateOut() {
    // A repeated call returns here; without this, `onClosed` and `Destroy` would run once for each
    // call.
    if (std::exchange(isAnimatingOut, true))
        return;
    // The fade waits 0.3 seconds and takes 0.2, so it ends with the slide at 0.5.
    const Animation closing =
        Play(0, {SlidePanelOut(InfoCardDrop, {0.5f, Back::easeIn}, InfoCardOvershoot),
                 FadeOut(panelCanvasGroup, {.duration = 0.2f, .startDelay = 0.3f})});
    closing->onComplete = {this, [this, object = GetObject()] {
                               onClosed();
                               Destroy(object);
                           }};
}

void ObjectivesMessage::OnFrame() {
    if (WasConfirmPressed())
        AnimateOut();
}

void ObjectivesMessage::AnimateIn(float startDelay) {
    const Animation opening =
        Play(startDelay,
             {FadeBackgroundIn(1), SlidePanelIn(GetScreenHeight() / 4, {0.6f, Back::easeOut})});
    // The sound belongs to the start of the motion and so waits for `startDelay` along with the
    // card.
    opening->onStart = {this, [this, show = HideUntilStart()] {
                            show();
                            PlaySound("whooshIn");
                        }};
    opening->onComplete = SoundAction("show", SoftVolume);
}

void ObjectivesMessage::AnimateOut() {
    DisableInput();
    const Animation closing =
        Play(0, {SlidePanelOut(GetScreenHeight(), {0.4f, Back::easeIn}), FadeBackgroundOut(0.6f)});
    // The object is captured ahead, so that it can still be destroyed after `onClosed` has run.
    closing->onComplete = {this, [this, object = GetObject()] {
                               onClosed();
                               Destroy(object);
                           }};
    PlaySound("whooshOut");
}

}
