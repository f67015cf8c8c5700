// `qovari --measure PHOTO [--sex 男|女]`: reads the face on a photo without opening a window
// and prints what it read as one JSON object on standard output.
#pragma once

#include <optional>

namespace app {

// Exit codes: 0 a face was read, 1 the photo holds no face, 2 the photo cannot be read (or
// the command line is wrong), 3 the face points' model is not installed.
inline constexpr int kMeasureRead = 0;
inline constexpr int kMeasureNoFace = 1;
inline constexpr int kMeasureUnreadable = 2;
inline constexpr int kMeasureNoModel = 3;

// Runs the command when the arguments ask for it and returns its exit code; returns nothing
// when they do not, and the program starts as usual.
std::optional<int> runMeasureCommand(int argc, char **argv);

}  // namespace app
