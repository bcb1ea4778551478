/*
 * Builds one variant of a shader into an OpenGL program and finds its uniforms. The constructor
 * compiles both stages, links and looks up locations in that order, and any failure throws to its
 * own catch, which logs it. The object therefore exists either way, and IsUsable tells callers
 * whether they may draw with it.
 */
#include "host/gl/GlProgram.h"

#include "engine/core/Log.h"
#include "engine/core/text/Text.h"

namespace host {

using namespace engine;

namespace {

// A message longer than the buffer is cut off; OpenGL ends it with a zero within the size it is
// given.
std::string InfoLog(GLuint object, void (*read)(GLuint, GLsizei, GLsizei*, GLchar*)) {
    char text[2048] = {};
    read(object, sizeof text, nullptr, text);
    return std::string(Text::Trim(text));
}

}  // namespace

// GlName expects functions that take a count and an array, as glGenTextures does. The lambdas
// adapt the program calls, which handle one name at a time.
GlProgram::GlProgram(const GlLife& life, const Shader& shader, unsigned features)
    : program_(
          life, [](GLsizei, GLuint* name) { *name = glCreateProgram(); },
          [](GLsizei, const GLuint* name) { glDeleteProgram(*name); }) {
    try {
        const std::string text = shader.Text(features);
        // Both stages share one source and differ in the macro defined. The version line has to
        // come first, so it is added here, ahead of the shader's text.
        Compile(GL_VERTEX_SHADER, "#version 300 es\n#define VERTEX\n" + text);
        Compile(GL_FRAGMENT_SHADER, "#version 300 es\n#define FRAGMENT\n" + text);
        Link();
        FindUniforms(shader);
        usable_ = true;
    } catch (const Error& error) {
        Log::Error(Format("{} ({}.glsl) does not compile: {}", shader.GetPath(), shader.Source, error.what()), shader);
    }
}

void GlProgram::Compile(GLenum stage, const std::string& text) {
    const GLuint compiled = glCreateShader(stage);
    const char* characters = text.c_str();
    glShaderSource(compiled, 1, &characters, nullptr);
    glCompileShader(compiled);
    glAttachShader(program_, compiled);
    glDeleteShader(compiled);  // put off until the program goes

    GLint succeeded = GL_FALSE;
    glGetShaderiv(compiled, GL_COMPILE_STATUS, &succeeded);
    if (!succeeded) throw Error(InfoLog(compiled, glGetShaderInfoLog));
}

void GlProgram::Link() {
    glLinkProgram(program_);
    GLint succeeded = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &succeeded);
    if (!succeeded) throw Error(InfoLog(program_, glGetProgramInfoLog));
}

void GlProgram::FindUniforms(const Shader& shader) {
    const auto find = [&](const std::string& name) { return glGetUniformLocation(program_, name.c_str()); };
    toWorld = find("uToWorld");
    toView = find("uToView");
    projection = find("uProjection");
    frame = find("uFrame");

    // glUniform1i below writes to the program in use, so this one must be current.
    glUseProgram(program_);
    GLint textures = 0;
    for (std::size_t i = 0; i < shader.Properties.size(); ++i) {
        const ShaderValue& property = shader.Properties[i];
        Uniform uniform{i, find(property.name)};
        if (property.kind == ShaderValue::Kind::Texture) uniform.areaLocation = find(property.name + "Area");
        // OpenGL answers -1 for a uniform that the variant does not use. A texture stays when only
        // its area is used, as setting location -1 does nothing.
        if (uniform.location < 0 && uniform.areaLocation < 0) continue;
        if (property.kind == ShaderValue::Kind::Texture) {
            // Units count textures and not properties: a texture, a float and a texture, all in
            // use, get units 0 and 1 for the two textures. The sampler keeps its unit, so a draw
            // only has to bind the texture there.
            uniform.textureUnit = GL_TEXTURE0 + static_cast<GLenum>(textures);
            glUniform1i(uniform.location, textures++);
        }
        uniforms.push_back(uniform);
    }
}

}  // namespace host
