#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

/// Builds a flat grid whose vertex colours carry a sloping, wavy, noisy height field for its shader to raise.
class RandomMeshGenerator : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RandomMeshGenerator>& type);

    int Columns = 56;
    int Rows = 56;  ///< must equal `Columns`
    int CellCount = 0;
    int IndexCount = 0;
    float Slope = 0.76f;  ///< height gained across the whole grid along x
    float WaveAmplitude = 0.07f;
    float NoiseAmplitude = 0.07f;
    float WaveFrequency = 0.3f;  ///< radians per unit of z
    bool WriteUv2 = false;       ///< the second texture coordinates carry the fade toward the edge
    int FadeCells = 8;
    std::vector<float> Noise;
    engine::Ref<engine::Material> Material;
    engine::Ref<engine::Component> ValueSource;  ///< optional: its first number goes to the material

    /// A number of the renderer's shared material, or 0.
    float SharedFloat(std::string_view property) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDrawGizmos() override;

private:
    struct Corner {
        int x;
        int z;
    };

    bool HasValidSize() const;
    float HeightAt(Corner corner) const;
    float EdgeFadeAt(Corner corner) const;
    void BuildMesh();
};

/// Emits particles at places that go with its parent's height, such as spray along a rising waterline.
class RandomMeshEmitter : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<RandomMeshEmitter>& type);

    static constexpr int kTopBand = 255;

    engine::Ref<RandomMeshGenerator> Generator;
    float HeightRange = 0;
    float BaseHeight = 0;
    float SizeMin = 0;
    float SizeMax = 0;
    float Lifetime = 0;
    std::vector<std::vector<engine::Vector3>> Buckets;  ///< the places of each band of height; missing bands are empty
    int FrameInterval = 1;

    void Start() override;
    void Update() override;
    void OnDrawGizmos() override;
};

}  // namespace game
