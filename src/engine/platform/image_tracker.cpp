/*
 * Imitates image tracking: a picture the player supplies is compared with a library, and a match
 * is shown on a board in the scene. ShowPicture and ClearView only change the board and note what
 * happened. OnFrame then turns that, and whether the camera sees the board, into added, updated
 * and removed events. The shown name is what the board displays now, while the tracked name is
 * what listeners were last told of.
 */
#include "engine/platform/image_tracker.h"

#include "engine/base/files.h"
#include "engine/engine.h"
#include "engine/platform/notice.h"
#include "engine/platform/picture_picker.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/graphics/image.h"

LUM_DESCRIBE_RECORD(Engine::ReferenceImage, Fields(Name, Picture))
LUM_DESCRIBE(Engine::ReferenceImageLibrary, Engine::DataAsset, Fields(m_Images))
LUM_DESCRIBE(Engine::ImageTracker, Engine::Behaviour,
             Fields(m_Library, m_Camera, m_Board, m_BoardPicture, m_RefusedText,
                    OnTrackedImagesChanged),
             Watched(m_ShownName, m_IsTracking), Methods(PickPicture, ClearView))
LUM_DESCRIBE_ENUM(Engine::ARAvailability, Checking, Unsupported, NeedsInstall, Installing,
                  Supported)

namespace Engine {

namespace {

/// Pictures are compared as small copies of this many pixels a side, which hides the grain of a
/// photograph or of JPEG.
constexpr int CompareSize = 24;
/// The largest mean difference of a channel, out of 255, at which two pictures are the same.
constexpr float MatchingDifference = 20;
/// How far the sides' proportions may differ.
constexpr float AspectTolerance = 0.08f;

// Width over height, with the height taken as at least 1 to avoid dividing by zero.
float Aspect(const Picture& picture) {
    return float(picture.GetWidth()) / float(std::max(1, picture.GetHeight()));
}

/// The mean difference of a channel, over the pixels of the two small copies.
float Difference(const Picture& a, const Picture& b) {
    // Both are squeezed to the same square, so pixels pair up whatever the original sizes. The
    // proportions are lost here, which is why Recognise compares them beforehand.
    const Picture small = a.Scaled(CompareSize, CompareSize);
    const Picture other = b.Scaled(CompareSize, CompareSize);
    const auto pixels = small.GetPixels();
    const auto otherPixels = other.GetPixels();
    double sum = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        // What is transparent counts as white, as paper is.
        const auto channel = [](Color32 pixel, uint8_t value) {
            // Alpha 0 gives 255 whatever the colour, and black at alpha 128 gives 127.
            return value * (pixel.a / 255.0) + 255 * (1 - pixel.a / 255.0);
        };
        sum +=
            std::abs(channel(pixels[i], pixels[i].r) - channel(otherPixels[i], otherPixels[i].r));
        sum +=
            std::abs(channel(pixels[i], pixels[i].g) - channel(otherPixels[i], otherPixels[i].g));
        sum +=
            std::abs(channel(pixels[i], pixels[i].b) - channel(otherPixels[i], otherPixels[i].b));
    }
    // Three channels for each pixel: black against white gives 255, equal pictures give 0.
    return float(sum / (3.0 * double(pixels.size())));
}

}

// Returns the name of the closest picture, or an empty one without a match. A difference of
// exactly 20 is too much, and of two equal candidates the earlier wins.
std::string ReferenceImageLibrary::Recognise(const Picture& picture) const {
    std::string best;
    float bestDifference = MatchingDifference;
    for (const ReferenceImage& image : m_Images) {
        if (!image.Picture)
            continue;
        const Picture reference = image.Picture->GetPicture();
        // A 4:3 reference against a 5:4 picture is off by 0.067 and passes; against a square it is
        // off by 0.33 and is skipped.
        if (std::abs(Aspect(reference) / Aspect(picture) - 1) > AspectTolerance)
            continue;
        const float difference = Difference(reference, picture);
        if (difference < bestDifference) {
            bestDifference = difference;
            best = image.Name;
        }
    }
    return best;
}

void ImageTracker::Install() {
    m_Availability = ARAvailability::Supported;
}

void ImageTracker::PickPicture() {
    PicturePicker::Pick("Show the scanner a picture", {this, &ImageTracker::OnPicked}, {});
}

void ImageTracker::OnPicked(const std::filesystem::path& file) {
    ShowPictureFile(file);
}

std::string ImageTracker::ShowPictureFile(const std::filesystem::path& file) {
    const std::optional<Picture> picture =
        Picture::Decode(Files::ReadBytes(file).value_or(Bytes()));
    if (!picture) {
        Log::Warning("[ImageTracker] Cannot read the picture {}", file.string());
        Notice::Show(m_RefusedText);
        return "";
    }
    return ShowPicture(*picture);
}

std::string ImageTracker::ShowPicture(const Picture& picture) {
    const std::string name = m_Library ? m_Library->Recognise(picture) : "";
    // A refused picture leaves the board and the earlier picture as they were.
    if (name.empty()) {
        Notice::Show(m_RefusedText);
        return "";
    }
    // Comes before the new name is set, because it erases the name and marks the earlier image as
    // removed.
    ClearView();
    m_ShownName = name;
    if (m_ShownTexture)
        Destroy(m_ShownTexture);
    m_ShownTexture = Texture::Create(picture);
    m_BoardPicture->SetTexture(m_ShownTexture);
    m_Board->SetActive(true);
    return name;
}

void ImageTracker::ClearView() {
    m_Board->SetActive(false);
    // Remembers the removal until the next frame. Without it, a swap between two frames would look
    // like an update of the same image.
    if (m_IsTracking)
        m_WasRemoved = true;
    m_ShownName.clear();
}

// Tests only the board's position, not its edges: it must lie in front of the camera and within 0
// to 1 both ways.
bool ImageTracker::IsBoardInView() const {
    const Vector3 point = m_Camera->WorldToViewportPoint(m_Board->GetPosition());
    return point.z > 0 && point.x >= 0 && point.x <= 1 && point.y >= 0 && point.y <= 1;
}

void ImageTracker::OnDestroy() {
    if (m_ShownTexture)
        Destroy(m_ShownTexture);
}

void ImageTracker::OnFrame() {
    TrackedImagesChanged changes;
    const bool isSeen = !m_ShownName.empty() && m_Board->IsActive() && IsBoardInView();
    if (m_WasRemoved || (m_IsTracking && !isSeen)) {
        // Uses the tracked name, as the shown one may be empty or belong to the next picture by
        // now.
        changes.removed.push_back({m_TrackedName, m_Board->GetPosition(), m_Board->GetRotation()});
        // Reset before the check below, so that after a swap one event carries the old image as
        // removed and the new one as added.
        m_IsTracking = m_WasRemoved = false;
    }
    if (isSeen) {
        const TrackedImage image{m_ShownName, m_Board->GetPosition(), m_Board->GetRotation()};
        (m_IsTracking ? changes.updated : changes.added).push_back(image);
        m_IsTracking = true;
        m_TrackedName = m_ShownName;
    }
    if (!changes.added.empty() || !changes.updated.empty() || !changes.removed.empty())
        OnTrackedImagesChanged(changes);
}

}
