#pragma once
// Who is playing on this device, as the leaderboards know it: the display name, the device's
// identifier and the game's package id. The main player's name is read from the profile at every
// call, so a rename shows at once.

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace game {

/// A player identity.
class GamePlayer {
public:
    /// The player of this device: the stored name, this device's id and the game's package id.
    GamePlayer();
    /// Any player, as a leaderboard answer names it.
    GamePlayer(std::string name, std::string playerId, std::string gamePackageId);

    /// The current identity (made on first use).
    static GamePlayer& CurrentPlayer();
    /// Replaces the current identity.
    static void SetCurrentPlayer(GamePlayer player);

    /// This device's identifier: made once per install and kept in the data folder.
    static const std::string& DeviceUniqueIdentifier();

    /// For the main player the stored player name now; for anyone else `name`.
    std::string Name() const;
    /// Sets `name`.
    void SetName(std::string value) { name = std::move(value); }
    /// The player's device identifier.
    const std::string& PlayerId() const { return playerId; }
    /// The player's id is not empty and is this device's.
    bool IsMainPlayer() const;

    /// Display name as read at construction or set later.
    std::string name;
    /// The player's device identifier.
    std::string playerId;
    /// The application's package identifier.
    std::string gamePackageId;
};

/// JSON form: "name", "playerId", "gamePackageId".
void to_json(nlohmann::ordered_json& j, const GamePlayer& player);

} // namespace game
