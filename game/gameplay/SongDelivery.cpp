#include "game/gameplay/SongDelivery.h"

namespace game {
namespace {
SongDelivery builtInOnly;
SongDelivery* current = nullptr;
} // namespace

engine::Routine SongDelivery::CheckAndDownloadMap(const Song&, bool, bool) {
    co_return;
}

bool SongDelivery::IsLoaded(const Song& song) const {
    return song.isIncludeInBuild;
}

SongDelivery& SongDelivery::Current() {
    return current ? *current : builtInOnly;
}

void SongDelivery::Set(SongDelivery* delivery) {
    current = delivery;
}

} // namespace game
