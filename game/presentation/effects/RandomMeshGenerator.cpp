/*
 * Builds a square grid mesh whose random relief is stored in vertex colors, and emits particles
 * from places sorted by height. In the generator, `Awake` sizes the noise, and `Start` fills it
 * and builds the mesh once; `Update` then just passes a number to the material. The emitter reads
 * the height range from the generator's shared material and turns its parent's rise into a band of
 * `Buckets`.
 */
#include "game/presentation/effects/RandomMeshGenerator.h"

#include "engine/Scripting.h"
#include "engine/graphics/Gizmos.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/assets/Mesh.h"
#include "engine/graphics/renderers/MeshRenderer.h"
#include "engine/graphics/renderers/ParticleSystem.h"
#include "engine/scene/content/Resources.h"
#include "game/presentation/animation/ComponentReadings.h"
#include "game/presentation/materials/ShaderProperties.h"

namespace game {

using namespace engine;

namespace {

constexpr int kMostColumns = 512;
constexpr int kVerticesPerCell = 6;

// The speeds of an emitted particle.
constexpr float kMostDrift = 0.4f;
constexpr float kLeastLift = 1;
constexpr float kMostLift = 1.5f;

constexpr float kPlaceGizmoSide = 0.2f;

}  // namespace

void RandomMeshGenerator::Describe(TypeBuilder<RandomMeshGenerator>& type) {
    type.Base<Behaviour>();
    type.Field("Columns", &RandomMeshGenerator::Columns);
    type.Field("Rows", &RandomMeshGenerator::Rows);
    type.Field("Slope", &RandomMeshGenerator::Slope);
    type.Field("WaveAmplitude", &RandomMeshGenerator::WaveAmplitude);
    type.Field("NoiseAmplitude", &RandomMeshGenerator::NoiseAmplitude);
    type.Field("WaveFrequency", &RandomMeshGenerator::WaveFrequency);
    type.Field("WriteUv2", &RandomMeshGenerator::WriteUv2);
    type.Field("FadeCells", &RandomMeshGenerator::FadeCells);
    type.Field("ValueSource", &RandomMeshGenerator::ValueSource);
    type.State("CellCount", &RandomMeshGenerator::CellCount);
    type.State("IndexCount", &RandomMeshGenerator::IndexCount);
    type.State("Noise", &RandomMeshGenerator::Noise);
    type.State("Material", &RandomMeshGenerator::Material);
}

// `BuildMesh` loops over `Columns` in both directions, so `Rows` has to match it.
bool RandomMeshGenerator::HasValidSize() const { return Columns >= 1 && Columns <= kMostColumns && Rows == Columns; }

void RandomMeshGenerator::Awake() {
    // Taken before the size check, because `Update` writes to it even when no mesh is built.
    Material = GetComponent<Renderer>()->OwnMaterial();
    if (!HasValidSize()) return;
    CellCount = Columns * Rows;
    // Triangles share no vertices, so there is one index per vertex: 10 by 10 cells make 600.
    IndexCount = kVerticesPerCell * CellCount;
    Noise.resize((Columns + 1) * (Columns + 1));
}

void RandomMeshGenerator::Start() {
    if (!HasValidSize()) {
        return Log::Error(Format("Columns and Rows must be equal, from 1 to {}", kMostColumns), this);
    }
    // The noise must be complete before `BuildMesh`, which reads it through `HeightAt`.
    for (float& noise : Noise) noise = Random::Value();
    BuildMesh();
}

void RandomMeshGenerator::Update() {
    if (ValueSource) Material->SetFloat(SourceValueProperty, ReadFirstNumber(*ValueSource));
}

float RandomMeshGenerator::SharedFloat(std::string_view property) const {
    // Reads the shared material, so it does not depend on `Awake` having filled `Material`.
    return GetComponent<Renderer>()->SharedMaterial()->GetFloat(property);
}

float RandomMeshGenerator::HeightAt(Corner corner) const {
    // Adds a ramp along x, a sine along z and the noise. With `Slope` 2 and 10 columns, the ramp
    // is 1 at x = 5; `WaveFrequency` is in radians per cell.
    return static_cast<float>(corner.x) / static_cast<float>(Columns) * Slope +
           WaveAmplitude * Mathf::Sin(WaveFrequency * static_cast<float>(corner.z)) +
           NoiseAmplitude * At(Noise, corner.x + (Columns - 1) * corner.z);
}

float RandomMeshGenerator::EdgeFadeAt(Corner corner) const {
    // No fade means full strength everywhere, and the division below never sees zero.
    if (FadeCells <= 0) return 1;
    const int middle = Columns / 2;
    // Counts the cells in from the nearest edge of the square. With 10 columns and `FadeCells` 2,
    // the corner (1, 5) is 5 - 4 = 1 cell in and gets 0.5. With an odd number of columns the far
    // edge comes out as -1, which the clamp turns into 0.
    const int cellsInward = middle - Mathf::Max(std::abs(corner.x - middle), std::abs(corner.z - middle));
    return static_cast<float>(Mathf::Clamp(cellsInward, 0, FadeCells)) / static_cast<float>(FadeCells);
}

void RandomMeshGenerator::BuildMesh() {
    std::vector<Vector3> positions;
    std::vector<int> indices;
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<Vector2> fades;
    // Every vertex knows the heights of its whole triangle, so that the shader can tell which way that faces. The
    // opacity says which of its cell's six vertices it is.
    const auto addTriangle = [&](Corner first, Corner second, Corner third) {
        const Color heights{HeightAt(first), HeightAt(second), HeightAt(third)};
        for (const Corner corner : {first, second, third}) {
            const Vector2 place{static_cast<float>(corner.x), static_cast<float>(corner.z)};
            // The color and the index both use the count before the position is added, so this
            // order matters. Vertex 8 is number 2 of its cell and gets opacity 0.2.
            colors.push_back(heights.WithAlpha(static_cast<float>(Count(positions) % kVerticesPerCell) / 10));
            indices.push_back(Count(positions));
            // The mesh itself stays flat; the heights travel in the colors alone.
            positions.push_back({place.x, 0, place.y});
            uv.push_back(place / static_cast<float>(Columns));
            fades.push_back({EdgeFadeAt(corner), 0});
        }
    };
    for (int x = 0; x < Columns; ++x) {
        for (int z = 0; z < Columns; ++z) {
            // The two triangles share the diagonal from (x, z + 1) to (x + 1, z) and wind the same
            // way, so both face up.
            addTriangle({x, z}, {x, z + 1}, {x + 1, z});
            addTriangle({x + 1, z + 1}, {x + 1, z}, {x, z + 1});
        }
    }

    const Ref<Mesh> mesh = Resources::Create<Mesh>(GetGameObject());
    mesh->SetVertices(positions);
    mesh->SetTriangles(indices);
    mesh->SetColors(colors);
    // Default vectors, one per vertex; the facing is to be found from the heights in the colors.
    mesh->SetNormals(std::vector<Vector3>(positions.size()));
    mesh->SetUv(uv);
    if (WriteUv2) mesh->SetUv2(fades);
    GetComponent<MeshFilter>()->Mesh = mesh;
}

void RandomMeshGenerator::OnDrawGizmos() {
    const Vector3 size{static_cast<float>(Columns), SharedFloat(HeightRangeProperty), static_cast<float>(Rows)};
    Gizmos::SetColor(Color::Blue());
    // The cube is drawn around its centre, so half the size is added to make it begin at the
    // object's x and z.
    Gizmos::DrawWireCube(GetTransform().Position().WithY(SharedFloat(BaseHeightProperty)) + size / 2, size);
}

void RandomMeshEmitter::Describe(TypeBuilder<RandomMeshEmitter>& type) {
    type.Base<Behaviour>();
    type.Field("Generator", &RandomMeshEmitter::Generator);
    type.Field("SizeMin", &RandomMeshEmitter::SizeMin);
    type.Field("SizeMax", &RandomMeshEmitter::SizeMax);
    type.Field("Lifetime", &RandomMeshEmitter::Lifetime);
    type.Field("Buckets", &RandomMeshEmitter::Buckets);
    type.Field("FrameInterval", &RandomMeshEmitter::FrameInterval);
    type.State("HeightRange", &RandomMeshEmitter::HeightRange);
    type.State("BaseHeight", &RandomMeshEmitter::BaseHeight);
}

void RandomMeshEmitter::Start() {
    // The rise is measured from the emitter's own starting height, though `Update` follows the
    // parent.
    BaseHeight = GetTransform().Position().y;
    HeightRange = Generator->SharedFloat(HeightRangeProperty);
}

void RandomMeshEmitter::Update() {
    if (FrameInterval == 0) throw ArgumentError("FrameInterval cannot be 0");
    const float rise = GetTransform().Parent()->Position().y - BaseHeight;
    // A rise of half `HeightRange` gives half of `kTopBand`, rounded down. Below the start it is
    // band 0, and beyond the range it stays at `kTopBand`. `HeightRange` must not be zero.
    const int band = Mathf::Clamp(Mathf::FloorToInt(rise * kTopBand / HeightRange), 0, kTopBand);
    // A band without places emits nothing; this also keeps the random pick below from indexing an
    // empty list.
    if (band >= Count(Buckets) || At(Buckets, band).empty()) return;
    const std::vector<Vector3>& places = At(Buckets, band);
    // Drawn before the frame check, so random numbers are used up even in frames that emit
    // nothing.
    const Vector3 place = At(places, Random::Range(0, Count(places)));
    if (Time::FrameCount() % FrameInterval != 0) return;

    // Drifts sideways either way but always moves up, at 1 to 1.5.
    const Vector3 velocity{Random::Range(-kMostDrift, kMostDrift), Random::Range(kLeastLift, kMostLift),
                           Random::Range(-kMostDrift, kMostDrift)};
    GetComponent<ParticleSystem>()->Emit({place, velocity, Random::Range(SizeMin, SizeMax), Lifetime, Color::White()});
}

void RandomMeshEmitter::OnDrawGizmos() {
    Gizmos::SetColor(Color::White());
    // Stops early when fewer buckets are given than there are bands.
    for (int band = 0; band < Mathf::Min(kTopBand, Count(Buckets)); ++band) {
        for (const Vector3& place : At(Buckets, band)) Gizmos::DrawCube(place, Vector3::One() * kPlaceGizmoSide);
    }
}

}  // namespace game
