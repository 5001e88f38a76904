#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace testing_support {

// Runs `body` in a child process that may take at most `limit`: what it
// returns, or nothing when it was still running then (it is killed) or
// died. For code that a regression would leave waiting forever, an open of
// a FIFO say: the test then fails instead of hanging.
inline std::optional<std::string> WithDeadline(const std::function<std::string()>& body,
                                               std::chrono::milliseconds limit) {
  int channel[2];
  if (::pipe(channel) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(channel[0]);
    std::string said;
    try {
      said = body();
    } catch (...) {
      _exit(3);
    }
    for (std::size_t written = 0; written < said.size();) {
      const ssize_t n = ::write(channel[1], said.data() + written, said.size() - written);
      if (n <= 0) _exit(4);
      written += static_cast<std::size_t>(n);
    }
    _exit(0);
  }
  ::close(channel[1]);
  if (child < 0) {
    ::close(channel[0]);
    return std::nullopt;
  }
  // Read as it comes, so that a long answer cannot fill the pipe and stall
  // the child.
  std::string said;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  bool finished = false;
  ::fcntl(channel[0], F_SETFL, O_NONBLOCK);
  while (!finished) {
    char chunk[4096];
    for (ssize_t n; (n = ::read(channel[0], chunk, sizeof chunk)) > 0;)
      said.append(chunk, static_cast<std::size_t>(n));
    if (::waitpid(child, &status, WNOHANG) == child) {
      finished = true;
    } else if (std::chrono::steady_clock::now() > deadline) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      ::close(channel[0]);
      return std::nullopt;
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  char chunk[4096];
  for (ssize_t n; (n = ::read(channel[0], chunk, sizeof chunk)) > 0;)
    said.append(chunk, static_cast<std::size_t>(n));
  ::close(channel[0]);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return said;
}

}  // namespace testing_support
