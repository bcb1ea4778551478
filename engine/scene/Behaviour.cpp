/*
 * Lets a component run coroutines and delayed calls by handing them to the shared Scheduler,
 * together with itself as their owner. Names given to start something are looked up at once in the
 * component's described type, so an unknown one throws ArgumentError at the call; names given to
 * stop or query are passed on unchecked.
 */
#include "engine/scene/Behaviour.h"

#include "engine/core/text/Format.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Behaviour::Describe(TypeBuilder<Behaviour>& type) { type.Base<Component>(); }

const Method& Behaviour::RequireMethod(std::string_view methodName) const {
    const Method* method = GetType().FindMethod(methodName);
    if (!method) throw ArgumentError(Format("{} has no method '{}'", GetType().name, methodName));
    return *method;
}

// No method goes along, so the scheduler has no name by which to stop this one.
Coroutine Behaviour::StartCoroutine(Routine routine) {
    return Scheduler::Get().Start(*this, std::move(routine), nullptr);
}

Coroutine Behaviour::StartByName(std::string_view methodName, std::span<const Value> arguments) {
    const Method& method = RequireMethod(methodName);
    return Scheduler::Get().Start(*this, method.Invoke(*this, arguments), &method);
}

void Behaviour::StopCoroutine(Coroutine coroutine) { Scheduler::Get().Stop(coroutine); }
void Behaviour::StopCoroutine(std::string_view methodName) { Scheduler::Get().Stop(*this, methodName); }

// An interval of 0 stands for a single call.
void Behaviour::Invoke(std::string_view methodName, float delay) { InvokeRepeating(methodName, delay, 0); }

void Behaviour::InvokeRepeating(std::string_view methodName, float delay, float interval) {
    Scheduler::Get().Delay(*this, RequireMethod(methodName), delay, interval);
}

void Behaviour::CancelInvoke(std::string_view methodName) { Scheduler::Get().CancelDelayed(*this, methodName); }
bool Behaviour::IsInvoking(std::string_view methodName) const { return Scheduler::Get().HasDelayed(*this, methodName); }

}  // namespace engine
