#!/usr/bin/env python3
"""The game against the floor, run by bench/okno.sh.

Starts a virtual X display (Xvfb) and runs, alternately, the game, the bare Qt window of the
same size, and the floor of the game's work (bench/PodlahaHry.cpp: a window with a menu bar and
a status line that draws the attract mode's and play's tiles at the game's pace and streams the
same music through SDL2_mixer): one warm-up run each, then N measured runs each. Start-up and
memory are compared with the bare window, the attract mode's and play's CPU with the floor of
the work. For every run it measures

  - exec -> first visible window: from starting the process to the X server mapping its first
    top-level window (a MapNotify on the root window, watched through libX11);
  - RSS 5 s after the start (VmRSS);
  - process CPU (the run time of all its threads, /proc/PID/task/*/schedstat) over 10 s of the
    attract mode, from 5 s to 15 s after the start;
  - process CPU over 10 s of play: F2, then every 0.8 s an arrow key sent with xdotool, or
    Return when a crash has put up the game's message box (the level then starts again).

The music plays on SDL's dummy audio driver: it has no device, yet its audio thread asks for
every buffer at the real-time pace (it sleeps one buffer's duration after each), so the
decoding is counted as on a sound card. Both programs get a private session bus, as on a
desktop (start_session_bus says why). The game's copy of its program folder and a scratch HOME
keep the player's files untouched.
"""

import argparse
import ctypes
import json
import os
import re
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

MAP_NOTIFY = 19
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
ARROWS = ["Up", "Right", "Down", "Right"]


class XMapEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("event", ctypes.c_ulong),
        ("window", ctypes.c_ulong),
        ("override_redirect", ctypes.c_int),
    ]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("pad", ctypes.c_long * 24)]


class MapWatcher:
    """Reports the top-level windows that the X server maps, as they are mapped."""

    def __init__(self, display):
        self.x = ctypes.CDLL("libX11.so.6")
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        self.x.XPending.argtypes = [ctypes.c_void_p]
        self.x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        self.x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        self.x.XFlush.argtypes = [ctypes.c_void_p]
        self.dpy = self.x.XOpenDisplay(display.encode())
        if not self.dpy:
            raise SystemExit(f"cannot open display {display}")
        root = self.x.XDefaultRootWindow(self.dpy)
        self.x.XSelectInput(self.dpy, root, SUBSTRUCTURE_NOTIFY_MASK)
        self.x.XFlush(self.dpy)
        self.fd = self.x.XConnectionNumber(self.dpy)

    def drain(self):
        e = XEvent()
        while self.x.XPending(self.dpy):
            self.x.XNextEvent(self.dpy, ctypes.byref(e))

    def wait_map(self, deadline):
        """The time and id of the next mapped top-level window (menus and pop-ups skipped)."""
        e = XEvent()
        while True:
            while self.x.XPending(self.dpy):
                self.x.XNextEvent(self.dpy, ctypes.byref(e))
                if e.type == MAP_NOTIFY and not e.xmap.override_redirect:
                    return time.monotonic(), e.xmap.window
            left = deadline - time.monotonic()
            if left <= 0:
                return None, None
            select.select([self.fd], [], [], left)


def thread_seconds(pid, only=None):
    """CPU time of the process's threads (only those whose name starts with `only`, if given).

    Read from each thread's schedstat, in nanoseconds: utime and stime come in 10 ms clock ticks,
    too coarse for the few hundredths of a second measured here. A thread that ends inside the
    measured span drops out of the sum, but both programs start all their threads in the first
    second, before the measurements begin."""
    total = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            if only:
                with open(f"/proc/{pid}/task/{tid}/comm") as f:
                    if not f.read().startswith(only):
                        continue
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                total += int(f.read().split()[0])
        except OSError:
            pass
    return total / 1e9


def cpu_seconds(pid):
    """CPU time of the whole process."""
    return thread_seconds(pid)


def audio_thread_seconds(pid):
    """CPU time of SDL's audio threads, which run the music's decoding or synthesis."""
    return thread_seconds(pid, "SDLAudio")


def rss_mb(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def sleep_until(t):
    left = t - time.monotonic()
    if left > 0:
        time.sleep(left)


def xdotool(env, *args):
    subprocess.run(["xdotool", *args], env=env, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL, check=False)


def message_box(env):
    """The game's plain message: a window with the game's name, narrower than the main window."""
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^KOLVAR (pro|for) Linux$"],
                       env=env, capture_output=True, text=True, check=False)
    for okno in r.stdout.split():
        g = subprocess.run(["xdotool", "getwindowgeometry", okno], env=env, capture_output=True,
                           text=True, check=False).stdout
        m = re.search(r"Geometry: (\d+)x", g)
        if m and int(m.group(1)) < 600:
            return okno
    return None


def one_run(cmd, cwd, env, watcher):
    watcher.drain()
    t0 = time.monotonic()
    p = subprocess.Popen(cmd, cwd=cwd, env=env, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
    try:
        t_map, window = watcher.wait_map(t0 + 20)
        if t_map is None:
            raise SystemExit(f"{cmd[0]}: no window within 20 s")
        sleep_until(t0 + 5)
        r = {"start_ms": (t_map - t0) * 1000, "rss_mb": rss_mb(p.pid)}
        c0, a0 = cpu_seconds(p.pid), audio_thread_seconds(p.pid)
        sleep_until(t0 + 15)
        c1, a1 = cpu_seconds(p.pid), audio_thread_seconds(p.pid)
        r["cpu_attract_s"] = c1 - c0
        r["audio_attract_s"] = a1 - a0
        xdotool(env, "windowfocus", "--sync", str(window))
        xdotool(env, "key", "--clearmodifiers", "F2")
        t1 = time.monotonic()
        c1, a1 = cpu_seconds(p.pid), audio_thread_seconds(p.pid)
        for i in range(12):
            sleep_until(t1 + 0.3 + 0.8 * i)
            box = message_box(env)
            if box:
                # A crash: the box is closed, the level starts again and waits for an arrow.
                xdotool(env, "windowfocus", "--sync", box)
                xdotool(env, "key", "--clearmodifiers", "Return")
                xdotool(env, "windowfocus", "--sync", str(window))
            else:
                xdotool(env, "key", "--clearmodifiers", ARROWS[i % len(ARROWS)])
        sleep_until(t1 + 10)
        c2, a2 = cpu_seconds(p.pid), audio_thread_seconds(p.pid)
        r["cpu_play_s"] = c2 - c1
        r["audio_play_s"] = a2 - a1
        return {k: round(v, 4) for k, v in r.items()}
    finally:
        p.send_signal(signal.SIGTERM)
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait()


def start_xvfb():
    r, w = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-screen", "0", "1024x768x24",
                             "-nolisten", "tcp"], pass_fds=(w,), stderr=subprocess.DEVNULL)
    os.close(w)
    number = b""
    while not number.endswith(b"\n"):
        chunk = os.read(r, 16)
        if not chunk:
            raise SystemExit("Xvfb did not start")
        number += chunk
    os.close(r)
    return xvfb, ":" + number.decode().strip()


def start_session_bus(folder):
    """A private session bus, as every desktop session has one; (None, None) without dbus-daemon.

    Without a bus, the first time Qt's accessibility bridge asks for it libdbus autolaunches:
    it forks to look for dbus-launch, some 10 ms that no player's desktop costs. The bare window
    asks after its window is mapped and the game before (its status line's first text), so that
    artefact alone would count against the game."""
    exe = shutil.which("dbus-daemon")
    if not exe:
        return None, None
    bus = subprocess.Popen([exe, "--session", "--nofork", "--nopidfile", "--print-address=1",
                            f"--address=unix:dir={folder}"],
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    address = bus.stdout.readline().decode().strip()
    if not address:
        bus.kill()
        bus.wait()
        return None, None
    return bus, address


FIGURES = [
    ("start_ms", "exec → first visible window", "{:.0f} ms"),
    ("rss_mb", "RSS 5 s after start, music playing", "{:.1f} MB"),
    ("cpu_attract_s", "CPU in 10 s of the attract mode, music playing", "{:.3f} s"),
    ("cpu_play_s", "CPU in 10 s of play, music playing", "{:.3f} s"),
]

# The figures compared with the floor of the work, and how far above it the game may be.
WORK_FIGURES = ("cpu_attract_s", "cpu_play_s")
WORK_TARGETS = {"cpu_attract_s": 1.1, "cpu_play_s": 1.6}


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("--json", action="store_true", help="print one JSON document")
    ap.add_argument("--runs", type=int, default=5, help="measured runs of each program")
    ap.add_argument("--build", default="build", help="the build folder")
    ap.add_argument("--before", metavar="BUILD",
                    help="a build of the game before a change, run alternately too: its "
                         "attract-mode and play CPU are shown beside the game's")
    a = ap.parse_args()

    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            raise SystemExit(f"missing: {tool} (packages xvfb, xdotool)")
    if not shutil.which("dbus-daemon"):
        print("warning: no dbus-daemon (package dbus-daemon): measuring without a session bus",
              file=sys.stderr)
    game = os.path.abspath(os.path.join(a.build, "bin", "kolvar"))
    floor = os.path.abspath(os.path.join(a.build, "bench", "hole_okno"))
    work = os.path.abspath(os.path.join(a.build, "bench", "podlaha_hry"))
    before = os.path.abspath(os.path.join(a.before, "bin", "kolvar")) if a.before else None
    for exe in (game, floor, work) + ((before,) if before else ()):
        if not os.access(exe, os.X_OK):
            raise SystemExit(f"build it first: {exe} is missing")

    scratch = tempfile.mkdtemp(prefix="kolvar-okno-")
    xvfb = bus = None
    bus_address = None
    try:
        folder = os.path.join(scratch, "hra")
        shutil.copytree(os.path.dirname(game), folder)
        if os.path.exists(os.path.join(folder, "KOLVAR.TOP")):
            os.remove(os.path.join(folder, "KOLVAR.TOP"))
        home = os.path.join(scratch, "home")
        os.makedirs(home)
        xvfb, display = start_xvfb()
        bus, bus_address = start_session_bus(scratch)
        env = {k: v for k, v in os.environ.items()
               if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_DATA_HOME",
                            "XDG_CONFIG_HOME", "XDG_CACHE_HOME")}
        env.update(DISPLAY=display, HOME=home, SDL_AUDIODRIVER="dummy")
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        if bus_address:
            env["DBUS_SESSION_BUS_ADDRESS"] = bus_address
        watcher = MapWatcher(display)

        music = sorted(f for f in os.listdir(folder) if re.fullmatch(r"GMNUTRAC-.*\.flac", f))
        if not music:
            raise SystemExit(f"build it first: no rendering of the music in {folder}")
        programs = {"game": [os.path.join(folder, "kolvar")], "floor": [floor],
                    "work": [work, os.path.join(folder, music[0])]}
        if before:
            # Beside the game's own data: only the program differs.
            shutil.copy(before, os.path.join(folder, "kolvar-before"))
            programs["before"] = [os.path.join(folder, "kolvar-before")]
        samples = {n: [] for n in programs}
        for run in range(1 + a.runs):
            for name, cmd in programs.items():
                r = one_run(cmd, scratch, env, watcher)
                if run > 0:
                    samples[name].append(r)
                if not a.json:
                    tag = "warm-up" if run == 0 else f"run {run}"
                    print(f"{tag:8} {name:6} " + "  ".join(
                        f"{k}={v:.3f}" for k, v in r.items()), file=sys.stderr)
    finally:
        for server in (bus, xvfb):
            if server:
                server.terminate()
                server.wait()
        shutil.rmtree(scratch, ignore_errors=True)

    med = {n: {k: statistics.median(r[k] for r in s) for k in s[0]} for n, s in samples.items()}
    ratio = {k: (round(med["game"][k] / med["floor"][k], 3) if med["floor"][k] > 0 else None)
             for k, _, _ in FIGURES}
    work_ratio = {k: (round(med["game"][k] / med["work"][k], 3) if med["work"][k] > 0 else None)
                  for k in WORK_FIGURES}
    audio = ("SDL_AUDIODRIVER=dummy: no device, but SDL's audio thread pulls every buffer at the "
             "real-time pace, so the music's decoding is counted")
    session = ("a private session bus (dbus-daemon), as on a desktop" if bus_address else
               "no session bus (dbus-daemon is missing): start-up includes libdbus's autolaunch")
    if a.json:
        json.dump({"runs": a.runs, "warmup_runs": 1, "audio": audio, "session_bus": session,
                   "median": med, "ratio_game_to_floor": ratio,
                   "ratio_game_to_work_floor": work_ratio, "work_floor_targets": WORK_TARGETS,
                   "load_average": os.getloadavg(), "samples": samples},
                  sys.stdout, indent=2, ensure_ascii=False)
        print()
        return
    print(f"Medians of {a.runs} runs each after a warm-up, alternately, on Xvfb.")
    print()
    ped = "before" in med
    print("| figure | game | bare window | ratio |" + (" game before the change |" if ped else ""))
    print("|---|---|---|---|" + ("---|" if ped else ""))
    for k, label, fmt in FIGURES:
        q = f"{ratio[k]:.2f} ×" if ratio[k] is not None else "—"
        print(f"| {label} | {fmt.format(med['game'][k])} | {fmt.format(med['floor'][k])} | {q} |"
              + (f" {fmt.format(med['before'][k])} |" if ped else ""))
    print()
    print()
    print("Against the floor of the game's work (bench/PodlahaHry.cpp: menu bar, status line, the "
          "same tiles at the game's pace, the same music):")
    print()
    print("| figure | game | floor of the work | ratio | target |")
    print("|---|---|---|---|---|")
    for k, label, fmt in FIGURES:
        if k not in WORK_FIGURES:
            continue
        q = f"{work_ratio[k]:.2f} ×" if work_ratio[k] is not None else "—"
        print(f"| {label} | {fmt.format(med['game'][k])} | {fmt.format(med['work'][k])} | {q} "
              f"| ≤ {WORK_TARGETS[k]:.2f} × |")
    print()
    print("Load average at the end (1, 5, 15 min): " +
          ", ".join(f"{x:.2f}" for x in os.getloadavg()))
    print(f"Of the game's CPU, SDL's audio thread (the music): {med['game']['audio_attract_s']:.3f} s "
          f"in the attract mode, {med['game']['audio_play_s']:.3f} s in play.")
    if ped:
        print(f"The game before the change: {a.before}/bin/kolvar, run alternately with the others "
              "on the same data.")
    print(audio + ".")
    print("Both programs run with " + session + ".")


if __name__ == "__main__":
    main()
