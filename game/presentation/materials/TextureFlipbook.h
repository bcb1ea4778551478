#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

/// A listener is held by a pointer, which is what tells it from the others when it is removed.
using FlipbookFinished = std::shared_ptr<const std::function<void()>>;

/// Steps its renderer's texture through the tiles of a sheet, row by row from the top left.
class TextureFlipbook : public engine::Behaviour {
public:
    static void Describe(engine::TypeBuilder<TextureFlipbook>& type);

    int Columns = 2;
    int Rows = 2;
    engine::Vector2 TileDivisor{1, 1};
    engine::Vector2 FrameOffset;
    engine::Vector2 TileShrink;
    float FramesPerSecond = 10;
    bool PlayOnce = false;
    bool HideWhenDone = false;
    bool UseListeners = false;
    bool PlayOnStart = true;
    bool OwnMaterial = false;

    int Frame = 0;  ///< the next tile; the top row starts at `Columns` and the bottom row at 0
    engine::Vector2 TileScale;
    engine::Ref<engine::Material> MaterialCopy;
    bool OwnsMaterial = false;
    bool Playing = false;
    std::vector<FlipbookFinished> Listeners;  ///< called when a single run ends

    /// Starts again from the first tile.
    void Play();
    /// Both only warn unless `UseListeners` is on.
    void AddListener(FlipbookFinished listener);
    void RemoveListener(const FlipbookFinished& listener);
    void SetMaterial(engine::Ref<engine::Material> material, bool makeCopy);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    /// Throws when the settings describe no tiles.
    void CheckSheet() const;
    void ComputeTileScale();
    void ShowFrame(int frame);
    engine::Routine Playback();
    void FinishRun();

    engine::Coroutine playback_;
};

}  // namespace game
