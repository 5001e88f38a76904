/*
 * Checks the time types: spans and dates counted in ticks, a clock that tests drive by hand, the
 * device clock, and the text form in which a moment is stored. Spans and dates stop at the ends of
 * their range instead of wrapping. A date carries a kind, local or UTC, and converting between the
 * two takes an offset, which is local time minus UTC. A clock supplies local time and that offset;
 * the stored form uses the offset to turn a local moment into a UTC count with a mark, and to turn
 * it back on reading.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/DateTime.h"
#include "platform/FakeClock.h"
#include "platform/StoredMoment.h"
#include "platform/SystemClock.h"
#include "platform/TimeSpan.h"

namespace engine {
namespace {

constexpr auto kLocal = DateTime::Kind::Local;
constexpr auto kUtc = DateTime::Kind::Utc;
// Ticks count from 0001-01-01T00:00:00, ten million to the second.
constexpr int64_t kNoon2026 = 639028656000000000;  // 2026-01-01T12:00:00

// Takes fractions, so 5.5 gives 19800 s, the offset of a zone five and a half hours ahead.
TimeSpan Hours(double hours) {
  return TimeSpan::FromSeconds(hours * 3600);
}

TEST(TimeSpanTest, PartsCarryTheSignAndLeaveOutLargerUnits) {
  struct Case {
    double seconds;
    int64_t days;
    int hours, minutes, secs;
    const char* mmss;
  };
  // Each part is what the larger units leave over and has the sign of the whole: 90061 s is one
  // day, one hour, one minute and one second. The text drops hours as well, so 3903 s shows 05:03.
  // Its minus sign depends on the minutes and seconds shown, which is why -3600 and -0.5 both give
  // 00:00.
  const Case cases[] = {
      {3903, 0, 1, 5, 3, "05:03"},    {75, 0, 0, 1, 15, "01:15"},
      {0, 0, 0, 0, 0, "00:00"},       {59.999, 0, 0, 0, 59, "00:59"},
      {90061, 1, 1, 1, 1, "01:01"},   {-3903, 0, -1, -5, -3, "-05:03"},
      {-75, 0, 0, -1, -15, "-01:15"}, {-0.5, 0, 0, 0, 0, "00:00"},
      {-3600, 0, -1, 0, 0, "00:00"},  {-90061, -1, -1, -1, -1, "-01:01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seconds);
    const TimeSpan span = TimeSpan::FromSeconds(c.seconds);
    EXPECT_EQ(span.Days(), c.days);
    EXPECT_EQ(span.Hours(), c.hours);
    EXPECT_EQ(span.Minutes(), c.minutes);
    EXPECT_EQ(span.Seconds(), c.secs);
    EXPECT_EQ(span.FormatMinutesSeconds(), c.mmss);
  }
  // The lowest 64-bit count has no positive counterpart, so a formatter that simply negated the
  // raw count would overflow here.
  EXPECT_EQ(TimeSpan::Min().FormatMinutesSeconds().front(), '-');
}

TEST(TimeSpanTest, SecondsConvertToTheNearestTickAndSaturate) {
  // -0.12345678 s is -1234567.8 ticks and rounds to -1234568, where cutting off the fraction would
  // give -1234567.
  EXPECT_EQ(TimeSpan::FromSeconds(0.1234567).Ticks(), 1234567);
  EXPECT_EQ(TimeSpan::FromSeconds(-0.12345678).Ticks(), -1234568);
  EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(1234567).TotalSeconds(), 0.1234567);
  // Converting a double beyond the 64-bit range to an integer is undefined in C++, so the range
  // has to be tested first. NaN has no nearest tick and becomes zero.
  EXPECT_EQ(TimeSpan::FromSeconds(1e300), TimeSpan::Max());
  EXPECT_EQ(TimeSpan::FromSeconds(-1e300), TimeSpan::Min());
  EXPECT_EQ(TimeSpan::FromSeconds(std::nan("")), TimeSpan::Zero());

  const TimeSpan tick = TimeSpan::FromTicks(1);
  EXPECT_EQ(TimeSpan::Max() + tick, TimeSpan::Max());
  EXPECT_EQ(TimeSpan::Min() - tick, TimeSpan::Min());
  EXPECT_EQ(-TimeSpan::Min(), TimeSpan::Max());
  EXPECT_EQ(TimeSpan::FromSeconds(90) - TimeSpan::FromSeconds(100), TimeSpan::FromSeconds(-10));
  EXPECT_LT(TimeSpan::FromSeconds(-1), TimeSpan::Zero());
}

TEST(DateTimeTest, CivilFieldsMapToKnownTicks) {
  EXPECT_EQ(DateTime::FromCivil(1, 1, 1, 0, 0, 0, kLocal).Ticks(), 0);
  EXPECT_EQ(DateTime::FromCivil(1970, 1, 1, 0, 0, 0, kUtc).Ticks(), 621355968000000000);
  EXPECT_EQ(DateTime::FromCivil(2026, 1, 1, 12, 0, 0, kLocal).Ticks(), kNoon2026);
  // The last tick of the calendar ends the second 23:59:59, which began 9999999 ticks earlier.
  EXPECT_EQ(DateTime::FromCivil(9999, 12, 31, 23, 59, 59, kLocal).Ticks(),
            DateTime::kMaxTicks - 9999999);

  // Noon plus 7:08:09 is 19:08:09; the one extra tick must not disturb any field.
  const DateTime at = DateTime::FromTicks(
      kNoon2026 + 7 * TimeSpan::kTicksPerHour + 8 * TimeSpan::kTicksPerMinute + 9 * 10000000 + 1,
      kUtc);
  EXPECT_EQ(at.Year(), 2026);
  EXPECT_EQ(at.Month(), 1);
  EXPECT_EQ(at.Day(), 1);
  EXPECT_EQ(at.Hour(), 19);
  EXPECT_EQ(at.Minute(), 8);
  EXPECT_EQ(at.Second(), 9);
  EXPECT_EQ(at.kind(), kUtc);
}

// Walks every day of the calendar against a plain day counter, so a slip in
// leap years or month lengths anywhere shows up at the first day it occurs.
TEST(DateTimeTest, EveryDayOfTheCalendarReadsBackItsCivilDate) {
  int year = 1, month = 1, day = 1;
  for (int64_t ticks = 0; ticks <= DateTime::kMaxTicks; ticks += TimeSpan::kTicksPerDay) {
    // Reads the last tick of the day, where any rounding up would already show the next date. On
    // the final day this is kMaxTicks itself.
    const DateTime at = DateTime::FromTicks(ticks + TimeSpan::kTicksPerDay - 1, kLocal);
    if (at.Year() != year || at.Month() != month || at.Day() != day) {
      // FAIL leaves the test at once, so only the first wrong day is reported and not each day
      // after it.
      FAIL() << "ticks " << ticks << " read as " << at.ToIso() << ", expected " << year << "-"
             << month << "-" << day;
    }
    if (++day > DateTime::DaysInMonth(year, month)) {
      day = 1;
      if (++month > 12) month = 1, ++year;
    }
  }
  // Stepping past 9999-12-31 leaves the counter in year 10000, which shows that the walk reached
  // the calendar's end.
  EXPECT_EQ(year, 10000);
}

TEST(DateTimeTest, ParseIsoAcceptsOnlyValidMoments) {
  struct Case {
    const char* text;
    bool valid;
  };
  // Century years are leap years only when 400 divides them, so 2000-02-29 stands and 1900-02-29
  // does not. Hour 24, second 60 and a trailing zone letter are refused; the kind comes from the
  // argument, not the text.
  const Case cases[] = {
      {"2026-01-01T12:00:00", true},   {"2024-02-29T23:59:59", true},
      {"2000-02-29T00:00:00", true},   {"0001-01-01T00:00:00", true},
      {"9999-12-31T23:59:59", true},   {"2023-02-29T00:00:00", false},
      {"1900-02-29T00:00:00", false},  {"2026-04-31T00:00:00", false},
      {"2026-13-01T00:00:00", false},  {"2026-00-10T00:00:00", false},
      {"2026-01-00T00:00:00", false},  {"0000-01-01T00:00:00", false},
      {"2026-01-01T24:00:00", false},  {"2026-01-01T23:60:00", false},
      {"2026-01-01T23:59:60", false},  {"2026-01-01 12:00:00", false},
      {"2026-01-01T12:00:00Z", false}, {"2026-1-01T12:00:00", false},
      {"+026-01-01T12:00:00", false},  {"2026-01-01T12:00:0a", false},
      {"2026-01-01T12:00", false},     {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<DateTime> parsed = DateTime::ParseIso(c.text, kUtc);
    ASSERT_EQ(parsed.has_value(), c.valid);
    if (parsed) {
      EXPECT_EQ(parsed->ToIso(), c.text);
      EXPECT_EQ(parsed->kind(), kUtc);
    }
  }
}

TEST(DateTimeTest, FromCivilNamesTheFieldOutOfRange) {
  // Caught by hand because the message has to be read, which EXPECT_THROW does not offer. 2023 is
  // no leap year, so the day is the field at fault.
  try {
    DateTime::FromCivil(2023, 2, 29, 0, 0, 0, kLocal);
    FAIL() << "no exception";
  } catch (const std::out_of_range& e) {
    EXPECT_NE(std::string(e.what()).find("day"), std::string::npos) << e.what();
  }
  EXPECT_THROW(DateTime::FromCivil(2026, 1, 1, 0, 60, 0, kLocal), std::out_of_range);
}

TEST(DateTimeTest, ArithmeticCrossesDaysAndStopsAtTheCalendarEnds) {
  const DateTime before = *DateTime::ParseIso("2024-02-28T23:59:30", kLocal);
  const DateTime after = before.AddSeconds(60);
  EXPECT_EQ(after.ToIso(), "2024-02-29T00:00:30");
  EXPECT_EQ(after - before, TimeSpan::FromSeconds(60));
  EXPECT_EQ(before - after, TimeSpan::FromSeconds(-60));
  EXPECT_EQ((after + TimeSpan::FromSeconds(86400)).ToIso(), "2024-03-01T00:00:30");
  // 28 February is the 59th day of its year, so 59 days back is 31 December, and 30 s more turn
  // 23:59:30 into 23:59:00.
  EXPECT_EQ((before - TimeSpan::FromSeconds(59 * 86400 + 30)).ToIso(), "2023-12-31T23:59:00");
  EXPECT_LT(before, after);
  EXPECT_EQ(after.kind(), kLocal);

  const TimeSpan tick = TimeSpan::FromTicks(1);
  // Sums are held within the calendar: even the longest span added to the first moment gives the
  // last one.
  EXPECT_EQ(DateTime::MaxValue(kLocal) + tick, DateTime::MaxValue(kLocal));
  EXPECT_EQ(DateTime::MinValue(kLocal) - tick, DateTime::MinValue(kLocal));
  EXPECT_EQ(DateTime::MinValue(kLocal) + TimeSpan::Max(), DateTime::MaxValue(kLocal));
  EXPECT_EQ(DateTime::MaxValue(kLocal) - DateTime::MinValue(kLocal),
            TimeSpan::FromTicks(DateTime::kMaxTicks));
  EXPECT_EQ(DateTime::FromTicks(-5, kLocal), DateTime::MinValue(kLocal));
}

TEST(DateTimeTest, ConvertsBetweenLocalAndUtc) {
  const DateTime local = *DateTime::ParseIso("2026-01-01T01:00:00", kLocal);
  // 01:00 less 5:30 is 19:30 on the day before, which here also crosses into the previous year.
  const DateTime utc = local.ToUtc(Hours(5.5));
  EXPECT_EQ(utc.ToIso(), "2025-12-31T19:30:00");
  EXPECT_EQ(utc.kind(), kUtc);
  EXPECT_EQ(utc.ToLocal(Hours(5.5)).ToIso(), "2026-01-01T01:00:00");
  EXPECT_EQ(utc.ToLocal(Hours(5.5)).kind(), kLocal);
  EXPECT_EQ(utc.ToUtc(Hours(-3)), utc);  // already UTC: the offset does not apply
}

TEST(FakeClockTest, SmallStepsAddUpToTheTick) {
  struct Case {
    double step;
    int count;
    int64_t ticks;
  };
  // A sixtieth of a second is 166666.67 ticks. Rounding each step to 166667 would make 60 steps
  // 10000020 ticks, so the clock has to carry the fraction from step to step, backwards too. Steps
  // of 1e-8 s are a tenth of a tick, and ten of them must make one.
  const Case cases[] = {
      {1.0 / 60, 60, 10'000'000}, {1.0 / 60, 3600, 600'000'000},
      {0.1, 10, 10'000'000},      {1e-8, 10, 1},
      {1.0 / 3, 3, 10'000'000},   {-1.0 / 60, 60, -10'000'000},
  };
  const DateTime start = *DateTime::ParseIso("2026-01-01T12:00:00", kLocal);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.step << " x " << c.count);
    FakeClock clock(start, TimeSpan::Zero());
    for (int i = 0; i < c.count; ++i) clock.Advance(c.step);
    EXPECT_EQ((clock.LocalNow() - start).Ticks(), c.ticks);
  }
}

TEST(FakeClockTest, SetAndZoneChangesMoveOnlyWhatTheySay) {
  const DateTime start = *DateTime::ParseIso("2026-01-01T12:00:00", kLocal);
  FakeClock clock(start, Hours(2));
  EXPECT_EQ(clock.LocalNow(), start);
  EXPECT_EQ(clock.LocalNow().kind(), kLocal);
  EXPECT_EQ(clock.UtcOffset(), Hours(2));

  clock.Advance(0.00000005);  // half a tick, carried
  clock.Set(start);
  clock.Advance(0.00000004);  // under half a tick: a carried half would have tipped it
  EXPECT_EQ(clock.LocalNow(), start);

  // A new offset keeps the local reading, so it is the UTC instant behind it that moves.
  clock.SetUtcOffset(Hours(-5));
  EXPECT_EQ(clock.LocalNow(), start);
  EXPECT_EQ(clock.UtcOffset(), Hours(-5));

  // 12:00 at two hours ahead is 10:00 UTC, which reads 05:00 at the clock's present offset of -5
  // hours.
  clock.Set(start.ToUtc(Hours(2)));  // a UTC moment lands on the local clock
  EXPECT_EQ(clock.LocalNow().ToIso(), "2026-01-01T05:00:00");
  EXPECT_EQ(clock.LocalNow().kind(), kLocal);

  // A NaN that got into the carried fraction would stay there and spoil later steps, so the step
  // must have no effect.
  clock.Advance(std::nan(""));
  EXPECT_EQ(clock.LocalNow().ToIso(), "2026-01-01T05:00:00");
}

// Sets the process time zone for one test and restores it afterwards.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // Copied into a string, because the pointer from getenv may not survive the setenv below. The
    // optional stays empty when TZ was not set at all, so that the destructor can unset it again.
    if (const char* old = std::getenv("TZ")) saved_ = old;
    setenv("TZ", zone, 1);
    // The C library takes up the changed variable when tzset runs, so both ends of this object's
    // life call it.
    tzset();
  }
  ~ScopedTimeZone() {
    if (saved_) {
      setenv("TZ", saved_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

TEST(SystemClockTest, ReadsTheDeviceZoneAndTime) {
  // POSIX zone strings count west of Greenwich as positive: this is UTC+05:30.
  ScopedTimeZone zone("XST-5:30");
  const SystemClock clock;
  EXPECT_EQ(clock.UtcOffset(), Hours(5.5));

  const DateTime local = clock.LocalNow();
  EXPECT_EQ(local.kind(), kLocal);
  // A second reading of the time that does not go through the clock under test. It comes a little
  // later and drops the fraction of a second, so the two may differ slightly; the checks allow
  // five seconds either way.
  const int64_t unixSeconds = static_cast<int64_t>(std::time(nullptr));
  const DateTime expectedUtc = DateTime::FromCivil(1970, 1, 1, 0, 0, 0, kUtc) +
                               TimeSpan::FromTicks(unixSeconds * TimeSpan::kTicksPerSecond);
  const TimeSpan drift = local.ToUtc(clock.UtcOffset()) - expectedUtc;
  EXPECT_LT(drift, TimeSpan::FromSeconds(5));
  EXPECT_GT(drift, TimeSpan::FromSeconds(-5));
}

TEST(StoredMomentTest, KnownValueMatchesTheEstablishedFormat) {
  const DateTime noon = DateTime::FromCivil(2026, 1, 1, 12, 0, 0, kLocal);
  // The top bit marks a local moment and the UTC ticks sit below it. Read as a signed number this
  // is 639028656000000000 minus 2^63, or -8584343380854775808.
  const int64_t expected = static_cast<int64_t>(uint64_t{kNoon2026} | 0x8000000000000000ull);
  EXPECT_EQ(StoredMoment::ToBinary(noon, TimeSpan::Zero()), expected);
  const FakeClock clock(noon, TimeSpan::Zero());
  EXPECT_EQ(StoredMoment::Write(noon, clock), "-8584343380854775808");
  // The count is UTC: a zone two hours ahead stores two hours less.
  EXPECT_EQ(StoredMoment::ToBinary(noon, Hours(2)), expected - 2 * TimeSpan::kTicksPerHour);
}

TEST(StoredMomentTest, RoundTripsToTheTickUnderTheSameOffset) {
  const int64_t oddTicks = kNoon2026 + 1234567;
  // The calendar's ends are included because an offset pushes their UTC count outside it: the
  // first moment at +2 hours falls below zero, the last at -5.5 hours passes the final tick.
  // Neither may be clamped, or the trip back would miss.
  const DateTime moments[] = {
      DateTime::FromTicks(kNoon2026, kLocal),
      DateTime::FromTicks(oddTicks, kLocal),
      DateTime::MinValue(kLocal),
      DateTime::MaxValue(kLocal),
  };
  const TimeSpan offsets[] = {Hours(2), Hours(-5.5), Hours(0), Hours(14), Hours(-12)};
  for (const DateTime& moment : moments) {
    for (const TimeSpan& offset : offsets) {
      SCOPED_TRACE(testing::Message() << moment.Ticks() << " at " << offset.TotalSeconds() << " s");
      const int64_t binary = StoredMoment::ToBinary(moment, offset);
      // The local mark makes the number negative. The next bit down must stay clear: it is the UTC
      // mark, and a count below zero would set it if it were not cut to 62 bits.
      EXPECT_LT(binary, 0);
      EXPECT_EQ(static_cast<uint64_t>(binary) & 0x4000000000000000ull, 0u);
      const DateTime back = StoredMoment::FromBinary(binary, offset);
      EXPECT_EQ(back.Ticks(), moment.Ticks());
      EXPECT_EQ(back.kind(), kLocal);

      const FakeClock clock(moment, offset);
      const std::optional<DateTime> read =
          StoredMoment::Read(StoredMoment::Write(moment, clock), clock);
      ASSERT_TRUE(read.has_value());
      EXPECT_EQ(read->Ticks(), moment.Ticks());
    }
  }
}

TEST(StoredMomentTest, EarlyMomentsAheadOfUtcWrapIntoTheCountRange) {
  const DateTime early = *DateTime::ParseIso("0001-01-01T01:00:00", kLocal);
  const int64_t binary = StoredMoment::ToBinary(early, Hours(2));
  // 01:00 less two hours is an hour before tick zero, so -36000000000 is stored modulo 2^62.
  // Reading has to take such a high count as negative.
  EXPECT_EQ(static_cast<uint64_t>(binary),
            0x8000000000000000ull | ((uint64_t{1} << 62) - uint64_t(TimeSpan::kTicksPerHour)));
  EXPECT_EQ(StoredMoment::FromBinary(binary, Hours(2)), early);
}

TEST(StoredMomentTest, ReadingInAnotherZoneShiftsTheLocalTime) {
  const DateTime noon = *DateTime::ParseIso("2026-01-01T12:00:00", kLocal);
  FakeClock clock(noon, Hours(2));
  const std::string text = StoredMoment::Write(noon, clock);
  clock.SetUtcOffset(Hours(-5.5));
  // Noon at +2 hours was stored as 10:00 UTC, and 5.5 hours less is 04:30.
  EXPECT_EQ(StoredMoment::Read(text, clock)->ToIso(), "2026-01-01T04:30:00");
  // A UTC moment is stored as that instant.
  EXPECT_EQ(StoredMoment::ToBinary(noon.ToUtc(Hours(2)), Hours(7)),
            StoredMoment::ToBinary(noon, Hours(2)));
}

TEST(StoredMomentTest, ReadRejectsTextThatIsNotAStoredLocalMoment) {
  const FakeClock clock(DateTime::FromTicks(kNoon2026, kLocal), TimeSpan::Zero());
  // The last entry has the local mark and fits 64 bits, but its count is 4000000000000000000. That
  // lies past year 9999 and, taken as a wrapped negative, more than 1900 years before year 1.
  const char* rejected[] = {
      "",
      "abc",
      " -8584343380854775808",
      "-8584343380854775808 ",
      "-8584343380854775808x",
      "+639028656000000000",
      "639028656000000000",    // no local mark
      "4611686018427387904",   // the UTC mark alone
      "-9223372036854775809",  // below the 64-bit range
      "18446744073709551615",  // above it
      "-85843433.5",
      "-5223372036854775808",  // a count far past the calendar's end
  };
  for (const char* text : rejected) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(StoredMoment::Read(text, clock).has_value());
  }
  // The plain text is accepted, so the padded variants above fail for what was added to them.
  EXPECT_TRUE(StoredMoment::Read("-8584343380854775808", clock).has_value());
}

}  // namespace
}  // namespace engine
