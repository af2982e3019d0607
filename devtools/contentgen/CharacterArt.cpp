#include "CharacterArt.h"

#include "Palette.h"

#include <cmath>
#include <fstream>
#include <vector>

namespace contentgen {

namespace {
constexpr int FRAME_W = 300;
constexpr int FRAME_H = 400;
const char* const POSES[] = {"idle", "left", "down", "up", "right", "miss"};

struct Look {
    const char* file;
    Rgba body;
    float height; ///< 1 for the hero
};

Look LookOf(CharacterRole role) {
    switch (role) {
    case CharacterRole::HERO:
        return {"hero", {0.25f, 0.65f, 0.95f, 1}, 1.0f};
    case CharacterRole::OPPONENT:
        return {"opponent", {0.72f, 0.30f, 0.85f, 1}, 1.06f};
    case CharacterRole::PARTNER:
        return {"partner", {0.95f, 0.45f, 0.65f, 1}, 0.94f};
    }
    return {"hero", WHITE, 1};
}

// A pose: where the joints go, in figure units (origin at the feet, y up, about 400 high).
struct Pose {
    Point hand[2], elbow[2]; ///< left then right
    Point knee[2], foot[2];
    float crouch = 0; ///< body lowered by this much
    float lean = 0;   ///< head and shoulders shifted sideways
    bool slumped = false;
};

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
    default:
        break;
    }
    return p;
}

// Frame pixel of a figure point: figure x centred, y up from the feet.
Point ToFrame(Point p, float originX, float height) {
    return {originX + p.x * height, FRAME_H - p.y * height};
}

// The silhouette of one pose (body, limbs and head with the role's accessory).
void DrawFigure(Canvas& canvas, float originX, CharacterRole role, int poseIndex) {
    const Look look = LookOf(role);
    const Pose pose = PoseOf(poseIndex);
    const float k = look.height * 0.95f;
    auto at = [&](Point p) { return ToFrame(p, originX, k); };
    const float cr = pose.crouch;
    const Point hipL{-22, 150 - cr}, hipR{22, 150 - cr};
    const Point shoulderL{-48 + pose.lean, 262 - cr}, shoulderR{48 + pose.lean, 262 - cr};
    const Point head{pose.lean * 1.4f + (pose.slumped ? -10.0f : 0.0f),
                     322 - cr - (pose.slumped ? 14.0f : 0.0f)};
    const float headR = 42;

    Mask body(canvas.width(), canvas.height());
    Point torso[4] = {at({-44 + pose.lean, 282 - cr}), at({44 + pose.lean, 282 - cr}), at({36, 140 - cr}),
                      at({-36, 140 - cr})};
    body.Polygon({torso[0], torso[1], torso[2], torso[3]});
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
    case CharacterRole::HERO: // a cap with a brim
        body.Circle(at({head.x, head.y + 14}), 40 * k);
        body.Capsule(at({head.x - 10, head.y + 30}), at({head.x + 58, head.y + 26}), 8 * k);
        break;
    case CharacterRole::OPPONENT: // two horns
        body.Polygon(
            {at({head.x - 34, head.y + 22}), at({head.x - 14, head.y + 36}), at({head.x - 40, head.y + 72})});
        body.Polygon(
            {at({head.x + 34, head.y + 22}), at({head.x + 14, head.y + 36}), at({head.x + 40, head.y + 72})});
        break;
    case CharacterRole::PARTNER: // long hair
        body.Capsule(at({head.x - 34, head.y + 10}), at({head.x - 44, head.y - 70}), 16 * k);
        body.Capsule(at({head.x + 34, head.y + 10}), at({head.x + 44, head.y - 70}), 16 * k);
        break;
    }

    const Rgba color = pose.slumped ? Mix(look.body, Rgba{0.35f, 0.38f, 0.50f, 1}, 0.6f) : look.body;
    canvas.Paint(body.Dilated(5), OUTLINE);
    const float top = at({0, 400}).y, bottom = at({0, 0}).y;
    canvas.Paint(body, [&](int, int y) {
        float t = (static_cast<float>(y) - top) / (bottom - top);
        return Mix(Mix(color, WHITE, 0.25f), Mix(color, OUTLINE, 0.35f), t);
    });
    // Eyes (closed lines when missing).
    Mask eyes(canvas.width(), canvas.height());
    for (float side : {-1.0f, 1.0f}) {
        Point e{head.x + side * 15 + 6, head.y + 4};
        if (pose.slumped)
            eyes.Capsule(at({e.x - 6, e.y}), at({e.x + 6, e.y - 3}), 3 * k);
        else
            eyes.Circle(at(e), 7 * k);
    }
    canvas.Paint(eyes, pose.slumped ? OUTLINE : WHITE);
}
} // namespace

Canvas CharacterIcon(CharacterRole role) {
    // The idle pose's head, cut out of a whole frame.
    Canvas frame(FRAME_W, FRAME_H);
    DrawFigure(frame, FRAME_W / 2.0f, role, 0);
    const float k = LookOf(role).height * 0.95f;
    const int left = FRAME_W / 2 - 75, top = static_cast<int>(FRAME_H - 335 * k) - 75;
    Canvas icon(150, 150);
    icon.Draw(frame, -left, -top);
    return icon;
}

bool WriteCharacters(const std::string& folder) {
    bool ok = true;
    for (CharacterRole role : {CharacterRole::HERO, CharacterRole::OPPONENT, CharacterRole::PARTNER}) {
        const Look look = LookOf(role);
        const int count = static_cast<int>(std::size(POSES));
        Canvas atlas(FRAME_W * count, FRAME_H);
        std::string xml =
            std::string("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"") +
            look.file + ".png\">\n";
        for (int i = 0; i < count; ++i) {
            Canvas frame(FRAME_W, FRAME_H);
            DrawFigure(frame, FRAME_W / 2.0f, role, i);
            atlas.Draw(frame, FRAME_W * i, 0);
            xml += "\t<SubTexture name=\"" + std::string(POSES[i]) + "\" x=\"" + std::to_string(FRAME_W * i) +
                   "\" y=\"0\" width=\"" + std::to_string(FRAME_W) + "\" height=\"" +
                   std::to_string(FRAME_H) + "\"/>\n";
        }
        xml += "</TextureAtlas>\n";
        ok &= atlas.SavePng(folder + "/" + look.file + ".png");
        std::ofstream out(folder + "/" + look.file + ".xml", std::ios::binary);
        out << xml;
        ok &= static_cast<bool>(out);
    }
    return ok;
}

} // namespace contentgen
