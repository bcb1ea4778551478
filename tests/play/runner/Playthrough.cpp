/*
 * Plays the steps of a walkthrough on a running level by touching the stage, and reports a failure
 * at the step where it happened. Play passes the steps one by one to Perform, which takes the verb
 * from a step's first key and calls the method listed for it. The methods that touch the screen
 * first wait until the input has been unlocked for a few frames, then look up their objects and
 * press. Await also watches for the level ending, since a solved level unloads the scene that the
 * steps refer to. Completion means that the scene was left and that the registry agrees.
 */
#include "tests/play/runner/Playthrough.h"

#include <algorithm>

#include "engine/core/storage/Preferences.h"
#include "engine/core/text/Text.h"
#include "engine/input/Camera.h"
#include "game/flow/checkpoints/CheckpointStore.h"
#include "game/flow/level/LevelRegistry.h"
#include "game/mechanisms/touch/TapToWalk.h"
#include "game/mechanisms/touch/TouchInputManager.h"
#include "game/navigation/brushes/NavBrushComponent.h"
#include "game/navigation/walkers/PlayerCharacter.h"
#include "host/Inspect.h"
#include "tests/support/Handles.h"

namespace test {

using namespace engine;
using namespace game;

namespace {

// In seconds.
constexpr float kPatience = 60;
constexpr float kOpening = 2;      ///< the title is up by then
constexpr float kUntilLit = 4.5f;  ///< from the player's arrival at the beacon
constexpr float kAtRest = 1;       ///< a player who has not moved for so long is going nowhere
constexpr float kLongerThanATap = 0.6f;

// Every frame of a drag is an entry of the recording, so drags are brisk.
constexpr float kDegreesPerSecond = 480;
// In world units, as seconds are worked out from the length of an offset.
constexpr float kUnitsPerSecond = 16;
constexpr float kShortestDrag = 0.12f;
constexpr int kFramesPerLeg = 3;

/// A switch locks the input, and a checkpoint saves, a frame or two after the player has arrived.
constexpr int kQuietFrames = 4;
constexpr float kTolerance = 0.01f;

// The first entry of the map holds both the verb, as its key, and what it acts on, as its value.
// The order of keys in a step therefore matters: with `offset` written before `tap`, the step
// would be taken for one called 'offset'.
const Node& SubjectOf(const Node& step) { return At(step.AsMap(), 0); }

Vector3 ReadVector(const Node& node) {
    const std::vector<Node>& items = node.AsList();
    if (items.size() != 3) node.Fail("expected [x, y, z]");
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat()};
}

// A step without the key aims at the object's own position.
Vector3 OffsetOf(const Node& step) { return step.Find("offset") ? ReadVector(step.Require("offset")) : Vector3(); }

// Seconds given in the step win, even below the shortest drag; only the computed time is raised to
// it. Turning by 90 degrees takes 90 / 480 = 0.1875 s, while 30 degrees would take 0.0625 s and
// gets 0.12 s.
float DragSeconds(const Node& step, float brisk) {
    return step.Find("seconds") ? step.Require("seconds").AsFloat() : Mathf::Max(kShortestDrag, brisk);
}

// Looked up anew on each call, so nothing is kept across a change of scene. There must be a
// player, because the result is dereferenced unchecked; DescribePlayer tests for one first.
PlayerCharacter& Player() { return *Scene::FindObjectOfType<PlayerCharacter>(); }

/// The object's own, or the first below it, such as a slider's deck.
Ref<NavBrushComponent> BrushOf(GameObject& object) {
    // Inactive brushes count too, so a step can name a place that is switched off at the moment.
    const auto brushes = object.GetComponentsInChildren<NavBrushComponent>(Search::IncludeInactive);
    if (brushes.empty()) throw Error(Format("{} is no place to stand", object));
    return brushes.front();
}

// Both brushes have to agree, because a walker on his way has a NextBrush that differs from the
// one he is on.
bool StandsOn(const Walker& walker, Ref<NavBrushComponent> brush) {
    return walker.CurrentBrush == brush && walker.NextBrush == brush;
}

// Viewport coordinates run from 0 to 1 across the screen, edges included. A point at x = 1.2 is
// refused here, which names the cause instead of letting a touch miss and a later wait run out.
Vector2 AimAt(const Stage& stage, const Vector3& world) {
    const Vector3 viewport = Camera::Main()->WorldToViewportPoint(world);
    if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) throw Error("it is off the screen");
    return stage.ScreenPoint(world);
}

// Turns the test library's result into an Error, which Play can then report with the step and the
// player's place.
void RequireHold(const HandleGrip& grip) {
    if (const testing::AssertionResult held = grip.IsHolding(); !held) throw Error(held.message());
}

bool Matches(const Node& actual, const Node& wanted) {
    if (wanted.IsList()) return std::ranges::equal(actual.children, wanted.children, Matches);
    const std::optional<float> a = Text::ParseFloat(actual.text);
    const std::optional<float> b = Text::ParseFloat(wanted.text);
    return a && b ? Mathf::Abs(*a - *b) <= kTolerance : actual.kind == wanted.kind && actual.text == wanted.text;
}

// The bounds are exclusive, and `is` is not looked at when either is given. With above 2 and below
// 5, 3 passes while 2 and 5 do not. Without bounds, `is` becomes mandatory.
bool Satisfies(const Node& actual, const Node& step) {
    const Node* above = step.Find("above");
    const Node* below = step.Find("below");
    if (!above && !below) return Matches(actual, step.Require("is"));
    return (!above || actual.AsFloat() > above->AsFloat()) && (!below || actual.AsFloat() < below->AsFloat());
}

}  // namespace

void Playthrough::PlayAll() {
    Begin();
    Play(walkthrough_.steps);
    AwaitCompletion();
}

void Playthrough::PlayUpTo(const Walkthrough::Mark& mark) {
    Begin();
    // The mark's index lies just behind its checkpoint step, so that step is still played here.
    // With the checkpoint at index 4, next is 5: this plays 0 to 4, and FinishFrom goes on from 5.
    Play(std::span(walkthrough_.steps).first(mark.next));
}

void Playthrough::FinishFrom(const Walkthrough::Mark& mark) {
    stage_.Wait(kOpening);
    Shoot("resumed");
    // These come before the remaining steps, which were written for a level where nothing had to
    // be redone.
    Play(mark.afterRestart);
    Play(std::span(walkthrough_.steps).subspan(mark.next));
    AwaitCompletion();
}

bool Playthrough::TryToReach(std::string_view name) {
    AwaitInput();
    const Ref<NavBrushComponent> goal = BrushOf(stage_.Find(name));
    stage_.Tap(stage_.ScreenPoint(goal->GetTransform().Position()));
    // Watches in slices of one second. A slice ends early on arrival; otherwise the brush at its
    // end is compared with the one at its start, and no change means that he has stopped. Going
    // from A to B in the first slice and staying on B in the second gives up after about two
    // seconds.
    for (float waited = 0; waited < kPatience; waited += kAtRest) {
        const Ref<NavBrushComponent> before = Player().CurrentBrush;
        if (stage_.WaitUntil([&] { return Player().CurrentBrush == goal; }, kAtRest)) return true;
        if (Player().CurrentBrush == before) break;
    }
    return false;
}

void Playthrough::Begin() {
    stage_.Wait(kOpening);
    Shoot("start");
}

void Playthrough::Play(std::span<const Node> steps) {
    for (const Node& step : steps) {
        try {
            Perform(step);
        } catch (const ContentError&) {
            // Such an error already names its place in a file, so it is passed on as it is instead
            // of being wrapped again below.
            throw;
        } catch (const Error& error) {
            // The picture has to come before Fail, which throws.
            Shoot("failed");
            // Reads like "walk Pier: waited in vain for his arrival; the player is at ..., on
            // ...".
            step.Fail(
                Format("{} {}: {}; {}", SubjectOf(step).key, SubjectOf(step).text, error.what(), DescribePlayer()));
        }
    }
}

void Playthrough::Perform(const Node& step) {
    // A new kind of step needs an entry here and a method of this signature, which names the keys
    // it accepts through AllowOnly so that a misspelt one is noticed.
    static constexpr std::pair<std::string_view, void (Playthrough::*)(const Node&)> kVerbs[] = {
        {"walk", &Playthrough::Walk},
        {"cannot_reach", &Playthrough::CannotReach},
        {"tap", &Playthrough::Tap},
        {"turn", &Playthrough::Turn},
        {"slide", &Playthrough::Slide},
        {"lead", &Playthrough::Lead},
        {"wait", &Playthrough::Wait},
        {"until", &Playthrough::Until},
        {"checkpoint", &Playthrough::Checkpoint},
        {"shot", &Playthrough::Shot},
    };
    // Asked before each step, so that a level that ends too early is reported as such, and not as
    // an object that cannot be found.
    if (!IsInLevel()) throw Error("the level has ended already");
    for (const auto& [verb, perform] : kVerbs) {
        if (verb == SubjectOf(step).key) return (this->*perform)(step);
    }
    step.Fail(Format("there is no step '{}'", SubjectOf(step).key));
}

void Playthrough::AwaitCompletion() {
    const auto hasLeft = [this] { return !IsInLevel(); };
    // If the level is still loaded after this time, it is pictured as solved. The longer wait
    // below then covers the rest of the ending.
    if (!stage_.WaitUntil(hasLeft, kUntilLit)) Shoot("solved");
    stage_.WaitUntil(hasLeft, kPatience);
    // Leaving the scene is not enough, as the registry must also hold the level as completed. The
    // last step takes the blame; there is one, since Read insists on a walk.
    if (IsInLevel() ||
        !LevelRegistry::get_Instance().IsCompleted(LevelRegistry::LevelIdFromSceneName(walkthrough_.scene))) {
        walkthrough_.steps.back().Fail("the last step does not complete the level; " + DescribePlayer());
    }
}

// The steps.

void Playthrough::Walk(const Node& step) {
    step.AllowOnly({"walk", "offset", "arrive", "shot_entering"});
    AwaitInput();
    const Ref<NavBrushComponent> tapped = BrushOf(stage_.Find(SubjectOf(step).AsText()));
    stage_.Tap(AimAt(stage_, tapped->GetTransform().Position() + OffsetOf(step)));

    // This moment passes while he is still walking, so it has to be awaited before the arrival.
    if (const Node* name = step.Find("shot_entering")) {
        const Ref<NavBrushComponent> brush = BrushOf(stage_.Find(name->AsText()));
        Await("a step onto " + name->text, [&] { return Player().get_StandingBrush() == brush; });
        // Slashes in an object's path would act as folders in a file name, so Pier/Step becomes
        // entering-Pier-Step.
        Shoot("entering-" + Text::Replace(name->text, "/", "-"));
    }

    const Node* arrive = step.Find("arrive");
    // `arrive` is for a walk that ends elsewhere than on the tapped brush.
    const Ref<NavBrushComponent> goal = arrive ? BrushOf(stage_.Find(arrive->AsText())) : tapped;
    if (!PlayerCharacter::IsPortalBrush(goal)) return Await("his arrival", [&] { return StandsOn(Player(), goal); });
    // He does not stay on a portal's brush, so going in shows in NextBrush. Without this wait the
    // next one would be met at once, while he still stands where he started.
    Await("him to go in", [&] { return Player().NextBrush == goal; });
    Await("him to come out", [] {
        return StandsOn(Player(), Player().CurrentBrush) && !PlayerCharacter::IsPortalBrush(Player().CurrentBrush);
    });
}

void Playthrough::CannotReach(const Node& step) {
    step.AllowOnly({"cannot_reach"});
    if (TryToReach(SubjectOf(step).AsText())) throw Error("he got there");
}

void Playthrough::Tap(const Node& step) {
    step.AllowOnly({"tap", "offset"});
    AwaitInput();
    stage_.Tap(AimAt(stage_, stage_.PositionOf(SubjectOf(step).AsText()) + OffsetOf(step)));
}

void Playthrough::Turn(const Node& step) {
    step.AllowOnly({"turn", "by", "seconds"});
    const float degrees = step.Require("by").AsFloat();
    AwaitInput();
    // The constructor already presses the finger down, hence AwaitInput before it.
    HandleGrip grip(stage_, SubjectOf(step).AsText());
    RequireHold(grip);
    grip.Turn(degrees, DragSeconds(step, Mathf::Abs(degrees) / kDegreesPerSecond));
    grip.LetGo();
}

void Playthrough::Slide(const Node& step) {
    step.AllowOnly({"slide", "by", "to", "seconds"});
    AwaitInput();
    HandleGrip grip(stage_, SubjectOf(step).AsText());
    RequireHold(grip);
    const Node* to = step.Find("to");
    // `to` takes precedence over `by`, and is measured with the finger already down, from where
    // the handle is then. A handle at x = 2 and a target at x = 5 give an offset of 3, dragged in
    // 3 / 16 = 0.1875 s.
    const Vector3 offset =
        to ? stage_.PositionOf(to->AsText()) - grip.HandlePosition() : ReadVector(step.Require("by"));
    grip.Slide(offset, DragSeconds(step, offset.Magnitude() / kUnitsPerSecond));
    grip.LetGo();
}

void Playthrough::Lead(const Node& step) {
    step.AllowOnly({"lead", "to", "offset"});
    const Node& route = step.Require("to");
    const Walker& tortoise = stage_.Get<Walker>(SubjectOf(step).AsText());
    AwaitInput();

    // On the screen its feet are behind its shell.
    Vector2 finger = AimAt(stage_, tortoise.GetTransform().Position() + OffsetOf(step));
    stage_.Press(finger);
    stage_.Wait(kLongerThanATap);
    // A single name is treated as a route with one stop.
    for (const Node& stop : route.IsList() ? route.children : std::vector{route}) {
        const Ref<NavBrushComponent> brush = BrushOf(stage_.Find(stop.AsText()));
        // The old finger position becomes the start of the leg and the new aim its end. The aim is
        // taken only now, after the previous stop was reached, so it fits the view of this moment.
        const Vector2 from = std::exchange(finger, AimAt(stage_, brush->GetTransform().Position() + OffsetOf(step)));
        for (int frame = 1; frame <= kFramesPerLeg; ++frame) {
            // With three frames the finger is at 1/3, 2/3 and then exactly on the stop.
            stage_.Move(Vector2::Lerp(from, finger, static_cast<float>(frame) / kFramesPerLeg));
        }
        // The finger waits at each stop for the walker. Moving on sooner would let it run ahead of
        // the route.
        if (!stage_.WaitUntil([&] { return StandsOn(tortoise, brush); })) {
            throw Error(Format("it stays on {}, short of {}", tortoise.CurrentBrush, stop.text));
        }
    }
    stage_.Step(kQuietFrames);
    stage_.Release(finger);
}

void Playthrough::Wait(const Node& step) {
    step.AllowOnly({"wait"});
    stage_.Wait(SubjectOf(step).AsFloat());
}

void Playthrough::Until(const Node& step) {
    step.AllowOnly({"until", "on", "is", "above", "below"});
    const std::string& subject = SubjectOf(step).AsText();
    // With `on` the subject is a walker and the other conditions are ignored. CurrentBrush alone
    // decides, so passing over the place is enough.
    if (const Node* place = step.Find("on")) {
        const Walker& walker = stage_.Get<Walker>(subject);
        const Ref<NavBrushComponent> brush = BrushOf(stage_.Find(place->AsText()));
        if (stage_.WaitUntil([&] { return walker.CurrentBrush == brush; }, kPatience)) return;
        throw Error(Format("it is on {}", walker.CurrentBrush));
    }
    // The subject is inspected and parsed afresh on each check, as its state changes while the
    // level runs.
    const auto holds = [&] { return Satisfies(ParseJson(host::Inspect(subject), subject), step); };
    if (!stage_.WaitUntil(holds, kPatience)) throw Error("it is " + host::Inspect(subject));
}

void Playthrough::Checkpoint(const Node& step) {
    // `after_restart` is accepted but not played here; Read has moved it into the mark, for
    // FinishFrom.
    step.AllowOnly({"checkpoint", "after_restart"});
    const auto saved = [] { return Preferences::GetString(CheckpointStore::CheckpointKey); };
    // The colons make the whole name count: 3 is not found in ":13:".
    const std::string field = Format(":{}:", SubjectOf(step).AsText());
    if (!stage_.WaitUntil([&] { return Text::Contains(saved(), field); })) {
        throw Error(Format("what is saved is \"{}\"", saved()));
    }
}

void Playthrough::Shot(const Node& step) {
    step.AllowOnly({"shot"});
    Shoot(SubjectOf(step).AsText());
}

// What the steps share.

void Playthrough::AwaitInput() {
    // Counts the checks in a row that found the input free, and any lock starts it over. As the
    // count must exceed 4, the fifth free check ends the wait. A lock that follows an arrival with
    // a short delay is thus still noticed before the next touch.
    int quiet = 0;
    Await("the input to be unlocked", [&] {
        const bool locked = Camera::Main()->GetComponent<TouchInputManager>()->get_InputBlocked() ||
                            Player().GetComponent<TapToWalk>()->IsBlocked();
        quiet = locked ? 0 : quiet + 1;
        return quiet > kQuietFrames;
    });
}

void Playthrough::Await(std::string_view what, const std::function<bool()>& done) {
    // Once the level has ended, done is no longer called. That matters because the conditions look
    // up the player and other objects of the level.
    if (!stage_.WaitUntil([&] { return !IsInLevel() || done(); }, kPatience))
        throw Error(Format("waited in vain for {}", what));
    // The wait also succeeds when the level ends, so the two cases are told apart here.
    if (!IsInLevel()) throw Error(Format("the level ended before {}", what));
}

void Playthrough::Shoot(const std::string& name) const {
    // Pictures are optional, and calling an empty std::function would throw.
    if (onShot) onShot(name);
}

bool Playthrough::IsInLevel() const { return Scene::LoadedName() == walkthrough_.scene; }

std::string Playthrough::DescribePlayer() const {
    // This runs while a failure is being reported, perhaps after the level is gone. Reaching for a
    // missing player here would hide the failure itself.
    if (!IsInLevel() || !Scene::FindObjectOfType<PlayerCharacter>()) return "the scene is " + Scene::LoadedName();
    const Ref<NavBrushComponent> brush = Player().CurrentBrush;
    return Format("the player is at {}, on {}", Player().GetTransform().Position(),
                  brush ? brush->GetPath() : "nothing");
}

}  // namespace test
