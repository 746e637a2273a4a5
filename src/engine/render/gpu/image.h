#pragma once

#include "engine/render/gpu/device.h"
#include "engine/render/picture/picture.h"

#include <span>

namespace Engine::Gpu {

struct Sampling {
    bool isSmooth = true;
    bool repeats = false;
    /// Keeps smaller copies, so that the image stays clean when it is shown small.
    bool hasMipmaps = false;

    bool operator==(const Sampling&) const = default;
};

/// A texture on the device. (0, 0) is its bottom left.
class Image {
public:
    /// `Coverage` has one byte a pixel and samples as premultiplied white: for glyphs.
    enum class Format { Rgba, Coverage, Depth };

    Image() = default;
    ~Image();
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    /// Replaces size and contents, upright: the picture's top row is at v = 1.
    void Upload(const Picture& picture, const Sampling& sampling = {});
    /// Replaces the size, leaving the contents undefined.
    void Allocate(int width, int height, Format format, const Sampling& sampling = {});
    /// Overwrites an area with tightly packed pixels as they stand: lowest v first, premultiplied.
    void Write(const PixelRect& area, std::span<const uint8_t> bytes);
    /// Gives the memory back; the size becomes 0 x 0.
    void Free();

    void Bind(int textureUnit) const;
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }

    /// One opaque white pixel, and one transparent one.
    static const Image& White();
    static const Image& Clear();

private:
    friend class Target;

    /// Draws each smaller copy from the one above it.
    void MakeMipmaps() const;

    unsigned m_Name = 0;
    int m_Width = 0;
    int m_Height = 0;
    Format m_Format = Format::Rgba;
    Sampling m_Sampling;
};

/// Something to draw into, with depth and stencil.
class Target {
public:
    /// `ColorOnly` is for copying pictures into: it is plain but for depth and stencil, which
    /// take as much memory again, until `AddDepth`.
    enum class Kind { Plain, Multisampled, DepthOnly, ColorOnly };

    /// Throws for a size that the device cannot hold. The mipmaps of `sampling` are made only by
    /// `UpdateMipmaps`, and a multisampled or depth-only target has none.
    Target(int width, int height, Kind kind = Kind::Plain, const Sampling& sampling = {});
    ~Target();
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    /// Later draws go to `target`, or to the window for none. The viewport is left as it was.
    static void Select(const Target* target);
    static const Target* GetSelected();

    /// Makes a `ColorOnly` target plain, keeping its pixels; the new depth and stencil are clear.
    void AddDepth();
    /// Makes a plain target `ColorOnly`, keeping its pixels and giving the depth and stencil back.
    void RemoveDepth();
    bool HasDepth() const { return m_Kind != Kind::ColorOnly; }

    /// Copies a multisampled target into a plain one of its size.
    void ResolveInto(const Target& other) const;
    /// Makes the image's smaller copies from what was drawn; nothing for an image without them.
    void UpdateMipmaps() const;
    Picture Read() const;

    /// What was drawn. A depth-only target's image is for a `sampler2DShadow`.
    const Image& GetImage() const { return m_Image; }
    int GetWidth() const { return m_Width; }
    int GetHeight() const { return m_Height; }
    Kind GetKind() const { return m_Kind; }

private:
    /// Of the selected target, which is this one.
    void CheckComplete() const;

    Image m_Image;
    unsigned m_Frame = 0;
    unsigned m_Buffers[2] = {};
    int m_Width;
    int m_Height;
    Kind m_Kind;
};

/// Selects a target and a viewport, and puts the previous ones back when it goes.
class TargetScope {
public:
    explicit TargetScope(const Target& target);
    TargetScope(const Target* target, const PixelRect& viewport);
    ~TargetScope();
    TargetScope(const TargetScope&) = delete;
    TargetScope& operator=(const TargetScope&) = delete;

private:
    const Target* m_PreviousTarget = Target::GetSelected();
    PixelRect m_PreviousViewport = GetViewport();
};

}
