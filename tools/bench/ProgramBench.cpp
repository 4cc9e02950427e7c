// The program as a whole: how soon it shows, and how large it is.

#include <iostream>
#include <sstream>

#include "app/DesktopGame.h"
#include "bench/Benches.h"
#include "bench/Figure.h"
#include "bench/Process.h"
#include "drive/Screen.h"
#include "engine/ui/Image.h"

namespace simmer {
namespace {

namespace fs = std::filesystem;

fs::path Scratch() { return Sibling("bench-scratch"); }

// Needs at least one value. Of nine sorted values it takes index 4, the middle one; of an even
// count, the upper of the middle two.
double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

}  // namespace

void ShowFirstFrame(const fs::path& saveFolder) {
  DesktopGame game({}, saveFolder);
  game.Step();
  // The flush of std::endl matters: the reader of a pipe takes the time when the line arrives.
  std::cout << game.Window().Size().x << ' ' << game.Window().Size().y << std::endl;
  // The title opens on a black curtain, which then fades.
  while (NodeAt("mMask").Get<Image>().color.a == 1) game.Step();
  std::cout << "lit" << std::endl;
}

void MeasureFirstFrame() {
  constexpr int kStarts = 9;
  std::vector<double> first, lit, floor;
  int width = 0, height = 0;
  for (int start = 0; start < kStarts; ++start) {
    // Made anew for each start and removed after it, so that no launch finds the saves of the one
    // before.
    fs::create_directories(Scratch());
    {
      Process process({Sibling("simmer-bench"), kFirstFrameOption, Scratch()});
      std::istringstream(process.ReadLine()) >> width >> height;
      first.push_back(process.MillisecondsSinceStart());
      process.ReadLine();
      lit.push_back(process.MillisecondsSinceStart());
    }
    // The block above has closed, and with it the wait for the program's exit, so it no longer
    // uses the folder.
    fs::remove_all(Scratch());
    // Opened at the size the program reported, so that both times are for equal windows.
    Process bare = BareWindow(width, height);
    bare.ReadLine();
    floor.push_back(bare.MillisecondsSinceStart());
  }
  const std::string note = fmt::format("{}x{}, median of {} first launches", width, height, kStarts);
  Print({"first frame", Median(first), "ms", 150, 100, note, Median(floor)});
  Print({"first lit frame",
         Median(lit),
         "ms",
         {},
         {},
         "where the title's curtain of 0.5 s begins to open",
         Median(floor)});
}

void MeasureSize() {
  {
    // The destructor at the end of this block waits for strip, so the copy is whole when its size
    // is read.
    const Process strip({"strip", "-o", Scratch(), Sibling("simmer")});
  }
  // Decimal megabytes: 7,500,000 bytes give 7.5.
  const double program = fs::file_size(Scratch()) / 1e6;
  fs::remove(Scratch());
  double content = 0;
  for (const auto& entry : fs::recursive_directory_iterator(Sibling("content"))) {
    if (entry.is_regular_file()) content += entry.file_size() / 1e6;
  }
  Print({"stripped program with baked content", program + content, "MB", 15, 10,
         fmt::format("program {:.1f}, content {:.1f}", program, content)});
  MeasurePictures();
}

}  // namespace simmer
