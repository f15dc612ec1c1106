#!/usr/bin/env bash
# Serves the web side of a Tarvelo lobby with nginx: lobby/gameserver.txt
# naming the lobby, version.txt with the latest version, and the match log
# (lobby/matchlog.php), whose requests go to RUNDIR/matchlog.log. Any user can
# run it; nothing is installed and nothing outside RUNDIR is written.
#
#   web-server.sh start RUNDIR PORT LOBBY_HOST LOBBY_PORT [ADDRESS]   serve on PORT (loopback unless ADDRESS)
#   web-server.sh proxy RUNDIR PORT USER:PASSWORD                     a proxy on loopback that asks for
#                                                                     these Basic credentials (to try a
#                                                                     program's proxy settings)
#   web-server.sh stop  RUNDIR                                        stop what RUNDIR's pid names
#
# Start and proxy wait (at most 10 s) until the server answers, and fail otherwise.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=../daemons.sh
source "$here/../daemons.sh"

usage() { sed -n '6,10p' "$0" >&2; exit 2; }

# Writes $2 from the template $1 with the values of the @NAMES@ in the environment.
render() {
  local text
  text="$(cat "$1")"
  for name in PORT ADDRESS RUNDIR LOBBY_HOST LOBBY_PORT USER_LINE CREDENTIAL; do
    text="${text//@$name@/${!name}}"
  done
  printf '%s\n' "$text" >"$2"
}

# Does the server answer version.txt with the status $3?
ready() {
  timeout 2 bash -c "exec 3<>/dev/tcp/$1/$2 || exit 1
    printf 'GET /version.txt HTTP/1.0\r\nHost: lobby\r\n\r\n' >&3
    read -r -u 3 protocol code rest && [[ \$code == $3 ]]" 2>/dev/null
}

# Runs nginx on RUNDIR's nginx.conf and waits until ADDRESS:PORT answers with the status $1.
run_nginx() {
  setsid nginx -p "$RUNDIR" -e "$RUNDIR/error.log" -c "$RUNDIR/nginx.conf" >"$RUNDIR/nginx.out" 2>&1 </dev/null &
  echo $! >"$RUNDIR/nginx.pid"
  local address="$ADDRESS"
  [[ "$address" == "0.0.0.0" ]] && address=127.0.0.1
  for _ in $(seq 50); do
    if ready "$address" "$PORT" "$1"; then
      echo "web-server: nginx answers on $ADDRESS:$PORT (pid in $RUNDIR)"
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

# nginx started by root hands its workers to an unprivileged user, who could
# not read RUNDIR: they stay with the one who started it.
user_line() { [[ $(id -u) -eq 0 ]] && echo "user root;" || true; }

start() {
  RUNDIR="$(mkdir -p "$1" && cd "$1" && pwd)" PORT="$2" LOBBY_HOST="$3" LOBBY_PORT="$4" ADDRESS="${5:-127.0.0.1}"
  USER_LINE="$(user_line)" CREDENTIAL=""
  export RUNDIR PORT ADDRESS LOBBY_HOST LOBBY_PORT USER_LINE CREDENTIAL
  umask 077
  mkdir -p "$RUNDIR/tmp" "$RUNDIR/www"
  render "$here/nginx.conf.in" "$RUNDIR/nginx.conf"
  cp -R "$here/www/." "$RUNDIR/www/"
  rm "$RUNDIR/www/lobby/gameserver.txt.in"
  render "$here/www/lobby/gameserver.txt.in" "$RUNDIR/www/lobby/gameserver.txt"
  run_nginx 200
}

proxy() {
  RUNDIR="$(mkdir -p "$1" && cd "$1" && pwd)" PORT="$2" ADDRESS=127.0.0.1 LOBBY_HOST="" LOBBY_PORT=""
  USER_LINE="$(user_line)" CREDENTIAL="$(printf '%s' "$3" | base64 -w0)"
  export RUNDIR PORT ADDRESS LOBBY_HOST LOBBY_PORT USER_LINE CREDENTIAL
  umask 077
  mkdir -p "$RUNDIR/tmp"
  render "$here/proxy.conf.in" "$RUNDIR/nginx.conf"
  run_nginx 407
}

case "${1:-}" in
  start) (($# >= 5)) || usage; start "$2" "$3" "$4" "$5" "${6:-}" ;;
  proxy) (($# >= 4)) || usage; proxy "$2" "$3" "$4" ;;
  stop) (($# >= 2)) || usage; stop_daemons "$2" ;;
  *) usage ;;
esac
