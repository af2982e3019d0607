/*
 * Keeps player identities and decides which of them is the local one. The device id and the
 * current player live in two function-local statics. The default constructor takes the device id
 * as it stands, so SetDeviceUniqueIdentifier has to run before the first CurrentPlayer() call.
 */
#include "game/songs/GamePlayer.h"

#include "game/core/GameConfig.h"
#include "game/core/PlayerDataSections.h"
#include "game/core/PlayerProfileStore.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace game {
namespace {
std::string& DeviceId() {
    static std::string id;
    return id;
}

std::optional<GamePlayer>& Current() {
    static std::optional<GamePlayer> player;
    return player;
}
} // namespace

GamePlayer::GamePlayer()
    : name(PlayerDataSections::Instance().GetProfileData().GetPlayerName()),
      playerId(DeviceUniqueIdentifier()), gamePackageId(GameConfig::APPLICATION_ID) {}

GamePlayer::GamePlayer(std::string name_, std::string playerId_, std::string gamePackageId_)
    : name(std::move(name_)), playerId(std::move(playerId_)), gamePackageId(std::move(gamePackageId_)) {}

GamePlayer& GamePlayer::CurrentPlayer() {
    if (!Current()) Current().emplace();
    return *Current();
}

// Once a player exists this assigns into the same slot, so a reference obtained earlier from
// CurrentPlayer() sees the new player.
void GamePlayer::SetCurrentPlayer(GamePlayer player) {
    Current() = std::move(player);
}

const std::string& GamePlayer::DeviceUniqueIdentifier() {
    return DeviceId();
}

void GamePlayer::SetDeviceUniqueIdentifier(std::string id) {
    DeviceId() = std::move(id);
}

// The main player's name is read from the profile at call time, so a rename shows at once; to_json
// writes the stored name instead.
std::string GamePlayer::Name() const {
    return IsMainPlayer() ? PlayerDataSections::Instance().GetProfileData().GetPlayerName() : name;
}

bool GamePlayer::IsMainPlayer() const {
    return playerId == DeviceUniqueIdentifier();
}

void to_json(nlohmann::ordered_json& j, const GamePlayer& player) {
    j = nlohmann::ordered_json{
        {"name", player.name}, {"playerId", player.playerId}, {"gamePackageId", player.gamePackageId}};
}

} // namespace game
