#!/bin/bash
# A private D-Bus session bus with an unlocked gnome-keyring (Secret Service) for
# the tests: the configuration store keeps the e-mail passwords there.
#
# Usage (the test script SOURCES it, so that the bus address reaches ctest):
#
#     . scripts/services/keyring.sh          # starts bus + keyring, exports
#                                            # DBUS_SESSION_BUS_ADDRESS
#     ctest ...
#     qv_keyring_stop                        # optional: ends both daemons
#
# Run as a program it prints the shell lines to export instead:
#
#     eval "$(scripts/services/keyring.sh)"
#     scripts/services/keyring.sh stop      # ends both daemons
#
# The tests of qvsettings find the bus through the state file even when this
# script was run rather than sourced; with QV_REQUIRE_KEYRING=1 in their
# environment (CI) a missing keyring fails them instead of skipping them.
#
# Idempotent: a second call in the same state folder reuses the running bus when
# its daemons are still alive. Needs no person and no display; works as root.
# The keyring's files and the daemons' sockets live in a throw-away folder
# (QV_KEYRING_DIR, default /tmp/qv-keyring-$UID), never in the caller's home.
# Packages: dbus, gnome-keyring (libsecret-tools for secret-tool, optional).

qv_keyring_dir="${QV_KEYRING_DIR:-/tmp/qv-keyring-$(id -u)}"

qv_keyring_alive() {
    [ -f "$qv_keyring_dir/env" ] || return 1
    local bus_pid keyring_pid
    bus_pid=$(sed -n 's/^QV_KEYRING_BUS_PID=//p' "$qv_keyring_dir/env")
    keyring_pid=$(sed -n 's/^QV_KEYRING_DAEMON_PID=//p' "$qv_keyring_dir/env")
    [ -n "$bus_pid" ] && kill -0 "$bus_pid" 2>/dev/null || return 1
    [ -n "$keyring_pid" ] && kill -0 "$keyring_pid" 2>/dev/null || return 1
    return 0
}

qv_keyring_start() {
    if qv_keyring_alive; then
        return 0
    fi
    rm -rf "$qv_keyring_dir"
    mkdir -p "$qv_keyring_dir/data" "$qv_keyring_dir/runtime" "$qv_keyring_dir/config" || return 1
    chmod 700 "$qv_keyring_dir" "$qv_keyring_dir/runtime"

    local out address bus_pid
    out=$(dbus-daemon --session --fork --print-address=1 --print-pid=1 \
        --address="unix:path=$qv_keyring_dir/runtime/bus") || {
        echo "keyring.sh: could not start a session bus" >&2
        return 1
    }
    address=$(printf '%s\n' "$out" | sed -n 1p)
    bus_pid=$(printf '%s\n' "$out" | sed -n 2p)

    # --unlock creates and unlocks the "login" collection with the password read
    # from standard input; without it there is no default collection to store in.
    printf 'qv-test-keyring' |
        env DBUS_SESSION_BUS_ADDRESS="$address" XDG_DATA_HOME="$qv_keyring_dir/data" \
            XDG_RUNTIME_DIR="$qv_keyring_dir/runtime" XDG_CONFIG_HOME="$qv_keyring_dir/config" \
            gnome-keyring-daemon --daemonize --unlock --components=secrets \
            >"$qv_keyring_dir/daemon.log" 2>&1 || true

    # Wait until the Secret Service answers on the bus; its process id comes from the bus.
    local _ keyring_pid=""
    for _ in $(seq 1 50); do
        keyring_pid=$(DBUS_SESSION_BUS_ADDRESS="$address" dbus-send --session \
            --dest=org.freedesktop.DBus --print-reply /org/freedesktop/DBus \
            org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.secrets \
            2>/dev/null </dev/null | sed -n 's/^ *uint32 //p') || true
        [ -n "$keyring_pid" ] && break
        sleep 0.1
    done
    if [ -z "$keyring_pid" ]; then
        echo "keyring.sh: gnome-keyring-daemon did not start (see $qv_keyring_dir/daemon.log)" >&2
        kill "$bus_pid" 2>/dev/null
        return 1
    fi
    {
        echo "DBUS_SESSION_BUS_ADDRESS=$address"
        echo "QV_KEYRING_BUS_PID=$bus_pid"
        echo "QV_KEYRING_DAEMON_PID=$keyring_pid"
    } >"$qv_keyring_dir/env"
    return 0
}

qv_keyring_stop() {
    [ -f "$qv_keyring_dir/env" ] || return 0
    local pid
    while read -r pid; do
        if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
    done < <(sed -n 's/^QV_KEYRING_\(BUS\|DAEMON\)_PID=//p' "$qv_keyring_dir/env")
    rm -rf "$qv_keyring_dir"
}

qv_keyring_address() {
    sed -n 's/^DBUS_SESSION_BUS_ADDRESS=//p' "$qv_keyring_dir/env"
}

if [ "${BASH_SOURCE[0]}" != "$0" ]; then
    # Sourced: start (or reuse) and export the address into the caller's shell.
    if qv_keyring_start; then
        DBUS_SESSION_BUS_ADDRESS=$(qv_keyring_address)
        export DBUS_SESSION_BUS_ADDRESS
    fi
else
    case "${1:-start}" in
        start)
            qv_keyring_start || exit 1
            echo "export DBUS_SESSION_BUS_ADDRESS='$(qv_keyring_address)'"
            ;;
        stop) qv_keyring_stop ;;
        *) echo "usage: $0 [start|stop]" >&2; exit 2 ;;
    esac
fi
