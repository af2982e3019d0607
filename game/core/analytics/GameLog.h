#pragma once
// The log facade components hand their debug notes to. It writes nothing, on purpose: call sites
// keep their messages for readers of the code, and shipping builds stay quiet. Messages that must
// be seen go to the engine log (ENGINE_LOG_*) instead.

namespace game {

/// Debug-message facade whose operations have no effect.
class GameLog {
public:
    /// Takes a progress note of any type and does nothing with it.
    template <typename Message>
    static void Log(const Message&) {}
    /// Takes a note about a recovered problem, of any type, and does nothing with it.
    template <typename Message>
    static void LogError(const Message&) {}
};

} // namespace game
