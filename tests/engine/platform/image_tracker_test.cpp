/*
 * Checks how the image tracker recognises a picture shown to it and reports it to listeners. The
 * fixture makes a library of two pictures and a scene with a camera, a board and the tracker, then
 * notes each change it hears of as a word or two. Showing a picture only names it; the events come
 * with the frames that follow, as long as the camera has the board in view.
 */
#include "engine/platform/image_tracker.h"
#include "engine/render/picture/picture.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr std::string_view Circle =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="160"><rect width="120" height="160" fill="#FFF8E7"/><circle cx="60" cy="70" r="40" fill="#E5484D"/></svg>)";
constexpr std::string_view Stripes =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="160"><rect width="120" height="160" fill="#3FB6D9"/><rect y="40" width="120" height="30" fill="#FFC933"/><rect y="110" width="120" height="30" fill="#FFC933"/></svg>)";
// Of the same size as the other two but not in the library, so it has to be refused by its
// colours.
constexpr std::string_view Grass =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="160"><rect width="120" height="160" fill="#7BCB5C"/></svg>)";

class Tracker : public EngineTest {
protected:
    Tracker() {
        AddContent("pictures/circle.svg", Circle);
        AddContent("pictures/stripes.svg", Stripes);
        AddContent("pictures/library.asset.yaml",
                   "class: ReferenceImageLibrary\n"
                   "images: [{Name: circle, Picture: pictures/circle}, {Name: stripes, Picture: "
                   "pictures/stripes}]\n");
        // The camera stands 1 m up and 1 m back and looks down at 45 degrees, straight at the
        // origin where the board lies. The sheet of 120 by 160 is scaled to 0.12 by 0.16 m. The
        // board is inactive until a picture is shown.
        const Ref<SceneObject> view = Spawn(R"(
name: View
children:
  - {name: Camera, position: [0, 1, -1], rotation: [45, 0, 0], components: {Camera: {}}}
  - name: Board
    active: false
    children:
      - {name: Sheet, rect: {size: [120, 160]}, scale: 0.001, components: {Canvas: {mode: World}, RawImage: {}}}
  - name: Tracker
    components:
      ImageTracker: {library: pictures/library, camera: ../Camera, board: ../Board, boardPicture: ../Board/Sheet}
)");
        m_Tracker = view->GetComponentInChildren<ImageTracker>(Search::WithInactive);
        // Added and removed pictures are noted one by one, updates once for each event, however
        // many pictures it holds.
        m_Tracker->OnTrackedImagesChanged.Add(Forever, [this](const TrackedImagesChanged& change) {
            for (const TrackedImage& image : change.added)
                m_Heard.push_back("added " + image.name);
            if (!change.updated.empty())
                m_Heard.push_back("updated");
            for (const TrackedImage& image : change.removed)
                m_Heard.push_back("removed " + image.name);
        });
    }

    static Picture Svg(std::string_view text, float scale = 1) {
        return *Picture::FromSvg(text, scale);
    }

    Ref<ImageTracker> m_Tracker;
    std::vector<std::string> m_Heard;
};

TEST_F(Tracker, APictureIsKnownByItsPixelsWhateverItsSize) {
    // The picture is shown at 300 by 400, and the next one at 60 by 80 after strong JPEG
    // compression; both differ from the library's pixels and still have to match.
    EXPECT_EQ(m_Tracker->ShowPicture(Svg(Circle, 2.5f)), "circle");
    EXPECT_EQ(m_Tracker->ShowPicture(*Picture::Decode(Svg(Stripes, 0.5f).EncodeJpeg(30))),
              "stripes");
    EXPECT_EQ(m_Tracker->ShowPicture(Svg(Grass)), "");
    // The crop is twice as wide as high, while the library's pictures are 3 to 4.
    EXPECT_EQ(m_Tracker->ShowPicture(Svg(Circle).Cropped(0, 0, 120, 60)), "") << "another shape";
    EXPECT_EQ(m_Tracker->GetShownName(), "stripes") << "a refused picture leaves the last one";
}

TEST_F(Tracker, ASeenPictureIsAddedThenUpdatedUntilItIsPutAway) {
    // Three frames give one added and two updates. After the view is cleared, two frames give a
    // single removed, so the second of them is silent.
    m_Tracker->ShowPicture(Svg(Circle));
    RunFrames(3);
    m_Tracker->ClearView();
    RunFrames(2);
    EXPECT_THAT(m_Heard, ElementsAre("added circle", "updated", "updated", "removed circle"));
}

TEST_F(Tracker, APictureOutOfTheCameraIsNotSeen) {
    m_Tracker->ShowPicture(Svg(Circle));
    // The camera now looks up, away from the board. The picture is still shown, yet no event may
    // come, not even an added.
    FindObject("Camera")->SetEulerAngles({-45, 0, 0});
    RunFrames(2);
    EXPECT_THAT(m_Heard, IsEmpty());
}

}
