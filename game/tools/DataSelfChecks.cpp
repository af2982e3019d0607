/*
 * Looks up each song's stage and chart in the resources, compares the clip names of stages with
 * the stage names, and tests character objects for the parts they need. Findings go through one
 * function that logs them and raises a counter shared by the three checks. Checking then carries
 * on, so one run can report many faults.
 */
#include "game/tools/DataSelfChecks.h"

#include "engine/core/GameObject.h"
#include "engine/debug/Log.h"
#include "engine/res/Resources.h"
#include "engine/res/TextAsset.h"
#include "game/core/records/Song.h"
#include "game/presentation/Character.h"
#include "game/songs/MapData.h"
#include "game/songs/SongData.h"

#include <algorithm>
#include <cctype>

namespace game {
namespace {
// Shared by the three checks and never reset, so it adds up over the whole run.
int gErrors = 0;

void Fault(const std::string& message) {
    ++gErrors;
    ENGINE_LOG_ERROR("{}", message);
}

std::string Lower(std::string text) {
    // std::tolower is undefined for negative values other than EOF, so each character is taken as
    // unsigned char.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A clip belongs to the stage when its name up to the first "_" is part of the stage's name,
// letter case aside.
bool ClipNamesStage(const std::string& clip, const std::string& stage) {
    // Without a "_" find gives npos and substr keeps the whole clip name. A clip "Tank_Inst" gives
    // "tank", which is found in a stage named "Map Tankman".
    return Lower(stage).find(Lower(clip.substr(0, clip.find('_')))) != std::string::npos;
}
} // namespace

int SelfCheckErrorCount() {
    return gErrors;
}

void SongDataUnitTest::Start() {
    if (songData)
        for (const Song& song : songData->listSong) {
            // The stage is required only of songs marked for the build; the chart below is
            // required of every song.
            if (song.isIncludeInBuild && !engine::res::Resources::HasTemplate("maps/" + song.id))
                Fault("Thieu map trong build " + song.id);
            // A fileId, when set, takes the place of the id in the chart's path, so several songs
            // can use one chart.
            const std::string fileId = song.fileId.empty() ? song.id : song.fileId;
            const auto chart = engine::res::Resources::Load<engine::res::TextAsset>(levelFolder + fileId);
            if (!chart || chart->text().empty()) Fault("Thieu level trong build " + song.id);
        }
    ENGINE_LOG_INFO("Hoan thanh unit test songData");
}

void MapDataUnitTest::TestAllMusicFileInMapData() {
    ENGINE_LOG_INFO("TestAllMusicFileInMapData");
    for (const engine::Ref<MapData>& ref : listMap) {
        const MapData* stage = ref.Get();
        if (!stage) continue;
        const std::string& name = stage->gameObject()->name;
        // With no instrumental the stage gets this one fault and its voice clip is not looked at.
        if (stage->musicInstName.empty()) {
            Fault("Chua gan file nhac cho map " + name);
            continue;
        }
        if (!ClipNamesStage(stage->musicInstName, name))
            Fault("File nhac inst gan vao map bi sai ten " + name);
        // The voice clip is optional: an empty name is no fault.
        if (!stage->musicVoiceName.empty() && !ClipNamesStage(stage->musicVoiceName, name))
            Fault("File nhac voice gan vao map bi sai ten " + name);
    }
}

void CharacterDataUnitTest::CheckAllCharacters() {
    for (const engine::Ref<engine::GameObject>& ref : listCharacters)
        if (engine::GameObject* object = ref.Get()) CheckCharacter(*object);
}

void CharacterDataUnitTest::CheckCharacter(engine::GameObject& object) {
    const std::string& name = object.name;
    ENGINE_LOG_INFO("START Checking character {}", name);
    const Character* character = object.GetComponent<Character>();
    // The tests below read the component's fields, so its absence ends the check of this object.
    if (!character) {
        Fault(name + " :: thieu class Character");
        return;
    }
    if (character->idleClip.empty()) Fault(name + " :: Character thieu idleClip");
    if (character->iconDie.empty()) Fault(name + " :: Character thieu iconDie");
    if (character->icon.empty()) Fault(name + " :: Character thieu icon");
    if (!character->GetAnimator()) Fault(name + " :: Character thieu animator");
}

} // namespace game
