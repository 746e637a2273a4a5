#include "app/drive/screen_survey.h"

#include "app/drive/object_queries.h"
#include "engine/base/text.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mask.h"
#include "engine/ui/immediate/gui_pass.h"
#include "engine/ui/pointer/pointers.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/dropdown.h"
#include "engine/ui/widgets/input_field.h"
#include "engine/ui/widgets/scroll_view.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"

#include <ranges>

namespace App {

using namespace Engine;

namespace {

constexpr float Opaque = 0.95f;
constexpr float SlackPixels = 2;
/// Where a control is tried when its middle does not take the tap, as shares of its rectangle.
constexpr Vector2 OtherSpots[] = {{0.5f, 0.2f},   {0.5f, 0.8f},   {0.15f, 0.5f},  {0.85f, 0.5f},
                                  {0.05f, 0.05f}, {0.95f, 0.05f}, {0.05f, 0.95f}, {0.95f, 0.95f}};

Rect GetScreen() {
    return {{}, Screen::GetSize()};
}

bool Holds(const Rect& outer, const Rect& inner) {
    const Vector2 lost = inner.Size() - outer.Intersection(inner).Size();
    return lost.x <= SlackPixels && lost.y <= SlackPixels;
}

ValueList ToList(const Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

/// What texts and targets have in common.
ValueMap DescribePlace(const std::string& path, Vector2 point, const Rect& rect) {
    return {{"name", path.substr(path.rfind('/') + 1)},
            {"path", path},
            {"x", point.x},
            {"y", point.y},
            {"rect", ToList(rect)}};
}

struct TextFaults {
    bool covered = false;
    bool cut = false;
    bool offScreen = false;
};

ValueMap DescribeText(const std::string& path, const std::string& text, const Rect& rect,
                      const TextFaults& faults) {
    ValueMap entry = DescribePlace(path, rect.Center(), rect);
    entry["text"] = text;
    entry["covered"] = faults.covered;
    entry["cut"] = faults.cut;
    entry["offScreen"] = faults.offScreen;
    return entry;
}

Rect GetInkRect(const Text& text) {
    Vector2 min(Math::Infinity, Math::Infinity);
    Vector2 max = -min;
    for (const TextLine& line : text.GetLayout().lines) {
        min = Vector2::Min(min, line.box.Min());
        max = Vector2::Max(max, line.box.Max());
    }
    return ScreenPoints::GetScreenRect(text.GetObject(), Rect::FromMinMax(min, max));
}

/// Where the masks above an object let it show, on the screen; none without a mask.
std::optional<Rect> FindMaskWindow(const SceneObject& object) {
    std::optional<Rect> window;
    const auto narrow = [&window](const Rect& rect) {
        window = window ? window->Intersection(rect) : rect;
    };
    for (Ref<SceneObject> above = object.GetParent(); above; above = above->GetParent()) {
        if (const Ref<RectMask> mask = above->GetComponent<RectMask>(); mask && mask->IsRunning())
            narrow(ScreenPoints::GetScreenRect(above, mask->GetWindow()));
        const Ref<Mask> shape = above->GetComponent<Mask>();
        if (shape && shape->IsRunning() && !shape->IsInverted() && above->GetRect())
            narrow(ScreenPoints::GetScreenRect(above->GetRect()));
        // The masks above a canvas of its own order do not reach into it.
        if (const Ref<Canvas> canvas = above->GetComponent<Canvas>();
            canvas && (canvas->IsRootCanvas() || canvas->OverridesSorting()))
            break;
    }
    return window;
}

/// Whether a text stands partly out of its mask's window along one axis only, though it would fit
/// inside it there: it is on its way through, as a ticker's line runs across its bar, rather than
/// cut off. A text that the window cuts across, or that is longer than the window, is cut.
bool RunsThrough(const Rect& ink, const Rect& window) {
    const Vector2 lost = ink.Size() - window.Intersection(ink).Size();
    const bool outAlongX = lost.x > SlackPixels;
    if (outAlongX == (lost.y > SlackPixels))
        return false;
    return outAlongX ? ink.width <= window.width + SlackPixels
                     : ink.height <= window.height + SlackPixels;
}

/// Whether an opaque box that stops the pointer, among those drawn later, lies over a point.
bool IsCovered(Vector2 point, std::span<const ShownGraphic> inFront) {
    return std::ranges::any_of(inFront, [point](const ShownGraphic& shown) {
        const Ref<Image> image = shown.graphic.As<Image>();
        if (!image || !shown.screenRect.Contains(point) || !image->TakesPointer())
            return false;
        const CanvasGroup::Effect effect = CanvasGroup::GetEffectOn(image->GetObject());
        return !image->GetSprite() && !image->GetStyle().hollow && effect.takesPointer &&
               image->GetAlpha() * effect.alpha >= Opaque;
    });
}

ValueList SurveyTexts() {
    ValueList texts;
    const std::vector<ShownGraphic> shown = Canvas::GetShownGraphics();
    for (auto entry = shown.begin(); entry != shown.end(); ++entry) {
        const Ref<Text> text = entry->graphic.As<Text>();
        if (!text || Strings::IsBlank(text->GetPlainText()))
            continue;
        const Rect ink = GetInkRect(*text);
        const Ref<Canvas> canvas = text->GetCanvas();
        // These show a part of their text by design.
        const bool isTyped = text->GetComponentInParent<InputField>() && !text->IsRich();
        const bool moves = isTyped || text->GetComponentInParent<ScrollView>() || !canvas ||
                           canvas->GetMode() == CanvasMode::World;
        const Rect seen = ink.Intersection(entry->screenRect);
        const Rect place = seen.width > 0 && seen.height > 0 ? seen : ink;
        const std::optional<Rect> window =
            moves ? std::nullopt : FindMaskWindow(*text->GetObject());
        // Such a text is judged by what its window lets through, and must still fit its own box.
        const bool runsThrough = window && RunsThrough(ink, *window);
        const Rect letThrough = runsThrough ? ink.Intersection(*window) : ink;
        const Rect box = runsThrough
                             ? ScreenPoints::GetScreenRect(text->GetObject(), text->GetLocalRect())
                             : entry->screenRect;
        const bool offScreen = !moves && !Holds(GetScreen(), letThrough);
        const bool masked = !moves && !offScreen && !Holds(box, ink);
        texts.push_back(
            DescribeText(text->GetObject()->GetPath(), text->GetPlainText(), place,
                         {.covered = IsCovered(place.Center(), {entry + 1, shown.end()}),
                          .cut = masked || (text->IsOverflowing() && !isTyped),
                          .offScreen = offScreen}));
    }
    return texts;
}

bool Receives(Ref<SceneObject> object, Ref<SceneObject> hit) {
    const Pointers::Receivers receivers = Pointers::FindReceivers(hit);
    return object == receivers.press || object == receivers.click || object == receivers.drag;
}

Ref<SceneObject> FindFront(Vector2 point) {
    if (!GetScreen().Contains(point) || GuiPass::Covers(point))
        return {};
    const std::vector<PointerHit> hits = Pointers::HitTest(point);
    return hits.empty() ? nullptr : hits[0].object;
}

/// A point at which a tap really reaches the object.
std::optional<Vector2> FindTapPoint(Ref<SceneObject> object, Vector2 middle, const Rect& rect) {
    std::vector<Vector2> spots{middle};
    for (const Vector2 share : OtherSpots)
        spots.push_back(rect.Min() + Vector2::Scale(rect.Size(), share));
    for (const Ref<SceneObject>& child : object->GetChildren()) {
        if (const std::optional<Vector2> spot = FindOnScreen(*child); spot && child->IsActive())
            spots.push_back(*spot);
    }
    const auto found = std::ranges::find_if(
        spots, [&](Vector2 spot) { return Receives(object, FindFront(spot)); });
    return found == spots.end() ? std::nullopt : std::optional(*found);
}

/// The window of a scroll view, if a drag there would bring a point into it.
std::optional<Rect> FindScrollArea(Ref<SceneObject> object, Vector2 point) {
    std::vector<Ref<ScrollView>> views = object->GetComponentsInParent<ScrollView>();
    for (const Ref<ScrollView>& view : views | std::views::reverse) {
        const Rect area =
            ScreenPoints::GetScreenRect(view->GetViewport()).Intersection(GetScreen());
        const Ref<SceneObject> front = FindFront(area.Center());
        if (!area.Contains(point) && front && front->IsUnder(view->GetObject()))
            return area;
    }
    return std::nullopt;
}

bool IsHidden(Ref<SceneObject> object) {
    return CanvasGroup::GetEffectOn(object).alpha <= 0 ||
           !std::ranges::all_of(object->GetComponentsInParent<Canvas>(), &Canvas::IsRunning);
}

ValueList GetLabels(Ref<SceneObject> object) {
    if (const Ref<InputField> field = object->GetComponent<InputField>()) {
        const Ref<Text> placeholder = field->GetPlaceholder();
        return placeholder ? ValueList{placeholder->GetPlainText()} : ValueList();
    }
    ValueList labels;
    for (const Ref<Text>& text : object->GetComponentsInChildren<Text>()) {
        const Pointers::Receivers receivers = Pointers::FindReceivers(text->GetObject());
        const bool isOwn = receivers.click ? receivers.click == object : receivers.press == object;
        const bool isPiece = receivers.drag == object && !receivers.click && !receivers.press &&
                             !object->GetComponent<ScrollView>();
        if ((isOwn || isPiece) && text->IsRunning() && !Strings::IsBlank(text->GetPlainText()))
            labels.push_back(text->GetPlainText());
    }
    return labels;
}

/// The kind of control, and what it is set to.
std::pair<std::string, Value> Classify(const SceneObject& object) {
    if (const Ref<InputField> field = object.GetComponent<InputField>())
        return {"field", field->GetLabel() ? field->GetLabel()->GetText() : ""};
    if (const Ref<Dropdown> dropdown = object.GetComponent<Dropdown>())
        return {"dropdown", dropdown->GetChosenText()};
    if (const Ref<Toggle> toggle = object.GetComponent<Toggle>())
        return {"toggle", toggle->IsOn()};
    if (const Ref<TrackWidget> slider = object.GetComponent<TrackWidget>())
        return {"slider", slider->GetValue()};
    if (object.GetComponent<ScrollView>())
        return {"scroll", {}};
    return {object.GetComponent<Button>() ? "button" : "area", {}};
}

std::optional<ValueMap> DescribeTarget(Ref<SceneObject> object) {
    const std::optional<Vector2> middle = FindOnScreen(*object);
    if (!middle || IsHidden(object))
        return std::nullopt;
    const Rect rect =
        object->GetRect() ? ScreenPoints::GetScreenRect(object->GetRect()) : Rect(*middle, {});
    const std::optional<Vector2> point = FindTapPoint(object, *middle, rect);
    const std::optional<Rect> scrollArea = point ? std::nullopt : FindScrollArea(object, *middle);
    if (!point && !scrollArea && !GetScreen().Contains(*middle))
        return std::nullopt;

    const Ref<Widget> widget = object->GetComponent<Widget>();
    const Ref<SceneObject> cover = point || scrollArea ? nullptr : FindFront(*middle);
    ValueMap entry = DescribePlace(object->GetPath(), point.value_or(*middle), rect);
    const auto [kind, value] = Classify(*object);
    entry["kind"] = kind;
    entry["value"] = value;
    entry["labels"] = GetLabels(object);
    entry["enabled"] = Pointers::IsEnabled() && (!widget || widget->IsUsable());
    entry["hittable"] = point.has_value();
    entry["behind"] = cover ? Value(cover->GetPath()) : Value();
    entry["scrollArea"] = scrollArea ? Value(ToList(*scrollArea)) : Value();
    return entry;
}

void AddTargetsUnder(const SceneObject& parent, ValueList& targets) {
    for (const Ref<SceneObject>& object : parent.GetChildren()) {
        if (!object->IsActive() || object->IsDoomed())
            continue;
        if (Pointers::IsReceiver(*object)) {
            if (std::optional<ValueMap> target = DescribeTarget(object))
                targets.push_back(std::move(*target));
        }
        AddTargetsUnder(*object, targets);
    }
}

void AddGuiItems(ValueList& texts, ValueList& targets) {
    using Kind = GuiPass::Item::Kind;
    for (const GuiPass::Item& item : GuiPass::GetItems()) {
        const bool isField = item.kind == Kind::Field;
        const std::string path = isField ? "Gui/Gui Field" : "Gui/Gui Item";
        if (!item.text.empty())
            texts.push_back(DescribeText(path, item.text, item.rect, {}));
        if (!isField && item.kind != Kind::Button)
            continue;
        ValueMap entry = DescribePlace(path, item.rect.Center(), item.rect);
        entry["kind"] = isField ? "field" : "button";
        entry["value"] = isField ? Value(item.text) : Value();
        entry["labels"] = isField ? ValueList() : ValueList{item.text};
        entry["enabled"] = item.enabled;
        entry["hittable"] = true;
        entry["behind"] = Value();
        entry["scrollArea"] = Value();
        targets.push_back(std::move(entry));
    }
}

}

ValueMap SurveyScreen() {
    Canvas::UpdateAll();
    ValueList texts = SurveyTexts();
    ValueList targets;
    for (const Ref<Scene>& scene : Scenes::GetLoadedAndKept())
        AddTargetsUnder(scene->GetHolder(), targets);
    AddGuiItems(texts, targets);
    return {{"size", ValueList{Screen::GetWidth(), Screen::GetHeight()}},
            {"texts", std::move(texts)},
            {"targets", std::move(targets)}};
}

}
