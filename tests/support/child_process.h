// Forked children in tests: a pipe on which a child says it has reached a point, and
// the one way a test kills a child and reaps it.
#pragma once

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessaly_test {

/// A pipe on which one process tells another that it has reached a point. Made
/// before the fork, so both ends exist in parent and child. Without a pipe, wait()
/// fails at once.
class Signal {
 public:
  Signal() {
    if (::pipe(fds_) != 0) fds_[0] = fds_[1] = -1;
  }
  ~Signal() {
    if (fds_[0] >= 0) ::close(fds_[0]);
    if (fds_[1] >= 0) ::close(fds_[1]);
  }
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  void send() { (void)!::write(fds_[1], "x", 1); }
  bool wait() {
    char byte;
    return ::read(fds_[0], &byte, 1) == 1;
  }

 private:
  int fds_[2] = {-1, -1};
};

/// Kills `child` with SIGKILL and waits for it. True when it ended by a signal, so
/// not before the kill on its own.
inline bool kill_and_reap(pid_t child) {
  ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFSIGNALED(status);
}

}  // namespace tessaly_test
