/*
 * Plays the sessions frame by frame, with one frame count as the time base for the fake clock, the
 * bot and the record's events. A gap between sessions becomes a quit, a jump of the clock and a
 * launch, after which the loop goes on with the engine the launch returned. The game's state,
 * where the application supplies it, is read for first meetings and for what the time away paid.
 * Play closes the record, and Write then puts it in a folder.
 */
#include "autoplay/AutoPlayRun.h"

#include <cmath>
#include <utility>

#include "autoplay/ProgressBar.h"
#include "platform/Engine.h"
#include "platform/FakeClock.h"
#include "platform/LargeNumber.h"

namespace autoplay {
namespace {

// How often, in seconds of play, the game is read for things met the first
// time. Reading the whole state costs a quarter of a millisecond, a few
// hundred frames' worth: a window open for less than this may go unseen
// until it is opened again.
constexpr double kFirstsLookSeconds = 5;

// Rounds to the nearest frame, so session bounds compare as whole numbers: 1.01 s is 60.6 frames
// and gives 61.
long long FrameAt(double second) {
  return std::llround(second * AutoPlayRun::kFramesPerSecond);
}

}  // namespace

AutoPlayRun::AutoPlayRun(Strategy strategy, AutoPlayer::GoBack goBack)
    : bot_(std::move(strategy), record_, std::move(goBack)) {}

void AutoPlayRun::Play(engine::Engine& engine, engine::FakeClock& clock,
                       const std::vector<PlaySession>& sessions, const Application& app,
                       std::ostream& progress, bool quiet) {
  constexpr float kFrame = 1.0f / kFramesPerSecond;
  const double total = sessions.empty() ? 0 : sessions.back().end;
  ProgressBar bar(progress, total, quiet);
  engine::Engine* game = &engine;
  long long frame = 0;  // of the player's clock, away time included
  bool returned = false;
  for (const PlaySession& session : sessions) {
    const long long start = FrameAt(session.start);
    // A session that starts where the last one ended plays on without a relaunch. After a session
    // of 0 to 60 s, one starting at 3600 s finds frame at 3600 and start at 216000, so 3540 s
    // away.
    if (start > frame) {
      const double left = static_cast<double>(frame) / kFramesPerSecond;
      const double away = static_cast<double>(start - frame) / kFramesPerSecond;
      record_.Event(left, "session", "end");
      app.quit();
      // The clock moves between the quit and the launch, so the game closes at the old time and
      // starts at the new one.
      clock.Advance(away);
      record_.Away(left, session.start);
      game = &app.launch();
      game->log().SetSink({});
      bot_.Returned(away);
      returned = true;
      frame = start;
    }
    record_.Event(static_cast<double>(frame) / kFramesPerSecond, "session", "start");
    const long long end = FrameAt(session.end);
    // Due at once, so each session's first frame is looked at.
    double nextLook = static_cast<double>(frame) / kFramesPerSecond;
    while (frame < end) {
      ++frame;
      clock.Advance(kFrame);
      game->Frame(kFrame);
      const double second = static_cast<double>(frame) / kFramesPerSecond;
      if (returned && app.state) {
        // The launch has shown what the time away paid by its first frame.
        returned = false;
        RecordTimeAway(*game, app, second);
      }
      bot_.AfterFrame(*game, second);
      // The small margin keeps rounding in the sums from delaying a look by a frame: after one at
      // frame 1 the next falls on frame 301.
      if (app.state && second + 1e-9 >= nextLook) {
        LookForFirsts(*game, app, second);
        nextLook = second + kFirstsLookSeconds;
      }
      if (frame % kFramesPerSecond == 0) bar.Show(second);
    }
  }
  record_.Event(static_cast<double>(frame) / kFramesPerSecond, "session", "end");
  bar.Show(total);
  bar.End();
  record_.Finish();
}

std::optional<std::string> AutoPlayRun::Write(const std::filesystem::path& folder,
                                              double wallSeconds) const {
  return record_.Write(folder, wallSeconds);
}

void AutoPlayRun::LookForFirsts(engine::Engine& engine, const Application& app, double second) {
  for (const FirstMeeting& met : meetings_.Look(app.state(engine)))
    record_.Event(second, "first", met.kind + " " + met.what);
}

void AutoPlayRun::RecordTimeAway(engine::Engine& engine, const Application& app, double second) {
  const nlohmann::json state = app.state(engine);
  const auto offline = state.find("offline");
  // A missing entry, one that is no object and a window not shown all count as nothing paid.
  if (offline == state.end() || !offline->is_object() || !offline->value("shown", false)) {
    record_.Event(second, "offline", "nothing paid");
    return;
  }
  const std::string souls = offline->value("soulsCollected", "0");
  // Text that does not parse as a number is recorded as zero souls.
  record_.OfflinePaid(engine::LargeNumber::Parse(souls).value_or(engine::LargeNumber(0)));
  record_.Event(second, "offline",
                offline->value("offlineTimeText", "") + " away: " + souls + " souls, " +
                    std::to_string(offline->value("offlineWaveMarch", 0)) + " waves marched");
}

}  // namespace autoplay
