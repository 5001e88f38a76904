#include "platform/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

Log::Log()
    : sink_([](LogLevel level, const std::string& message) {
        std::fprintf(stderr, "grovewarden: %s: %s\n", ToString(level), message.c_str());
      }) {}

void Log::Info(const std::string& message) { Write(LogLevel::Info, message); }
void Log::Warning(const std::string& message) { Write(LogLevel::Warning, message); }
void Log::Error(const std::string& message) { Write(LogLevel::Error, message); }

void Log::SetSink(Sink sink) { sink_ = std::move(sink); }

int Log::ErrorCount() const {
  return static_cast<int>(std::count_if(entries_.begin(), entries_.end(),
                                        [](const LogEntry& e) { return e.level == LogLevel::Error; }));
}

void Log::Write(LogLevel level, const std::string& message) {
  entries_.push_back({level, message});
  if (sink_) sink_(level, message);
}

const char* ToString(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

}  // namespace engine
