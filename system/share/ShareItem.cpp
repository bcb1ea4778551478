/*
 * Decodes an image file into a shared, unchanging image, and puts whatever is to be shared into
 * words.
 */
#include "system/share/ShareItem.h"

#include "engine/core/Errors.h"
#include "engine/core/storage/Files.h"
#include "engine/core/text/Format.h"
#include "engine/graphics/assets/Texture.h"

namespace phone {

std::optional<Picture> Picture::Load(const std::string& path) {
    try {
        const std::optional<std::string> file = engine::Files::Read(path);
        if (!file) return std::nullopt;
        Picture picture;
        // The other methods dereference image_ without a check, so it must be set before a Picture
        // leaves here.
        picture.image_ = std::make_shared<const engine::Image>(engine::Image::Decode(*file));
        return picture;
    } catch (const engine::Error&) {
        // An image that fails to decode gives the caller the same empty result as a file that
        // could not be read.
        return std::nullopt;
    }
}

int Picture::Width() const { return image_->width; }

int Picture::Height() const { return image_->height; }

std::string Picture::EncodeToPng() const { return image_->EncodeToPng(); }

std::string Picture::EncodeToJpeg(float quality) const { return image_->EncodeToJpeg(quality); }

std::string ToText(const ShareItem& item) {
    if (const auto* picture = std::get_if<Picture>(&item)) {
        return engine::Format("{} x {}", picture->Width(), picture->Height());
    }
    if (const auto* text = std::get_if<std::string>(&item)) return *text;
    if (const auto* link = std::get_if<Link>(&item)) return link->address;
    return "(nothing)";
}

}  // namespace phone
