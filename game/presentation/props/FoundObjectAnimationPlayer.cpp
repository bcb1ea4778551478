#include "game/presentation/props/FoundObjectAnimationPlayer.h"

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "game/navigation/creatures/RigidbodyWatcher.h"
#include "game/presentation/animation/ClipPlayback.h"

namespace game {

using namespace engine;

namespace {

constexpr float kPauseSeconds = 2;
constexpr float kOpeningSpeed = 1;
constexpr float kShuttingSpeed = -2.5f;

/// Shows an object for the length of its clip.
Routine Present(Ref<GameObject> object) {
    object->SetActive(true);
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
    ActivatableTarget::Activate(touch);
    if (Opened) return;
    Opened = true;
    GetComponentInChildren<Animation>()->Play();
    StartCoroutine(Reveal());
}

Routine FoundObjectAnimationPlayer::Reveal() {
    co_yield WaitForSeconds(kPauseSeconds);
    MoveLid(kOpeningSpeed);
    co_yield WaitForSeconds(kPauseSeconds);

    if (Watcher->Done) {
        HiddenWhenFound->SetActive(false);
        co_yield Present(FoundObject);
        Found = true;
    } else {
        co_yield Present(EmptyObject);
        Opened = false;
    }
    MoveLid(kShuttingSpeed);
}

void FoundObjectAnimationPlayer::MoveLid(float speed) {
    PlayAtSpeed(*BoxAnimation, BoxAnimation->Clip->GetName(), speed);
}

}  // namespace game
