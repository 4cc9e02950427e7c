/*
 * Checks the sound that the mixer really produces by letting SDL write it to a file in place of a
 * loudspeaker and measuring the samples. The helpers at the top turn a mix into peak, loudness and
 * largest step; the fixture records the mix and lists the cues found in the content folder. The
 * tests use them for level, clipping and seamless loops, and two more cover machines without a
 * sound device.
 */
#include <SDL2/SDL.h>
#include <gmock/gmock.h>

#include <cstring>
#include <numeric>

#include "engine/App.h"
#include "engine/audio/SilentAudio.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "platform/SdlAudio.h"
#include "support/LoopbackServer.h"
#include "support/TempFolder.h"

namespace simmer {
namespace {

constexpr size_t kRate = 32000;
using Samples = std::span<const float>;

// An amplitude of 1 is 0 dB and 0.5 about -6 dB; silence gives minus infinity, which fails every
// lower bound.
float Decibels(double amplitude) { return 20 * std::log10(amplitude); }

float Peak(Samples mix) {
  return std::accumulate(mix.begin(), mix.end(), 0.f,
                         [](float a, float b) { return std::max(a, std::abs(b)); });
}

/// The mean level of the loudest twentieth of a second.
float Loudness(Samples mix) {
  // Windows of 1600 samples advance by 800, so a short sound cut by one window lies more fully in
  // the next. Each product of a window with itself is its sum of squares; the loudest gives the
  // root mean square. A mix shorter than one window counts as silence.
  constexpr size_t kWindow = kRate / 20;
  double most = 0;
  for (auto from = mix.begin(); mix.end() - from >= std::ptrdiff_t{kWindow}; from += kWindow / 2)
    most = std::max(most, std::inner_product(from, from + kWindow, from, 0.0));
  return Decibels(std::sqrt(most / kWindow));
}

// The first difference is the first sample itself, not a step, so it is dropped. The mix must not
// be empty.
float LargestStep(Samples mix) {
  std::vector<float> steps(mix.size());
  std::adjacent_difference(mix.begin(), mix.end(), steps.begin());
  return Peak(Samples(steps).subspan(1));
}

class SdlAudioTest : public testing::Test {
 protected:
  ~SdlAudioTest() override { unsetenv("SDL_AUDIODRIVER"); }

  /// What would have reached the loudspeaker: at least `count` samples from the moment of `play`.
  std::vector<float> Hear(size_t count, const std::function<void(SdlAudio&)>& play) {
    const std::filesystem::path file = folder_.Path() / "mix.raw";
    // SDL reads these when the audio device is opened, so they are set before SdlAudio is created.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    {
      // Ends with the block, so that the device is closed and the file complete before it is read.
      SdlAudio audio;
      play(audio);
      // Measured after `play`, in bytes, with a quarter of a second to spare: for 32000 samples
      // the file must grow by 40000 * 4 = 160000 bytes. Whatever was written earlier stays at the
      // front of the mix.
      const auto enough = file_size(file) + (count + kRate / 4) * sizeof(float);
      EXPECT_TRUE(PollUntil([&] { return file_size(file) >= enough; }, 60));
    }
    const std::string bytes = ContentFiles({folder_.Path()}).Read("mix.raw");
    std::vector<float> mix(bytes.size() / sizeof(float));
    std::memcpy(mix.data(), bytes.data(), mix.size() * sizeof(float));
    return mix;
  }

  static std::vector<std::string> Cues(bool music) {
    std::vector<std::string> cues;
    for (const std::filesystem::path file : Content().List("sound")) {
      if (file.stem().string().ends_with("_bgm") == music) cues.push_back(file.stem());
    }
    // An empty list would let the loops over the cues pass without testing anything.
    EXPECT_FALSE(cues.empty());
    return cues;
  }

  /// In samples, as the last page of the Ogg file has it.
  static size_t LengthOf(const std::string& cue) {
    // In an Ogg page header the position follows the four letters, a version byte and a type byte.
    // It is a 64-bit little-endian number, copied as it is, so the host must be little-endian too.
    constexpr size_t kPositionOffset = 6;
    const std::string ogg = Content().Read(fmt::format("sound/{}.ogg", cue));
    std::uint64_t length = 0;
    std::memcpy(&length, &ogg.at(ogg.rfind("OggS") + kPositionOffset), sizeof length);
    return length;
  }

  TempFolder folder_;
  App app_{{}, ContentFiles({ContentFiles::ProgramFolder() / "content"})};
};

// Where there is no sound card, the sound library's own account of its search goes to the engine's log, and
// the player reads one line.
TEST_F(SdlAudioTest, WithoutASoundCardThePlayerReadsOneLine) {
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  const std::string card = getenv("ALSA_CARD") ? getenv("ALSA_CARD") : "";
  setenv("ALSA_CARD", "no such card", 1);
  ASSERT_TRUE(SendLogTo(folder_.Path() / "simmer.log"));
  testing::internal::CaptureStderr();
  auto audio = std::make_unique<SdlAudio>();
  const std::string terminal = testing::internal::GetCapturedStderr();
  // The library's search for a device, which runs every few seconds and logs all of its steps each time,
  // ends with its subsystem.
  const bool searching = SDL_WasInit(SDL_INIT_AUDIO) != 0;
  const std::string why = audio->WhyUnheard();
  // The device goes first and the log is detached next, so that the file is complete when it is
  // read. The environment is restored before a possible skip, as later tests share it.
  audio.reset();
  ASSERT_TRUE(SendLogTo({}));
  card.empty() ? unsetenv("ALSA_CARD") : setenv("ALSA_CARD", card.c_str(), 1);
  if (terminal.empty()) GTEST_SKIP() << "a sound server answered in place of the card";
  EXPECT_THAT(terminal, testing::MatchesRegex(
                            "没有可用的声音设备，本次游戏没有声音 / playing without sound: [^\n]*\n"));
  EXPECT_THAT(ContentFiles({folder_.Path()}).Read("simmer.log"), testing::HasSubstr("ALSA lib "));
  EXPECT_FALSE(searching);
  EXPECT_EQ(why, "没有可用的声音设备，本次游戏没有声音");
}

TEST_F(SdlAudioTest, EverySoundIsAudibleAndLeavesRoomForOthers) {
  // The baseline: with nothing played the mix is pure silence, so whatever is measured below comes
  // from the cue.
  EXPECT_EQ(Peak(Hear(0, [](SdlAudio&) {})), 0);
  for (const std::string& cue : Cues(/*music=*/false)) {
    const auto mix = Hear(LengthOf(cue), [&](SdlAudio& audio) { audio.PlaySound(cue); });
    Log("{}: peak {:.1f} dB, loudness {:.1f} dB", cue, Decibels(Peak(mix)), Loudness(mix));
    EXPECT_GT(Loudness(mix), -30) << cue;
    // A peak of -3 dB is about 0.71 of full scale.
    EXPECT_LT(Decibels(Peak(mix)), -3) << cue;
  }
}

TEST_F(SdlAudioTest, ABigBlastOverTheMusicDoesNotClip) {
  const auto pops = Hear(kRate, [](SdlAudio& audio) {
    for (int i = 0; i < 20; ++i) audio.PlaySound("block_destroy_sfx");
  });
  EXPECT_LT(Peak(pops), 0.6f) << "pops of one frame sound as one";

  const auto blast = Hear(3 * kRate, [](SdlAudio& audio) {
    audio.PlayMusic("main_restaurant_bgm");
    // Held, so that they all set in on the same sample.
    for (const char* cue :
         {"use_bomb_sfx", "use_rocket_sfx", "use_hammer", "colorful_boom", "colorful_rocket_sfx",
          "colorful_colorful_sfx", "prop_combo_sfx", "level_completed_sfx"}) {
      audio.PlaySound(cue);
      audio.SetPaused(true);
    }
    audio.SetPaused(false);
  });
  // The blast must reach the ceiling, or the limiter would not have been put to the test.
  EXPECT_NEAR(Peak(blast), Limiter::kCeiling, 0.001);
  // Touching the top briefly is fine, but a limiter that merely cut off the waves would leave long
  // runs of samples there. Fewer than 100 of the 96000 or more may be that high.
  EXPECT_LT(std::ranges::count_if(blast, [](float s) { return std::abs(s) > 0.949f; }), 100) << "flattened";
}

TEST_F(SdlAudioTest, MusicLoopsWithoutAGapOrAClick) {
  for (const std::string& cue : Cues(/*music=*/true)) {
    const size_t length = LengthOf(cue);
    const auto mix = Hear(length + kRate, [&](SdlAudio& audio) { audio.PlayMusic(cue); });
    // Drops the silence recorded before the music set in, so that index `length` is the first
    // sample of the second pass.
    const Samples music(std::ranges::find_if(mix, [](float s) { return s != 0; }), mix.end());
    ASSERT_GE(music.size(), length + kRate);
    const Samples end = music.subspan(length - kRate / 10, kRate / 10);
    Log("{}: {} s, peak {:.1f} dB, {:.1f} dB before the seam, a step of {:.4f} across it", cue,
        1.0 * length / kRate, Decibels(Peak(music)), Loudness(end),
        LargestStep(music.subspan(length - 1, 2)));

    // The second pass must repeat the first second sample for sample; a gap of even one sample
    // would shift it.
    EXPECT_TRUE(std::ranges::equal(music.first(kRate), music.subspan(length, kRate))) << cue;
    // The last tenth of a second must still sound, as a cue fading into silence would be heard as
    // a gap.
    EXPECT_GT(Loudness(end), -45) << cue;
    // Four samples, two on each side of the seam, give the three steps around it; a large one
    // would be a click.
    EXPECT_LT(LargestStep(music.subspan(length - 2, 4)), 0.02f) << cue;
    EXPECT_GT(Loudness(music), -30) << cue;
  }
}

TEST_F(SdlAudioTest, WithoutADeviceOnlyAnUnknownCueFails) {
  // No driver has this name, so SdlAudio finds no device and has to behave like SilentAudio.
  setenv("SDL_AUDIODRIVER", "absent", 1);
  SdlAudio deaf;
  SilentAudio silent;
  for (AudioDevice* audio : std::initializer_list<AudioDevice*>{&deaf, &silent}) {
    EXPECT_NO_THROW(audio->PlayMusic("sailing_time_bgm"));
    EXPECT_NO_THROW(audio->PlaySound("btn_sfx"));
    // A wrong cue name fails even where nothing can be heard, so such mistakes also show on
    // machines without sound.
    EXPECT_THROW(audio->PlaySound("no_such_sfx"), EngineError);
  }
}

}  // namespace
}  // namespace simmer
