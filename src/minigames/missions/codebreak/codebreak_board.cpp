/*
 * Builds a board of coded words out of letter slots, wraps the words into centred lines, and takes
 * each slot from its coded symbol to its solved letter. SetWords makes the slots and word
 * containers and then requests a layout, which OnLateFrame carries out through Invalidate once the
 * frame's other changes are in. Invalidate moves the words into line containers, sizes the content
 * and finishes by settling the scroll. After that, slots are picked by their desired letter and
 * given states, until completion locks them. The small behaviours at the end drive themselves from
 * the frame time.
 */
#include "minigames/missions/codebreak/codebreak_board.h"

#include "engine/base/text.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "minigames/framework/audio/sound_chance.h"
#include "minigames/framework/layout/window_resize_manager.h"
#include "minigames/framework/motion/motions.h"
#include "minigames/framework/util/random_util.h"
#include "minigames/missions/codebreak/codebreak_game_manager.h"
#include "minigames/missions/codebreak/codebreak_tray.h"

LUM_DESCRIBE_ENUM(Dudu::Codebreak::CodeSlotSymbolType, TEXT, IMAGE)
LUM_DESCRIBE_ENUM(Dudu::Codebreak::CodeEntryState, DEFAULT, ENTRY_ATTEMPTED, WRONG, COMPLETE)
LUM_DESCRIBE_RECORD(Dudu::Codebreak::LayerStateReference,
                    Fields(option, backgroundObject, borderObject, overlayObject))
LUM_DESCRIBE(Dudu::Codebreak::CodeEntryLabel, Engine::Behaviour, Fields(labelText))
LUM_DESCRIBE(Dudu::Codebreak::CodeEntrySlot, Engine::Behaviour,
             Fields(WrongEffectTemplate, CorrectEffectTemplate, InputLabelTemplate,
                    HighlightPulseTemplate, symbolType, desiredLetter, symbolTextField,
                    containerTransform, backgroundObject, borderObject, overlayObject,
                    layerStateReferences),
             Watched(currentState, isStatedLocked))
LUM_DESCRIBE(Dudu::Codebreak::CodeEntryArea, Engine::Behaviour,
             Fields(ContainerTemplate, SlotTemplate, containerTransform, letterSize, letterSpacing,
                    wordSpacing, lineSpacing, containerPadding),
             Methods(SetViewShowAll, SetViewScrollable))
LUM_DESCRIBE(Dudu::Codebreak::CodebreakDestroyTileAnimation, Engine::Behaviour)
LUM_DESCRIBE(Dudu::Codebreak::CodebreakBrokenTilePart, Engine::Behaviour,
             Fields(canvasGroup, startDelay, fadeOutCurve))
LUM_DESCRIBE(Dudu::Codebreak::CodebreakEntryTargetEffect, Engine::Behaviour,
             Fields(canvasGroup, minAlpha, alphaOffset, pulseSpeed))

namespace Dudu::Codebreak {

namespace {

// Both are written as the height of the board's size delta, so the show-all view is 270 units
// taller than the scrollable one.
constexpr float ScrollableHeightOffset = -470;
constexpr float ShowAllHeightOffset = -200;
constexpr float TileBrokenLifetime = 1.5f;
const Vector2 TopLeft = {0, 1};

// The whole string has to be a number: "12" gives 12, while "A", "1a", an empty string or a value
// too large for an int give none. SetWords takes none to mean a character that needs no solving.
std::optional<int> CodeNumber(const std::string& code) {
    int number = 0;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), number);
    if (error != std::errc() || end != code.data() + code.size() || code.empty())
        return std::nullopt;
    return number;
}

void ShowLayers(const LayerStateReference& layers, bool isShown) {
    for (const Ref<SceneObject>& layer :
         {layers.backgroundObject, layers.borderObject, layers.overlayObject}) {
        if (layer)
            layer->SetActive(isShown);
    }
}

}

std::string CodeEntryLabel::GetLabelText() const {
    return labelText->GetText();
}

void CodeEntryLabel::SetLabelText(std::string text) {
    labelText->SetText(std::move(text));
}

void CodeEntryLabel::SetLabelColor(Color color) {
    labelText->SetColor(color);
}

// A slot's template needs an entry for every state the slot is put in, as a state without one
// throws. DEFAULT is also needed by PlayWrongEffect, whatever the current state.
const LayerStateReference& CodeEntrySlot::LayersOf(CodeEntryState state) const {
    const auto found = std::ranges::find(layerStateReferences, state, &LayerStateReference::option);
    if (found == layerStateReferences.end())
        throw std::out_of_range(
            fmt::format("A code slot has no layers for state {}", EnumName(state)));
    return *found;
}

// Asking for the current state, or for any state once the slot is locked, does nothing: running
// animations go on and the layer fields stay as they are.
void CodeEntrySlot::SetState(CodeEntryState value) {
    if (value == currentState || isStatedLocked)
        return;
    // A shake or impact cut short here would otherwise go on moving the slot under its new look.
    StopAllAnimation();
    currentState = value;
    // The old layers are hidden before the fields are replaced, since the fields are the only note
    // of what is showing. Hiding first also lets a layer that both states share end up visible.
    ShowLayers({currentState, backgroundObject, borderObject, overlayObject}, false);
    const LayerStateReference& layers = LayersOf(value);
    backgroundObject = layers.backgroundObject;
    borderObject = layers.borderObject;
    overlayObject = layers.overlayObject;
    ShowLayers(layers, true);
}

// Switches only the first child of the current border with "highlight" in its name, in upper or
// lower case. The highlight belongs to that state's border, so a change of state doesn't carry it
// over to the next one.
void CodeEntrySlot::SetHighlighted(bool isHighlighted) {
    if (!borderObject)
        return;
    for (const Ref<SceneObject>& child : borderObject->GetChildren()) {
        if (Strings::ToLower(child->GetName()).find("highlight") != std::string::npos) {
            child->SetActive(isHighlighted);
            return;
        }
    }
}

// Replaces whatever symbol the slot shows with a label of its solved letter.
void CodeEntrySlot::SetIsCompleted() {
    SetState(CodeEntryState::COMPLETE);
    // Set after the state change, because SetState refuses everything once this is true. From here
    // on, SetStateOf passes over the slot without effect.
    isStatedLocked = true;
    for (const Ref<SceneObject>& child : containerTransform->GetChildren())
        Destroy(child);
    if (symbolTextField)
        symbolTextField->SetEnabled(false);
    Instantiate<CodeEntryLabel>(InputLabelTemplate, containerTransform)
        ->SetLabelText(desiredLetter);
}

// The index counts from 0, whereas codes count from 1, so SetWords passes the number less one.
void CodeEntrySlot::SetSymbolIcon(int codeIndex, Color symbolColor) {
    for (const Ref<SceneObject>& child : containerTransform->GetChildren())
        Destroy(child);
    symbolIconObject = Instantiate(
        CodebreakTemplateManager::Instance()->GetSymbolTemplate(codeIndex), containerTransform);
    if (const auto icon = symbolIconObject->GetComponent<CodebreakSymbolIcon>()) {
        icon->SetMainColor(symbolColor);
        // A tenth of the way to black, so a channel of 1 becomes 0.9, with the symbol's own alpha
        // kept so that both are equally transparent.
        const Color glow = Color::Lerp(symbolColor, Color::Black, 0.1f).WithAlpha(symbolColor.a);
        icon->SetGlowColor(glow);
    }
}

void CodeEntrySlot::SetSymbolText(const std::string& codeValue) {
    symbolTextField->SetEnabled(true);
    symbolTextField->SetText(codeValue);
}

// Looked up at each use through the slot's parents. The effects below need a manager there, while
// StopAllAnimation also works without one.
Ref<MotionManager> CodeEntrySlot::GetMotions() const {
    return GetComponentInParent<MotionManager>();
}

// The rotation is put back by hand, since removing a shake halfway would leave the slot tilted.
void CodeEntrySlot::StopAllAnimation() {
    GetObject()->SetLocalRotation({});
    if (const Ref<MotionManager> motions = GetMotions())
        motions->Remove(MotionTarget(GetObject()));
}

void CodeEntrySlot::PlayPlacedEffect(Action<> onComplete) {
    auto impact = MotionUtil::ImpactIn(1.5f, 10, 0.5f, GetObject());
    // Becomes the last child of its word when the impact starts. The letters keep their places,
    // because SetWords positions each one explicitly and not by child order.
    impact->onStart = {this, [this] { GetObject()->SetAsLastSibling(); }};
    auto group = MakeGroup({impact}, GetObject());
    group->onComplete = std::move(onComplete);
    GetMotions()->Add(group);
    Instantiate(CorrectEffectTemplate, GetObject());
}

// Fades the current background and border out over the default layers while the slot shakes. The
// state itself doesn't change, so the caller still has to set it, for example from onComplete.
void CodeEntrySlot::PlayWrongEffect(Action<> onComplete) {
    GetObject()->SetLocalRotation({});
    std::vector<Ref<CanvasGroup>> fading;
    for (const Ref<SceneObject>& layer : {backgroundObject, borderObject}) {
        if (const Ref<CanvasGroup> group = layer ? layer->GetComponent<CanvasGroup>() : nullptr)
            fading.push_back(group);
    }
    // Shown beneath the fade without SetState, which would hide the current layers at once and
    // leave nothing to fade.
    const LayerStateReference& rest = LayersOf(CodeEntryState::DEFAULT);
    for (const Ref<SceneObject>& layer : {rest.backgroundObject, rest.borderObject}) {
        if (layer)
            layer->SetActive(true);
    }
    // An earlier run leaves these groups at alpha 0, so a second wrong guess would start out
    // invisible without this.
    for (const Ref<CanvasGroup>& group : fading)
        group->SetAlpha(1);
    auto fade = MakeMotion<NumberMotion>({0.4f, Quadratic::easeOut, 0.5f}, 1.0f, 0.0f);
    fade->onApply.Add(this, [fading](float alpha) {
        // The motion holds its own copy of the list and checks each group at every step, as a
        // layer can be destroyed before the fade ends.
        for (const Ref<CanvasGroup>& group : fading) {
            if (group)
                group->SetAlpha(alpha);
        }
    });
    auto group = MakeGroup({MotionUtil::Shake(10, 0.3f, 4, GetObject()), fade}, GetObject());
    group->onComplete = std::move(onComplete);
    GetMotions()->Add(group);
    Instantiate(WrongEffectTemplate, GetObject());
}

// Stops the previous pulse first, so a slot has at most one however often this is called.
void CodeEntrySlot::PlayTargetPulseEffect() {
    StopTargetPulseEffect();
    m_TargetPulse = Instantiate(HighlightPulseTemplate, GetObject());
}

void CodeEntrySlot::StopTargetPulseEffect() {
    if (m_TargetPulse)
        Destroy(m_TargetPulse);
    m_TargetPulse = {};
}

void CodeEntryArea::OnCreate() {
    m_ScrollView = GetComponent<ScrollView>();
}

// The wrap width can change with the window, so each resize asks for a new layout.
void CodeEntryArea::OnStart() {
    if (const auto resize = WindowResizeManager::Instance())
        resize->onDimensionsChanged.Add(this, &CodeEntryArea::RequestLayout);
}

void CodeEntryArea::OnDestroy() {
    if (const auto resize = WindowResizeManager::Instance())
        resize->onDimensionsChanged.RemoveAllOf(this);
}

// The flag is cleared before the layout runs, so many requests in one frame cost one layout, and a
// request made during it is kept for the next frame.
void CodeEntryArea::OnLateFrame() {
    if (std::exchange(m_NeedsLayout, false))
        Invalidate();
}

// Anchor and pivot are both the top left corner, so x grows to the right from 0 and lower lines
// have a negative y.
Ref<RectTransform> CodeEntryArea::MakeContainer(std::string name, Ref<SceneObject> parent) const {
    const Ref<SceneObject> container = Instantiate(ContainerTemplate, parent);
    container->SetName(std::move(name));
    container->SetLocalRotation({});
    const Ref<RectTransform> rect = container->GetRect();
    rect->SetAnchors(TopLeft, TopLeft);
    rect->SetPivot(TopLeft);
    return rect;
}

// The codes run parallel to the phrase with one entry for each gap between words: for "AB" and
// "CD", A and B use codes 0 and 1, entry 2 is the gap, and C and D use 3 and 4. Too short a list
// throws from at().
void CodeEntryArea::SetWords(const std::vector<std::string>& words,
                             const std::vector<std::string>& codes,
                             const std::map<std::string, Color>& colorMap,
                             CodebreakPhraseSymbolType symbolType) {
    // Undoes the scale and height left by SetViewShowAll before the new words are measured and
    // laid out.
    ResetScroll();
    for (const Ref<SceneObject>& child : containerTransform->GetObject()->GetChildren())
        Destroy(child);
    m_Lines.clear();
    slots.clear();
    m_Words.clear();
    if (m_ScrollView)
        m_ScrollView->SetPosition({0, 0});
    size_t codeIndex = 0;
    float runningX = 0;
    for (const std::string& word : words) {
        const Ref<RectTransform> container = MakeContainer("word", containerTransform->GetObject());
        container->SetAnchoredPosition({runningX, 0});
        float height = container->GetHeight();
        // The middle of the current letter. With letters 60 wide and a spacing of 5, two letters
        // sit at 30 and 95, and the word is 95 + 30 = 125 wide.
        float x = letterSize.x * 0.5f;
        for (size_t j = 0; j < word.size(); ++j) {
            const std::string& code = codes.at(codeIndex + j);
            const auto color = colorMap.find(code);
            if (j > 0)
                x += letterSize.x + letterSpacing;
            const auto slot = Instantiate<CodeEntrySlot>(SlotTemplate, container->GetObject());
            slot->GetObject()->SetName(fmt::format("Slot {}", codeIndex + j + 1));
            // Upper case, and the form in which the area's methods compare letters, so a
            // lower-case argument to them matches nothing.
            slot->desiredLetter =
                std::string(1, char(std::toupper(static_cast<unsigned char>(word[j]))));
            // A numeric code stands for a letter still to be solved, drawn as an icon or as the
            // number itself. An icon whose code has no colour in the map is white.
            if (const auto number = CodeNumber(code)) {
                slot->symbolType = symbolType == CodebreakPhraseSymbolType::SYMBOLS
                                       ? CodeSlotSymbolType::IMAGE
                                       : CodeSlotSymbolType::TEXT;
                slot->SetState(CodeEntryState::DEFAULT);
                if (slot->IsImageSymbol())
                    slot->SetSymbolIcon(*number - 1,
                                        color != colorMap.end() ? color->second : Color::White);
                else
                    slot->SetSymbolText(code);
            } else {
                slot->symbolType = CodeSlotSymbolType::TEXT;
                // Any other code, such as punctuation, shows its own character from the start and
                // is locked, so it counts as complete in IsCompleted.
                slot->SetIsCompleted();
            }
            slots.push_back(slot);
            const Ref<RectTransform> rect = slot->GetRect();
            rect->SetAnchors(TopLeft, TopLeft);
            rect->SetAnchoredPosition({x, -letterSize.y * 0.5f});
            height = std::max(height, rect->GetHeight());
        }
        // One more than the letters, to step over the gap's entry.
        codeIndex += word.size() + 1;
        // An empty word still takes the width of one letter.
        const float width = word.empty() ? letterSize.x : x + letterSize.x * 0.5f;
        container->SetSize({width, height});
        m_Words.push_back(container);
        runningX += width + wordSpacing;
    }
    RequestLayout();
}

// Lays the words out in one long row, then cuts that row into lines that fit the content's width.
// It can be run again at any time, as it rebuilds the lines from m_Words.
void CodeEntryArea::Invalidate() {
    const Ref<SceneObject> content = containerTransform->GetObject();
    float x = 0;
    for (const Ref<RectTransform>& word : m_Words) {
        // The words have to leave their old lines before those are destroyed below, or they would
        // be destroyed along with them.
        word->GetObject()->SetParent(content, true);
        word->SetAnchoredPosition({x, 0});
        x += word->GetWidth() + wordSpacing;
    }
    for (const Ref<RectTransform>& line : m_Lines)
        Destroy(line->GetObject());
    m_Lines.clear();
    Ref<RectTransform> line = MakeContainer("line", content);
    m_Lines.push_back(line);
    float height = line->GetHeight();
    const float wrap = containerTransform->GetWidth();
    // Where the current line begins in the long row. With a width of 300, a word spacing of 20 and
    // words of 120, 150 and 100, the row has them at 0, 140 and 310. The second ends at 290 and
    // fits; the third would end at 410, so the offset becomes 310 and it starts a new line at 0.
    float offset = 0;
    for (const Ref<RectTransform>& word : m_Words) {
        Vector2 at = word->GetAnchoredPosition();
        at.x -= offset;
        float right = at.x + word->GetWidth();
        if (right > wrap) {
            offset += at.x;
            at = {0, 0};
            line = MakeContainer("line", content);
            m_Lines.push_back(line);
            right = word->GetWidth();
        }
        word->SetAnchoredPosition(at);
        word->GetObject()->SetParent(line->GetObject(), false);
        // Not reset between lines, so a line is at least as tall as the tallest word so far.
        height = std::max(height, word->GetHeight());
        line->SetSize({right, height});
    }
    float y = 0;
    for (const Ref<RectTransform>& each : m_Lines) {
        // Centres each line: in a width of 300, a line of 290 starts at 5 and one of 100 at 100.
        each->SetAnchoredPosition({(wrap - each->GetWidth()) * 0.5f, -y});
        y += each->GetHeight() + lineSpacing;
    }
    // y already includes the spacing after the last line. Two lines of 80 with a spacing of 10 and
    // a padding of 20 give 180 + 20 = 200.
    containerTransform->SetSize({containerTransform->GetWidth(), y + containerPadding});
    InvalidateScroll();
}

// Compares the height before scaling, so it answers for the content at full size.
bool CodeEntryArea::CanScroll() const {
    return containerTransform->GetHeight() > GetRect()->GetHeight();
}

void CodeEntryArea::SetBoardHeightOffset(float offset) {
    const Vector2 size = GetRect()->GetSizeDelta();
    GetRect()->SetSizeDelta({size.x, offset});
}

void CodeEntryArea::ResetScroll() {
    SetBoardHeightOffset(ScrollableHeightOffset);
    if (m_ScrollView) {
        m_ScrollView->SetEnabled(true);
        m_ScrollView->SetPosition({0, 0});
    }
    containerTransform->GetObject()->SetLocalScale(Vector3::One);
}

void CodeEntryArea::InvalidateScroll() {
    // Read before the scroll view is reset, so that the x written back is the one the content had
    // on entry.
    const Vector2 at = containerTransform->GetAnchoredPosition();
    const bool scrolls = CanScroll();
    if (m_ScrollView) {
        m_ScrollView->SetEnabled(scrolls);
        m_ScrollView->SetPosition({0, 0});
    }
    // Content too tall for the board starts at its top edge; shorter content is centred below.
    if (scrolls) {
        containerTransform->SetAnchoredPosition({at.x, 0});
        return;
    }
    const float scale = containerTransform->GetObject()->GetLocalScale().y;
    // The padding is left out, so the lines themselves are centred. A board of 600 and content of
    // 400 with a padding of 20 give (600 - 380) * -0.5 = -110, which is 110 below the top.
    const float centred =
        (GetRect()->GetHeight() - (containerTransform->GetHeight() * scale - containerPadding)) *
        -0.5f;
    containerTransform->SetAnchoredPosition({at.x, centred});
}

// Shrinks the content until all of it fits the board, with scrolling off.
void CodeEntryArea::SetViewShowAll() {
    if (m_ScrollView) {
        m_ScrollView->SetEnabled(false);
        m_ScrollView->SetPosition({0, 0});
    }
    // Has to come before the height is read, since it changes that height.
    SetBoardHeightOffset(ShowAllHeightOffset);
    const float boardHeight = GetRect()->GetHeight();
    const float contentHeight = containerTransform->GetHeight();
    // Never enlarges: content of 800 in a board of 600 gets 0.75, and content of 300 stays at 1.
    // Empty content also gets 1, which avoids dividing by zero.
    const float scale = contentHeight > 0 ? std::min(1.0f, boardHeight / contentHeight) : 1;
    containerTransform->GetObject()->SetLocalScale(Vector3::One * scale);
    containerTransform->SetAnchoredPosition(
        {(GetRect()->GetWidth() - scale * containerTransform->GetWidth()) * 0.5f,
         (boardHeight - (scale * contentHeight - containerPadding)) * -0.5f});
}

void CodeEntryArea::SetViewScrollable() {
    SetBoardHeightOffset(ScrollableHeightOffset);
    if (m_ScrollView) {
        m_ScrollView->SetEnabled(true);
        m_ScrollView->SetPosition({0, 0});
    }
    // Reset before InvalidateScroll, which uses the scale when it centres short content.
    containerTransform->GetObject()->SetLocalScale(Vector3::One);
    InvalidateScroll();
}

void CodeEntryArea::SetSlotsHighlighted(bool isHighlighted) {
    for (const Ref<CodeEntrySlot>& slot : slots)
        slot->SetHighlighted(isHighlighted);
}

// Also turns the highlight off on all other slots, so one call moves it from letter to letter.
void CodeEntryArea::SetSlotsHighlighted(const std::string& letter) {
    for (const Ref<CodeEntrySlot>& slot : slots)
        slot->SetHighlighted(slot->desiredLetter == letter);
}

// Returns each slot with this letter in phrase order, including those that were complete before
// the call.
std::vector<Ref<CodeEntrySlot>> CodeEntryArea::SetLetterComplete(const std::string& letter) {
    std::vector<Ref<CodeEntrySlot>> completed;
    for (const Ref<CodeEntrySlot>& slot : slots) {
        if (slot->desiredLetter == letter) {
            slot->SetIsCompleted();
            completed.push_back(slot);
        }
    }
    return completed;
}

void CodeEntryArea::SetStateOf(const std::vector<std::string>& letters, CodeEntryState state) {
    for (const Ref<CodeEntrySlot>& slot : slots) {
        if (std::ranges::find(letters, slot->desiredLetter) != letters.end())
            slot->SetState(state);
    }
}

void CodeEntryArea::SetEntryAttemptedState(const std::vector<std::string>& letters) {
    SetStateOf(letters, CodeEntryState::ENTRY_ATTEMPTED);
}

void CodeEntryArea::SetDefaultState(const std::vector<std::string>& letters) {
    SetStateOf(letters, CodeEntryState::DEFAULT);
}

void CodeEntryArea::SetWrongState(const std::vector<std::string>& letters) {
    SetStateOf(letters, CodeEntryState::WRONG);
}

// Inactive labels are searched too, or a hidden one would come back with its old setting.
void CodeEntryArea::SetInteractionEnabled(bool isEnabled) {
    for (const auto& label : GetComponentsInChildren<CodeInputLabel>(Search::WithInactive))
        label->isInteractable = isEnabled;
}

// Counts different letters, not slots: for the phrase "TREE", the labels E, T and X give 2.
int CodeEntryArea::ContainsLabelsCount(const std::vector<std::string>& labels) const {
    std::set<std::string> found;
    for (const Ref<CodeEntrySlot>& slot : slots) {
        if (std::ranges::find(labels, slot->desiredLetter) != labels.end())
            found.insert(slot->desiredLetter);
    }
    return int(found.size());
}

// Each letter once, in the order it first appears, so "TREE" with nothing solved gives T, R, E.
std::vector<std::string> CodeEntryArea::RemainingLetters() const {
    std::vector<std::string> letters;
    for (const Ref<CodeEntrySlot>& slot : slots) {
        if (slot->IsAvailable() && std::ranges::find(letters, slot->desiredLetter) == letters.end())
            letters.push_back(slot->desiredLetter);
    }
    return letters;
}

// Also true when there are no slots.
bool CodeEntryArea::IsCompleted() const {
    return std::ranges::all_of(slots, [](const auto& slot) { return slot->IsCompleted(); });
}

void CodebreakDestroyTileAnimation::OnCreate() {
    if (const auto manager = CodebreakGameManager::Instance())
        manager->PlayAudio(AudioNames::TILE_BROKEN, SoundChance::GetRange(1.0f, 1.2f),
                           SoundChance::GetRange(0.8f, 1.2f));
}

void CodebreakDestroyTileAnimation::OnFrame() {
    passedTime += Time::Delta();
    if (passedTime > TileBrokenLifetime)
        Destroy(GetObject());
}

void CodebreakBrokenTilePart::OnCreate() {
    if (!canvasGroup)
        canvasGroup = GetComponent<CanvasGroup>();
    // The direction from the parent's origin to where the part starts, so the parts fly apart
    // outwards.
    movementDirection = GetObject()->GetLocalPosition().Normalized();
    // Up to 150 either way on each axis per second, as OnFrame multiplies it by the frame's time.
    // The move speed below comes to between 75 and 250 units per second.
    spinSpeed = Vector3(RandomUtil::GetRange(-5.0f, 5.0f), RandomUtil::GetRange(-5.0f, 5.0f),
                        RandomUtil::GetRange(-5.0f, 5.0f)) *
                30;
    const float growth = RandomUtil::GetRange(0.1f, 0.3f);
    scaleSpeed = Vector3::One * growth * 0.05f;
    moveSpeed = RandomUtil::GetRange(3.0f, 10.0f) * 25;
    lifeTime = RandomUtil::GetRange(0.3f, 0.5f);
}

void CodebreakBrokenTilePart::OnFrame() {
    const float step = Time::Delta();
    passedTime += step;
    // Stays at 0 during the start delay, when the part neither moves nor fades. Its lifetime
    // counts from the end of that delay.
    const float t = std::max(passedTime - startDelay, 0.0f);
    if (t == 0)
        return;
    // With no curve the fade is a straight line: 0.1 seconds into a life of 0.4 gives 0.75. A
    // curve is read from 0 to 1 over the lifetime, whatever its length.
    const float alpha =
        fadeOutCurve.keys.empty() ? 1 - t / lifeTime : fadeOutCurve.Evaluate(t / lifeTime);
    if (canvasGroup)
        canvasGroup->SetAlpha(alpha);
    const Ref<SceneObject> self = GetObject();
    self->SetLocalPosition(self->GetLocalPosition() + movementDirection * moveSpeed * step);
    self->SetLocalRotation(self->GetLocalRotation() * Quaternion::Euler(spinSpeed * step));
    self->SetLocalScale((self->GetLocalScale() + scaleSpeed) * std::min(alpha * 0.2f + 0.8f, 1.0f));
    if (t >= lifeTime)
        Destroy(self);
}

void CodebreakEntryTargetEffect::OnFrame() {
    position += pulseSpeed * Time::Delta();
    // The absolute cosine keeps the alpha between minAlpha and minAlpha + alphaOffset and peaks
    // whenever position passes a multiple of pi, so one pulse takes pi / pulseSpeed seconds.
    canvasGroup->SetAlpha(minAlpha + std::abs(std::cos(position)) * alphaOffset);
}

}
