#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string message;
};

// The error log. Every line is kept (tests and the runner read them) and
// passed to the sink, which by default writes to standard error.
class Log {
 public:
  using Sink = std::function<void(LogLevel, const std::string&)>;

  Log();

  void Info(const std::string& message);
  void Warning(const std::string& message);
  void Error(const std::string& message);

  // Replaces where lines go besides the kept list; an empty sink keeps them silent.
  void SetSink(Sink sink);

  const std::vector<LogEntry>& Entries() const { return entries_; }
  int ErrorCount() const;

 private:
  void Write(LogLevel level, const std::string& message);

  std::vector<LogEntry> entries_;
  Sink sink_;
};

const char* ToString(LogLevel level);

}  // namespace engine
