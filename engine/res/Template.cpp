/*
 * Reads JSON node trees into object trees and keeps them under one inactive holder, to be copied
 * later. FromJson names the root and calls BuildNode, which creates an object, adds its components
 * and then recurses into its children. The Template made from the root owns the tree and destroys
 * it with itself. One ReadContext is passed down the recursion, so a warning names the node it
 * concerns.
 */
#include "engine/res/Template.h"

#include "engine/core/Objects.h"
#include "engine/res/ComponentTypes.h"

namespace engine::res {

namespace {
// Template files come from data; a tree deeper than this is taken as broken rather than
// recursed into.
constexpr int MAX_TREE_DEPTH = 64;

struct NodeData {
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool active = true;
    Vec3 position{};
    float rotation = 0;
    Vec3 scale = Vec3::One();
    static void describe(Fields<NodeData>& f) {
        f.Field("name", &NodeData::name)
            .Field("tag", &NodeData::tag)
            .Field("layer", &NodeData::layer)
            .Field("active", &NodeData::active)
            .Field("position", &NodeData::position)
            .Field("rotation", &NodeData::rotation)
            .Field("scale", &NodeData::scale);
    }
};

// The object gets its parent as it is created, so it already sits under the inactive holder when
// its components are added. The root has depth 0, so nodes at depth 65 are the first to be cut.
GameObject* BuildNode(const Json& node, const std::string& defaultName, Transform* parent,
                      ReadContext& context, int depth) {
    if (!node.is_object()) {
        context.Warn(std::string("a node must be an object, got ") + node.type_name());
        return nullptr;
    }
    if (depth > MAX_TREE_DEPTH) {
        context.Warn("the tree is deeper than " + std::to_string(MAX_TREE_DEPTH) + " levels; cut here");
        return nullptr;
    }
    NodeData data;
    data.name = defaultName;
    ReadFields(node, data, context);
    GameObject* go = GameObject::Create(data.name, parent);
    go->tag = data.tag;
    go->layer = data.layer;
    go->transform()->SetLocalPosition(data.position);
    go->transform()->SetLocalRotation(data.rotation);
    go->transform()->SetLocalScale(data.scale);

    if (auto it = node.find("components"); it != node.end() && !it->is_null()) {
        // This scope ends with the block, so that a later warning reads children[2] and not
        // components.children[2].
        auto scope = context.Key("components");
        if (!it->is_array()) {
            context.Warn(std::string("expected an array, got ") + it->type_name());
        } else {
            for (std::size_t i = 0; i < it->size(); ++i) {
                auto index = context.Index(i);
                ComponentTypes::Add(*go, (*it)[i], context);
            }
        }
    }
    if (auto it = node.find("children"); it != node.end() && !it->is_null()) {
        auto scope = context.Key("children");
        if (!it->is_array()) {
            context.Warn(std::string("expected an array, got ") + it->type_name());
        } else {
            for (std::size_t i = 0; i < it->size(); ++i) {
                auto index = context.Index(i);
                // A refused child is left out with its whole subtree, while its siblings are still
                // built.
                BuildNode((*it)[i], "GameObject", go->transform(), context, depth + 1);
            }
        }
    }
    if (!data.active) go->SetActive(false);
    return go;
}
} // namespace

Template::Template(std::string resourcePath, GameObject* root) : path_(std::move(resourcePath)), root_(root) {
    Transform* holder = Holder();
    if (root && root->transform()->parent() != holder) root->transform()->SetParent(holder, false);
}

Template::~Template() {
    // The reference is null when the world was cleared first, and then nothing is left to destroy.
    if (GameObject* r = root_.Get()) DestroyImmediate(r);
}

GameObject* Template::Instantiate(Transform* parent, bool worldPositionStays) const {
    GameObject* r = root();
    return r ? engine::Instantiate(r, parent, worldPositionStays) : nullptr;
}

std::shared_ptr<Template> Template::FromJson(const Json& tree, const std::string& resourcePath) {
    ReadContext context(resourcePath);
    if (!tree.is_object()) {
        context.Warn(std::string("a template must be an object, got ") + tree.type_name());
        return nullptr;
    }
    // For maps/tutorial the slash is at 4, so substr(5) gives tutorial. Without a slash, npos + 1
    // wraps to 0 and the whole path becomes the name.
    std::string name = resourcePath.substr(resourcePath.find_last_of('/') + 1);
    GameObject* root = BuildNode(tree, name, Holder(), context, 0);
    return root ? std::make_shared<Template>(resourcePath, root) : nullptr;
}

Transform* Template::Holder() {
    static Ref<GameObject> holder;
    // True on first use and again after the holder itself was destroyed, so a cleared world gets a
    // new one.
    if (!holder) {
        GameObject* go = GameObject::Create("[Templates]");
        go->SetActive(false);
        DontDestroyOnLoad(go);
        holder = go;
    }
    return holder->transform();
}

} // namespace engine::res
