#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/graphics/DeviceCache.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/content/Asset.h"

namespace engine {

/// Pixels in memory: four bytes each (red, green, blue, opacity), the bottom row first.
struct Image {
    static constexpr int kLargestSide = 8192;

    Image() = default;
    /// A side below 1 or above `kLargestSide` throws `ArgumentError`.
    Image(int imageWidth, int imageHeight, Color fill = Color::Clear());
    /// PNG or JPEG; anything else throws `ArgumentError`.
    static Image Decode(const std::string& file);

    /// A point outside throws `IndexError`.
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);
    std::string EncodeToPng(bool withOpacity = false) const;
    /// `quality` runs from 0 to 1.
    std::string EncodeToJpeg(float quality) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> bytes;
};

enum class TextureFormat { RGB24 = 3, RGBA32 = 4 };

/// A picture for materials and the GUI: a .png or .jpg file, or made at run time. It repeats beyond its edges.
class Texture : public Asset {
public:
    static void Describe(TypeBuilder<Texture>& type);
    /// White to begin with.
    static Ref<Texture> Create(Ref<Object> owner, int width, int height, TextureFormat format = TextureFormat::RGBA32);

    int Width() const { return image_.width; }
    int Height() const { return image_.height; }
    const Image& GetImage() const { return image_; }
    /// Changes show the next time the texture is drawn.
    Image& EditImage();

    void Fill(Color color) { EditImage() = Image(Width(), Height(), color); }
    /// Copies `area` of the active render texture, or else of the screen, to the bottom left of this texture.
    void ReadPixels(const Rect& area);
    std::string EncodeToPng() const { return image_.EncodeToPng(format_ == TextureFormat::RGBA32); }

    DeviceCache& Cache() const { return cache_; }

protected:
    Image image_;

private:
    TextureFormat format_ = TextureFormat::RGBA32;
    mutable DeviceCache cache_;
};

enum class RenderTextureFormat { RGB565 = 4, Default = 7 };

/// A texture that cameras draw into. Its pixels live on the graphics device: `Texture::ReadPixels` fetches them.
class RenderTexture final : public Texture {
public:
    static void Describe(TypeBuilder<RenderTexture>& type);
    static Ref<RenderTexture> Create(Ref<Object> owner, int width, int height, int depthBits = 24,
                                     RenderTextureFormat format = RenderTextureFormat::Default);
    static bool Supports(RenderTextureFormat format);

    /// What `Texture::ReadPixels` reads; null stands for the screen.
    static Ref<RenderTexture> Active();
    static void SetActive(Ref<RenderTexture> texture);

    void OnValidate() override;

    int DepthBits = 24;  ///< 0: no depth buffer
    RenderTextureFormat Format = RenderTextureFormat::Default;
};

}  // namespace engine
