/*
 * Hands the type registry the engine's own exceptions and scene types. It also holds the one
 * compiled copy of four TypeOf templates that other files use.
 */
#include "engine/Scripting.h"
#include "engine/animation/Animation.h"
#include "engine/audio/AudioComponent.h"
#include "engine/audio/AudioEventManager.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/types/TypeRegistry.h"
#include "engine/graphics/Palette.h"
#include "engine/graphics/assets/Texture.h"
#include "engine/graphics/renderers/LineRenderer.h"
#include "engine/graphics/renderers/MeshRenderer.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/graphics/renderers/TextMesh.h"
#include "engine/input/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// These match the `extern template` lines in engine/Scripting.h, which stop the files that include
// it from instantiating them. The two lists must stay equal: an entry declared there without its
// partner here can leave the linker without a definition.
template const Type& TypeOf<Component>();
template const Type& TypeOf<Behaviour>();
template const Type& TypeOf<Ref<GameObject>>();
template const Type& TypeOf<Ref<Transform>>();

void RegisterEngineTypes(TypeRegistry& types) {
    // Each exception is added with its base. Error comes first, since the others derive from it;
    // keep a new base ahead of its children.
    types.AddException<Error, std::exception>();
    types.AddException<NullReferenceError, Error>();
    types.AddException<IndexError, Error>();
    types.AddException<ArgumentError, Error>();
    types.AddException<InvalidOperationError, Error>();
    types.AddException<RecursionError, Error>();
    types.AddException<FileError, Error>();
    types.AddException<ContentError, Error>();

    types.Add<Transform>();
    types.Add<Behaviour>();
    types.Add<Camera>();
    types.Add<Renderer>();
    types.Add<MeshFilter>();
    types.Add<MeshRenderer>();
    types.Add<LineRenderer>();
    types.Add<TextMesh>();
    types.Add<ParticleSystem>();
    types.Add<Palette>();
    types.Add<RenderTexture>();
    types.Add<Animation>();
    types.Add<BoxCollider>();
    types.Add<SphereCollider>();
    types.Add<Rigidbody>();
    types.Add<AudioManager>();
    types.Add<AudioListener>();
    types.Add<AudioEventManager>();
    types.Add<AudioEventListener>();
    types.Add<AudioComponent>();
}

}  // namespace engine
