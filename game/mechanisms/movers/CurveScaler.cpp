/*
 * Scales a target between the scales of two reference transforms along a timed curve, and can
 * report the change as a move. Begin sets the direction and start time, and Update derives the
 * scale from the time passed. StaggeredCurveScaler borrows the driver's ScaleAt and Duration to
 * grow more objects, each delayed by its distance from the driver's target. It then sends a single
 * report for the whole group.
 */
#include "game/mechanisms/movers/CurveScaler.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "game/flow/markers/SceneAnchor.h"
#include "game/mechanisms/MoveReport.h"
#include "game/mechanisms/movers/Easing.h"

namespace game {

using namespace engine;

void CurveScaler::Describe(TypeBuilder<CurveScaler>& type) {
    type.Base<Behaviour>();
    type.Field("FromScale", &CurveScaler::FromScale);
    type.Field("ToScale", &CurveScaler::ToScale);
    type.Field("Anchor", &CurveScaler::Anchor);
    type.Field("Duration", &CurveScaler::Duration);
    type.Field("Target", &CurveScaler::Target);
    type.Field("ReportsMoves", &CurveScaler::ReportsMoves);
    type.State("Growing", &CurveScaler::Growing);
    type.State("Shrinking", &CurveScaler::Shrinking);
    type.State("MoveStartTime", &CurveScaler::MoveStartTime);
    type.Method("StartGrow", &CurveScaler::StartGrow);
    type.Method("StartShrink", &CurveScaler::StartShrink);
    type.Method("Shrink", &CurveScaler::Shrink);
    type.Method("ResetScale", &CurveScaler::ResetScale);
}

void CurveScaler::StartGrow() {
    // An exact comparison: a target already at full size starts no move and sends no report.
    if (Target->LocalScale() != ToScale->LocalScale()) Begin(true);
}

void CurveScaler::StartShrink() {
    Begin(false);
    Log::Info("Shrinking", this);
}

void CurveScaler::ResetScale() { Target->SetLocalScale(FromScale->LocalScale()); }

// Shrinking swaps the two ends and keeps the curve running forwards, so progress counts from the
// start of the move in both directions.
Vector3 CurveScaler::ScaleAt(bool grow, float progress) const {
    const Vector3 small = FromScale->LocalScale();
    const Vector3 large = ToScale->LocalScale();
    return Easing::Overshoot(grow ? small : large, grow ? large : small, Anchor->Curve.Evaluate(progress));
}

void CurveScaler::Awake() {
    // StaggeredCurveScaler::Start measures distances to Driver->Target, so it has to be filled in
    // by then.
    if (!Target) Target = GetTransform();
    SceneAnchor::FindIfUnset(Anchor, SceneAnchor::kMoveEasing);
}

void CurveScaler::Update() {
    if (!Growing && !Shrinking) return;
    const float progress = Easing::Progress(MoveStartTime, Duration);
    // Set before the test for the end, so that the frame that completes the move still writes its
    // final scale.
    Target->SetLocalScale(ScaleAt(Growing, progress));
    if (progress < 1) return;

    Growing = Shrinking = false;
    if (ReportsMoves) MoveReport::End();
}

void CurveScaler::OnDrawGizmos() {
    // Drawn only while Target is unset. Awake fills it in, so the lines vanish once that has run.
    if (Target || !FromScale || !ToScale) return;
    Gizmos::SetColor(Color::Red());
    Gizmos::DrawLine(FromScale->Position(), ToScale->Position());
    Gizmos::DrawWireSphere(FromScale->Position(), 1);
    Gizmos::DrawWireSphere(ToScale->Position(), 1);
}

// Keeps Growing and Shrinking opposite while a move runs; Update reads the direction from Growing
// alone.
void CurveScaler::Begin(bool grow) {
    Growing = grow;
    Shrinking = !grow;
    MoveStartTime = Time::Now();
    if (ReportsMoves) MoveReport::Begin(Target->GetGameObject());
}

void StaggeredCurveScaler::Describe(TypeBuilder<StaggeredCurveScaler>& type) {
    type.Base<Behaviour>();
    type.Field("Driver", &StaggeredCurveScaler::Driver);
    type.Field("Objects", &StaggeredCurveScaler::Objects);
    type.Field("DelayPerUnit", &StaggeredCurveScaler::DelayPerUnit);
    type.Field("CopyStartScale", &StaggeredCurveScaler::CopyStartScale);
    type.State("StartTimes", &StaggeredCurveScaler::StartTimes);
    type.State("Distances", &StaggeredCurveScaler::Distances);
    type.State("Growing", &StaggeredCurveScaler::Growing);
    type.State("Shrinking", &StaggeredCurveScaler::Shrinking);
    type.State("Active", &StaggeredCurveScaler::Active);
    type.Method("StartGrow", &StaggeredCurveScaler::StartGrow);
}

void StaggeredCurveScaler::StartGrow() {
    StartTimes.clear();
    // Entry i belongs to object i. With a DelayPerUnit of 0.1, an object 5 units away starts 0.5
    // after the call. Distances must have been filled by Start.
    for (const float distance : Distances) StartTimes.push_back(Time::Now() + DelayPerUnit * distance);
    Driver->StartGrow();
    MoveReport::Begin(Driver->GetGameObject());
    Growing = Active = true;
}

void StaggeredCurveScaler::Start() {
    // Keeps one entry per object, as Update indexes this list by object.
    StartTimes.assign(Objects.size(), 0);
    Distances.clear();
    for (const Ref<Transform>& object : Objects) {
        // Measured once; objects that move later keep their delays.
        Distances.push_back(Vector3::Distance(object->Position(), Driver->Target->Position()));
        if (CopyStartScale) object->SetLocalScale(Driver->FromScale->LocalScale());
    }
    // The driver finishes first; its end report would have the level relinked too early.
    Driver->ReportsMoves = false;
}

void StaggeredCurveScaler::Update() {
    if (!Active) return;
    bool allDone = true;
    if (Growing || Shrinking) {
        for (int i = 0; i < Count(Objects); ++i) {
            const float progress = Easing::Progress(At(StartTimes, i), Driver->Duration);
            // The ends and the curve are the driver's, so all objects grow alike and differ only
            // in their start times.
            At(Objects, i)->SetLocalScale(Driver->ScaleAt(Growing, progress));
            // One object below 1 holds back the end, so the report waits for the last one. With no
            // objects this stays true and the first Update ends the move.
            allDone &= progress >= 1;
        }
    }
    if (!allDone) return;

    Growing = Shrinking = Active = false;
    MoveReport::End();
}

}  // namespace game
