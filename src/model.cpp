// Findings: their two written forms, the generic client value, and the decoder of the cached form.
#include "model.h"
#include "model_internal.h"

#include "model_fields.h"

namespace tessaly_service {

// Every form below comes from the tables in model_fields.h.

std::string_view kind_name(const FindingPayload& payload) {
  return kKindNames[payload.index()];
}

void write_finding(std::string& out, const Finding& finding) {
  json::write_record<json::Order::Declared>(out, finding);
}

std::string write_finding(const Finding& finding) {
  std::string out;
  write_finding(out, finding);
  return out;
}

void write_finding_sorted(std::string& out, const Finding& finding) {
  json::write_record<json::Order::Sorted>(out, finding);
}

json::Value finding_to_value(const Finding& finding) { return json::record_value(finding); }

std::optional<Finding> read_finding(std::string_view text) {
  json::Reader reader(text);
  Finding finding;
  if (!json::RecordReader(reader).read(finding) || !reader.finish()) return std::nullopt;
  return finding;
}

bool finding_round_trips(const Finding& finding) {
  // A non-finite param is written as null, which the reader refuses; a string
  // that is not UTF-8 is refused as well (no builder makes one, the check keeps
  // this answer exact).
  return json::writes_readable(finding);
}

}  // namespace tessaly_service
