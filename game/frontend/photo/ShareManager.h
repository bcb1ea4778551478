#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/frontend/photo/ShareBackend.h"

namespace game {

/// Hands a photo to the share sheet or the album. It must sit on the object "Scene", to which the results are sent.
class ShareManager : public engine::Behaviour {
public:
    /// The action list on this object runs once a photo has been shared or saved.
    static constexpr const char* kExitPreviewObjectName = "ExitPreview";

    static void Describe(engine::TypeBuilder<ShareManager>& type);

    std::unique_ptr<ShareBackend> Backend;  ///< made on waking

    /// The last one that woke.
    static engine::Ref<ShareManager> get_Instance();

    void Awake() override;
    void Share(const std::string& imagePath);
    void SaveToGallery(const std::string& imagePath);

    void OnShareSuccess(const std::string& activity);
    void OnShareSuccessAndExitPreview(const std::string& activity);
    void OnShareFailed(const std::string& text);
    /// Stops time; it is for the scene to start it again.
    void ShareOptionsDidLoad(const std::string& text);
};

}  // namespace game
