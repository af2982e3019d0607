#pragma once
// A loaded scene: a name and its root objects, in order.

#include <string>
#include <vector>

namespace engine {

class GameObject;

/// One loaded scene.
class Scene {
public:
    explicit Scene(std::string sceneName, int sceneHandle)
        : name_(std::move(sceneName)), handle_(sceneHandle) {}
    /// The name it was registered under.
    const std::string& name() const { return name_; }
    /// Unique per load.
    int handle() const { return handle_; }
    /// True until it is unloaded.
    bool isLoaded() const { return loaded_; }
    /// Its root objects in sibling order.
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

private:
    friend class World;
    friend class GameObject;
    std::string name_;
    int handle_;
    bool loaded_ = true;
    std::vector<GameObject*> roots_;
};

} // namespace engine
