/*
 * Every frame, these components turn transforms into shader values and write them to materials,
 * either directly or through the copy that a MaterialInstance holds. A plane is sent as a normal
 * and its dot product with a point on the plane, and the shader keeps the side that the normal
 * points to. The matrix feeder sends a transform's inverse instead. Nothing is cached between
 * frames, so moving a transform is enough to move its cut.
 */
#include "game/presentation/materials/PlaneDrivers.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "engine/input/Camera.h"
#include "game/presentation/materials/MaterialInstance.h"
#include "game/presentation/materials/ShaderProperties.h"

namespace game {

using namespace engine;

namespace {

// With up (0, 1, 0) at position (3, 2, 5) this gives (0, 1, 0, 2), which keeps the points with y
// of at least 2.
Vector4 UpPlane(const Transform& transform) { return ShaderPlane(transform.Up().Normalized(), transform.Position()); }

// Each instance must already have made its copy, because get_Material is used without a null
// check. Callers run in Update, after the instances have had their Awake.
void WritePlanes(const std::vector<Ref<MaterialInstance>>& instances, Vector4 first, Vector4 second) {
    for (const Ref<MaterialInstance>& instance : instances) {
        instance->get_Material()->SetVector(ClipPlane1Property, first);
        instance->get_Material()->SetVector(ClipPlane2Property, second);
    }
}

}  // namespace

void ClipPlaneSetter::Describe(TypeBuilder<ClipPlaneSetter>& type) {
    type.Base<Behaviour>();
    type.Field("TargetMaterial", &ClipPlaneSetter::TargetMaterial);
    type.Field("PropertyName", &ClipPlaneSetter::PropertyName);
}

void ClipPlaneSetter::Update() {
    TargetMaterial->SetVector(PropertyName,
                              ShaderPlane(GetTransform().Forward().Normalized(), GetTransform().Position()));
}

void ClipPlaneSetter::OnDrawGizmos() {
    constexpr float kSheetSide = 10;
    constexpr float kSheetOpacity = 0.25f;
    Gizmos::SetColor(Color::Yellow());
    Gizmos::DrawRay(GetTransform().Position(), GetTransform().Forward());
    Gizmos::SetColor(Color::Yellow().WithAlpha(kSheetOpacity));
    // The ray above is given in world coordinates, but the sheet is drawn in the object's own
    // space, flat along z, so that it lies in the cutting plane. The matrix goes back to identity
    // afterwards so that later drawing is not transformed too.
    Gizmos::SetMatrix(GetTransform().LocalToWorldMatrix());
    Gizmos::DrawCube(Vector3::Zero(), {kSheetSide, kSheetSide, 0});
    Gizmos::SetMatrix(Matrix4x4::Identity());
}

void DirectionShaderVector::Describe(TypeBuilder<DirectionShaderVector>& type) {
    type.Base<Behaviour>();
    type.Field("Materials", &DirectionShaderVector::Materials);
    type.Field("LocalDirection", &DirectionShaderVector::LocalDirection);
}

void DirectionShaderVector::Update() {
    constexpr float kSetback = 0.5f;
    Vector4 plane = ShaderPlane(GetTransform().TransformDirection(LocalDirection), GetTransform().Position());
    // Lowering d moves the plane against its normal. For a unit normal along y at height 2, d goes
    // from 2 to 1.5, so the cut sits half a unit below the object.
    plane.w -= kSetback;
    for (const Ref<Material>& material : Materials) material->SetVector(ClipPlane1Property, plane);
}

void UpShaderVector::Describe(TypeBuilder<UpShaderVector>& type) {
    type.Base<Behaviour>();
    type.Field("Instances", &UpShaderVector::Instances);
    type.Field("PlaneA", &UpShaderVector::PlaneA);
    type.Field("PlaneB", &UpShaderVector::PlaneB);
    type.State("PlaneVectorA", &UpShaderVector::PlaneVectorA);
    type.State("PlaneVectorB", &UpShaderVector::PlaneVectorB);
}

void UpShaderVector::Update() {
    // The vectors are kept in fields as well as written, so the last planes sent can be read from
    // the component.
    PlaneVectorA = UpPlane(*PlaneA);
    PlaneVectorB = UpPlane(*PlaneB);
    WritePlanes(Instances, PlaneVectorA, PlaneVectorB);
}

void CameraAngleShaderVector::Describe(TypeBuilder<CameraAngleShaderVector>& type) {
    type.Base<Behaviour>();
    type.Field("Instances", &CameraAngleShaderVector::Instances);
    type.Field("PlaneA", &CameraAngleShaderVector::PlaneA);
    type.Field("PlaneB", &CameraAngleShaderVector::PlaneB);
    type.Field("ReferenceA", &CameraAngleShaderVector::ReferenceA);
    type.Field("ReferenceB", &CameraAngleShaderVector::ReferenceB);
}

void CameraAngleShaderVector::Update() {
    const Vector3 view = Camera::Main()->GetTransform().Forward();
    // The forward axis is flipped when it points against the view, so the cross product below does
    // not change sign when the camera passes to the other side of the reference.
    const Vector3 away = ReferenceA->Forward() * Mathf::Sign(Vector3::Dot(view, ReferenceA->Forward()));
    // The cross product is perpendicular to both the view and the reference axis, so the plane
    // contains both directions and is seen edge-on. It shrinks to zero as the two become parallel.
    PlaneA->SetUp(Vector3::Cross(away, view));
    // A plane that would tip 90 degrees or more from the reference's up takes the reference's
    // right axis instead.
    if (Vector3::Angle(PlaneA->Up(), ReferenceA->Up()) >= 90) PlaneA->SetUp(ReferenceA->Right());
    PlaneB->SetUp(Vector3::Cross(view, ReferenceB->Forward()));
    // The planes are built only after both transforms have been turned, since UpPlane reads their
    // new up axes.
    WritePlanes(Instances, UpPlane(*PlaneA), UpPlane(*PlaneB));
}

void WorldToLocalMatrixFeeder::Describe(TypeBuilder<WorldToLocalMatrixFeeder>& type) {
    type.Base<Behaviour>();
    type.Field("Source", &WorldToLocalMatrixFeeder::Source);
    type.Field("TargetMaterial", &WorldToLocalMatrixFeeder::TargetMaterial);
    type.Field("Instance", &WorldToLocalMatrixFeeder::Instance);
}

void WorldToLocalMatrixFeeder::Update() {
    const Matrix4x4 worldToLocal = Source->WorldToLocalMatrix();
    // Either target may be unset, and when both are set they receive the same matrix.
    if (TargetMaterial) TargetMaterial->SetMatrix(WorldToLocalProperty, worldToLocal);
    if (Instance) Instance->get_Material()->SetMatrix(WorldToLocalProperty, worldToLocal);
}

}  // namespace game
