#pragma once
// An achievement action event: a named happening that action achievements count.

#include <string>

namespace game {

/// One achievement action event.
struct ActionEvent {
    /// The event's name.
    std::string name;
};

} // namespace game
