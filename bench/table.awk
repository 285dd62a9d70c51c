# Turns the benchmarks' RESULT lines (bench/bench_result.h) into one Markdown table,
# judging each ratio against its target.
function field(line, key,    at, rest) {
  at = index(line, " " key "=")
  if (at == 0) return ""
  rest = substr(line, at + length(key) + 2)
  if (key == "vs") return rest  # the last field runs to the end of the line
  sub(/ .*/, "", rest)
  return rest
}
function met(ratio, target,    limit) {
  if (target == "report") return "-"
  if (target == "same-bytes") return "NO (outputs differ)"
  if (ratio == "-" || ratio == "") return "?"
  limit = substr(target, 3) + 0
  if (substr(target, 1, 2) == "<=") return (ratio + 0 <= limit) ? "yes" : "NO"
  if (substr(target, 1, 2) == ">=") return (ratio + 0 >= limit) ? "yes" : "NO"
  return "?"
}
function plain(value) { return value ~ /e\+/ ? sprintf("%.0f", value) : value }
function with_unit(value, unit) { return value == "-" ? "-" : plain(value) " " unit }
BEGIN {
  print "| benchmark | ours | baseline | ratio | target | met? | baseline is |"
  print "|---|---:|---:|---:|---|---|---|"
}
/^RESULT / {
  unit = field($0, "unit")
  target = field($0, "target")
  ratio = field($0, "ratio")
  printf "| %s | %s | %s | %s | %s | %s | %s |\n", field($0, "name"), with_unit(field($0, "ours"), unit),
         with_unit(field($0, "baseline"), unit), ratio, target, met(ratio, target), field($0, "vs")
}
