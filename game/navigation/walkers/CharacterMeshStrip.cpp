/*
 * Builds a flat strip of seven vertex pairs, then keeps it under its walker, bent along the step,
 * turned to it and faded row by row. Start makes the mesh and takes the walker from the parent;
 * until then UpdateMesh returns at once. Bend writes heights into Vertices, ComputeRowNormals
 * derives the normals from them, and FadeRows turns the normals into alpha, so they run in that
 * order. The vectors are working copies, and a change shows once it is set on the mesh.
 */
#include "game/navigation/walkers/CharacterMeshStrip.h"

#include "engine/Scripting.h"
#include "engine/graphics/assets/Mesh.h"
#include "engine/graphics/renderers/MeshRenderer.h"
#include "engine/scene/content/Resources.h"
#include "game/navigation/NavGeometry.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/PlayerCharacter.h"

namespace game {

using namespace engine;

namespace {

constexpr int kRowCount = 7;
constexpr int kVertexCount = 2 * kRowCount;
/// A surface whose up has a y between 0 and this is a slope.
constexpr float kLevelUp = 0.9f;
/// A step with less level length than this gives no direction to turn to.
constexpr float kShortestStep = 0.1f;
/// Towards the camera, to keep clear of the surface.
constexpr float kLift = 0.1f;
constexpr float kFadeSharpness = 5;

template <class T>
void SetRow(std::vector<T>& values, int row, const T& value) {
    At(values, 2 * row) = At(values, 2 * row + 1) = value;
}

/// How far the point where `brush` joins `other` lies above the middle of `brush`.
float JointHeight(NavBrushComponent& brush, const NavBrushComponent& other, const Vector3& up) {
    // The search goes through the links of `other`, so the far end of the first one that leads to
    // `brush` is the joint.
    Ref<NavConnectionPoint> joint;
    other.ForEachLink([&](NavConnectionPoint& point, const NavConnection& link) {
        if (!joint && point.BrushAcross(link) == &brush) joint = link.GetOther(point);
    });
    const Vector3 position = joint ? joint->GetTransform().Position() : Vector3::Zero();
    return Vector3::Dot(up, position) - Vector3::Dot(up, brush.GetTransform().Position());
}

/// The rise and fall of the ground along one step.
class StepProfile {
public:
    StepProfile(NavBrushComponent& from, NavBrushComponent& to, const Vector3& up) {
        // If either up has no y, both sides keep their defaults and Height gives 0 everywhere,
        // which leaves the strip flat.
        if (from.Up.y == 0 || to.Up.y == 0) return;
        from_ = {IsSlope(from), JointHeight(from, to, up)};
        to_ = {IsSlope(to), JointHeight(to, from, up)};
    }

    /// `x` is 0 on the side of the first brush, 0.5 at the joint and 1 on the side of the second.
    float Height(float x) const {
        const Side& near = x < 0.5f ? from_ : to_;
        const Side& far = x < 0.5f ? to_ : from_;
        if (near.isSlope && far.isSlope) return from_.joint + (1 - x) * (to_.joint - 2 * from_.joint);
        // Heights are measured from the middle of the slope, at x 0.25 or 0.75. With a joint 0.4
        // above it, x 0.25 gives 0, x 0 gives -0.4 and x 0.5 gives 0.4, the height at which a
        // level neighbour carries on.
        if (near.isSlope) return near.joint * (1 - 4 * Mathf::Abs(x - 0.5f));
        return far.isSlope ? far.joint : 0;
    }

private:
    struct Side {
        bool isSlope = false;
        float joint = 0;
    };

    static bool IsSlope(const NavBrushComponent& brush) { return brush.Up.y > 0 && brush.Up.y < kLevelUp; }

    Side from_;
    Side to_;
};

}  // namespace

void CharacterMeshStrip::Describe(TypeBuilder<CharacterMeshStrip>& type) {
    type.Base<Behaviour>();
    type.Field("HalfWidth", &CharacterMeshStrip::HalfWidth);
    type.State("Filter", &CharacterMeshStrip::Filter);
    type.State("Vertices", &CharacterMeshStrip::Vertices);
    type.State("RowNormals", &CharacterMeshStrip::RowNormals);
    type.State("Colors", &CharacterMeshStrip::Colors);
    type.State("Initialized", &CharacterMeshStrip::Initialized);
    type.Method("UpdateMesh", &CharacterMeshStrip::UpdateMesh);
}

void CharacterMeshStrip::Start() {
    Walker& walker = *GetTransform().Parent()->GetComponent<Walker>();
    walker.set_MeshStrip(this);
    Filter = GetComponent<MeshFilter>();
    BuildMesh();
    Colors.assign(kVertexCount, Color::White().WithAlpha(walker.GetStripWeight()));
    RowNormals.assign(kVertexCount, Vector3::Zero());
    Initialized = false;
    // Set last, since UpdateMesh takes a walker here as the sign that the mesh, colours and
    // normals are ready.
    walker_ = walker;
}

void CharacterMeshStrip::BuildMesh() {
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    Vertices.clear();
    for (int row = 0; row < kRowCount; ++row) {
        const int left = 2 * row;
        // Six gaps of a third make two half widths, so this step fits seven rows. With a HalfWidth
        // of 0.5 the fourth row lies at 0, under the walker.
        const float z = static_cast<float>(row) * HalfWidth / 3 - HalfWidth;
        const float v = static_cast<float>(left) / (kVertexCount - 1);
        Vertices.insert(Vertices.end(), {{-HalfWidth, 0, z}, {HalfWidth, 0, z}});
        uv.insert(uv.end(), {{0, v}, {1, v}});
        if (row + 1 < kRowCount)
            triangles.insert(triangles.end(), {left, left + 1, left + 2, left + 2, left + 1, left + 3});
    }

    Mesh& mesh = *(Filter->Mesh = Resources::Create<Mesh>(this));
    mesh.SetVertices(Vertices);
    mesh.SetTriangles(triangles);
    mesh.SetUv(uv);
    mesh.SetColors(std::vector<Color>(kVertexCount, Color::White()));
}

void CharacterMeshStrip::UpdateMesh() {
    if (!walker_) return;  // not started
    Walker& walker = *walker_;
    const bool isPlayer = static_cast<bool>(walker_.As<PlayerCharacter>());
    const auto from = walker.get_CurrentBrush();
    const auto to = walker.GetUpcomingBrush();
    const bool isStepping = from && to && from != to;

    // Only the player walks on slopes.
    if (!std::exchange(Initialized, true) || isPlayer) {
        // Other walkers come here on their first update only, which gives them normals for later
        // fades. Without a step the last bend stays.
        if (isStepping) Bend(*from, *to);
        ComputeRowNormals();
        Filter->Mesh->SetVertices(Vertices);
    }
    // Turning comes before the fade, since FadeRows takes the normals into world space with the
    // rotation set here.
    if (isStepping) TurnAlongStep(*to);

    const Vector3 view = ViewDirection();
    GetTransform().SetPosition(walker.GetStripAnchor() - view * kLift);

    const bool fades = isPlayer || walker.get_IsTransferStep() || walker.get_State() == WalkerState::PlayingClip;
    if (fades && FadeRows(walker.GetStripWeight(), view)) Filter->Mesh->SetColors(Colors);
}

void CharacterMeshStrip::Bend(NavBrushComponent& from, NavBrushComponent& to) {
    const StepProfile profile(from, to, walker_->get_Up());
    const float progress = walker_->get_StepProgress();
    // Progress 0 is the middle of the first brush, at x 0.25, and 1 the middle of the second, at
    // 0.75. With z from -0.5 to 0.5 the strip covers x 0 to 0.5 at the start and 0.5 to 1 at the
    // end. The height at the middle is taken off, so the anchor alone places the strip.
    const float middle = profile.Height((progress + 0.5f) / 2);
    for (Vector3& vertex : Vertices) vertex.y = profile.Height((progress + vertex.z + 0.5f) / 2) - middle;
}

void CharacterMeshStrip::ComputeRowNormals() {
    const auto normalAfter = [this](int row) {
        // For a flat strip the cross product of left and forward is (0, 1, 0). The left vertices
        // are enough, because Bend gives both of a row the same height.
        return Vector3::Cross(Vector3::Left(), At(Vertices, 2 * row + 2) - At(Vertices, 2 * row)).Normalized();
    };
    for (int row = 0; row < kRowCount; ++row) {
        Vector3 normal;
        // An inner row adds up the normals of the stretches before and after it, which smooths the
        // bend; an end row has one stretch.
        if (row > 0) normal += normalAfter(row - 1);
        if (row + 1 < kRowCount) normal += normalAfter(row);
        SetRow(RowNormals, row, normal.Normalized());
    }
}

void CharacterMeshStrip::TurnAlongStep(const NavBrushComponent& to) {
    const Vector3 up = walker_->GetStripUp();
    Vector3 direction = to.GetTransform().Position() - walker_->get_EntryPoint()->GetTransform().Position();
    direction -= Vector3::Dot(direction, up) * walker_->get_Up();
    if (direction.Magnitude() > kShortestStep) {
        GetTransform().SetRotation(Quaternion::LookRotation(direction.Normalized(), up));
    }
}

/// True when a colour has changed.
bool CharacterMeshStrip::FadeRows(float weight, const Vector3& viewDirection) {
    bool hasChanged = false;
    for (int row = 0; row < kRowCount; ++row) {
        const float facing = Vector3::Dot(GetTransform().TransformDirection(At(RowNormals, 2 * row)), -viewDirection);
        if (facing < 0) continue;

        // A facing of 1 gives an angle of pi / 2 and full opacity. Below about 0.29 the angle is
        // under pi / 4 and the row is invisible; from about 0.45 it is fully opaque.
        const float opacity = Mathf::Clamp01((Mathf::Acos(1 - facing) - Mathf::kPi / 4) * kFadeSharpness);
        const Color color = Color::White().WithAlpha(opacity * weight);
        if (color == At(Colors, 2 * row)) continue;
        SetRow(Colors, row, color);
        hasChanged = true;
    }
    return hasChanged;
}

}  // namespace game
