# Sourced by test scripts: wait_until COMMAND... runs COMMAND every 50 ms until it succeeds,
# with an overall deadline of 60 s (status 1 then), so that a slow machine only waits longer.
wait_until() {
  local end=$((SECONDS + 60))
  until "$@"; do
    [ $SECONDS -ge $end ] && return 1
    sleep 0.05
  done
}
