#pragma once
// A packaged file read whole: text for JSON, dialogue and translations, bytes for anything the
// engine does not interpret.

#include <cstdint>
#include <span>
#include <string>

namespace engine::res {

/// The contents of one packaged text or binary file (.json .txt .bytes .xml).
class TextAsset {
public:
    TextAsset(std::string assetName, std::string contents)
        : name_(std::move(assetName)), contents_(std::move(contents)) {}

    /// The file name without folder and extension.
    const std::string& name() const { return name_; }
    /// The whole file as text.
    const std::string& text() const { return contents_; }
    /// The whole file as bytes.
    std::span<const std::uint8_t> bytes() const {
        return {reinterpret_cast<const std::uint8_t*>(contents_.data()), contents_.size()};
    }

private:
    std::string name_;
    std::string contents_;
};

} // namespace engine::res
