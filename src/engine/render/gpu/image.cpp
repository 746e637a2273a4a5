/*
 * Manages textures and the framebuffers that draw into them. Images are edited on a texture unit
 * of their own, and pictures are flipped and premultiplied on the way in, which reading a target
 * undoes on the way out. A target owns an image or a multisampled colour buffer, plus depth and
 * stencil where its kind has them. One file-wide pointer follows the selected target, and scopes
 * use it to put the previous target and viewport back, so they must end in the reverse order of
 * their making.
 */
#include "engine/render/gpu/image.h"

#include <epoxy/gl.h>

namespace Engine::Gpu {

namespace {

constexpr int MultisampleCount = 4;
/// Changing an image must not disturb the ones that are bound for a draw.
constexpr int EditingUnit = 15;

// Not owned. Null stands for the window.
const Target* selectedTarget = nullptr;

void SetParameter(GLenum parameter, GLint value) {
    glTexParameteri(GL_TEXTURE_2D, parameter, value);
}

// Works on the texture bound to the active unit, so Bind has to come first. With mipmaps,
// shrinking reads the nearest level smoothly even when isSmooth is false; that flag then governs
// magnifying alone.
void ApplySampling(const Sampling& sampling) {
    const GLint filter = sampling.isSmooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    SetParameter(GL_TEXTURE_MAG_FILTER, filter);
    SetParameter(GL_TEXTURE_MIN_FILTER, sampling.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    SetParameter(GL_TEXTURE_WRAP_S, wrap);
    SetParameter(GL_TEXTURE_WRAP_T, wrap);
}

const Image& OnePixel(Image& image, Color32 color) {
    // A width of 0 marks an image that has not been uploaded yet.
    if (image.GetWidth() == 0)
        image.Upload(Picture(1, 1, color), {.isSmooth = false});
    return image;
}

// Attaches to the framebuffer that is bound, so the target must be selected. With 0 samples the
// storage is an ordinary single-sampled one.
void AttachBuffer(GLuint buffer, GLenum attachment, GLenum format, int samples, int width,
                  int height) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}

Image::~Image() {
    Free();
}

void Image::Allocate(int width, int height, Format format, const Sampling& sampling) {
    // Checked before anything changes, so a refused size leaves the old texture usable.
    if (width < 1 || height < 1 || std::max(width, height) > MaxTextureSize())
        throw std::runtime_error(fmt::format("A texture cannot be {} x {}", width, height));
    // Storage from glTexStorage2D cannot be resized, so a change needs a new texture. Deleting the
    // name 0 does nothing.
    glDeleteTextures(1, &m_Name);
    glGenTextures(1, &m_Name);
    m_Width = width;
    m_Height = height;
    m_Format = format;
    m_Sampling = sampling;

    // In the order of Image::Format, whose value is the index.
    constexpr GLenum Formats[] = {GL_RGBA8, GL_R8, GL_DEPTH_COMPONENT16};
    // Counts the levels down to one pixel: 300 x 200 gives bit_width(300) = 9, for widths of 300,
    // 150, 75, 37, 18, 9, 4, 2 and 1.
    const int levels =
        sampling.hasMipmaps ? std::bit_width(static_cast<unsigned>(std::max(width, height))) : 1;
    Bind(EditingUnit);
    glTexStorage2D(GL_TEXTURE_2D, levels, Formats[static_cast<int>(format)], width, height);
    ApplySampling(sampling);
    if (format == Format::Coverage) {
        // The one stored channel is read for all four, so a coverage of 128 samples as white at
        // about half opacity, already premultiplied.
        for (GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            SetParameter(channel, GL_RED);
    } else if (format == Format::Depth) {
        SetParameter(GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    }
}

void Image::Upload(const Picture& picture, const Sampling& sampling) {
    // The texture is kept when size, sampling and format all match, and then only its pixels are
    // replaced.
    if (picture.GetWidth() != m_Width || picture.GetHeight() != m_Height ||
        sampling != m_Sampling || m_Format != Format::Rgba || !m_Name)
        Allocate(picture.GetWidth(), picture.GetHeight(), Format::Rgba, sampling);
    Picture stored = picture;
    stored.FlipVertically();
    stored.Premultiply();
    Write({0, 0, m_Width, m_Height}, stored.GetBytes());
}

void Image::Write(const PixelRect& area, std::span<const uint8_t> bytes) {
    const bool isCoverage = m_Format == Format::Coverage;
    if (bytes.size() < static_cast<size_t>(area.width) * area.height * (isCoverage ? 1 : 4))
        throw std::invalid_argument("Too few pixels for the area of the texture");
    Bind(EditingUnit);
    // By default GL expects rows padded to 4 bytes, which would skew a coverage area 3 pixels
    // wide, whose rows are 3 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height,
                    isCoverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    // The whole chain is made again, however small the area, so many small writes to a mipmapped
    // image are costly.
    if (m_Sampling.hasMipmaps)
        MakeMipmaps();
}

void Image::Free() {
    if (m_Name && HasContext())
        glDeleteTextures(1, &m_Name);
    // Forgotten even when there is no context, so freeing twice is harmless and a later Upload
    // allocates anew.
    m_Name = 0;
    m_Width = m_Height = 0;
}

void Image::Bind(int textureUnit) const {
    glActiveTexture(GL_TEXTURE0 + textureUnit);
    glBindTexture(GL_TEXTURE_2D, m_Name);
}

const Image& Image::White() {
    static Image image;
    return OnePixel(image, Color32(255, 255, 255, 255));
}

const Image& Image::Clear() {
    static Image image;
    return OnePixel(image, Color32(0, 0, 0, 0));
}

Target::Target(int width, int height, Kind kind, const Sampling& sampling)
    : m_Width(width), m_Height(height), m_Kind(kind) {
    EnsureContext();
    // A multisampled target draws into a renderbuffer, so its image stays empty until the pixels
    // are resolved into another target. Depth images drop mipmaps because MakeMipmaps skips them,
    // and the smaller levels would stay unfilled.
    if (kind != Kind::Multisampled)
        m_Image.Allocate(width, height,
                         kind == Kind::DepthOnly ? Image::Format::Depth : Image::Format::Rgba,
                         {.isSmooth = sampling.isSmooth,
                          .repeats = sampling.repeats,
                          .hasMipmaps = sampling.hasMipmaps && kind != Kind::DepthOnly});
    glGenFramebuffers(1, &m_Frame);
    glGenRenderbuffers(2, m_Buffers);
    // The attachments, the check and the clears below act on the selected framebuffer. The
    // previous target returns when the constructor ends.
    const TargetScope scope(*this);

    const int samples = kind == Kind::Multisampled ? MultisampleCount : 0;
    if (kind == Kind::Multisampled)
        AttachBuffer(m_Buffers[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, width, height);
    else
        glFramebufferTexture2D(GL_FRAMEBUFFER,
                               kind == Kind::DepthOnly ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0,
                               GL_TEXTURE_2D, m_Image.m_Name, 0);
    if (kind == Kind::Plain || kind == Kind::Multisampled)
        AttachBuffer(m_Buffers[1], GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, samples, width,
                     height);
    CheckComplete();
    // New storage holds undefined pixels until it is cleared.
    ClearColor(Color(0, 0, 0, 0));
    ClearDepthAndStencil();
}

void Target::AddDepth() {
    if (HasDepth())
        return;
    const TargetScope scope(*this);
    AttachBuffer(m_Buffers[1], GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, 0, m_Width,
                 m_Height);
    CheckComplete();
    // Changed only after the check, so HasDepth stays false if that throws.
    m_Kind = Kind::Plain;
    ClearDepthAndStencil();
}

void Target::RemoveDepth() {
    if (m_Kind != Kind::Plain)
        return;
    const TargetScope scope(*this);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, 0);
    // A name whose storage was never given takes no memory, and `AddDepth` gives it again.
    glDeleteRenderbuffers(1, &m_Buffers[1]);
    glGenRenderbuffers(1, &m_Buffers[1]);
    m_Kind = Kind::ColorOnly;
}

void Target::UpdateMipmaps() const {
    if (m_Kind == Kind::Multisampled || !m_Image.m_Sampling.hasMipmaps)
        return;
    m_Image.MakeMipmaps();
}

void Target::CheckComplete() const {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("Cannot draw into {} x {} pixels", m_Width, m_Height));
}

Target::~Target() {
    // Keeps GetSelected from returning a dead pointer. GL likewise falls back to the window when
    // the bound framebuffer is deleted.
    if (selectedTarget == this)
        selectedTarget = nullptr;
    if (!HasContext())
        return;
    glDeleteFramebuffers(1, &m_Frame);
    glDeleteRenderbuffers(2, m_Buffers);
}

void Target::Select(const Target* target) {
    EnsureContext();
    selectedTarget = target;
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->m_Frame : 0);
}

const Target* Target::GetSelected() {
    return selectedTarget;
}

void Target::ResolveInto(const Target& other) const {
    const TargetScope scope(other);
    SetState({});
    // The scope bound the other target for both reading and drawing; this moves reading alone to
    // this one. The scope's end binds both again, but the state set above stays.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Frame);
    glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, m_Width, m_Height, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Picture Target::Read() const {
    const TargetScope scope(*this);
    Picture picture(m_Width, m_Height);
    // GL refuses to read pixels from a multisampled framebuffer, so such a target has to be
    // resolved first.
    glReadPixels(0, 0, m_Width, m_Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.GetPixels().data());
    picture.FlipVertically();
    picture.Unpremultiply();
    return picture;
}

TargetScope::TargetScope(const Target& target)
    : TargetScope(&target, {0, 0, target.GetWidth(), target.GetHeight()}) {}

TargetScope::TargetScope(const Target* target, const PixelRect& viewport) {
    // The members holding the previous target and viewport are initialised before this body runs,
    // so they hold what was set before.
    Target::Select(target);
    SetViewport(viewport);
}

TargetScope::~TargetScope() {
    Target::Select(m_PreviousTarget);
    SetViewport(m_PreviousViewport);
}

}
