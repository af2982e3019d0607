#pragma once
// Keeps one best score in the preference store ("bestScore"), loaded when the handler is created.

#include "game/core/objects/Singleton.h"

namespace game {

/// Run-long holder of the stored best score.
class SavingHandler : public Singleton<SavingHandler> {
public:
    ENGINE_COMPONENT(SavingHandler)

    /// The best score last loaded or set.
    int bestScore = 0;

    /// Reads "bestScore" (0 when never stored).
    void LoadData();
    /// Writes bestScore under "bestScore" (committed at the end of the frame).
    void SaveData();

protected:
    /// Loads the stored score into the new instance.
    void OnInstanceCreated() override;
};

} // namespace game
