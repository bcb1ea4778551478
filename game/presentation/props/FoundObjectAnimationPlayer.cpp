/*
 * Runs a box that a touch opens to show either a found object or an empty one, depending on
 * whether a watcher reports that it is done. Activate starts the Reveal coroutine, which opens the
 * box, plays the chosen object's animation to its end, hides that object and shuts the box. The
 * Opened flag blocks further touches during this. It is cleared only after an empty result, so the
 * player can try again until the object is found.
 */
#include "game/presentation/props/FoundObjectAnimationPlayer.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "game/flow/sequences/ClipPlayback.h"
#include "game/navigation/creatures/RigidbodyWatcher.h"

namespace game {

using namespace engine;

namespace {

constexpr float kPauseSeconds = 2;
constexpr float kOpeningSpeed = 1;
// The sign is opposite to the opening speed, so the same clip runs backwards, 2.5 times as fast:
// one that opens in 1 second shuts in 0.4.
constexpr float kShuttingSpeed = -2.5f;

// The object is taken by value because the coroutine outlives the call expression, and a reference
// parameter could dangle across a suspension. The caller must activate the object first.
Routine PlayAndHide(Ref<GameObject> object) {
    const Ref<Animation> animation = object->GetComponentInChildren<Animation>();
    animation->Play();
    co_yield WaitWhilePlaying(animation);
    object->SetActive(false);
}

}  // namespace

void FoundObjectAnimationPlayer::Describe(TypeBuilder<FoundObjectAnimationPlayer>& type) {
    type.Base<ActivatableTarget>();
    type.State("Found", &FoundObjectAnimationPlayer::Found);
    type.State("Opened", &FoundObjectAnimationPlayer::Opened);
    type.Field("BoxAnimation", &FoundObjectAnimationPlayer::BoxAnimation);
    type.Field("FoundObject", &FoundObjectAnimationPlayer::FoundObject);
    type.Field("EmptyObject", &FoundObjectAnimationPlayer::EmptyObject);
    type.Field("HiddenWhenFound", &FoundObjectAnimationPlayer::HiddenWhenFound);
    type.State("Watcher", &FoundObjectAnimationPlayer::Watcher);
}

void FoundObjectAnimationPlayer::Start() { Watcher = Scene::Find(kWatcherName)->GetComponent<RigidbodyWatcher>(); }

void FoundObjectAnimationPlayer::Activate(const TouchRecord& touch) {
    // The base class is told of every touch, including those ignored below.
    ActivatableTarget::Activate(touch);
    if (Opened) return;
    Opened = true;
    GetComponentInChildren<Animation>()->Play();
    StartCoroutine(Reveal());
}

Routine FoundObjectAnimationPlayer::Reveal() {
    co_yield WaitForSeconds(kPauseSeconds);
    PlayAtSpeed(*BoxAnimation, kOpeningSpeed);
    co_yield WaitForSeconds(kPauseSeconds);

    // Read only after both pauses, so a watcher that finishes within 4 seconds of the touch still
    // counts.
    if (Watcher->Done) {
        FoundObject->SetActive(true);
        HiddenWhenFound->SetActive(false);
        co_yield PlayAndHide(FoundObject);
        // Set only once the object has finished playing and is hidden. Opened stays true on this
        // path, so the box cannot be activated again.
        Found = true;
    } else {
        EmptyObject->SetActive(true);
        co_yield PlayAndHide(EmptyObject);
        // Cleared before the box begins to shut, so a new touch is accepted from this point.
        Opened = false;
    }
    PlayAtSpeed(*BoxAnimation, kShuttingSpeed);
}

}  // namespace game
