#pragma once

// What nearly every component's .cpp needs of the engine. Headers include only "engine/scene/Behaviour.h".

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Slot.h"
#include "engine/core/Time.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"

namespace engine {

// Built once, in the engine, to spare every other file the work.
extern template const Type& TypeOf<Component>();
extern template const Type& TypeOf<Behaviour>();
extern template const Type& TypeOf<Ref<GameObject>>();
extern template const Type& TypeOf<Ref<Transform>>();

}  // namespace engine
