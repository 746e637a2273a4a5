#include "engine/render/picture/picture.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphics/image.h"
#include "support/engine_test.h"

#include <algorithm>

namespace Brinkwell::MazeNavigation {
namespace {

class MapTest : public EngineTest {
protected:
    /// What a map piece of the maze's HUD draws of its monument.
    static std::optional<Picture> DrawingOf(std::string_view piece) {
        const Ref<SceneObject> object = Instantiate(
            Assets::Load<Template>(fmt::format("minigames/brinkwell/maze/hud/{}", piece)));
        const Ref<SceneObject> symbol =
            object->GetName() == "Symbol" ? object : object->FindChild("Symbol");
        const Ref<Image> image = symbol ? symbol->GetComponent<Image>() : nullptr;
        if (!image || !image->GetSprite())
            return std::nullopt;
        return image->GetSprite()->GetTexture()->GetPicture();
    }
};

TEST_F(MapTest, TheKeyDrawsEachMonumentAsTheMapDrawsIt) {
    for (const std::string_view monument : {"tornado", "halvard", "bear", "vessarin"}) {
        SCOPED_TRACE(monument);
        const std::optional<Picture> onTheMap = DrawingOf(fmt::format("symbol_{}", monument));
        ASSERT_TRUE(onTheMap);
        const std::optional<Picture> inTheKey = DrawingOf(fmt::format("legend_{}", monument));
        ASSERT_TRUE(inTheKey) << "the key draws no picture of the monument";
        EXPECT_TRUE(std::ranges::equal(inTheKey->GetPixels(), onTheMap->GetPixels()))
            << "a child finds on the map the monument that the key shows";
    }
}

}
}
