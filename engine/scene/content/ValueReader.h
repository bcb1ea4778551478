#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/core/text/Node.h"
#include "engine/core/types/Type.h"

namespace engine {

class GameObject;

/// Runs `step`, and gives any error that does not yet name a file and line those of `node`.
template <class Step>
void Blaming(const Node& node, Step&& step) {
    try {
        step();
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& error) {
        node.Fail(error.what());
    }
}

/// Fills described values from a document. Whatever does not fit throws a `ContentError` with its file and line.
class ValueReader {
public:
    virtual ~ValueReader() = default;

    void Read(const Node& node, const Value& value);
    template <class T>
    T Read(const Node& node) {
        T value{};
        Read(node, Value::Of(value));
        return value;
    }

    /// Reads a map's entries into the members of those names, whatever form of its own the type has.
    void ReadMembers(const Node& map, const Value& value, std::initializer_list<std::string_view> skippedKeys = {});
    void ReadMember(const Node& entry, const Value& value);

protected:
    /// Only the reader of a scene or prefab has objects to find.
    virtual Object& FindInScene(const Node& reference, const Type& type);
    /// The object itself or its component, whichever `type` asks for.
    static Object& PartOf(GameObject& object, const Type& type, const Node& reference);

private:
    void ReadRecord(const Node& node, const Value& value);
    void ReadHolder(const Node& node, const Value& value);
    void ReadList(const Node& node, const Value& value);
    void ReadMap(const Node& node, const Value& value);
    Object* Resolve(const Node& reference, const Type& type);
};

}  // namespace engine
