#pragma once
// A resource load in the background. It always finishes on a later frame than the one that asked
// for it (never inside the call), at the resource pump of the frame loop.

#include "engine/core/AsyncOperation.h"

#include <memory>
#include <string>

namespace engine::res {

/// The pending result of Resources::LoadAsync<T>.
template <class T>
class ResourceRequest : public AsyncOperation {
public:
    explicit ResourceRequest(std::string resourcePath) : path_(std::move(resourcePath)) {}

    /// The path that was asked for.
    const std::string& path() const { return path_; }
    /// The loaded asset; null until done, and null when the resource is missing.
    std::shared_ptr<T> asset() const { return asset_; }

    /// For the resource pump: stores the result and completes the request.
    void Finish(std::shared_ptr<T> loaded) {
        asset_ = std::move(loaded);
        Complete();
    }

private:
    std::string path_;
    std::shared_ptr<T> asset_;
};

} // namespace engine::res
