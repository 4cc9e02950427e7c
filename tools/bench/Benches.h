#pragma once

#include <filesystem>

// Each prints its rows of the table.

namespace simmer {

void MeasureMemory();
void MeasureFirstFrame();
void MeasureFrames();
void MeasureOpenings();
/// From a tap to what it opens, in the program's own window.
void MeasureTaps();
void MeasureHeadlessPlay();
void MeasureSize();
/// The baked pictures: their bytes, and how long a page takes to load. Part of `size`.
void MeasurePictures();
/// Takes Google Benchmark's options.
void MeasureRules();

/// The option that makes this program the one whose first frame is timed, and what it then does.
inline constexpr const char* kFirstFrameOption = "--first-frame";
void ShowFirstFrame(const std::filesystem::path& saveFolder);
/// The same for the program whose memory is measured: it plays in a window and prints its peak now and then.
inline constexpr const char* kTourOption = "--tour";
void TourInWindow(const std::filesystem::path& saveFolder);
/// The same for the program that is tapped: it runs the game's desktop loop, reports each frame that it
/// shows, and takes orders from a pipe of that name; with the second option, in a window of the tallest
/// screens' shape.
inline constexpr const char* kTapsOption = "--taps";
inline constexpr const char* kTallTapsOption = "--taps-tall";
void PlayForTaps(const std::filesystem::path& saveFolder, const std::filesystem::path& orders, bool tall);

}  // namespace simmer
