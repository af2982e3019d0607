/*
 * Holds the identity of the current player and tells whether a given identity belongs to this
 * device. The current one is built on first use from the profile, the device identifier and the
 * package id, unless SetCurrentPlayer supplied one before. Name depends on IsMainPlayer to choose
 * between the live profile name and the stored copy.
 */
#include "game/core/services/GamePlayer.h"

#include "engine/services/DeviceInfo.h"
#include "game/core/config/GameConfig.h"
#include "game/core/stores/PlayerDataSections.h"
#include "game/core/stores/PlayerProfileStore.h"

#include <nlohmann/json.hpp>
#include <optional>

namespace game {
namespace {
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

// Once a player exists it is assigned in place, so references from CurrentPlayer stay valid and
// show the new identity.
void GamePlayer::SetCurrentPlayer(GamePlayer player) {
    Current() = std::move(player);
}

const std::string& GamePlayer::DeviceUniqueIdentifier() {
    return engine::services::DeviceInfo::UniqueIdentifier();
}

std::string GamePlayer::Name() const {
    return IsMainPlayer() ? PlayerDataSections::Instance().GetProfileData().GetPlayerName() : name;
}

bool GamePlayer::IsMainPlayer() const {
    // A record without an id (a leaderboard row the server sent without one) is nobody's.
    return !playerId.empty() && playerId == DeviceUniqueIdentifier();
}

// Writes the stored name member, not the result of Name().
void to_json(nlohmann::ordered_json& j, const GamePlayer& player) {
    j = nlohmann::ordered_json{
        {"name", player.name}, {"playerId", player.playerId}, {"gamePackageId", player.gamePackageId}};
}

} // namespace game
