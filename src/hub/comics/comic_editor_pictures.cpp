// The comic editor's pictures from the player's own files.

#include "engine/base/guid.h"
#include "engine/web/web.h"
#include "hub/comics/comic_creator.h"
#include "hub/comics/comic_editor.h"
#include "hub/progress/trophies/trophy_progress.h"

namespace Hub::ComicCreation {

namespace {

constexpr const char* FirstUploadProgress = "FIRST_IMAGE_UPLOAD";

/// Nearest-neighbour, so that a picture of any size fits within `side` on its longer side.
Picture ShrunkToFit(const Picture& source, int side) {
    const int width = source.GetWidth();
    const int height = source.GetHeight();
    if (width <= side && height <= side)
        return source;
    const float f = float(side) / float(std::max(width, height));
    // A picture of 4096 by 2048 with a side of 1024 gives f = 0.25, so 1024 by 512. For 4096 by 2
    // the height would round down to 0, so it is held at 1.
    const int newWidth = std::max(1, int(f * float(width)));
    const int newHeight = std::max(1, int(f * float(height)));
    Picture shrunk(newWidth, newHeight);
    const std::span<const Color32> from = source.GetPixels();
    const std::span<Color32> to = shrunk.GetPixels();
    for (int y = 0; y < newHeight; ++y) {
        // Multiplies before dividing, to keep the fraction. From 4096 down to 1024, column 1 reads
        // source column 4 and the last, 1023, reads 4092, so the index stays inside the source.
        for (int x = 0; x < newWidth; ++x)
            to[size_t(y) * newWidth + x] =
                from[size_t(y * height / newHeight) * width + x * width / newWidth];
    }
    return shrunk;
}

}

void ComicEditor::UploadImage() {
    Log::Info("Android Prompting for photo...");
    m_PhotoPicker = PicturePicker::Pick("Image", {this, &ComicEditor::OnPhotoPicked},
                                        {this, &ComicEditor::OnPhotoCancelled});
}

void ComicEditor::OnPhotoPicked(const std::filesystem::path& path) {
    Log::Info("Android photo success [{}].", path.string());
    m_PhotoPicker = nullptr;
    const std::string uri = Web::FileAddress(std::filesystem::absolute(path));
    Log::Info("Modified path to [{}].", uri);
    LoadImageFromFile(uri);
}

void ComicEditor::OnPhotoCancelled() {
    Log::Info("Android photo cancelled");
    m_PhotoPicker = nullptr;
}

void ComicEditor::LoadImageFromFile(std::string a_FilePath) {
    if (!a_FilePath.empty())
        StartRoutine(LoadImageRoutine(std::move(a_FilePath)));
}

// Takes the path by value, because the routine goes on after its caller has returned and a
// reference could dangle.
Routine ComicEditor::LoadImageRoutine(std::string path) {
    Log::Info("Loading image from file path [{}]...", path);
    if (m_ComicCreator)
        m_ComicCreator->ShowSpinner();
    // The player chose this file themselves, so it may be read from the disk.
    const WebCall call = Web::GetOwnFile(path);
    co_await call;
    const WebReply& reply = call.GetReply();
    // A failed read and bytes that do not decode both end as a null texture, so one branch handles
    // them and hides the spinner.
    const Ref<Texture> texture = reply.HasError() ? nullptr : Texture::Decode(reply.GetBytes());
    if (!texture) {
        Log::Error("[ComicEditor] Error loading image from disk: {}.",
                   reply.HasError() ? reply.error : "it is not a picture");
        if (m_ComicCreator)
            m_ComicCreator->HideSpinner();
        co_return;
    }
    AddCustomImage(texture);
    if (m_ComicCreator)
        m_ComicCreator->HideSpinner();
    TrophyProgress::Add(FirstUploadProgress);
}

void ComicEditor::AddCustomImage(Ref<Texture> texture) {
    const Ref<ComicAssetManager> catalogue = ComicAssetManager::Instance();
    if (!catalogue)
        return;
    if (texture->GetWidth() > MaxCustomImageSide || texture->GetHeight() > MaxCustomImageSide) {
        const Ref<Texture> shrunk =
            Texture::Create(ShrunkToFit(texture->GetPicture(), MaxCustomImageSide));
        // The full-size texture is no longer needed once its pixels have been copied into the
        // smaller one.
        Destroy(texture);
        texture = shrunk;
    }
    // The name becomes the key of the element, and removal looks for other users by that key, so
    // each upload needs a name of its own.
    const Ref<ComicAsset> asset =
        ComicAsset::Make("TempImage" + Guid::New().ToString(), ComicAssetType::CustomImage, this);
    // The result says whether a further picture may be added, not whether this one was taken, so
    // that is tested separately below.
    SetCanAddCustomImage(catalogue->AddCustomImage(asset, texture));
    // A refused picture would leave an element that shows nothing.
    if (!catalogue->CustomImages().contains(asset)) {
        Destroy(texture);
        return;
    }
    AddImage(asset);
}

}
