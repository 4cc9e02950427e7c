#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/App.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Error.h"
#include "platform/SdlAudio.h"
#include "support/TempFolder.h"

namespace simmer {
namespace {

class SdlAudioTest : public testing::Test {
 protected:
  ~SdlAudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

  /// The loudest sample of the mix in the moments after `play`.
  int PeakOf(const std::function<void(SdlAudio&)>& play) {
    constexpr int kBytesToHear = 16000;
    const std::filesystem::path mix = folder_.Path() / "mix.raw";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", mix.c_str(), 1);
    {
      SdlAudio audio;
      play(audio);
      const auto enough = file_size(mix) + kBytesToHear;
      while (file_size(mix) < enough) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream samples(mix, std::ios::binary);
    int peak = 0;
    for (std::int16_t sample; samples.read(reinterpret_cast<char*>(&sample), sizeof sample);)
      peak = std::max(peak, std::abs(sample));
    return peak;
  }

  TempFolder folder_;
  App app_{{}, ContentFiles({ContentFiles::ProgramFolder() / "content"})};
};

TEST_F(SdlAudioTest, CuesAreHeardAndABurstDoesNotClip) {
  EXPECT_EQ(PeakOf([](SdlAudio&) {}), 0);
  EXPECT_GT(PeakOf([](SdlAudio& audio) { audio.PlayMusic("main_restaurant_bgm"); }), 1000);
  const int burst = PeakOf([](SdlAudio& audio) {
    for (int i = 0; i < 20; ++i) audio.PlaySound("block_destroy_sfx");
  });
  EXPECT_GT(burst, 1000);
  EXPECT_LT(burst, 30000);
}

TEST_F(SdlAudioTest, WithoutADeviceOnlyAnUnknownCueFails) {
  setenv("SDL_AUDIODRIVER", "absent", 1);
  SdlAudio deaf;
  SilentAudio silent;
  for (AudioDevice* audio : std::initializer_list<AudioDevice*>{&deaf, &silent}) {
    EXPECT_NO_THROW(audio->PlayMusic("sailing_time_bgm"));
    EXPECT_NO_THROW(audio->PlaySound("btn_sfx"));
    EXPECT_THROW(audio->PlaySound("no_such_sfx"), EngineError);
  }
}

}  // namespace
}  // namespace simmer
