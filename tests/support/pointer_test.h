#pragma once

#include "engine/input/input_feed.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/immediate/gui.h"
#include "engine/ui/text/text.h"
#include "support/engine_test.h"

/// The base of tests that work a screen by pointer and keys. Each verb runs the frames it needs.
class PointerTest : public EngineTest {
protected:
    /// Lets go of what the test held, so that the next test's first press is a press, and takes the
    /// GUI's listeners away, as they may point at the test's locals.
    void TearDown() override {
        Gui::OnPass.RemoveAll();
        EmptyTheScenes();
        InputFeed::ReleaseAll();
        InputFeed::LoseMouse();
        RunFrames();
        EngineTest::TearDown();
    }

    /// An overlay canvas with these children, written as a YAML list.
    static Ref<SceneObject> SpawnScreen(std::string_view children) {
        const Ref<SceneObject> screen = Spawn(
            fmt::format("name: Screen\ncomponents: {{Canvas: {{}}}}\nchildren:\n{}", children));
        RunFrames();
        return screen;
    }

    /// The middle of the active UI object of that name or path.
    static Vector2 At(std::string_view path) {
        return ScreenPoints::GetScreenRect(FindObject(path)->GetRect()).Center();
    }

    static void MoveTo(Vector2 point) {
        InputFeed::MoveMouse(point);
        RunFrames();
    }

    static void Press(Vector2 point) {
        InputFeed::MoveMouse(point);
        InputFeed::PressMouse();
        RunFrames();
    }

    static void Release() {
        InputFeed::ReleaseMouse();
        RunFrames();
    }

    static void Tap(Vector2 point) {
        Press(point);
        Release();
    }

    static void Tap(std::string_view path) { Tap(At(path)); }

    /// The label on screen with exactly these words, or none.
    static Ref<Text> FindShown(std::string_view words) {
        for (const ShownGraphic& shown : Canvas::GetShownGraphics()) {
            if (const auto text = shown.graphic.As<Text>(); text && text->GetText() == words)
                return text;
        }
        return {};
    }

    static void TapText(std::string_view words) {
        Tap(ScreenPoints::GetScreenRect(FindShown(words)->GetRect()).Center());
    }

    static void Type(std::string text) {
        InputFeed::Type(std::move(text));
        RunFrames();
    }

    /// One key, or several held together.
    template <std::same_as<Key>... Keys>
    static void Strike(Keys... keys) {
        (InputFeed::PressKey(keys), ...);
        RunFrames();
        (InputFeed::ReleaseKey(keys), ...);
        RunFrames();
    }
};
