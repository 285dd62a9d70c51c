// Process entry: wires standard input and output to the message loop and owns the
// one application state for the whole run.
#include <memory>

#include "diagnostic.h"
#include "framing.h"
#include "handlers.h"
#include "loop.h"
#include "platform_process.h"
#include "platform_streams.h"

namespace {

/// Bodies at least this large may be followed by a trim. A smaller message leaves at
/// most a few MB of freed blocks in the heap, which the next messages reuse, and a
/// trim after every keystroke would cost more than a small cache hit.
constexpr std::size_t kTrimAfterBodyBytes = 64 * 1024;

/// Up to this much resident memory is kept after a large message, for the next one to
/// reuse. A 1 MB document's analysis uses 25 to 70 MB; handed back, the next such
/// analysis pays for every page again in faults, a third of its time.
constexpr std::size_t kKeptResidentBytes = std::size_t{128} << 20;

/// The service's dispatcher, handing the heap's free pages back to the system after
/// a large message once the process holds more than kKeptResidentBytes (or when the
/// system does not say). An editor keeps the service running for hours, and one large
/// document leaves hundreds of MB of freed tree nodes behind; without this they stay
/// resident for the rest of the run.
class TrimmingDispatcher final : public tessaly_service::ServiceDispatcher {
 public:
  using ServiceDispatcher::ServiceDispatcher;
  tessaly_service::DispatchOutcome dispatch(tessaly_service::Request request) override {
    const std::size_t bytes = request.body_bytes;
    return trimmed_after(bytes, ServiceDispatcher::dispatch(std::move(request)));
  }
  tessaly_service::DispatchOutcome dispatch_update(tessaly_service::Request update,
                                                   tessaly_service::AnalysisStop& stop) override {
    const std::size_t bytes = update.body_bytes;
    return trimmed_after(bytes, ServiceDispatcher::dispatch_update(std::move(update), stop));
  }

 private:
  static tessaly_service::DispatchOutcome trimmed_after(std::size_t bytes, tessaly_service::DispatchOutcome outcome) {
    if (bytes < kTrimAfterBodyBytes) return outcome;
    // What the message used is free by now.
    const std::optional<std::size_t> resident = tessaly_service::platform::resident_bytes();
    if (!resident || *resident > kKeptResidentBytes) tessaly_service::platform::give_back_free_memory();
    return outcome;
  }
};

}  // namespace

int main() {
  // Large blocks (message bodies, texts, replies) go back to the system when freed,
  // a closed output is a write error, and the standard streams carry raw bytes.
  tessaly_service::platform::prepare_process();

  const std::unique_ptr<tessaly_service::MessageSource> input = tessaly_service::standard_input_messages();
  tessaly_service::OutputWriter output(tessaly_service::platform::kStandardOutput);
  int status = 0;
  {
    tessaly_service::AppState state;
    TrimmingDispatcher dispatcher(state);
    const tessaly_service::LoopExit exit = tessaly_service::serve(*input, output, dispatcher);
    tessaly_service::write_diagnostic_line(exit.diagnostic);
    status = exit.status;
  }  // the state, and with it the cache connection, is closed before the process ends
  return status;
}
