#pragma once

#include <map>
#include <vector>

#include "engine/graphics/assets/Shader.h"
#include "host/gl/GlName.h"

namespace host {

/// A shader compiled with one set of its features.
class GlProgram {
public:
    /// Where one of the shader's properties goes.
    struct Uniform {
        std::size_t property = 0;
        GLint location = -1;
        GLint areaLocation = -1;  ///< of a texture's scale and offset
        GLenum textureUnit = 0;
    };

    /// What goes wrong is logged, and leaves the program unusable.
    GlProgram(const GlLife& life, const engine::Shader& shader, unsigned features);

    bool IsUsable() const { return usable_; }
    GLuint Name() const { return program_; }

    std::vector<Uniform> uniforms;
    GLint toWorld = -1;
    GLint toView = -1;
    GLint projection = -1;
    GLint frame = -1;

private:
    void Compile(GLenum stage, const std::string& text);
    void Link();
    void FindUniforms(const engine::Shader& shader);

    GlName program_;
    bool usable_ = false;
};

/// The programs that have been made from one shader, by their features.
struct GlPrograms final : engine::DeviceCache::Resource {
    std::map<unsigned, GlProgram> variants;
};

}  // namespace host
