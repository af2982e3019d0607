/*
 * Each frame, the running stage's singers get a sprite child if they have none yet, entries whose
 * singer or renderer is gone are dropped, and the rest are matched to their singer's current pose.
 * The singer's pose name selects the atlas frame, and its pose time tells a repeated request from
 * an old one.
 */
#include "game/presentation/StageCharacterArt.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/songs/MapData.h"

#include <algorithm>
#include <array>

namespace game {

namespace {
constexpr std::array<const char*, 4> LANE_FRAMES = {"left", "down", "up", "right"};

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}
} // namespace

std::string StageCharacterArt::FrameFor(const std::string& pose) {
    auto laneOf = [&pose](std::size_t digitsAt) {
        int value = 0;
        for (std::size_t i = digitsAt; i < pose.size() && pose[i] >= '0' && pose[i] <= '9'; ++i)
            value = value * 10 + (pose[i] - '0');
        // Lanes wrap at four, so "Sing6" gives 6 % 4 = 2, "up". A name without digits counts as
        // lane 0, "left".
        return static_cast<std::size_t>(value % 4);
    };
    if (StartsWith(pose, "MissNote")) return "miss";
    // The longer prefixes come before plain "Sing", which would match them too and look for digits
    // at index 4.
    if (StartsWith(pose, "SingLongStart")) return LANE_FRAMES[laneOf(13)];
    if (StartsWith(pose, "SingLongEnd")) return "idle";
    if (StartsWith(pose, "Sing")) return LANE_FRAMES[laneOf(4)];
    return "idle";
}

void StageCharacterArt::Attach(Singer& character, std::string_view atlasPath) {
    for (const Drawn& d : drawn_)
        if (d.character.Get() == &character) return;
    engine::GameObject* art = engine::GameObject::Create("pose art", character.transform());
    art->transform()->SetLocalScale({artScale, artScale, 1});
    auto* renderer = art->AddComponent<engine::gfx::SpriteRenderer>();
    renderer->sortingOrder = sortingOrder;
    Drawn d;
    d.character = &character;
    d.renderer = renderer;
    d.atlas = engine::gfx::SpriteAtlas::Load(std::string(atlasPath), {}, {0.5f, 0});
    renderer->sprite = d.atlas.Get("idle");
    drawn_.push_back(std::move(d));
}

void StageCharacterArt::LateUpdate() {
    if (MapData* stage = runningStage ? runningStage() : nullptr) {
        if (Singer* hero = stage->myPlayer.Get()) Attach(*hero, "sprites/characters/hero.xml");
        if (Singer* rival = stage->opPlayer.Get()) Attach(*rival, "sprites/characters/opponent.xml");
        if (Singer* partner = stage->partnerPlayer.Get()) Attach(*partner, "sprites/characters/partner.xml");
    }
    // The loop below dereferences both references unchecked, so dead entries must go first.
    std::erase_if(drawn_, [](const Drawn& d) { return !d.character || !d.renderer; });
    const double now = engine::Time::time();
    for (Drawn& d : drawn_) {
        const Singer& c = *d.character;
        const std::string frame = FrameFor(c.currentPose);
        const bool fresh = c.currentPoseTime != d.seenPoseTime;
        d.seenPoseTime = c.currentPoseTime;
        if (frame != "idle") {
            // A pose asked for at 10.0 s holds until 10.35 s with the default; an idle at 10.2 s
            // leaves its frame up.
            if (fresh) d.actionUntil = now + poseHoldTime;
            d.renderer->sprite = d.atlas.Get(frame);
        } else if (now >= d.actionUntil) {
            d.renderer->sprite = d.atlas.Get("idle");
        }
    }
}

} // namespace game
