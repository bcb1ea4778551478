/*
 * Builds conditions in three layers: `ValueComparer` holds where the second value comes from,
 * `TypedComparer` turns both values into one type, and the concrete classes hold the settings of
 * their comparison and implement `Compare`. An evaluation enters at `TypedComparer::Evaluate`,
 * which calls down into `Compare`. The public fields are the settings, which `Describe` hands to
 * the type system under the same names. A new comparer derives from the `TypedComparer` of its
 * type, describes its own fields and is registered with the other devtools.
 */
#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "game/devtools/checks/StateCheckAction.h"

namespace game {

enum class CompareTo { OtherPath, Constant };

/// A condition on two values.
class ValueComparer : public StateCheckAction {
public:
    static void Describe(engine::TypeBuilder<ValueComparer>& type);

    CompareTo Mode = CompareTo::OtherPath;
    engine::Ref<engine::GameObject> Other;  ///< default: the target
    // An empty path yields the object itself rather than one of its members.
    std::string OtherPath;

    void ClearPaths() override;

protected:
    engine::Value OtherValue() const;
};

/// Finds the two values as `T`s and hands them to `Compare`.
template <class T>
class TypedComparer : public ValueComparer {
public:
    static void Describe(engine::TypeBuilder<TypedComparer>& type);

    // Value-initialised, so a number starts at 0 and a text starts empty.
    T Constant{};

    // `a` is the value under test and `b` the constant or other value; the order matters for
    // `Greater`, `Less` and `Contains`.
    virtual bool Compare(const T& a, const T& b) const = 0;
    bool Evaluate() const override;
    std::string FailureMessage() const override;

private:
    T Second() const;
};

enum class NumberCompareType { Equal, NotEqual, Greater, Less };

/// Takes any number, enumeration or flag.
class NumberComparer : public TypedComparer<double> {
public:
    static void Describe(engine::TypeBuilder<NumberComparer>& type);

    NumberCompareType CompareType = NumberCompareType::Equal;
    // A `float` literal widened to `double`, so the value held is slightly below 0.0001.
    double FloatingPointError = 0.0001f;

    bool Compare(const double& a, const double& b) const override;
};

enum class TextCompareType { Equal, NotEqual, Contains };

class TextComparer : public TypedComparer<std::string> {
public:
    static void Describe(engine::TypeBuilder<TextComparer>& type);

    TextCompareType CompareType = TextCompareType::Equal;

    bool Compare(const std::string& a, const std::string& b) const override;
};

/// Whether two points are nearer to each other than `Distance`, or farther.
class DistanceComparer : public TypedComparer<engine::Vector3> {
public:
    static void Describe(engine::TypeBuilder<DistanceComparer>& type);

    float Distance = 0.01f;
    bool Nearer = true;

    bool Compare(const engine::Vector3& a, const engine::Vector3& b) const override;
};

// `CompareMagnitudes` has a branch for both; a further enumerator without one would end in
// `InvalidOperationError`.
enum class VectorCompareType { MagnitudeEquals, MagnitudeNotEquals };

class Vector2Comparer : public TypedComparer<engine::Vector2> {
public:
    static void Describe(engine::TypeBuilder<Vector2Comparer>& type);

    VectorCompareType CompareType = VectorCompareType::MagnitudeEquals;
    // A `float` here but a `double` in the two larger comparers; `CompareMagnitudes` widens it
    // before use.
    float FloatingPointError = 0.0001f;

    bool Compare(const engine::Vector2& a, const engine::Vector2& b) const override;
    int ListingDepth() const override { return 3; }
};

class Vector3Comparer : public TypedComparer<engine::Vector3> {
public:
    static void Describe(engine::TypeBuilder<Vector3Comparer>& type);

    VectorCompareType CompareType = VectorCompareType::MagnitudeEquals;
    double FloatingPointError = 0.0001f;

    bool Compare(const engine::Vector3& a, const engine::Vector3& b) const override;
};

class Vector4Comparer : public TypedComparer<engine::Vector4> {
public:
    static void Describe(engine::TypeBuilder<Vector4Comparer>& type);

    VectorCompareType CompareType = VectorCompareType::MagnitudeEquals;
    double FloatingPointError = 0.0001f;

    bool Compare(const engine::Vector4& a, const engine::Vector4& b) const override;
    int ListingDepth() const override { return 3; }
};

// Keeps including files from instantiating these themselves, as the member bodies are not visible
// here.
extern template class TypedComparer<double>;
extern template class TypedComparer<std::string>;
extern template class TypedComparer<engine::Vector2>;
extern template class TypedComparer<engine::Vector3>;
extern template class TypedComparer<engine::Vector4>;

}  // namespace game
