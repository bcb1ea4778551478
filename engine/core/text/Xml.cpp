/*
 * Parses XML with pugixml and copies its elements into a Node tree. The reader walks the elements
 * in document order, which lets it turn offsets into line numbers in one sweep over the text.
 * Attributes are not read.
 */
#include <algorithm>
#include <pugixml.hpp>

#include "engine/core/text/Node.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 128;

class XmlReader {
public:
    XmlReader(std::string_view text, std::string_view fileName)
        : text_(text), file_(std::make_shared<std::string>(fileName)) {}

    /// Offsets come in ascending order, so the lines are counted once.
    Node NodeAt(std::ptrdiff_t offset) {
        // An offset that lies behind the sweep, or is negative, gives the current line, and one
        // past the end gives the last.
        const std::ptrdiff_t end = std::clamp(offset, counted_, std::ssize(text_));
        line_ += static_cast<int>(std::count(text_.begin() + counted_, text_.begin() + end, '\n'));
        counted_ = end;
        return {.file = file_, .line = line_};
    }

    Node Read(const pugi::xml_node& element, int depth) {
        // Taken before the children are read, as their offsets are higher and move the sweep on.
        Node node = NodeAt(element.offset_debug());
        if (depth > kDeepestNesting) node.Fail("nested too deeply");
        node.key = element.name();
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() == pugi::node_element) node.children.push_back(Read(child, depth + 1));
        }
        // Child elements win over text beside them, which is dropped. `<size>4</size>` becomes the
        // scalar "4", and an element with neither stays null. Repeated names give several entries
        // with the same key.
        if (!node.children.empty()) {
            node.kind = Node::Kind::Map;
        } else if (!element.text().empty()) {
            node.kind = Node::Kind::Scalar;
            node.text = element.text().get();
        }
        return node;
    }

private:
    std::string_view text_;
    // Shared by the nodes, which keep the name alive after the reader is gone.
    std::shared_ptr<const std::string> file_;
    // How much of the text has its newlines counted in line_.
    std::ptrdiff_t counted_ = 0;
    int line_ = 1;
};

}  // namespace

Node ParseXml(std::string_view text, std::string_view fileName) {
    XmlReader reader(text, fileName);
    pugi::xml_document document;
    // Trimming makes `<size> 4 </size>` read as "4", which the number parsers need, since they
    // refuse spaces.
    const pugi::xml_parse_result result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (!result) reader.NodeAt(result.offset).Fail(std::string("not well-formed XML: ") + result.description());
    return reader.Read(document.document_element(), 0);
}

}  // namespace engine
