// What the process knows of itself: the memory it holds in RAM, which the service
// reads after a large message to decide whether to hand free pages back.
#include "platform_process.h"

#include <gtest/gtest.h>

#include <memory>

namespace tessaly_service::platform {
namespace {

TEST(PlatformProcess, ResidentBytesGrowWithTheMemoryTouched) {
#if defined(__linux__)
  const std::optional<std::size_t> before = resident_bytes();
  ASSERT_TRUE(before.has_value());
  EXPECT_GT(*before, 0u);
  constexpr std::size_t kBytes = std::size_t{64} << 20;
  const std::unique_ptr<char[]> block(new char[kBytes]);
  volatile char* pages = block.get();
  for (std::size_t at = 0; at < kBytes; at += 4096) pages[at] = 1;
  const std::optional<std::size_t> after = resident_bytes();
  ASSERT_TRUE(after.has_value());
  EXPECT_GE(*after, *before + kBytes * 3 / 4);
#else
  EXPECT_FALSE(resident_bytes().has_value());  // the trim then always follows a large message
#endif
}

}  // namespace
}  // namespace tessaly_service::platform
