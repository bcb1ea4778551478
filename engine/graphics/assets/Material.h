#pragma once

#include <optional>

#include "engine/graphics/assets/Shader.h"

namespace engine {

/// A shader and values for its properties. Writing a property that the shader lacks changes nothing; reading one gives
/// zeros. Colours and vectors are the same thing.
class Material final : public Asset {
public:
    static constexpr std::string_view kMainColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";

    static void Describe(TypeBuilder<Material>& type);
    /// Both last as long as `owner`. A copy has the name of its original.
    static Ref<Material> Create(Ref<Shader> shader, Ref<Object> owner);
    Ref<Material> Clone(Ref<Object> owner) const;

    Ref<Shader> GetShader() const { return shader_; }
    int Queue() const;

    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    Color GetColor(std::string_view name = kMainColor) const { return Color::From(GetVector(name)); }
    void SetColor(std::string_view name, Color color) { SetVector(name, color.ToVector4()); }
    void SetColor(Color color) { SetColor(kMainColor, color); }
    Vector4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, Vector4 value);
    Matrix4x4 GetMatrix(std::string_view name) const;
    void SetMatrix(std::string_view name, const Matrix4x4& matrix);

    Ref<Texture> GetTexture(std::string_view name = kMainTexture) const;
    void SetTexture(std::string_view name, Ref<Texture> texture);
    Vector2 GetTextureOffset(std::string_view name = kMainTexture) const;
    void SetTextureOffset(std::string_view name, Vector2 offset);
    Vector2 GetTextureScale(std::string_view name = kMainTexture) const;
    void SetTextureScale(std::string_view name, Vector2 scale);

    /// Its own value, or else the shader's default; null when the shader lacks the property.
    const ShaderValue* Find(std::string_view name) const;
    /// Only the values that it sets itself.
    const std::vector<ShaderValue>& Values() const { return values_; }

private:
    void Read(const Node& node, ValueReader& values);
    ShaderValue* Edit(std::string_view name);
    ShaderValue* Edit(std::string_view name, ShaderValue::Kind kind);

    Ref<Shader> shader_;
    std::vector<ShaderValue> values_;
    std::optional<int> queue_;
};

}  // namespace engine
