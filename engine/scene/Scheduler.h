#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Slot.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// Everything that is to run later: coroutines, delayed calls and queued messages, each in the order of its making.
class Scheduler {
public:
    static Scheduler& Get() { return Slot<Scheduler>(); }

    /// `method` is set for a coroutine started by name.
    Coroutine Start(Behaviour& owner, Routine routine, const Method* method);
    void Stop(Coroutine coroutine);
    /// With no name, all of the owner's.
    void Stop(const Behaviour& owner, std::string_view methodName);

    /// An interval of 0 calls once.
    void Delay(Behaviour& owner, const Method& method, float delay, float interval);
    void CancelDelayed(const Behaviour& owner, std::string_view methodName);
    bool HasDelayed(const Behaviour& owner, std::string_view methodName) const;

    void Post(std::string objectName, std::string methodName, std::string text);

    void DeliverMessages();
    void RunDelayedCalls();
    void ResumeCoroutines();
    void ResumeAtEndOfFrame();
    /// Drops the coroutines that have ended, while their owners' memory is still there.
    void Sweep();

private:
    struct Task {
        std::uint64_t id = 0;
        Ref<Behaviour> owner;
        std::uint32_t deactivations = 0;  ///< the owner's object's, at the start
        const Method* method = nullptr;
        Routine routine;
        Yield wait;
        double wakeTime = 0;
        int yieldFrame = 0;
        Coroutine waiter;
        bool ended = false;
    };
    struct DelayedCall {
        Ref<Behaviour> owner;  ///< null once it is done or cancelled
        const Method* method;
        double time;
        float interval;

        bool Matches(const Behaviour& of, std::string_view methodName) const;
    };
    struct Message {
        std::string objectName;
        std::string methodName;
        std::string text;
    };

    static bool IsLive(const Task& task);
    Task* Find(Coroutine coroutine) const;
    bool IsDue(const Task& task) const;
    void Advance(Task& task);
    void Resume(Task& task);

    std::vector<std::unique_ptr<Task>> tasks_;  ///< by ascending id
    std::vector<DelayedCall> delayedCalls_;
    std::vector<Message> messages_;
    std::uint64_t lastId_ = 0;
};

}  // namespace engine
