#pragma once
// A template (prefab): a built object tree kept inactive under a hidden holder, so that none of
// its components wake up; Instantiate copies it into the active scene. Templates are built by a
// registered builder function or read from a JSON tree, and are loaded and cached like any other
// resource (Resources::Load<Template>("maps/tutorial")).
//
// JSON form of a node (every key optional):
//   {"name": "Enemy", "tag": "Untagged", "layer": 0, "active": true,
//    "position": {"x": 0, "y": 0, "z": 0}, "rotation": 0, "scale": {"x": 1, "y": 1, "z": 1},
//    "components": [{"type": "SpriteRenderer", ...}], "children": [ ...nodes... ]}
// Component types are those of ComponentTypes. The hidden originals live in the scene that
// survives loads; searches that include inactive objects (FindObjectOfType(true)) can see them.

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/res/Fields.h"

#include <memory>
#include <string>

namespace engine::res {

/// A loaded template: the hidden original tree and the way to copy it.
class Template {
public:
    /// Takes over a built tree, moving it under the hidden holder when it is not there yet.
    Template(std::string resourcePath, GameObject* root);
    /// Destroys the hidden tree (copies made from it stay).
    ~Template();
    Template(const Template&) = delete;
    Template& operator=(const Template&) = delete;

    /// The resource path it was loaded from.
    const std::string& path() const { return path_; }
    /// The hidden original; null once the world has been cleared.
    GameObject* root() const { return root_.Get(); }
    /// A live copy of the tree (in the active scene, or under `parent`); null when the original
    /// is gone.
    GameObject* Instantiate(Transform* parent = nullptr, bool worldPositionStays = false) const;
    /// A component of the original's root (to read its data without making a copy).
    template <class T>
    T* GetComponent() const {
        GameObject* r = root();
        return r ? r->GetComponent<T>() : nullptr;
    }

    /// Builds a template from a JSON node tree. The root's name defaults to the path's last
    /// segment. Null when the root is not an object; bad parts below are warned about and skipped.
    static std::shared_ptr<Template> FromJson(const Json& tree, const std::string& resourcePath);
    /// The inactive object under which templates live (made on first use, survives scene loads).
    static Transform* Holder();

private:
    std::string path_;
    Ref<GameObject> root_;
};

} // namespace engine::res
