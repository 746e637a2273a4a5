/*
 * Holds indexed triangle meshes in OpenGL buffers and draws them whole, in part or instanced. The
 * first full upload makes a vertex array that ties both buffers and the attribute layout together,
 * and later uploads and draws go through that array. Uploads note whether the device had room, and
 * a draw does nothing while either buffer lacks its data. Both kinds of draw add to one triangle
 * count for the whole file, which decides when a software rasteriser is flushed.
 */
#include "engine/render/gpu/geometry.h"

#include "engine/render/gpu/device.h"

#include <epoxy/gl.h>

#include <new>

namespace Engine::Gpu {

namespace {

/// A software rasteriser records a whole frame's triangles and shares out the pixels only when
/// asked to draw them. Handing it the work every so many triangles lets its threads fill pixels
/// while this one goes on recording the rest of the frame.
constexpr size_t TrianglesPerSoftwareFlush = 8000;

// Triangles recorded since the last flush, over all geometries. Between draws it stays below
// TrianglesPerSoftwareFlush, so the subtraction in TrianglesBeforeHandOn gives neither 0 nor a
// wrapped value.
size_t sinceSoftwareFlush = 0;

bool IsSoftware() {
    static const bool isSoftware = IsSoftwareDevice();
    return isSoftware;
}

/// How many more triangles a draw may record before the rasteriser is handed them.
size_t TrianglesBeforeHandOn() {
    // The division by 3 leaves room for the caller to multiply by 3 without overflow, so on
    // hardware a draw goes out in one part.
    return IsSoftware() ? TrianglesPerSoftwareFlush - sinceSoftwareFlush : SIZE_MAX / 3;
}

void HandOnWhenSoftware(size_t triangles) {
    if (!IsSoftware())
        return;
    sinceSoftwareFlush += triangles;
    if (sinceSoftwareFlush < TrianglesPerSoftwareFlush)
        return;
    sinceSoftwareFlush = 0;
    glFlush();
}

}

Geometry::~Geometry() {
    if (!m_Array || !HasContext())
        return;
    glDeleteVertexArrays(1, &m_Array);
    glDeleteBuffers(2, m_Buffers);
    if (m_InstanceBuffer)
        glDeleteBuffers(1, &m_InstanceBuffer);
}

void Geometry::Upload(std::span<const std::byte> vertices, size_t stride,
                      std::span<const Attribute> layout, std::span<const uint32_t> indices) {
    EnsureContext();
    // Only a hint to the driver: a mesh uploaded a second time is taken for one that keeps
    // changing.
    const GLenum usage = m_Array ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    if (!m_Array) {
        glGenVertexArrays(1, &m_Array);
        glGenBuffers(2, m_Buffers);
    }
    // The array comes first because it records the element buffer binding and the attribute
    // pointers that are set while it is bound.
    glBindVertexArray(m_Array);
    glBindBuffer(GL_ARRAY_BUFFER, m_Buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_Buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), usage);
    PointAttributes(layout, stride);
    m_IndexCount = indices.size();
    // Which of the two found no room is not told: neither is drawn.
    const bool isHeld = !ClearErrors();
    // After a failure here, replacing one buffer alone does not bring drawing back, as CanDraw
    // wants both flags.
    m_IsHeld = {isHeld, isHeld};
    if (!isHeld)
        throw std::bad_alloc();
}

void Geometry::PointAttributes(std::span<const Attribute> layout, size_t stride) {
    for (const Attribute& attribute : layout) {
        const bool isFloat = attribute.type == Attribute::Type::Float;
        glEnableVertexAttribArray(attribute.location);
        glVertexAttribPointer(attribute.location, attribute.components,
                              isFloat ? GL_FLOAT : GL_UNSIGNED_BYTE, !isFloat, stride,
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

void Geometry::UploadVertices(std::span<const std::byte> vertices) {
    Replace(GL_ARRAY_BUFFER, vertices);
}

void Geometry::UploadIndices(std::span<const uint32_t> indices) {
    Replace(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices));
    // Reached only when the new indices found room. After a throw the old count stays, but the
    // cleared flag stops draws.
    m_IndexCount = indices.size();
}

// With 6 indices held, 3 from index 3 pass and 6 from index 3 do not: a range past the end is
// dropped whole, not cut short.
bool Geometry::CanDraw(size_t firstIndex, size_t indexCount) const {
    return indexCount > 0 && firstIndex + indexCount <= m_IndexCount && m_IsHeld[0] && m_IsHeld[1];
}

void Geometry::Replace(unsigned target, std::span<const std::byte> data) {
    if (!m_Array)
        throw std::logic_error("Only what an earlier upload gave can be replaced");
    EnsureContext();
    // The element buffer binding belongs to the bound array, so without this line new indices
    // would be attached to whichever mesh was bound last.
    glBindVertexArray(m_Array);
    const int buffer = target == GL_ARRAY_BUFFER ? 0 : 1;
    glBindBuffer(target, m_Buffers[buffer]);
    glBufferData(target, data.size_bytes(), data.data(), GL_STREAM_DRAW);
    m_IsHeld[buffer] = !ClearErrors();
    if (!m_IsHeld[buffer])
        throw std::bad_alloc();
}

void Geometry::Draw(size_t firstIndex, size_t indexCount) const {
    if (!CanDraw(firstIndex, indexCount))
        return;
    glBindVertexArray(m_Array);
    // A large mesh goes in parts, so that the rasteriser fills the pixels of the first while the
    // next is recorded, where it waited for the whole: the same triangles in the same order.
    for (size_t done = 0; done < indexCount;) {
        // With the count at 0, a software draw of 20000 triangles goes out as 24000, 24000 and
        // 12000 indices. That makes two flushes and leaves 4000 counted, so the next draw's first
        // part holds at most 4000 triangles.
        const size_t part = std::min(indexCount - done, 3 * TrianglesBeforeHandOn());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(part), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>((firstIndex + done) * sizeof(uint32_t)));
        HandOnWhenSoftware(part / 3);
        done += part;
    }
    ++GetStatistics().draws;
    GetStatistics().triangles += indexCount / 3;
}

void Geometry::DrawInstanced(size_t firstIndex, size_t indexCount,
                             std::span<const std::byte> instances, size_t stride,
                             std::span<const Attribute> layout, size_t instanceCount) const {
    if (instanceCount == 0 || !CanDraw(firstIndex, indexCount))
        return;
    glBindVertexArray(m_Array);
    if (!m_InstanceBuffer)
        glGenBuffers(1, &m_InstanceBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_InstanceBuffer);
    glBufferData(GL_ARRAY_BUFFER, instances.size_bytes(), instances.data(), GL_STREAM_DRAW);
    // Attribute pointers take the buffer bound at this moment, so the instance buffer must be
    // bound by now. The vertices' own attributes still point into theirs.
    PointAttributes(layout, stride);
    for (const Attribute& attribute : layout)
        glVertexAttribDivisor(attribute.location, 1);
    glDrawElementsInstanced(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)),
                            instanceCount);
    // Plain draws of these triangles go on without the instances' fields.
    for (const Attribute& attribute : layout)
        glDisableVertexAttribArray(attribute.location);
    ++GetStatistics().draws;
    const size_t triangles = indexCount / 3 * instanceCount;
    GetStatistics().triangles += triangles;
    // An instanced draw is not split, so it may pass the threshold: 7900 counted and 200 more
    // cause one flush, and the count restarts at 0.
    HandOnWhenSoftware(triangles);
}

std::span<const Attribute> FlatVertex::Layout() {
    // Static because the returned span only refers to it. Colour bytes reach the shader as 0 to 1,
    // so 255 arrives as 1.
    static const Attribute Fields[] = {
        {0, 3, Attribute::Type::Float, offsetof(FlatVertex, position)},
        {1, 2, Attribute::Type::Float, offsetof(FlatVertex, uv)},
        {2, 4, Attribute::Type::NormalisedByte, offsetof(FlatVertex, color)},
    };
    return Fields;
}

void FlatMesh::AddQuad(const FlatVertex& a, const FlatVertex& b, const FlatVertex& c,
                       const FlatVertex& d) {
    const auto first = static_cast<uint32_t>(vertices.size());
    vertices.insert(vertices.end(), {a, b, c, d});
    // Two triangles share the diagonal from a to c. In a mesh that already holds 4 vertices, the
    // indices added are 4, 5, 6 and 4, 6, 7.
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void FlatMesh::Clear() {
    vertices.clear();
    indices.clear();
}

void DrawFullViewport() {
    static Geometry quad;
    static bool isUploaded = false;
    // The quad is uploaded at the first call and reused after that. Its corners run clockwise from
    // the bottom left.
    if (!std::exchange(isUploaded, true)) {
        const Color32 white(255, 255, 255, 255);
        FlatMesh mesh;
        mesh.AddQuad({{-1, -1, 0}, {0, 0}, white}, {{-1, 1, 0}, {0, 1}, white},
                     {{1, 1, 0}, {1, 1}, white}, {{1, -1, 0}, {1, 0}, white});
        quad.Upload(mesh.vertices, mesh.indices);
    }
    quad.Draw();
}

}
