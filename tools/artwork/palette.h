// The palette of every picture. Each family of pictures was drawn with its own shade
// of the ink and paper; they are named here side by side, so that a colour is changed
// in one place and each picture keeps the colour it was drawn in.
#pragma once

#include <QColor>

namespace artwork::palette {

// Ink, the brown of the line work, as each family uses it.
inline constexpr QColor inkFace(62, 42, 32);    // face feature pictures (face_kit)
inline constexpr QColor inkLower(58, 38, 28);   // lower-face handbook drawings (lower_kit)
inline constexpr QColor inkChart(48, 34, 24);   // twelve palaces and annual chart
inline constexpr QColor inkMain(46, 32, 22);    // the main window's diagrams
inline constexpr QColor inkIcon(52, 38, 28);    // icons and button glyphs
inline constexpr QColor inkPalm(70, 44, 28);    // hand shapes and fingernails

// Face feature pictures.
namespace face {
inline constexpr QColor ink = inkFace;
inline constexpr QColor skin(238, 206, 178);
inline constexpr QColor skinLight(250, 228, 206);
inline constexpr QColor skinShade(196, 148, 118);
inline constexpr QColor hair(34, 27, 24);
}  // namespace face

// Lower-face drawings: face shapes, philtrum, folds, mouth, chin, moles, lines.
namespace lower {
inline constexpr QColor ink = inkLower;
inline constexpr QColor inkSoft(120, 88, 70);
inline constexpr QColor paper(252, 248, 240);
inline constexpr QColor skin(246, 222, 200);
inline constexpr QColor skinShade(214, 172, 142);
inline constexpr QColor hair(44, 34, 30);
inline constexpr QColor lip(196, 92, 88);
inline constexpr QColor lipDark(128, 46, 44);
inline constexpr QColor mark(178, 24, 24);      // the line a picture is about
inline constexpr QColor lightSkin(251, 236, 221);  // pale skin of the facial-line pictures
}  // namespace lower

// The twelve palaces and the annual positions chart.
namespace chart {
inline constexpr QColor ink = inkChart;
inline constexpr QColor inkSoft(120, 98, 78);
inline constexpr QColor paper(247, 241, 224);
inline constexpr QColor hair(92, 78, 64);
inline constexpr QColor ring(214, 28, 24);      // the ring round a palace
inline constexpr QColor age(168, 30, 24);       // age numbers and their dots
inline constexpr QColor label(146, 22, 18);     // palace names
}  // namespace chart

// The main window's face and palm diagrams.
namespace mainwin {
inline constexpr QColor ink = inkMain;
inline constexpr QColor inkSoft(122, 94, 70);
inline constexpr QColor paper(243, 234, 212);
inline constexpr QColor wash(248, 230, 204);
inline constexpr QColor hair(38, 30, 26);
inline constexpr QColor lip(186, 84, 70);
inline constexpr QColor vermilion(178, 40, 26);
inline constexpr QColor palmGround(168, 228, 232);
inline constexpr QColor palmSkin(250, 224, 194);
inline constexpr QColor palmLine(160, 36, 24);
}  // namespace mainwin

// Icons and button glyphs.
namespace icon {
inline constexpr QColor ink = inkIcon;
inline constexpr QColor skin(247, 214, 176);
inline constexpr QColor skinShade(222, 176, 132);
inline constexpr QColor seal(196, 38, 30);
inline constexpr QColor paper(255, 248, 232);
}  // namespace icon

// Palm pictures: the light hand shapes and nails, and the dark palm-line charts.
namespace palm {
inline constexpr QColor ink = inkPalm;
inline constexpr QColor paper(247, 242, 231);
inline constexpr QColor skin(243, 221, 196);
inline constexpr QColor skinShade(226, 192, 160);
inline constexpr QColor ground(6, 6, 8);
inline constexpr QColor palmFill(20, 20, 24);
inline constexpr QColor outline(232, 232, 232);
inline constexpr QColor crease(120, 120, 120);
inline constexpr QColor hatch(72, 72, 78);
inline constexpr QColor hatchNamed(150, 150, 158);
inline constexpr QColor leader(140, 140, 140);
inline constexpr QColor blueFaint(80, 140, 215);
inline constexpr QColor faint(125, 125, 125);
inline constexpr QColor blue(40, 150, 255);
inline constexpr QColor label(190, 190, 190);
}  // namespace palm

}  // namespace artwork::palette
