#include "engine/core/Errors.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/text/Format.h"

namespace engine {
namespace {

constexpr int kDeepestRecursion = 150;

// These mirror the call stack, so they are 0 and false whenever no game code runs.
int recursionDepth = 0;
bool recursionTripped = false;

}  // namespace

std::string SimpleName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    std::free(demangled);
    const std::size_t scopeEnd = name.rfind("::", name.find('<'));
    return scopeEnd == std::string::npos ? name : name.substr(scopeEnd + 2);
}

void ThrowNullReference(const std::type_info& pointerType) {
    const std::string name = SimpleName(pointerType);
    throw NullReferenceError(
        Format("the {} is not set or has been destroyed", name.substr(0, name.find_first_of(" *"))));
}

void ThrowBadIndex(long long index, std::size_t size) {
    throw IndexError(Format("index {} is outside a list of {}", index, size));
}

RecursionGuard::RecursionGuard() {
    // Once tripped it refuses every entry until the ring has unwound: a ring that catches the error and branches
    // would otherwise take exponential time.
    if (recursionDepth >= kDeepestRecursion) recursionTripped = true;
    if (recursionTripped) throw RecursionError("calls are nested too deeply; something refers to itself in a ring");
    ++recursionDepth;
}

RecursionGuard::~RecursionGuard() {
    if (--recursionDepth == 0) recursionTripped = false;
}

}  // namespace engine
