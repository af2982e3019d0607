/*
 * Runs a tool that makes avatar pictures for a collection of health bars, in a scene of its own,
 * and ends the program's run when the tool is done. The scene builder picks the collection, from
 * the packaged resource or from a JSON file, and hands it to the tool; a small component then
 * starts the tool and checks it every frame. The tool's failure count is copied into a file-level
 * variable, so it can still be asked for after the scene is gone.
 */
#include "game/scenes/AvatarBuilderScene.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/gfx/Camera.h"
#include "engine/res/Fields.h"
#include "engine/store/FileIO.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/presentation/skins/SelectedSkinResources.h"
#include "game/presentation/widgets/ScreenCanvas.h"
#include "game/scenes/SceneBuilding.h"
#include "game/tools/CustomObjectCollectionManagerTool.h"

namespace game {
namespace {
// Written only when a run finishes. Building the scene again does not reset it, so until then it
// keeps the previous run's number.
int gFailures = 0;

// Ends the run once the tool has finished.
class AvatarBuilderRun : public engine::Component {
public:
    ENGINE_COMPONENT(AvatarBuilderRun)
    engine::Ref<CustomObjectCollectionManagerTool> tool;
    void Start() override {
        if (CustomObjectCollectionManagerTool* t = tool.Get()) t->MakeListHealthBarAvatar();
    }
    // Polls the tool, since finishing may take many frames. stopped_ makes sure the count is
    // copied and the stop requested only once, even if further frames run before the engine ends.
    void Update() override {
        const CustomObjectCollectionManagerTool* t = tool.Get();
        if (!t || !t->finished || stopped_) return;
        stopped_ = true;
        gFailures = t->failed;
        engine::Engine::Instance().RequestStop();
    }

private:
    bool stopped_ = false;
};

void BuildAvatarBuilder(const std::filesystem::path& root, const std::filesystem::path& collectionFile) {
    engine::GameObject::Create("Main Camera")->AddComponent<engine::gfx::Camera>();
    engine::GameObject* canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::ui::Canvas>();
    AddScreenCanvasScaler(canvasObject);
    engine::Transform* canvas = canvasObject->transform();
    // A plain strip, out of the pictures' way at the top.
    engine::GameObject* hud = engine::GameObject::Create("AvatarBuilderHud", canvas);
    PlaceRect(hud, {0.5f, 1.0f}, {600, 80}, {0, -60});
    hud->AddComponent<engine::ui::Image>()->color = {0.85f, 0.55f, 0.1f, 1};
    MakeLabel(hud->transform(), "Title", "Avatar builder", {0.5f, 0.5f}, {560, 60}, {}, 28);
    engine::GameObject* stand = engine::GameObject::Create("AvatarStand", canvas);
    // A rect of zero size: it serves as a position in the middle of the screen, not as a visible
    // area.
    PlaceRect(stand, {0.5f, 0.5f}, {0, 0});

    engine::GameObject* toolObject = engine::GameObject::Create("AvatarBuilder", canvas);
    auto* tool = toolObject->AddComponent<CustomObjectCollectionManagerTool>();
    tool->rootTransform = stand;
    tool->hudContainer = hud;
    tool->collectionsRoot = root;
    if (collectionFile.empty()) {
        SelectedHealthBarResource::Instance()->Collection();
        tool->listHealthBars = SelectedHealthBarResource::Instance()->collection;
    } else {
        const auto text = engine::store::ReadTextFile(collectionFile);
        // Parsing runs with exceptions off. An unreadable file becomes empty text, which parses to
        // a discarded value and not to an object, so a missing file, broken JSON and a wrong
        // structure all end in the error message below, with no collection assigned.
        const auto json = engine::res::Json::parse(text.value_or(""), nullptr, false);
        auto collection = std::make_shared<HealthBarCollection>();
        if (json.is_object() && engine::res::FromJson(json, *collection, collectionFile.string()))
            tool->listHealthBars = std::move(collection);
        else
            ENGINE_LOG_ERROR("avatar builder: {} is no collection", collectionFile.string());
    }
    toolObject->AddComponent<AvatarBuilderRun>()->tool = tool;
}
} // namespace

void RegisterAvatarBuilderScene(const std::filesystem::path& collectionsRoot,
                                const std::filesystem::path& collectionFile) {
    // The paths are captured by value because the builder runs later, when the caller's arguments
    // may no longer exist.
    engine::SceneManager::Register("AvatarBuilder", [collectionsRoot, collectionFile](engine::Scene&) {
        BuildAvatarBuilder(collectionsRoot, collectionFile);
    });
}

int AvatarBuilderFailures() {
    return gFailures;
}

} // namespace game
