// The test bot's task for the islands. Only content names it.

#include "engine/render/camera.h"
#include "engine/ui/canvas/screen_points.h"
#include "engine/ui/widgets/button.h"
#include "ui/developer/test_bot/test_bot.h"
#include "world/player/island_player.h"

namespace World {
namespace {

// A button without a rect is skipped, as there is no area to test the pixel against.
bool IsOverAButton(Vector2 pixel) {
    return std::ranges::any_of(FindComponents<Button>(), [&](const Ref<Button>& button) {
        return button->GetRect() && ScreenPoints::IsInside(button->GetRect(), pixel);
    });
}

}

/// Points at a free spot of the screen. Without a player it leaves the draw until there is one.
class AutoTest_Courtyard : public Ui::AutoTestTask {
    static constexpr float SearchSeconds = 1;

    Routine DoTestTask(Ref<Ui::TestBot> testBot) override {
        // The weight drops to 0 on each run and comes back when `FindPlayer` meets a local player,
        // so a scene without one keeps the task out of the draw.
        TaskWeight = 0;
        // Started on the bot and not awaited, so the search can go on after this run has ended.
        testBot->StartRoutine(FindPlayer());
        const Ref<Camera> camera = Camera::Main();
        if (!camera)
            co_return;
        const Rect view = camera->GetPixelRect();
        const Vector2 pixel(float(Random::Range(0, int(view.width))),
                            float(Random::Range(0, int(view.height))));
        // A pixel over a button is given up, not drawn again; the next run tries another.
        if (m_player && !IsOverAButton(pixel))
            co_await testBot->MoveCursorToPosition(pixel);
    }

    Routine FindPlayer() {
        for (;;) {
            for (const Ref<IslandPlayer>& player : FindComponents<IslandPlayer>()) {
                // The players of others are passed over, since they say nothing about whether this
                // client has one.
                if (player->IsLocallyOwned()) {
                    m_player = player;
                    TaskWeight = m_weightInScenesWithPlayer;
                    co_return;
                }
            }
            // Without this pause the endless loop would never give control back.
            co_await Seconds(SearchSeconds);
        }
    }

    int m_weightInScenesWithPlayer = 10;
    Ref<IslandPlayer> m_player;

    LUM_TYPE(AutoTest_Courtyard)
};

}

LUM_DESCRIBE(World::AutoTest_Courtyard, Ui::AutoTestTask, Fields(m_weightInScenesWithPlayer))
