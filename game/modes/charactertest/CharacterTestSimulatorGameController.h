#pragma once
// The character-test game: the player taps anywhere and the test character sings the next note of
// its part. The song waits for the player: an untouched note stops the clock just before the line
// and the next tap starts it again; a tap before a note is due jumps the song to that note. Hits
// heal nothing, passed notes cost nothing and no tap is ever wrong. The stage is the scene's own;
// the character under test takes the place of its hero.
//
// Index: start-up and loading - touches - singing - misses, pause and coins - leaving.

#include "game/gameplay/GameController.h"
#include "game/presentation/characters/CharacterConfig.h"

#include <vector>

namespace game {

class Character;

/// The game controller of the character-test mode.
class CharacterTestSimulatorGameController : public GameController {
public:
    /// A scene's controller is built by its scene, never copied.
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    /// Where the packaged test characters live (followed by the character's id).
    static constexpr const char* CHARACTER_PATH = "chars_test_sim/";

    /// The character under test (set when the scene starts).
    CharacterData currentCharacter;
    /// The stage character whose voice sings the touched notes; none without a voice.
    engine::Ref<Character> character;
    /// Distance from the line at which an untouched note stops the song (negative: before it).
    float pauseLineOffset = -0.2f;

    // --- Overrides ---
    void Start() override;
    engine::Routine LoadGameCor(Song song) override;
    float GetTimingOffset() const override { return 0.0f; }
    void HandleTouch() override;
    void TouchBox(BoxBase& box, bool flag, engine::Vec3 containerPoint, engine::Vec2 worldPoint) override;
    void OnTouchedBox(BoxBase* box) override;
    void HandleTouchSuccessNote(BoxBase& box) override;
    void MissNote(int lane, int damage, const std::string& tag) override;
    void PauseGame() override;
    void FocusCharacter(Singer* character) override;
    void AddTick(MapData& stage) override;
    int ComputeCoinBonus(GameResultType result) override;
    void NextLevel() override;
    void GoToHome() override;
    /// The base's scene end, then the note player's waits, fades and sounds stop.
    void OnDestroy() override;

    // --- Own operations ---
    /// The player's boxes a touch may take, nearest the line first; the touch position plays no
    /// part. `holdMode` keeps the long pools only, `touchedOnly` the boxes already touched.
    std::vector<BoxBase*> FindTouchableBoxes(bool holdMode, bool touchedOnly, int touchIndex) const;
    /// Stops the song when an untouched player note has reached the pause line.
    void PauseAtUntouchedNotes();
    /// The "CharacterConfig" entry at the level controller's character index (empty when none).
    static CharacterData GetCurrentCharacterData();

private:
    /// The character's voice sings the notes, which fall in the lanes of their pitches.
    void UseSoundFontCharacter(Character& singer);
    /// The character's lane voices (none: the player's instrument) and its lane roots for the song.
    void LoadCharacterVoices(const Song& song);
    /// Jumps the song forward to the box's note when it is not due yet.
    void JumpToBox(const BoxBase& box);
    engine::Routine LeaveGameCor();
};

} // namespace game
