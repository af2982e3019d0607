#pragma once
// The coin price of a character cell, from the remote configuration: every N-th cell ("NCBCMUBC")
// after the first costs "NCUCHARD" plus "NCIFECNU" per step, capped by "MAXCNTUC" (none at 0 or
// below). A step of 0 or below, the coin system switched off, an event-only character and the
// first cell have no price; no price comes out negative.

namespace game {

/// The price of cell `index`; 0 for none.
int CharacterCoinPrice(int index, bool canUnlockByAds);

} // namespace game
