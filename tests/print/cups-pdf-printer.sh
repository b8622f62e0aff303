#!/usr/bin/env bash
# A print system of the tests' own: a cupsd on a socket in FOLDER with one cups-pdf queue that writes
# its PDF files to FOLDER/pdf.
#   cups-pdf-printer.sh start FOLDER QUEUE   starts it; where it cannot, writes why to FOLDER/unavailable
#   cups-pdf-printer.sh stop FOLDER QUEUE    stops it and removes the queue's cups-pdf configuration
set -uo pipefail
action=$1 folder=$2 queue=$3
backendConfig=/etc/cups/cups-pdf-$queue.conf

unavailable() {
    echo "$*" >"$folder/unavailable"
    echo "No print system for the tests: $*"
    exit 0
}

stop() {
    if [[ -f $folder/cupsd.pid ]]; then
        local pid
        pid=$(cat "$folder/cupsd.pid")
        kill "$pid" 2>/dev/null
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        rm -f "$folder/cupsd.pid"
    fi
    rm -f "$backendConfig"
}

start() {
    stop
    rm -rf "$folder" && mkdir -p "$folder"/{etc/ppd,spool/tmp,cache,state,log,pdf,pdfspool}
    ((EUID == 0)) || unavailable "cupsd and cups-pdf need root"
    [[ -x /usr/sbin/cupsd && -x /usr/lib/cups/backend/cups-pdf ]] ||
        unavailable "cups and printer-driver-cups-pdf are not installed"

    cat >"$folder/etc/cupsd.conf" <<CONF
Listen $folder/cups.sock
LogLevel info
WebInterface No
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
    cat >"$folder/etc/cups-files.conf" <<CONF
ServerRoot $folder/etc
RequestRoot $folder/spool
TempDir $folder/spool/tmp
CacheDir $folder/cache
StateDir $folder/state
Printcap $folder/printcap
ErrorLog $folder/log/error_log
AccessLog $folder/log/access_log
PageLog $folder/log/page_log
User lp
Group lp
SystemGroup root
CONF
    # cups-pdf reads the configuration named after its device only from /etc/cups.
    printf 'Out %s\nSpool %s\nLog %s\n' "$folder/pdf" "$folder/pdfspool" "$folder/log" >"$backendConfig" ||
        unavailable "cannot write $backendConfig"

    setsid /usr/sbin/cupsd -f -c "$folder/etc/cupsd.conf" -s "$folder/etc/cups-files.conf" \
        >"$folder/log/cupsd.out" 2>&1 </dev/null &
    echo $! >"$folder/cupsd.pid"
    for _ in $(seq 50); do
        [[ -S $folder/cups.sock ]] && break
        sleep 0.1
    done
    [[ -S $folder/cups.sock ]] || unavailable "cupsd did not start: $(tail -3 "$folder/log/cupsd.out" "$folder/log/error_log" 2>/dev/null)"

    CUPS_SERVER=$folder/cups.sock lpadmin -p "$queue" -v "cups-pdf:/$queue" \
        -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd -o PageSize=A4 -E 2>"$folder/log/lpadmin.err" ||
        unavailable "lpadmin failed: $(cat "$folder/log/lpadmin.err")"
    echo "cupsd runs on $folder/cups.sock with the queue $queue"
}

case $action in
start) start ;;
stop) stop ;;
*) echo "usage: $0 start|stop FOLDER QUEUE" >&2 && exit 2 ;;
esac
