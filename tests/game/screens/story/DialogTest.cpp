/*
 * Plays story dialogues in a small box built by MakeBox and checks typing, taps, endings,
 * languages and the side the box points to. LoadText takes the dialogue itself and Load a path;
 * both show the first line at once and take a callback for the end. From there a tap, or the timer
 * when autoRun is set, finishes or advances a line, and the callback runs once. Frames are 1/60 s
 * and text types at 20 characters a second, which gives the frame counts used here.
 */
#include "game/screens/story/Dialog.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/core/config/GameConfig.h"
#include "game/core/settings/SettingController.h"
#include "game/screens/story/CharacterDialog.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

class DialogTest : public testsupport::EngineTest {
protected:
    game::Dialog* MakeBox() {
        engine::GameObject* root = engine::GameObject::Create("Box");
        root->AddComponent<engine::ui::Canvas>();
        auto* dialog = root->AddComponent<game::Dialog>();
        dialog->dialogText =
            engine::GameObject::Create("Line", root->transform())->AddComponent<engine::ui::Text>();
        // The two objects carry the names that the scripts below use as portraits.
        dialog->myPlayer = engine::GameObject::Create("hero", root->transform());
        dialog->opPlayer = engine::GameObject::Create("rival", root->transform());
        return dialog;
    }
    // The speakers alternate, so each new line also changes the portrait.
    static constexpr const char* THREE_LINES = R"({"dialogue":[
        {"portrait":"rival","text":"One"},{"portrait":"hero","text":"Two"},{"portrait":"rival","text":"Three"}]})";
};

TEST_F(DialogTest, TapsStepThroughTheLinesAndTheLastOneClosesOnce) {
    game::Dialog* dialog = MakeBox();
    int ended = 0;
    dialog->LoadText(THREE_LINES, [&] { ++ended; });
    EXPECT_TRUE(dialog->isPortraitChanged) << "the first line opens the box";
    EXPECT_TRUE(dialog->opPlayer->activeSelf());
    EXPECT_FALSE(dialog->myPlayer->activeSelf());
    // "One" needs 3/20 s, or 9 frames, so 30 are plenty to finish typing it.
    Frames(30);
    ASSERT_FALSE(dialog->IsTyping());
    dialog->OnMouseUp();
    EXPECT_EQ(dialog->currentText, "Two");
    EXPECT_TRUE(dialog->myPlayer->activeSelf());

    // A tap while typing completes the line; the next one advances.
    EXPECT_TRUE(dialog->IsTyping());
    dialog->OnMouseUp();
    EXPECT_FALSE(dialog->IsTyping());
    // The value -1 lifts the limit on visible characters, so the whole line is shown.
    EXPECT_EQ(dialog->dialogText->maxVisibleCharacters, -1);
    EXPECT_EQ(dialog->currentText, "Two");
    dialog->OnMouseUp();
    EXPECT_EQ(dialog->currentText, "Three");

    // The last line closes on a tap even while typing, and only once.
    dialog->OnMouseUp();
    dialog->OnMouseUp();
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
}

TEST_F(DialogTest, TwentyCharactersTypeInOneSecond) {
    game::Dialog* dialog = MakeBox();
    // The line has 20 visible characters. The tags add 23 more that must not count, or typing
    // would take over two seconds.
    dialog->LoadText(
        R"({"dialogue":[{"portrait":"hero","text":"<color=#FF0000>abcdefghij</color>klmnopqrst"}]})", {});
    Frames(57); // 0.95 s at 1/60 s per frame
    EXPECT_TRUE(dialog->IsTyping());
    // After 0.95 s about 19 characters are out; the check leaves one for rounding. Four more
    // frames make 61, just past the full second.
    EXPECT_GE(dialog->dialogText->maxVisibleCharacters, 18);
    Frames(4);
    EXPECT_FALSE(dialog->IsTyping());
}

TEST_F(DialogTest, AFileWithoutLinesOrMissingEndsAtOnceAndCallsBackOnce) {
    // One text is valid JSON without a dialogue list, the other is empty. Both must still reach
    // the callback, or the story would wait for it for good.
    for (const char* text : {R"({"other":1})", ""}) {
        game::Dialog* dialog = MakeBox();
        int ended = 0;
        dialog->LoadText(text, [&] { ++ended; });
        Frames(2);
        EXPECT_EQ(ended, 1) << '"' << text << '"';
        EXPECT_TRUE(dialog->IsEnded());
    }
    game::Dialog* missing = MakeBox();
    int ended = 0;
    missing->Load("maps/no-such-dialogue", [&] { ++ended; });
    // The box has already ended by itself, so this tap must not run the callback again.
    missing->OnMouseUp();
    EXPECT_EQ(ended, 1);
}

TEST_F(DialogTest, AutoRunAdvancesASecondAfterTheTyping) {
    game::Dialog* dialog = MakeBox();
    dialog->autoRun = true;
    int ended = 0;
    // Dialogues may also be plain text, with the speaker between colons before each line.
    dialog->LoadText(":rival:Hi\n:hero:Ok\n", [&] { ++ended; });
    // "Hi" types in 6 frames and then waits 60, so it changes at about frame 66. The checks fall
    // on either side, at 61 and 71. "Ok" ends near frame 132, well before the last check at 147.
    Frames(6 + 55);
    EXPECT_EQ(dialog->currentText, "Hi");
    Frames(10);
    EXPECT_EQ(dialog->currentText, "Ok");
    Frames(6 + 70);
    EXPECT_EQ(ended, 1);
}

} // namespace

// The first week's dialogues ship in every language the game offers; a language without its own
// file (the second week's dialogues) reads the English one.
TEST_F(DialogTest, TheFirstWeeksDialoguesFollowTheLanguageAndOthersFallBackToEnglish) {
    const std::string englishFirst = "Hey, newcomer! They say you can keep a beat.";
    const std::string englishEnd = "Not bad at all for a first song.";
    const int languages = static_cast<int>(game::GameConfig::LANGUAGE_CODES.size());
    ASSERT_EQ(languages, 11);
    std::set<std::string> firstLines;
    for (int language = 0; language < languages; ++language) {
        const std::string& code = game::GameConfig::LANGUAGE_CODES[static_cast<std::size_t>(language)];
        SCOPED_TRACE(code);
        // The language is chosen before loading, because Load uses it to pick the file.
        game::SettingController::CurrentLanguage(language);
        struct Case {
            const char* path;
            // A reference is enough, since both English lines outlive the loop.
            const std::string& english;
            int lines;
        };
        for (const Case& c : {Case{"maps/tutorialDialogue", englishFirst, 3},
                              Case{"maps/tutorialDialogueEnd", englishEnd, 2}}) {
            game::Dialog* dialog = MakeBox();
            int ended = 0;
            dialog->Load(c.path, [&] { ++ended; });
            ASSERT_FALSE(dialog->currentText.empty()) << c.path;
            // The text must equal the English line for "en" and differ for every other code, so a
            // silent fallback to English would fail here.
            EXPECT_EQ(dialog->currentText == c.english, code == "en")
                << c.path << ": " << dialog->currentText;
            // Only the opening dialogue has three lines. Its first lines go into a set, whose size
            // at the end shows that no two languages share one.
            if (c.lines == 3) firstLines.insert(dialog->currentText);
            // Two taps a line (finish the typing, go on); one on the last closes: exactly its lines.
            for (int tap = 0; tap < 2 * (c.lines - 1); ++tap) dialog->OnMouseUp();
            EXPECT_EQ(ended, 0) << c.path;
            dialog->OnMouseUp();
            EXPECT_EQ(ended, 1) << c.path;
        }
        game::Dialog* other = MakeBox();
        // This dialogue must show its first line in each language, through the English file where
        // there is no own one.
        other->Load("maps/lantern-walkDialogue", [] {});
        EXPECT_FALSE(other->currentText.empty());
        EXPECT_EQ(other->lineIndex, 0);
    }
    EXPECT_EQ(firstLines.size(), 11u) << "each language has its own text";
    // The loop leaves the last language selected, so the shared setting is put back.
    game::SettingController::CurrentLanguage(1);
}
namespace {

TEST_F(DialogTest, TheBoxTurnsToTheSideTheSpeakersDialoguePositionNames) {
    game::Dialog* dialog = MakeBox();
    engine::GameObject* frame = engine::GameObject::Create("Frame", dialog->transform());
    dialog->boxFrame = frame;
    // Both stand right of the centre; the named positions decide, an unknown name does not.
    dialog->opPlayer->transform()->SetPosition({5, 0, 0});
    dialog->myPlayer->transform()->SetPosition({5, 0, 0});
    dialog->opPlayer->AddComponent<game::CharacterDialog>()->dialogue_pos = game::CharacterDialog::LEFT;
    auto* hero = dialog->myPlayer->AddComponent<game::CharacterDialog>();
    hero->dialogue_pos = "somewhere";
    dialog->LoadText(THREE_LINES, {});
    // A negative x scale mirrors the frame to the left, although the rival stands at x = 5.
    EXPECT_FLOAT_EQ(frame->transform()->localScale().x, -1.0f) << "the rival's box is on the left";
    Frames(30);
    // The 30 frames have finished the first line, so a single tap moves on to the hero.
    dialog->OnMouseUp();
    EXPECT_FLOAT_EQ(frame->transform()->localScale().x, 1.0f) << "the hero stands right";

    // Centred: the box keeps its side.
    game::Dialog* other = MakeBox();
    other->boxFrame = engine::GameObject::Create("Frame", other->transform());
    // The frame starts mirrored, so keeping its side means that -1 stays and is not reset to 1.
    other->boxFrame->transform()->SetLocalScale({-1, 1, 1});
    other->opPlayer->AddComponent<game::CharacterDialog>()->dialogue_pos = game::CharacterDialog::CENTER;
    other->opPlayer->transform()->SetPosition({-9, 0, 0});
    other->LoadText(THREE_LINES, {});
    EXPECT_FLOAT_EQ(other->boxFrame->transform()->localScale().x, -1.0f);
}

} // namespace
