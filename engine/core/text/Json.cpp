/*
 * Parses JSON with the nlohmann library and copies the result into a Node tree, turning the
 * library's errors into the tree's own. It also quotes a text for writing.
 */
#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/text/Node.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

constexpr int kDeepestNesting = 128;

void Fill(Node& node, const Json& json) {
    if (json.is_structured()) {
        node.kind = json.is_array() ? Node::Kind::List : Node::Kind::Map;
        for (const auto& entry : json.items()) {
            // For an array, items() gives the index as the key; it is dropped so that list items
            // stay without one.
            node.children.push_back({.key = json.is_object() ? entry.key() : "", .file = node.file});
            Fill(node.children.back(), entry.value());
        }
    } else if (!json.is_null()) {
        node.kind = Node::Kind::Scalar;
        // Numbers and booleans are kept as text, 1.50 as "1.5", for the As... methods to parse
        // later.
        node.text = json.is_string() ? json.get<std::string>() : json.dump();
    }
}

}  // namespace

Node ParseJson(std::string_view text, std::string_view fileName) {
    Node root{.file = std::make_shared<std::string>(fileName)};
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        // Checked while parsing, so that a deep document stops before Fill recurses into it.
        if (depth > kDeepestNesting) root.Fail("nested too deeply");
        return true;
    };
    try {
        Fill(root, Json::parse(text, limitDepth));
    } catch (const Json::exception& error) {
        root.Fail(error.what());
    }
    return root;
}

// Bytes that are not UTF-8 become U+FFFD, where the library's default would throw.
std::string QuoteJson(std::string_view text) { return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine
