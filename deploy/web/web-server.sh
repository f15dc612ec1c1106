#!/usr/bin/env bash
# Serves the web side of a Tarvelo lobby with nginx: lobby/gameserver.txt
# naming the lobby, version.txt with the latest version, and the match log
# (lobby/matchlog.php), whose requests go to RUNDIR/matchlog.log. Any user can
# run it; nothing is installed and nothing outside RUNDIR is written.
#
#   web-server.sh start RUNDIR PORT LOBBY_HOST LOBBY_PORT [ADDRESS]   serve on PORT (loopback unless ADDRESS)
#   web-server.sh stop  RUNDIR                                        stop what RUNDIR's pid names
#
# Start waits (at most 10 s) until the server answers, and fails otherwise.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../daemons.sh
source "$here/../daemons.sh"

usage() { sed -n '6,7p' "$0" >&2; exit 2; }

# Writes $2 from the template $1 with the values of the @NAMES@ in the environment.
render() {
  local text
  text="$(cat "$1")"
  for name in PORT ADDRESS RUNDIR LOBBY_HOST LOBBY_PORT USER_LINE; do
    text="${text//@$name@/${!name}}"
  done
  printf '%s\n' "$text" >"$2"
}

# Does the server answer version.txt?
ready() {
  timeout 2 bash -c "exec 3<>/dev/tcp/$1/$2 || exit 1
    printf 'GET /version.txt HTTP/1.0\r\nHost: lobby\r\n\r\n' >&3
    read -r -u 3 protocol code rest && [[ \$code == 200 ]]" 2>/dev/null
}

start() {
  RUNDIR="$(mkdir -p "$1" && cd "$1" && pwd)" PORT="$2" LOBBY_HOST="$3" LOBBY_PORT="$4" ADDRESS="${5:-127.0.0.1}"
  # nginx started by root hands its workers to an unprivileged user, who could
  # not read RUNDIR: they stay with the one who started it.
  USER_LINE=""
  [[ $(id -u) -eq 0 ]] && USER_LINE="user root;"
  export RUNDIR PORT ADDRESS LOBBY_HOST LOBBY_PORT USER_LINE
  umask 077
  mkdir -p "$RUNDIR/tmp" "$RUNDIR/www/lobby"
  render "$here/nginx.conf.in" "$RUNDIR/nginx.conf"
  render "$here/www/lobby/gameserver.txt.in" "$RUNDIR/www/lobby/gameserver.txt"
  cp "$here/www/version.txt" "$RUNDIR/www/version.txt"
  setsid nginx -p "$RUNDIR" -e "$RUNDIR/error.log" -c "$RUNDIR/nginx.conf" >"$RUNDIR/nginx.out" 2>&1 </dev/null &
  echo $! >"$RUNDIR/nginx.pid"
  local address="$ADDRESS"
  [[ "$address" == "0.0.0.0" ]] && address=127.0.0.1
  for _ in $(seq 50); do
    if ready "$address" "$PORT"; then
      echo "web-server: the lobby's web side answers on $ADDRESS:$PORT (pid in $RUNDIR)"
      return 0
    fi
    if ! kill -0 "$(cat "$RUNDIR/nginx.pid")" 2>/dev/null; then
      echo "web-server: nginx stopped; its log:" >&2
      tail -n 20 "$RUNDIR/nginx.out" "$RUNDIR/error.log" >&2 2>/dev/null || true
      return 1
    fi
    sleep 0.2
  done
  echo "web-server: nothing answered on $address:$PORT within 10 s" >&2
  stop_daemons "$RUNDIR"
  return 1
}

case "${1:-}" in
  start) (($# >= 5)) || usage; start "$2" "$3" "$4" "$5" "${6:-}" ;;
  stop) (($# >= 2)) || usage; stop_daemons "$2" ;;
  *) usage ;;
esac
