#pragma once

#include <optional>

#include "engine/graphics/assets/Geometry.h"
#include "engine/graphics/assets/Texture.h"
#include "host/gl/GlName.h"

namespace host {

/// The vertex and index buffers of a geometry.
class GlGeometry final : public engine::DeviceCache::Resource {
public:
    explicit GlGeometry(const GlLife& life);

    /// What shaders read for the streams that a geometry lacks.
    static void SetDefaultAttributes();
    void Upload(const engine::Geometry& geometry);
    void Bind() const { glBindVertexArray(array_); }

private:
    GlName array_;
    GlName vertices_;
    GlName indices_;
};

/// A picture with its mipmaps.
class GlTexture final : public engine::DeviceCache::Resource {
public:
    explicit GlTexture(const GlLife& life) : texture_(life, glGenTextures, glDeleteTextures) {}

    void Upload(const engine::Image& image);
    GLuint Name() const { return texture_; }

private:
    GlName texture_;
};

/// Something to draw into: the screen's picture or a render texture.
class GlTarget final : public engine::DeviceCache::Resource {
public:
    struct Format {
        int width = 1;
        int height = 1;
        GLenum color = GL_RGBA8;
        bool hasDepth = true;
        int samples = 0;

        bool operator==(const Format&) const = default;
    };

    GlTarget(const GlLife& life, const Format& format);

    const Format& GetFormat() const { return format_; }
    GLuint TextureName() const { return texture_; }
    void BindForDrawing() const;
    /// Brings the samples together first, when there are several to a pixel.
    void BindForReading() const;
    engine::Image Read() const;

private:
    Format format_;
    GlName texture_;
    GlName frame_;
    GlName depth_;
    GlName sampledColor_;
    GlName sampledFrame_;
};

}  // namespace host
