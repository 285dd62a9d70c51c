// Process settings on Windows. There is no SIGPIPE: WriteFile on a pipe whose reader
// has gone fails with ERROR_NO_DATA, which the writer reports as a write error.
#include "platform_process.h"

#include <malloc.h>

#include "platform_streams.h"

namespace tessaly_service::platform {

void prepare_process() { use_binary_standard_streams(); }

void give_back_free_memory() { _heapmin(); }

std::optional<std::size_t> resident_bytes() { return std::nullopt; }

}  // namespace tessaly_service::platform
