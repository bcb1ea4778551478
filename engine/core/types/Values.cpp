/*
 * Copies, prints and addresses values of any described type by walking their tables. `CopyValue`
 * and `ToJson` recurse through records, lists, maps and holders, while a reference is redirected
 * or printed by name instead of being entered. `FollowPath` resolves a dotted path through live
 * values. `NumberBinding` resolves its path once against the declared types and can then read or
 * write the number at its end many times.
 */
#include "engine/core/types/Values.h"

#include <algorithm>
#include <cmath>

#include "engine/core/text/Format.h"
#include "engine/core/text/Node.h"
#include "engine/core/text/Text.h"

namespace engine {
namespace {

using Kind = Type::Kind;

Value ItemOf(const Value& list, std::size_t index) {
    // Sharing `temporary` keeps the list alive when it is itself the result of a property.
    return {&list.type->element(), list.type->item(list.address, index), list.temporary};
}

std::string KeyText(const Value& map, std::size_t index) {
    const Type& type = map.type->key();
    void* key = const_cast<void*>(map.type->keyAt(map.address, index));
    if (type.kind == Kind::Text) return *static_cast<std::string*>(key);
    if (type.kind == Kind::Enum) return detail::NameOf(type.enumerators, static_cast<int>(type.getNumber(key)));
    // Any other key is written as its JSON text, so the integer key 3 becomes "3".
    return ToJson({&type, key});
}

std::string NumberToJson(const Value& value) {
    const double number = value.type->getNumber(value.address);
    // JSON has no way to write infinity or NaN.
    if (!std::isfinite(number)) return "null";
    if (value.type->kind == Kind::Bool) return Format("{}", number != 0);
    if (value.type->kind != Kind::Real) return Format("{:.0f}", number);
    // 0.1f widened to double is 0.10000000149011612; going back to float avoids printing digits
    // that the float never held.
    return value.As<float>() ? Format("{}", static_cast<float>(number)) : Format("{}", number);
}

std::string RecordToJson(const Value& value) {
    const std::vector<const Member*> members = value.type->AllMembers();
    const auto isField = [](const Member* member) { return member->kind != Member::Kind::Property; };
    // Properties are printed only for a type without a single field. `State` members count as
    // fields here.
    const bool hasFields = std::ranges::any_of(members, isField);
    std::vector<std::string> parts;
    for (const Member* member : members) {
        if (hasFields && !isField(member)) continue;
        parts.push_back((value.type->isTuple ? "" : QuoteJson(member->name) + ": ") + ToJson(member->Read(value)));
    }
    return Format(value.type->isTuple ? "[{}]" : "{{{}}}", Text::Join(parts, ", "));
}

std::string ItemsToJson(const Value& value) {
    const bool isMap = value.type->kind == Kind::Map;
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < value.type->size(value.address); ++i) {
        parts.push_back((isMap ? QuoteJson(KeyText(value, i)) + ": " : "") + ToJson(ItemOf(value, i)));
    }
    return Format(isMap ? "{{{}}}" : "[{}]", Text::Join(parts, ", "));
}

Value Step(const Value& from, const std::string& name) {
    if (!from.type->item) return from.Get(name);
    for (std::size_t i = 0; i < from.type->size(from.address); ++i) {
        // Names are compared as text, so "2" finds the third item but "02" finds nothing.
        if (name == (from.type->key ? KeyText(from, i) : std::to_string(i))) return ItemOf(from, i);
    }
    return {};
}

}  // namespace

// `from` and `to` must be two separate values of the same type, with `to` already constructed:
// lists and maps in `to` are emptied before they are filled.
void CopyValue(const Value& from, const Value& to, const std::function<Object*(Object*)>& redirect) {
    const Type& type = *from.type;
    if (type.assign) return type.assign(to.address, from.address);

    const RecursionGuard guard;
    if (type.kind == Kind::Reference) {
        const Value target = from.Dereferenced();
        // `redirect` decides what the copy refers to, and its answer must fit the reference's
        // type. A null reference stays null without asking it.
        type.setReference(to.address, target ? redirect(target.type->toObject(target.address)) : nullptr);
    } else if (type.kind == Kind::Holder) {
        const Value held = from.Dereferenced();
        // An element whose type cannot be created leaves the copy's holder empty.
        if (!held || !held.type->create) return type.adopt(to.address, nullptr);
        // The new element has the held value's most derived type, so nothing is sliced off, and is
        // upcast because `adopt` expects the holder's element type. Two shared pointers to one
        // value end up with a copy each.
        type.adopt(to.address, held.type->Upcast(held.type->create(), type.element()));
        CopyValue(held, to.Dereferenced(), redirect);
    } else if (type.item) {
        const std::size_t size = type.size(from.address);
        type.resize(to.address, size);
        for (std::size_t i = 0; i < size; ++i) {
            // Resizing a map only empties it, so its entries are added by key; a list already has
            // its items.
            void* item = type.key ? type.insert(to.address, type.keyAt(from.address, i)) : type.item(to.address, i);
            CopyValue(ItemOf(from, i), {&type.element(), item}, redirect);
        }
    } else {
        for (const Member* member : type.AllMembers()) {
            // `State` members keep what `to` already has. Reading a field gives its place in `to`,
            // so the copy lands there.
            if (member->kind == Member::Kind::Field) CopyValue(member->Read(from), member->Read(to), redirect);
        }
    }
}

std::string ToJson(const Value& value) {
    if (!value) return "null";
    const RecursionGuard guard;
    if (value.type->IsNumber()) return NumberToJson(value);
    if (value.type->item) return ItemsToJson(value);
    switch (value.type->kind) {
        case Kind::Text: return QuoteJson(*value.As<std::string>());
        // An empty reference has no name to get and so prints null.
        case Kind::Reference: return ToJson(value.Dereferenced().Get("name"));
        case Kind::Holder: return ToJson(value.Dereferenced());
        default: return RecordToJson(value);
    }
}

// For "Items.2.Speed" it takes the member Items, its third item, then that item's Speed, following
// references and holders before each step. The last value is not followed, so a path may end on a
// reference itself. A map key containing a dot cannot be reached.
Value FollowPath(Value start, std::string_view path) {
    if (path.empty()) return start;
    for (const std::string& name : Text::Split(path, '.')) {
        const Value owner = start.Dereferenced();
        if (!owner) throw NullReferenceError(Format("what should have '{}' is null", name));
        start = Step(owner, name);
        if (!start)
            throw ArgumentError(Format("{} has no '{}'", owner.type->item ? "the list" : owner.type->name, name));
    }
    return start;
}

NumberBinding::NumberBinding(Object& object, std::string_view path) : object_(object) {
    const Type* type = &object.GetType();
    for (const std::string& name : Text::Split(path, '.')) {
        // Only the declared types are searched, so a path cannot lead through a reference, holder
        // or list.
        const Member* member = type->FindWritableMember(name);
        if (!member) throw ArgumentError(Format("{} has no writable '{}'", type->name, name));
        type = &member->type();
        // A property step gets one scratch value, made here and used again by each `Get` and
        // `Set`; a field step needs none.
        steps_.push_back({member, member->get ? type->MakeValue() : Value()});
    }
    if (!type->IsNumber()) throw ArgumentError(Format("'{}' is no number or flag", path));
}

float NumberBinding::Get() const {
    if (!object_) return 0;
    return static_cast<float>(Visit(0, object_->GetType(), Value::OfObject(*object_).address, nullptr));
}

void NumberBinding::Set(float number) const {
    if (object_) Visit(0, object_->GetType(), Value::OfObject(*object_).address, &number);
}

// Walks down one step for each call and returns the number at the end, after writing `newNumber`
// if there is one.
double NumberBinding::Visit(std::size_t index, const Type& type, void* self, const float* newNumber) const {
    if (index == steps_.size()) {
        if (newNumber) type.setNumber(self, *newNumber);
        return type.getNumber(self);
    }
    const auto& [member, scratch] = steps_[index];
    void* owner = type.Upcast(self, *member->owner);
    if (!scratch) return Visit(index + 1, member->type(), member->address(owner), newNumber);

    // A property yields a copy, so the whole value is fetched even for a write. To set the height
    // of a size property, the size is read, its height changed in the scratch, and the size handed
    // back to the setter with its width intact.
    member->get(owner, scratch.address);
    const double number = Visit(index + 1, *scratch.type, scratch.address, newNumber);
    // Runs after the inner steps have returned, so nested properties are written back from the
    // innermost outward. The setter exists, because the constructor accepted only writable
    // members.
    if (newNumber) member->set(owner, scratch.address);
    return number;
}

}  // namespace engine
