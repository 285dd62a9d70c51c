// The pre-filter's instruction-set levels as this processor runs them: for tests and
// benchmarks that must say which levels they checked. Internal to the library.
#pragma once

#include "scan.h"

namespace tessaly_service {

/// The instruction sets the scan can skip ahead with; the plain call uses the best
/// one the processor has.
enum class ScanLevel { Scalar, Sse2, Avx2, Avx512 };

/// has_audio_candidate restricted to one level (for tests and benchmarks); a level
/// the processor lacks is lowered to one it has. The answer never depends on it.
bool has_audio_candidate(std::string_view bytes, ScanLevel level);

/// The best level the processor has; has_audio_candidate lowers a higher one to it.
ScanLevel best_scan_level();

/// "scalar", "sse2", "avx2" or "avx512".
const char* scan_level_name(ScanLevel level);

}  // namespace tessaly_service
