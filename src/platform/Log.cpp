/*
 * Info, Warning and Error all go through Write, which counts errors, keeps the line in a bounded
 * list and then hands it to the current sink, if there is one.
 */
#include "platform/Log.h"

#include <cstdio>

namespace engine {

Log::Log()
    : sink_([](LogLevel level, const std::string& message) {
        std::fprintf(stderr, "grovewarden: %s: %s\n", ToString(level), message.c_str());
      }) {}

void Log::Info(const std::string& message) {
  Write(LogLevel::Info, message);
}
void Log::Warning(const std::string& message) {
  Write(LogLevel::Warning, message);
}
void Log::Error(const std::string& message) {
  Write(LogLevel::Error, message);
}

void Log::SetSink(Sink sink) {
  sink_ = std::move(sink);
}

void Log::Write(LogLevel level, const std::string& message) {
  if (level == LogLevel::Error) ++errorCount_;
  // Dropping the oldest first keeps the list at kKeptEntries lines; errorCount_ is separate, so it
  // still counts errors dropped here.
  if (entries_.size() == kKeptEntries) entries_.pop_front();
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
