/*
 * Splits a query at its first colon and first dot, then follows the path from a component, or else
 * from the object itself, and gives the value as JSON.
 */
#include "host/Inspect.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/core/types/Values.h"

namespace host {

using namespace engine;

std::string Inspect(std::string_view query) {
    const std::string_view objectName = query.substr(0, query.find(':'));
    Ref<GameObject> object = Scene::Find(objectName);
    if (!object) object = Scene::Find(objectName, Search::IncludeInactive);
    if (!object) throw ArgumentError(Format("the scene {} has no object '{}'", Scene::LoadedName(), objectName));

    // Without a colon the start is clamped to the query's end, which gives an empty path instead
    // of an out-of-range error.
    const std::string_view path = query.substr(std::min(objectName.size() + 1, query.size()));
    const std::string_view first = path.substr(0, path.find('.'));
    const std::string_view rest = path.substr(std::min(first.size() + 1, path.size()));
    if (const Ref<Component> component = object->GetComponentByName(first))
        return ToJson(FollowPath(Value::OfObject(*component), rest));
    // With no such component the path starts at the object: "Door:name" follows name, and so does
    // "Door:GameObject.name".
    return ToJson(FollowPath(Value::OfObject(*object), first == "GameObject" ? rest : path));
}

}  // namespace host
