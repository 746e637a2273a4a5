/*
 * Writes a line of story text into a label a few characters a frame and then fades in a small
 * bouncing arrow. SetText joins the segments and fits the bubble to the whole text; AnimateIn then
 * empties the label without changing that fit, so the bubble keeps its size while the text grows.
 * OnFrame drives the rest: it may wait, then adds one chunk a frame, and SetCompleted ends the
 * line. SetCompleted can also be called from outside to finish a line early.
 */
#include "minigames/host/story/views/dialogue_bubble.h"

#include "engine/base/text.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/text/text.h"
#include "minigames/host/story/views/story_motions.h"

LUM_DESCRIBE_ENUM(Decisions::Story::DialogueBubbleArrowAlignment, TOP, BOTTOM)
LUM_DESCRIBE(Decisions::Story::DialogueBubbleNextArrow, Engine::Behaviour,
             Fields(contentTransform, borderImage, canvasGroup, bouncePosition, bounceSpeed,
                    bounceDistance, borderPulsePosition, borderPulseSpeed, minAlpha, maxAlpha))
LUM_DESCRIBE(Decisions::Story::DialogueBubble, Engine::Behaviour,
             Fields(labelText, nextArrow, arrowTransform, arrowAlign, maxWidth, writeSpeed,
                    isWaiting),
             Watched(currentText, isCompleted))

namespace Decisions::Story {
namespace {

constexpr float ArrowFadeSeconds = 0.5f;
constexpr float ArrowDelay = 0.5f;
/// The share of what is missing that the label's alpha gains each frame.
constexpr float LabelFadeRate = 0.2f;
constexpr float PointerInset = 22;
constexpr Vector2 BounceSquash{0.95f, 1.05f};
constexpr float BounceSeconds = 1;

void SetAlpha(Graphic& graphic, float alpha) {
    graphic.SetColor(graphic.GetColor().WithAlpha(alpha));
}

struct Tag {
    // The default means that no tag was found: npos is larger than a chunk's length, so the start
    // never falls inside one, and an end of 0 cannot belong to a real tag.
    size_t start = std::string_view::npos;
    size_t end = 0;
};

/// The first opening or closing rich-text tag.
Tag FindTag(std::string_view text, bool isClosing) {
    const std::string_view opener = isClosing ? "</" : "<";
    for (size_t start = text.find(opener); start != text.npos;
         start = text.find(opener, start + 1)) {
        const size_t name = start + opener.size();
        const size_t end = text.find_first_of("/>", name);
        // An opening search also meets closing tags, but there the slash follows the bracket at
        // once, so end equals name and the search goes on. A tag with a slash further in is passed
        // over too, because the character found is not the closing bracket.
        if (end != text.npos && end > name && text[end] == '>')
            return {start, end + 1};
    }
    return {};
}

/// The bytes of `characters` characters; a tagged stretch that they reach into is taken whole.
size_t MeasureChunk(std::string_view rest, int characters) {
    size_t length = 0;
    while (characters-- > 0 && length < rest.size())
        Utf8::Next(rest, length);
    const Tag closing = FindTag(rest, true);
    // Stopping inside a tagged stretch would give the label a tag that is not closed yet. With 8
    // characters to write, a tag opening at byte 3 and its closing tag ending at byte 13, the
    // chunk is 13 bytes and not 8.
    return FindTag(rest, false).start < length && closing.end > 0 ? closing.end : length;
}

}

void FitLabelToText(Ref<Text> label, const std::string& text, float maxWidth) {
    label->SetText(text);
    // Rounding up keeps a fraction of a unit from forcing a line break: 312.4 becomes 313, while
    // 900 is cut to a maxWidth of 700. The height is then measured at this width, so wrapped lines
    // are counted.
    const float width = std::min(std::ceil(label->GetPreferredWidth()), maxWidth);
    const Ref<LayoutElement> element = label->GetOrAddComponent<LayoutElement>();
    element->SetPreferredWidth(width);
    element->SetPreferredHeight(label->GetPreferredSize(width).y);
}

void DialogueBubbleNextArrow::OnCreate() {
    canvasGroup->SetAlpha(0);
}

void DialogueBubbleNextArrow::Show(float startDelay) {
    // Nothing resets isVisible, so after its first line the arrow stays on, and later calls from
    // SetCompleted add no second fade.
    if (!std::exchange(isVisible, true))
        MotionsOf(*this)->Add(MotionUtil::Fade(canvasGroup, 1, ArrowFadeSeconds, startDelay));
}

void DialogueBubbleNextArrow::OnFrame() {
    if (!isVisible)
        return;
    bouncePosition += bounceSpeed * Time::Delta();
    borderPulsePosition += borderPulseSpeed * Time::Delta();
    // The absolute sine runs from 0 to 1, so y moves between 0 and minus bounceDistance and never
    // rises above the resting place.
    contentTransform->SetLocalPosition(
        {0, -std::abs(std::sin(bouncePosition)) * bounceDistance, 0});
    SetAlpha(*borderImage, Math::Lerp(minAlpha, maxAlpha, std::abs(std::sin(borderPulsePosition))));
}

void DialogueBubble::OnCreate() {
    // Both are kept as fixed bases. SetFontSize multiplies this size and not the current one, so
    // repeated calls do not add up.
    fontSize = labelText->GetFontSize();
    restScale = GetObject()->GetLocalScale();
}

void DialogueBubble::SetText(const std::vector<StoryNodeTextData>& segments) {
    currentValues.clear();
    for (const StoryNodeTextData& segment : segments) {
        // WriteNextChunk relies on there being no empty segment here.
        if (segment.HasText())
            currentValues.push_back(segment.text);
    }
    currentText = Strings::Join(currentValues, " ");
    writtenText.clear();
    isWriting = false;
    // A line without segments counts as complete at once. One whose segments hold no text does
    // not, and is completed by OnFrame after AnimateIn.
    isCompleted = segments.empty();
    SetAlpha(*labelText, 1);
    FitToText();
}

void DialogueBubble::SetFontSize(StoryFontSizeOption option) {
    labelText->SetFontSize(fontSize * StoryConstants::FontSizeFactor(option));
    FitToText();
}

void DialogueBubble::FitToText() {
    FitLabelToText(labelText, currentText, maxWidth);
    // The pointer is placed from the bubble's height, so the layout has to be rebuilt first.
    Layout::Rebuild(GetObject());
    OnLayoutUpdate();
}

void DialogueBubble::SetArrowAlignment(DialogueBubbleArrowAlignment alignment) {
    arrowAlign = alignment;
    if (alignment == DialogueBubbleArrowAlignment::BOTTOM)
        arrowTransform->GetObject()->SetLocalScale({1, -1, 1});
    OnLayoutUpdate();
}

void DialogueBubble::OnLayoutUpdate() {
    // A bubble 120 high puts the pointer at y = 22 - 120 = -98, so it follows the lower edge as
    // the height changes. At the top it needs no move.
    if (arrowAlign == DialogueBubbleArrowAlignment::BOTTOM)
        arrowTransform->SetAnchoredPosition(
            {arrowTransform->GetAnchoredPosition().x, PointerInset - GetRect()->GetHeight()});
}

void DialogueBubble::AnimateIn(float delay) {
    if (isCompleted && currentValues.empty())
        return SetCompleted();
    startDelay = delay;
    SetAlpha(*labelText, 0);
    labelText->SetText("");
    writtenText.clear();
    isWriting = true;
    isCompleted = false;
    position = 0;
    writeIndex = 0;
}

void DialogueBubble::Bounce(float delay) {
    MotionsOf(*this)->Add(
        MotionUtil::Wobble(GetObject(), BounceSquash, restScale, BounceSeconds, delay));
}

void DialogueBubble::OnFrame() {
    // The alpha goes 0.2, 0.36, 0.488 and so on towards 1. It continues after completion, because
    // a short line is written out before the fade is done.
    if ((isWriting && !isWaiting) || isCompleted)
        SetAlpha(*labelText, Math::Lerp(labelText->GetColor().a, 1.0f, LabelFadeRate));
    if (!isWriting)
        return;
    if (isWaiting) {
        passedTime += Time::Delta();
        // Once the delay has passed this stays false, so later lines start at once, whatever delay
        // they are given.
        isWaiting = passedTime <= startDelay;
        return;
    }
    if (position < currentValues.size())
        WriteNextChunk();
    // Checked after the chunk, so the line completes in the same frame as its last characters.
    // With no text at all, 0 equals 0 and it completes as well.
    if (position == currentValues.size())
        SetCompleted();
}

void DialogueBubble::WriteNextChunk() {
    const std::string_view rest = std::string_view(currentValues[position]).substr(writeIndex);
    const size_t length = MeasureChunk(rest, writeSpeed);
    // Matches the separator that SetText joins with, so the written text ends up equal to
    // currentText.
    if (position > 0 && writeIndex == 0)
        writtenText += ' ';
    writtenText += rest.substr(0, length);
    labelText->SetText(writtenText);
    writeIndex += length;
    // A chunk never crosses into the next segment: at 8 characters a frame, 20 plain ones take
    // three frames of 8, 8 and 4.
    if (length == rest.size()) {
        ++position;
        writeIndex = 0;
    }
}

void DialogueBubble::SetCompleted() {
    isWriting = false;
    isCompleted = true;
    labelText->SetText(currentText);
    nextArrow->Show(ArrowDelay);
    // Comes last, so that the callback finds the bubble already complete and may start another
    // line. There is no guard: each call runs it again.
    onComplete();
}

}
