#pragma once

#include <string>

namespace game {

/// A platform's way to share a photo. The results come back as messages to the `ShareManager`.
class ShareBackend {
public:
    virtual ~ShareBackend() = default;

    virtual void Init() = 0;
    virtual void ShowShareOptions(const std::string& imagePath, const std::string& message, const std::string& url,
                                  const std::string& emailSubject) = 0;
    virtual bool IsShareSheetVisible() const = 0;
    virtual void SaveToGallery(const std::string& imagePath, const std::string& successText,
                               const std::string& failText, const std::string& okText) = 0;
};

/// Goes through the native share bridge. Only saving works off the phone.
class IosShareBackend : public ShareBackend {
public:
    void Init() override;
    void ShowShareOptions(const std::string& imagePath, const std::string& message, const std::string& url,
                          const std::string& emailSubject) override;
    bool IsShareSheetVisible() const override;
    void SaveToGallery(const std::string& imagePath, const std::string& successText, const std::string& failText,
                       const std::string& okText) override;
};

}  // namespace game
