#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace orvane::testing {

// A message bus of the test's own, with a configuration that starts no service by itself. It
// ends with the test.
class PrivateBus {
 public:
  PrivateBus() {
    folder_ =
        std::filesystem::temp_directory_path() / ("velkin-private-bus-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder_);
    const auto config = folder_ / "bus.conf";
    std::ofstream(config) << "<busconfig><type>session</type>"
                             "<listen>unix:dir="
                          << folder_.string()
                          << "</listen><auth>EXTERNAL</auth>"
                             "<policy context=\"default\"><allow send_destination=\"*\"/>"
                             "<allow receive_sender=\"*\"/><allow own=\"*\"/></policy>"
                             "</busconfig>";
    int pipe[2];
    if (::pipe(pipe) != 0) return;
    daemon_ = ::fork();
    if (daemon_ == 0) {
      ::dup2(pipe[1], STDOUT_FILENO);
      // Its notes (it may not raise its file limit here) are not the test's.
      const int quiet = ::open("/dev/null", O_WRONLY);
      if (quiet >= 0) ::dup2(quiet, STDERR_FILENO);
      ::close(pipe[0]);
      ::close(pipe[1]);
      const std::string configArgument = "--config-file=" + config.string();
      ::execlp("dbus-daemon", "dbus-daemon", configArgument.c_str(), "--nofork", "--print-address",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(pipe[1]);
    // The address is the daemon's first line.
    char c = 0;
    while (::read(pipe[0], &c, 1) == 1 && c != '\n') address_ += c;
    ::close(pipe[0]);
  }
  ~PrivateBus() {
    if (daemon_ > 0) {
      ::kill(daemon_, SIGTERM);
      ::waitpid(daemon_, nullptr, 0);
    }
    std::filesystem::remove_all(folder_);
  }
  PrivateBus(const PrivateBus&) = delete;
  PrivateBus& operator=(const PrivateBus&) = delete;

  const std::string& address() const { return address_; }

 private:
  std::filesystem::path folder_;
  pid_t daemon_ = -1;
  std::string address_;
};

}  // namespace orvane::testing
