/*
 * Fills described C++ values from nodes, choosing the way by the type's kind and recursing through
 * records, lists, maps and owned objects. Each level goes back through `Read`, so custom readers
 * apply at any depth. References end in `Resolve`, which goes to the asset store or to the virtual
 * `FindInScene`; a subclass overrides that to offer scene objects. Bad input throws, and what was
 * written before the failure stays written.
 */
#include "engine/scene/content/ValueReader.h"

#include <algorithm>

#include "engine/core/text/Format.h"
#include "engine/core/text/Text.h"
#include "engine/core/types/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/scene/content/AssetStore.h"

namespace engine {
namespace {

using Kind = Type::Kind;

constexpr std::string_view kTypeKey = "type";

int ReadEnumerator(const Node& node, const Type& type) {
    // Names go first, then any integer is taken, even one that no enumerator has.
    if (const std::optional<int> named = detail::ValueOf(type.enumerators, node.AsText())) return *named;
    if (const std::optional<int> number = Text::ParseInt(node.text)) return *number;
    std::vector<std::string> names;
    for (const Enumerator& enumerator : type.enumerators) names.push_back(enumerator.name);
    node.Fail(Format("'{}' is no {}: those are {}", node.text, type.name, Text::Join(names, ", ")));
}

double ReadNumber(const Node& node, const Type& type) {
    if (type.kind == Kind::Bool) return node.AsBool();
    // A float is read as a float because `Read` compares the stored value with this number. Read
    // as a double, 0.1 would differ from its float form and be rejected.
    if (type.kind != Kind::Enum) return *type.cppType == typeid(float) ? node.AsFloat() : node.AsDouble();
    if (!node.IsList()) return ReadEnumerator(node, type);
    // A list combines its flags, so entries worth 1 and 4 give 5, and an empty list gives 0.
    int flags = 0;
    for (const Node& flag : node.children) flags |= ReadEnumerator(flag, type);
    return flags;
}

/// Code that walks a collection of owned records takes each of them to be there.
void RequireFilled(const Node& entry, const Type& element) {
    if (element.kind == Kind::Holder && entry.IsNull()) entry.Fail("this entry is empty");
}

}  // namespace

void ValueReader::Read(const Node& node, const Value& value) {
    const Type& type = *value.type;
    if (type.read) return type.read(value.address, node, *this);
    if (type.IsNumber()) {
        const double number = ReadNumber(node, type);
        type.setNumber(value.address, number);
        // Reading the number back reveals what the type could not hold: 2.5 stored in an integer
        // comes back as 2.
        if (type.getNumber(value.address) != number)
            node.Fail(Format("expected a whole number in range, found '{}'", node.text));
        return;
    }
    switch (type.kind) {
        case Kind::Text: *value.As<std::string>() = node.IsNull() ? "" : node.AsText(); break;
        case Kind::Reference:
            type.setReference(value.address, node.IsNull() ? nullptr : Resolve(node, type.element()));
            break;
        case Kind::Holder: ReadHolder(node, value); break;
        case Kind::List: ReadList(node, value); break;
        case Kind::Map: ReadMap(node, value); break;
        default: ReadRecord(node, value); break;
    }
}

void ValueReader::ReadMembers(const Node& map, const Value& value,
                              std::initializer_list<std::string_view> skippedKeys) {
    // Only the keys present are visited, so fields that the content leaves out keep the value they
    // had.
    for (const Node& entry : map.AsMap()) {
        if (std::ranges::find(skippedKeys, entry.key) == skippedKeys.end()) ReadMember(entry, value);
    }
}

void ValueReader::ReadMember(const Node& entry, const Value& value) {
    const Member* member = value.type->FindWritableMember(entry.key);
    if (!member) entry.Fail(Format("{} has no field '{}'", value.type->name, entry.key));
    Blaming(entry, [&] {
        const Value field = member->Read(value);
        Read(entry, field);
        // The setter runs once the whole entry has been read, so it never gets a half-filled
        // value. It expects the address of the class that declares the member, hence the upcast
        // from the actual type.
        if (member->set) member->set(value.type->Upcast(value.address, *member->owner), field.address);
    });
}

void ValueReader::ReadRecord(const Node& node, const Value& value) {
    if (!value.type->isTuple) return ReadMembers(node, value);
    std::vector<const Member*> fields = value.type->AllMembers();
    // Items are matched to fields by position, and properties take no part. A tuple of three
    // fields accepts `[1, 2, 3]` and refuses `[1, 2]`.
    std::erase_if(fields, [](const Member* member) { return member->kind == Member::Kind::Property; });
    if (!node.IsList() || node.children.size() != fields.size()) {
        node.Fail(Format("expected a {}, a list of {} values", value.type->name, fields.size()));
    }
    for (std::size_t i = 0; i < fields.size(); ++i) Read(node.children[i], fields[i]->Read(value));
}

void ValueReader::ReadHolder(const Node& node, const Value& value) {
    if (node.IsNull()) return value.type->adopt(value.address, nullptr);
    const Type& declared = value.type->element();
    // If the declared type has a member called `type` itself, the key is an ordinary field and
    // cannot choose a subtype.
    const Node* chosen = node.IsMap() && !declared.FindMember(kTypeKey) ? node.Find(kTypeKey) : nullptr;
    const Type* type = chosen ? TypeRegistry::Get().Find(chosen->AsText()) : &declared;
    // `chosen` is not null here: without it, `type` is the declared type, which passes both tests.
    if (!type || !type->IsA(declared)) chosen->Fail(Format("'{}' is no kind of {}", chosen->text, declared.name));
    if (!type->create) node.Fail(Format("a 'type' key must say which kind of {} this is", type->name));

    // The new object is adopted before its fields are read, so it already has an owner if one of
    // them fails. It replaces whatever was held, so nothing carries over from the old object.
    value.type->adopt(value.address, type->Upcast(type->create(), declared));
    chosen ? ReadMembers(node, value.Dereferenced(), {kTypeKey}) : Read(node, value.Dereferenced());
}

void ValueReader::ReadList(const Node& node, const Value& value) {
    const Type& type = *value.type;
    const std::vector<Node>& items = node.AsList();
    // A collection that cannot take the requested size refuses, and its own size then goes into
    // the message. All items exist before the first is read.
    if (!type.resize(value.address, items.size())) node.Fail(Format("expected a list of {}", type.size(value.address)));
    for (std::size_t i = 0; i < items.size(); ++i) {
        RequireFilled(items[i], type.element());
        Read(items[i], {&type.element(), type.item(value.address, i)});
    }
}

void ValueReader::ReadMap(const Node& node, const Value& value) {
    const Type& type = *value.type;
    for (const Node& entry : node.AsMap()) {
        // The key's text is wrapped in a node of its own so that keys of any readable type, such
        // as enumerators, go through `Read`. File and line are passed on for error messages. The
        // map is not cleared first.
        const Value key = type.key().MakeValue();
        Read({.kind = Node::Kind::Scalar, .text = entry.key, .file = entry.file, .line = entry.line}, key);
        RequireFilled(entry, type.element());
        Read(entry, {&type.element(), type.insert(value.address, key.address)});
    }
}

Object* ValueReader::Resolve(const Node& reference, const Type& type) {
    AssetStore& assets = AssetStore::Get();
    Object* found = nullptr;
    Blaming(reference, [&] {
        if (type.IsA(TypeOf<Asset>())) {
            // For an asset, a scalar is a path and anything else is the asset written in place.
            found =
                reference.IsScalar() ? assets.LoadAsset(type, reference.text) : &assets.LoadInPlace(type, reference);
        } else if (!reference.AsText().starts_with("prefabs/")) {
            // Any other text beginning with `prefabs/` means a prefab, so a scene object cannot be
            // referred to by a path that starts that way.
            found = &FindInScene(reference, type);
        } else if (GameObject* prefab = assets.LoadPrefab(reference.text)) {
            found = &PartOf(*prefab, type, reference);
        }
    });
    // Reached with null when the store has no such asset or prefab; the other ways throw or answer
    // an object.
    if (!found) reference.Fail(Format("there is no {} '{}'", type.name, reference.text));
    return found;
}

Object& ValueReader::FindInScene(const Node& reference, const Type&) {
    reference.Fail(Format("an asset cannot refer to the scene object '{}'", reference.text));
}

Object& ValueReader::PartOf(GameObject& object, const Type& type, const Node& reference) {
    // Holds for `GameObject` and its base types, so a field of type `Object` gets the game object
    // and not a component.
    if (TypeOf<GameObject>().IsA(type)) return object;
    // A field that takes any component hardly means the transform, unless there is nothing else.
    const bool takesAny = &type == &TypeOf<Component>();
    for (const Ref<Component>& component : object.GetComponents<Component>()) {
        if (component->GetType().IsA(type) && !(takesAny && component == object.GetTransform())) return *component;
    }
    if (!takesAny) reference.Fail(Format("'{}' has no {}", reference.text, type.name));
    return object.GetTransform();
}

}  // namespace engine
