/*
 * Describes what components share, and switches them on and off.
 */
#include "engine/scene/Component.h"

#include "engine/core/types/TypeBuilder.h"
#include "engine/scene/SceneGraph.h"

namespace engine {

void Component::Describe(TypeBuilder<Component>& type) {
    type.Base<Object>();
    type.Property("enabled", &Component::IsEnabled, &Component::SetEnabled);
    type.Property("gameObject", &Component::GetGameObject);
    type.Property("transform", &Component::GetTransform);
}

void Component::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // The new flag is stored first for the refresh to see. Before the component has an object,
    // storing it is all that happens.
    if (gameObject_) SceneGraph::Get().RefreshActivity(*this);
}

}  // namespace engine
