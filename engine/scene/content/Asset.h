#pragma once

#include <string>

#include "engine/core/Object.h"

namespace engine {

/// A shared piece of content. Unless its description says otherwise (`ReadWith`, `DecodeWith`), it is a YAML map of its
/// fields: in a file of its own, or written in place where a reference to it is wanted. The key `base` names another
/// file whose fields are read first.
class Asset : public Object {
public:
    static void Describe(TypeBuilder<Asset>& type);

    /// The last part of its path: "Walk" for "clips/player/Walk".
    const std::string& GetName() const override { return name_; }
    std::string GetPath() const override { return path_.empty() ? name_ : path_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    friend class AssetStore;

    std::string name_;
    std::string path_;
};

/// A .txt, .csv, .json or .xml file.
class TextAsset final : public Asset {
public:
    static void Describe(TypeBuilder<TextAsset>& type);

    std::string Text;
};

}  // namespace engine
