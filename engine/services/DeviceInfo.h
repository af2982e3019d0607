#pragma once
// What the game may know about the device it runs on. The unique identifier stands for the
// phone's per-install id: it is made once, the first time it is asked for in a data folder, and
// kept there ("device_id"), so every later run of that install answers the same id. Main thread
// only.

#include <string>
#include <string_view>

namespace engine::services {

/// The device of this run.
class DeviceInfo {
public:
    DeviceInfo() = delete;

    /// File in the data folder that keeps the identifier.
    static constexpr std::string_view DEVICE_ID_FILE_NAME = "device_id";

    /// This install's identifier: 32 lower-case hexadecimal digits, never empty. Read from the
    /// data folder, or made from the system's random source and kept there on first use. When
    /// the folder cannot keep it (logged), the new id lasts for this run only.
    static const std::string& UniqueIdentifier();
    /// True for a text in the identifier's form.
    static bool IsValidIdentifier(std::string_view id);
};

} // namespace engine::services
