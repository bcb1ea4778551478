/*
 * Plays a sprite sheet by scaling a material's texture to one tile and moving its offset from tile
 * to tile in a coroutine. Awake picks the material, optionally a copy, and sets the scale; Play
 * then starts a run from the top row. Tiles are numbered so that the bottom row comes first in
 * number but last in play, which shapes both the offset arithmetic and the end of a single run.
 * When such a run ends, the listeners are called and the renderer may be hidden.
 */
#include "game/presentation/materials/TextureFlipbook.h"

#include <algorithm>

#include "engine/Scripting.h"
#include "engine/graphics/assets/Material.h"
#include "engine/graphics/renderers/Renderer.h"
#include "game/presentation/materials/ShaderProperties.h"

namespace game {

using namespace engine;

void TextureFlipbook::Describe(TypeBuilder<TextureFlipbook>& type) {
    type.Base<Behaviour>();
    type.Field("Columns", &TextureFlipbook::Columns);
    type.Field("Rows", &TextureFlipbook::Rows);
    type.Field("TileDivisor", &TextureFlipbook::TileDivisor);
    type.Field("FrameOffset", &TextureFlipbook::FrameOffset);
    type.Field("TileShrink", &TextureFlipbook::TileShrink);
    type.Field("FramesPerSecond", &TextureFlipbook::FramesPerSecond);
    type.Field("PlayOnce", &TextureFlipbook::PlayOnce);
    type.Field("HideWhenDone", &TextureFlipbook::HideWhenDone);
    type.Field("UseListeners", &TextureFlipbook::UseListeners);
    type.Field("PlayOnStart", &TextureFlipbook::PlayOnStart);
    type.Field("OwnMaterial", &TextureFlipbook::OwnMaterial);
    type.State("Frame", &TextureFlipbook::Frame);
    type.State("TileScale", &TextureFlipbook::TileScale);
    type.State("MaterialCopy", &TextureFlipbook::MaterialCopy);
    type.State("OwnsMaterial", &TextureFlipbook::OwnsMaterial);
    type.State("Playing", &TextureFlipbook::Playing);
    type.Method("Play", &TextureFlipbook::Play);
}

void TextureFlipbook::Awake() { SetMaterial(GetComponent<Renderer>()->SharedMaterial(), OwnMaterial); }

void TextureFlipbook::Start() {
    ComputeTileScale();
    if (PlayOnStart) Play();
}

void TextureFlipbook::OnDestroy() {
    // Only a copy made here is destroyed, never a material that was passed in. Clearing the flag
    // keeps it from being destroyed twice.
    if (std::exchange(OwnsMaterial, false)) Scene::Destroy(MaterialCopy);
}

void TextureFlipbook::Play() {
    // Only a run still in progress is stopped, so that two coroutines never advance Frame
    // together.
    if (std::exchange(Playing, false)) StopCoroutine(playback_);
    // An earlier run may have hidden the renderer through HideWhenDone.
    GetComponent<Renderer>()->SetEnabled(true);
    Frame = Columns;
    playback_ = StartCoroutine(Playback());
}

void TextureFlipbook::AddListener(FlipbookFinished listener) {
    if (!UseListeners) return Log::Warning("A flipbook takes no listener unless UseListeners is on", this);
    if (listener) Listeners.push_back(std::move(listener));
}

void TextureFlipbook::RemoveListener(const FlipbookFinished& listener) {
    if (!UseListeners) return Log::Warning("A flipbook has no listener to remove unless UseListeners is on", this);
    // Removes one match at most, so a listener added twice is called twice and has to be removed
    // twice.
    if (const auto found = std::ranges::find(Listeners, listener); found != Listeners.end()) Listeners.erase(found);
}

void TextureFlipbook::SetMaterial(Ref<Material> material, bool makeCopy) {
    Renderer& renderer = *GetComponent<Renderer>();
    if (makeCopy) {
        // The previous copy is released here, so repeated calls do not pile up materials.
        if (OwnsMaterial) Scene::Destroy(MaterialCopy);
        // From here on the local name means the copy, so the scale below is written to it. Without
        // a copy, the scale goes to the given material and shows on everything that shares it.
        material = MaterialCopy = material->Clone(this);
        OwnsMaterial = true;
    }
    renderer.SetMaterial(material);
    ComputeTileScale();
    material->SetTextureScale(AnimatedTextureProperty, TileScale);
}

void TextureFlipbook::CheckSheet() const {
    constexpr int kMostAcross = 4096;
    // The upper bound keeps Columns * Rows within 16777216, which fits an int and is still exact
    // as a float, so the conversions in ShowFrame lose nothing.
    if (std::min(Columns, Rows) < 1 || std::max(Columns, Rows) > kMostAcross) {
        throw ArgumentError(Format("a sheet cannot have {} x {} tiles", Columns, Rows));
    }
    if (TileDivisor.x == 0 || TileDivisor.y == 0) throw ArgumentError("TileDivisor cannot be 0");
}

void TextureFlipbook::ComputeTileScale() {
    CheckSheet();
    const Vector2 cell{1 / static_cast<float>(Columns), 1 / static_cast<float>(Rows)};
    // Two columns give a cell 0.5 wide; a divisor of 1 and a shrink of 0.1 leave a tile scale of
    // 0.4.
    TileScale = Vector2{cell.x / TileDivisor.x, cell.y / TileDivisor.y} - TileShrink;
}

void TextureFlipbook::ShowFrame(int frame) {
    const Vector2 tiles{static_cast<float>(Columns), static_cast<float>(Rows)};
    const float row = Mathf::Floor(static_cast<float>(frame) / tiles.x);
    // Texture v runs upwards from the bottom. With 4 columns and 3 rows, frame 4 is in row 1 at v
    // = 2/3, the top; frame 8 is at 1/3; frame 0 is at the bottom. Row 0 needs its own case
    // because the formula would give 1.
    const Vector2 corner{static_cast<float>(frame) / tiles.x - row, row == 0 ? 0 : 1 - row / tiles.y};
    // Centres a tile that is smaller than its cell: a cell of 0.5 and a scale of 0.4 shift it by
    // 0.05.
    const Vector2 centring = (Vector2{1 / tiles.x, 1 / tiles.y} - TileScale) * 0.5f;
    GetComponent<Renderer>()->SharedMaterial()->SetTextureOffset(AnimatedTextureProperty,
                                                                 corner + centring + FrameOffset);
}

Routine TextureFlipbook::Playback() {
    // The sheet may have changed since Start. Checking before Playing is set means that a throw
    // does not leave the flipbook marked as playing.
    CheckSheet();
    int frameCount = Columns * Rows;
    Playing = true;
    // The bottom row is the last of a run, but has the lowest numbers: a single run wraps once to reach it.
    for (bool onLastRow = false;;) {
        if (Frame >= frameCount) {
            Frame = 0;
            if (PlayOnce) {
                // For a 2 x 2 sheet, a single run shows 2 and 3, wraps, shows 0 and 1, and stops
                // at the second wrap. A sheet with one row wraps before its first tile and still
                // shows each tile once.
                if (std::exchange(onLastRow, true)) break;
                frameCount = Columns;
            }
        }
        ShowFrame(Frame++);
        // The rate is read for every tile, so a change takes effect during a run. At 10 frames per
        // second each tile stays for 0.1 seconds.
        co_yield WaitForSeconds(1 / FramesPerSecond);
    }
    // Reached only with PlayOnce on; a looping run goes on until it is stopped.
    FinishRun();
}

void TextureFlipbook::FinishRun() {
    // A listener may add or remove listeners, itself included.
    for (std::size_t i = 0; UseListeners && i < Listeners.size(); ++i) {
        // The copied pointer keeps the function alive while it runs, even if it removes itself
        // from the list.
        const FlipbookFinished listener = Listeners[i];
        (*listener)();
    }
    if (HideWhenDone) GetComponent<Renderer>()->SetEnabled(false);
    Playing = false;
}

}  // namespace game
