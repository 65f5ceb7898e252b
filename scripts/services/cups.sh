#!/bin/bash
# The printing system for the printer tests: a running CUPS scheduler with two
# queues of the cups-pdf driver, each job ending as a PDF file.
#
#   PDF          the default destination; A4 printable to the paper's edge
#   PDF-margins  the same driver with an imageable area 12 pt (4.23 mm) in from
#                every edge, so that the physical offsets are not zero
#
# Jobs of root land in /root/PDF/ (the "Out" folder of /etc/cups/cups-pdf.conf),
# named with the job number in front ("job_<id>-<title>.pdf", the queues'
# Label=1 option), so that a test finds the file of its own job.
#
# The test script SOURCES this file as root with `set -euo pipefail` active: it
# is idempotent, asks nothing, leaves a running scheduler alone, exports nothing
# and leaves no variables behind. It can also be run as a program.
# Packages: cups cups-client cups-bsd printer-driver-cups-pdf poppler-utils.

qv_cups_running() {
    [ "$(lpstat -r 2>/dev/null || true)" = "scheduler is running" ]
}

qv_cups_start() {
    local ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
    if [ ! -x /usr/sbin/cupsd ] || [ ! -f "$ppd" ]; then
        echo "cups.sh: cups or printer-driver-cups-pdf is not installed" >&2
        return 1
    fi
    # lpstat -r answers 0 in both cases: its text tells.
    if ! qv_cups_running; then
        mkdir -p /run/cups
        setsid /usr/sbin/cupsd -f </dev/null >/dev/null 2>&1 &
        local _
        for _ in $(seq 1 100); do
            qv_cups_running && break
            sleep 0.2
        done
        if ! qv_cups_running; then
            echo "cups.sh: the CUPS scheduler did not start" >&2
            return 1
        fi
    fi
    if ! lpstat -v PDF >/dev/null 2>&1; then
        lpadmin -p PDF -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd -o Label=1 || return 1
    fi
    if ! lpstat -v PDF-margins >/dev/null 2>&1; then
        local margins
        margins=$(mktemp --suffix=.ppd) || return 1
        # Every imageable area 12 points in from the paper's edges.
        awk '/^\*ImageableArea / {
                 split($0, q, "\""); split(q[2], v, " ");
                 printf "%s\"%d %d %d %d\"\n", q[1], v[1] + 12, v[2] + 12, v[3] - 12, v[4] - 12;
                 next }
             { print }' "$ppd" >"$margins"
        lpadmin -p PDF-margins -E -v cups-pdf:/ -P "$margins" -o Label=1
        local rc=$?
        rm -f "$margins"
        [ "$rc" -eq 0 ] || return 1
    fi
    lpadmin -d PDF >/dev/null || return 1
    lpoptions -d PDF >/dev/null || return 1
    return 0
}

if [ "${BASH_SOURCE[0]}" != "$0" ]; then
    qv_cups_start
    unset -f qv_cups_start qv_cups_running
else
    qv_cups_start || exit 1
fi
