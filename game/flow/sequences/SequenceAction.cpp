/*
 * Runs one step of a level's script as a coroutine: `Perform` picks the branch for `Kind` and
 * either yields the routine of a method call or clip, or does the short kinds on the spot. A
 * method step is looked up by type and method name on its first run, and the binding is kept for
 * later runs. One skip flag, shared by all steps, cuts waits short while calls, clips and events
 * still take effect; sounds are dropped instead.
 */
#include "game/flow/sequences/SequenceAction.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/audio/Audio.h"
#include "engine/core/text/Text.h"
#include "engine/core/types/TypeRegistry.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/sequences/ClipPlayback.h"
#include "game/flow/support/DebugLog.h"
#include "game/presentation/animation/RealtimeAnimationPlayer.h"

namespace game {

using namespace engine;

namespace {

struct SkipState {
    bool Skip = false;
};

// A step can call a method that runs the step again, either in the call or in the coroutine that it returns.

Routine CallGuarded(const Method& method, Component& component) {
    // The guard lasts for this one call. Held in `InvokeMethod` itself, it would live on in the
    // suspended coroutine across frames and count steps that are merely waiting as nested.
    const RecursionGuard guard;
    return method.Invoke(component);
}

bool AdvanceGuarded(Routine& routine) {
    const RecursionGuard guard;
    return routine.Advance();
}

}  // namespace

void SequenceAction::Describe(TypeBuilder<SequenceAction>& type) {
    type.Field("Kind", &SequenceAction::Kind);
    type.Field("Target", &SequenceAction::Target);
    type.Field("ComponentTypeName", &SequenceAction::ComponentTypeName);
    type.Field("MethodName", &SequenceAction::MethodName);
    type.Field("Clip", &SequenceAction::Clip);
    type.Field("WaitForCompletion", &SequenceAction::WaitForCompletion);
    type.Field("Duration", &SequenceAction::Duration);
    type.Field("EventKind", &SequenceAction::EventKind);
    type.Field("MarkerName", &SequenceAction::MarkerName);
    type.Field("AudioEventName", &SequenceAction::AudioEventName);
    type.Field("LogEnabled", &SequenceAction::LogEnabled);
    type.State("IsBound", &SequenceAction::IsBound);
}

bool SequenceAction::get_Skip() { return Slot<SkipState>().Skip; }

void SequenceAction::set_Skip(bool skip) {
    Slot<SkipState>().Skip = skip;
    Log::Info(Format("Skipping scripted steps: {}", skip));
}

Routine SequenceAction::Perform() {
    switch (Kind) {
        case SequenceActionKind::Invoke:
        case SequenceActionKind::InvokeOnMarker: co_yield InvokeMethod(); break;
        case SequenceActionKind::PlayClip: co_yield PlayClip(); break;
        case SequenceActionKind::PlayRealtimeClip: co_yield PlayRealtimeClip(); break;
        case SequenceActionKind::Wait:
            // A skipped wait yields nothing at all, so the next step can follow in the same frame.
            if (!get_Skip()) co_yield WaitForSeconds(Duration);
            break;
        case SequenceActionKind::RaiseEvent:
            // The event is raised even when skipping, since its listeners must still reach their
            // end state; only the pause of a frame after it is dropped.
            LevelController::Hub(EventKind).Raise();
            if (!get_Skip()) co_yield NextFrame;
            break;
        case SequenceActionKind::PostSound: PostSound(); break;
    }
    Trace("done");
}

Routine SequenceAction::InvokeMethod() {
    // A failed bind leaves `boundMethod_` null, so the search is repeated on the next run; after a
    // success it is not.
    if (!boundMethod_ && !FindTargetAndBind()) co_return;

    Routine method = CallGuarded(*boundMethod_, *boundComponent_);
    // Without a coroutine there is nothing left to advance: the call itself was the whole step.
    if (!method) co_return;
    Trace("invoking");

    // The method's coroutine is ours to advance, so it is also up to us to drop it when its component is gone.
    while (boundComponent_ && AdvanceGuarded(method)) {
        Trace("advanced");
        // Tested after the first advance, so a method that is not waited for still runs up to its
        // first yield; leaving then destroys its routine along with the rest of its body.
        if (!WaitForCompletion) break;
        if (get_Skip()) {
            // When skipping, a method may have at most a plain one-frame wait left after its first
            // advance. Any other wait suggests that it has not jumped to its end state, and what
            // follows the yield is dropped here.
            DebugAssert::IsTrueWithContext(method.Current().IsNextFrame(), Target);
            break;
        }
        // Hands the method's own wait on to whoever runs this step. A method that yields twice is
        // advanced three times: two waits are passed on, and the third advance returns false and
        // ends the loop.
        co_yield method.Current();
    }
}

bool SequenceAction::FindTargetAndBind() {
    if (Kind == SequenceActionKind::InvokeOnMarker) {
        // Overwrites any `Target` set before. If no marker is found, `BindMethod` fails on the
        // null target and adds its own warning.
        Target = LevelController::get_Instance()->FindMarker(MarkerName);
        if (!Target) Log::Warning(Format("No marker is named {} for the step: {}", MarkerName, ToString()));
    }
    return BindMethod();
}

bool SequenceAction::BindMethod() {
    // Cleared first, so that a failure further down cannot leave an earlier binding in place. The
    // three are set again together only after the last check, which keeps `IsBound` in step with
    // the two pointers.
    IsBound = false;
    boundComponent_ = nullptr;
    boundMethod_ = nullptr;
    const auto fail = [this](const std::string& why) {
        Log::Warning(why, Target);
        return false;
    };

    if (!Target) return fail(Format("A step has no target: {}", ToString()));
    const Type* type = TypeRegistry::Get().Find(ComponentTypeName);
    if (!type) return fail(Format("There is no component type {}", ComponentTypeName));
    const Ref<Component> component = Target->GetComponent(*type);
    if (!component) return fail(Format("There is no {} on {}", ComponentTypeName, Target));
    const Method* method = type->FindMethod(MethodName);
    if (!method) return fail(Format("There is no method {} in {}", MethodName, ComponentTypeName));
    // `CallGuarded` passes the component and nothing else, so a method with parameters could not
    // be given its arguments.
    if (!method->parameters.empty()) return fail(Format("{} of {} needs arguments", MethodName, ComponentTypeName));

    boundComponent_ = component;
    boundMethod_ = method;
    IsBound = true;
    return true;
}

Routine SequenceAction::PlayClip() {
    Trace("starting");
    const Ref<Animation> animation = Target->GetComponent<Animation>();
    animation->Play(Clip->GetName());
    if (get_Skip()) {
        // The clip is started first and then moved to its end. This path takes one frame whatever
        // `WaitForCompletion` says.
        JumpToClipEnd(*animation, Clip->GetName());
        co_yield NextFrame;
        co_return;
    }
    // `animation` is tested again after each yield, because the object may be destroyed while the
    // step waits. Without `WaitForCompletion` the loop is never entered and the clip plays on
    // alone.
    while (WaitForCompletion && animation && animation->IsPlaying()) {
        TraceClip(*animation);
        co_yield NextFrame;
    }
}

Routine SequenceAction::PlayRealtimeClip() {
    Trace("starting");
    const Ref<RealtimeAnimationPlayer> player = Target->GetComponent<RealtimeAnimationPlayer>();
    player->Clip = Clip;
    player->Play();
    if (get_Skip()) {
        JumpToClipEnd(*player->GetComponent<Animation>(), Clip->GetName());
        player->Stop();  // or it would go back to the first frame with its next update
        co_yield NextFrame;
        co_return;
    }
    while (WaitForCompletion && player && player->get_IsPlaying()) {
        TraceClip(*player->GetComponent<Animation>());
        co_yield NextFrame;
    }
}

void SequenceAction::PostSound() const {
    if (get_Skip()) return;
    Log::Info(Format("Posting the sound {}", AudioEventName));
    // The trimmed text serves only this test: a name made of spaces counts as no sound.
    if (!Audio::IsAvailable() || Text::Trim(AudioEventName).empty()) return;
    Audio::Play(AudioEventName, LevelController::get_Instance()->GetGameObject());
}

std::string SequenceAction::ToString() const {
    switch (Kind) {
        case SequenceActionKind::Invoke: return Format("call {} on {}", MethodName, Target);
        case SequenceActionKind::PlayClip: return Format("play {} on {}", Clip, Target);
        case SequenceActionKind::Wait: return Format("wait {} s", Duration);
        case SequenceActionKind::RaiseEvent: return Format("raise {}", EventKind);
        case SequenceActionKind::InvokeOnMarker: return Format("call {} on the marker {}", MethodName, MarkerName);
        case SequenceActionKind::PostSound: return Format("post the sound {}", AudioEventName);
        case SequenceActionKind::PlayRealtimeClip: return Format("play {} on {} in real time", Clip, Target);
    }
    // Reached only by a value outside the enumeration, such as 7; `Perform` does nothing for one
    // except trace.
    return "an unknown kind of step";
}

// Looks without binding: unlike `FindTargetAndBind`, it leaves `Target` as it was.
void SequenceAction::Validate(int index, Ref<Object> context) const {
    if (Kind == SequenceActionKind::InvokeOnMarker && !LevelController::get_Instance()->FindMarker(MarkerName)) {
        Log::Warning(Format("Step {} of {}: no marker is named {}", index, context, MarkerName), context);
    } else if (Kind == SequenceActionKind::Invoke && !Target) {
        Log::Error(Format("Step {} of {} has no target", index, context), context);
    }
}

bool SequenceAction::IsLogging() const { return LogEnabled || LevelController::IsTracing(); }

void SequenceAction::Trace(const char* what) const {
    // `ToString` is called only when logging is on, so a silent step does not pay for the
    // formatting.
    if (IsLogging()) Log::Info(Format("Step {}: {}", what, ToString()), Target);
}

void SequenceAction::TraceClip(Animation& animation) const {
    if (!IsLogging()) return;
    if (const Ref<AnimationState> state = animation.GetState(Clip->GetName())) {
        Log::Info(Format("{} is at {:.2f}", Clip, state->NormalizedTime()), Target);
    }
}

}  // namespace game
