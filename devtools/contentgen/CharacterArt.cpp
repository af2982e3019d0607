/*
 * Draws the game's character figures from tables of joint positions and writes each skin's atlas,
 * XML index, icons and animator controller. LookOf picks a skin's file name, colour and size,
 * PoseOf gives the joints, and DrawFigure turns both into a painted silhouette. WriteSkin repeats
 * that for each pose and builds the files, with IconOf cutting heads out of the same drawings. A
 * pose is known by its index throughout, so the order of POSES, the cases in PoseOf and the
 * indices passed to IconOf must change together. WriteDownloadableHero goes through the same steps
 * for one extra skin and adds its template.
 */
#include "CharacterArt.h"

#include "Palette.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace contentgen {

namespace {
constexpr int FRAME_W = 300;
constexpr int FRAME_H = 400;
// Frame names in atlas order; the index is the pose drawn (see PoseOf).
const char* const POSES[] = {"idle", "left", "down", "up", "right", "miss", "danceLeft", "danceRight"};

// What sets one skin apart from another. `file` is the base name shared by the skin's output
// files, `height` scales the whole figure, and `alternate` selects the other accessory in
// DrawFigure rather than just another colour.
struct Look {
    const char* file;
    Rgba body;
    float height; ///< 1 for the hero
    bool alternate = false;
};

Look LookOf(CharacterRole role, bool alternate = false) {
    switch (role) {
    case CharacterRole::HERO:
        return alternate ? Look{"hero_night", {0.20f, 0.28f, 0.62f, 1}, 1.0f, true}
                         : Look{"hero", {0.25f, 0.65f, 0.95f, 1}, 1.0f};
    case CharacterRole::OPPONENT:
        return alternate ? Look{"opponent_storm", {0.95f, 0.55f, 0.15f, 1}, 1.06f, true}
                         : Look{"opponent", {0.72f, 0.30f, 0.85f, 1}, 1.06f};
    case CharacterRole::PARTNER:
        return alternate ? Look{"partner_sun", {0.98f, 0.82f, 0.22f, 1}, 0.94f, true}
                         : Look{"partner", {0.95f, 0.45f, 0.65f, 1}, 0.94f};
    }
    // Reached only for a value outside the enum; the switch above returns for the three roles.
    return {"hero", WHITE, 1};
}

// A pose: where the joints go, in figure units (origin at the feet, y up, about 400 high).
struct Pose {
    // Index 0 is the side with negative x, which is the left of the image, since ToFrame does not
    // mirror x.
    Point hand[2], elbow[2]; ///< left then right
    Point knee[2], foot[2];
    float crouch = 0; ///< body lowered by this much
    float lean = 0;   ///< head and shoulders shifted sideways
    bool slumped = false;
};

// Starts from the resting pose and lets each case replace only what differs, so "up" keeps the
// resting legs and index 0 falls to the default unchanged. The joints are absolute figure
// coordinates: crouch and lean move the hips, shoulders, torso and head in DrawFigure, but not the
// hands, elbows, knees or feet given here.
Pose PoseOf(int index) {
    Pose p;
    p.elbow[0] = {-70, 205}, p.hand[0] = {-62, 145};
    p.elbow[1] = {70, 205}, p.hand[1] = {62, 145};
    p.knee[0] = {-26, 85}, p.foot[0] = {-34, 14};
    p.knee[1] = {26, 85}, p.foot[1] = {34, 14};
    switch (index) {
    case 1: // left: both arms out to the left
        p.lean = -14;
        p.elbow[0] = {-110, 262}, p.hand[0] = {-148, 262};
        p.elbow[1] = {0, 240}, p.hand[1] = {-50, 250};
        p.knee[0] = {-50, 80}, p.foot[0] = {-80, 14};
        break;
    case 2: // down: crouched, arms pointing down and out
        p.crouch = 34;
        p.elbow[0] = {-88, 170}, p.hand[0] = {-118, 110};
        p.elbow[1] = {88, 170}, p.hand[1] = {118, 110};
        p.knee[0] = {-60, 70}, p.foot[0] = {-46, 14};
        p.knee[1] = {60, 70}, p.foot[1] = {46, 14};
        break;
    case 3: // up: arms raised
        p.elbow[0] = {-72, 330}, p.hand[0] = {-82, 384};
        p.elbow[1] = {72, 330}, p.hand[1] = {82, 384};
        break;
    case 4: // right: the mirror of left
        p.lean = 14;
        p.elbow[1] = {110, 262}, p.hand[1] = {148, 262};
        p.elbow[0] = {0, 240}, p.hand[0] = {50, 250};
        p.knee[1] = {50, 80}, p.foot[1] = {80, 14};
        break;
    case 5: // miss: slumped with hanging arms
        p.slumped = true;
        p.crouch = 16;
        p.lean = -10;
        p.elbow[0] = {-58, 175}, p.hand[0] = {-52, 110};
        p.elbow[1] = {58, 175}, p.hand[1] = {52, 110};
        break;
    case 6: // dance left: a small bounce with the weight on the left foot, one hand up
        p.crouch = 12;
        p.lean = -8;
        p.elbow[0] = {-84, 250}, p.hand[0] = {-96, 300};
        // The foot rises from y 14 to y 40 and the knee goes up with it, so this leg reads as
        // lifted and the other as carrying the weight.
        p.knee[1] = {34, 96}, p.foot[1] = {40, 40};
        break;
    case 7: // dance right: the mirror
        p.crouch = 12;
        p.lean = 8;
        p.elbow[1] = {84, 250}, p.hand[1] = {96, 300};
        p.knee[0] = {-34, 96}, p.foot[0] = {-40, 40};
        break;
    default:
        break;
    }
    return p;
}

// Frame pixel of a figure point: figure x centred, y up from the feet.
Point ToFrame(Point p, float originX, float height) {
    // `height` is a scale applied to both axes, and y is flipped because image rows run downwards.
    // The hero's idle head at (0, 322) with scale 0.95 and originX 150 lands at (150, 94.1); y=0
    // is the bottom edge of the frame.
    return {originX + p.x * height, FRAME_H - p.y * height};
}

// The silhouette of one pose (body, limbs and head with the role's accessory).
void DrawFigure(Canvas& canvas, float originX, const Look& look, CharacterRole role, int poseIndex) {
    const Pose pose = PoseOf(poseIndex);
    // This gives 0.95 for the hero, 1.007 for the opponent and 0.893 for the partner. IconOf
    // repeats the formula to find the head, so the two must stay equal.
    const float k = look.height * 0.95f;
    auto at = [&](Point p) { return ToFrame(p, originX, k); };
    const float cr = pose.crouch;
    const Point hipL{-22, 150 - cr}, hipR{22, 150 - cr};
    const Point shoulderL{-48 + pose.lean, 262 - cr}, shoulderR{48 + pose.lean, 262 - cr};
    // The head moves 1.4 times as far as the shoulders, which makes a lean look like a bend. For
    // "miss" the lean of -10 gives x = -14 - 10 = -24, and y = 322 - 16 - 14 = 292.
    const Point head{pose.lean * 1.4f + (pose.slumped ? -10.0f : 0.0f),
                     322 - cr - (pose.slumped ? 14.0f : 0.0f)};
    const float headR = 42;

    // Body, limbs and accessory are gathered in a single mask, so that the outline follows their
    // union and no seams show where they overlap.
    Mask body(canvas.width(), canvas.height());
    // The corners go round the torso in order; swapping two neighbours would make the outline
    // cross itself and, under the even-odd rule, leave a bow-tie shape.
    Point torso[4] = {at({-44 + pose.lean, 282 - cr}), at({44 + pose.lean, 282 - cr}), at({36, 140 - cr}),
                      at({-36, 140 - cr})};
    body.Polygon({torso[0], torso[1], torso[2], torso[3]});
    // at() converts points to pixels but not lengths, so each radius has to be multiplied by k as
    // well.
    body.Capsule(at(hipL), at(pose.knee[0]), 18 * k),
        body.Capsule(at(pose.knee[0]), at(pose.foot[0]), 17 * k);
    body.Capsule(at(hipR), at(pose.knee[1]), 18 * k),
        body.Capsule(at(pose.knee[1]), at(pose.foot[1]), 17 * k);
    body.Capsule(at(shoulderL), at(pose.elbow[0]), 14 * k);
    body.Capsule(at(pose.elbow[0]), at(pose.hand[0]), 13 * k);
    body.Capsule(at(shoulderR), at(pose.elbow[1]), 14 * k);
    body.Capsule(at(pose.elbow[1]), at(pose.hand[1]), 13 * k);
    body.Circle(at(pose.hand[0]), 16 * k), body.Circle(at(pose.hand[1]), 16 * k);
    body.Circle(at(head), headR * k);
    switch (role) {
    case CharacterRole::HERO: // a cap with a brim; the alternate wears a tall spiky crest
        if (look.alternate) {
            // The spikes stand 24 units apart on bases 28 wide, so neighbours overlap by 4 and the
            // crest has no gaps at its foot.
            for (float dx : {-24.0f, 0.0f, 24.0f})
                body.Polygon({at({head.x + dx - 14, head.y + 30}), at({head.x + dx + 14, head.y + 30}),
                              at({head.x + dx, head.y + 84})});
        } else {
            body.Circle(at({head.x, head.y + 14}), 40 * k);
            body.Capsule(at({head.x - 10, head.y + 30}), at({head.x + 58, head.y + 26}), 8 * k);
        }
        break;
    case CharacterRole::OPPONENT: // two horns; the alternate adds a long cape
        // The upper edge follows the lean and crouch while the hem stays at y 60, so the cape
        // stretches and shortens with the body.
        if (look.alternate)
            body.Polygon({at({-50 + pose.lean, 270 - cr}), at({50 + pose.lean, 270 - cr}), at({80, 60}),
                          at({-80, 60})});
        body.Polygon(
            {at({head.x - 34, head.y + 22}), at({head.x - 14, head.y + 36}), at({head.x - 40, head.y + 72})});
        body.Polygon(
            {at({head.x + 34, head.y + 22}), at({head.x + 14, head.y + 36}), at({head.x + 40, head.y + 72})});
        break;
    case CharacterRole::PARTNER: // long hair; the alternate ties it in two buns
        if (look.alternate) {
            body.Circle(at({head.x - 40, head.y + 34}), 22 * k);
            body.Circle(at({head.x + 40, head.y + 34}), 22 * k);
            // Leaves the switch early, so the alternate does not get the two strands of long hair
            // below.
            break;
        }
        body.Capsule(at({head.x - 34, head.y + 10}), at({head.x - 44, head.y - 70}), 16 * k);
        body.Capsule(at({head.x + 34, head.y + 10}), at({head.x + 44, head.y - 70}), 16 * k);
        break;
    }

    const Rgba color = pose.slumped ? Mix(look.body, Rgba{0.35f, 0.38f, 0.50f, 1}, 0.6f) : look.body;
    // The grown silhouette goes down first and the body covers its middle, leaving a border of
    // about 5 pixels. In the other order the outline colour would hide the body. The width is in
    // pixels and does not scale with k.
    canvas.Paint(body.Dilated(5), OUTLINE);
    // The shading runs between fixed figure heights, 400 and 0, not the body's own extent, so a
    // given height has the same tint in a crouch as when standing. For the hero these are rows 20
    // and 400, and row 210 gives t = 0.5.
    const float top = at({0, 400}).y, bottom = at({0, 0}).y;
    canvas.Paint(body, [&](int, int y) {
        float t = (static_cast<float>(y) - top) / (bottom - top);
        return Mix(Mix(color, WHITE, 0.25f), Mix(color, OUTLINE, 0.35f), t);
    });
    // Eyes (closed lines when missing).
    Mask eyes(canvas.width(), canvas.height());
    for (float side : {-1.0f, 1.0f}) {
        // The extra 6 shifts both eyes to the right of the head's centre, to -9 and +21, so the
        // figure looks that way in every pose.
        Point e{head.x + side * 15 + 6, head.y + 4};
        if (pose.slumped)
            eyes.Capsule(at({e.x - 6, e.y}), at({e.x + 6, e.y - 3}), 3 * k);
        else
            eyes.Circle(at(e), 7 * k);
    }
    canvas.Paint(eyes, pose.slumped ? OUTLINE : WHITE);
}
// A head cut out of a whole frame of a pose; the winning icon glows gold behind the head.
Canvas IconOf(const Look& look, CharacterRole role, int poseIndex, bool glow) {
    Canvas frame(FRAME_W, FRAME_H);
    DrawFigure(frame, FRAME_W / 2.0f, look, role, poseIndex);
    const float k = look.height * 0.95f;
    // The cut is a 150-pixel square placed by the look's scale, not by the pose. For the hero, 400
    // - 335 * 0.95 = 81.75 is truncated to 81, so top is 6 and left is 75. The idle head centre
    // then sits at about (75, 88), below the middle, leaving room for the accessory; the slumped
    // head shows lower still.
    const int left = FRAME_W / 2 - 75, top = static_cast<int>(FRAME_H - 335 * k) - 75;
    Canvas icon(150, 150);
    if (glow) {
        Mask ring(150, 150);
        ring.Circle({75, 75}, 70);
        // Painted before the figure so that it stays behind it; the frame's transparent pixels let
        // it show through.
        icon.Paint(ring.Blurred(6), Rgba{1.0f, 0.85f, 0.25f, 0.9f});
    }
    icon.Draw(frame, -left, -top);
    return icon;
}

// Binary mode keeps "\n" as a single byte on every platform. A file that cannot be opened also
// ends in false, because the stream stays in a failed state.
bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    return static_cast<bool>(out);
}

// The files of one skin: atlas (PNG and XML index), icons and animator controller. With
// isForceImport off, a skin whose atlas is already there is left as it is.
bool WriteSkin(const std::string& folder, const std::string& controllerFolder, const Look& look,
               CharacterRole role, const AnimatorImporter& importer) {
    const std::string file = look.file;
    // Only the PNG is looked for, and the skip counts as success. Changed rename rules therefore
    // do not reach the XML or controller of a skin that is already there.
    if (!importer.isForceImport && std::filesystem::exists(folder + "/" + file + ".png")) return true;
    const int count = static_cast<int>(std::size(POSES));
    Canvas atlas(FRAME_W * count, FRAME_H);
    std::vector<std::string> frames;
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"" + file + ".png\">\n";
    for (int i = 0; i < count; ++i) {
        // Each pose gets a canvas of its own, so a limb reaching past the frame is cut off instead
        // of spilling into the neighbouring pose. Pose 5, "miss", ends up at x = 1500 of the
        // 2400-pixel atlas.
        Canvas frame(FRAME_W, FRAME_H);
        DrawFigure(frame, FRAME_W / 2.0f, look, role, i);
        atlas.Draw(frame, FRAME_W * i, 0);
        // The controller builder receives the names as they are in POSES, together with the
        // importer, while the XML lists the names after renaming.
        frames.emplace_back(POSES[i]);
        xml += "\t<SubTexture name=\"" + importer.FrameName(POSES[i]) + "\" x=\"" +
               std::to_string(FRAME_W * i) + "\" y=\"0\" width=\"" + std::to_string(FRAME_W) +
               "\" height=\"" + std::to_string(FRAME_H) + "\"/>\n";
    }
    xml += "</TextureAtlas>\n";
    bool ok = atlas.SavePng(folder + "/" + file + ".png");
    // `&=` does not short-circuit, so a failed file does not stop the remaining ones from being
    // written; the result is true only if all succeed.
    ok &= WriteText(folder + "/" + file + ".xml", xml);
    // The icons use pose 0 (idle) for normal, 5 (miss) for losing and 3 (up) with the glow for
    // winning.
    ok &= IconOf(look, role, 0, false).SavePng(folder + "/" + file + "_icon.png");
    ok &= IconOf(look, role, 5, false).SavePng(folder + "/" + file + "_icon_die.png");
    ok &= IconOf(look, role, 3, true).SavePng(folder + "/" + file + "_icon_full.png");
    ok &= WriteText(controllerFolder + "/" + file + ".json",
                    CharacterControllerJson("sprites/characters/" + file + ".xml", frames, importer));
    return ok;
}
} // namespace

// Gives the same picture WriteSkin saves as "_icon.png" for the role's standard skin.
Canvas CharacterIcon(CharacterRole role) {
    return IconOf(LookOf(role), role, 0, false);
}

// Writes six skins, two for each role, and carries on after a failure. It creates no folders, so
// both must exist beforehand.
bool WriteCharacters(const std::string& folder, const std::string& controllerFolder,
                     const AnimatorImporter& importer) {
    bool ok = true;
    for (CharacterRole role : {CharacterRole::HERO, CharacterRole::OPPONENT, CharacterRole::PARTNER})
        for (bool alternate : {false, true})
            ok &= WriteSkin(folder, controllerFolder, LookOf(role, alternate), role, importer);
    return ok;
}

bool WriteDownloadableHero(const std::string& root, const AnimatorImporter& importer) {
    std::error_code ec;
    for (const char* sub : {"sprites/characters", "characters/controllers", "chars"})
        std::filesystem::create_directories(std::filesystem::path(root) / sub, ec);
    if (ec) return false;
    // This look is built here and not in LookOf, so WriteCharacters does not produce it. The
    // `true` gives it the spiky crest of the hero's alternate.
    const Look look{"hero_sky", {0.30f, 0.80f, 0.72f, 1}, 1.0f, true};
    bool ok = WriteSkin(root + "/sprites/characters", root + "/characters/controllers", look,
                        CharacterRole::HERO, importer);
    // The first state in this order that the mapping sends to "idleClip" wins, and "danceLeft"
    // remains when none does. If both "danceRight" and "idle_stop" are mapped there, "danceRight"
    // is used.
    std::string idleClip = "danceLeft";
    for (const char* state : {"danceLeft", "danceRight", "idle_stop"})
        if (importer.CharacterJsonField(state) == "idleClip") {
            idleClip = state;
            break;
        }
    // The template the game instantiates, written as the packaged heroes are.
    const std::string art = "sprites/characters/hero_sky";
    // The JSON library reads a brace list as an object only when every item is a pair starting
    // with a string, so each entry must stay a key with one value. The four clip names become an
    // array.
    const nlohmann::json character = {{"type", "Character"},
                                      {"isHeroPrefab", true},
                                      {"icon", art + "_icon.png"},
                                      {"iconDie", art + "_icon_die.png"},
                                      {"iconFull", art + "_icon_full.png"},
                                      {"idleClip", idleClip},
                                      {"singLongClip", {"singLong0", "singLong1", "singLong2", "singLong3"}},
                                      {"SoundFontClip", "voices/hero_voice"},
                                      {"SoundFontTextAsset", "voices/hero_voice_regions"}};
    // The sprite reference is the atlas path, "#" and a frame name. The name goes through
    // FrameName because the XML lists the frame under its renamed form, and the raw "idle" would
    // miss it if a rule applies.
    const nlohmann::json sprite = {
        {"name", "sprite"},
        {"position", {{"x", 0}, {"y", 1.1}, {"z", 0}}},
        {"scale", {{"x", 0.55}, {"y", 0.55}, {"z", 1}}},
        {"components",
         {{{"type", "SpriteRenderer"},
           {"sortingOrder", -10},
           {"sprite", art + ".xml#" + importer.FrameName("idle")}},
          {{"type", "Animator"}, {"controller", "characters/controllers/hero_sky"}}}}};
    // json::array is spelled out because braces around a single json value may copy that value
    // instead of wrapping it in a one-element list.
    const nlohmann::json templ = {{"name", "hero-sky"},
                                  {"components", nlohmann::json::array({character})},
                                  {"children", nlohmann::json::array({sprite})}};
    ok &= WriteText(root + "/chars/hero-sky.json", templ.dump(2) + "\n");
    return ok;
}

} // namespace contentgen
