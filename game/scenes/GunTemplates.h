#pragma once
// The code-built gun resources "Prefabs/Guns/<id>", one for every gun of the packaged guns list:
// the gun's sight, its body (the model), the muzzle particles and the shot sound, drawn from the
// gun's art under "sprites/guns/<id>/" and "sounds/guns/<id>".

namespace game {

/// Registers the gun resources.
void RegisterGunTemplates();

} // namespace game
