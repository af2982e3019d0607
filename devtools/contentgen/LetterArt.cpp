/*
 * Lays out every glyph's frames side by side in one row and writes the picture with an XML index
 * of the cells. Letter draws a single cell through TextMask, so the HUD font must be open
 * beforehand.
 */
#include "LetterArt.h"

#include "Canvas.h"
#include "Palette.h"
#include "TextArt.h"

#include <fstream>
#include <vector>

namespace contentgen {

namespace {
constexpr int CELL_W = 112, CELL_H = 120;

// A letter on a rounded plate, the second frame a shade lighter.
Canvas Letter(const std::string& glyph, int frame) {
    Canvas cell(CELL_W, CELL_H);
    Mask plate(CELL_W, CELL_H);
    // The 4 pixel inset keeps neighbouring plates 8 pixels apart in the atlas.
    plate.RoundedRect(4, 4, CELL_W - 4, CELL_H - 4, 16);
    cell.Paint(plate, frame == 0 ? Rgba{0.22f, 0.16f, 0.42f, 1} : Rgba{0.30f, 0.22f, 0.55f, 1});
    Mask shape = TextMask(glyph, 4);
    const Rgba gold = frame == 0 ? Rgba{1.0f, 0.82f, 0.25f, 1} : Rgba{1.0f, 0.93f, 0.6f, 1};
    Canvas face(shape.width(), shape.height());
    face.Paint(shape.Dilated(3), OUTLINE);
    face.Paint(shape, gold);
    cell.Draw(face, (CELL_W - face.width()) / 2, (CELL_H - face.height()) / 2);
    return cell;
}
} // namespace

bool WriteLetters(const std::string& folder) {
    std::vector<std::pair<std::string, std::string>> glyphs;
    for (char c = 'A'; c <= 'Z'; ++c) glyphs.emplace_back(std::string(1, c), std::string(1, c));
    // The name goes into the index and the glyph is what gets drawn; they differ only here.
    glyphs.emplace_back("1QUESTION", "?");
    const int frames = 2;
    // 27 glyphs of 2 frames make 54 cells, 6048 pixels across.
    Canvas atlas(CELL_W * frames * static_cast<int>(glyphs.size()), CELL_H);
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TextureAtlas imagePath=\"letters.png\">\n";
    // Runs on across glyphs and serves both the drawing and the index, keeping them in step: A_0
    // is at 0, A_1 at 112, B_0 at 224.
    int x = 0;
    for (const auto& [name, glyph] : glyphs)
        for (int f = 0; f < frames; ++f, x += CELL_W) {
            atlas.Draw(Letter(glyph, f), x, 0);
            xml += "\t<SubTexture name=\"" + name + "_" + std::to_string(f) + "\" x=\"" + std::to_string(x) +
                   "\" y=\"0\" width=\"" + std::to_string(CELL_W) + "\" height=\"" + std::to_string(CELL_H) +
                   "\"/>\n";
        }
    xml += "</TextureAtlas>\n";
    std::ofstream out(folder + "/letters.xml", std::ios::binary);
    out << xml;
    return atlas.SavePng(folder + "/letters.png") && static_cast<bool>(out);
}

} // namespace contentgen
