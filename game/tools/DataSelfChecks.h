#pragma once
// Self-checks of the packaged content, each run when its object starts and writing every fault to
// the engine log as an error (and to the run's count of faults, which the command line's exit
// status reports):
//   SongDataUnitTest       every song of a catalogue has its stage (when packaged) and its chart
//   MapDataUnitTest        every stage has an instrumental clip, and its clips carry its name
//   CharacterDataUnitTest  every character object is a Character with its idle pose, icons and
//                          animator
// None of them changes stored data.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace game {

struct SongData;
class MapData;

/// Faults the self-checks logged in this run.
int SelfCheckErrorCount();

/// Checks a song catalogue.
class SongDataUnitTest : public engine::Component {
public:
    ENGINE_COMPONENT(SongDataUnitTest)

    std::shared_ptr<const SongData> songData;
    /// Where the catalogue's charts are packaged ("Level/", or the character test's own folder).
    std::string levelFolder = "Level/";

    void Start() override;
};

/// Checks the audio of stages.
class MapDataUnitTest : public engine::Component {
public:
    ENGINE_COMPONENT(MapDataUnitTest)

    std::vector<engine::Ref<MapData>> listMap;

    void Start() override { TestAllMusicFileInMapData(); }
    void TestAllMusicFileInMapData();
};

/// Checks character objects.
class CharacterDataUnitTest : public engine::Component {
public:
    ENGINE_COMPONENT(CharacterDataUnitTest)

    std::vector<engine::Ref<engine::GameObject>> listCharacters;

    void Start() override { CheckAllCharacters(); }
    void CheckAllCharacters();
    void CheckCharacter(engine::GameObject& object);
};

} // namespace game
