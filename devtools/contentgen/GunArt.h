#pragma once
// The shooting mode's guns: for each gun of the guns configuration a body (a pistol seen from
// behind and above, its muzzle at the top), a sight ring, a muzzle-flash particle and a shot
// sound.

#include <string>

namespace contentgen {

/// Writes sprites/guns/<id>/{body,sight,flash}.png under `sprites` and sounds/guns/<id>.wav under
/// `sounds` for every gun; false when a file cannot be written.
bool WriteGuns(const std::string& sprites, const std::string& sounds);

} // namespace contentgen
