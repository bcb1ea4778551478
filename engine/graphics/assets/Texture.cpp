/*
 * Keeps pictures as four-byte pixels with the bottom row first, and turns the rows over when
 * decoding or encoding, since the image library puts the top row first. Pixel positions go through
 * `OffsetOf`, which throws for a point outside. A `Texture` pairs an image with a device cache
 * that `EditImage` drops. A `RenderTexture` uses only the width and height of its image and leaves
 * the bytes empty, so its pixels must come from the compositor, through `Texture::ReadPixels`
 * while it is the active one.
 */
#include "engine/graphics/assets/Texture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <climits>

#include "engine/core/Application.h"
#include "engine/core/text/Format.h"
#include "engine/core/types/TypeBuilder.h"
#include "engine/graphics/frame/Compositor.h"
#include "engine/scene/content/Resources.h"

namespace engine {
namespace {

constexpr int kChannels = 4;

struct ActiveRenderTexture {
    Ref<RenderTexture> texture;
};

// Clamped before the cast, which would wrap: a share of 2 would be 510 and end up as 254.
std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(share) * 255)); }

// The upper limit also keeps products of sides and channels within an `int`: 8192 x 8192 x 4 is
// 268435456.
void CheckSize(int width, int height) {
    if (width < 1 || height < 1 || width > Image::kLargestSide || height > Image::kLargestSide) {
        throw ArgumentError(Format("a picture cannot be {} x {} pixels", width, height));
    }
}

std::size_t OffsetOf(const Image& image, int x, int y) {
    // The test for empty bytes catches a render texture, which has a size but no pixels here. In a
    // picture 4 wide, (1, 2) lies at (2 x 4 + 1) x 4 = 36.
    if (x < 0 || y < 0 || x >= image.width || y >= image.height || image.bytes.empty()) {
        throw IndexError(Format("the picture has no pixel ({}, {})", x, y));
    }
    return static_cast<std::size_t>(y * image.width + x) * kChannels;
}

/// `write(append, file, rows)` is one of the library's encoders; it gets the first `channels` of each pixel, top row
/// first.
template <class Write>
std::string Encode(const Image& image, int channels, Write write) {
    std::vector<std::uint8_t> topDown(static_cast<std::size_t>(image.width * image.height * channels));
    std::uint8_t* to = topDown.data();
    for (int y = image.height - 1; y >= 0; --y) {
        const std::uint8_t* from = &image.bytes[OffsetOf(image, 0, y)];
        // The source moves on by four bytes even when three are written, which is how opacity is
        // left out.
        for (int x = 0; x < image.width; ++x, from += kChannels) {
            for (int channel = 0; channel < channels; ++channel) *to++ = from[channel];
        }
    }
    std::string file;
    // The encoder may call this several times, each time with the next piece of the file.
    const auto append = [](void* text, void* data, int size) {
        static_cast<std::string*>(text)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    // A picture without size has skipped the loop and fails here; one with a size but no bytes has
    // already thrown in `OffsetOf`.
    if (topDown.empty() || !write(append, &file, topDown.data())) {
        throw InvalidOperationError("the picture could not be encoded");
    }
    return file;
}

}  // namespace

Image::Image(int imageWidth, int imageHeight, Color fill) : width(imageWidth), height(imageHeight) {
    CheckSize(width, height);
    bytes.resize(static_cast<std::size_t>(width * height) * kChannels);
    Set(0, 0, fill);
    // Doubles the filled part instead of setting pixel by pixel. For 3 pixels, 12 bytes, it copies
    // 4 bytes to 4, then the last 4 to 8. Source and target never overlap, as no more than `done`
    // bytes are copied.
    for (std::size_t done = kChannels; done < bytes.size(); done *= 2) {
        std::copy_n(bytes.data(), std::min(done, bytes.size() - done), bytes.data() + done);
    }
}

Image Image::Decode(const std::string& file) {
    const auto* data = reinterpret_cast<const stbi_uc*>(file.data());
    const int length = static_cast<int>(std::min<std::size_t>(file.size(), INT_MAX));
    int width = 0;
    int height = 0;
    // Checks the size from the header, so that an oversized picture is refused before its pixels
    // are unpacked. If the header cannot be read, the load below fails and reports it.
    if (stbi_info_from_memory(data, length, &width, &height, nullptr)) CheckSize(width, height);
    // Asks for four channels whatever the file holds; the library makes pixels opaque where the
    // file has no opacity. The pointer frees them even if something below throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(data, length, &width, &height, nullptr, kChannels), &stbi_image_free);
    if (!pixels) throw ArgumentError("the picture is damaged");

    Image image(width, height);
    const int rowLength = width * kChannels;
    for (int y = 0; y < height; ++y) {
        std::copy_n(pixels.get() + (height - 1 - y) * rowLength, rowLength, &image.bytes[OffsetOf(image, 0, y)]);
    }
    return image;
}

Color Image::At(int x, int y) const {
    const std::uint8_t* pixel = &bytes[OffsetOf(*this, x, y)];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Image::Set(int x, int y, Color color) {
    const std::uint8_t pixel[kChannels] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::copy_n(pixel, kChannels, &bytes[OffsetOf(*this, x, y)]);
}

std::string Image::EncodeToPng(bool withOpacity) const {
    const int channels = withOpacity ? kChannels : 3;
    return Encode(*this, channels, [&](stbi_write_func* append, void* file, const void* rows) {
        // A stride of 0 tells the library that the rows follow each other without gaps, as
        // `Encode` lays them out.
        return stbi_write_png_to_func(append, file, width, height, channels, rows, 0);
    });
}

std::string Image::EncodeToJpeg(float quality) const {
    // The library's scale runs from 1 to 100, so 0 becomes 1. JPEG has no opacity, hence three
    // channels.
    const int percent = Mathf::RoundToInt(Mathf::Lerp(1, 100, quality));
    return Encode(*this, 3, [&](stbi_write_func* append, void* file, const void* rows) {
        return stbi_write_jpg_to_func(append, file, width, height, 3, rows, percent);
    });
}

void Texture::Describe(TypeBuilder<Texture>& type) {
    type.Base<Asset>();
    type.Property("width", &Texture::Width);
    type.Property("height", &Texture::Height);
    type.DecodeWith({".png", ".jpg"},
                    [](Texture& texture, const std::string& file) { texture.image_ = Image::Decode(file); });
}

Ref<Texture> Texture::Create(Ref<Object> owner, int width, int height, TextureFormat format) {
    // Made before the asset, so that a bad size throws before `owner` is given anything.
    Image image(width, height, Color::White());
    const Ref<Texture> texture = Resources::Create<Texture>(owner);
    texture->image_ = std::move(image);
    texture->format_ = format;
    return texture;
}

Image& Texture::EditImage() {
    // The cache is dropped at this call, not at the writes that follow. Ask again for each round
    // of changes instead of keeping the reference past a draw.
    cache_.Invalidate();
    return image_;
}

void Texture::ReadPixels(const Rect& area) {
    const Image source = Compositor::Get().ReadPixels(RenderTexture::Active().Get());
    const auto pixels = [](float value) {
        // The limit keeps the negations and differences below from overflowing.
        return Mathf::Clamp(Mathf::ToInt(value), -Image::kLargestSide, Image::kLargestSide);
    };
    const int left = pixels(area.x);
    const int bottom = pixels(area.y);
    // Only what lies in both pictures is copied.
    const int fromX = std::max(0, -left);
    // With x = -10 and a width of 100, reading a 640 wide source into a 64 wide texture gives
    // `fromX` 10 and `toX` 64: source columns 0 to 53 land in columns 10 to 63.
    const int toX = std::min({pixels(area.width), Width(), source.width - left});
    const int toY = std::min({pixels(area.height), Height(), source.height - bottom});
    Image& image = EditImage();
    // Without a shared column no row may be tried, since `OffsetOf` would throw for a column
    // beyond the edge.
    for (int y = std::max(0, -bottom); y < toY && fromX < toX; ++y) {
        std::copy_n(&source.bytes[OffsetOf(source, left + fromX, bottom + y)], (toX - fromX) * kChannels,
                    &image.bytes[OffsetOf(image, fromX, y)]);
    }
    if (format_ == TextureFormat::RGB24) {
        // Makes the whole texture opaque, not just the copied area, because this format has no
        // opacity though its pixels still take four bytes.
        for (std::size_t i = kChannels - 1; i < image.bytes.size(); i += kChannels) image.bytes[i] = UINT8_MAX;
    }
}

void RenderTexture::Describe(TypeBuilder<RenderTexture>& type) {
    type.Base<Texture>();
    // Sets the size alone and allocates no pixels. Neither setter checks its value; `OnValidate`
    // tests both sides together.
    type.Property("Width", &Texture::Width, [](RenderTexture& self, int width) { self.image_.width = width; });
    type.Property("Height", &Texture::Height, [](RenderTexture& self, int height) { self.image_.height = height; });
    type.Field("DepthBits", &RenderTexture::DepthBits);
    type.Field("Format", &RenderTexture::Format);
}

Ref<RenderTexture> RenderTexture::Create(Ref<Object> owner, int width, int height, int depthBits,
                                         RenderTextureFormat format) {
    // Needed here because the sides are set directly, past the check in `Image`'s constructor.
    CheckSize(width, height);
    const Ref<RenderTexture> texture = Resources::Create<RenderTexture>(owner);
    texture->image_.width = width;
    texture->image_.height = height;
    texture->DepthBits = depthBits;
    texture->Format = format;
    return texture;
}

// The answer depends on the device alone and is the same for each format.
bool RenderTexture::Supports(RenderTextureFormat) { return Device::Get().SupportsRenderTextures; }

Ref<RenderTexture> RenderTexture::Active() { return Slot<ActiveRenderTexture>().texture; }
void RenderTexture::SetActive(Ref<RenderTexture> texture) { Slot<ActiveRenderTexture>().texture = texture; }

void RenderTexture::OnValidate() { CheckSize(Width(), Height()); }

}  // namespace engine
