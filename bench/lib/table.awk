# The table of bench/run: reads the cases (name, unit, peer, second peer; tab-separated),
# then the results (one "name side value" a line), and prints for each case and peer the
# minimum and median of ours and of the peer, and the ratio of the medians.
BEGIN { FS = "\t" }
FNR == NR { order[++count] = $1; unit[$1] = $2; label[$1, "peer"] = $3; label[$1, "peer2"] = $4; next }
{
  split($0, f, " ")
  key = f[1] SUBSEP f[2]
  values[key, ++n[key]] = f[3]
}

function sorted(key,    i, j, v) {
  for (i = 1; i <= n[key]; ++i) s[i] = values[key, i]
  for (i = 2; i <= n[key]; ++i) {
    v = s[i]
    for (j = i - 1; j >= 1 && s[j] + 0 > v + 0; --j) s[j + 1] = s[j]
    s[j + 1] = v
  }
  return n[key]
}
function minimum(key) { return sorted(key) ? s[1] : "" }
function median(key,    m) {
  m = sorted(key)
  if (!m) return ""
  return m % 2 ? s[(m + 1) / 2] : (s[m / 2] + s[m / 2 + 1]) / 2
}
function shown(v, u) {
  if (v == "") return "-"
  if (u == "KiB") return sprintf("%.0f", v)
  return sprintf(v >= 100 ? "%.1f" : "%.3f", v)
}
function line(name, side,    ours, peer, ratio) {
  ours = name SUBSEP "ours"
  peer = name SUBSEP side
  ratio = (n[ours] && n[peer] && median(peer) > 0) ? sprintf("%.2f", median(ours) / median(peer)) : "-"
  printf "%-18s %-4s %10s %10s  %-14s %10s %10s %7s\n", name, unit[name], shown(minimum(ours), unit[name]),
    shown(median(ours), unit[name]), side == "" ? "-" : label[name, side], shown(minimum(peer), unit[name]),
    shown(median(peer), unit[name]), ratio
}
END {
  printf "%-18s %-4s %10s %10s  %-14s %10s %10s %7s\n", "case", "unit", "ours min", "ours med", "peer", "peer min", "peer med", "ratio"
  for (i = 1; i <= count; ++i) {
    name = order[i]
    if (!n[name, "ours"]) { printf "%-18s %s\n", name, "no figures (skipped or failed, see above)"; continue }
    line(name, label[name, "peer"] == "" ? "" : "peer")
    if (label[name, "peer2"] != "") line(name, "peer2")
  }
}
