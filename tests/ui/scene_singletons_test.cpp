/*
 * Checks how a scene component is found and kept in a static field, and how Settings gates effects
 * and drives the music object and its switches. The kept pointer belongs to the class, not to an
 * engine, so it has to be null again before the next test builds its own TestEngine.
 */
#include <gtest/gtest.h>

#include "platform/AudioSource.h"
#include "support/TestEngine.h"
#include "ui/AudioManager.h"
#include "ui/Settings.h"

namespace {

using game::AudioManager;
using game::Settings;

// Both are looked up on first use, kept while they live, and looked up again
// once the kept one is destroyed.
template <class T>
void CheckFoundOnFirstUse() {
  testing_support::TestEngine test;
  EXPECT_EQ(T::Instance(test.engine()), nullptr) << "none in the scene yet";
  auto& first = test.scene().CreateObject("first").template AddComponent<T>();
  auto& second = test.scene().CreateObject("second").template AddComponent<T>();
  test.Frames(2, 0.1f);
  // Reads the static field itself, since calling Instance here would start the search and store a
  // result.
  EXPECT_EQ(T::instance, nullptr) << "nothing is stored before the first call";

  EXPECT_EQ(T::Instance(test.engine()), &first);
  // A fresh search that skips inactive objects would now return second, so getting first back
  // points to the kept pointer.
  first.gameObject().SetActive(false);
  EXPECT_EQ(T::Instance(test.engine()), &first) << "later calls do not search again";

  test.engine().DestroyImmediate(first.gameObject());
  // Comes before the next Instance call, which would overwrite the field with second and hide a
  // stale pointer.
  EXPECT_EQ(T::instance, nullptr);
  EXPECT_EQ(T::Instance(test.engine()), &second);
  test.Reset();
  EXPECT_EQ(T::instance, nullptr) << "the engine's end destroys the kept one";
}

TEST(SceneSingletons, SettingsAndAudioManagerAreFoundOnFirstUse) {
  CheckFoundOnFirstUse<Settings>();
  CheckFoundOnFirstUse<AudioManager>();
}

TEST(Settings, EffectsPlayOnlyWhileSettingsExistWithTheSwitchOn) {
  testing_support::TestEngine test;
  auto& speaker = test.scene().CreateObject("speaker").AddComponent<engine::AudioSource>();
  Settings::PlayEffect(speaker, "audio/a.wav");
  EXPECT_EQ(test.audio().CountOf("audio/a.wav"), 0) << "no settings: no effects";

  auto& settings = test.scene().CreateObject("settings").AddComponent<Settings>();
  Settings::PlayEffect(speaker, "audio/a.wav");
  EXPECT_EQ(test.audio().CountOf("audio/a.wav"), 1);
  // The effect just before was counted without any flag being set, so this toggle turns effects
  // from on to off.
  settings.SfxToggle();
  EXPECT_FALSE(Settings::SfxAllowed(test.engine()));
  Settings::PlayEffect(speaker, "audio/a.wav");
  EXPECT_EQ(test.audio().CountOf("audio/a.wav"), 1);
  // Stops the test before the index below could read an empty list.
  ASSERT_EQ(test.audio().plays().size(), 1u);
  EXPECT_FALSE(test.audio().plays()[0].loop) << "an effect plays once";
}

TEST(Settings, StartSettingsFollowsTheRestoredFlags) {
  testing_support::TestEngine test;
  engine::GameObject& music = test.scene().CreateObject("mainMusic");
  auto& track = music.AddComponent<engine::AudioSource>();
  track.clip = "audio/m.wav";
  // The track starts with its object and loops, so IsLooping can follow the music object's active
  // state.
  track.loop = track.playOnAwake = true;
  engine::GameObject& object = test.scene().CreateObject("settings");
  auto& settings = object.AddComponent<Settings>();
  settings.mainMusic = &music;
  const auto switchWithWord = [&object](const char* name) {
    auto& toggle = object.CreateChild(name).AddComponent<engine::Toggle>();
    toggle.label = &toggle.gameObject().AddComponent<engine::Text>();
    return &toggle;
  };
  settings.musicSwitch = switchWithWord("musicButton");
  settings.sfxSwitch = switchWithWord("sfxButton");
  // As the save manager does at start-up: flags restored, then shown.
  settings.musicEnabled = false;
  settings.sfxEnabled = false;
  // A frame passes with the music object still active, so StartSettings has to turn the music off
  // rather than merely not start it.
  test.engine().Frame(0.1f);
  settings.StartSettings();
  EXPECT_FALSE(music.activeSelf());
  EXPECT_FALSE(test.audio().IsLooping(track));
  EXPECT_FALSE(settings.musicSwitch->isOn());
  EXPECT_EQ(settings.musicSwitch->label->text, "Off");
  EXPECT_EQ(settings.sfxSwitch->label->text, "Off");

  // The second call works on the same objects, so StartSettings must be repeatable and able to
  // undo what the first call showed.
  settings.musicEnabled = settings.sfxEnabled = true;
  settings.StartSettings();
  EXPECT_TRUE(test.audio().IsLooping(track));
  EXPECT_TRUE(settings.musicSwitch->isOn());
  EXPECT_EQ(settings.musicSwitch->label->text, "On");
  EXPECT_EQ(settings.sfxSwitch->label->text, "On");
}

}  // namespace
