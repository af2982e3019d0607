#pragma once
// Clearing downloaded content from the settings screen: the cached song catalogues, every skin
// selection's downloaded files, the catalogue cache dates (so both catalogues count as expired)
// and the cloud banner images; a toast says when done.

namespace game {

/// Clears the downloaded content, in the order above.
void ClearCachedData();

} // namespace game
