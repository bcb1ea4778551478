/*
 * Takes the links of the brushes inside a box out of use by setting the box's bit in their
 * `CutMask` and clearing `Usable`. `Switch` and `SwitchOff` only set flags; `Update` decides when
 * to cut again and calls `ApplyCut`, which first undoes the previous cut through `ReleaseCut`.
 * `Brushes` ties the two together: it records what was cut last, and `ReleaseCut` refills it for
 * the next cut.
 */
#include "game/navigation/brushes/NavDisableBox.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "game/flow/level/LevelController.h"
#include "game/mechanisms/MoveReport.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/brushes/NavBrushComponent.h"

namespace game {

using namespace engine;

namespace {

// Squared, so the box has to move about 0.32 units: a shift of 0.3 gives 0.09 and is ignored, one
// of 0.32 gives 0.1024 and cuts again.
constexpr float kRecutDistanceSquared = 0.1f;

}  // namespace

void NavDisableBox::Describe(TypeBuilder<NavDisableBox>& type) {
    type.Base<Behaviour>();
    type.State("Bit", &NavDisableBox::Bit);
    type.State("Brushes", &NavDisableBox::Brushes);
    type.Field("Size", &NavDisableBox::Size);
    type.State("LastPosition", &NavDisableBox::LastPosition);
    type.State("PendingRelink", &NavDisableBox::PendingRelink);
    type.Field("Active", &NavDisableBox::Active);
    type.Method("Switch", &NavDisableBox::Switch);
    type.Method("SwitchOff", &NavDisableBox::SwitchOff);
    type.Method("ApplyCut", &NavDisableBox::ApplyCut);
    type.Method("ReleaseCut", &NavDisableBox::ReleaseCut);
}

// Raising `PendingRelink` makes the next `Update` cut even though the box has not moved.
void NavDisableBox::Switch() {
    MoveReport::Begin(GetGameObject());
    PendingRelink = true;
    Active = true;
    MoveReport::End();
}

void NavDisableBox::SwitchOff() {
    MoveReport::Begin(GetGameObject());
    Active = false;
    MoveReport::End();
}

void NavDisableBox::ApplyCut() {
    ReleaseCut();
    for (const auto& brush : Brushes) {
        brush->ForEachLink([this](NavConnectionPoint&, NavConnection& link) {
            link.CutMask |= Bit;
            link.Flags = Without(link.Flags, LinkFlags::Usable);
        });
    }
}

void NavDisableBox::ReleaseCut() {
    for (const auto& brush : Brushes) {
        if (!brush) continue;
        brush->ForEachLink([this](NavConnectionPoint&, NavConnection& link) {
            link.CutMask &= ~Bit;
            // Another box may still hold the link: with a mask of 3 and a `Bit` of 1, 2 remains
            // and the link stays unusable.
            if (link.CutMask == 0) link.Flags |= LinkFlags::Usable;
        });
    }
    // Cleared only after the loop, which needs the old list to find the links to give back. A box
    // that is off keeps an empty list, so `ApplyCut` then cuts nothing.
    Brushes.clear();
    if (Active) LevelController::get_NavManager()->FindBrushesNear(GetTransform(), Size, Brushes);
}

void NavDisableBox::Start() {
    LastPosition = GetTransform().Position();
    if (Size == Vector3::Zero()) Log::Error("A navigation disable box has no Size", this);
}

void NavDisableBox::Update() {
    const Vector3 position = GetTransform().Position();
    if (!PendingRelink && (position - LastPosition).SqrMagnitude() <= kRecutDistanceSquared) return;
    // Moved on only when a cut is made, so slow drift adds up until it passes the threshold.
    LastPosition = position;
    ApplyCut();
    PendingRelink = false;
}

void NavDisableBox::OnDrawGizmos() {
    Gizmos::SetColor((Active ? Color::Red() : Color::Gray()).WithAlpha(0.5f));
    for (const auto& brush : Brushes) {
        if (!brush) continue;
        Gizmos::DrawLine(GetTransform().Position(), brush->GetTransform().Position());
        Gizmos::DrawSphere(brush->GetTransform().Position(), 0.2f);
    }
    // Set after the lines and spheres, which are given in world positions; the cube is drawn in
    // the box's own space.
    Gizmos::SetMatrix(GetTransform().LocalToWorldMatrix());
    Gizmos::DrawCube(Vector3::Zero(), Size);
}

}  // namespace game
