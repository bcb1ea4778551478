#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A value of a YAML, JSON or XML document. It knows where it was written, and every `As...` that does not fit throws a
/// `ContentError` saying so.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    std::string key;             ///< set on the entries of a map
    std::string text;            ///< a scalar as written
    std::vector<Node> children;  ///< a list's items or a map's entries, in the file's order
    std::shared_ptr<const std::string> file;
    int line = 0;  ///< from 1; 0 where the format does not tell

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& AsText() const;
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    double AsDouble() const;
    /// A null node reads as an empty list or map.
    const std::vector<Node>& AsList() const;
    const std::vector<Node>& AsMap() const;

    /// The entry of a map, or null.
    const Node* Find(std::string_view entryKey) const;
    const Node& Require(std::string_view entryKey) const;
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    [[noreturn]] void Fail(std::string_view whatIsWrong) const;
};

/// These throw `ContentError` for text that is malformed, nested absurdly deep or expands without bound.
Node ParseYaml(std::string_view text, std::string_view fileName);
Node ParseJson(std::string_view text, std::string_view fileName);
/// Answers the root element. An element is keyed by its name; it is a map of its child elements, or else its text.
Node ParseXml(std::string_view text, std::string_view fileName);

/// `text` as a JSON string, with its quotation marks.
std::string QuoteJson(std::string_view text);

}  // namespace engine
