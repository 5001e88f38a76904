#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The error log. Every line is passed to the sink, which by default writes
// to standard error; the most recent ones are kept for tests to read, so that
// a long run does not grow with its log.
class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;
  static constexpr std::size_t kKeptEntries = 1000;

  Log();

  void Info(const std::string& message);
  void Warning(const std::string& message);
  void Error(const std::string& message);

  // Replaces where lines go besides the kept list; an empty sink keeps them silent.
  void SetSink(Sink sink);

  // The last kKeptEntries lines at most, oldest first.
  const std::deque<LogEntry>& Entries() const { return entries_; }
  // Every error written, also those no longer kept.
  int ErrorCount() const { return errorCount_; }

 private:
  void Write(LogLevel level, const std::string& message);

  std::deque<LogEntry> entries_;
  int errorCount_ = 0;
  Sink sink_;
};

const char* ToString(LogLevel level);

}  // namespace engine
