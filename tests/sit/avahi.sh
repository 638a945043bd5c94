#!/usr/bin/env bash
# Finding a hosted game on the local network: a real avahi-daemon on a D-Bus of its own, in a
# network and mount namespace this test makes (two ends of a veth pair, addresses 10.99.0.1-2
# that exist only inside it; /run is a tmpfs there, so nothing of the machine's is touched). The
# host's name must turn up in the browser's list with its port. Without a daemon the browser
# says why. Where the namespace cannot be made (not root, no unshare, no avahi-daemon) the test
# is skipped with the reason.
set -uo pipefail
hledani=${1:?usage: avahi.sh HLEDANI}
preskoc() {
    echo "SKIPPED: $*"
    exit 77
}
[ "$(id -u)" -eq 0 ] || preskoc "a network namespace with its own avahi-daemon needs root"
for p in unshare ip dbus-daemon avahi-daemon; do
    command -v "$p" >/dev/null || [ -x "/usr/sbin/$p" ] || preskoc "$p is not installed"
done
unshare --net --mount true 2>/dev/null || preskoc "unshare --net --mount is not allowed here"

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Without any daemon the browser tells why.
vystup=$(DBUS_SYSTEM_BUS_ADDRESS="unix:path=$tmp/zadna" timeout 10 "$hledani" --hledej x 3)
[ $? -eq 77 ] && [ -n "$vystup" ] || { echo "without a daemon the browser said: $vystup"; exit 1; }
echo "without a daemon: $vystup"

cat >"$tmp/bus.conf" <<KONEC
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$tmp/bus</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/> <allow own="*"/>
    <allow send_type="method_call"/> <allow send_type="signal"/>
    <allow send_type="method_return"/> <allow send_type="error"/>
    <allow receive_type="method_call"/> <allow receive_type="signal"/>
    <allow receive_type="method_return"/> <allow receive_type="error"/>
  </policy>
</busconfig>
KONEC
cat >"$tmp/avahi.conf" <<KONEC
[server]
use-ipv4=yes
use-ipv6=no
allow-interfaces=kolvar0,kolvar1
enable-dbus=yes
[wide-area]
enable-wide-area=no
[publish]
publish-hinfo=no
publish-workstation=no
KONEC

timeout 60 unshare --net --mount bash -s "$tmp" "$hledani" <<'VNITRO'
set -euo pipefail
tmp=$1 hledani=$2
mount -t tmpfs tmpfs /run
mkdir -p /run/avahi-daemon
ip link set lo up
ip link add kolvar0 type veth peer name kolvar1
ip link set kolvar0 up
ip link set kolvar1 up
ip addr add 10.99.0.1/24 dev kolvar0
ip addr add 10.99.0.2/24 dev kolvar1
dbus-daemon --config-file="$tmp/bus.conf" --fork --print-pid >"$tmp/dbus.pid"
export DBUS_SYSTEM_BUS_ADDRESS="unix:path=$tmp/bus"
avahi-daemon -f "$tmp/avahi.conf" --no-chroot --no-drop-root --no-rlimits -D
konec() {
    avahi-daemon -k 2>/dev/null || true
    kill "$(cat "$tmp/dbus.pid")" 2>/dev/null || true
}
trap konec EXIT
for _ in $(seq 50); do avahi-daemon -c && break; sleep 0.1; done
"$hledani" --zverejni "KOLVAR test $$" 47300 20 &
zverejneni=$!
if nalez=$("$hledani" --hledej "KOLVAR test $$" 15); then
    echo "found: $nalez"
    case "$nalez" in *" 47300") ;; *) echo "wrong port"; exit 1 ;; esac
else
    echo "the published game was not found: $nalez"
    exit 1
fi
kill "$zverejneni" 2>/dev/null || true
VNITRO
