/*
 * Evaluates conditions on a value and a second one, which is either a constant or reached through
 * a member path. `TypedComparer::Evaluate` fetches the first value, `Second` supplies the other,
 * and the virtual `Compare` of the concrete class decides. `Expect` stands between the untyped
 * `Value` and the typed comparison and throws when the types do not fit.
 */
#include "game/devtools/checks/Comparers.h"

#include "engine/Scripting.h"
#include "engine/core/text/Text.h"
#include "engine/core/types/Values.h"
#include "game/devtools/checks/MemberPathResolver.h"

namespace game {

using namespace engine;

namespace {

// For `double`, number types are converted through their own `getNumber`, so the member need not
// itself be a `double`. Other `T`s get no such conversion: without a `T` from `As`, the error
// names both types.
template <class T>
T Expect(const Value& value) {
    if constexpr (std::is_same_v<T, double>) {
        if (value.type->IsNumber()) return value.type->getNumber(value.address);
    }
    if (const T* typed = value.As<T>()) return *typed;
    throw ArgumentError(
        Format("the comparer needs a {}, but the path leads to a {}", TypeOf<T>().name, value.type->name));
}

// Reached when the stored value matches no enumerator, which a cast integer can cause.
// `[[noreturn]]` lets functions that return `bool` end with this call.
[[noreturn]] void RefuseCompareType(const FormatArgument& compareType) {
    throw InvalidOperationError(FormatList("there is no compare type {}", {compareType}));
}

// Compares lengths, not directions: (3, 4) and (5, 0) both have length 5 and count as equal. The
// tests are strict, so lengths that differ by exactly the tolerance are unequal.
template <class Comparer, class V>
bool CompareMagnitudes(const Comparer& comparer, const V& a, const V& b) {
    const double error = comparer.FloatingPointError;
    const bool equal =
        (a.Magnitude() < error && b.Magnitude() < error) || Mathf::Abs(a.Magnitude() - b.Magnitude()) < error;
    if (comparer.CompareType == VectorCompareType::MagnitudeEquals) return equal;
    if (comparer.CompareType == VectorCompareType::MagnitudeNotEquals) return !equal;
    RefuseCompareType(comparer.CompareType);
}

// A template over the comparer because each class declares its own `CompareType` and
// `FloatingPointError`, with differing types.
template <class Compared, class Comparer>
void DescribeWithTolerance(TypeBuilder<Comparer>& type) {
    type.template Base<TypedComparer<Compared>>();
    type.Field("CompareType", &Comparer::CompareType);
    type.Field("FloatingPointError", &Comparer::FloatingPointError);
}

}  // namespace

void ValueComparer::Describe(TypeBuilder<ValueComparer>& type) {
    type.Base<StateCheckAction>();
    type.Field("Mode", &ValueComparer::Mode);
    type.Field("Other", &ValueComparer::Other);
    type.Field("OtherPath", &ValueComparer::OtherPath);
}

// Empties the second path along with the base's; this override leaves `Mode` and `Other` alone.
void ValueComparer::ClearPaths() {
    StateCheckAction::ClearPaths();
    OtherPath.clear();
}

// A stale `Other` is still used, since falling back to `Target` would silently compare with a
// different object. Only a reference that is empty and not stale stands for the target.
Value ValueComparer::OtherValue() const {
    return MemberPathResolver::GetValue(Other || Other.IsStale() ? Other : Target, OtherPath);
}

template <class T>
void TypedComparer<T>::Describe(TypeBuilder<TypedComparer>& type) {
    type.template Base<ValueComparer>();
    type.Field("Constant", &TypedComparer::Constant);
}

// In `Constant` mode `OtherPath` is not looked at, so it may lead nowhere.
template <class T>
T TypedComparer<T>::Second() const {
    return Mode == CompareTo::Constant ? Constant : Expect<T>(OtherValue());
}

template <class T>
bool TypedComparer<T>::Evaluate() const {
    const T first = Expect<T>(ThisValue());
    return Compare(first, Second());
}

// The second value is fetched again, so the text shows it as it is now, and a path that leads
// nowhere throws here too.
template <class T>
std::string TypedComparer<T>::FailureMessage() const {
    const T second = Second();
    return Format("{}, against {}", ValueComparer::FailureMessage(), ToJson(Value::Of(second)));
}

// The template's members are defined in this file, so the header's `extern template` declarations
// rely on these lines. A comparer for a further `T` needs a line in both places.
template class TypedComparer<double>;
template class TypedComparer<std::string>;
template class TypedComparer<Vector2>;
template class TypedComparer<Vector3>;
template class TypedComparer<Vector4>;

void NumberComparer::Describe(TypeBuilder<NumberComparer>& type) { DescribeWithTolerance<double>(type); }

// Equality includes the tolerance itself, unlike in the vector comparers: with 0.5, the numbers 1
// and 1.5 are equal. `Greater` and `Less` ignore the tolerance. With a NaN on either side all four
// answers are false.
bool NumberComparer::Compare(const double& a, const double& b) const {
    switch (CompareType) {
        case NumberCompareType::Equal: return std::abs(a - b) <= FloatingPointError;
        case NumberCompareType::NotEqual: return std::abs(a - b) > FloatingPointError;
        case NumberCompareType::Greater: return a > b;
        case NumberCompareType::Less: return a < b;
    }
    RefuseCompareType(CompareType);
}

void TextComparer::Describe(TypeBuilder<TextComparer>& type) {
    type.Base<TypedComparer<std::string>>();
    type.Field("CompareType", &TextComparer::CompareType);
}

// `Contains` asks whether the first text holds the second, so swapping the two can change the
// answer.
bool TextComparer::Compare(const std::string& a, const std::string& b) const {
    switch (CompareType) {
        case TextCompareType::Equal: return a == b;
        case TextCompareType::NotEqual: return a != b;
        case TextCompareType::Contains: return Text::Contains(a, b);
    }
    RefuseCompareType(CompareType);
}

void DistanceComparer::Describe(TypeBuilder<DistanceComparer>& type) {
    type.Base<TypedComparer<Vector3>>();
    type.Field("Distance", &DistanceComparer::Distance);
    type.Field("Nearer", &DistanceComparer::Nearer);
}

// Both tests are strict: at exactly `Distance` neither setting of `Nearer` passes.
bool DistanceComparer::Compare(const Vector3& a, const Vector3& b) const {
    return Nearer ? Vector3::Distance(a, b) < Distance : Vector3::Distance(a, b) > Distance;
}

void Vector2Comparer::Describe(TypeBuilder<Vector2Comparer>& type) { DescribeWithTolerance<Vector2>(type); }
void Vector3Comparer::Describe(TypeBuilder<Vector3Comparer>& type) { DescribeWithTolerance<Vector3>(type); }
void Vector4Comparer::Describe(TypeBuilder<Vector4Comparer>& type) { DescribeWithTolerance<Vector4>(type); }

bool Vector2Comparer::Compare(const Vector2& a, const Vector2& b) const { return CompareMagnitudes(*this, a, b); }
bool Vector3Comparer::Compare(const Vector3& a, const Vector3& b) const { return CompareMagnitudes(*this, a, b); }
bool Vector4Comparer::Compare(const Vector4& a, const Vector4& b) const { return CompareMagnitudes(*this, a, b); }

}  // namespace game
