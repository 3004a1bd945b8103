# Waiting with a deadline, shared by the scripts that drive the real program: a wait ends as
# soon as its condition holds, and the deadlines are generous for a loaded machine.

# wait_until SECONDS COMMAND...: runs COMMAND until it succeeds (status 0) or SECONDS have
# passed (status 1).
wait_until() {
  local deadline=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    sleep 0.1
  done
}
