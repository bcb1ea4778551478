#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/DeviceCache.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/scene/content/Asset.h"

namespace engine {

class Texture;
class ValueReader;
struct Node;

/// One named input of a shader, with its default value or a material's.
struct ShaderValue {
    enum class Kind { Float, Vector, Matrix, Texture };

    static void Describe(TypeBuilder<ShaderValue>& type);

    /// Takes the value of a map's entry, which must suit `kind`.
    void Read(const Node& entry, ValueReader& values);
    /// `numbers`, or the palette's present value.
    Vector4 Resolve() const;

    std::string name;
    Kind kind = Kind::Float;
    Vector4 numbers;  ///< a float is x; a texture's scale is x and y, its offset z and w
    int paletteEntry = -1;
    Matrix4x4 matrix;
    Ref<Texture> texture;
};

enum class BlendMode { Opaque, Alpha, Additive, Multiply };
enum class CullMode { Back, Front, Off };

/// Lower queues are drawn first. From `kTransparent` on, things of one queue are drawn from far to near.
namespace RenderQueue {
constexpr int kBackground = 1000;  ///< up to here, only for cameras that clear the colour
constexpr int kGeometry = 2000;
constexpr int kTransparent = 2500;
}  // namespace RenderQueue

/// A GPU program with its drawing state and the properties that its materials may set.
class Shader final : public Asset {
public:
    static void Describe(TypeBuilder<Shader>& type);

    /// The place of a property in `Properties`, or -1.
    int IndexOf(std::string_view property) const;
    /// The bits, in the order of `Features`, that setting this property turns on.
    unsigned FeaturesOf(std::string_view property) const;
    /// The program's text with its includes in place and its macros defined. A missing file throws `ContentError`.
    std::string Text(unsigned features) const;
    DeviceCache& Cache() const { return cache_; }

    std::string Source;  ///< a .glsl file under the content folder, without the extension
    std::vector<std::string> Defines;
    /// Macros that are defined only for materials that set one of the listed properties: the rest do not pay for them.
    std::map<std::string, std::vector<std::string>> Features;
    std::vector<std::string> Tags;  ///< see `Graphics::Render`
    std::vector<ShaderValue> Properties;
    int Queue = RenderQueue::kGeometry;
    BlendMode Blend = BlendMode::Opaque;
    CullMode Cull = CullMode::Back;
    bool DepthTest = true;
    bool DepthWrite = true;

private:
    void Read(const Node& node, ValueReader& values);

    mutable DeviceCache cache_;
};

}  // namespace engine
