// Memory figures of a process: a field of its /proc status, and the peak of a piece
// of work measured in a forked child whose peak is reset first, so that earlier work
// of the benchmark does not set it. Linux only: reads /proc/<pid>/status and resets
// the peak through /proc/self/clear_refs.
#pragma once

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

namespace tessaly_test {

/// A "VmRSS:"-style field of /proc/<pid>/status (this process by default), in KiB;
/// -1 when the process or the field is not there.
long status_kib(const char* field, pid_t pid = 0);

/// How far the peak resident size of a forked child rises above its size while it
/// runs `work`, in KiB; -1 when the child could not be run or died.
template <class Work>
long peak_rise_kib(Work&& work) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // The child starts with its parent's heap and peak: hand the free pages back, so
    // the work cannot reuse them unseen, then reset the peak ("5") to the size now.
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = status_kib("VmRSS:");
    work();
    const long rise = status_kib("VmHWM:") - before;
    (void)!write(fds[1], &rise, sizeof rise);
    _exit(0);
  }
  close(fds[1]);
  long rise = -1;
  if (read(fds[0], &rise, sizeof rise) != sizeof rise) rise = -1;
  close(fds[0]);
  waitpid(pid, nullptr, 0);
  return rise;
}

}  // namespace tessaly_test
