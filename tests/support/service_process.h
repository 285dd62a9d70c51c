// Runs the real tessaly-service binary over pipes for end-to-end tests: write its
// standard input (in pieces, so inputs of many megabytes need not be held), collect
// its standard output and error, read its exit status and its peak memory.
//
//   ServiceRun run = run_service(frame(R"({"id":1,"method":"shutdown"})"));
//   EXPECT_EQ(run.exit_status, 0);
//   EXPECT_EQ(bodies(run.out), std::vector<std::string>{R"({"jsonrpc":"2.0","id":1,"result":null})"});
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "child_process.h"
#include "framing_bytes.h"
#include "memory.h"

namespace tessaly_test {

/// The service the tests start: TESSALY_SERVICE_UNDER_TEST when set (another build
/// of it, such as the WebAssembly one's launcher), else this build's binary.
inline std::string service_under_test() {
  const char* other = std::getenv("TESSALY_SERVICE_UNDER_TEST");
  return other != nullptr && *other != '\0' ? other : TESSALY_SERVICE_BIN;
}

struct ServiceOptions {
  std::string binary = service_under_test();
  /// Folder the service starts in; empty keeps the test's own.
  std::string working_dir;
  /// Close our reading end of the service's standard output before sending anything,
  /// as a client that stops listening would.
  bool close_output = false;
  /// A run that makes no progress for this long is killed (a hang guard, not a timing test).
  std::chrono::seconds stall_limit{120};
  /// A command that runs the binary, given as its last argument (e.g. setpriv and its
  /// options, to drop privileges); empty runs the binary itself.
  std::vector<std::string> launcher;
};

struct ServiceRun {
  std::string out;
  std::string err;
  int exit_status = -1;  // -1 when the process ended by a signal
  int signal = 0;
  bool stalled = false;  // killed by the hang guard
};

/// One running service. Every call keeps draining its output, so a service that
/// answers while we write can never block us (or itself) on a full pipe.
class ServiceProcess {
 public:
  explicit ServiceProcess(ServiceOptions options = {}) : options_(std::move(options)) {
    // Writes to a service that has already stopped reading must fail, not kill the test.
    signal(SIGPIPE, SIG_IGN);
    int in[2], out[2], err[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) std::abort();
    const std::string& dir = options_.working_dir;
    // The argument list is built before the fork: the child may only exec it.
    std::vector<char*> argv;
    for (std::string& word : options_.launcher) argv.push_back(word.data());
    argv.push_back(options_.binary.data());
    argv.push_back(nullptr);
    // fork rather than posix_spawn: a vfork-style child would carry this process's
    // peak memory into the service's own figures.
    pid_ = fork();
    if (pid_ < 0) std::abort();
    if (pid_ == 0) {
      // Only async-signal-safe calls from here to exec.
      struct sigaction default_action {};
      default_action.sa_handler = SIG_DFL;
      sigaction(SIGPIPE, &default_action, nullptr);
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      if (dup2(in[0], 0) < 0 || dup2(out[1], 1) < 0 || dup2(err[1], 2) < 0) _exit(126);
      if (!dir.empty() && chdir(dir.c_str()) != 0) _exit(126);
      execv(argv[0], argv.data());
      _exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    in_ = in[1];
    out_ = out[0];
    err_ = err[0];
    for (int fd : {in_, out_, err_}) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    if (options_.close_output) close_fd(out_);
  }

  ServiceProcess(const ServiceProcess&) = delete;
  ServiceProcess& operator=(const ServiceProcess&) = delete;

  ~ServiceProcess() {
    if (pid_ > 0) kill_and_reap(pid_);
    for (int* fd : {&in_, &out_, &err_}) close_fd(*fd);
  }

  pid_t pid() const { return pid_; }
  /// The write end of the service's standard input (non-blocking), for a writer of its
  /// own, such as another process; send() is the usual way.
  int input_fd() const { return in_; }

  /// Writes bytes to the service's standard input. False once the service has
  /// stopped reading (its end of the pipe is closed) or the run stalled.
  bool send(std::string_view bytes) {
    while (!bytes.empty() && in_ >= 0) {
      const ssize_t n = ::write(in_, bytes.data(), bytes.size());
      if (n > 0) {
        bytes.remove_prefix(static_cast<std::size_t>(n));
        continue;
      }
      if (n < 0 && errno == EPIPE) {
        close_fd(in_);
        return false;
      }
      if (n < 0 && errno != EAGAIN && errno != EINTR) std::abort();
      if (!pump(/*want_write=*/true)) return false;
    }
    return in_ >= 0;
  }

  /// Reads output until `count` framed messages have arrived in all, the output
  /// ends, or the run stalls. Returns every body received so far.
  std::vector<std::string> wait_for_bodies(std::size_t count) {
    for (;;) {
      auto parsed = try_bodies(run_.out);
      if (parsed && parsed->size() >= count) return *parsed;
      if (out_ < 0 || !pump(false)) return bodies(run_.out);
    }
  }

  /// Sends one framed request and waits for the next answer: its body, or nullopt
  /// when the output ended or the run stalled first. Answers are taken in order, so
  /// requests and answers can be paired without re-reading earlier output.
  std::optional<std::string> request(std::string_view body) {
    if (!send(frame(body))) return std::nullopt;
    for (;;) {
      if (std::optional<std::string> answer = next_body()) return answer;
      if (out_ < 0 || !pump(false)) return std::nullopt;
    }
  }

  /// The service's peak resident set so far (VmHWM), in KiB; it covers the service
  /// alone, whatever this process holds. -1 once the process has ended.
  long peak_rss_kib() const { return status_kib("VmHWM:", pid_); }

  /// Closes standard input, reads both outputs to their end and waits for the exit.
  ServiceRun finish() {
    close_fd(in_);
    while ((out_ >= 0 || err_ >= 0) && pump(false)) {
    }
    if (run_.stalled) kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    if (WIFEXITED(status)) run_.exit_status = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run_.signal = WTERMSIG(status);
    return std::move(run_);
  }

  const std::string& out() const { return run_.out; }
  const std::string& err() const { return run_.err; }

 private:
  static void close_fd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }

  // The body of the next complete framed message after those taken already, if any.
  std::optional<std::string> next_body() {
    std::string_view rest = std::string_view(run_.out).substr(taken_);
    const std::size_t before = rest.size();
    const std::optional<std::string_view> body = take_frame(rest);
    if (!body) return std::nullopt;
    taken_ += before - rest.size();
    return std::string(*body);
  }

  // Waits for one event on the pipes and collects any output. False when nothing
  // can happen any more or the run stalled.
  bool pump(bool want_write) {
    pollfd fds[3];
    nfds_t n = 0;
    if (want_write && in_ >= 0) fds[n++] = {in_, POLLOUT, 0};
    if (out_ >= 0) fds[n++] = {out_, POLLIN, 0};
    if (err_ >= 0) fds[n++] = {err_, POLLIN, 0};
    if (n == 0) return false;
    const int timeout_ms = static_cast<int>(std::chrono::milliseconds(options_.stall_limit).count());
    int ready;
    do {
      ready = poll(fds, n, timeout_ms);
    } while (ready < 0 && errno == EINTR);
    if (ready == 0) {
      run_.stalled = true;
      kill(pid_, SIGKILL);
      close_fd(in_);
      return false;
    }
    drain(out_, run_.out);
    drain(err_, run_.err);
    return true;
  }

  static void drain(int& fd, std::string& into) {
    if (fd < 0) return;
    char chunk[65536];
    for (;;) {
      const ssize_t n = ::read(fd, chunk, sizeof chunk);
      if (n > 0) {
        into.append(chunk, static_cast<std::size_t>(n));
        continue;
      }
      if (n == 0) close_fd(fd);
      if (n < 0 && errno == EINTR) continue;
      return;  // EAGAIN: nothing more for now
    }
  }

  ServiceOptions options_;
  pid_t pid_ = -1;
  int in_ = -1, out_ = -1, err_ = -1;
  ServiceRun run_;
  std::size_t taken_ = 0;  // bytes of run_.out whose messages request() has returned
};

/// Starts the service, sends all of `input`, closes its standard input and waits.
inline ServiceRun run_service(std::string_view input, ServiceOptions options = {}) {
  ServiceProcess service(std::move(options));
  service.send(input);
  return service.finish();
}

}  // namespace tessaly_test
