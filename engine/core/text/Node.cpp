/*
 * Checks and converts the nodes that the parsers build. Each accessor tests the kind or parses the
 * stored text and, on a mismatch, goes through FailExpecting to Fail, which throws with the file
 * and line. Key lookups go through AsMap and so share its check.
 */
#include "engine/core/text/Node.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/text/Format.h"
#include "engine/core/text/Text.h"

namespace engine {
namespace {

// A node with the key width and the text abc gives: expected a whole number for width, found
// 'abc'.
[[noreturn]] void FailExpecting(const Node& node, std::string_view expected) {
    const std::string found = node.IsScalar() ? Format("'{}'", node.text)
                              : node.IsList() ? "a list"
                              : node.IsMap()  ? "a map"
                                              : "nothing";
    node.Fail(Format("expected {}{}, found {}", expected, node.key.empty() ? "" : " for " + node.key, found));
}

template <class T>
T Expect(const Node& node, const std::optional<T>& value, std::string_view expected) {
    if (!value) FailExpecting(node, expected);
    return *value;
}

}  // namespace

const std::string& Node::AsText() const {
    if (!IsScalar()) FailExpecting(*this, "a text");
    return text;
}

bool Node::AsBool() const {
    // Needs no check of the kind, since the parsers leave the text of other nodes empty. The match
    // is exact: True and yes fail.
    if (text != "true" && text != "false") FailExpecting(*this, "true or false");
    return text == "true";
}

int Node::AsInt() const { return Expect(*this, Text::ParseInt(text), "a whole number"); }
float Node::AsFloat() const { return Expect(*this, Text::ParseFloat(text), "a finite number"); }
double Node::AsDouble() const { return Expect(*this, Text::ParseDouble(text), "a finite number"); }

const std::vector<Node>& Node::AsList() const {
    if (!IsList() && !IsNull()) FailExpecting(*this, "a list");
    return children;
}

const std::vector<Node>& Node::AsMap() const {
    if (!IsMap() && !IsNull()) FailExpecting(*this, "a map");
    return children;
}

// The first of several equal keys wins. A scalar or a list throws instead of giving null. The
// pointer leads into children, so it lasts only while that vector is unchanged.
const Node* Node::Find(std::string_view entryKey) const {
    const auto entry = std::ranges::find(AsMap(), entryKey, &Node::key);
    return entry == children.end() ? nullptr : &*entry;
}

const Node& Node::Require(std::string_view entryKey) const {
    const Node* entry = Find(entryKey);
    if (!entry) Fail(Format("the key '{}' is missing", entryKey));
    return *entry;
}

void Node::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Node& entry : AsMap()) {
        // Fails on the entry and not on the map, so the message gives the line of the unknown key.
        if (std::ranges::find(keys, entry.key) == keys.end()) entry.Fail(Format("unknown key '{}'", entry.key));
    }
}

void Node::Fail(std::string_view whatIsWrong) const {
    throw ContentError(Format("{}{}: {}", file ? *file : "?", line > 0 ? Format(":{}", line) : "", whatIsWrong));
}

}  // namespace engine
