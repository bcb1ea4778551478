/*
 * Places an object between two markers each frame, with the driver's level put through the
 * anchor's curve. Between the ends the position is simply written; with ReportsAtEnds, arrival at
 * an end is wrapped in a move report. The last eased value tells whether the sound has to hear of
 * a move.
 */
#include "game/mechanisms/movers/CurveMover.h"

#include "engine/Scripting.h"
#include "game/flow/markers/SceneAnchor.h"
#include "game/mechanisms/MoveReport.h"
#include "game/mechanisms/sound/MechanismSound.h"
#include "game/presentation/sound/PoweredLoopSound.h"

namespace game {

using namespace engine;

void CurveMover::Describe(TypeBuilder<CurveMover>& type) {
    type.Base<Behaviour>();
    type.Field("Driver", &CurveMover::Driver);
    type.Field("From", &CurveMover::From);
    type.Field("To", &CurveMover::To);
    type.Field("Moved", &CurveMover::Moved);
    type.Field("Anchor", &CurveMover::Anchor);
    type.Field("ReportsAtEnds", &CurveMover::ReportsAtEnds);
    type.State("AtEnd", &CurveMover::AtEnd);
    type.State("Sound", &CurveMover::Sound);
    type.State("LastValue", &CurveMover::LastValue);
}

void CurveMover::Start() {
    SceneAnchor::FindIfUnset(Anchor, SceneAnchor::kMoveEasing);
    // May be null; Update checks before it uses it.
    Sound = Moved->GetComponent<MechanismSound>();
}

void CurveMover::Update() {
    const float level = Driver->Level;
    const float eased = Anchor->Curve.Evaluate(level);
    const Vector3 position = Vector3::Lerp(From->Position(), To->Position(), eased);

    const bool atEnd = ReportsAtEnds && (level >= 1 || level <= 0);
    if (!atEnd) {
        // Without ReportsAtEnds, `atEnd` is always false and every frame comes through here.
        Moved->SetPosition(position);
    } else if (!AtEnd) {
        MoveReport::Begin(GetGameObject());
        Moved->SetPosition(position);
        MoveReport::End();
    }
    AtEnd = atEnd;

    if (eased != LastValue && Sound && Sound->Mode == MechanismSoundMode::Speed) Sound->OnMoved();
    LastValue = eased;
}

}  // namespace game
