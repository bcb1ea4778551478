/*
 * Lets one face of a block turn at a time. Update takes the first face that isn't idle; PickUp
 * then locks the other three and hangs the outermost parts on that side below its mechanism. Once
 * all faces are idle, Rest returns every part to Home and unlocks the faces.
 */
#include "game/mechanisms/interlocks/PieceAssembler.h"

#include "engine/Scripting.h"
#include "game/mechanisms/Grid.h"
#include "game/mechanisms/rotation/DraggableMechanism.h"

namespace game {

using namespace engine;

namespace {

// The parent comes first, because the position is rounded in the new parent's space.
void PutOnGrid(Transform& part, Transform& parent) {
    part.SetParent(parent);
    part.SetLocalPosition(Grid::Round(part.LocalPosition()));
    Grid::SnapAngles(part, 90);
}

}  // namespace

void PieceAssembler::Describe(TypeBuilder<PieceAssembler>& type) {
    type.Base<Behaviour>();
    type.Field("Parts", &PieceAssembler::Parts);
    type.Field("MechanismA", &PieceAssembler::MechanismA);
    type.Field("MechanismB", &PieceAssembler::MechanismB);
    type.Field("MechanismC", &PieceAssembler::MechanismC);
    type.Field("MechanismD", &PieceAssembler::MechanismD);
    type.Field("Home", &PieceAssembler::Home);
    type.State("PickedA", &PieceAssembler::PickedA);
    type.State("PickedB", &PieceAssembler::PickedB);
    type.State("PickedC", &PieceAssembler::PickedC);
    type.State("PickedD", &PieceAssembler::PickedD);
}

void PieceAssembler::Update() {
    for (const Face& face : Faces()) {
        if (face.mechanism.get_IsIdle()) continue;
        // The flag limits the pick-up to the first frame of a turn; a second one midway would
        // choose parts by their turned positions.
        if (!face.picked) PickUp(face);
        return;
    }
    Rest();
}

std::array<PieceAssembler::Face, 4> PieceAssembler::Faces() {
    return {{{*MechanismA, PickedA, Vector3::Back()},
             {*MechanismB, PickedB, Vector3::Left()},
             {*MechanismC, PickedC, Vector3::Up()},
             {*MechanismD, PickedD, Vector3::Down()}}};
}

void PieceAssembler::PickUp(const Face& face) {
    for (const Face& other : Faces()) {
        // Faces() builds new Face values on each call, so a face is recognised by the address of
        // the flag that it refers to.
        if (&other.picked != &face.picked) other.mechanism.DisableInteraction();
    }
    face.picked = true;

    const auto reach = [&](const Ref<Transform>& part) { return Vector3::Dot(part->Position(), face.outward); };
    // Starts from a real part, not from 0, since every reach may be negative.
    float outermost = reach(At(Parts, 0));
    for (const Ref<Transform>& part : Parts) outermost = Mathf::Max(outermost, reach(part));
    for (const Ref<Transform>& part : Parts) {
        // Exact equality works only with parts exactly on the grid. For Vector3::Back, parts at z
        // -1, 0 and 1 reach 1, 0 and -1, so those at z -1 are taken.
        if (reach(part) == outermost) PutOnGrid(*part, face.mechanism.GetTransform());
    }
}

void PieceAssembler::Rest() {
    for (const Face& face : Faces()) {
        if (!face.picked) continue;
        face.picked = false;
        Log::Info("Returning the parts home", this);
        for (const Ref<Transform>& part : Parts) PutOnGrid(*part, *Home);
        break;
    }
    for (const Face& face : Faces()) face.mechanism.EnableInteraction();
}

}  // namespace game
