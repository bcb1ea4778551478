/*
 * Does the run-time work behind the type tables: it reads members, calls methods, looks names up
 * along the base chain and makes new values. Addresses travel as bare `void*`, so each is paired
 * with the exact type it points at. Before an accessor or method of a base may use one, `Read` and
 * `Invoke` move it there with `Upcast`. Lookups begin at the type itself and go on to its bases,
 * while the full lists put the bases first.
 */
#include "engine/core/types/Type.h"

#include <algorithm>

#include "engine/core/text/Format.h"
#include "engine/core/types/TypeRegistry.h"

namespace engine {

// The body of the template reaches this file through TypeRegistry.h, which includes TypeBuilder.h.
template const Type& TypeOf<bool>();
template const Type& TypeOf<int>();
template const Type& TypeOf<float>();
template const Type& TypeOf<std::string>();
template const Type& TypeOf<Object>();

namespace {

template <class Item>
std::vector<const Item*> BasesFirst(const Type& type, std::vector<Item> Type::*list) {
    std::vector<const Item*> items = type.base ? BasesFirst(*type.base, list) : std::vector<const Item*>();
    for (const Item& item : type.*list) items.push_back(&item);
    return items;
}

}  // namespace

Value Value::OfObject(const Object& object) {
    // The cast to `void*` yields the start of the whole object, which can differ from the address
    // of its `Object` part.
    return {&object.GetType(), const_cast<void*>(dynamic_cast<const void*>(&object))};
}

Value Value::Dereferenced() const {
    if (!address || !type->target) return *this;
    Value target = type->target(address);
    // The target may live inside the temporary, so the new value must share its ownership.
    target.temporary = temporary;
    return target;
}

Value Value::Get(std::string_view memberName) const {
    const Member* member = address ? type->FindMember(memberName) : nullptr;
    return member ? member->Read(*this) : Value();
}

Value Member::Read(const Value& self) const {
    void* selfAddress = self.type->Upcast(self.address, *owner);
    // A field is seen in place, so writing to the result changes `self`. A property's result is a
    // separate value.
    if (kind != Kind::Property) return {&type(), address(selfAddress), self.temporary};
    Value result = type().MakeValue();
    get(selfAddress, result.address);
    return result;
}

Routine Method::Invoke(Object& self, std::span<const Value> arguments) const {
    // The call casts each address without converting, so types must match exactly: an int does not
    // pass for a float.
    const auto fits = [](TypeGetter parameter, const Value& argument) { return &parameter() == argument.type; };
    if (!std::ranges::equal(parameters, arguments, fits)) {
        throw ArgumentError(Format("{}.{} does not take these {} arguments", owner->name, name, arguments.size()));
    }
    const RecursionGuard guard;
    return call(self.GetType().Upcast(Value::OfObject(self).address, *owner), arguments);
}

bool Type::IsA(const Type& other) const { return this == &other || (base && base->IsA(other)); }

void* Type::Upcast(void* value, const Type& to) const {
    if (this == &to) return value;
    if (!base) throw ArgumentError(Format("the value is no {}", to.name));
    // Each step may shift the pointer, so the bases are walked one at a time.
    return base->Upcast(toBase(value), to);
}

const Member* Type::FindMember(std::string_view memberName) const {
    const Member* field = nullptr;
    for (const Member& member : members) {
        if (member.name != memberName) continue;
        // A property wins only within one type: a field here still hides a property of that name
        // in a base.
        if (member.kind == Member::Kind::Property) return &member;
        field = &member;
    }
    return field || !base ? field : base->FindMember(memberName);
}

const Member* Type::FindWritableMember(std::string_view memberName) const {
    for (const Member& member : members) {
        // A property without a setter is passed over, so a field of the same name, here or in a
        // base, can still be found.
        if (member.name == memberName && member.IsWritable()) return &member;
    }
    return base ? base->FindWritableMember(memberName) : nullptr;
}

const Method* Type::FindMethod(std::string_view methodName) const {
    const auto found = std::ranges::find(methods, methodName, &Method::name);
    if (found != methods.end()) return &*found;
    return base ? base->FindMethod(methodName) : nullptr;
}

std::vector<const Member*> Type::AllMembers() const { return BasesFirst(*this, &Type::members); }
std::vector<const Method*> Type::AllMethods() const { return BasesFirst(*this, &Type::methods); }

Value Type::MakeValue() const {
    if (!create) throw InvalidOperationError(Format("{} is abstract", name));
    std::shared_ptr<void> value(create(), destroy);
    return {this, value.get(), value};
}

std::unique_ptr<Object> Type::MakeObject() const {
    if (!create || !toObject) throw InvalidOperationError(Format("{} is abstract", name));
    std::unique_ptr<Object> object(toObject(create()));
    // Set only after `create` has returned, so `type_` is not yet filled in while the constructor
    // runs.
    object->type_ = this;
    return object;
}

Value MostDerived(const Type& declared, void* address, const std::type_info& dynamicType, void* dynamicAddress) {
    const Type* derived = TypeRegistry::Get().Find(dynamicType);
    return derived ? Value{derived, dynamicAddress} : Value{&declared, address};
}

}  // namespace engine
