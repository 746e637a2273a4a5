/*
 * Keeps strips of background pieces covering the camera's view. After a frame, unless the layer is
 * paused or updated by hand, Invalidate moves the layer with the camera, lays pieces outward from
 * both ends of the strip until they pass the view's edges, then removes those wholly outside it.
 * The list of pieces, ordered left to right, is the state that these steps share: its ends say
 * where the next piece goes and, in a strip that is not random, which template it comes from.
 * Pieces are matched to templates by name.
 */
#include "minigames/framework/scenery/parallax_layer.h"

#include "minigames/framework/util/random_util.h"

LUM_DESCRIBE(Dudu::BackgroundParralaxElement, Engine::Behaviour,
             Fields(size, startTransform, endTransform, paddding, spriteRenderer, weight,
                    randomFlipX))
LUM_DESCRIBE(Dudu::BackgroundParralaxSceneItem, Engine::Behaviour, Fields(randomValue))
LUM_DESCRIBE_ENUM(Dudu::BackgroundParralaxLayer::AlignType, NONE, FOLLOW_CAMERA, SCREEN_ALIGN,
                  SCREEN_BOTTOM_LIMITED)
LUM_DESCRIBE(Dudu::BackgroundParralaxLayer, Engine::Behaviour,
             Fields(sourceTemplates, elements, scrollSpeed, isRandomised, isDepthLocked,
                    manualUpdate, keepsPlacedX, runsWhilePaused, alignType, alignAnchor,
                    alignOffset, randomOffset, zDepth, movePosition, moveSpeed),
             Methods(Invalidate))

namespace Dudu {

namespace {

/// More pieces than this in one pass means that they do not cover any ground.
constexpr int MostPiecesAPass = 500;

}

float BackgroundParralaxElement::Left() const {
    if (spriteRenderer)
        return spriteRenderer->GetBounds().Min().x - paddding;
    return GetObject()->GetPosition().x - paddding;
}

// Without a renderer the padding counts at the left end alone: a piece at x 10 with size 4 and
// padding 1 runs from 9 to 14.
float BackgroundParralaxElement::Right() const {
    if (spriteRenderer)
        return spriteRenderer->GetBounds().Max().x + paddding;
    return GetObject()->GetPosition().x + size.x;
}

// With a renderer the padding counts once here but at both ends in Left and Right. A box 10 wide
// with padding 2, laid rightward from edge 0, is centred at 6, covers 1 to 11 and puts the next
// edge at 13.
Vector2 BackgroundParralaxElement::Size() const {
    if (!spriteRenderer)
        return size;
    const Vector3 extent = spriteRenderer->GetBounds().Size();
    return {extent.x + paddding, extent.y};
}

void BackgroundParralaxElement::OnCreate() {
    if (randomFlipX && RandomUtil::GetDecision()) {
        const Vector3 scale = GetObject()->GetLocalScale();
        GetObject()->SetLocalScale({-scale.x, scale.y, scale.z});
    }
}

void BackgroundParralaxSceneItem::OnCreate() {
    // With a chance of 0.3, a draw of 0.7 hides the item and a draw of 0.2 leaves it as it was.
    if (RandomUtil::GetValue(1.0f) > randomValue)
        GetObject()->SetActive(false);
}

void BackgroundParralaxLayer::OnCreate() {
    sceneCamera = Camera::Main();
    sourceTemplateNames.clear();
    m_TotalRandomWeight = 0;
    // Names go in at the same index as their templates, which lets IndexOfName's result index
    // sourceTemplates. A template without an element adds no weight.
    for (const Ref<Template>& source : sourceTemplates) {
        sourceTemplateNames.push_back(source->GetRoot()->GetName());
        if (const auto element = source->GetComponent<BackgroundParralaxElement>())
            m_TotalRandomWeight += element->weight;
    }
}

void BackgroundParralaxLayer::OnLateFrame() {
    if (!manualUpdate && !m_IsPaused)
        Invalidate();
}

Ref<BackgroundParralaxElement> BackgroundParralaxLayer::FirstElement() const {
    return elements.empty() ? Ref<BackgroundParralaxElement>() : elements.front();
}

Ref<BackgroundParralaxElement> BackgroundParralaxLayer::LastElement() const {
    return elements.empty() ? Ref<BackgroundParralaxElement>() : elements.back();
}

float BackgroundParralaxLayer::Left() const {
    return elements.empty() ? 0 : elements.front()->Left();
}

float BackgroundParralaxLayer::Right() const {
    return elements.empty() ? 0 : elements.back()->Right();
}

int BackgroundParralaxLayer::IndexOfName(const std::string& name) const {
    const auto found = std::ranges::find(sourceTemplateNames, name);
    return found == sourceTemplateNames.end() ? -1 : int(found - sourceTemplateNames.begin());
}

Ref<Template> BackgroundParralaxLayer::PreviousTemplate() const {
    if (sourceTemplates.empty())
        return {};
    const int count = int(sourceTemplates.size());
    // Index 0 and the -1 of an unknown name both wrap to the last template.
    const int index = elements.empty() ? 0 : IndexOfName(elements.front()->GetObject()->GetName());
    return sourceTemplates[index <= 0 ? count - 1 : index - 1];
}

Ref<Template> BackgroundParralaxLayer::NextTemplate() const {
    if (sourceTemplates.empty())
        return {};
    const int index = elements.empty() ? -1 : IndexOfName(elements.back()->GetObject()->GetName());
    // An empty strip or an unknown name gives -1 and so the first template; with three templates,
    // index 2 wraps round to 0.
    return sourceTemplates[(index + 1) % int(sourceTemplates.size())];
}

// Each failed draw takes its template's weight out of the range, so the shuffle does not change
// the odds. With weights 1 and 3, the first wins if a draw from 0 to 4 is at most 1, a quarter of
// the time; otherwise the second draws from 0 to 3 and must win. The last template is the fallback
// should rounding let every draw fail.
Ref<Template> BackgroundParralaxLayer::SelectRandomItem() const {
    std::vector<Ref<Template>> shuffled = sourceTemplates;
    RandomUtil::Shuffle(shuffled);
    float remaining = m_TotalRandomWeight;
    for (const Ref<Template>& source : shuffled) {
        const auto element = source->GetComponent<BackgroundParralaxElement>();
        const float weight = element ? element->weight : 0;
        const float draw = RandomUtil::GetValue(remaining);
        remaining -= weight;
        if (draw <= weight)
            return source;
    }
    return shuffled.empty() ? Ref<Template>() : shuffled.back();
}

Vector3 BackgroundParralaxLayer::ViewPoint(Vector2 viewport) const {
    // A camera at z -10 and a layer at z 5 give -15. This sign is what mirrors the view, and why
    // an anchor of 1 means the bottom edge.
    const float distance = sceneCamera->GetObject()->GetPosition().z - GetObject()->GetPosition().z;
    return sceneCamera->ViewportToWorldPoint(viewport.WithZ(distance));
}

void BackgroundParralaxLayer::Place(Vector3 camera) {
    movePosition += moveSpeed * Time::Delta();
    Vector3 position = GetObject()->GetPosition();
    // With a camera at x 10, a scroll speed of 0.25 and a drift of 1, the layer stands at 3.5. A
    // layer that keeps its placed x still adds up its drift but does not show it.
    if (scrollSpeed > 0 || !keepsPlacedX)
        position.x = camera.x * scrollSpeed + movePosition;
    if (isDepthLocked)
        position.z = camera.z + zDepth;
    // The new depth must be set before the switch, because ViewPoint reads the layer's z from its
    // object.
    GetObject()->SetPosition(position);
    switch (alignType) {
    case AlignType::NONE:
        return;
    case AlignType::FOLLOW_CAMERA:
        position.y = alignOffset.y + camera.y * alignAnchor.y;
        break;
    case AlignType::SCREEN_ALIGN:
        position.y = ViewPoint({0, alignAnchor.y}).y;
        break;
    case AlignType::SCREEN_BOTTOM_LIMITED:
        // The y compared here is the one left by the pass before, so the layer follows the edge
        // down but does not rise again with it.
        position.y = std::min(ViewPoint({0, alignAnchor.y}).y, position.y);
        break;
    }
    GetObject()->SetPosition(position);
}

void BackgroundParralaxLayer::Invalidate() {
    if (!sceneCamera)
        sceneCamera = Camera::Main();
    if (!sceneCamera)
        return;
    // The layer moves before its edges are measured, and does so even when it has no templates to
    // lay.
    Place(sceneCamera->GetObject()->GetPosition());
    if (sourceTemplates.empty())
        return;
    // Behind the camera the view is mirrored, so the edges are taken in whichever order they come.
    const float one = ViewPoint({1, 0}).x;
    const float other = ViewPoint({0, 0}).x;
    FillLeft(std::min(one, other));
    FillRight(std::max(one, other));
    // Trimming comes last: after a long camera jump, trimming first could empty the list, and the
    // strip would start again from x 0.
    Trim(std::min(one, other), std::max(one, other));
}

void BackgroundParralaxLayer::LayAfresh() {
    // The list is emptied before the pieces go, so the Invalidate below starts from x 0 and,
    // unless random, from the first template.
    for (const Ref<BackgroundParralaxElement>& element : std::exchange(elements, {}))
        if (element)
            DestroyNow(element->GetObject());
    movePosition = 0;
    Invalidate();
}

Ref<BackgroundParralaxElement> BackgroundParralaxLayer::Create(Ref<Template> source) {
    const Ref<BackgroundParralaxElement> element =
        Instantiate<BackgroundParralaxElement>(source, GetObject());
    // The copy must bear its template's exact name, or IndexOfName cannot find where it stands in
    // the cycle.
    element->GetObject()->SetName(source->GetRoot()->GetName());
    return element;
}

Ref<Template> BackgroundParralaxLayer::Pick(bool isLeftward) const {
    if (isRandomised)
        return SelectRandomItem();
    // Without this case a strip begun leftward would open with the last template, as
    // PreviousTemplate wraps round when there are no pieces.
    if (!HasElements())
        return sourceTemplates.front();
    return isLeftward ? PreviousTemplate() : NextTemplate();
}

void BackgroundParralaxLayer::ReportStall() {
    // The flag is not lowered again, so a layer that stalls in every pass logs a single error.
    if (!std::exchange(m_HasReportedStall, true))
        Log::Error("The background layer {} cannot fill its view: each piece must be wider than "
                   "the layer's random offset",
                   GetObject()->GetPath());
}

void BackgroundParralaxLayer::FillLeft(float viewLeft) {
    for (int count = 0; viewLeft < Left() && count < MostPiecesAPass; ++count) {
        const float edge = Left();
        const Ref<BackgroundParralaxElement> element = Create(Pick(true));
        const float width = element->Size().x;
        // A centred piece stands half its width from the edge, another stands with its left side a
        // full width away: for edge 0 and width 4, at -2 or at -4.
        Shift(element, element->IsCentred() ? edge - 0.5f * width : edge - width);
        elements.insert(elements.begin(), element);
        // A piece that gains no ground ends the pass: 4 wide with a random shift of +5, it would
        // begin at 1 rather than -4, and the loop could go on adding pieces to no effect.
        if (Left() >= edge)
            return ReportStall();
    }
}

void BackgroundParralaxLayer::FillRight(float viewRight) {
    for (int count = 0; viewRight > Right() && count < MostPiecesAPass; ++count) {
        const float edge = Right();
        const Ref<BackgroundParralaxElement> element = Create(Pick(false));
        const float width = element->Size().x;
        Shift(element, element->IsCentred() ? edge + 0.5f * width : edge);
        elements.push_back(element);
        if (Right() <= edge)
            return ReportStall();
    }
}

void BackgroundParralaxLayer::Shift(Ref<BackgroundParralaxElement> element, float x) {
    const Vector3 layer = GetObject()->GetPosition();
    element->GetObject()->SetPosition({x + RandomUtil::GetRangeDirection(0, randomOffset.x),
                                       layer.y + RandomUtil::GetRangeDirection(0, randomOffset.y),
                                       layer.z});
}

void BackgroundParralaxLayer::Trim(float viewLeft, float viewRight) {
    // Going backward, an erased entry moves only those already checked. Entries whose piece is
    // gone are dropped as well.
    for (int index = int(elements.size()) - 1; index >= 0; --index) {
        const Ref<BackgroundParralaxElement> element = elements[index];
        if (element && element->Right() >= viewLeft && element->Left() <= viewRight)
            continue;
        elements.erase(elements.begin() + index);
        if (element)
            Destroy(element->GetObject());
    }
}

}
