/*
 * Builds a Node tree from the events of yaml-cpp's parser. Containers wait on a stack while their
 * children arrive, and a finished node goes through Add to its parent, or becomes the root.
 * Anchored nodes are also stored, and an alias adds a copy of one. Nesting and copied bytes are
 * limited along the way, before the tree can grow out of hand.
 */
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "engine/core/text/Format.h"
#include "engine/core/text/Node.h"

namespace engine {
namespace {

constexpr std::size_t kDeepestNesting = 128;
// What aliases may add to a document: a few lines of them can otherwise stand for more than any memory holds.
constexpr std::size_t kMostCopiedBytes = 64 << 20;

class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::string_view fileName) : file_(std::make_shared<std::string>(fileName)) {
        // An empty document sends no node, so the root starts out as null.
        root = NodeAt({}, Node::Kind::Null);
    }

    Node NodeAt(const YAML::Mark& mark, Node::Kind kind) const {
        // The parser counts lines from 0 and marks an unknown place with -1: 11 becomes 12, and -1
        // becomes 1.
        return {.kind = kind, .file = file_, .line = std::max(mark.line, 0) + 1};
    }

    void OnDocumentStart(const YAML::Mark& mark) override {
        // The first document passes and sets the flag; a second one fails here.
        if (std::exchange(started_, true)) NodeAt(mark, Node::Kind::Null).Fail("unexpected text after the document");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Add(NodeAt(mark, Node::Kind::Null), anchor); }
    // The unnamed string is the tag. It is ignored, so a quoted "5" and a plain 5 give the same
    // node.
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor, const std::string& text) override {
        Node node = NodeAt(mark, Node::Kind::Scalar);
        node.text = text;
        Add(std::move(node), anchor);
    }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const Node here = NodeAt(mark, Node::Kind::Null);
        const auto anchored = anchored_.find(anchor);
        // A container is stored under its anchor when it closes, so an alias met before that finds
        // nothing.
        if (anchored == anchored_.end()) here.Fail("an alias inside its own anchor expands without bound");
        // Charged before the copy is made, so an excessive one fails without taking the memory.
        ChargeCopy(anchored->second, open_.size(), here);
        Add(anchored->second, YAML::NullAnchor);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(NodeAt(mark, Node::Kind::List), anchor);
    }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(NodeAt(mark, Node::Kind::Map), anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapEnd() override { Close(); }

    Node root;

private:
    struct OpenNode {
        Node node;
        YAML::anchor_t anchor;
        // In a map, the key that waits for its value.
        std::optional<Node> key{};
        // The keys met so far, to catch duplicates without searching the children.
        std::set<std::string> keys{};
    };

    // Walks the whole subtree, adding its size to a total for the document. The depth starts at
    // the place of the copy: 100 open containers and an alias 50 levels deep exceed 128, though
    // neither does alone.
    void ChargeCopy(const Node& node, std::size_t depth, const Node& here) {
        copiedBytes_ += sizeof(Node) + node.key.size() + node.text.size();
        if (copiedBytes_ > kMostCopiedBytes || depth > kDeepestNesting) here.Fail("the document expands without bound");
        for (const Node& child : node.children) ChargeCopy(child, depth + 1, here);
    }

    void Open(Node node, YAML::anchor_t anchor) {
        if (open_.size() >= kDeepestNesting) node.Fail("nested too deeply");
        open_.push_back({std::move(node), anchor});
    }

    void Close() {
        OpenNode closed = std::move(open_.back());
        // Popped before Add, which takes the top of the stack for the parent.
        open_.pop_back();
        Add(std::move(closed.node), closed.anchor);
    }

    void Add(Node node, YAML::anchor_t anchor) {
        if (anchor != YAML::NullAnchor) {
            // Storing an anchored node is itself a copy, so it is charged too.
            ChargeCopy(node, 0, node);
            anchored_[anchor] = node;
        }
        if (open_.empty()) {
            root = std::move(node);
            return;
        }
        OpenNode& parent = open_.back();
        // Keys and values of a map arrive in turn, so without a waiting key this node is one.
        // AsText refuses a list, a map or null as a key.
        if (parent.node.IsMap() && !parent.key) {
            if (!parent.keys.insert(node.AsText()).second) node.Fail(Format("the key '{}' is given twice", node.text));
            parent.key = std::move(node);
            return;
        }
        if (parent.key) {
            node.key = std::move(parent.key->text);
            // The entry takes the line of its key: a list that starts on the line below "size:" is
            // reported at "size:".
            node.line = parent.key->line;
            parent.key.reset();
        }
        parent.node.children.push_back(std::move(node));
    }

    std::shared_ptr<const std::string> file_;
    std::vector<OpenNode> open_;
    std::map<YAML::anchor_t, Node> anchored_;
    std::size_t copiedBytes_ = 0;
    bool started_ = false;
};

}  // namespace

Node ParseYaml(std::string_view text, std::string_view fileName) {
    TreeBuilder builder(fileName);
    try {
        std::istringstream stream{std::string(text)};
        YAML::Parser parser(stream);
        // Goes on after the first document so that OnDocumentStart sees a second one and refuses
        // it.
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& error) {
        builder.NodeAt(error.mark, Node::Kind::Null).Fail(error.msg);
    }
    // A member is not moved implicitly on return; without the move the whole tree would be copied.
    return std::move(builder.root);
}

}  // namespace engine
