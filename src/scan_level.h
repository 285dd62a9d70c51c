// The pre-filter's instruction-set levels as this processor runs them: for tests and
// benchmarks that must say which levels they checked. Internal to the library.
#pragma once

#include "scan.h"

namespace tessaly_service {

/// The best level the processor has; has_audio_candidate lowers a higher one to it.
ScanLevel best_scan_level();

/// "scalar", "sse2", "avx2" or "avx512".
const char* scan_level_name(ScanLevel level);

}  // namespace tessaly_service
