/*
 * Enters the types of the game's flow code in the engine's type registry, with one Add call for
 * each type and the calls grouped by purpose. The function works only on the registry it is given
 * and keeps no state of its own. A type needs two things here, the include that declares it and
 * the call that adds it, and some headers declare several types. What a type shows of its fields,
 * states and methods is set elsewhere, in a static Describe such as Checkpoint's.
 */
#include "engine/Scripting.h"
#include "engine/core/types/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/flow/activation/ActivatableTarget.h"
#include "game/flow/activation/ConditionalSequences.h"
#include "game/flow/activation/IndexedSelector.h"
#include "game/flow/activation/ObjectActivator.h"
#include "game/flow/activation/StartSequences.h"
#include "game/flow/activation/TouchActionList.h"
#include "game/flow/activation/WalkerHoldToggle.h"
#include "game/flow/checkpoints/Checkpoint.h"
#include "game/flow/checkpoints/CheckpointGroup.h"
#include "game/flow/checkpoints/CheckpointStore.h"
#include "game/flow/effects/ClipPlanes.h"
#include "game/flow/effects/HeightFollower.h"
#include "game/flow/effects/MaterialToggle.h"
#include "game/flow/effects/PointLineLinks.h"
#include "game/flow/effects/SceneTricks.h"
#include "game/flow/level/GameBootstrap.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/level/LevelPortal.h"
#include "game/flow/level/SceneLoader.h"
#include "game/flow/markers/BrushGroupSettings.h"
#include "game/flow/markers/Collectible.h"
#include "game/flow/markers/EditingTools.h"
#include "game/flow/markers/GizmoMarkers.h"
#include "game/flow/markers/PlacementMarkers.h"
#include "game/flow/markers/RegionMarker.h"
#include "game/flow/markers/SceneAnchor.h"
#include "game/flow/markers/SceneSettings.h"
#include "game/flow/markers/SceneTags.h"
#include "game/flow/sequences/ActionListComponent.h"
#include "game/flow/sequences/NamedMarker.h"
#include "game/flow/stages/SequentialReveal.h"
#include "game/flow/stages/StagedSequence.h"
#include "game/flow/storage/SettingsFlags.h"
#include "game/flow/triggers/AllOnTriggers.h"
#include "game/flow/triggers/AreaTriggers.h"
#include "game/flow/triggers/ObjectSwapTrigger.h"
#include "game/flow/triggers/PressureSwitch.h"
#include "game/flow/triggers/SwitchVariants.h"
#include "game/flow/triggers/TriggerBase.h"
#include "game/flow/watchers/CarrierZone.h"
#include "game/flow/watchers/HandleWatchers.h"
#include "game/flow/watchers/HintController.h"
#include "game/flow/watchers/LocalBoxes.h"
#include "game/flow/watchers/RotatorWatchers.h"

namespace game {

// ActivatableTarget is added below although it is abstract, since its CanActivate is pure virtual.
// No object can be of exactly that type, so its entry can only stand for a base of other types.
void RegisterFlowTypes(engine::TypeRegistry& types) {
    // Level
    types.Add<GameBootstrap>();
    types.Add<LevelController>();
    types.Add<LevelPortal>();
    types.Add<SceneLoader>();

    // Sequences
    types.Add<ActionListComponent>();
    types.Add<LevelEventActionList>();
    types.Add<NamedMarker>();

    // Checkpoints
    types.Add<Checkpoint>();
    types.Add<CheckpointGroup>();
    // Checkpoint::Reach saves through this type, the first time that a checkpoint is reached.
    types.Add<CheckpointStore>();

    // Storage
    types.Add<SettingsFlags>();

    // Triggers
    types.Add<AllSwitchesTrigger>();
    types.Add<AllSwapsTrigger>();
    types.Add<AreaTrigger>();
    types.Add<LinkedFlagAreaTrigger>();
    types.Add<ColliderEnterTrigger>();
    types.Add<ObjectSwapTrigger>();
    types.Add<PressureSwitch>();
    types.Add<LogicGateTrigger>();
    types.Add<SequenceChoiceSwitch>();
    types.Add<TriggerBase>();

    // Activation
    types.Add<ActivatableTarget>();
    // This type and the next two come from one header, ConditionalSequences.h. None of them
    // derives from another: each names Behaviour as its base.
    types.Add<ConditionalSequence>();
    types.Add<BrushConditionalSequence>();
    // Its fields refer to ActionListComponent, which is added with the sequences above.
    types.Add<ChapterActionLists>();
    // This type has no header of its own. It is declared beside IndexedSelector, whose Items refer
    // to it.
    types.Add<SelectorItem>();
    types.Add<IndexedSelector>();
    // The place of this type's Start among the others is set by Order in its Describe, and so it
    // is for SequenceOnStart, DualStartSequence and ActionListOnStart. To change when they start,
    // change the phase there and not the order of these lines.
    types.Add<ObjectActivator>();
    types.Add<SequenceOnStart>();
    types.Add<DualStartSequence>();
    types.Add<ActionListOnStart>();
    // TouchActionList, WalkerHoldToggle and ActivatableTarget name TouchTarget as their base,
    // which is not itself added in this function.
    types.Add<TouchActionList>();
    types.Add<WalkerHoldToggle>();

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
    types.Add<PointLineLinks>();
}

}  // namespace game
