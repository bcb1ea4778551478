#include "engine/math/Matrix4x4.h"

#include <bit>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

glm::mat4 ToGlm(const Matrix4x4& matrix) { return std::bit_cast<glm::mat4>(matrix); }
Matrix4x4 FromGlm(const glm::mat4& matrix) { return std::bit_cast<Matrix4x4>(matrix); }

}  // namespace

Matrix4x4 Matrix4x4::TRS(Vector3 translation, Quaternion rotation, Vector3 scale) {
    glm::mat4 matrix = glm::mat4_cast(glm::quat(rotation.w, rotation.x, rotation.y, rotation.z));
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= scale[axis];
    matrix[3] = {translation.x, translation.y, translation.z, 1};
    return FromGlm(matrix);
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float nearPlane, float farPlane) {
    return FromGlm(glm::orthoRH_NO(left, right, bottom, top, nearPlane, farPlane));
}

Matrix4x4 Matrix4x4::Perspective(float verticalDegrees, float aspect, float nearPlane, float farPlane) {
    const float top = nearPlane * Mathf::Tan(verticalDegrees * Mathf::kDeg2Rad / 2);
    return FromGlm(glm::frustumRH_NO(-top * aspect, top * aspect, -top, top, nearPlane, farPlane));
}

Vector4 Matrix4x4::GetRow(int row) const { return {m[row], m[row + 4], m[row + 8], m[row + 12]}; }

Vector4 Matrix4x4::GetColumn(int column) const {
    const int first = column * 4;
    return {m[first], m[first + 1], m[first + 2], m[first + 3]};
}

void Matrix4x4::SetRow(int row, Vector4 values) {
    for (int column = 0; column < 4; ++column) (*this)(row, column) = values[column];
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 point) const {
    const Vector4 result = *this * Vector4::From(point, 1);
    return result.w == 0 ? Vector3::Zero() : result.XYZ() / result.w;
}

Matrix4x4 Matrix4x4::Inverse() const {
    const glm::dmat4 matrix(ToGlm(*this));
    return glm::determinant(matrix) == 0 ? Zero() : FromGlm(glm::mat4(glm::inverse(matrix)));
}

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) { return FromGlm(ToGlm(a) * ToGlm(b)); }

Vector4 operator*(const Matrix4x4& matrix, Vector4 v) {
    const glm::vec4 result = ToGlm(matrix) * glm::vec4(v.x, v.y, v.z, v.w);
    return {result.x, result.y, result.z, result.w};
}

bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int column = 0; column < 4; ++column) {
        if (a.GetColumn(column) != b.GetColumn(column)) return false;
    }
    return true;
}

}  // namespace engine
