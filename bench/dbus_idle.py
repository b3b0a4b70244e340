#!/usr/bin/python3
"""Status() over D-Bus as a status bar asks it of the real, idle program: `trivane` behind its
tray icon on an Xvfb desktop with openbox and trayer, on a session bus of its own, with 20
saved people, called through Debian's python3-dbus like any other client.

  bench/dbus_idle.py [TRIVANE] [CALLS] [REST_MS]

Defaults: build/app/trivane, 200 calls, 100 ms. After the program took its name and had
5 s to settle, it times CALLS calls of Status() back to back, CALLS calls each after REST_MS
of rest (the program asleep, its caches cold, as between a status bar's polls), and, for the
bus's own round trip, as many Pings of the program. Prints the median, the 95th percentile
and the slowest of each in ms.

Exit status 0 when the median after rest is at most 5 ms; 1 when not; 77 when a tool is
missing.
"""

import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

SERVICE = "io.github.trivane.Trivane"
PATH = "/io/github/trivane/Trivane"
INTERFACE = "io.github.trivane.Trivane1"
GOAL_MS = 5.0


def wait_for(seconds, check):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if check():
            return True
        time.sleep(0.2)
    return False


def read_line(path):
    try:
        with open(path) as source:
            return source.readline().strip()
    except FileNotFoundError:
        return ""


def figures(name, times):
    times = sorted(t * 1000 for t in times)
    p95 = times[min(len(times) - 1, int(len(times) * 0.95))]
    print("%-28s median %6.2f ms   95%% %6.2f ms   slowest %6.2f ms   (%d calls)" %
          (name, statistics.median(times), p95, times[-1], len(times)))
    return statistics.median(times)


def main(arguments):
    here = os.path.dirname(os.path.abspath(__file__))
    binary = os.path.realpath(arguments[0] if arguments else os.path.join(here, "../build/app/trivane"))
    calls = int(arguments[1]) if len(arguments) > 1 else 200
    rest = (int(arguments[2]) if len(arguments) > 2 else 100) / 1000
    for tool in ("Xvfb", "openbox", "trayer", "dbus-daemon"):
        if not shutil.which(tool):
            print("SKIP: %s not found; ./setup.sh installs it" % tool)
            return 77
    try:
        import dbus
    except ImportError:
        print("SKIP: Debian's python3-dbus is needed")
        return 77

    work = tempfile.mkdtemp()
    processes = []
    environment = dict(os.environ)

    def start(command, **options):
        process = subprocess.Popen(command, env=environment, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, **options)
        processes.append(process)
        return process

    try:
        display = os.path.join(work, "display")
        with open(display, "w") as out:
            start(["Xvfb", "-displayfd", str(out.fileno()), "-screen", "0", "1280x800x24",
                   "-nolisten", "tcp"], pass_fds=[out.fileno()])
        if not wait_for(20, lambda: read_line(display)):
            print("Xvfb did not start")
            return 1
        environment.update(DISPLAY=":" + read_line(display), HOME=os.path.join(work, "home"),
                           XDG_CONFIG_HOME=os.path.join(work, "config"),
                           XDG_RUNTIME_DIR=os.path.join(work, "runtime"),
                           QTWEBENGINE_DISABLE_SANDBOX="1", LANG="C.UTF-8")
        environment.pop("QT_QPA_PLATFORM", None)
        for folder in ("home", "runtime"):
            os.makedirs(os.path.join(work, folder), mode=0o700)
        start(["openbox"])
        start(["trayer", "--edge", "top", "--align", "right", "--widthtype", "pixel", "--width",
               "96", "--height", "32", "--transparent", "false", "--SetDockType", "true",
               "--expand", "false"])
        address = os.path.join(work, "bus")
        with open(address, "w") as out:
            start(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                   "--print-address=%d" % out.fileno()], pass_fds=[out.fileno()])
        if not wait_for(10, lambda: read_line(address)):
            print("the session bus did not start")
            return 1
        environment["DBUS_SESSION_BUS_ADDRESS"] = read_line(address)
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = environment["DBUS_SESSION_BUS_ADDRESS"]
        for i in range(20):
            subprocess.run([binary, "--add-person", "--name", "Person %02d" % i, "--birth",
                            "19%02d-%02d-%02d" % (50 + i, 1 + i % 12, 1 + i)],
                           env=environment, check=True, stdout=subprocess.DEVNULL)
        time.sleep(1)
        start([binary])

        bus = dbus.SessionBus()
        if not wait_for(20, lambda: bus.name_has_owner(SERVICE)):
            print("the program did not take its name on the bus")
            return 1
        time.sleep(5)
        program = bus.get_object(SERVICE, PATH, introspect=False)
        status = program.get_dbus_method("Status", INTERFACE)
        ping = program.get_dbus_method("Ping", "org.freedesktop.DBus.Peer")
        print("Status():", str(status()).rstrip())

        def timed(method, pause):
            times = []
            for _ in range(calls):
                if pause:
                    time.sleep(pause)
                start_time = time.perf_counter()
                method()
                times.append(time.perf_counter() - start_time)
            return times

        figures("Status() back to back", timed(status, 0))
        rested = figures("Status() after %d ms" % (rest * 1000), timed(status, rest))
        figures("Ping after %d ms" % (rest * 1000), timed(ping, rest))
        print("goal: a median of at most %.0f ms after rest: %s" %
              (GOAL_MS, "met" if rested <= GOAL_MS else "NOT met"))
        return 0 if rested <= GOAL_MS else 1
    finally:
        for process in reversed(processes):
            process.send_signal(signal.SIGTERM)
        for process in reversed(processes):
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
