#pragma once
// Controllers from data files. The format (every member optional unless noted):
//
//   {
//     "name": "hero",
//     "parameters": [ { "name": "hit", "type": "trigger" },            // name and type required;
//                     { "name": "run", "type": "bool", "default": true }, // types: trigger, bool,
//                     { "name": "IdleSpeed", "type": "float", "default": 1 } ], // float, int
//     "clips": [ {
//         "name": "idle",                   // required, unique
//         "length": 1.0,                    // seconds; absent: the time of the last key or event
//         "loop": true,
//         "tracks": [ { "path": "body",     // "" or absent: the animator's own object
//                       "property": "localPosition", // localPosition, localScale, localRotation,
//                                                    // active, sprite, color, alpha
//                       "keys": [ { "time": 0, "value": [0, 0, 0] },   // vectors: [x, y(, z)]
//                                 { "time": 0.5, "value": [0, 0.1] } ] } ],
//                     // localRotation and alpha: a number; active: true/false; sprite: a sprite key
//                     // (see SpriteKeys.h); color: [r, g, b(, a)] in 0..1
//         "events": [ { "time": 0.5, "function": "Step", "string": "left" } ] // or "float", "int"
//     } ],
//     "states": [ { "name": "idle", "clip": "idle", "speed": 1, "loop": true } ], // loop: the clip's
//     "defaultState": "idle",                                                     // when absent
//     "transitions": [ { "from": "idle", "to": "hit",      // or "anyState": true instead of "from"
//                        "conditions": [ { "parameter": "hit", "mode": "if" } ],
//                        // modes: if, ifNot, greater, less, equals, notEqual (with "threshold")
//                        "exitTime": 1,                     // present: the transition has one
//                        "canTransitionToSelf": true } ]
//   }
//
// Reading never fails as a whole: a part that is malformed is logged and left out, a value of the
// wrong kind takes its default, and text that is not a JSON object gives an empty controller.

#include "engine/anim/AnimatorController.h"
#include "engine/anim/SpriteKeys.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace engine::anim {

/// A controller from JSON text. Sprite keys go through `resolveSprite`, or through
/// MakeResourceSpriteResolver() when none is given. Never null.
std::shared_ptr<AnimatorController> ParseAnimatorController(std::string_view jsonText,
                                                            const SpriteResolver& resolveSprite = {});
/// A controller from a JSON file; an empty one (logged) when the file cannot be read.
std::shared_ptr<AnimatorController> LoadAnimatorController(const std::filesystem::path& path,
                                                           const SpriteResolver& resolveSprite = {});

} // namespace engine::anim
