/*
 * Carries a tap from touch to walk in stages spread over frames. CanAcceptTouch finds the brush
 * under the finger and keeps it in TappedBrush; OnTouchEnded or OnTap then passes it to WalkTo,
 * which queues the one shared Request with the navigation manager. Update watches that request
 * until it is Done and gives a found path to the PlayerCharacter, or may search again if the level
 * was moving. Start must run first, since it creates the request and looks up the camera, manager
 * and marker.
 */
#include "game/mechanisms/touch/TapToWalk.h"

#include "engine/Scripting.h"
#include "engine/input/Camera.h"
#include "game/PhaseOrder.h"
#include "game/flow/level/LevelController.h"
#include "game/mechanisms/touch/TapMarker.h"
#include "game/mechanisms/touch/TouchInputManager.h"
#include "game/navigation/NavManager.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "game/presentation/camera/CameraController.h"

namespace game {

using namespace engine;

namespace {

/// A brush ranks this much nearer than it is, so that it wins over a collider around it.
constexpr float kPickBias = 0.4f;
/// Seconds after a tap within which a search that failed on moving geometry is tried again.
constexpr float kRetryWindow = 1;

}  // namespace

void TapToWalk::Describe(TypeBuilder<TapToWalk>& type) {
    type.Base<TouchTarget>();
    type.Order(Callback::Start, PhaseOrder::kStartFirst);
    type.State("Manager", &TapToWalk::Manager);
    type.State("Request", &TapToWalk::Request);
    type.State("ViewCamera", &TapToWalk::ViewCamera);
    type.State("Marker", &TapToWalk::Marker);
    type.State("PathStarted", &TapToWalk::PathStarted);
    type.State("Waiting", &TapToWalk::Waiting);
    type.State("TappedBrush", &TapToWalk::TappedBrush);
    type.Field("WalkEnabled", &TapToWalk::WalkEnabled);
    type.State("TargetBrush", &TapToWalk::TargetBrush);
    type.State("TapTime", &TapToWalk::TapTime);
    type.State("RetryPending", &TapToWalk::RetryPending);
    type.Field("BlockStart", &TapToWalk::BlockStart);
    type.Field("BlockDuration", &TapToWalk::BlockDuration);
    type.Property("IsBlocked", &TapToWalk::IsBlocked);
    type.Property("TimeSinceTap", &TapToWalk::TimeSinceTap);
    type.Method("CancelWalk", &TapToWalk::CancelWalk);
    type.Method("Stop", &TapToWalk::Stop);
    type.Method("Reset", &TapToWalk::Reset);
}

void TapToWalk::Start() {
    LevelController::get_Instance()->set_PlayerObject(GetGameObject());
    ViewCamera = Camera::Main();
    Manager = LevelController::get_NavManager();
    Marker = LevelController::get_TapMarker();
    Request = std::make_shared<NavPathRequest>();
    ViewCamera->GetComponent<TouchInputManager>()->RegisterScreenTarget(this);
    // When a double tap zooms, a tap may walk only once it is known to be single.
    SingleTapOnly = ViewCamera->GetComponent<CameraController>()->DoubleTapZoom;
}

void TapToWalk::Reset() {
    AcceptsTaps = true;
    AcceptsDrags = false;
    YieldsOnDrag = true;
    RetryPending = false;
}

PlayerCharacter& TapToWalk::Player() const { return *GetComponent<PlayerCharacter>(); }

NavPathRequest& TapToWalk::StartedRequest() const {
    if (!Request) throw NullReferenceError("Tap-to-walk has not started");
    return *Request;
}

void TapToWalk::BlockFor(float seconds) {
    BlockStart = Time::Now();
    BlockDuration = seconds;
}

// The end is exclusive: a block of 0.5 s set at 10 s lifts at 10.5 s. With the default values, the
// first half second on the clock counts as blocked too.
bool TapToWalk::IsBlocked() const { return Time::Now() - BlockStart < BlockDuration; }

float TapToWalk::TimeSinceTap() const { return Time::Now() - TapTime; }

bool TapToWalk::IsPortalBrush(Ref<NavBrushComponent> brush) { return PlayerCharacter::IsPortalBrush(brush); }

bool TapToWalk::CanWalkNow() const {
    if (IsBlocked()) {
        Log::Warning(Format("Walking is blocked at {:.2f} s", Time::Now()), this);
        return false;
    }
    // Both brushes are tested, since a player between two may be leaving a door or about to enter
    // one.
    if (IsPortalBrush(Player().get_CurrentBrush()) || IsPortalBrush(Player().get_NextBrush())) {
        Log::Warning("No new walk while the player is in a doorway", this);
        return false;
    }
    return WalkEnabled == 1 && IsEnabled() && Enabled;
}

Ref<NavBrushComponent> TapToWalk::FindBrushUnder(const TouchRecord& touch) const {
    const Vector3 point = LevelController::ScreenToLevel(ViewCamera, Vector3::From(touch.Position));
    return Manager->FindBrushAt(PickMode::Strict, point);
}

bool TapToWalk::CanAcceptTouch(const TouchRecord& touch) {
    if (!CanWalkNow() || !TouchTarget::CanAcceptTouch(touch) || !touch.get_IsTap()) return false;
    // Checked before FindBrushUnder, which dereferences the manager.
    if (!Manager) {
        Log::Error("Tap-to-walk has no navigation manager", this);
        return false;
    }
    TappedBrush = FindBrushUnder(touch);
    return static_cast<bool>(TappedBrush);
}

// Gives the brush's depth along the ray, less the bias: a brush 10 deep ranks at 9.6 and beats a
// collider hit at 9.7. TappedBrush is dereferenced unchecked, so CanAcceptTouch must just have
// accepted the same touch, as it has in TouchInputManager::Pick.
float TapToWalk::GetPickDistance(const TouchRecord& touch, const Ray& ray) {
    TappedBrush = FindBrushUnder(touch);
    const Vector3 position = TappedBrush->GetTransform().Position();
    return Vector3::Dot(ray.direction, position) - Vector3::Dot(ray.direction, ray.origin) - kPickBias;
}

// With SingleTapOnly the marker appears as the finger lifts, while the walk waits for OnTap;
// otherwise both happen here. The second tap of a double tap then does neither.
void TapToWalk::OnTouchEnded(const TouchRecord& touch) {
    if (!CanWalkNow() || (SingleTapOnly && touch.TapCount > 1) || !TappedBrush) return;
    ShowMarker(TappedBrush);
    if (!SingleTapOnly) WalkTo(TappedBrush);
}

void TapToWalk::OnTap(const TouchRecord& /*touch*/) {
    if (CanWalkNow() && SingleTapOnly && TappedBrush) WalkTo(TappedBrush);
}

void TapToWalk::ShowMarker(Ref<NavBrushComponent> brush) {
    if (Marker) Marker->ShowAt(brush);
}

void TapToWalk::WalkTo(Ref<NavBrushComponent> brush) {
    TapTime = Time::Now();
    if (!brush) return;
    TargetBrush = brush;

    NavPathRequest& request = StartedRequest();
    // A null From, which CancelWalk leaves behind, does not hold up a new search.
    if (request.From && request.State != NavPathRequestState::Done) {
        Log::Warning("The last path is still being searched for", this);
        return;
    }

    PlayerCharacter& player = Player();
    // The same request object serves each walk, so it is taken from the manager before Init
    // rewrites it.
    Manager->RemoveRequest(Request);
    request.Init(player.GetUpcomingBrush(), brush, player.ConnectionMask);
    Manager->AddRequest(Request);
    // A search may fail just because geometry is in motion; this lets Update try again once the
    // move count is back to 0.
    if (Manager->get_MoveCount() != 0) RetryPending = true;
    player.TrimPathAfterTarget();
    Waiting = true;
}

void TapToWalk::CancelWalk() {
    NavPathRequest& request = StartedRequest();
    LevelController::get_NavManager()->RemoveRequest(Request);
    Waiting = false;
    if (Marker) Marker->Hide();
    // The null From keeps RetryFailedSearch from reviving this walk, and Done lets the next WalkTo
    // through.
    request.From = nullptr;
    request.State = NavPathRequestState::Done;
}

void TapToWalk::Stop() {
    Player().StopAtCurrent();
    CancelWalk();
}

void TapToWalk::Update() {
    // Cleared each frame, so the 1 set in HandOverPath lasts until the next Update.
    PathStarted = 0;
    if (!Request || Request->State != NavPathRequestState::Done) return;

    if (!Request->Path.empty()) {
        // The request stays Done and keeps its path after the handover; Waiting stops the same
        // path from being handed over again in the next frame.
        if (Waiting) HandOverPath();
    } else if (RetryPending && Manager->get_MoveCount() == 0) {
        RetryFailedSearch();
    }
}

void TapToWalk::HandOverPath() {
    PathStarted = 1;
    Waiting = false;
    // AppendPartnerBrush takes the brush by value, since its push_back may move the storage that
    // back() refers to.
    if (IsPortalBrush(Request->Path.back())) AppendPartnerBrush(Request->Path.back(), Request->Path);
    Player().SetPath(Request);
}

void TapToWalk::RetryFailedSearch() {
    // Cleared before the checks, so that arming it once buys one retry at most. A tap at 5.0 s is
    // searched for again if the level comes to rest at 5.8 s, but not at 6.0 s.
    RetryPending = false;
    // A cancelled walk has no start any more.
    if (TimeSinceTap() >= kRetryWindow || !Request->From) return;

    Log::Info(Format("Searching again now that the level is still; the request was {}", Request->State), this);
    Manager->RemoveRequest(Request);
    // Init is not called again, so the start stays the one chosen at the tap.
    Request->State = NavPathRequestState::Pending;
    Manager->AddRequest(Request);
}

// The first point with a partner decides, and the partner's parent object is taken to hold the
// brush on the far side. Without a partner the path stays as it is.
void TapToWalk::AppendPartnerBrush(Ref<NavBrushComponent> brush, std::vector<Ref<NavBrushComponent>>& path) {
    for (const auto& point : brush->get_Points()) {
        if (!point || !point->Partner) continue;
        path.push_back(point->Partner->GetTransform().Parent()->GetComponent<NavBrushComponent>());
        return;
    }
    Log::Info(Format("{} has no partner to walk through to", brush), brush);
}

}  // namespace game
