// The palette of every picture. Each family of pictures was drawn with its own shade
// of the ink and paper; they are named here side by side, so that a colour is changed
// in one place and each picture keeps the colour it was drawn in. Colours that serve
// one purpose share a line.
#pragma once

#include <QColor>

namespace artwork::palette {

// Ink, the brown of the line work, as each family uses it: the face feature pictures
// (face_kit), the lower-face handbook drawings (lower_kit), the twelve palaces and the
// annual chart, the main window's diagrams, the icons and glyphs, and the hand shapes
// and fingernails.
inline constexpr QColor inkFace(62, 42, 32), inkLower(58, 38, 28), inkChart(48, 34, 24),
    inkMain(46, 32, 22), inkIcon(52, 38, 28), inkPalm(70, 44, 28);

// Face feature pictures: skin (mid tone, lit side, shaded side) and hair.
namespace face {
inline constexpr QColor ink = inkFace;
inline constexpr QColor skin(238, 206, 178), skinLight(250, 228, 206), skinShade(196, 148, 118);
inline constexpr QColor hair(34, 27, 24);
}  // namespace face

// Lower-face drawings: face shapes, philtrum, folds, mouth, chin, moles, lines.
namespace lower {
inline constexpr QColor ink = inkLower, inkSoft(120, 88, 70), paper(252, 248, 240);
inline constexpr QColor skin(246, 222, 200), skinShade(214, 172, 142), hair(44, 34, 30);
inline constexpr QColor lip(196, 92, 88), lipDark(128, 46, 44);
inline constexpr QColor mark(178, 24, 24);  // the line a picture is about
inline constexpr QColor lightSkin(251, 236, 221);  // the facial-line pictures are lit brighter
}  // namespace lower

// The twelve palaces and the annual positions chart: line work on paper, and the reds
// of the palace rings, the ages with their dots, and the palace names.
namespace chart {
inline constexpr QColor ink = inkChart, inkSoft(120, 98, 78), paper(247, 241, 224);
inline constexpr QColor hair(92, 78, 64);
inline constexpr QColor ring(214, 28, 24), age(168, 30, 24), label(146, 22, 18);
}  // namespace chart

// The main window's face diagram (paper, skin wash, hair, lips, vermilion zone marks)
// and palm diagram (ground, skin, the lines).
namespace mainwin {
inline constexpr QColor ink = inkMain, inkSoft(122, 94, 70), paper(243, 234, 212);
inline constexpr QColor wash(248, 230, 204), hair(38, 30, 26), lip(186, 84, 70);
inline constexpr QColor vermilion(178, 40, 26);
inline constexpr QColor palmGround(168, 228, 232), palmSkin(250, 224, 194), palmLine(160, 36, 24);
}  // namespace mainwin

// Icons and button glyphs: the face of the tab icon, the seal, the paper of the glyphs.
namespace icon {
inline constexpr QColor ink = inkIcon;
inline constexpr QColor skin(247, 214, 176), skinShade(222, 176, 132);
inline constexpr QColor seal(196, 38, 30), paper(255, 248, 232);
}  // namespace icon

// Palm pictures: the hand shapes and nails on light paper; the palm-line charts light on
// a black ground (the hand, its creases and hatching, leaders and lettering, and the
// blue of the line a chart is about).
namespace palm {
inline constexpr QColor ink = inkPalm, paper(247, 242, 231);
inline constexpr QColor skin(243, 221, 196), skinShade(226, 192, 160);
inline constexpr QColor ground(6, 6, 8), palmFill(20, 20, 24), outline(232, 232, 232);
inline constexpr QColor crease(120, 120, 120), hatch(72, 72, 78), hatchNamed(150, 150, 158);
inline constexpr QColor leader(140, 140, 140), faint(125, 125, 125), label(190, 190, 190);
inline constexpr QColor blue(40, 150, 255), blueFaint(80, 140, 215);
}  // namespace palm

}  // namespace artwork::palette
