/*
 * Holds compile-time constants and no behaviour: named messages first, then two arrays for going
 * through whole sets of texts. MESSAGES copies the pairs, so a new one has to be declared above
 * it, added to its list and counted in its size. A size that is too small fails to compile, while
 * one that is too large leaves empty entries at the end. Placeholder numbers in the formats are
 * argument positions, so a format that starts at {3} still needs the arguments before it.
 */
#pragma once
// The interface texts the translation data must cover: the message ids with their English
// defaults, which screens hand to the translator as a pair (the lookup goes by the English text;
// the id travels along), and the English texts of labels and formats translated by content.

#include <array>
#include <string_view>

namespace game {

/// One message: its id and English default.
struct InterfaceText {
    // The numbers run from text_3000 without a gap, so the index in MESSAGES is the number less
    // 3000: text_3010 sits at index 10. Inserting or removing a message in the middle breaks this.
    std::string_view id;
    // Doubles as the lookup key, so a change of wording, case, spacing or line breaks needs the
    // same change in the translation data. Both views point at string literals, which live as long
    // as the program; a view of a temporary string would dangle.
    std::string_view english;
};

/// The interface text table.
struct InterfaceTexts {
    // One word without a space; the High score inside the score formats of CONTENT_TEXTS belongs
    // to different keys.
    static constexpr InterfaceText HIGH_SCORE{"text_3000", "HighScore"};
    static constexpr InterfaceText NO_ADS{"text_3001",
                                          "No ads or network is not available, please try again later"};
    static constexpr InterfaceText AD_SKIPPED{"text_3002", "This ad is skipped"};
    static constexpr InterfaceText UNLOCKED{"text_3003", "Unlocked successfully"};
    static constexpr InterfaceText NOT_ENOUGH_COIN{"text_3004", "Not enough coin!"};
    static constexpr InterfaceText DOWNLOADED{"text_3005", "Downloaded successfully"};
    static constexpr InterfaceText DOWNLOAD_FAILED{"text_3006", "Download failed"};
    static constexpr InterfaceText SUCCESSFULLY{"text_3007", "Successfully"};
    static constexpr InterfaceText FAILED{"text_3008", "Failed"};
    // The suffix keeps the name clear of the ERROR macro that the Windows headers define.
    static constexpr InterfaceText ERROR_TEXT{"text_3009", "Error"};
    // {0} takes the number of coins on offer, and a translation has to keep it or the amount is
    // missing from the message. The spaces on both sides of the line break belong to the key.
    static constexpr InterfaceText GET_MORE_COINS_MESSAGE{
        "text_3010", "Get free {0} coins more by watch an ads. \n Thank you for support us."};
    static constexpr InterfaceText GET_MORE_COINS{"text_3011", "Get More Coins"};
    static constexpr InterfaceText YES{"text_3012", "Yes"};
    static constexpr InterfaceText NO{"text_3013", "No"};
    static constexpr InterfaceText OK{"text_3014", "OK"};
    static constexpr InterfaceText CONTACT_US{"text_3015", "Contact Us"};
    // The two literals are joined with nothing in between, so the space after request has to stay
    // at the end of the first. The double line break sets the contact line apart as its own
    // paragraph.
    static constexpr InterfaceText DOWNLOAD_SONG_FAIL{
        "text_3016",
        "Download song fail, Please turn on internet connection.\n\nContact us via discord to request "
        "song and feature!"};
    static constexpr InterfaceText GUN_SELECTED{"text_3017", "You are selected this gun"};
    static constexpr InterfaceText GUN_TRY{"text_3018", "Watch an ads to try this gun"};
    // {0} takes what has to be cleared in story mode. This is the plain variant; the unlock texts
    // after it stop their first line at unlock, then add a dashed line and a coloured note.
    static constexpr InterfaceText CLEAR_TO_UNLOCK_MODE{"text_3019",
                                                        "Clear {0} in STORY MODE to unlock this mode"};
    // The color tag is rich-text markup that turns the last line green. A translation has to carry
    // over both the opening and the closing tag, besides {0}.
    static constexpr InterfaceText CLEAR_TO_UNLOCK_MULTI_TARGET{
        "text_3020",
        "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>Hard mode with multi "
        "target, dare you to play.</color>"};
    // Split inside the coloured sentence: without the space that ends the first literal, the
    // joined text would read yourcharacter and no longer match its key.
    static constexpr InterfaceText CLEAR_TO_UNLOCK_CHARACTER_TEST{
        "text_3021", "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>Play test your "
                     "character</color>"};
    // Shares its first two lines with the other unlock notes, but the lookup takes the text as a
    // whole, so each needs a full translation of its own.
    static constexpr InterfaceText CLEAR_TO_UNLOCK_NOTE_UP{
        "text_3022",
        "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>Music note will move from "
        "bottom to top like original game.</color>"};
    static constexpr InterfaceText CLEAR_TO_UNLOCK_SHOOTING{
        "text_3023",
        "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>Hold and drag the Gun "
        "follow the rhythm (music)</color>"};
    static constexpr InterfaceText CLEAR_TO_UNLOCK_TILES_HOP{
        "text_3024", "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>Hop the ball "
                     "follow the music.</color>"};
    // Holds the highest id in use: a further message would take text_3026, go to the end of
    // MESSAGES and raise its size from 26 to 27.
    static constexpr InterfaceText CLEAR_TO_UNLOCK_DUEL{
        "text_3025",
        "Clear {0} in STORY MODE to unlock.\n----------------\n<color=#1AA200>2 Player vs offline in "
        "single screen.</color>"};

    /// Every message, in id order.
    static constexpr std::array<InterfaceText, 26> MESSAGES{HIGH_SCORE,
                                                            NO_ADS,
                                                            AD_SKIPPED,
                                                            UNLOCKED,
                                                            NOT_ENOUGH_COIN,
                                                            DOWNLOADED,
                                                            DOWNLOAD_FAILED,
                                                            SUCCESSFULLY,
                                                            FAILED,
                                                            ERROR_TEXT,
                                                            GET_MORE_COINS_MESSAGE,
                                                            GET_MORE_COINS,
                                                            YES,
                                                            NO,
                                                            OK,
                                                            CONTACT_US,
                                                            DOWNLOAD_SONG_FAIL,
                                                            GUN_SELECTED,
                                                            GUN_TRY,
                                                            CLEAR_TO_UNLOCK_MODE,
                                                            CLEAR_TO_UNLOCK_MULTI_TARGET,
                                                            CLEAR_TO_UNLOCK_CHARACTER_TEST,
                                                            CLEAR_TO_UNLOCK_NOTE_UP,
                                                            CLEAR_TO_UNLOCK_SHOOTING,
                                                            CLEAR_TO_UNLOCK_TILES_HOP,
                                                            CLEAR_TO_UNLOCK_DUEL};

    /// The labels, formats and condition texts translated by their content, in catalogue order
    /// (the score line's format appears twice, as the catalogue has it).
    static constexpr std::array<std::string_view, 54> CONTENT_TEXTS{
        "Login Day: {0}",
        "UNLOCK",
        "TRY_WEEK",
        "You are unlocked the custom music of song: {0}",
        "You are unlocked the background of song: {0}",
        "Video start in ",
        "Use default song!",
        "The music of song <color=#FF9800>{0}</color> will be used for any other songs!",
        "Loading Config",
        "Loading Song Data",
        "Downloading map",
        "Downloading data",
        "BOT PLAY\n{3} | {4} | Speed:x{5:0.#}",
        "{3} | {4} | Speed:x{5:0.#}{6}Score:{0} | Misses:{1} | Accuracy:{2}%",
        "{4} | Speed:x{5:0.#}\n Score:{0} | Misses:{1} | Accuracy:{2}%",
        "{4} | Speed:x{5:0.#}\n Score:{0} | Accuracy:{2}%",
        "\nScore:{0} - <color=#FBEF73>High score: {1}</color>",
        "\n<color=#43FFED>Sick:{0}</color> - <color=#44FF46>Good:{1}</color> - Bad:{2} - "
        "<color=#B3B3B3>Shit:{3}</color> - <color=#FF5F5F>Misses:{4}</color> - Accuracy:{5}%",
        "\n<color=#4BCEFF>Top {0}% player</color>",
        "\nDisk:{0} - <color=#FBEF73>Best : {1}</color>",
        "\nScore:{0} - <color=#FBEF73>High score: {1}</color>",
        "Accuracy",
        "Hit",
        "Cool",
        "Good",
        "Miss",
        "Bad",
        "Perfect",
        "Play in {0} mode",
        "Finish song in <color=#00FF00>{0}</color> mode",
        "Only press on {0} lanes",
        "No miss",
        "Playing from {0} to {1} on {2}",
        "Score",
        "Play {0} song",
        "{0} and unlock it in the Story Mode",
        "Get into {0}% of top players",
        "Play at {0} week",
        "This character is received from event only!",
        "This note theme is received from event only!",
        "This map is received from event only!",
        "This item is received from event only!",
        "VERY LOW",
        "LOW",
        "MEDIUM",
        "HIGH",
        "DAY",
        "FREE",
        "EVENT",
        "{0}% of top players",
        "DRAW",
        "WIN",
        "Not enough item!!!",
        "AUTO PLAY",
    };
};

} // namespace game
