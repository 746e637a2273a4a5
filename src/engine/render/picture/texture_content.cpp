/*
 * Supplies pixels from one of two sources: a loader that can be run again, or a device target that
 * has been drawn into. Setting new content goes through Reset, which drops both. The target is
 * made only when something first asks to draw, and from then on GetPicture and GetImage read it
 * and ignore the loader.
 */
#include "engine/render/picture/texture_content.h"

#include "engine/object/action.h"

namespace Engine {

void TextureContent::Reset(int width, int height) {
    m_Width = width;
    m_Height = height;
    m_Load = nullptr;
    m_IsUploaded = false;
    m_Target.reset();
}

void TextureContent::SetSampling(const Gpu::Sampling& sampling) {
    m_Sampling = sampling;
    m_IsUploaded = false;
}

void TextureContent::SetPicture(Picture picture) {
    Reset(picture.GetWidth(), picture.GetHeight());
    // Returns a copy on each call, so the pixels can be uploaded again after FreeDeviceCopy.
    m_Load = [picture = std::move(picture)] { return picture; };
}

void TextureContent::SetLoader(int width, int height, std::function<Picture()> load) {
    Reset(width, height);
    m_Load = std::move(load);
}

void TextureContent::SetDrawable(int width, int height) {
    if (width < 1 || height < 1)
        throw std::invalid_argument(fmt::format("A texture cannot be {} x {}", width, height));
    Reset(width, height);
}

Picture TextureContent::GetPicture() {
    if (m_Target)
        return m_Target->Read();
    std::optional<Picture> picture;
    // If the loader throws, `picture` stays empty and a new Picture of the declared size stands
    // in.
    if (m_Load)
        Guarded([&] { picture = m_Load(); });
    return picture ? std::move(*picture) : Picture(m_Width, m_Height);
}

const Gpu::Image& TextureContent::GetImage() {
    if (m_Target)
        return m_Target->GetImage();
    if (!m_Load || m_Width == 0 || m_Height == 0)
        return Gpu::Image::Clear();
    // The flag is set before loading, so a failing loader is not run again at each draw.
    if (!std::exchange(m_IsUploaded, true))
        m_Image.Upload(GetPicture(), m_Sampling);
    return m_Image;
}

void TextureContent::FreeDeviceCopy() {
    // Drawn pixels exist only in the target; no loader could bring them back.
    if (m_Target)
        return;
    m_Image.Free();
    m_IsUploaded = false;
}

const Gpu::Target& TextureContent::GetTarget() {
    if (!m_Target)
        m_Target =
            std::make_unique<Gpu::Target>(m_Width, m_Height, Gpu::Target::Kind::Plain, m_Sampling);
    // Needed for an existing target too: GetCopyTarget may have made it without depth, or
    // FreeDepth removed it.
    m_Target->AddDepth();
    return *m_Target;
}

void TextureContent::UpdateMipmaps() {
    if (m_Target)
        m_Target->UpdateMipmaps();
}

void TextureContent::FreeDepth() {
    if (m_Target)
        m_Target->RemoveDepth();
}

const Gpu::Target& TextureContent::GetCopyTarget() {
    if (!m_Target)
        m_Target = std::make_unique<Gpu::Target>(m_Width, m_Height, Gpu::Target::Kind::ColorOnly,
                                                 m_Sampling);
    return *m_Target;
}

}
