/*
 * Small components that act once at their start or when a script calls them, or that merely hold
 * values. The most involved is ReferenceHandover, which finds a field of its receiver by name
 * through the type descriptions, then uses AsType to turn the given object into something that
 * field can hold.
 */
#include "game/flow/markers/SceneSettings.h"

#include "engine/Scripting.h"
#include "game/flow/level/LevelController.h"

namespace game {

using namespace engine;

namespace {

/// `object` if it is a `type`, or else its component of that type.
Object* AsType(Object& object, const Type& type) {
    // A direct match wins. Only a GameObject is searched for components, so a component of the
    // wrong type throws, even if a sibling on the same object would fit.
    if (object.GetType().IsA(type)) return &object;
    const auto* owner = dynamic_cast<GameObject*>(&object);
    if (Object* component = owner ? owner->GetComponent(type).Get() : nullptr) return component;
    throw ArgumentError(Format("{} is no {}", object, type.name));
}

}  // namespace

void SecondaryViewSetter::Describe(TypeBuilder<SecondaryViewSetter>& type) {
    type.Base<Behaviour>();
    type.Field("ViewObject", &SecondaryViewSetter::ViewObject);
}

void SecondaryViewSetter::Start() { LevelController::get_Instance()->SecondaryView = ViewObject; }

void ReferenceHandover::Describe(TypeBuilder<ReferenceHandover>& type) {
    type.Base<Behaviour>();
    type.Field("Receiver", &ReferenceHandover::Receiver);
    type.Field("FieldName", &ReferenceHandover::FieldName);
    type.Field("Value", &ReferenceHandover::Value);
}

void ReferenceHandover::Start() {
    const Member* member = Receiver->GetType().FindMember(FieldName);
    // The store below writes through the field's address, so properties are refused along with
    // unknown names and members that are not references, such as an int.
    if (!member || member->kind == Member::Kind::Property || member->type().kind != Type::Kind::Reference) {
        throw ArgumentError(Format("{} has no reference field \"{}\"", Receiver->GetType().name, FieldName));
    }
    // Read serves here to obtain the field's type and address, not its present content. The type
    // is written as engine::Value because this class has a member called Value that hides it.
    const engine::Value field = member->Read(engine::Value::OfObject(*Receiver));
    // A null Value clears the field. Otherwise the field's element type decides what is stored: a
    // GameObject given to a Collider field is stored as its Collider.
    field.type->setReference(field.address, Value ? AsType(*Value, field.type->element()) : nullptr);
}

void FlagDefaults::Describe(TypeBuilder<FlagDefaults>& type) {
    type.Base<Behaviour>();
    type.Field("First", &FlagDefaults::First);
    type.Field("Second", &FlagDefaults::Second);
}

void QuitHandler::Describe(TypeBuilder<QuitHandler>& type) {
    type.Base<Behaviour>();
    type.Method("Quit", &QuitHandler::Quit);
}

void QuitHandler::Quit() {
    Log::Info("Quitting", this);
    Application::Quit();
}

}  // namespace game
