/*
 * Steps coroutines, fires delayed calls and hands out queued messages, each kind from its own
 * method. A delayed call ends in `Start`, so the routine its method returns becomes a coroutine.
 * Tasks sit on the heap in ascending id order, which lets `Find` use a binary search and keeps a
 * `Task&` valid while a running routine starts others. Stopping only marks a task, and `Sweep`
 * takes it off the list. The loops fix their count beforehand, so entries added during a pass are
 * not reached by its index.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

// A wait of a whole number of frames must not take one more because of rounding.
constexpr double kTimeTolerance = 1e-6;

// A time of 1.0 has come once the clock shows 0.9999995.
bool HasCome(double time) { return Slot<Clock>().time + kTimeTolerance >= time; }

}  // namespace

Coroutine Scheduler::Start(Behaviour& owner, Routine routine, const Method* method) {
    if (!routine) return {};
    if (!owner.IsAlive() || !owner.GetGameObject().IsActiveInHierarchy()) {
        Log::Error(Format("A coroutine cannot start on {}, which is not active", owner.GetPath()), owner);
        return {};
    }
    Task& task = *tasks_.emplace_back(std::make_unique<Task>());
    task.id = ++lastId_;
    task.owner = owner;
    task.deactivations = owner.GetGameObject().deactivations_;
    task.method = method;
    task.routine = std::move(routine);
    // The first step runs inside `Start`. What it throws reaches the caller, with the task already
    // marked as ended.
    Advance(task);
    return {task.id};
}

void Scheduler::Stop(Coroutine coroutine) {
    if (Task* task = Find(coroutine)) task->ended = true;
}

void Scheduler::Stop(const Behaviour& owner, std::string_view methodName) {
    for (const auto& task : tasks_) {
        // A coroutine started without a method has no name to match, so here only an empty name
        // stops it.
        if (task->owner == owner && (methodName.empty() || (task->method && task->method->name == methodName)))
            task->ended = true;
    }
}

bool Scheduler::IsLive(const Task& task) {
    // The count was copied at the start. Once the object's count differs, the coroutine is over
    // for good, even if the object is active again.
    return !task.ended && task.owner && task.owner->GetGameObject().deactivations_ == task.deactivations;
}

Scheduler::Task* Scheduler::Find(Coroutine coroutine) const {
    const auto found = std::ranges::lower_bound(tasks_, coroutine.id, {}, [](const auto& task) { return task->id; });
    // The search lands on the first id that is not smaller: among 3, 5 and 8, looking for 4 finds
    // 5 and so gives null.
    return found != tasks_.end() && (*found)->id == coroutine.id ? found->get() : nullptr;
}

bool Scheduler::IsDue(const Task& task) const {
    // Keeps a coroutine that was started or stepped earlier in this frame from being stepped again
    // by `ResumeCoroutines`.
    if (task.yieldFrame == Time::FrameCount()) return false;
    switch (task.wait.kind) {
        case Yield::Kind::NextFrame: return true;
        case Yield::Kind::Seconds: return HasCome(task.wakeTime);
        case Yield::Kind::EndOfFrame: return false;
        case Yield::Kind::Coroutine: break;
    }
    const Task* awaited = Find(task.wait.coroutine);
    // A coroutine that was swept, stopped or deactivated releases its waiter too.
    return !awaited || !IsLive(*awaited);
}

void Scheduler::Advance(Task& task) {
    task.wait = NextFrame;
    try {
        if (!task.routine.Advance()) task.ended = true;
    } catch (...) {
        task.ended = true;
        throw;
    }
    // A routine can stop itself during its own step, and its new wait then no longer matters.
    if (task.ended) return;

    task.wait = task.routine.Current();
    task.yieldFrame = Time::FrameCount();
    // With the clock at 10, a wait of 2.5 seconds ends at 12.5, and a negative one at 10.
    task.wakeTime = Slot<Clock>().time + std::max(0.0f, task.wait.seconds);
    // Only one waiter is remembered. An earlier one that is replaced goes on through `IsDue`
    // instead.
    if (Task* awaited = Find(task.wait.coroutine)) awaited->waiter = {task.id};
}

// The one that waits for a coroutine goes on in the frame in which that ends.
void Scheduler::Resume(Task& first) {
    for (Task* task = &first; task && IsLive(*task);) {
        RunGuarded(*task->owner, task->method ? std::string_view(task->method->name) : "a coroutine",
                   [&] { Advance(*task); });
        Task* waiter = task->ended ? Find(task->waiter) : nullptr;
        // The link may be outdated, so the waiter goes on only if its present wait is still for
        // this task.
        task = waiter && waiter->wait.coroutine.id == task->id ? waiter : nullptr;
    }
}

void Scheduler::ResumeCoroutines() {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        if (IsDue(*tasks_[i])) Resume(*tasks_[i]);
    }
}

void Scheduler::ResumeAtEndOfFrame() {
    for (std::size_t i = 0, count = tasks_.size(); i < count; ++i) {
        if (tasks_[i]->wait.kind == Yield::Kind::EndOfFrame) Resume(*tasks_[i]);
    }
}

void Scheduler::Sweep() {
    // Destroying a routine runs its locals' destructors, which must find the list whole.
    std::vector<Routine> ended;
    for (const auto& task : tasks_) {
        if (!IsLive(*task)) ended.push_back(std::move(task->routine));
    }
    // The routines moved out above are empty now, which marks their tasks for removal. The
    // routines themselves are destroyed on return, after the list is in order again.
    std::erase_if(tasks_, [](const auto& task) { return !task->routine; });
}

bool Scheduler::DelayedCall::Matches(const Behaviour& of, std::string_view methodName) const {
    return owner == of && (methodName.empty() || method->name == methodName);
}

void Scheduler::Delay(Behaviour& owner, const Method& method, float delay, float interval) {
    delayedCalls_.push_back({owner, &method, Slot<Clock>().time + std::max(0.0f, delay), interval});
}

void Scheduler::CancelDelayed(const Behaviour& owner, std::string_view methodName) {
    for (DelayedCall& call : delayedCalls_) {
        // The entry stays until `RunDelayedCalls` erases it, so a method called there can cancel
        // others without shifting the indices.
        if (call.Matches(owner, methodName)) call.owner = nullptr;
    }
}

bool Scheduler::HasDelayed(const Behaviour& owner, std::string_view methodName) const {
    return std::ranges::any_of(delayedCalls_, [&](const DelayedCall& call) { return call.Matches(owner, methodName); });
}

void Scheduler::RunDelayedCalls() {
    for (std::size_t i = 0, count = delayedCalls_.size(); i < count; ++i) {
        // A copy, because the called method may add delayed calls and so move the vector's
        // storage.
        const DelayedCall call = delayedCalls_[i];
        if (!call.owner || !HasCome(call.time)) continue;
        if (call.interval > 0) {
            // Counted from the planned time, so late frames do not add up. A call due at 1.0 with
            // interval 0.5 fires once when the clock shows 2.2, and is next due at 1.5, which the
            // following pass catches up.
            delayedCalls_[i].time += call.interval;
        } else {
            delayedCalls_[i].owner = nullptr;
        }
        Behaviour& owner = *call.owner;
        RunGuarded(owner, call.method->name, [&] { Start(owner, call.method->Invoke(owner), call.method); });
    }
    std::erase_if(delayedCalls_, [](const DelayedCall& call) { return !call.owner; });
}

void Scheduler::Post(std::string objectName, std::string methodName, std::string text) {
    messages_.push_back({std::move(objectName), std::move(methodName), std::move(text)});
}

void Scheduler::DeliverMessages() {
    // The queue is taken out whole, so messages posted by a receiver wait for the next delivery.
    for (const Message& message : std::exchange(messages_, {})) {
        const Ref<GameObject> receiver = Scene::Find(message.objectName);
        const Value text = Value::Of(message.text);
        if (!receiver || !receiver->SendMessage(message.methodName, {&text, 1})) {
            Log::Warning(Format("The message {} to '{}' found no receiver", message.methodName, message.objectName));
        }
    }
}

}  // namespace engine
