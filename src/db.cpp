#include "db.h"

namespace tessaly_service {

struct Db::Impl {};

Db::Db(Impl* impl) : impl_(impl) {}
Db::Db(Db&& other) noexcept : impl_(other.impl_) { other.impl_ = nullptr; }
Db& Db::operator=(Db&& other) noexcept {
  std::swap(impl_, other.impl_);
  return *this;
}
Db::~Db() { delete impl_; }
Db Db::open(const std::optional<std::string>&) { return Db(new Impl); }
bool Db::in_memory() const { return true; }
void Db::write_file_meta(std::string_view, FileMeta) {}
void Db::write_through(std::string_view, FileMeta, std::span<const Finding>) {}
std::optional<std::string> Db::try_write_through(std::string_view, FileMeta, std::span<const Finding>) {
  return std::nullopt;
}
bool Db::has_fresh_findings(std::string_view, std::string_view) { return false; }
std::vector<Finding> Db::cached_findings(std::string_view) { return {}; }
void Db::write_line_hashes(std::string_view, std::span<const std::uint64_t>) {}

}  // namespace tessaly_service
