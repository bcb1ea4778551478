/*
 * Turns rotators by the movement of something else, a second rotator or a sliding track. Both
 * couplings note the starting values of the two sides, then in each frame set the rotator from the
 * whole distance since then. No rounding error builds up that way, and a driver that returns to
 * its start brings the rotator back too.
 */
#include "game/mechanisms/reactors/Couplings.h"

#include "engine/Scripting.h"
#include "game/mechanisms/MoveReport.h"
#include "game/mechanisms/handles/TrackHandle.h"
#include "game/mechanisms/rotation/Rotator.h"

namespace game {

using namespace engine;

void CoupledRotators::Describe(TypeBuilder<CoupledRotators>& type) {
    type.Base<Behaviour>();
    type.Field("Driver", &CoupledRotators::Driver);
    type.Field("Ratio", &CoupledRotators::Ratio);
    type.State("Driven", &CoupledRotators::Driven);
    type.State("DriverStart", &CoupledRotators::DriverStart);
    type.State("DrivenStart", &CoupledRotators::DrivenStart);
    type.State("Moving", &CoupledRotators::Moving);
    type.Method("Couple", &CoupledRotators::Couple);
    type.Method("Decouple", &CoupledRotators::Decouple);
}

void CoupledRotators::Couple() {
    SetEnabled(true);
    // Both angles are taken afresh on each call, so coupling again after a pause carries on from
    // wherever the two have got to.
    if (Driver) DriverStart = Driver->get_Angle();
    // One that is disabled in the scene is coupled before it has started.
    if (!Driven) Driven = GetComponent<Rotator>();
    if (Driven) {
        DrivenStart = Driven->get_Angle();
    } else {
        Log::Warning(Format("Cannot couple {}: it has no rotator", this), this);
    }
}

void CoupledRotators::Start() { Couple(); }

void CoupledRotators::Update() {
    if (!Driver) return;
    // With starts of 30 for the driver and 10 for the driven and a ratio of -2, a driver at 45
    // gives 10 + 15 * -2 = -20.
    Driven->SetAngle(DrivenStart + (Driver->get_Angle() - DriverStart) * Ratio);
    SetMoving(!Driver->get_IsIdle());
}

void CoupledRotators::SetMoving(bool moving) {
    // Reports only changes, so that a move of many frames has one begin and one end.
    if (moving == Moving) return;
    Moving = moving;
    if (moving) {
        MoveReport::Begin(GetGameObject());
    } else {
        MoveReport::End();
    }
}

void PositionRotatorCoupling::Describe(TypeBuilder<PositionRotatorCoupling>& type) {
    type.Base<Behaviour>();
    type.Field("Track", &PositionRotatorCoupling::Track);
    type.Field("Rotator", &PositionRotatorCoupling::Rotator);
    type.Field("Ratio", &PositionRotatorCoupling::Ratio);
    type.State("RotatorStart", &PositionRotatorCoupling::RotatorStart);
    type.State("TrackStart", &PositionRotatorCoupling::TrackStart);
}

void PositionRotatorCoupling::Start() {
    RotatorStart = Rotator->get_Angle();
    TrackStart = Track->GetTransform().LocalPosition();
}

void PositionRotatorCoupling::Update() {
    // Positions are local, so moving the track's parent does not turn the rotator. With a ratio of
    // 90, a slide of 0.5 along the main axis adds 45 degrees.
    const Vector3 travelled = Track->GetTransform().LocalPosition() - TrackStart;
    Rotator->SetAngle(RotatorStart + travelled[Track->MainAxis()] * Ratio);
}

}  // namespace game
