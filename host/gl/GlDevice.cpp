/*
 * Carries out the engine's render passes and draw calls in OpenGL. BeginPass binds a target and
 * forgets all tracked state; each Draw then sets material, geometry, clip and winding, skipping
 * what bound_ says is already set. GPU copies live in the caches of the assets themselves, are
 * made on first use and are uploaded again when their cache is no longer current. Since bound_
 * mirrors the OpenGL state, the two must be changed together.
 */
#include "host/gl/GlDevice.h"

#include "engine/core/Application.h"
#include "engine/graphics/assets/Material.h"
#include "host/gl/GlProgram.h"
#include "host/gl/GlResources.h"

namespace host {

using namespace engine;

namespace {

// The arguments count only on the first call; later ones return what is there. The cast is
// unchecked, so a given cache must be used with one Resource type only.
template <class Resource, class... Arguments>
Resource& Cached(DeviceCache& cache, const Arguments&... arguments) {
    if (!cache.resource) cache.resource = std::make_unique<Resource>(arguments...);
    return static_cast<Resource&>(*cache.resource);
}

void Enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

// Negative sizes become 0, because OpenGL refuses them with an error and would leave the old area
// in place.
void WithPixels(const Rect& area, void (*set)(GLint, GLint, GLsizei, GLsizei)) {
    set(Mathf::RoundToInt(area.x), Mathf::RoundToInt(area.y), Mathf::Max(0, Mathf::RoundToInt(area.width)),
        Mathf::Max(0, Mathf::RoundToInt(area.height)));
}

void SetState(const Shader& shader) {
    Enable(GL_BLEND, shader.Blend != BlendMode::Opaque);
    switch (shader.Blend) {
        // Additive and Multiply leave the target's alpha as it was. The default case accumulates
        // it: alpha 0.5 drawn over 0.5 gives 0.5 + 0.5 * (1 - 0.5) = 0.75.
        case BlendMode::Additive: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE); break;
        case BlendMode::Multiply: glBlendFuncSeparate(GL_DST_COLOR, GL_ZERO, GL_ZERO, GL_ONE); break;
        default: glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA); break;
    }
    Enable(GL_CULL_FACE, shader.Cull != CullMode::Off);
    glCullFace(shader.Cull == CullMode::Front ? GL_FRONT : GL_BACK);
    // The test is passed with GL_ALWAYS instead of being disabled, since OpenGL writes no depth
    // while GL_DEPTH_TEST is off.
    glDepthFunc(shader.DepthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(shader.DepthWrite);
}

// The sign of the determinant of the three axes. A scale of (-1, 1, 1) gives -1: the triangles
// turn inside out and their winding flips.
bool IsMirrored(const Matrix4x4& matrix) {
    const float* m = matrix.m;
    return Vector3::Dot(Vector3::Cross({m[0], m[1], m[2]}, {m[4], m[5], m[6]}), {m[8], m[9], m[10]}) < 0;
}

// Collects the feature bits that choose the shader variant. A texture value that holds no texture
// adds nothing, so the shader is not built for a picture that is missing.
unsigned FeaturesOf(const DrawCall& call) {
    unsigned features = call.geometry->texture ? call.shader->FeaturesOf(Material::kMainTexture) : 0;
    for (const ShaderValue& value : call.material->Values()) {
        if (value.kind != ShaderValue::Kind::Texture || value.texture) features |= call.shader->FeaturesOf(value.name);
    }
    return features;
}

}  // namespace

// life_ is declared before white_ and thus exists when the texture takes it.
GlDevice::GlDevice() : life_(std::make_shared<bool>()), white_(std::make_unique<GlTexture>(life_)) {
    white_->Upload(Image(1, 1, Color::White()));
    GlGeometry::SetDefaultAttributes();
    glGetIntegerv(GL_MAX_SAMPLES, &mostSamples_);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_DITHER);
}

// Members go in reverse order, so white_ and screen_ are destroyed while life_ still holds. Here
// and not in the header, where their types are incomplete.
GlDevice::~GlDevice() = default;

GlTarget& GlDevice::TargetOf(const RenderTexture* texture) {
    if (texture) {
        const GLenum color = texture->Format == RenderTextureFormat::RGB565 ? GL_RGB565 : GL_RGBA8;
        return Cached<GlTarget>(texture->Cache(), life_,
                                GlTarget::Format{texture->Width(), texture->Height(), color, texture->DepthBits > 0});
    }
    // Limited to what the driver offers. One sample or fewer becomes 0, so that both settings
    // share one format and do not cause a rebuild.
    const int samples = Mathf::Min(Device::Get().AntiAliasing, mostSamples_);
    const GlTarget::Format format{Screen::Width(), Screen::Height(), GL_RGBA8, true, samples > 1 ? samples : 0};
    // A change of the screen's size or of the anti-aliasing shows up as a different format and
    // replaces the target.
    if (!screen_ || screen_->GetFormat() != format) screen_ = std::make_unique<GlTarget>(life_, format);
    return *screen_;
}

void GlDevice::BeginPass(const RenderPass& pass) {
    pass_ = pass;
    // Camera matrices are set when a program is bound, so forgetting the program makes the next
    // draw send those of this pass.
    bound_ = {};
    // The scissor would cut the clear below. Off is also what the empty clip in the fresh bound_
    // stands for.
    glDisable(GL_SCISSOR_TEST);
    TargetOf(pass.target).BindForDrawing();
    WithPixels(pass.viewport, glViewport);

    const Color color = pass.clearColor.value_or(Color::Black());
    glClearColor(color.r, color.g, color.b, color.a);
    // glClear obeys the depth mask, which the last shader drawn may have turned off.
    glDepthMask(GL_TRUE);
    glClear((pass.clearColor ? GL_COLOR_BUFFER_BIT : 0) | (pass.clearDepth ? GL_DEPTH_BUFFER_BIT : 0));
}

void GlDevice::Draw(const DrawCall& call) {
    if (call.section.count == 0) return;
    UseMaterial(call);
    // The program did not compile; the draw is left out.
    if (!bound_.program) return;
    BindGeometry(*call.geometry);
    SetClip(call.clip);

    // A mirrored object in a pass with reversed culling flips twice and ends up with the usual
    // winding.
    const bool mirrored = IsMirrored(call.toWorld) != pass_.reverseCulling;
    // The optional is empty at the start of a pass and differs from both values, so the first draw
    // always sets the winding.
    if (std::exchange(bound_.mirrored, mirrored) != mirrored) glFrontFace(mirrored ? GL_CCW : GL_CW);
    glUniformMatrix4fv(bound_.program->toWorld, 1, GL_FALSE, call.toWorld.m);
    // The offset is in bytes: with 4-byte indices, a section that starts at index 6 starts at byte
    // 24.
    glDrawElements(GL_TRIANGLES, call.section.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(call.section.first) * sizeof(int)));
}

void GlDevice::UseMaterial(const DrawCall& call) {
    const Texture* standIn = call.geometry->texture.Get();
    // The same texture with changed pixels is not current, and has to pass through BindTexture
    // again to be uploaded.
    const bool standInIsCurrent = standIn == bound_.texture && (!standIn || standIn->Cache().isCurrent);
    if (call.material == bound_.material && call.shader == bound_.shader && standInIsCurrent) return;
    bound_.material = call.material;
    bound_.shader = call.shader;
    bound_.texture = standIn;

    const Shader& shader = *call.shader;
    const unsigned features = FeaturesOf(call);
    // Compiles a variant the first time its features are asked for. A variant that failed stays in
    // the map too, so its error is logged once and not with each draw.
    const GlProgram& program =
        Cached<GlPrograms>(shader.Cache()).variants.try_emplace(features, life_, shader, features).first->second;
    if (!program.IsUsable()) {
        bound_.program = nullptr;
        return;
    }
    UseProgram(program, shader);

    for (const GlProgram::Uniform& uniform : program.uniforms) {
        const ShaderValue& standard = shader.Properties[uniform.property];
        const ShaderValue* own = call.material->Find(standard.name);
        // A material's value of the wrong kind is ignored in favour of the shader's own, so the
        // uniform gets the type it expects.
        const ShaderValue& value = own && own->kind == standard.kind ? *own : standard;
        const Vector4 numbers = value.Resolve();
        switch (value.kind) {
            case ShaderValue::Kind::Float: glUniform1f(uniform.location, numbers.x); break;
            case ShaderValue::Kind::Vector:
                glUniform4f(uniform.location, numbers.x, numbers.y, numbers.z, numbers.w);
                break;
            case ShaderValue::Kind::Matrix: glUniformMatrix4fv(uniform.location, 1, GL_FALSE, value.matrix.m); break;
            case ShaderValue::Kind::Texture:
                glActiveTexture(uniform.textureUnit);
                // The geometry's texture replaces only the main one; the others come from the
                // material or the shader.
                BindTexture(standIn && value.name == Material::kMainTexture ? standIn : value.texture.Get());
                glUniform4f(uniform.areaLocation, numbers.x, numbers.y, numbers.z, numbers.w);
                break;
        }
    }
}

void GlDevice::UseProgram(const GlProgram& program, const Shader& shader) {
    // Programs are cached per shader, so an unchanged program also means an unchanged blend, cull
    // and depth state.
    if (std::exchange(bound_.program, &program) == &program) return;
    glUseProgram(program.Name());
    glUniformMatrix4fv(program.toView, 1, GL_FALSE, pass_.view.m);
    glUniformMatrix4fv(program.projection, 1, GL_FALSE, pass_.projection.m);
    glUniform3f(program.frame, pass_.viewport.width, pass_.viewport.height, pass_.time);
    SetState(shader);
}

void GlDevice::BindTexture(const Texture* texture) {
    const auto* drawn = dynamic_cast<const RenderTexture*>(texture);
    // White stands in for a missing texture, for an empty picture and for the pass's own target.
    GLuint name = white_->Name();
    if (drawn) {
        // A texture cannot be read while it is being drawn.
        if (drawn != pass_.target) name = TargetOf(drawn).TextureName();
    } else if (texture && !texture->GetImage().bytes.empty()) {
        GlTexture& copy = Cached<GlTexture>(texture->Cache(), life_);
        if (!std::exchange(texture->Cache().isCurrent, true)) {
            copy.Upload(texture->GetImage());
            ++uploadCount_;
        }
        name = copy.Name();
    }
    glBindTexture(GL_TEXTURE_2D, name);
}

void GlDevice::BindGeometry(const Geometry& geometry) {
    GlGeometry& copy = Cached<GlGeometry>(geometry.cache, life_);
    if (!std::exchange(geometry.cache.isCurrent, true)) {
        copy.Upload(geometry);
        // There is no Bind after an Upload, which is relied on to leave the geometry bound.
        ++uploadCount_;
    } else if (bound_.geometry != &geometry) {
        copy.Bind();
    }
    bound_.geometry = &geometry;
}

void GlDevice::SetClip(const std::optional<Rect>& clip) {
    if (std::exchange(bound_.clip, clip) == clip) return;
    Enable(GL_SCISSOR_TEST, clip.has_value());
    if (clip) WithPixels(*clip, glScissor);
}

Image GlDevice::ReadPixels(const RenderTexture* source) {
    SetClip({});
    return TargetOf(source).Read();
}

void GlDevice::ShowScreen(const Rect& area) {
    // The scissor would also cut the clear and the blit.
    SetClip({});
    TargetOf(nullptr).BindForReading();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, Screen::Width(), Screen::Height(), Mathf::RoundToInt(area.x), Mathf::RoundToInt(area.y),
                      Mathf::RoundToInt(area.XMax()), Mathf::RoundToInt(area.YMax()), GL_COLOR_BUFFER_BIT, GL_LINEAR);
}

}  // namespace host
