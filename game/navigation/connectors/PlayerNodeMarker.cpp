/*
 * Compares the brush the player is heading for with TargetBrush in every frame, and at the first
 * match shuts the brush the player is on. Acted makes this a single change, and Disarm sets the
 * same flag to call it off beforehand. The player is looked up at the first update and then kept.
 */
#include "game/navigation/connectors/PlayerNodeMarker.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "game/flow/level/LevelController.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/PlayerCharacter.h"

namespace game {

using namespace engine;

void PlayerNodeMarker::Describe(TypeBuilder<PlayerNodeMarker>& type) {
    type.Base<Behaviour>();
    type.Field("TargetBrush", &PlayerNodeMarker::TargetBrush);
    type.State("Player", &PlayerNodeMarker::Player);
    type.State("Acted", &PlayerNodeMarker::Acted);
    type.Method("Disarm", &PlayerNodeMarker::Disarm);
}

void PlayerNodeMarker::Update() {
    if (!Player) Player = LevelController::get_PlayerObject()->GetComponent<PlayerCharacter>();
    if (Acted || Player->NextBrush != TargetBrush) return;
    // Which brush gets shut is not configured: it is whatever CurrentBrush is at this moment.
    NavBrushComponent& behind = *Player->CurrentBrush;
    behind.Open = false;
    behind.Blocked = true;
    Log::Info(Format("{} has closed the way back to {}", this, behind), this);
    Acted = true;
}

void PlayerNodeMarker::OnDrawGizmos() {
    if (!TargetBrush) return;
    Gizmos::SetColor(Color::Red());
    Gizmos::DrawLine(GetTransform().Position(), TargetBrush->GetTransform().Position());
    Gizmos::DrawWireSphere(GetTransform().Position(), 0.4f);
}

}  // namespace game
