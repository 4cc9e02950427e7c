#pragma once

#include <filesystem>

// Each prints its rows of the table.

namespace simmer {

/// Must come first: it reads this process's peak.
void MeasureMemory();
void MeasureFirstFrame();
void MeasureFrames();
void MeasureOpenings();
void MeasureHeadlessPlay();
void MeasureSize();

/// The option that makes this program the one whose first frame is timed, and what it then does.
inline constexpr const char* kFirstFrameOption = "--first-frame";
void ShowFirstFrame(const std::filesystem::path& saveFolder);

}  // namespace simmer
