// Settings of the whole process that the service makes once, before it reads its
// first message, and the heap trim it asks for after a large message.
#pragma once

#include <cstddef>
#include <optional>

namespace tessaly_service::platform {

/// Makes the process fit for a long run behind pipes:
/// - a write to a closed output is a write error, never the end of the process
///   (POSIX ignores SIGPIPE; on Windows WriteFile fails with an error already);
/// - large blocks come from their own mappings and go back to the system when freed
///   (glibc's mmap threshold; the Windows heap does so by itself);
/// - the standard streams carry bytes unchanged (binary mode).
void prepare_process();

/// Hands the heap's free pages back to the system (glibc's malloc_trim; on Windows
/// the C runtime's _heapmin).
void give_back_free_memory();

/// The bytes of memory the process holds in RAM now (Linux: /proc/self/statm), or
/// nothing where the system does not tell it cheaply (elsewhere).
std::optional<std::size_t> resident_bytes();

}  // namespace tessaly_service::platform
