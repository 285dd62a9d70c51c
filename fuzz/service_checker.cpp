/*
 * Swaps a memory file in for fd 2 while the service runs, and afterwards checks that the text
 * caught there is made of whole diagnostic lines. The saved descriptor in captured_from is shared
 * by the capture and fail, which puts it back before printing, so that a check failing inside a
 * capture still shows its reason. There is one such variable, so one capture must end before the
 * next begins.
 */
#include "service_checker.h"

#include <sanitizer/common_interface_defs.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace service_fuzz {

namespace {

int captured_from = -1;  // the real standard error while a capture holds fd 2

}  // namespace

int real_stderr() { return captured_from; }

void fail(const char* what) {
  if (captured_from >= 0) dup2(captured_from, STDERR_FILENO);  // libFuzzer's crash report must not be captured
  std::fprintf(stderr, "service_fuzz: %s\n", what);
  std::abort();
}

StderrCapture::StderrCapture() {
  file_ = memfd_create("service-stderr", MFD_CLOEXEC);
  captured_from = dup(STDERR_FILENO);
  if (file_ < 0 || captured_from < 0 || dup2(file_, STDERR_FILENO) < 0) fail("cannot capture stderr");
}

StderrCapture::~StderrCapture() {
  dup2(captured_from, STDERR_FILENO);
  close(captured_from);
  captured_from = -1;
  close(file_);
}

std::string StderrCapture::contents() const {
  std::string text;
  char buffer[4096];
  ssize_t got;
  // pread takes its own offset: fd 2 shares the file's position, and a plain read would move the
  // place of the next write.
  for (off_t at = 0; (got = pread(file_, buffer, sizeof buffer, at)) > 0; at += got) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

void report_to_real_stderr() {
  struct stat err, null;
  if (fstat(STDERR_FILENO, &err) == 0 && stat("/dev/null", &null) == 0 && S_ISCHR(err.st_mode) &&
      err.st_rdev == null.st_rdev) {
    return;  // -close_fd_mask=2: libFuzzer has already moved them to its own copy
  }
  // A capture replaces fd 2 alone, so this copy still leads to the real standard error. It must be
  // made before the first capture.
  __sanitizer_set_report_fd(reinterpret_cast<void*>(static_cast<std::uintptr_t>(dup(STDERR_FILENO))));
}

void check_diagnostics(std::string_view lines) {
  while (!lines.empty()) {
    const std::size_t end = lines.find('\n');
    if (end == std::string_view::npos) fail("a diagnostic without its line feed");
    if (!lines.starts_with("tessaly-service: ")) fail("a diagnostic split over lines");
    lines.remove_prefix(end + 1);
  }
}

}  // namespace service_fuzz
