#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace engine {
struct Image;
}

namespace phone {

/// A decoded image file. Copies share the pixels.
class Picture {
public:
    /// Nothing when the file is missing, unreadable or no image.
    static std::optional<Picture> Load(const std::string& path);

    /// In pixels.
    int Width() const;
    int Height() const;
    std::string EncodeToPng() const;
    /// `quality` runs from 0 to 1.
    std::string EncodeToJpeg(float quality) const;

private:
    std::shared_ptr<const engine::Image> image_;
};

struct Link {
    std::string address;
};

/// What an activity can be handed; the first alternative is "nothing".
using ShareItem = std::variant<std::monostate, Picture, std::string, Link>;

/// For the log.
std::string ToText(const ShareItem& item);

}  // namespace phone
