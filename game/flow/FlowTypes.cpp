#include "engine/Scripting.h"
#include "engine/core/types/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/flow/effects/ClipPlanes.h"
#include "game/flow/effects/HeightFollower.h"
#include "game/flow/effects/MaterialToggle.h"
#include "game/flow/effects/PointLineLinks.h"
#include "game/flow/effects/SceneTricks.h"
#include "game/flow/markers/BrushGroupSettings.h"
#include "game/flow/markers/Collectible.h"
#include "game/flow/markers/EditingTools.h"
#include "game/flow/markers/GizmoMarkers.h"
#include "game/flow/markers/PlacementMarkers.h"
#include "game/flow/markers/RegionMarker.h"
#include "game/flow/markers/SceneAnchor.h"
#include "game/flow/markers/SceneSettings.h"
#include "game/flow/markers/SceneTags.h"
#include "game/flow/stages/SequentialReveal.h"
#include "game/flow/stages/StagedSequence.h"
#include "game/flow/watchers/CarrierZone.h"
#include "game/flow/watchers/HandleWatchers.h"
#include "game/flow/watchers/HintController.h"
#include "game/flow/watchers/LocalBoxes.h"
#include "game/flow/watchers/RotatorWatchers.h"

namespace game {

void RegisterFlowTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // Components, by topic.

    // Markers
    types.Add<BrushGroupSettings>();
    types.Add<Collectible>();
    types.Add<GridNamer>();
    types.Add<CaptureSetup>();
    types.Add<IconMarker>();
    types.Add<BoxGizmo>();
    types.Add<SphereGizmo>();
    types.Add<LargeBoxGizmo>();
    types.Add<SwitchBoundsGizmo>();
    types.Add<UpRayGizmo>();
    types.Add<PlayerPlacementMarker>();
    types.Add<NpcPlacementMarker>();
    types.Add<LookTargetMarker>();
    types.Add<RegionMarker>();
    types.Add<SceneAnchor>();
    types.Add<SecondaryViewSetter>();
    types.Add<ReferenceHandover>();
    types.Add<FlagDefaults>();
    types.Add<QuitHandler>();
    types.Add<BackdropTag>();
    types.Add<BeaconTag>();
    types.Add<BridgeTag>();
    types.Add<DeckTag>();
    types.Add<DoorTag>();
    types.Add<EntranceTag>();
    types.Add<ExitTag>();
    types.Add<HandleTag>();
    types.Add<HintTag>();
    types.Add<LampTag>();
    types.Add<MachineTag>();
    types.Add<PierTag>();
    types.Add<PivotTag>();
    types.Add<RoofTag>();
    types.Add<SceneryTag>();
    types.Add<TowerTag>();
    types.Add<WaterTag>();

    // Set pieces
    types.Add<SequentialReveal>();
    types.Add<StagedSequence>();

    // Watchers
    types.Add<CarrierZone>();
    types.Add<CarrierBrushAlarm>();
    types.Add<DelayedMoverZone>();
    types.Add<HandleZoneSequence>();
    types.Add<InteractionGate>();
    types.Add<HeldHandleScaler>();
    types.Add<HintController>();
    types.Add<LocalBoxTrigger>();
    types.Add<LocalBoxGroup>();
    types.Add<RotatorMaxTrigger>();
    types.Add<AngleSetTrigger>();
    types.Add<RotatorTriadInterlock>();

    // Effects
    types.Add<ClipPlaneFeeder>();
    types.Add<ViewSlabClipper>();
    types.Add<HeightFollower>();
    types.Add<HeightFollowerLink>();
    types.Add<MaterialToggle>();
    types.Add<ObjectReparenter>();
    types.Add<RotationReset>();
    types.Add<FacingVisibility>();
    types.Add<SpinBlinker>();
    types.Add<ClipCrossFader>();
}

}  // namespace game
