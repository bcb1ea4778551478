/*
 * Follows each finger, or the mouse when no finger is down, through one shared record in Touches,
 * and sends its events to one target at a time. A new touch gets its target from the overlay, else
 * from a pick into the level, else from FallbackTarget, and moves to LastEnded when it ends or is
 * cancelled. A record starts as a tap and may turn into a drag, which can give it a new target.
 * Targets may lock the input or cancel touches from inside a callback, so records are held by
 * shared pointer and leave Touches before their last event.
 */
#include "game/mechanisms/touch/TouchInputManager.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/input/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/scene/content/Project.h"
#include "game/PhaseOrder.h"
#include "game/devtools/debugging/DebugLevelMenu.h"
#include "game/devtools/recording/TouchRecorder.h"
#include "game/flow/level/LevelController.h"
#include "game/flow/sequences/ClipPlayback.h"
#include "game/frontend/layout/ScreenRoot.h"
#include "game/frontend/widgets/UIHitTester.h"
#include "game/mechanisms/touch/TouchTarget.h"
#include "game/presentation/camera/CameraController.h"

namespace game {

using namespace engine;

namespace {

/// The share of `HoldTime` before which a finger's speed says too little to go by.
constexpr float kSpeedTestDelay = 0.25f;
/// In front of the near clip plane.
constexpr float kIndicatorDistance = 1;

// Null both for a touch without a target and for a target object that carries no TouchTarget;
// Deliver drops the event in either case.
Ref<TouchTarget> ReceiverOf(const TouchRecord& touch) {
    return touch.Target ? touch.Target->GetComponent<TouchTarget>() : nullptr;
}

void Deliver(const TouchRecord& touch, void (TouchTarget::*event)(const TouchRecord&)) {
    if (const auto receiver = ReceiverOf(touch)) (*receiver.*event)(touch);
}

// The 31 keeps the shift within the width of an int; layer 9 gives 512.
int MaskOf(int layer) { return 1 << (layer & 31); }

bool IsOnScreen(Vector2 point) {
    return point.x >= 0 && point.x <= static_cast<float>(Screen::Width()) && point.y >= 0 &&
           point.y <= static_cast<float>(Screen::Height());
}

}  // namespace

void TouchInputManager::Describe(TypeBuilder<TouchInputManager>& type) {
    type.Base<Behaviour>();
    type.Order(Callback::Update, PhaseOrder::kUpdateTouches);
    type.Field("FallbackTarget", &TouchInputManager::FallbackTarget);
    type.Field("DragThreshold", &TouchInputManager::DragThreshold);
    type.Field("HoldTime", &TouchInputManager::HoldTime);
    type.Field("SpeedFactor", &TouchInputManager::SpeedFactor);
    // Read only: cancelling counts on each record being filed under its own finger.
    type.Property("Touches", [](TouchInputManager& input) { return input.Touches; });
    type.State("LastEnded", &TouchInputManager::LastEnded);
    type.State("ScreenTargets", &TouchInputManager::ScreenTargets);
    type.State("PickLayer", &TouchInputManager::PickLayer);
    type.Field("HitTester", &TouchInputManager::HitTester);
    type.Field("Indicator", &TouchInputManager::Indicator);
    type.Field("IndicatorAnimation", &TouchInputManager::IndicatorAnimation);
    type.Field("IndicatorShowClip", &TouchInputManager::IndicatorShowClip);
    type.Field("IndicatorHideClip", &TouchInputManager::IndicatorHideClip);
    type.Field("InputBlocked", &TouchInputManager::InputBlocked);
    type.State("IndicatorWorldPoint", &TouchInputManager::IndicatorWorldPoint);
    type.State("IndicatorVisible", &TouchInputManager::IndicatorVisible);
    type.Method("CancelAllTouches", &TouchInputManager::CancelAllTouches);
    type.Method("BlockInput", &TouchInputManager::BlockInput);
    type.Method("UnblockInput", &TouchInputManager::UnblockInput);
}

void TouchInputManager::Start() {
    PickLayer = Project::Get().NameToLayer(kPickLayerName);
    if (!FallbackTarget) FallbackTarget = GetComponent<CameraController>();
    if (!HitTester) {
        if (const auto root = Scene::Find(ScreenRoot::kObjectName)) HitTester = root->GetComponent<UIHitTester>();
        DragThreshold /= LevelController::ScreenLengthToWorld(DragThreshold);
        Log::Info(Format("A drag starts after {} pixels", DragThreshold), this);
    }

    LevelController::Hub(LevelEventKind::InputLocked).AddHandler({this, [this] { OnInputLocked(); }});
    LevelController::Hub(LevelEventKind::InputUnlocked).AddHandler({this, [this] { OnInputUnlocked(); }});
}

void TouchInputManager::RegisterScreenTarget(Ref<TouchTarget> target) { ScreenTargets.push_back(target); }

void TouchInputManager::OnInputLocked() {
    // Set first, so that callbacks run by the cancelling find the input locked already.
    InputBlocked = true;
    CancelAllTouches();
}

// Each pass retires one record, which erases it from the map, so the loop takes the first entry
// afresh instead of holding an iterator. Touches that a callback cancels on the way simply drop
// out.
void TouchInputManager::CancelAllTouches() {
    while (!Touches.empty()) CancelTouch(Touches.begin()->second);
}

// Reading the fingers.

void TouchInputManager::Update() {
    if (!InputBlocked) ProcessInput();
}

// Promotion and tap confirmation come after the fingers have been read, so that they judge this
// frame's positions, and a finger put down again in this frame still holds back the single tap.
void TouchInputManager::ProcessInput() {
    for (const Touch& finger : Input::Touches()) ProcessFinger(finger.FingerId, finger.Phase, finger.Position);
    if (Input::TouchCount() == 0) ProcessMouse();
    PromoteDraggedTouches();
    ConfirmSingleTap();
}

void TouchInputManager::ProcessMouse() {
    const Vector2 position = Input::MousePosition();
    if (Input::GetMouseButtonDown(MouseButton::Left) && IsOnScreen(position)) {
        ProcessFinger(MouseFingerId, TouchPhase::Ended, position);  // in case its release was missed
        ProcessFinger(MouseFingerId, TouchPhase::Began, position);
    } else if (Input::GetMouseButtonUp(MouseButton::Left)) {
        // There is no screen test here: a press that began on screen may be released outside it
        // and must still end.
        ProcessFinger(MouseFingerId, TouchPhase::Ended, position);
    } else if (const SharedTouch touch = FindRecord(MouseFingerId); touch && Input::GetMouseButton(MouseButton::Left)) {
        ProcessFinger(MouseFingerId, position == touch->Position ? TouchPhase::Stationary : TouchPhase::Moved,
                      position);
    }
}

void TouchInputManager::ProcessFinger(int fingerId, TouchPhase phase, Vector2 position) {
    if (phase == TouchPhase::Began) {
        // An earlier finger of this frame may have locked the input, and this one would then never be seen to end.
        if (InputBlocked) return;
        if (const SharedTouch touch = CreateRecord(fingerId, position)) HandleTouchBegan(*touch);
        return;
    }

    const SharedTouch touch = FindRecord(fingerId);
    // A touch that was refused at its beginning or cancelled since has no record, and the rest of
    // its events are ignored.
    if (!touch) return;
    touch->Phase = phase;
    // A resting finger raises no event, but its phase has been stored for PromoteDraggedTouches,
    // as holding still for long enough makes a drag too.
    if (phase == TouchPhase::Stationary) return;

    touch->PreviousPosition = std::exchange(touch->Position, position);
    if (phase == TouchPhase::Moved) {
        HandleTouchMoved(*touch);
    } else {
        HandleTouchEnded(touch);
    }
}

void TouchInputManager::PromoteDraggedTouches() {
    promoting_.clear();
    // Works on a copy, because promoting calls targets that may cancel touches and so change the
    // map. A record cancelled on the way has the phase Canceled and is passed over.
    for (const auto& [fingerId, touch] : Touches) promoting_.push_back(touch);
    for (const SharedTouch& touch : promoting_) {
        const bool isHeld = touch->Phase == TouchPhase::Moved || touch->Phase == TouchPhase::Stationary;
        if (isHeld && HasBecomeDrag(*touch)) PromoteToDrag(*touch);
    }
}

// With HoldTime 0.4, DragThreshold 20 and SpeedFactor 3, 9 pixels in 0.12 s are neither long nor
// far, but 75 pixels a second beats 60, so it is a drag. The speed test sets in after 0.1 s, which
// also keeps an age of zero out of the division.
bool TouchInputManager::HasBecomeDrag(const TouchRecord& touch) const {
    const float age = Time::Now() - touch.StartTime;
    const float distance = Vector2::Distance(touch.Position, touch.StartPosition);
    return age > HoldTime || distance > DragThreshold ||
           (age > HoldTime * kSpeedTestDelay && distance / age > SpeedFactor * DragThreshold);
}

// A tap is single once HoldTime has passed without a follow-up. A drag has TapCount 0 and a double
// tap 2, so both are left out, and the same finger being down again puts the decision off.
// LastEnded is emptied before the delivery, so that OnTap is not repeated in the next frame.
void TouchInputManager::ConfirmSingleTap() {
    if (!LastEnded || LastEnded->TapCount != 1 || Touches.contains(LastEnded->FingerId)) return;
    if (Time::Now() - LastEnded->EndTime > HoldTime) Deliver(*std::exchange(LastEnded, nullptr), &TouchTarget::OnTap);
}

// Feeds a recorded entry through the same handlers as a live finger, with CopyFrom laying the
// recorded values over the record. Entries for a finger that is not down are ignored, except for
// the one that begins it.
void TouchInputManager::InjectRecord(const TouchRecord& recorded) {
    SharedTouch touch = FindRecord(recorded.FingerId);
    if (recorded.Phase == TouchPhase::Began) {
        if (touch)
            throw InvalidOperationError(Format("Cannot replay finger {}: it is down already", recorded.FingerId));
        touch = CreateRecord(recorded.FingerId, recorded.Position);
        touch->CopyFrom(recorded);
        HandleTouchBegan(*touch);
        return;
    }

    const bool isEvent = recorded.Phase == TouchPhase::Moved || recorded.Phase == TouchPhase::Ended ||
                         recorded.Phase == TouchPhase::Canceled;
    if (!touch || !isEvent) return;

    // Turning into a drag is no event of its own, so it shows only in the entry that follows.
    if (!recorded.get_IsTap()) PromoteToDrag(*touch);
    if (touch != FindRecord(recorded.FingerId)) return;  // its new target has cancelled it

    const Ref<GameObject> target = touch->Target;
    touch->CopyFrom(recorded);
    // Put back after the copy, so that the touch stays with the object chosen in this run.
    touch->Target = target;
    if (recorded.Phase == TouchPhase::Moved) {
        HandleTouchMoved(*touch);
    } else if (recorded.Phase == TouchPhase::Ended) {
        HandleTouchEnded(touch);
    } else {
        CancelTouch(touch);
    }
}

// The life of a touch.

TouchInputManager::SharedTouch TouchInputManager::FindRecord(int fingerId) const {
    const auto found = Touches.find(fingerId);
    return found != Touches.end() ? found->second : nullptr;
}

TouchInputManager::SharedTouch TouchInputManager::CreateRecord(int fingerId, Vector2 position) {
    if (Touches.contains(fingerId)) {
        Log::Error(Format("Finger {} began again without having ended", fingerId), this);
        return nullptr;
    }

    // A touch carries on a series of taps if it lands near the last one and soon after it: with
    // HoldTime 0.3, an end at 2.0 s and a beginning at 2.2 s nearby give TapCount 2. After a drag
    // the count is 0 + 1, so a new series starts.
    const bool followsLastTap = LastEnded && Vector2::Distance(LastEnded->Position, position) < DragThreshold &&
                                Time::Now() - LastEnded->EndTime < HoldTime;
    auto touch = std::make_shared<TouchRecord>(fingerId);
    touch->TapCount = followsLastTap ? LastEnded->TapCount + 1 : 1;
    touch->Position = touch->PreviousPosition = touch->StartPosition = position;
    Touches.emplace(fingerId, touch);
    return touch;
}

void TouchInputManager::HandleTouchBegan(TouchRecord& touch) {
    RecordForReplay(touch);
    // The new record is in the map already, so a size of 2 means that exactly one other finger is
    // down.
    if (Touches.size() == 2) HandOtherFingerToFallback(touch);

    if (const auto overlay = FindOverlayTarget(touch)) {
        touch.Target = overlay;
    } else {
        ChooseWorldTarget(touch);
    }
    Deliver(touch, &TouchTarget::OnTouchBegan);
}

void TouchInputManager::HandleTouchMoved(const TouchRecord& touch) {
    RecordForReplay(touch);
    Deliver(touch, &TouchTarget::OnTouchMoved);
}

void TouchInputManager::HandleTouchEnded(SharedTouch touch) { Retire(std::move(touch), &TouchTarget::OnTouchEnded); }

void TouchInputManager::CancelTouch(SharedTouch touch) {
    // Set before Retire, so that both the recorder and the target see a cancelled touch.
    touch->Phase = TouchPhase::Canceled;
    Retire(std::move(touch), &TouchTarget::OnTouchCancelled);
}

// Takes the record by value: after the erase, this pointer keeps it alive for the farewell and for
// LastEnded. LastEnded is set at the very end, so if the farewell cancels other touches, this one
// still replaces them there.
void TouchInputManager::Retire(SharedTouch touch, void (TouchTarget::*farewell)(const TouchRecord&)) {
    RecordForReplay(*touch);
    touch->EndTime = Time::Now();
    // Whatever the target does, be it locking the input or failing, no finger may be left down or ended twice.
    Touches.erase(touch->FingerId);
    RunGuarded(*this, "ending a touch", [&] { Deliver(*touch, farewell); });
    LastEnded = std::move(touch);
}

void TouchInputManager::PromoteToDrag(TouchRecord& touch) {
    if (!touch.get_IsTap()) return;
    // Zero marks a drag. It is set before a target is chosen, so that CanAcceptTouch is asked
    // about a drag, which TapToWalk, for one, refuses.
    touch.TapCount = 0;

    const auto receiver = ReceiverOf(touch);
    // A target that does not yield keeps the touch and is not told of the change.
    if (!receiver || !receiver->get_YieldsOnDrag(touch)) return;
    ChooseWorldTarget(touch);
    Deliver(touch, &TouchTarget::OnTouchBegan);
}

void TouchInputManager::RecordForReplay(const TouchRecord& touch) {
    if (const auto recorder = GetComponent<TouchRecorder>()) recorder->AddEntry(touch);
}

// Choosing a target.

void TouchInputManager::HandOtherFingerToFallback(const TouchRecord& newcomer) {
    // Relies on there being exactly two entries: if the first is the newcomer, the other one is
    // next.
    const auto first = Touches.begin();
    const SharedTouch other = (first->first == newcomer.FingerId ? std::next(first) : first)->second;
    GameObject& fallback = FallbackTarget->GetGameObject();
    // A cancel and a new beginning would only interrupt a target that has the finger already.
    if (other->Target == &fallback) return;

    // Sent before Target changes, because Deliver goes by the target of the moment. The record
    // stays in Touches, and the finger goes on under its new owner.
    Deliver(*other, &TouchTarget::OnTouchCancelled);
    other->Target = fallback;
    Deliver(*other, &TouchTarget::OnTouchBegan);
}

// Whatever is found here goes ahead of the level, since HandleTouchBegan chooses a world target
// only on null.
Ref<GameObject> TouchInputManager::FindOverlayTarget(const TouchRecord& touch) const {
    if (Application::IsDebugBuild() && DebugLevelMenu::IsInHotCorner(touch)) {
        if (const auto menu = Scene::FindObjectOfType<DebugLevelMenu>()) return menu->GetGameObject();
    }
    return HitTester ? HitTester->FindTouchedObject(touch) : nullptr;
}

void TouchInputManager::ChooseWorldTarget(TouchRecord& touch) {
    // A lone finger is picked for at its start position, so a touch that has moved and become a
    // drag still goes to what lies under the point where it began. With more fingers down the pick
    // is skipped and a present target stays; the fallback fills in only where there is none.
    if (Touches.size() == 1) touch.Target = Pick(touch, touch.StartPosition);
    if (!touch.Target && FallbackTarget->Enabled && FallbackTarget->CanAcceptTouch(touch)) {
        touch.Target = FallbackTarget->GetGameObject();
    }
}

Ref<GameObject> TouchInputManager::Pick(const TouchRecord& touch, Vector2 point) {
    // Null leaves the touch to the fallback in ChooseWorldTarget.
    if (FallbackTarget->get_FreeZoom()) return nullptr;

    const Ray ray = GetComponent<Camera>()->ScreenPointToRay(point);
    std::vector<PickCandidate> candidates;
    // CanAcceptTouch must come before GetPickDistance, which may rest on what it found: TapToWalk
    // measures to the brush that it stored. Screen targets go in by order of registration and
    // ahead of the raycast hits, which settles ties.
    for (const auto& target : ScreenTargets) {
        if (target && target->CanAcceptTouch(touch))
            candidates.push_back({target, target->GetPickDistance(touch, ray)});
    }
    AddRaycastCandidates(touch, ray, candidates);

    // Of equally near ones, the first wins.
    const auto nearest = std::ranges::min_element(candidates, {}, &PickCandidate::Distance);
    if (nearest == candidates.end()) return nullptr;
    return nearest->Target->GetGameObject();
}

void TouchInputManager::AddRaycastCandidates(const TouchRecord& touch, const Ray& ray,
                                             std::vector<PickCandidate>& candidates) const {
    // Taken before the loop, so that hits added below do not count as screen candidates.
    const bool hasScreenCandidates = !candidates.empty();
    // The hits come nearest first, so the first one that takes no touches hides all the rest.
    for (const RaycastHit& hit : Physics::RaycastAll(ray, Mathf::kInfinity, MaskOf(PickLayer))) {
        const auto target = hit.Collider->GetComponent<TouchTarget>();
        if (!target) return;
        // Overriding only admits a hit beside the screen targets; the distance still decides.
        // Against a screen target at 9.6, an overriding hit at 9.2 wins and one at 9.9 loses.
        if (target->CanAcceptTouch(touch) && (!hasScreenCandidates || target->get_OverridesScreenTargets())) {
            candidates.push_back({target, hit.Distance});
        }
    }
}

// Null for a missing camera as well as for a ray that meets nothing on the layer.
Ref<GameObject> TouchInputManager::RaycastObject(Ref<Camera> camera, int layer, float x, float y) {
    if (!camera) return nullptr;
    const auto hit = Physics::Raycast(camera->ScreenPointToRay(Vector2{x, y}), Mathf::kInfinity, MaskOf(layer));
    if (!hit) return nullptr;
    return hit->Collider->GetGameObject();
}

void TouchInputManager::LogError(bool failed) {
    if (failed) Log::Error("Touch input has failed");
}

// The indicator.

void TouchInputManager::LateUpdate() {
    if (!Indicator) return;
    // Placed every frame so that it follows the touch, while a clip starts only when the wanted
    // state changes.
    const bool wanted = PlaceIndicator();
    if (wanted == IndicatorVisible) return;

    IndicatorVisible = wanted;
    // Activated before the show clip starts. Hiding does not deactivate it here, which leaves the
    // hide clip an active object to play on.
    if (wanted) Indicator->GetGameObject().SetActive(true);
    PlayAsDefault(*IndicatorAnimation, wanted ? IndicatorShowClip : IndicatorHideClip);
}

/// False when there is nothing to point at.
bool TouchInputManager::PlaceIndicator() {
    if (Touches.size() != 1) return false;
    const TouchRecord& touch = *Touches.begin()->second;
    const auto receiver = ReceiverOf(touch);
    if (!receiver || touch.Target == &FallbackTarget->GetGameObject() || !receiver->get_ShowsTouchIndicator()) {
        return false;
    }

    IndicatorWorldPoint = receiver->GetTouchWorldPoint(touch);
    const Camera& camera = *FallbackTarget->GetComponent<Camera>();
    // Going to the screen and back gives a ray through the same screen point, so the indicator
    // covers the touched spot while sitting close to the camera.
    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(IndicatorWorldPoint));
    Indicator->SetPosition(ray.GetPoint(kIndicatorDistance));
    return true;
}

}  // namespace game
