// Standard input on WASI, which has no threads: the loop reads each message itself
// when it asks for one.
#include <memory>
#include <optional>

#include "framing.h"
#include "loop.h"
#include "platform_streams.h"

namespace tessaly_service {

namespace {

/// Reads on the loop's own thread. A poll for input cannot stand in for a reader
/// thread under Node's WASI (a zero timeout never reports input), so `next_now` has
/// nothing: each update is handled on its own, and none gives way to a later one.
class InlineInput final : public MessageSource {
 public:
  ReadResult next() override { return read_message(reader_); }
  std::optional<ReadResult> next_now() override { return std::nullopt; }

 private:
  InputReader reader_{platform::kStandardInput};
};

}  // namespace

std::unique_ptr<MessageSource> standard_input_messages() { return std::make_unique<InlineInput>(); }

}  // namespace tessaly_service
