#pragma once
// One entry of the text mini game's pool: the texts of one length of time, and how often the
// entry is drawn.

#include "engine/res/Fields.h"

#include <string>
#include <vector>

namespace game {

/// A weighted group of texts sharing a time limit.
struct TextGameTextList {
    /// Seconds allowed for a text of this entry; also the entry's level for the draw's filter.
    float time = 0;
    /// The entry's weight in the draw.
    float percent = 0;
    /// The texts; an entry without any is never drawn.
    std::vector<std::string> listText;

    static void describe(engine::res::Fields<TextGameTextList>& f) {
        f.Field("time", &TextGameTextList::time)
            .Field("percent", &TextGameTextList::percent)
            .Field("listText", &TextGameTextList::listText);
    }
};

} // namespace game
