/*
 * Adds the mechanism components to the engine's type registry, in a single function that consists
 * of Add calls grouped by topic. Each call names its class as a template argument, so a class that
 * is renamed or removed stops the build here, whereas one that is left out of the list goes
 * unnoticed by this code. Several classes have no header of their own name and come in with a
 * related one.
 */
#include "engine/Scripting.h"
#include "engine/core/types/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/mechanisms/followers/HeightFollowers.h"
#include "game/mechanisms/followers/MirrorFollowers.h"
#include "game/mechanisms/followers/TransformFollower.h"
#include "game/mechanisms/followers/ViewPlacers.h"
#include "game/mechanisms/handles/AnimatedCrank.h"
#include "game/mechanisms/handles/CarrierDragHandle.h"
#include "game/mechanisms/handles/CrankHandle.h"
#include "game/mechanisms/handles/DialHandle.h"
#include "game/mechanisms/handles/DockingHandle.h"
#include "game/mechanisms/handles/DragHandle.h"
#include "game/mechanisms/handles/RotatorHandle.h"
#include "game/mechanisms/handles/TrackHandle.h"
#include "game/mechanisms/interlocks/IdleHandleAttachment.h"
#include "game/mechanisms/interlocks/MechanismInterlock.h"
#include "game/mechanisms/interlocks/PieceAssembler.h"
#include "game/mechanisms/interlocks/RotatorLockIn.h"
#include "game/mechanisms/movers/CurveMover.h"
#include "game/mechanisms/movers/CurveScaler.h"
#include "game/mechanisms/movers/EulerRotator.h"
#include "game/mechanisms/movers/FloorHeightSwitch.h"
#include "game/mechanisms/movers/PointMover.h"
#include "game/mechanisms/movers/ScriptedRotator.h"
#include "game/mechanisms/movers/SmallMotions.h"
#include "game/mechanisms/movers/StaggeredPointMover.h"
#include "game/mechanisms/movers/Switchable.h"
#include "game/mechanisms/reactors/AngleReactors.h"
#include "game/mechanisms/reactors/Couplings.h"
#include "game/mechanisms/reactors/GridSnapAttachment.h"
#include "game/mechanisms/reactors/HandleIdleTrigger.h"
#include "game/mechanisms/reactors/MechanismMotionOffset.h"
#include "game/mechanisms/reactors/PoseReactors.h"
#include "game/mechanisms/reactors/RotatorAlignmentTrigger.h"
#include "game/mechanisms/reactors/RotatorMaxWatcher.h"
#include "game/mechanisms/rotation/DraggableMechanism.h"
#include "game/mechanisms/rotation/Rotator.h"
#include "game/mechanisms/sound/MechanismSound.h"
#include "game/mechanisms/sound/MechanismSoundPresets.h"
#include "game/mechanisms/targets/CarrierGrabTarget.h"
#include "game/mechanisms/targets/CharacterTapTarget.h"
#include "game/mechanisms/targets/TapEffectSpawner.h"
#include "game/mechanisms/targets/TouchRelay.h"
#include "game/mechanisms/targets/ViewTag.h"
#include "game/mechanisms/targets/ViewVariantSwap.h"
#include "game/mechanisms/touch/TapMarker.h"
#include "game/mechanisms/touch/TapToWalk.h"
#include "game/mechanisms/touch/TouchInputManager.h"
#include "game/mechanisms/touch/TouchTarget.h"
#include "game/mechanisms/touch/WalkTargetPoint.h"

namespace game {

// The attribute matters only if the list is ever empty; it then prevents a warning about the
// unused parameter.
void RegisterMechanismTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // Components, by topic.

    // Rotation
    types.Add<DraggableMechanism>();
    types.Add<Rotator>();

    // Handles
    types.Add<AnimatedCrank>();
    types.Add<CarrierDragHandle>();
    types.Add<CrankHandle>();
    types.Add<DialHandle>();
    // DockPoint has no header of its own name among the includes, so look for the class, not for a
    // file.
    types.Add<DockPoint>();
    types.Add<DockingHandle>();
    types.Add<DragHandle>();
    types.Add<RotatorHandle>();
    types.Add<TrackHandle>();

    // Movers
    types.Add<StaggeredPointMover>();
    types.Add<CurveMover>();
    types.Add<CurveScaler>();
    // Unlike StaggeredPointMover, this one has no header named after it.
    types.Add<StaggeredCurveScaler>();
    types.Add<EulerRotator>();
    types.Add<PlayerFloorPlacer>();
    types.Add<FloorHeightSwitch>();
    types.Add<PointMover>();
    types.Add<ScriptedRotator>();
    // This class and the next three have no headers of their own names, so removing an include
    // that seems unused can break these lines.
    types.Add<RotatorStepCommands>();
    types.Add<ConstantSpinner>();
    types.Add<AnimationScrubber>();
    types.Add<DirectionVector>();
    // LocalizedTextLabel holds a reference to this type as its Fader and multiplies the text's
    // alpha by its Weight.
    types.Add<Switchable>();
    types.Add<FadingSwitch>();

    // Reactors
    types.Add<HandleIdleTrigger>();
    // From here to SnapAttachmentTag, no class has a header of its own name; headers such as
    // AngleReactors.h and Couplings.h are named for a topic instead.
    types.Add<RotatorDrivenEuler>();
    types.Add<RotatorAngleGate>();
    types.Add<AngleRangeSwitch>();
    types.Add<CoupledRotators>();
    types.Add<PositionRotatorCoupling>();
    types.Add<SnapAttachmentTag>();
    types.Add<GridSnapAttachment>();
    types.Add<MechanismMotionOffset>();
    // The same goes for this class and the two after it.
    types.Add<ProjectionScaler>();
    types.Add<TrackPositionSensor>();
    types.Add<UprightActivator>();
    types.Add<RotatorAlignmentTrigger>();
    types.Add<RotatorMaxWatcher>();

    // Interlocks
    types.Add<IdleHandleAttachment>();
    types.Add<MechanismInterlock>();
    types.Add<PieceAssembler>();
    types.Add<RotatorLockIn>();

    // Followers
    types.Add<GroundPointUnderParent>();
    types.Add<CounterweightLift>();
    types.Add<MirrorImageFollower>();
    types.Add<MirroredYawFollower>();
    // The only follower here whose header bears its name.
    types.Add<TransformFollower>();
    types.Add<PairDepthShift>();
    types.Add<VariantPairPlacer>();

    // Sound
    types.Add<MechanismSound>();
    types.Add<MechanismSoundPresets>();

    // Touch targets
    types.Add<TapEffect>();
    types.Add<TapEffectSpawner>();
    types.Add<ViewTag>();
    // The three tags from here on have no headers of their own names, while ViewTag above them
    // does.
    types.Add<VariantPartTag>();
    types.Add<VariantSecondaryTag>();
    types.Add<CarryAnchorTag>();
    types.Add<ViewVariantSwap>();

    // Touch input
    types.Add<TouchInputManager>();
    // TouchUIElement describes this type as its base, and TouchButton and ToggleButton build on
    // that in turn. Those widgets are not added here, but they depend on this class.
    types.Add<TouchTarget>();
    types.Add<TapToWalk>();
    types.Add<TapMarker>();
    types.Add<WalkTargetPoint>();
    // The headers of this class and the two after it lie in the targets folder, so the groups do
    // not strictly follow the folders.
    types.Add<CarrierGrabTarget>();
    types.Add<CharacterTapTarget>();
    types.Add<TouchRelay>();
}

}  // namespace game
