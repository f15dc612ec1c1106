# Sourced by the servers' scripts of deploy/: stops the daemons whose pids the
# *.pid files of a run folder hold, with TERM, and with KILL after 5 s.
#   stop_daemons RUNDIR
stop_daemons() {
  local rundir="$1" pids=()
  for pidfile in "$rundir"/*.pid; do
    [[ -f "$pidfile" ]] && pids+=("$(cat "$pidfile")")
  done
  ((${#pids[@]})) || return 0
  kill -TERM "${pids[@]}" 2>/dev/null || true
  for _ in $(seq 50); do
    kill -0 "${pids[@]}" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "${pids[@]}" 2>/dev/null || true
  rm -f "$rundir"/*.pid
}
