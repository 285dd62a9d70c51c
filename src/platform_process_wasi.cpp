// Process settings on WASI (the service as WebAssembly, run by Node's node:wasi).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "platform_process.h"

// Debian's wasm32 libc++abi lacks the hook that registers the destructor of a
// thread_local object; with one thread it is an exit-time destructor.
extern "C" int __cxa_atexit(void (*destructor)(void*), void* object, void* dso);
extern "C" int __cxa_thread_atexit(void (*destructor)(void*), void* object, void* /*dso*/) {
  return __cxa_atexit(destructor, object, nullptr);
}

namespace tessaly_service::platform {

namespace {

/// Without exceptions a failed `new` would return null, and WebAssembly does not trap
/// on a null access: the process ends with one line instead, as a native one would
/// on std::bad_alloc.
[[noreturn]] void out_of_memory() {
  std::fputs("tessaly-service: out of memory\n", stderr);
  std::abort();
}

}  // namespace

void prepare_process() {
  std::set_new_handler(out_of_memory);
  // WASI starts in "/": the launcher passes the folder it was started in as PWD, so
  // that relative paths (a relative cache folder) mean what they mean natively.
  // There are no signals: Node ignores SIGPIPE, so a closed output is EPIPE already.
  if (const char* start = std::getenv("PWD"); start != nullptr && *start != '\0') (void)chdir(start);
}

// Linear memory never shrinks: there is nothing to hand back.
void give_back_free_memory() {}

std::optional<std::size_t> resident_bytes() {
  return static_cast<std::size_t>(__builtin_wasm_memory_size(0)) * 65536;
}

}  // namespace tessaly_service::platform
