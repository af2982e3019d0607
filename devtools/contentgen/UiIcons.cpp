/*
 * Draws the interface's pictures as 128 by 128 PNG files from circles, polygons, capsules and
 * rounded rectangles. A lambda fills a Mask, Icon grows a dark outline from it, paints both and
 * saves, and WriteUiIcons folds the results into one bool. Holes and gaps are drawn on a second
 * mask and subtracted, so the order of adding and cutting decides what remains. The ring and the
 * road skip Icon and go straight to a Canvas. Coordinates are pixels with y growing downwards.
 */
#include "UiIcons.h"

#include "Canvas.h"
#include "Palette.h"

#include <cmath>
#include <functional>
#include <vector>

namespace contentgen {
namespace {
// The shapes below use literal coordinates made for 128 pixels, so changing this alone resizes the
// canvas and not the drawings.
constexpr int SIZE = 128;
constexpr float PI = 3.14159265f;

/// An icon: a dark outline grown around the shape, then the shape in its colour.
bool Icon(const std::string& file, Rgba color, const std::function<void(Mask&)>& shape) {
    Mask face(SIZE, SIZE);
    shape(face);
    const Mask& source = face; // the bounds-checked read
    Mask edge(SIZE, SIZE);
    // Nine copies, shifted by -5, 0 or 5 pixels each way, build the outline. x - dx runs from -5
    // to 132, hence the checked read. The rim also grows into holes: the home icon's door is 20
    // wide and keeps about 10 clear.
    for (int dy = -5; dy <= 5; dy += 5)
        for (int dx = -5; dx <= 5; dx += 5) {
            Mask moved(SIZE, SIZE);
            for (int y = 0; y < SIZE; ++y)
                for (int x = 0; x < SIZE; ++x) moved.at(x, y) = source.at(x - dx, y - dy);
            edge.Add(moved);
        }
    Canvas c(SIZE, SIZE);
    // The edge includes the unshifted shape, so the face has to be painted after it; what stays
    // dark is the rim.
    c.Paint(edge, OUTLINE);
    c.Paint(face, color);
    return c.SavePng(file);
}

// Corners alternate between the outer and inner radius, starting straight up at -90 degrees. With
// 5 points there are 10 corners, 36 degrees apart: Star({64, 68}, 56, 24, 5) starts at (64, 12),
// then goes to about (78, 49).
std::vector<Point> Star(Point centre, float outer, float inner, int points) {
    std::vector<Point> out;
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        const float a = -PI / 2 + static_cast<float>(i) * PI / static_cast<float>(points);
        out.push_back({centre.x + r * std::cos(a), centre.y + r * std::sin(a)});
    }
    return out;
}

// The hole is cut from the whole of `m`, not just from the new circle, so whatever was already
// drawn inside `inner` goes too. Draw the ring first or give it a mask of its own.
void Ring(Mask& m, Point centre, float outer, float inner) {
    m.Circle(centre, outer);
    Mask hole(SIZE, SIZE);
    hole.Circle(centre, inner);
    m.Subtract(hole);
}
} // namespace

bool WriteUiIcons(const std::string& folder) {
    const std::string f = folder + "/";
    // `&=` does not short-circuit, so a picture that fails to save still lets the later ones be
    // written.
    bool ok = true;
    ok &= Icon(f + "icon_coin.png", Rgba{1.0f, 0.8f, 0.2f, 1}, [](Mask& m) {
        Ring(m, {64, 64}, 52, 40);
        m.RoundedRect(56, 36, 72, 92, 6);
    });
    ok &= Icon(f + "icon_lock.png", Rgba{0.85f, 0.85f, 0.9f, 1}, [](Mask& m) {
        m.RoundedRect(26, 56, 102, 114, 12);
        // The shackle has its own mask because its hole reaches down to y = 72, which would cut
        // into the body that starts at y = 56.
        Mask shackle(SIZE, SIZE);
        Ring(shackle, {64, 54}, 30, 18);
        Mask lower(SIZE, SIZE);
        lower.RoundedRect(0, 54, SIZE, SIZE, 0);
        shackle.Subtract(lower);
        m.Add(shackle);
        // The legs stand at x = 40 and 88, 24 from the centre and so midway between the radii 18
        // and 30. They carry the half ring from y = 54 down into the body.
        m.Capsule({40, 54}, {40, 60}, 6);
        m.Capsule({88, 54}, {88, 60}, 6);
    });
    // The lock opened: the shackle lifted, free on its left side (a mode that was unlocked).
    ok &= Icon(f + "icon_unlock_mode.png", Rgba{0.45f, 0.95f, 0.55f, 1}, [](Mask& m) {
        m.RoundedRect(26, 64, 102, 120, 12);
        Mask shackle(SIZE, SIZE);
        Ring(shackle, {64, 40}, 30, 18);
        Mask lower(SIZE, SIZE);
        lower.RoundedRect(0, 40, SIZE, SIZE, 0);
        shackle.Subtract(lower);
        m.Add(shackle);
        // One leg, on the right, reaches the body's top at y = 64; the left end stops at y = 40,
        // which reads as open.
        m.Capsule({88, 40}, {88, 64}, 6);
    });
    ok &= Icon(f + "icon_star.png", Rgba{1.0f, 0.85f, 0.25f, 1}, [](Mask& m) {
        m.Polygon(Star({64, 68}, 56, 24, 5));
    });
    ok &= Icon(f + "icon_heart.png", Rgba{0.95f, 0.3f, 0.4f, 1}, [](Mask& m) {
        m.Circle({44, 50}, 26);
        m.Circle({84, 50}, 26);
        // The triangle's upper corners lie on the circles: at y = 60, 10 below the centres, a
        // radius of 26 is 24 wide, giving x = 44 - 24 = 20 and 84 + 24 = 108. Moving a circle
        // means recomputing them.
        m.Polygon({{20, 60}, {108, 60}, {64, 112}});
    });
    ok &= Icon(f + "icon_play.png", Rgba{0.4f, 0.9f, 0.5f, 1}, [](Mask& m) {
        m.Polygon({{36, 20}, {108, 64}, {36, 108}});
    });
    ok &= Icon(f + "icon_pause.png", Rgba{0.9f, 0.9f, 0.95f, 1}, [](Mask& m) {
        m.RoundedRect(30, 22, 56, 106, 6);
        m.RoundedRect(72, 22, 98, 106, 6);
    });
    ok &= Icon(f + "icon_home.png", Rgba{0.5f, 0.75f, 1.0f, 1}, [](Mask& m) {
        m.Polygon({{64, 14}, {118, 62}, {10, 62}});
        m.RoundedRect(26, 58, 102, 112, 6);
        Mask door(SIZE, SIZE);
        door.RoundedRect(54, 78, 74, 112, 4);
        m.Subtract(door);
    });
    ok &= Icon(f + "icon_replay.png", Rgba{0.5f, 0.85f, 1.0f, 1}, [](Mask& m) {
        Ring(m, {64, 68}, 44, 30);
        Mask gap(SIZE, SIZE);
        gap.Polygon({{64, 68}, {64, 0}, {128, 0}});
        m.Subtract(gap);
        // The arrow head lies partly inside the gap, so it has to be added after the gap is cut.
        m.Polygon({{64, 6}, {92, 24}, {64, 44}});
    });
    ok &= Icon(f + "icon_next.png", Rgba{0.4f, 0.9f, 0.5f, 1}, [](Mask& m) {
        m.Polygon({{20, 24}, {70, 64}, {20, 104}});
        m.Polygon({{62, 24}, {112, 64}, {62, 104}});
    });
    ok &= Icon(f + "icon_ad.png", Rgba{1.0f, 0.7f, 0.2f, 1}, [](Mask& m) {
        m.RoundedRect(10, 30, 118, 98, 14);
        Mask play(SIZE, SIZE);
        play.Polygon({{52, 44}, {84, 64}, {52, 84}});
        m.Subtract(play);
    });
    ok &= Icon(f + "icon_close.png", Rgba{0.95f, 0.35f, 0.35f, 1}, [](Mask& m) {
        m.Capsule({30, 30}, {98, 98}, 11);
        m.Capsule({98, 30}, {30, 98}, 11);
    });
    ok &= Icon(f + "icon_no_wifi.png", Rgba{0.85f, 0.85f, 0.9f, 1}, [](Mask& m) {
        for (float r : {56.0f, 38.0f, 20.0f}) {
            Mask arc(SIZE, SIZE);
            Ring(arc, {64, 104}, r, r - 10);
            Mask below(SIZE, SIZE);
            // Cuts away everything but the wedge 45 degrees to either side of straight up, since
            // the edges from (64, 104) go to (0, 40) and (128, 40).
            below.Polygon({{64, 104}, {0, 40}, {0, 128}, {128, 128}, {128, 40}});
            arc.Subtract(below);
            m.Add(arc);
        }
        m.Circle({64, 102}, 8);
        Mask slash(SIZE, SIZE);
        slash.Capsule({22, 22}, {106, 110}, 8);
        m.Add(slash);
    });
    // The loading screen's pictures: a note, a star and a heart in the stage colours.
    ok &= Icon(f + "loading_1.png", Rgba{0.55f, 0.45f, 1.0f, 1}, [](Mask& m) {
        m.Circle({46, 96}, 20);
        m.RoundedRect(58, 20, 68, 96, 4);
        m.Polygon({{64, 20}, {104, 36}, {104, 52}, {64, 38}});
    });
    ok &= Icon(f + "loading_2.png", Rgba{1.0f, 0.55f, 0.8f, 1}, [](Mask& m) {
        m.Polygon(Star({64, 66}, 58, 26, 5));
    });
    ok &= Icon(f + "loading_3.png", Rgba{0.35f, 0.9f, 0.85f, 1}, [](Mask& m) {
        m.Circle({44, 50}, 26);
        m.Circle({84, 50}, 26);
        m.Polygon({{20, 60}, {108, 60}, {64, 112}});
    });
    // The waiting mark that turns on the loading screens: three quarters of a ring with a round head.
    ok &= Icon(f + "spinner.png", Rgba{0.95f, 0.95f, 1.0f, 1}, [](Mask& m) {
        Ring(m, {64, 64}, 52, 38);
        Mask quarter(SIZE, SIZE);
        quarter.Polygon({{64, 64}, {64, 0}, {128, 0}, {128, 64}});
        m.Subtract(quarter);
        // The head sits where the cut ends on the right, at radius 45, halfway between 38 and 52.
        m.Circle({64 + 45, 64}, 9);
    });
    // The settings' check box and the two frames of its tick being drawn (short stroke, then whole).
    auto box = [](Mask& m) {
        m.RoundedRect(14, 14, 114, 114, 16);
        Mask inside(SIZE, SIZE);
        inside.RoundedRect(26, 26, 102, 102, 8);
        m.Subtract(inside);
    };
    ok &= Icon(f + "check_box.png", Rgba{0.85f, 0.85f, 0.9f, 1}, box);
    ok &= Icon(f + "check_tick_1.png", Rgba{0.4f, 0.9f, 0.5f, 1}, [&box](Mask& m) {
        // The box is part of both tick frames and takes their green, as Icon paints a shape in one
        // colour. Both frames share the short stroke's coordinates, so it stays in place when the
        // long one appears.
        box(m);
        m.Capsule({38, 66}, {56, 84}, 8);
    });
    ok &= Icon(f + "check_tick_2.png", Rgba{0.4f, 0.9f, 0.5f, 1}, [&box](Mask& m) {
        box(m);
        m.Capsule({38, 66}, {56, 84}, 8);
        m.Capsule({56, 84}, {92, 42}, 8);
    });
    // The tile-hop track's pieces, white so that the theme colour tints them.
    ok &= Icon(f + "tile.png", Rgba{1, 1, 1, 1}, [](Mask& m) { m.RoundedRect(10, 10, 118, 118, 18); });
    ok &= Icon(f + "ball.png", Rgba{1, 1, 1, 1}, [](Mask& m) { m.Circle({64, 64}, 54); });
    {
        // Painted without Icon, as its dark rim would show around the white ring and on the road,
        // which fills the canvas to its borders.
        Mask ring(SIZE, SIZE);
        Ring(ring, {64, 64}, 60, 50);
        Canvas c(SIZE, SIZE);
        c.Paint(ring, Rgba{1, 1, 1, 1});
        ok &= c.SavePng(f + "ring.png");
        Mask road(SIZE, SIZE);
        road.RoundedRect(0, 0, SIZE, SIZE, 0);
        Canvas strip(SIZE, SIZE);
        strip.Paint(road, Rgba{1, 1, 1, 1});
        ok &= strip.SavePng(f + "road.png");
    }
    // Song discs: a record with its label ring and spindle hole, one colour per week.
    const auto disc = [](Mask& m) {
        Ring(m, {64, 64}, 58, 8);
        // The groove is 4 pixels wide, less than the outline's growth of 5, so it closes into a
        // dark circle instead of staying transparent.
        Mask groove(SIZE, SIZE);
        Ring(groove, {64, 64}, 30, 26);
        m.Subtract(groove);
    };
    ok &= Icon(f + "disc_default.png", Rgba{0.6f, 0.6f, 0.7f, 1}, disc);
    ok &= Icon(f + "disc_week0.png", Rgba{0.35f, 0.75f, 1.0f, 1}, disc);
    ok &= Icon(f + "disc_week1.png", Rgba{0.95f, 0.45f, 0.75f, 1}, disc);
    return ok;
}

} // namespace contentgen
