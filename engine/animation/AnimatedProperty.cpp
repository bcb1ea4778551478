/*
 * Lets an animation track move very different things through one interface of four numbers. Bind
 * chooses a class from the track's property name and throws if the object has nothing to match.
 * After that, Evaluate gives the track's value, Mix blends two such values and Write puts the
 * result on the object. What the four numbers mean is up to the class, so a value must go back to
 * the property that made it.
 */
#include "engine/animation/AnimatedProperty.h"

#include "engine/Scripting.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/types/Values.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/Renderer.h"

namespace engine {
namespace {

constexpr std::string_view kMaterialOwner = "material";

/// A property that can be read, so that the parts without a curve stay as they are now.
class PlainProperty : public AnimatedProperty {
public:
    // Passes the present value as the fallback: if a track has a curve for y alone, x and z come
    // from Read and are written back unchanged.
    Vector4 Evaluate(const AnimationTrack& track, float time) const override { return track.Evaluate(time, Read()); }

protected:
    virtual Vector4 Read() const = 0;
};

template <auto Getter, auto Setter>
class TransformVector final : public PlainProperty {
public:
    explicit TransformVector(Transform& target) : target_(target) {}

    Vector4 Read() const override { return Vector4::From((target_.*Getter)()); }
    void Write(Vector4 value) override {
        // The setter is spared when nothing changes, so a track at rest doesn't keep touching its
        // transform.
        if (!value.Equals(Read())) (target_.*Setter)(value.XYZ());
    }

private:
    Transform& target_;
};

using Position = TransformVector<&Transform::LocalPosition, &Transform::SetLocalPosition>;
using Scale = TransformVector<&Transform::LocalScale, &Transform::SetLocalScale>;

/// Keyed as Euler angles and mixed as quaternions. Angles read back from a rotation can flip by half a turn, so those
/// without a curve are the ones that the object had at rest.
class Rotation final : public AnimatedProperty {
public:
    // The angles are taken once, at binding, so that has to happen before an animation turns the
    // object.
    explicit Rotation(Transform& target) : target_(target), rest_(Vector4::From(target.LocalEulerAngles())) {}

    Vector4 Evaluate(const AnimationTrack& track, float time) const override {
        // With a rest of (10, 0, 0) and a curve for y that gives 90, the angles are (10, 90, 0).
        // From here on the four numbers are a quaternion, which is why Mix has its own version.
        return Pack(Quaternion::Euler(track.Evaluate(time, rest_).XYZ()));
    }
    Vector4 Mix(Vector4 from, Vector4 to, float share) const override {
        return Pack(Quaternion::Lerp(Unpack(from), Unpack(to), share));
    }
    void Write(Vector4 value) override {
        if (!Unpack(value).Equals(target_.LocalRotation())) target_.SetLocalRotation(Unpack(value));
    }

private:
    static Vector4 Pack(Quaternion q) { return {q.x, q.y, q.z, q.w}; }
    static Quaternion Unpack(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

    Transform& target_;
    Vector4 rest_;
};

class Activation final : public PlainProperty {
public:
    explicit Activation(GameObject& target) : target_(target) {}

    Vector4 Read() const override { return {target_.IsActiveSelf() ? 1.0f : 0.0f}; }
    // A blend can leave a fraction: 0.3 switches the object off, 0.5 switches it on.
    void Write(Vector4 value) override { target_.SetActive(value.x >= 0.5f); }

private:
    GameObject& target_;
};

/// A described number or flag of a component, or the first four of a record of numbers.
class ComponentMember final : public PlainProperty {
public:
    // A scalar path is bound as it stands. Otherwise the path must lead to a record, and its
    // fields are bound one by one: a record `Offset` with fields x and y gives `Offset.x` and
    // `Offset.y`. Their order in the description decides which of the four numbers they take.
    ComponentMember(Component& component, const std::string& path, bool isScalar) {
        if (isScalar) {
            parts_.emplace_back(component, path);
            return;
        }
        for (const Member& part : FollowPath(Value::OfObject(component), path).type->members) {
            // Members of other kinds are passed over and don't use up one of the four places.
            if (part.kind == Member::Kind::Field && parts_.size() < 4)
                parts_.emplace_back(component, path + "." + part.name);
        }
        if (parts_.empty()) throw ArgumentError(path + " is not a vector or a colour");
    }

    Vector4 Read() const override {
        Vector4 value;
        for (int i = 0; i < Count(parts_); ++i) value[i] = At(parts_, i).Get();
        return value;
    }
    void Write(Vector4 value) override {
        for (int i = 0; i < Count(parts_); ++i) At(parts_, i).Set(value[i]);
    }

private:
    std::vector<NumberBinding> parts_;
};

/// A number or colour of a renderer's own material. The material is asked for each time: the game may swap it.
class MaterialValue final : public PlainProperty {
public:
    // Checks at binding, so that a wrong track is reported once and not in each frame. The
    // renderer may be null here, which HasMaterial catches.
    MaterialValue(Ref<Renderer> renderer, std::string name) : renderer_(renderer), name_(std::move(name)) {
        if (!HasMaterial()) throw ArgumentError("the object has no renderer with a material");
        if (!renderer_->SharedMaterial()->HasProperty(name_)) throw ArgumentError("its material has no " + name_);
    }

    // If the renderer or its material goes after binding, this gives a default vector and Write
    // does nothing.
    Vector4 Read() const override { return HasMaterial() ? renderer_->SharedMaterial()->GetVector(name_) : Vector4(); }
    void Write(Vector4 value) override {
        if (HasMaterial()) renderer_->OwnMaterial()->SetVector(name_, value);
    }

private:
    bool HasMaterial() const { return renderer_ && renderer_->SharedMaterial(); }

    Ref<Renderer> renderer_;
    std::string name_;
};

}  // namespace

// The four fixed names are tried first; any other is split at its first dot into an owner and a
// member. `Lamp.Color.r` gives the owner `Lamp` and the member `Color.r`.
std::unique_ptr<AnimatedProperty> AnimatedProperty::Bind(Transform& target, const AnimationTrack& track) {
    if (track.property == AnimationTrack::kPosition) return std::make_unique<Position>(target);
    if (track.property == AnimationTrack::kRotation) return std::make_unique<Rotation>(target);
    if (track.property == AnimationTrack::kScale) return std::make_unique<Scale>(target);
    if (track.property == AnimationTrack::kActive) return std::make_unique<Activation>(target.GetGameObject());

    const std::size_t dot = track.property.find('.');
    const std::string owner = track.property.substr(0, dot);
    // Without a dot, npos + 1 wraps to 0, so owner and member are both the whole name.
    const std::string member = track.property.substr(dot + 1);
    // Tested before the components are searched, so this owner name is reserved.
    if (owner == kMaterialOwner) return std::make_unique<MaterialValue>(target.GetComponent<Renderer>(), member);

    const Ref<Component> component = target.GetGameObject().GetComponentByName(owner);
    if (!component) throw ArgumentError("the object has no " + owner);
    return std::make_unique<ComponentMember>(*component, member, track.isScalar);
}

}  // namespace engine
