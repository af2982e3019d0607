#pragma once
// The settings of the character import step, read from a JSON asset (a field left out keeps the
// value a new asset gets). The generator applies the ones that mean something for characters
// drawn here: which frame names are sing poses, renamed frames, the idle state and frame, whether
// the other animations are kept, trimmed clip ends, and whether files already there are written
// again. The template fields and the note, game-over and tap-area switches belong to an import
// of ready-made art and are only carried.

#include <optional>
#include <string>
#include <vector>

namespace contentgen {

/// A name rule: names containing `key` and not `notKey` (when set) become `mappingKey`.
struct MappingKey {
    std::string key, notKey, mappingKey;
    /// True when `name` contains `key` and does not contain a non-empty `notKey` (any case).
    bool Matches(const std::string& name) const;
};

/// How the import step turns art into a character.
struct AnimatorImporter {
    std::string gameOverTemplate, noteTemplate, noteLongTemplate, tapAreaTemplate, splashSkinTemplate;
    std::vector<std::string> characterKeywords{"left", "right", "up", "down"};
    std::vector<MappingKey> mappingKeys;
    std::vector<MappingKey> animatorToCharacterJsonMapping;
    std::string idleStateName = "Idle";
    std::optional<MappingKey> idleXmlFilter;
    bool isKeepOtherAnim = true;
    bool isStripAnim = false;
    int stripAnimStartOffset = 0;
    int stripAnimEndOffset = 0;
    bool isForceImport = true;
    bool isForceGameOver = false;
    bool isUseJsonCutAnim = true;
    int animationType = 0;
    bool isForceNoteLong = false;
    bool isForceTapArea = false;
    bool isUseImage = false;

    /// Reads the asset's text; none (with `error` set) when it is not a JSON object or a field
    /// has the wrong type.
    static std::optional<AnimatorImporter> FromJson(const std::string& text, std::string* error = nullptr);
    /// Reads the asset at `path`; none (with `error` set) when it cannot be read.
    static std::optional<AnimatorImporter> Load(const std::string& path, std::string* error = nullptr);

    /// The name a frame is imported under: the first matching `mappingKeys` rule's, else its own.
    std::string FrameName(const std::string& frame) const;
    /// The frame that sings lane `direction` ("left", "down", "up", "right"): the first frame of
    /// `frames` whose name holds a keyword naming that direction; empty when no keyword names it.
    std::string SingFrame(const std::vector<std::string>& frames, const std::string& direction) const;
    /// The idle frame: the first of `frames` that `idleXmlFilter` matches, else "idle".
    std::string IdleFrame(const std::vector<std::string>& frames) const;
    /// A clip's length after the trim at both ends (frames of 1/24 s), never below one frame.
    float ClipLength(float length) const;
    /// The character-template field a state is written to, by `animatorToCharacterJsonMapping`
    /// (empty for none).
    std::string CharacterJsonField(const std::string& state) const;
};

/// The animator controller of a character whose atlas holds `frames`, in the engine's JSON
/// form: a state per pose, a trigger per lane for sing, hold start, hold end and miss, and the
/// beat's dance states, as `importer` says.
std::string CharacterControllerJson(const std::string& atlas, const std::vector<std::string>& frames,
                                    const AnimatorImporter& importer);

} // namespace contentgen
