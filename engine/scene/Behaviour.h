#pragma once

#include <span>
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

/// The base of the game's components: one that can also run coroutines and delayed calls.
class Behaviour : public Component {
public:
    static void Describe(TypeBuilder<Behaviour>& type);

    /// Runs the routine to its first yield; what it throws there reaches the caller. It ends when the object is
    /// deactivated or destroyed, but not when the component is disabled. On an inactive object it logs an error and
    /// does not run. An empty routine is fine.
    Coroutine StartCoroutine(Routine routine);
    /// Starts a described method.
    Coroutine StartCoroutine(std::string_view methodName) { return StartByName(methodName, {}); }
    template <class Argument>
    Coroutine StartCoroutine(std::string_view methodName, Argument argument) {
        const Value value = Value::Of(argument);
        return StartByName(methodName, {&value, 1});
    }
    void StopCoroutine(Coroutine coroutine);
    /// Stops those that were started by this name.
    void StopCoroutine(std::string_view methodName);

    /// Calls a described method after some seconds of game time, unless the component has been destroyed by then.
    void Invoke(std::string_view methodName, float delay);
    void InvokeRepeating(std::string_view methodName, float delay, float interval);
    /// With no name, all of this component's.
    void CancelInvoke(std::string_view methodName = {});
    bool IsInvoking(std::string_view methodName = {}) const;

private:
    const Method& RequireMethod(std::string_view methodName) const;
    Coroutine StartByName(std::string_view methodName, std::span<const Value> arguments);
};

}  // namespace engine
