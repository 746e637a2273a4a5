#pragma once

#include "engine/render/gpu/image.h"

#include <functional>
#include <memory>

namespace Engine {

/// The pixels behind a texture. Sprites and materials share them, so they outlive the texture for
/// as long as anything shows them. Nothing is decoded or uploaded until it is needed.
class TextureContent {
public:
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    const Gpu::Sampling& GetSampling() const { return m_Sampling; }
    void SetSampling(const Gpu::Sampling& sampling);

    void SetPicture(Picture picture);
    /// `load` is called whenever the pixels are wanted; a fault in it is logged.
    void SetLoader(int width, int height, std::function<Picture()> load);
    /// Becomes a transparent area to draw into.
    void SetDrawable(int width, int height);

    Picture GetPicture();
    const Gpu::Image& GetImage();
    /// Lets the copy on the device go when the pixels can be had again, so that a picture that is
    /// seldom drawn takes no memory there; the next draw uploads it anew. Drawn pixels stay.
    void FreeDeviceCopy();
    bool IsOnDevice() const { return m_Target || m_Image.GetWidth() > 0; }
    /// Whether what was drawn into it keeps its depth and stencil.
    bool HasDepth() const { return m_Target && m_Target->HasDepth(); }
    /// For drawing a scene into, with depth and stencil.
    const Gpu::Target& GetTarget();
    /// For copying pictures into: it gains depth and stencil once a scene is drawn into it.
    const Gpu::Target& GetCopyTarget();
    /// Makes the smaller copies of what was drawn, when the sampling asks for them.
    void UpdateMipmaps();
    /// Keeps only the colour of what was drawn, until a scene is drawn into it again.
    void FreeDepth();

private:
    void Reset(int width, int height);

    int m_Width = 0;
    int m_Height = 0;
    Gpu::Sampling m_Sampling;
    std::function<Picture()> m_Load;
    bool m_IsUploaded = false;
    Gpu::Image m_Image;
    std::unique_ptr<Gpu::Target> m_Target;
};

}
