#pragma once
// The object that activity listeners evaluate. Each record kind makes its own kind of info.

namespace game {

/// Marker base of the info objects that activity records hand to their listeners.
class IActivityInfo {
public:
    virtual ~IActivityInfo() = default;
};

} // namespace game
