#pragma once
// What feeds the tile-hop HUD during play: the score, the share of the song played, and a star for
// each third of the song the ball has come through (the third when the song is over). A star earned is
// kept on the song's record at once, so the song list shows it even after a later fall ends the
// run; a song without a record lights its stars all the same.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/modes/tileshop/SongTilesHop.h"

#include <optional>

namespace game::TilesHop {

class GameUI;

/// The tile-hop HUD's feed.
class TilesHopStarProgress : public engine::Component {
public:
    ENGINE_COMPONENT(TilesHopStarProgress)

    engine::Ref<GameUI> gameUI;

    /// Stars for a share of the song played: one per whole third.
    static int StarsFor(float fraction);

    void Start() override;
    void Update() override;

    /// Stars lit so far in this run.
    int StarsShown() const { return shownStars_; }

private:
    /// Lights the stars up to `stars` (reached at `share` of the song) and keeps them.
    void Light(int stars, float share);

    std::optional<SongTilesHop> record_;
    int shownStars_ = 0;
    int shownScore_ = -1;
    bool playing_ = false;
    bool wasPlaying_ = false;
};

} // namespace game::TilesHop
