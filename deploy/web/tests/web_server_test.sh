#!/usr/bin/env bash
# The lobby's web side as a program meets it: web-server.sh starts nginx on a
# free loopback port, the files name the lobby and the version, a match-log
# request is answered 204 and written with its query exactly as sent, a proxy
# lets through only its Basic credentials, and stop leaves nothing running.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
server="$here/../web-server.sh"
rundir="$(mktemp -d)"
proxydir="$(mktemp -d)"
cleanup() {
  "$server" stop "$rundir" >/dev/null 2>&1 || true
  "$server" stop "$proxydir" >/dev/null 2>&1 || true
  rm -rf "$rundir" "$proxydir"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# The answer to GET path (with an extra header line): its status line's code, then the body.
get() {
  local port="$1" path="$2" header="${3:-X-Test: 1}" host=lobby response
  # A request to a proxy names the server in its path and its Host, as clients send it.
  [[ "$path" =~ ^http://([^/]+) ]] && host="${BASH_REMATCH[1]}"
  response="$(timeout 5 bash -c "exec 3<>/dev/tcp/127.0.0.1/$port
    printf 'GET %s HTTP/1.0\r\nHost: %s\r\n%s\r\n\r\n' '$path' '$host' '$header' >&3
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
[[ "$answer" == $'200\n5.0.0' ]] || fail "version.txt: $answer"
[[ "$(get "$port" / | head -n 1)" == 200 ]] || fail "no home page"
[[ "$(get "$port" /download/ | head -n 1)" == 200 ]] || fail "no download page"
[[ "$(get "$port" /lobby/gameserver.txt.in | head -n 1)" == 404 ]] || fail "the template is served"
[[ "$(get "$port" /nothing.txt | head -n 1)" == 404 ]] || fail "a missing file is not 404"

query='nickname1=Ann%20Lee%26x%3D1%23&score1=-130&nickname2=Bob&score2=5010&gametype=1'
answer="$(get "$port" "/lobby/matchlog.php?$query")"
[[ "$(head -n 1 <<<"$answer")" == 204 ]] || fail "the match log answered $answer"
for _ in $(seq 20); do [[ -s "$rundir/matchlog.log" ]] && break; sleep 0.1; done
logged="$(cat "$rundir/matchlog.log")"
[[ "$logged" == *" 127.0.0.1 $query" ]] || fail "the match log wrote: $logged"
[[ "$(wc -l <"$rundir/matchlog.log")" -eq 1 ]] || fail "one request, not one line: $logged"

# The proxy: 407 without the credentials or with wrong ones, the file with them.
proxyport=""
for _ in $(seq 10); do
  candidate=$((20000 + RANDOM % 40000))
  if "$server" proxy "$proxydir" "$candidate" 'ann:se cr:et' >/dev/null 2>&1; then
    proxyport="$candidate"
    break
  fi
done
[[ -n "$proxyport" ]] || fail "the proxy did not start; $(cat "$proxydir"/error.log 2>/dev/null)"
through="http://127.0.0.1:$port/version.txt"
[[ "$(get "$proxyport" "$through" | head -n 1)" == 407 ]] || fail "the proxy let a request through without credentials"
wrong="Proxy-Authorization: Basic $(printf 'ann:wrong' | base64 -w0)"
[[ "$(get "$proxyport" "$through" "$wrong" | head -n 1)" == 407 ]] || fail "the proxy took a wrong password"
right="Proxy-Authorization: Basic $(printf 'ann:se cr:et' | base64 -w0)"
answer="$(get "$proxyport" "$through" "$right")"
[[ "$answer" == $'200\n5.0.0' ]] || fail "through the proxy: $answer"
proxypid="$(cat "$proxydir/nginx.pid")"
"$server" stop "$proxydir"
! kill -0 "$proxypid" 2>/dev/null || fail "the proxy still runs after stop"

pid="$(cat "$rundir/nginx.pid")"
"$server" stop "$rundir"
! kill -0 "$pid" 2>/dev/null || fail "nginx still runs after stop"
echo "the web side served, logged and stopped"
