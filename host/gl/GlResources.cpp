/*
 * Moves geometry, pictures and render targets into OpenGL objects whose names the classes hold as
 * members. A geometry packs its streams into one vertex buffer, described by a vertex array, so
 * that later a single bind is enough to draw it. A target with samples draws into a multisampled
 * framebuffer and is resolved into its texture by `BindForReading`, which `Read` goes through.
 * Every call here needs a current context, and most leave their bindings changed.
 */
#include "host/gl/GlResources.h"

namespace host {

using namespace engine;

namespace {

/// As declared in content/shaders/include/Stage.glsl.
enum Attribute : GLuint { kPosition, kNormal, kColor, kUv, kUv2 };

template <class T>
GLsizeiptr BytesOf(const std::vector<T>& list) {
    return static_cast<GLsizeiptr>(list.size() * sizeof(T));
}

void SetFiltering(GLint whenSmaller, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, whenSmaller);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace

GlGeometry::GlGeometry(const GlLife& life)
    : array_(life, glGenVertexArrays, glDeleteVertexArrays),
      vertices_(life, glGenBuffers, glDeleteBuffers),
      indices_(life, glGenBuffers, glDeleteBuffers) {}

// The constant is context state, not part of a vertex array, so one call serves all geometries.
// Without it a disabled colour stream would read as OpenGL's initial black.
void GlGeometry::SetDefaultAttributes() { glVertexAttrib4f(kColor, 1, 1, 1, 1); }

void GlGeometry::Upload(const Geometry& geometry) {
    // The vertex array comes first because it records the index buffer binding and the attribute
    // pointers made below.
    Bind();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, BytesOf(geometry.indices), geometry.indices.data(), GL_STATIC_DRAW);

    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    // Streams that get skipped are counted too, so the ones that are packed always fit.
    const GLsizeiptr bytes = BytesOf(geometry.positions) + BytesOf(geometry.normals) + BytesOf(geometry.colors) +
                             BytesOf(geometry.uv) + BytesOf(geometry.uv2);
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STATIC_DRAW);
    GLintptr offset = 0;
    const auto addStream = [&]<class T>(Attribute attribute, const std::vector<T>& stream) {
        // A stream counts only with one entry per position. Disabling matters on a repeated
        // upload, when the attribute may still be enabled from earlier data.
        if (stream.size() != geometry.positions.size()) return glDisableVertexAttribArray(attribute);
        glBufferSubData(GL_ARRAY_BUFFER, offset, BytesOf(stream), stream.data());
        glVertexAttribPointer(attribute, sizeof(T) / sizeof(GLfloat), GL_FLOAT, GL_FALSE, 0,
                              reinterpret_cast<const void*>(offset));
        glEnableVertexAttribArray(attribute);
        // With 4 positions of three floats each, the next stream present starts at byte 48.
        offset += BytesOf(stream);
    };
    addStream(kPosition, geometry.positions);
    addStream(kNormal, geometry.normals);
    addStream(kColor, geometry.colors);
    addStream(kUv, geometry.uv);
    addStream(kUv2, geometry.uv2);
}

void GlTexture::Upload(const Image& image) {
    // Filtering mixes clear texels with their neighbours, which leaves no fringe only when colour is weighted by
    // opacity.
    std::vector<std::uint8_t> weighted = image.bytes;
    for (std::uint8_t *texel = weighted.data(), *end = texel + weighted.size(); texel != end; texel += 4) {
        // Adding 127 rounds to the nearest value: a colour of 200 at opacity 128 gives 25727 /
        // 255, which is 100. The loop expects four bytes per texel.
        for (int i = 0; i < 3; ++i) texel[i] = static_cast<std::uint8_t>((texel[i] * texel[3] + 127) / 255);
    }
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, weighted.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    SetFiltering(GL_LINEAR_MIPMAP_LINEAR, GL_REPEAT);
}

GlTarget::GlTarget(const GlLife& life, const Format& format)
    : format_(format),
      texture_(life, glGenTextures, glDeleteTextures),
      frame_(life, glGenFramebuffers, glDeleteFramebuffers),
      depth_(life, glGenRenderbuffers, glDeleteRenderbuffers),
      sampledColor_(life, glGenRenderbuffers, glDeleteRenderbuffers),
      sampledFrame_(life, glGenFramebuffers, glDeleteFramebuffers) {
    // Attaches to whichever framebuffer is bound at the time, so the order of the binds below
    // decides where a buffer ends up.
    const auto attach = [&](GLenum attachment, GLuint buffer, GLenum storage) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, format.samples, storage, format.width, format.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    // A render texture can be made in the middle of a pass, by the first draw that samples it.
    GLint drawingInto = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawingInto);

    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, format.color, format.width, format.height);
    SetFiltering(GL_LINEAR, GL_CLAMP_TO_EDGE);
    glBindFramebuffer(GL_FRAMEBUFFER, frame_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (format.samples > 0) {
        glBindFramebuffer(GL_FRAMEBUFFER, sampledFrame_);
        attach(GL_COLOR_ATTACHMENT0, sampledColor_, format.color);
    }
    // Depth joins the multisampled framebuffer when there is one, otherwise the plain one, so its
    // sample count matches the colour it is drawn with.
    if (format.hasDepth) attach(GL_DEPTH_ATTACHMENT, depth_, GL_DEPTH_COMPONENT24);

    constexpr GLfloat kBlack[] = {0, 0, 0, 1};
    // New storage has undefined contents, and a target may be sampled before anything is drawn
    // into it.
    glClearBufferfv(GL_COLOR, 0, kBlack);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawingInto));
}

void GlTarget::BindForDrawing() const {
    glBindFramebuffer(GL_FRAMEBUFFER, format_.samples > 0 ? sampledFrame_ : frame_);
}

// Multisampled pixels cannot be read directly, so the blit first averages them into the texture's
// framebuffer. That leaves `frame_` bound for drawing as well; call `BindForDrawing` before
// drawing more.
void GlTarget::BindForReading() const {
    if (format_.samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sampledFrame_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, frame_);
        glBlitFramebuffer(0, 0, format_.width, format_.height, 0, 0, format_.width, format_.height, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, frame_);
}

Image GlTarget::Read() const {
    Image image(format_.width, format_.height);
    BindForReading();
    // Rows arrive bottom first, as OpenGL counts them.
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    return image;
}

}  // namespace host
