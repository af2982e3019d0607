/*
 * Builds, when the scene loads, one object that carries the data checks, and fills the checks from
 * the songs, stages and characters found in the content roots. The object stays inactive while the
 * roots are walked, and is switched on as the last step. The checks receive bare pointers into
 * loaded templates, so the templates are kept in a holder component on the same object and live as
 * long as it does. Files are found by walking a root's folders, but templates are loaded by name
 * through the resource roots, which is why a given content folder is added as a root at
 * registration.
 */
#include "game/scenes/DataSelfCheckScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/Template.h"
#include "engine/store/FileIO.h"
#include "game/core/records/Song.h"
#include "game/songs/MapData.h"
#include "game/songs/SongData.h"
#include "game/tools/DataSelfChecks.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace game {
namespace {
namespace fs = std::filesystem;

// Holds the checked templates for as long as the scene checks them.
class SelfCheckTemplates : public engine::Component {
public:
    ENGINE_COMPONENT(SelfCheckTemplates)
    std::vector<std::shared_ptr<engine::res::Template>> held;
};

// The templates of one folder of a content root, by name.
std::vector<std::shared_ptr<engine::res::Template>> FolderTemplates(const fs::path& root,
                                                                    const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // The error code makes a missing folder an empty range instead of an exception, so a root
    // without it adds nothing.
    for (const auto& entry : fs::directory_iterator(root / folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            names.push_back(entry.path().stem());
    // Directory order is unspecified; sorting gives the same check order on each run.
    std::sort(names.begin(), names.end());
    std::vector<std::shared_ptr<engine::res::Template>> templates;
    for (const std::string& name : names) {
        // The load takes the folder and the stem, so chars/a.json is asked for as "chars/a",
        // whichever root it was listed from.
        auto t = engine::res::Resources::Load<engine::res::Template>(folder + "/" + name);
        if (t && t->root()) templates.push_back(std::move(t));
    }
    return templates;
}

void BuildChecks(const std::vector<fs::path>& roots) {
    engine::GameObject* go = engine::GameObject::Create("DataSelfChecks");
    // Every check is wired before the first one starts.
    go->SetActive(false);
    auto* held = go->AddComponent<SelfCheckTemplates>();
    auto* maps = go->AddComponent<MapDataUnitTest>();
    auto* characters = go->AddComponent<CharacterDataUnitTest>();
    static constexpr std::pair<const char*, const char*> CATALOGUES[] = {
        {"SongData", "Level/"},
        {"SongDataAds", "Level/"},
        {"EventSongData", "Level/"},
        {"SongDataCharacterTest", "LevelCharacterTest/"},
    };
    // Shared by the roots and catalogues: an id listed in both SongData and SongDataAds has its
    // stage checked once.
    std::vector<std::string> stageIds;
    for (const fs::path& root : roots) {
        for (const auto& [name, levels] : CATALOGUES) {
            const fs::path file = root / (std::string(name) + ".json");
            std::error_code ec;
            if (!fs::is_regular_file(file, ec)) continue;
            const auto text = engine::store::ReadTextFile(file);
            auto catalogue = text ? SongData::FromJsonText(*text) : std::nullopt;
            if (!catalogue) {
                ENGINE_LOG_ERROR("the catalogue {} cannot be read", file.string());
                continue;
            }
            // A song's own stage carries its music; the shared stages (the default, the character
            // test's, the switched-to pieces) play whichever song's file is chosen, and have none.
            for (const Song& song : catalogue->listSong) {
                if (std::find(stageIds.begin(), stageIds.end(), song.id) != stageIds.end()) continue;
                // Noted before the load, so an id without a usable stage is not tried again.
                stageIds.push_back(song.id);
                auto stage = MapData::HasTemplate(song.id) ? MapData::LoadTemplate(song.id) : nullptr;
                MapData* map = stage && stage->root() ? stage->root()->GetComponent<MapData>() : nullptr;
                if (!map) continue;
                maps->listMap.emplace_back(map);
                // Moving the shared pointer leaves the template where it is, so the map pointer
                // stored just before stays valid.
                held->held.push_back(std::move(stage));
            }
            auto* songs = go->AddComponent<SongDataUnitTest>();
            // The catalogue is moved out only after the loop above has finished reading its songs.
            songs->songData = std::make_shared<SongData>(std::move(*catalogue));
            songs->levelFolder = levels;
        }
        for (const char* folder : {"chars", "chars_test_sim"})
            for (auto& character : FolderTemplates(root, folder)) {
                characters->listCharacters.emplace_back(character->root());
                held->held.push_back(std::move(character));
            }
    }
    go->SetActive(true);
}
} // namespace

void RegisterDataSelfCheckScene(const fs::path& content) {
    if (!content.empty()) engine::res::Resources::AddRoot(content);
    engine::SceneManager::Register("DataSelfChecks", [content](engine::Scene&) {
        // The packaged roots are read when the scene is built, so roots added after registration
        // count too.
        BuildChecks(content.empty() ? engine::res::Resources::Roots() : std::vector<fs::path>{content});
    });
}

} // namespace game
