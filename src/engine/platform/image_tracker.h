#pragma once

#include "engine/content/asset.h"
#include "engine/object/event.h"
#include "engine/scene/behaviour.h"

#include <filesystem>

namespace Engine {

class Camera;
class Picture;
class RawImage;
class Texture;

/// Whether the device can track pictures, as its augmented reality service reports.
enum class ARAvailability { Checking, Unsupported, NeedsInstall, Installing, Supported };

/// A picture that the tracker knows, by name.
struct ReferenceImage {
    std::string Name;
    Ref<Texture> Picture;

    LUM_RECORD(ReferenceImage)
};

/// The tracker's library of pictures.
class ReferenceImageLibrary : public DataAsset {
public:
    const std::vector<ReferenceImage>& GetImages() const { return m_Images; }
    /// The name of the library's picture that `picture` shows, or empty when it shows none.
    std::string Recognise(const Picture& picture) const;

private:
    std::vector<ReferenceImage> m_Images;

    LUM_TYPE(ReferenceImageLibrary)
};

/// A known picture where the tracker sees it.
struct TrackedImage {
    std::string name;
    Vector3 position;
    Quaternion rotation;
};

struct TrackedImagesChanged {
    std::vector<TrackedImage> added, updated, removed;
};

/// Finds the pictures of its library in what the camera sees. On a desktop the view is simulated:
/// the player picks a picture file, which is recognised by its pixels and laid on the board in
/// front of the camera; it is seen while the board is in the camera's view. A picture that the
/// library does not hold is refused.
class ImageTracker : public Behaviour {
public:
    /// Once in each frame in which something changed; a seen picture is updated every frame.
    Event<const TrackedImagesChanged&> OnTrackedImagesChanged;

    static ARAvailability GetAvailability() { return m_Availability; }
    /// The desktop has nothing to install, so this only reports the service ready.
    static void Install();
    /// For trying the other answers of a phone's service.
    static void SetAvailability(ARAvailability availability) { m_Availability = availability; }

    /// Opens the picture picker.
    void PickPicture();
    /// Lays the picture on the board when the library knows it; gives its name, or empty.
    std::string ShowPicture(const Picture& picture);
    std::string ShowPictureFile(const std::filesystem::path& file);
    /// Takes the picture off the board.
    void ClearView();

    const std::string& GetShownName() const { return m_ShownName; }

private:
    void OnFrame() override;
    void OnDestroy() override;
    void OnPicked(const std::filesystem::path& file);
    bool IsBoardInView() const;

    Ref<ReferenceImageLibrary> m_Library;
    Ref<Camera> m_Camera;
    /// Where a picked picture lies, and what shows it.
    Ref<SceneObject> m_Board;
    Ref<RawImage> m_BoardPicture;
    std::string m_RefusedText = "The scanner does not know that picture. Try a page of a book!";

    std::string m_ShownName;
    /// The picture that was last reported, which may have left the board since.
    std::string m_TrackedName;
    Ref<Texture> m_ShownTexture;
    bool m_IsTracking = false;
    bool m_WasRemoved = false;

    static inline ARAvailability m_Availability = ARAvailability::Supported;

    LUM_TYPE(ImageTracker)
};

}
