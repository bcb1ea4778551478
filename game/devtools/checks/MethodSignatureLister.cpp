/*
 * Lists a type's methods that could take up to two arguments of given types. `ListMethods` filters
 * by parameters and leaves out property accessors, `ListAll` removes routines and sorts, and
 * `ListSecondKind` keeps the static ones of that result. A null argument type means that no such
 * argument is on offer.
 */
#include "game/devtools/checks/MethodSignatureLister.h"

#include <algorithm>

#include "engine/Scripting.h"

namespace game::MethodSignatureLister {

using namespace engine;

namespace {

// A reference parameter is judged by the type it points at, so a `GameObject` argument fits a
// reference to one.
bool Accepts(TypeGetter parameter, const Type& argument) {
    return argument.IsA(parameter().kind == Type::Kind::Reference ? parameter().element() : parameter());
}

// Methods whose parameters all take a `GameObject` match whatever the argument types are, provided
// enough are given. Without parameters a method always matches; with three or more it never does.
bool Matches(const Method& method, const Type* first, const Type* second) {
    const std::vector<TypeGetter>& parameters = method.parameters;
    const bool takesObjects =
        std::ranges::all_of(parameters, [](TypeGetter each) { return Accepts(each, TypeOf<GameObject>()); });
    switch (parameters.size()) {
        case 0: return true;
        case 1: return first && (takesObjects || Accepts(parameters[0], *first));
        case 2:
            return first && second &&
                   (takesObjects || (Accepts(parameters[0], *first) && Accepts(parameters[1], *second)));
        default: return false;
    }
}

}  // namespace

Methods ListMethods(const Type& type, const Type* argType1, const Type* argType2) {
    const Methods all = type.AllMethods();
    Methods methods;
    std::ranges::copy_if(all, std::back_inserter(methods),
                         [&](const Method* each) { return !each->isStatic || each->owner == &type; });
    std::ranges::copy_if(all, std::back_inserter(methods), &Method::isStatic);
    std::erase_if(methods, [&](const Method* each) {
        return each->name.starts_with("get_") || each->name.starts_with("set_") || !Matches(*each, argType1, argType2);
    });
    return methods;
}

Methods ListAll(const Type& type, const Type* argType1, const Type* argType2) {
    Methods methods = ListMethods(type, argType1, argType2);
    std::erase_if(methods, [](const Method* each) { return each->returnsRoutine; });
    // `false` sorts before `true`, which gives own instance methods, own static, inherited
    // instance, then inherited static.
    std::ranges::stable_sort(methods, {},
                             [&](const Method* each) { return std::pair(each->owner != &type, each->isStatic); });
    return methods;
}

Methods ListSecondKind(const Type& type, const Type* argType1, const Type* argType2) {
    Methods methods = ListAll(type, argType1, argType2);
    std::erase_if(methods, [](const Method* each) { return !each->isStatic; });
    return methods;
}

}  // namespace game::MethodSignatureLister
