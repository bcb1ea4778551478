/*
 * Finds where spheres and turned boxes touch one another or are hit by a ray. FindContacts picks a
 * routine by the two kinds; a pair with a sphere yields at most one point, while two boxes first
 * look for the axis that keeps them furthest apart and then build either a clipped face contact or
 * a single edge contact along it. Normals point from the first shape to the second, and
 * separations are negative in an overlap. The box routines work in the box's own axes, which must
 * be of unit length and at right angles.
 */
#include "engine/physics/Shape.h"

namespace engine {
namespace {

/// The face of a box that a point in the box's own space is nearest to, or furthest outside of.
struct NearestFace {
    // The face with the largest excess wins. In a box of half size 1, the point (0.2, -0.9, 0.5)
    // has the excesses (-0.8, -0.1, -0.5): it is nearest to the face towards -y, at distance -0.1.
    NearestFace(const Shape& box, Vector3 local) {
        const Vector3 outside = Vector3::Abs(local) - box.halfSize;
        int axis = outside.x > outside.y ? 0 : 1;
        if (outside.z > outside[axis]) axis = 2;
        normal = box.Axis(axis) * Mathf::Sign(local[axis]);
        distance = outside[axis];
    }

    Vector3 normal;
    float distance;  ///< negative inside
};

// Goes to the ray's closest approach to the centre, then back by half the chord, so the direction
// must have unit length. For a radius of 1 and a centre 5 straight ahead, that is 5 - 1 = 4. The
// result is negative if the ray starts inside; Shape::Raycast drops it.
std::optional<ShapeHit> RaycastSphere(const Shape& sphere, const Ray& ray) {
    const Vector3 toCenter = sphere.center - ray.origin;
    const float along = Vector3::Dot(toCenter, ray.direction);
    const float halfChordSquared =
        sphere.Radius() * sphere.Radius() - (toCenter - ray.direction * along).SqrMagnitude();
    if (halfChordSquared < 0) return std::nullopt;
    const float distance = along - Mathf::Sqrt(halfChordSquared);
    return ShapeHit{distance, (ray.GetPoint(distance) - sphere.center).Normalized()};
}

std::optional<ShapeHit> RaycastBox(const Shape& box, const Ray& ray) {
    // Turning the ray into the box's axes keeps lengths, so the distance found there also holds in
    // the world.
    const Ray local(box.ToLocal(ray.origin - box.center), box.ToLocal(ray.direction));
    float distance = 0;
    if (!Bounds{{}, box.halfSize * 2}.IntersectRay(local, distance)) return std::nullopt;
    return ShapeHit{distance, NearestFace(box, local.GetPoint(distance)).normal};
}

ContactPoint SphereToSphere(const Shape& a, const Shape& b) {
    const Vector3 offset = b.center - a.center;
    // Spheres with the same centre have no direction between them; any unit vector will do, and it
    // avoids dividing by zero.
    const Vector3 normal = offset == Vector3::Zero() ? Vector3::Up() : offset / offset.Magnitude();
    return {a.center + normal * a.Radius(), normal, offset.Magnitude() - a.Radius() - b.Radius()};
}

ContactPoint BoxToSphere(const Shape& box, const Shape& sphere) {
    const Vector3 local = box.ToLocal(sphere.center - box.center);
    const Vector3 outside = local - Bounds{{}, box.halfSize * 2}.ClosestPoint(local);
    const NearestFace face(box, local);
    // A centre outside the box is pushed away from the closest point, which also suits edges and
    // corners. Inside, that offset is zero, so the nearest face gives the direction: a centre 0.5
    // below a face has distance -0.5, and with radius 1 the separation is -1.5.
    const bool isInside = outside == Vector3::Zero();
    const float distance = isInside ? face.distance : outside.Magnitude();
    const Vector3 normal = isInside ? face.normal : box.ToWorld(outside / distance);
    return {sphere.center - normal * sphere.Radius(), normal, distance - sphere.Radius()};
}

/// A direction along which two boxes may be apart: a face's normal, or at right angles to an edge of each.
struct SeparatingAxis {
    static constexpr int kNone = -1;

    Vector3 normal;  ///< from the first box towards the second
    float separation = -Mathf::kInfinity;
    int axisOfA = kNone;
    int axisOfB = kNone;
};

SeparatingAxis FindSeparatingAxis(const Shape& a, const Shape& b) {
    SeparatingAxis best;
    // Keeps the direction with the largest separation, which for overlapping boxes is the
    // shallowest way out. Directions must have unit length. On a tie the earlier one stays, and
    // input that is not a number fails the comparison, leaving the separation at minus infinity.
    const auto consider = [&](Vector3 direction, int axisOfA, int axisOfB, float mustWinBy) {
        const float apart = Vector3::Dot(b.center - a.center, direction);
        const float separation = Mathf::Abs(apart) - a.Reach(direction) - b.Reach(direction);
        if (separation > best.separation + mustWinBy)
            best = {direction * Mathf::Sign(apart), separation, axisOfA, axisOfB};
    };

    // A face gives several points and so a steadier contact: a pair of edges has to be clearly better.
    constexpr float kEdgeHandicap = 0.005f;
    constexpr float kParallel = 1e-4f;
    for (int i = 0; i < 3; ++i) consider(a.Axis(i), i, SeparatingAxis::kNone, 0);
    for (int j = 0; j < 3; ++j) consider(b.Axis(j), SeparatingAxis::kNone, j, 0);
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vector3 cross = Vector3::Cross(a.Axis(i), b.Axis(j));
            // Parallel edges have a cross product near zero that cannot be normalised reliably.
            // The limit also keeps the divisor in EdgeContact away from zero.
            if (cross.SqrMagnitude() > kParallel) consider(cross.Normalized(), i, j, kEdgeHandicap);
        }
    }
    return best;
}

/// A box's face, while the four sides of another are cut away from it.
class Polygon {
public:
    /// The face that looks most nearly along direction.
    Polygon(const Shape& box, Vector3 direction) {
        const Vector3 local = box.ToLocal(direction);
        const Vector3 size = Vector3::Abs(local);
        const int axis = size.x > size.y && size.x > size.z ? 0 : size.y > size.z ? 1 : 2;
        const auto half = [&box](int index) { return box.Axis(index % 3) * box.halfSize[index % 3]; };
        const Vector3 middle = box.center + half(axis) * Mathf::Sign(local[axis]);
        const Vector3 u = half(axis + 1);
        const Vector3 v = half(axis + 2);
        // The corners go round the rim, as Clip takes each one and the next for an edge.
        for (Vector3 corner : {middle + u + v, middle - u + v, middle - u - v, middle + u - v}) Add(corner);
    }

    /// Keeps the points p with Dot(normal, p) <= limit.
    void Clip(Vector3 normal, float limit) {
        // Corners are written while the old ones are still being read, hence the copy.
        const Polygon whole = *this;
        count_ = 0;
        for (std::size_t i = 0; i < whole.count_; ++i) {
            const Vector3 from = whole.corners_[i];
            const Vector3 to = whole.corners_[(i + 1) % whole.count_];
            const float fromExcess = Vector3::Dot(normal, from) - limit;
            const float toExcess = Vector3::Dot(normal, to) - limit;
            if (fromExcess <= 0) Add(from);
            // An edge that crosses the limit gains a corner there: excesses of -0.5 and 1 give
            // -0.5 / -1.5 = 1/3 of the way. A corner exactly on the limit has a product of 0 and
            // is not added twice.
            if (fromExcess * toExcess < 0) Add(Vector3::Lerp(from, to, fromExcess / (fromExcess - toExcess)));
        }
    }

    const Vector3* begin() const { return corners_.data(); }
    const Vector3* end() const { return corners_.data() + count_; }

private:
    void Add(Vector3 corner) {
        // Each cut through a convex polygon adds at most one corner, so four corners and four cuts
        // fit in eight.
        if (count_ < corners_.size()) corners_[count_++] = corner;
    }

    std::array<Vector3, 8> corners_;
    std::size_t count_ = 0;
};

void AddFaceContacts(const Shape& a, const Shape& b, const SeparatingAxis& axis, float margin,
                     std::vector<ContactPoint>& contacts) {
    const bool isFaceOfA = axis.axisOfA != SeparatingAxis::kNone;
    const Shape& owner = isFaceOfA ? a : b;
    const int face = isFaceOfA ? axis.axisOfA : axis.axisOfB;
    const Vector3 outward = isFaceOfA ? axis.normal : -axis.normal;

    // The other box's face that looks back at the owner is trimmed to the owner's outline. What
    // remains of it touches or overhangs the owner's face, and each corner is measured on its own:
    // a tilted box keeps just the corners within the margin.
    Polygon touching(isFaceOfA ? b : a, -outward);
    for (int side : {(face + 1) % 3, (face + 2) % 3}) {
        for (Vector3 normal : {owner.Axis(side), -owner.Axis(side)}) {
            touching.Clip(normal, Vector3::Dot(normal, owner.center) + owner.halfSize[side]);
        }
    }
    for (Vector3 corner : touching) {
        const float separation = Vector3::Dot(corner - owner.center, outward) - owner.halfSize[face];
        if (separation <= margin) contacts.push_back({corner, axis.normal, separation});
    }
}

/// The middle of the edge along an axis that lies furthest in a direction.
Vector3 OutermostEdge(const Shape& box, int axis, Vector3 direction) {
    Vector3 offset = box.ToLocal(direction);
    for (int i = 0; i < 3; ++i) offset[i] = i == axis ? 0 : box.halfSize[i] * Mathf::Sign(offset[i]);
    return box.center + box.ToWorld(offset);
}

ContactPoint EdgeContact(const Shape& a, const Shape& b, const SeparatingAxis& axis) {
    const Vector3 edgeOfA = OutermostEdge(a, axis.axisOfA, axis.normal);
    const Vector3 edgeOfB = OutermostEdge(b, axis.axisOfB, -axis.normal);
    const Vector3 alongA = a.Axis(axis.axisOfA);
    const Vector3 acrossB = Vector3::Cross(b.Axis(axis.axisOfB), axis.normal);
    // How far to go along A's edge until it passes B's, seen along the normal. With A's edge along
    // x, B's along z and 0.3 further in x, and the normal along y, this is -0.3 / -1 = 0.3.
    const float crossing = Vector3::Dot(edgeOfB - edgeOfA, acrossB) / Vector3::Dot(alongA, acrossB);
    const float halfLength = a.halfSize[axis.axisOfA];
    return {edgeOfA + alongA * Mathf::Clamp(crossing, -halfLength, halfLength), axis.normal, axis.separation};
}

void AddBoxContacts(const Shape& a, const Shape& b, float margin, std::vector<ContactPoint>& contacts) {
    const SeparatingAxis axis = FindSeparatingAxis(a, b);
    // The separation is still infinite if no axis could be compared.
    if (!std::isfinite(axis.separation) || axis.separation > margin) return;
    if (axis.axisOfA != SeparatingAxis::kNone && axis.axisOfB != SeparatingAxis::kNone) {
        contacts.push_back(EdgeContact(a, b, axis));
    } else {
        AddFaceContacts(a, b, axis, margin, contacts);
    }
}

// At least one of the two must be a sphere. With the box second, the shapes are swapped for the
// test and the normal is turned back.
ContactPoint SphereContact(const Shape& a, const Shape& b) {
    if (a.kind == Shape::Kind::Box) return BoxToSphere(a, b);
    if (b.kind == Shape::Kind::Sphere) return SphereToSphere(a, b);
    ContactPoint contact = BoxToSphere(b, a);
    contact.normal = -contact.normal;
    return contact;
}

}  // namespace

Shape Shape::Sphere(Vector3 center, float radius) {
    return {Kind::Sphere, center, Vector3::One() * Mathf::Abs(radius)};
}

Shape Shape::Box(Vector3 center, Quaternion rotation, Vector3 size) {
    Shape box{Kind::Box, center, Vector3::Abs(size) / 2};
    for (Vector3& axis : box.axes) axis = rotation * axis;
    return box;
}

// Takes a direction, not a point: callers subtract the centre first.
Vector3 Shape::ToLocal(Vector3 direction) const {
    return {Vector3::Dot(direction, axes[0]), Vector3::Dot(direction, axes[1]), Vector3::Dot(direction, axes[2])};
}

Vector3 Shape::ToWorld(Vector3 direction) const {
    return axes[0] * direction.x + axes[1] * direction.y + axes[2] * direction.z;
}

// For a cube of half size 1 and the direction (0.6, 0.8, 0), this is 0.6 + 0.8 = 1.4.
float Shape::Reach(Vector3 direction) const {
    return kind == Kind::Sphere ? Radius() : Vector3::Dot(Vector3::Abs(ToLocal(direction)), halfSize);
}

Bounds Shape::WorldBounds() const {
    return {center, 2 * Vector3{Reach(Vector3::Right()), Reach(Vector3::Up()), Reach(Vector3::Forward())}};
}

std::optional<ShapeHit> Shape::Raycast(const Ray& ray) const {
    const std::optional<ShapeHit> hit = kind == Kind::Sphere ? RaycastSphere(*this, ray) : RaycastBox(*this, ray);
    return hit && hit->distance >= 0 ? hit : std::nullopt;
}

void FindContacts(const Shape& a, const Shape& b, float margin, std::vector<ContactPoint>& contacts) {
    if (a.kind == Shape::Kind::Box && b.kind == Shape::Kind::Box) {
        AddBoxContacts(a, b, margin, contacts);
    } else if (const ContactPoint contact = SphereContact(a, b); contact.separation <= margin) {
        contacts.push_back(contact);
    }
}

}  // namespace engine
