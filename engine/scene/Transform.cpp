/*
 * Stores each transform's local pose and derives its world matrix and rotation on demand. The
 * local setters store a changed, finite value and mark the transform and all below it stale; the
 * world getters go through `Refresh`, which brings the ancestors up to date first. The world
 * setters convert into the parent's space and end in the local setters. Siblings form a doubly
 * linked list, kept by `Link` and `Unlink`, whose outermost parents are hidden tops that count as
 * no parent.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Log.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneGraph.h"

namespace engine {
namespace {

/// Nothing can be undone along an axis that is scaled to nothing.
Vector3 Unscale(const Vector3& vector, const Vector3& scale) {
    // The vector (6, 4, 2) with scale (2, 0, 1) gives (3, 0, 2) rather than an infinite y.
    const auto divide = [](float value, float by) { return by == 0 ? 0 : value / by; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

}  // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Base<Component>();
    type.Property("position", &Transform::Position, &Transform::SetPosition);
    type.Property("rotation", &Transform::Rotation, &Transform::SetRotation);
    type.Property("eulerAngles", &Transform::EulerAngles, &Transform::SetEulerAngles);
    type.Property("localPosition", &Transform::LocalPosition, &Transform::SetLocalPosition);
    type.Property("localRotation", &Transform::LocalRotation, &Transform::SetLocalRotation);
    type.Property("localEulerAngles", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
    type.Property("localScale", &Transform::LocalScale, &Transform::SetLocalScale);
    // From here on the properties have a getter only.
    type.Property("lossyScale", &Transform::LossyScale);
    type.Property("right", &Transform::Right);
    type.Property("up", &Transform::Up);
    type.Property("forward", &Transform::Forward);
    type.Property("parent", &Transform::Parent);
    type.Property("childCount", &Transform::ChildCount);
}

bool Transform::Accepts(bool isFinite, const char* what) const {
    if (!isFinite) Log::Error(Format("Refused a {} that is not finite for {}", what, GetPath()), this);
    return isFinite;
}

void Transform::SetLocalPosition(const Vector3& position) {
    if (position.Equals(localPosition_) || !Accepts(position.IsFinite(), "position")) return;
    localPosition_ = position;
    Invalidate();
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    if (rotation.Equals(localRotation_) || !Accepts(rotation.IsFinite(), "rotation")) return;
    const Quaternion unit = rotation.Normalized();
    // A rotation that differed only in length is the present one after all, and must not make
    // everything below stale.
    if (unit.Equals(localRotation_)) return;
    localRotation_ = unit;
    Invalidate();
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (scale.Equals(localScale_) || !Accepts(scale.IsFinite(), "scale")) return;
    localScale_ = scale;
    Invalidate();
}

// Whatever is below a stale transform is stale already, so the walk need not enter it.
void Transform::Invalidate() {
    // `exchange` returns the old flag, so children are entered only where the flag was still
    // clear.
    for (Transform* each = this; each;) each = each->NextBelow(this, !std::exchange(each->stale_, true));
}

void Transform::Refresh() const {
    if (!stale_) return;
    localToWorld_ = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    rotation_ = localRotation_;
    if (parent_ && !parent_->isTop_) {
        // This call refreshes the parent, which is why its `rotation_` can be read directly
        // afterwards. It also keeps the rule that `Invalidate` relies on: nothing fresh hangs
        // below a stale transform, hidden tops aside. Below an unrotated parent at (10, 0, 0) with
        // scale 2, the local position (1, 0, 0) becomes (12, 0, 0).
        localToWorld_ = parent_->LocalToWorldMatrix() * localToWorld_;
        rotation_ = parent_->rotation_ * rotation_;
    }
    stale_ = false;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    Refresh();
    return localToWorld_;
}

Matrix4x4 Transform::WorldToLocalMatrix() const { return LocalToWorldMatrix().Inverse(); }

Vector3 Transform::Position() const {
    const Matrix4x4& matrix = LocalToWorldMatrix();
    return {matrix(0, 3), matrix(1, 3), matrix(2, 3)};
}

Quaternion Transform::Rotation() const {
    Refresh();
    return rotation_;
}

Vector3 Transform::LossyScale() const {
    if (!Parent()) return localScale_;
    // Taking the world rotation out of the matrix leaves the scale on the diagonal; skew beside
    // the diagonal is dropped. A scale of 3 below an unrotated parent of scale 2 gives 6.
    const Matrix4x4 scale = Matrix4x4::Rotate(Quaternion::Inverse(Rotation())) * LocalToWorldMatrix();
    return {scale(0, 0), scale(1, 1), scale(2, 2)};
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(Parent() ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    // World rotation is the parent's times the local one, so the parent's inverse goes on the
    // left.
    SetLocalRotation(Parent() ? Quaternion::Inverse(parent_->Rotation()) * rotation : rotation);
}

void Transform::SetUp(const Vector3& up) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), up)); }
void Transform::SetForward(const Vector3& forward) { SetRotation(Quaternion::LookRotation(forward)); }

Vector3 Transform::TransformPoint(const Vector3& point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }

// Level by level, which loses fewer digits than an inverted matrix.
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    const Vector3 inParent = parent_ && !parent_->isTop_ ? parent_->InverseTransformPoint(point) : point;
    // The matrix scales, then turns, then moves, so this undoes the move first and the scale last.
    return Unscale(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

void Transform::Translate(const Vector3& offset, Space space) {
    // An offset in own space is turned but not scaled, so its length is in world units.
    SetPosition(Position() + (space == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    const Quaternion turn = Quaternion::Euler(eulerDegrees);
    // A turn multiplied on the right is about the object's own axes, one on the left about the
    // world's.
    space == Space::Self ? SetLocalRotation(localRotation_ * turn) : SetRotation(turn * Rotation());
}

void Transform::Rotate(const Vector3& axis, float degrees, Space space) {
    const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
    space == Space::Self ? SetLocalRotation(localRotation_ * turn) : SetRotation(turn * Rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
    // Swings the position, then turns the object by the same angle. From (2, 0, 0), 180 degrees
    // about the y axis through the origin lead to (-2, 0, 0).
    SetPosition(point + Quaternion::AngleAxis(degrees, axis) * (Position() - point));
    Rotate(axis, degrees, Space::World);
}

void Transform::LookAt(const Vector3& point, const Vector3& up) {
    const Vector3 direction = point - Position();
    // A point at the object's own position gives no direction, and the rotation stays.
    if (direction != Vector3::Zero()) SetRotation(Quaternion::LookRotation(direction, up));
}

Ref<Transform> Transform::Parent() const { return parent_ && !parent_->isTop_ ? parent_ : nullptr; }

Transform& Transform::Root() {
    Transform* root = this;
    while (root->Parent()) root = root->parent_;
    return *root;
}

void Transform::SetParent(Ref<Transform> parent, Keep keep) {
    if (parent == Parent()) return;
    // `IsChildOf` also holds for the transform itself, so this check covers both cases, before
    // anything has changed.
    if (parent && parent->IsChildOf(this)) throw ArgumentError(Format("{} cannot be put below itself", GetPath()));

    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    // The pose must be read before the move, and the matrix copied, since the getter returns a
    // reference to the cache that is about to change.
    const Matrix4x4 world = LocalToWorldMatrix();
    SceneGraph& scene = SceneGraph::Get();
    scene.Reparent(*this, parent ? *parent : scene.Top());
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // Rounding must not creep into a scale that is handed from one unscaled parent to the next.
        const Matrix4x4& now = LocalToWorldMatrix();
        Vector3 scale = localScale_;
        for (int axis = 0; axis < 3; ++axis) {
            const float wanted = world.GetColumn(axis).Magnitude();
            const float got = now.GetColumn(axis).Magnitude();
            // Column lengths are the scale along each axis. An object of scale 1 moved below a
            // parent of scale 2 wants 1 and gets 2, so its local scale becomes 0.5. An axis with
            // no length is left alone, as it cannot be divided by.
            if (got > 0 && Mathf::Abs(wanted / got - 1) > Vector3::kEpsilon) scale[axis] *= wanted / got;
        }
        SetLocalScale(scale);
    }
    // Comes last, so that components which react to the new parent's activity find the final pose.
    scene.RefreshActivity(*this);
}

bool Transform::IsChildOf(Ref<Transform> ancestor) const {
    for (const Transform* each = this; each; each = each->parent_) {
        if (ancestor == each) return true;
    }
    return false;
}

// Walks the list from the first child, so the cost grows with the index; `Children` suits a full
// pass better.
Transform& Transform::Child(int index) const {
    if (index < 0 || index >= childCount_) ThrowBadIndex(index, childCount_);
    Transform* child = firstChild_;
    while (index-- > 0) child = child->next_;
    return *child;
}

Ref<Transform> Transform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform& child : Children()) {
        if (child.GetName() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // With two children named "Arm", "Arm/Hand" goes on to the second if the first has no
        // "Hand".
        if (const Ref<Transform> found = child.Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

// The transform must be unlinked beforehand: its old neighbours are not touched here, and `next_`
// is taken to be null.
void Transform::Link(Transform* parent) {
    parent_ = parent;
    previous_ = std::exchange(parent->lastChild_, this);
    (previous_ ? previous_->next_ : parent->firstChild_) = this;
    ++parent->childCount_;
    Invalidate();
}

// Closes the gap between the neighbours, or moves the parent's first or last pointer. The cached
// world pose is not marked stale until `Link`.
void Transform::Unlink() {
    if (!parent_) return;
    (previous_ ? previous_->next_ : parent_->firstChild_) = next_;
    (next_ ? next_->previous_ : parent_->lastChild_) = previous_;
    --parent_->childCount_;
    parent_ = previous_ = next_ = nullptr;
}

Transform* Transform::NextBelow(const Transform* top, bool enterChildren) const {
    if (enterChildren && firstChild_) return firstChild_;
    // Climbs until some ancestor has a next sibling. If `top` holds A and B, and A holds A1, the
    // step from A1 goes up to A and on to B; from B the climb reaches `top` and gives null.
    for (const Transform* each = this; each != top; each = each->parent_) {
        if (each->next_) return each->next_;
    }
    return nullptr;
}

}  // namespace engine
