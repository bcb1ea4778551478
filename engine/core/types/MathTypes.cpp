/*
 * Describes the math types to the type system: their fields, their computed properties and, where
 * content may be written in several forms, a function that reads them. The readers choose a form
 * by the node's kind and length, then pass the plain parts on to ValueReader. Vector-like types
 * share one template that registers the members it finds.
 */
#include "engine/core/types/MathTypes.h"

#include <array>
#include <charconv>

#include "engine/core/types/TypeBuilder.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Plane.h"
#include "engine/math/Rect.h"
#include "engine/scene/content/ValueReader.h"

namespace engine {

template const Type& TypeOf<Vector3>();

namespace {

constexpr std::size_t kMatrixSize = 4;

Color ReadHexColor(const Node& node) {
    // Six digits get an opaque alpha: "#ff8000" becomes "#ff8000ff", which gives red 1, green
    // 128/255, blue 0 and alpha 1.
    const std::string digits = node.text.size() == 7 ? node.text + "ff" : node.text;
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // from_chars must stop at the very end, so a character that is no hex digit fails. Eight
    // digits fill the 32 bits exactly and cannot overflow.
    if (digits.size() != 9 || digits.front() != '#' || std::from_chars(digits.data() + 1, end, bits, 16).ptr != end) {
        node.Fail("expected a colour, [r, g, b] or \"#rrggbb\", found '" + node.text + "'");
    }
    const auto channel = [&](int shift) { return static_cast<float>((bits >> shift) & 0xFF) / 255; };
    return {channel(24), channel(16), channel(8), channel(0)};
}

void ReadColor(Color& color, const Node& node, ValueReader& reader) {
    // Unquoted, the # starts a YAML comment and the value reads as null, hence the hint in the
    // message.
    if (node.IsNull()) node.Fail("expected a colour, found nothing (a \"#rrggbb\" needs its quotation marks)");
    if (node.IsScalar()) {
        color = ReadHexColor(node);
    } else if (node.AsList().size() == 3) {
        const auto rgb = reader.Read<Vector3>(node);
        color = {rgb.x, rgb.y, rgb.z};
    } else {
        color = Color::From(reader.Read<Vector4>(node));
    }
}

void ReadRotation(Quaternion& rotation, const Node& node, ValueReader& reader) {
    // Four numbers are a quaternion in the order x, y, z, w; other lengths are read as three Euler
    // angles.
    if (node.AsList().size() == 4) {
        const auto parts = reader.Read<Vector4>(node);
        // Rounded numbers in a file seldom have length 1: [0, 0.7, 0, 0.7] has about 0.99 and is
        // scaled to about 0.7071 each.
        rotation = Quaternion{parts.x, parts.y, parts.z, parts.w}.Normalized();
    } else {
        rotation = Quaternion::Euler(reader.Read<Vector3>(node));
    }
}

// Takes four rows of four numbers, the first being row 0, the same shape that the "rows" property
// gives.
void ReadMatrix(Matrix4x4& matrix, const Node& node, ValueReader& reader) {
    int row = 0;
    for (const Vector4& values : reader.Read<std::array<Vector4, kMatrixSize>>(node)) matrix.SetRow(row++, values);
}

/// A key without slopes lies on straight lines to its neighbours.
std::vector<Keyframe> ReadKeys(const Node& node, ValueReader& reader) {
    AnimationCurve straight;
    for (const Node& key : node.AsList()) {
        // AsList refuses a scalar or a map, and the sizes make sure that the first two children
        // exist below.
        if (key.AsList().size() != 2 && key.children.size() != 4)
            key.Fail("a key is [time, value] or [time, value, in, out]");
        const Keyframe read{key.children[0].AsFloat(), key.children[1].AsFloat()};
        // Times must rise strictly, so [[0, 1], [0, 2]] fails at its second key. The first key has
        // nothing to compare with.
        if (!straight.keys.empty() && read.time <= straight.EndTime()) key.Fail("the keys' times must rise");
        straight.keys.push_back(read);
    }
    // Runs once the neighbours are known and before the written slopes are put in, which it would
    // otherwise replace. [[0, 0], [2, 4]] becomes a line that rises by 2 per unit of time.
    straight.MakeLinear();
    for (std::size_t i = 0; i < straight.keys.size(); ++i) {
        // Each child gave one key, so the index fits both lists. A key with four numbers is read
        // again, now with its slopes.
        if (node.children[i].children.size() == 4) straight.keys[i] = reader.Read<Keyframe>(node.children[i]);
    }
    return straight.keys;
}

void ReadCurve(AnimationCurve& curve, const Node& node, ValueReader& reader) {
    if (node.IsMap()) reader.ReadMembers(node, Value::Of(curve), {"keys"});
    // A curve is a bare list of keys, or a map that must hold "keys". The bare list leaves the
    // wrap modes as they were.
    curve.keys = ReadKeys(node.IsMap() ? node.Require("keys") : node, reader);
}

template <class V>
void DescribeVector(TypeBuilder<V>& type) {
    type.Tuple();
    type.Field("x", &V::x);
    type.Field("y", &V::y);
    // Tests for the member at compile time, so one template serves types with two, three or four
    // components.
    if constexpr (requires { &V::z; }) type.Field("z", &V::z);
    if constexpr (requires { &V::w; }) type.Field("w", &V::w);
    // A type with Magnitude must have SqrMagnitude too, or this does not compile.
    if constexpr (requires { &V::Magnitude; }) {
        type.Property("magnitude", &V::Magnitude);
        type.Property("sqrMagnitude", &V::SqrMagnitude);
    }
}

}  // namespace

void Describe(TypeBuilder<Vector2>& type) { DescribeVector(type); }
void Describe(TypeBuilder<Vector3>& type) { DescribeVector(type); }
void Describe(TypeBuilder<Vector4>& type) { DescribeVector(type); }

void Describe(TypeBuilder<Quaternion>& type) {
    DescribeVector(type);
    type.Property("eulerAngles", &Quaternion::EulerAngles);
    // Lets content give Euler angles as well as the four components registered above.
    type.ReadWith(ReadRotation);
}

void Describe(TypeBuilder<Matrix4x4>& type) {
    type.Property("rows", [](const Matrix4x4& m) {
        return std::array{m.GetRow(0), m.GetRow(1), m.GetRow(2), m.GetRow(3)};
    });
    type.ReadWith(ReadMatrix);
}

void Describe(TypeBuilder<Color>& type) {
    type.Tuple();
    type.Field("r", &Color::r);
    type.Field("g", &Color::g);
    type.Field("b", &Color::b);
    type.Field("a", &Color::a);
    type.ReadWith(ReadColor);
}

void Describe(TypeBuilder<Rect>& type) {
    // Registers x and y first, so width and height follow them in the order of the fields.
    DescribeVector(type);
    type.Field("width", &Rect::width);
    type.Field("height", &Rect::height);
}

void Describe(TypeBuilder<Bounds>& type) {
    type.Field("center", &Bounds::center);
    type.Field("size", &Bounds::size);
    // The corners are computed by methods from the box, so they are properties and not fields.
    type.Property("min", &Bounds::Min);
    type.Property("max", &Bounds::Max);
}

void Describe(TypeBuilder<Plane>& type) {
    type.Field("normal", &Plane::normal);
    type.Field("distance", &Plane::distance);
}

void Describe(TypeBuilder<Ray>& type) {
    type.Field("origin", &Ray::origin);
    type.Field("direction", &Ray::direction);
}

// The fields stand in the order of the list form [time, value, in, out], which ReadKeys reads as a
// whole Keyframe.
void Describe(TypeBuilder<Keyframe>& type) {
    type.Tuple();
    type.Field("time", &Keyframe::time);
    type.Field("value", &Keyframe::value);
    type.Field("inTangent", &Keyframe::inTangent);
    type.Field("outTangent", &Keyframe::outTangent);
}

void Describe(TypeBuilder<AnimationCurve>& type) {
    type.Field("keys", &AnimationCurve::keys);
    type.Field("preWrapMode", &AnimationCurve::preWrapMode);
    type.Field("postWrapMode", &AnimationCurve::postWrapMode);
    // Needed for the bare list form and for keys without slopes, which the fields alone do not
    // express.
    type.ReadWith(ReadCurve);
}

}  // namespace engine
