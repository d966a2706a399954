# Sourced by scripts/run-offline and scripts/run-client: the stand-in game server started for
# one client run, and the client's arguments split from the stand-in's.
#
# After gc_split_args "$@": client_args holds the client's arguments, standin_args each
# --standin-<option> [value] as --<option> [value] (a value is the next argument unless that
# one starts with "--"), and --seed N goes to both. gc_standin_start STATE_DIR starts the
# stand-in on a free loopback port and sets standin_address, standin_ca and standin_pid;
# gc_standin_settings OUT writes a client settings file that points every environment at it;
# gc_standin_stop [RECORD] saves the calls it received to RECORD (when given) and stops it.
# Each needs $root (the source tree) and $standin (the program).

gc_split_args() {
  client_args=()
  standin_args=()
  while [ "$#" -gt 0 ]; do
    case "$1" in
      --standin-*=*)
        local option="${1#--standin-}"
        standin_args+=("--${option%%=*}" "${option#*=}")
        ;;
      --standin-*)
        standin_args+=("--${1#--standin-}")
        if [ "$#" -gt 1 ] && [[ "$2" != --* ]]; then
          standin_args+=("$2")
          shift
        fi
        ;;
      --seed=*)
        client_args+=("$1")
        standin_args+=(--seed "${1#--seed=}")
        ;;
      --seed)
        client_args+=("$1")
        if [ "$#" -gt 1 ]; then
          client_args+=("$2")
          standin_args+=(--seed "$2")
          shift
        fi
        ;;
      *)
        client_args+=("$1")
        ;;
    esac
    shift
  done
}

standin_pid=""
standin_address=""
standin_ca=""

gc_standin_start() {
  local state="$1" out="$1/standin.out" err="$1/standin.err"
  mkdir -p "$state"
  # Port 0: the stand-in takes a free port and prints its address, its CA file and the
  # options it started with.
  "$standin" --state "$state" --port 0 --config "$root/config/client.json" "${standin_args[@]}" \
    >"$out" 2>"$err" &
  standin_pid=$!
  for _ in $(seq 1 200); do
    if [ "$(wc -l <"$out")" -ge 3 ]; then
      standin_address="$(sed -n 1p "$out")"
      standin_ca="$(sed -n 2p "$out")"
      standin_ca="${standin_ca#ca_file }"
      break
    fi
    if ! kill -0 "$standin_pid" 2>/dev/null; then
      break
    fi
    sleep 0.05
  done
  if [[ "$standin_address" != https://127.0.0.1:* ]] || [ ! -f "$standin_ca" ]; then
    echo "$(basename "$0"): the stand-in did not start:" >&2
    cat "$err" >&2
    return 1
  fi
  echo "$(basename "$0"): stand-in at $standin_address" >&2
  echo "$(basename "$0"): stand-in $(sed -n 3p "$out")" >&2
}

gc_standin_settings() {
  node "$root/scripts/offline-settings.js" settings "$standin_address" "$standin_ca" "$root/config/client.json" "$1"
}

gc_standin_stop() {
  local record="${1:-}"
  if [ -n "$standin_pid" ] && kill -0 "$standin_pid" 2>/dev/null; then
    if [ -n "$record" ] && [ -n "$standin_address" ]; then
      node "$root/scripts/offline-settings.js" record "$standin_address" "$standin_ca" "$record" ||
        echo "$(basename "$0"): the stand-in's record could not be read" >&2
    fi
    kill "$standin_pid" 2>/dev/null || true
    wait "$standin_pid" 2>/dev/null || true
  fi
  standin_pid=""
}
