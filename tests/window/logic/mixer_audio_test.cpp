/*
 * Checks the sound backend against a real audio device object, opened on a driver that needs no
 * hardware or on one that does not exist. A test calls Start first, which writes a tone file,
 * opens the device and builds an engine around it; it then plays sources and asks the backend what
 * is looping. Problems with clips arrive in `warnings`, those of the device itself in `log`.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "platform/AudioSource.h"
#include "platform/FakeClock.h"
#include "platform/sdl/MixerAudio.h"
#include "support/TestEngine.h"

namespace {

using engine::sdl::AudioDevice;
using engine::sdl::MixerAudio;

// A short mono 16-bit tone, written as a WAV file.
void WriteTone(const std::filesystem::path& file) {
  constexpr std::uint32_t kRate = 22050;
  constexpr std::uint32_t kSamples = kRate / 4;
  std::ofstream out(file, std::ios::binary);
  // Writes the bytes in the machine's own order, which matches the WAV format on a little-endian
  // machine.
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out << "RIFF";
  // Counts what follows this field: 36 bytes of headers and 2 for each sample. A quarter second is
  // 5512 samples, so 11024 + 36 = 11060.
  u32(36 + kSamples * 2);
  out << "WAVEfmt ";
  // The format chunk: 16 bytes long, plain PCM, one channel, then the sample rate, bytes a second,
  // bytes a sample and bits a sample.
  u32(16);
  u16(1);
  u16(1);
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  out << "data";
  u32(kSamples * 2);
  for (std::uint32_t i = 0; i < kSamples; ++i)
    u16(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.1))));
}

// An engine whose audio goes to `device`; warnings about clips are collected.
class MixerAudioTest : public ::testing::Test {
 protected:
  void Start(const char* driver) {
    // Must be set before the device is made, since SDL reads the variable when it opens audio.
    setenv("SDL_AUDIODRIVER", driver, 1);
    log.SetSink({});
    WriteTone(folder.path() / "tone.wav");
    device = std::make_unique<AudioDevice>(folder.path(), log);
    engine::EngineSetup setup;
    setup.dataDir = folder.path();
    setup.clock = std::make_unique<engine::FakeClock>(
        *engine::DateTime::ParseIso("2026-01-01T12:00:00", engine::DateTime::Kind::Local),
        engine::TimeSpan::Zero());
    auto audio = std::make_unique<MixerAudio>(
        *device, [this](const std::string& message) { warnings.push_back(message); });
    // The engine takes ownership on the next line; this pointer stays for the tests' questions and
    // is good only while `game` lives.
    backend = audio.get();
    setup.audio = std::move(audio);
    game = std::make_unique<engine::Engine>(std::move(setup));
    game->log().SetSink({});
    game->RegisterScene(0, {"sound", {}});
    game->LoadScene(0);
  }

  engine::AudioSource& AddSource(const std::string& clip, bool loop) {
    auto& source = game->activeScene()->CreateObject(clip).AddComponent<engine::AudioSource>();
    source.clip = clip;
    source.loop = loop;
    return source;
  }

  void TearDown() override {
    // The engine goes first because its backend was given a reference to the device.
    game.reset();
    device.reset();
    unsetenv("SDL_AUDIODRIVER");
  }

  testing_support::TempFolder folder;
  engine::Log log;
  std::unique_ptr<AudioDevice> device;
  MixerAudio* backend = nullptr;
  std::unique_ptr<engine::Engine> game;
  std::vector<std::string> warnings;
};

TEST_F(MixerAudioTest, LoopsPlayOnTheirOwnChannelsUntilStopped) {
  Start("dummy");
  ASSERT_TRUE(device->available()) << (log.Entries().empty() ? "" : log.Entries()[0].message);
  auto& music = AddSource("tone.wav", true);
  auto& ambience = AddSource("tone.wav", true);
  music.Play();
  ambience.Play();
  // A sound that plays once, alongside the two loops, must not disturb either.
  AddSource("tone.wav", false).Play();
  EXPECT_TRUE(backend->IsLooping(music));
  EXPECT_TRUE(backend->IsLooping(ambience));
  music.Stop();
  EXPECT_FALSE(backend->IsLooping(music));
  EXPECT_TRUE(backend->IsLooping(ambience)) << "stopping one loop leaves the other";
  ambience.gameObject().SetActive(false);
  EXPECT_FALSE(backend->IsLooping(ambience)) << "a deactivated source stops";
  EXPECT_TRUE(warnings.empty());
}

TEST_F(MixerAudioTest, AMissingClipIsReportedOnceAndStaysSilent) {
  Start("dummy");
  auto& source = AddSource("no/such/clip.wav", true);
  // Three attempts, by Play and by PlayOneShot, must give a single warning for the clip.
  source.Play();
  source.Play();
  source.PlayOneShot("no/such/clip.wav");
  EXPECT_FALSE(backend->IsLooping(source));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find((folder.path() / "no/such/clip.wav").string()), std::string::npos)
      << warnings[0];
}

TEST_F(MixerAudioTest, WithoutASoundDeviceTheGameGoesOnSilently) {
  Start("no-such-driver");
  EXPECT_FALSE(device->available());
  // The missing device is logged once as a warning, not as an error, because the game can run
  // without it.
  ASSERT_EQ(log.Entries().size(), 1u);
  EXPECT_EQ(log.Entries()[0].level, engine::LogLevel::Warning);
  EXPECT_NE(log.Entries()[0].message.find("no sound"), std::string::npos);
  auto& music = AddSource("tone.wav", true);
  music.Play();
  AddSource("tone.wav", false).Play();
  // A whole frame has to run with sources that were told to play but have no device.
  game->Frame(0.1f);
  EXPECT_FALSE(backend->IsLooping(music));
  EXPECT_TRUE(warnings.empty()) << "no device: clips are not even loaded";
}

}  // namespace
