/*
 * Keeps a material's own values over the defaults of its shader. Reading goes through `Find`,
 * which prefers an own value and falls back on the shader's property. Writing goes through `Edit`,
 * which first copies the property into the material, so the shared shader is never changed. Names
 * that the shader lacks, or values of the wrong kind, leave a setter without effect, while content
 * files with unknown names fail.
 */
#include "engine/graphics/assets/Material.h"

#include <algorithm>

#include "engine/core/text/Format.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/scene/content/Resources.h"
#include "engine/scene/content/ValueReader.h"

namespace engine {
namespace {

using Kind = ShaderValue::Kind;

bool HoldsNumbers(const ShaderValue* value) {
    return value && (value->kind == Kind::Float || value->kind == Kind::Vector);
}

}  // namespace

void Material::Describe(TypeBuilder<Material>& type) {
    type.Base<Asset>();
    type.Field("Shader", &Material::shader_);
    type.Field("Queue", &Material::queue_);
    type.Field("Values", &Material::values_);
    type.Property("color", [](const Material& material) { return material.GetColor(); });
    type.Property("mainTextureOffset", [](const Material& material) { return material.GetTextureOffset(); });
    type.ReadWith(&Material::Read);
}

void Material::Read(const Node& node, ValueReader& values) {
    // The shader is read ahead of the other entries, wherever it stands in the file, because
    // `Edit` needs its properties to recognise their names.
    if (const Node* shader = node.Find("Shader")) values.ReadMember(*shader, Value::Of(*this));
    if (!shader_) node.Fail("a material needs a Shader");
    for (const Node& entry : node.AsMap()) {
        if (entry.key == "Queue") {
            queue_ = entry.AsInt();
        } else if (ShaderValue* value = Edit(entry.key)) {
            value->Read(entry, values);
        } else if (entry.key != "Shader") {
            entry.Fail(Format("{} has no property {}", shader_->GetPath(), entry.key));
        }
    }
}

Ref<Material> Material::Create(Ref<Shader> shader, Ref<Object> owner) {
    const Ref<Material> material = Resources::Create<Material>(owner);
    material->SetName(shader->GetName());
    material->shader_ = shader;
    return material;
}

Ref<Material> Material::Clone(Ref<Object> owner) const {
    const Ref<Material> copy = Resources::Create<Material>(owner);
    copy->SetName(GetName());
    copy->shader_ = shader_;
    // The copy has its own list, so later setters on either material do not show in the other.
    // Properties that neither has set still follow the shared shader.
    copy->values_ = values_;
    copy->queue_ = queue_;
    return copy;
}

// The material's own queue wins, then the shader's; without a shader it counts as ordinary
// geometry.
int Material::Queue() const { return queue_.value_or(shader_ ? shader_->Queue : RenderQueue::kGeometry); }

Vector4 Material::GetVector(std::string_view name) const {
    const ShaderValue* value = Find(name);
    return HoldsNumbers(value) ? value->Resolve() : Vector4::Zero();
}

void Material::SetVector(std::string_view name, Vector4 numbers) {
    // Checked before `Edit`, so that a refused call does not leave a copy of the default behind.
    if (!HoldsNumbers(Find(name))) return;
    ShaderValue& value = *Edit(name);
    value.numbers = numbers;
    // Drops any link to a palette colour, so that the numbers just set are the ones that count.
    value.paletteEntry = -1;
}

Matrix4x4 Material::GetMatrix(std::string_view name) const {
    const ShaderValue* value = Find(name);
    return value ? value->matrix : Matrix4x4::Zero();
}

void Material::SetMatrix(std::string_view name, const Matrix4x4& matrix) {
    if (ShaderValue* value = Edit(name, Kind::Matrix)) value->matrix = matrix;
}

Ref<Texture> Material::GetTexture(std::string_view name) const {
    const ShaderValue* value = Find(name);
    return value ? value->texture : nullptr;
}

void Material::SetTexture(std::string_view name, Ref<Texture> texture) {
    if (ShaderValue* value = Edit(name, Kind::Texture)) value->texture = texture;
}

// A texture's four numbers hold its scale in x and y and its offset in z and w.
Vector2 Material::GetTextureOffset(std::string_view name) const {
    const ShaderValue* value = Find(name);
    return value ? Vector2{value->numbers.z, value->numbers.w} : Vector2{};
}

void Material::SetTextureOffset(std::string_view name, Vector2 offset) {
    if (ShaderValue* value = Edit(name, Kind::Texture)) {
        // Keeps the scale: an offset of (0.5, 0) turns (2, 2, 0, 0) into (2, 2, 0.5, 0).
        value->numbers = {value->numbers.x, value->numbers.y, offset.x, offset.y};
    }
}

Vector2 Material::GetTextureScale(std::string_view name) const {
    const ShaderValue* value = Find(name);
    return value ? Vector2{value->numbers.x, value->numbers.y} : Vector2{};
}

void Material::SetTextureScale(std::string_view name, Vector2 scale) {
    if (ShaderValue* value = Edit(name, Kind::Texture)) {
        value->numbers = {scale.x, scale.y, value->numbers.z, value->numbers.w};
    }
}

// The result points into the material's list or the shader's, so it should not be held across an
// `Edit`, which may move the former. Null means that neither has the name.
const ShaderValue* Material::Find(std::string_view name) const {
    const auto own = std::ranges::find(values_, name, &ShaderValue::name);
    if (own != values_.end()) return &*own;
    const int index = shader_ ? shader_->IndexOf(name) : -1;
    return index < 0 ? nullptr : &At(shader_->Properties, index);
}

ShaderValue* Material::Edit(std::string_view name) {
    const auto own = std::ranges::find(values_, name, &ShaderValue::name);
    if (own != values_.end()) return &*own;
    const ShaderValue* standard = Find(name);
    // `standard` is surely the shader's here, as the material's own list was just searched, so
    // growing `values_` cannot move what is being copied.
    return standard ? &values_.emplace_back(*standard) : nullptr;
}

ShaderValue* Material::Edit(std::string_view name, Kind kind) {
    const ShaderValue* value = Find(name);
    // The kind is tested on what `Find` sees, and only a match goes on to make an own copy.
    return value && value->kind == kind ? Edit(name) : nullptr;
}

}  // namespace engine
