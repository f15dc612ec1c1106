#!/usr/bin/env bash
# The lobby's web side as a program meets it: web-server.sh starts nginx on a
# free loopback port, the files name the lobby and the version, a match-log
# request is answered 204 and written with its query exactly as sent, and
# stop leaves nothing running.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
server="$here/../web-server.sh"
rundir="$(mktemp -d)"
cleanup() { "$server" stop "$rundir" >/dev/null 2>&1 || true; rm -rf "$rundir"; }
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The answer to GET path: its status line's code, then the body.
get() {
  local port="$1" path="$2" response
  response="$(timeout 5 bash -c "exec 3<>/dev/tcp/127.0.0.1/$port
    printf 'GET %s HTTP/1.0\r\nHost: lobby\r\n\r\n' '$path' >&3
    cat <&3")"
  local code="${response#* }"
  printf '%s\n%s' "${code%% *}" "${response#*$'\r\n\r\n'}"
}

# A free port: a taken one makes nginx stop at once, and the next is tried.
port=""
for _ in $(seq 10); do
  candidate=$((20000 + RANDOM % 40000))
  if "$server" start "$rundir" "$candidate" lobby.example.org 6667 >/dev/null 2>&1; then
    port="$candidate"
    break
  fi
done
[[ -n "$port" ]] || fail "the web server did not start; $(cat "$rundir"/error.log 2>/dev/null)"

answer="$(get "$port" /lobby/gameserver.txt)"
[[ "$answer" == $'200\nserver=lobby.example.org\nport=6667' ]] || fail "gameserver.txt: $answer"
answer="$(get "$port" /version.txt)"
[[ "$answer" == $'200\n5.0' ]] || fail "version.txt: $answer"
[[ "$(get "$port" /nothing.txt | head -n 1)" == 404 ]] || fail "a missing file is not 404"

query='nickname1=Ann%20Lee%26x%3D1%23&score1=-130&nickname2=Bob&score2=5010&gametype=1'
answer="$(get "$port" "/lobby/matchlog.php?$query")"
[[ "$(head -n 1 <<<"$answer")" == 204 ]] || fail "the match log answered $answer"
for _ in $(seq 20); do [[ -s "$rundir/matchlog.log" ]] && break; sleep 0.1; done
logged="$(cat "$rundir/matchlog.log")"
[[ "$logged" == *" 127.0.0.1 $query" ]] || fail "the match log wrote: $logged"
[[ "$(wc -l <"$rundir/matchlog.log")" -eq 1 ]] || fail "one request, not one line: $logged"

pid="$(cat "$rundir/nginx.pid")"
"$server" stop "$rundir"
! kill -0 "$pid" 2>/dev/null || fail "nginx still runs after stop"
echo "the web side served, logged and stopped"
