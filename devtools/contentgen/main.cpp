// Writes the placeholder art and sounds into the build's resources folder:
//   ostrebay_contentgen <resources folder> <bold font file> [--importer SETTINGS.json]
// or the hero skin that is published as a download, into a folder of its own to be bundled:
//   ostrebay_contentgen --downloadable-hero <folder> [--importer SETTINGS.json]
// See README.md beside this file for the list of files.

#include "CharacterArt.h"
#include "FoodArt.h"
#include "GunArt.h"
#include "HudArt.h"
#include "LetterArt.h"
#include "NoteArt.h"
#include "SoundEffects.h"
#include "StageArt.h"
#include "TextArt.h"
#include "UiIcons.h"
#include "VoiceBank.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

namespace {
// The import settings named after --importer, else those of a new settings asset.
std::optional<contentgen::AnimatorImporter> ImporterOf(int argc, char** argv) {
    // The loop stops one short of the end because argv[i + 1] is read as the file name; a trailing
    // --importer with no name is passed over and the defaults are used.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--importer") {
            std::string error;
            auto importer = contentgen::AnimatorImporter::Load(argv[i + 1], &error);
            if (!importer)
                std::fprintf(stderr, "contentgen: import settings %s: %s\n", argv[i + 1], error.c_str());
            return importer;
        }
    return contentgen::AnimatorImporter{};
}
} // namespace

// Exit codes: 2 for missing arguments or unusable import settings, 1 when something could not be
// created, opened or written, 0 when the run succeeded.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr,
                     "usage: %s <resources folder> <bold font file> [--importer FILE]\n"
                     "       %s --downloadable-hero <folder> [--importer FILE]\n",
                     argv[0], argv[0]);
        return 2;
    }
    // Loaded before anything is created, so bad settings end the run with the resources folder
    // untouched.
    const auto importer = ImporterOf(argc, argv);
    if (!importer) return 2;
    // Has to be tested before argv[1] is taken as the resources folder. This mode needs no font
    // and returns without making the folder tree below.
    if (std::string(argv[1]) == "--downloadable-hero") {
        if (!contentgen::WriteDownloadableHero(argv[2], *importer)) {
            std::fprintf(stderr, "contentgen: the downloadable hero could not be written under %s\n",
                         argv[2]);
            return 1;
        }
        return 0;
    }
    const std::filesystem::path root(argv[1]);
    const std::string sprites = (root / "sprites").string();
    std::error_code ec;
    // The folders are made up front because the voice writers open their files directly and create
    // no folders. An existing folder is no error, so the tool can be run again over an earlier
    // result; `ec` is what tells a real failure.
    for (const char* sub :
         {"sprites/notes", "sprites/notes/ice", "sprites/notes/ember", "sprites/notes/kites",
          "sprites/digits", "sprites/judgements", "sprites/healthbar", "sprites/ui", "sprites/letters",
          "sprites/stages", "sprites/foods", "sprites/characters", "characters/controllers", "sounds",
          "voices", "voices/piano"}) {
        std::filesystem::create_directories(root / sub, ec);
        if (ec) {
            std::fprintf(stderr, "contentgen: cannot create %s: %s\n", (root / sub).string().c_str(),
                         ec.message().c_str());
            return 1;
        }
    }
    // Opened once for the writers that follow and closed after the last of them; a font that
    // cannot be opened stops the run before any art is written.
    if (!contentgen::OpenHudFont(argv[2], 96)) {
        std::fprintf(stderr, "contentgen: cannot open font %s\n", argv[2]);
        return 1;
    }
    // Each writer runs even after an earlier one failed, since `&=` evaluates its right side
    // regardless. One run thus produces as much as it can, and the failure shows in the message
    // and exit code at the end.
    bool ok = contentgen::WriteNoteArt(sprites + "/notes");
    ok &= contentgen::WriteNoteSkins(sprites + "/notes");
    ok &= contentgen::WriteDigits(sprites + "/digits");
    ok &= contentgen::WriteJudgements(sprites + "/judgements");
    ok &= contentgen::WriteLetters(sprites + "/letters");
    ok &= contentgen::WriteHealthBar(sprites + "/healthbar");
    ok &= contentgen::WriteUi(sprites + "/ui");
    // Shares the sprites/ui folder with WriteUi, so file names must stay distinct between the two.
    ok &= contentgen::WriteUiIcons(sprites + "/ui");
    ok &= contentgen::WriteStageArt(sprites + "/stages");
    ok &= contentgen::WriteFoodArt(sprites + "/foods");
    ok &= contentgen::WriteCharacters(sprites + "/characters", (root / "characters/controllers").string(),
                                      *importer);
    ok &= contentgen::WriteSoundEffects((root / "sounds").string());
    ok &= contentgen::WriteVoiceBank((root / "voices").string(), "hero_voice");
    // The four numbers are the lanes' root keys in lane order, so lane 0 sings key 60 and lane 3
    // key 65.
    ok &= contentgen::WriteLaneVoices((root / "voices").string(), "sun_voice", {60, 62, 64, 65});
    ok &= contentgen::WriteInstrument((root / "voices").string());
    ok &= contentgen::WritePianoSet((root / "voices/piano").string());
    ok &= contentgen::WriteGuns(sprites, (root / "sounds").string());
    contentgen::CloseHudFont();
    if (!ok) {
        std::fprintf(stderr, "contentgen: some files could not be written under %s\n", root.string().c_str());
        return 1;
    }
    return 0;
}
