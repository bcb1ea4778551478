/*
 * Adds the component types for animation, sound, materials, effects, props, camera and views to
 * the type registry that the caller passes in. The work is one straight run of `Add` calls with no
 * conditions, so each call of the function submits the same full set. The includes exist to make
 * the class names visible to those calls; including a header registers nothing here, so a new
 * component needs both its header and its own entry.
 */
#include "engine/Scripting.h"
#include "engine/core/types/TypeRegistry.h"
#include "game/GameTypes.h"
#include "game/presentation/animation/AnimationPlayer.h"
#include "game/presentation/animation/AnimationToggler.h"
#include "game/presentation/animation/CloneAnimator.h"
#include "game/presentation/animation/RealtimeAnimationPlayer.h"
#include "game/presentation/animation/ScriptedPlacement.h"
#include "game/presentation/animation/ScriptedSequenceController.h"
#include "game/presentation/camera/CameraController.h"
#include "game/presentation/camera/CameraFocusPoint.h"
#include "game/presentation/camera/CameraFramingBox.h"
#include "game/presentation/effects/ParticleSwitches.h"
#include "game/presentation/effects/PhaseCycleElement.h"
#include "game/presentation/effects/PlanarReflection.h"
#include "game/presentation/effects/QuarterStepClock.h"
#include "game/presentation/effects/RandomMeshGenerator.h"
#include "game/presentation/effects/Respawner.h"
#include "game/presentation/materials/ColorFades.h"
#include "game/presentation/materials/HeightDrivers.h"
#include "game/presentation/materials/MaterialDrivers.h"
#include "game/presentation/materials/MaterialInstance.h"
#include "game/presentation/materials/PlaneDrivers.h"
#include "game/presentation/materials/SpinningMaterial.h"
#include "game/presentation/materials/TextureAnimators.h"
#include "game/presentation/materials/TextureFlipbook.h"
#include "game/presentation/props/AnimatedProp.h"
#include "game/presentation/props/FoundObjectAnimationPlayer.h"
#include "game/presentation/props/IdleJitter.h"
#include "game/presentation/props/PropSetters.h"
#include "game/presentation/props/RandomIdleAnimation.h"
#include "game/presentation/props/RandomWobble.h"
#include "game/presentation/props/SimpleMotions.h"
#include "game/presentation/props/TwoPointLine.h"
#include "game/presentation/sound/AnimationSoundGroup.h"
#include "game/presentation/sound/AudioManagerBootstrap.h"
#include "game/presentation/sound/LevelAudioController.h"
#include "game/presentation/sound/MusicController.h"
#include "game/presentation/sound/MusicDucker.h"
#include "game/presentation/sound/NoteTableRegistry.h"
#include "game/presentation/sound/NumberedSoundEvent.h"
#include "game/presentation/sound/ParameterFades.h"
#include "game/presentation/sound/PoweredLoopSound.h"
#include "game/presentation/sound/RotatorSounds.h"
#include "game/presentation/sound/SoundCommands.h"
#include "game/presentation/views/CameraFollowers.h"
#include "game/presentation/views/CameraRelativeFacing.h"
#include "game/presentation/views/OrthoSizeFitter.h"
#include "game/presentation/views/PlayerBoneAttachment.h"
#include "game/presentation/views/ScreenDrivers.h"
#include "game/presentation/views/ScreenRectFraming.h"
#include "game/presentation/views/ViewSwitch.h"

namespace game {

// The registry is borrowed for the duration of the call and no reference to it is kept. The class
// given as template argument is all that an entry passes, with no name string or settings beside
// it, so renaming a class means renaming its entry too. Each class is listed once; check for an
// existing entry before adding one.
void RegisterPresentationTypes([[maybe_unused]] engine::TypeRegistry& types) {
    // Components, by topic.

    // Animation
    types.Add<CloneAnimator>();
    types.Add<AnimationPlayer>();
    types.Add<AnimationToggler>();
    types.Add<ScriptedPlacement>();
    types.Add<ScriptedSequenceController>();
    // A separate entry from `AnimationPlayer`: similar names share nothing in this list, and each
    // class has to be added by itself.
    types.Add<RealtimeAnimationPlayer>();

    // Sound
    types.Add<AnimationSoundGroup>();
    types.Add<AudioManagerBootstrap>();
    types.Add<LevelAudioController>();
    types.Add<MusicController>();
    types.Add<MusicDucker>();
    types.Add<NoteTableRegistry>();
    types.Add<NumberedSoundEvent>();
    // No included header bears this class's name. Classes like this one come from headers that are
    // named by topic, so search for the class rather than for a file of the same name.
    types.Add<AudioParameterFade>();
    types.Add<LayeredSoundStack>();
    types.Add<PoweredLoopSound>();
    types.Add<RotatorAlignSound>();
    types.Add<RotatorSound>();
    types.Add<SoundEventRelay>();
    types.Add<AudioSwitchEmitter>();
    types.Add<LevelSoundStopper>();

    // Materials
    types.Add<MaterialColorFade>();
    // Distinct from `MaterialColorFade` above; removing either entry leaves the other registered.
    types.Add<ColorFade>();
    types.Add<MaterialVectorHeight>();
    types.Add<MaterialVectorDepth>();
    types.Add<HeightShaderVector>();
    types.Add<HeightRendererToggle>();
    types.Add<RendererReference>();
    types.Add<MaterialFloatSetter>();
    types.Add<MaterialFloatAnimator>();
    types.Add<ShaderPropertyAnimator>();
    types.Add<ShaderPropertyDriver>();
    types.Add<TimedMaterialSwap>();
    types.Add<MaterialInstance>();
    types.Add<ClipPlaneSetter>();
    types.Add<DirectionShaderVector>();
    types.Add<UpShaderVector>();
    types.Add<CameraAngleShaderVector>();
    types.Add<WorldToLocalMatrixFeeder>();
    types.Add<SpinningMaterial>();
    types.Add<TextureScroller>();
    types.Add<RotatorTextureOffset>();
    types.Add<TextureAssigner>();
    types.Add<TextureFlipbook>();

    // Effects
    types.Add<ParticleTrigger>();
    types.Add<HeightParticleTrigger>();
    types.Add<ParticleToggle>();
    types.Add<ParticlePlayer>();
    types.Add<PoweredParticles>();
    types.Add<OrientationParticles>();
    types.Add<PhaseCycleElement>();
    types.Add<PlanarReflection>();
    types.Add<QuarterStepClock>();
    types.Add<RandomMeshGenerator>();
    // Listed on its own although it has no header of its own name; the entry for
    // `RandomMeshGenerator` does not cover it.
    types.Add<RandomMeshEmitter>();
    types.Add<Respawner>();

    // Props
    types.Add<FoundObjectAnimationPlayer>();
    types.Add<AnimatedProp>();
    types.Add<IdleJitter>();
    types.Add<RandomIdleAnimation>();
    types.Add<RandomWobble>();
    types.Add<TwoPointLine>();
    types.Add<Bobbing>();
    types.Add<ConstantRotation>();
    types.Add<PeriodicOffset>();
    types.Add<RandomBillboard>();
    types.Add<EmptyMarker>();
    types.Add<EulerAnglesPreset>();
    types.Add<LayerSetter>();
    // The topic headings only sort the list for the reader. The call is the same under each of
    // them, so moving an entry to another group changes nothing but the order of registration.
    types.Add<UISpriteRefresher>();

    // Camera
    types.Add<CameraController>();
    types.Add<CameraFramingBox>();
    types.Add<CameraFocusPoint>();
    types.Add<FocusAreaMarker>();

    // Views
    types.Add<TapCameraOverride>();
    // The groups follow the include folders and not the class names, which is why several classes
    // named after the camera stand here and not under Camera. Look in both groups before adding
    // one.
    types.Add<CameraClipSizeSetter>();
    types.Add<CameraMirror>();
    types.Add<ClipPlaneMarkers>();
    types.Add<CameraRelativeFacing>();
    types.Add<OrthoSizeFitter>();
    types.Add<PlayerBoneAttachment>();
    types.Add<ScreenXRotation>();
    types.Add<ScreenHeightScaler>();
    types.Add<CameraParallax>();
    types.Add<ScreenRectFraming>();
    // No closing step follows the last entry, and no entry uses the result of an earlier one, so
    // nothing in this function ties a new type to a particular place in the list.
    types.Add<ViewSwitch>();
}

}  // namespace game
