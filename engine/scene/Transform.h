#pragma once

#include <string_view>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

enum class Space { Self, World };
/// Which pose stays as it is when an object gets another parent.
enum class Keep { WorldPose, LocalPose };

/// An object's place in the hierarchy and in space. A value that is not finite is refused with a logged error.
class Transform final : public Component {
public:
    class ChildRange;

    static void Describe(TypeBuilder<Transform>& type);

    Vector3 LocalPosition() const { return localPosition_; }
    Quaternion LocalRotation() const { return localRotation_; }
    Vector3 LocalScale() const { return localScale_; }
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalScale(const Vector3& scale);
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const;
    Quaternion Rotation() const;
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    /// Exact unless a rotated object sits below an unevenly scaled one.
    Vector3 LossyScale() const;
    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    void SetUp(const Vector3& up);
    void SetForward(const Vector3& forward);

    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    /// Directions only turn; scale does not touch them.
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;

    void Translate(const Vector3& offset, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void Rotate(const Vector3& axis, float degrees, Space space = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float degrees);
    void LookAt(const Vector3& point, const Vector3& up = Vector3::Up());

    /// Null for a root object.
    Ref<Transform> Parent() const;
    Transform& Root();
    /// It becomes the last child. A parent at or below itself throws `ArgumentError`.
    void SetParent(Ref<Transform> parent, Keep keep = Keep::WorldPose);
    /// Also true for `ancestor` itself.
    bool IsChildOf(Ref<Transform> ancestor) const;
    int ChildCount() const { return childCount_; }
    Transform& Child(int index) const;
    /// `for (Transform& child : transform.Children())`; the body may move or destroy the child.
    ChildRange Children() const;
    /// A child by name, or a descendant by "Child/Grandchild"; active or not.
    Ref<Transform> Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class SceneGraph;

    bool Accepts(bool isFinite, const char* what) const;
    void Invalidate();
    void Refresh() const;
    void Link(Transform* parent);
    void Unlink();
    /// The next transform in hierarchy order that is still below `top`.
    Transform* NextBelow(const Transform* top, bool enterChildren = true) const;

    Vector3 localPosition_{};
    Quaternion localRotation_ = Quaternion::Identity();
    Vector3 localScale_{1, 1, 1};

    mutable Matrix4x4 localToWorld_{};
    mutable Quaternion rotation_{};
    mutable bool stale_ = true;

    // Root objects hang below one of the scene graph's hidden tops.
    bool isTop_ = false;
    int childCount_ = 0;
    Transform* parent_ = nullptr;
    Transform* firstChild_ = nullptr;
    Transform* lastChild_ = nullptr;
    Transform* previous_ = nullptr;
    Transform* next_ = nullptr;
};

class Transform::ChildRange {
public:
    explicit ChildRange(const Transform& parent) : parent_(&parent) { MoveTo(parent.firstChild_); }

    ChildRange begin() const { return *this; }
    std::nullptr_t end() const { return nullptr; }
    bool operator!=(std::nullptr_t) const { return current_ != nullptr; }
    Transform& operator*() const { return *current_; }
    void operator++() {
        if (current_->parent_ == parent_) {
            MoveTo(current_->next_);
        } else {
            MoveTo(following_ && following_->parent_ == parent_ ? following_ : nullptr);
        }
    }

private:
    void MoveTo(Transform* child) {
        current_ = child;
        following_ = child ? child->next_ : nullptr;
    }

    const Transform* parent_;
    Transform* current_ = nullptr;
    Transform* following_ = nullptr;
};

inline Transform::ChildRange Transform::Children() const { return ChildRange(*this); }

}  // namespace engine
