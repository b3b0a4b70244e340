#!/usr/bin/env python3
"""A stand-in for the window's process: speaks the tray's link on standard input and output,
logs every request it gets to the file $FAKE_WINDOW_LOG, and answers as a window would.

- "show" before any memory came: the user types Bo, born 2 January 1980, with Physical
  alone ticked, and closes the window ("memory", then "hidden").
- "forget": the user chose Exit in the window ("exit").
An activation token in its environment is logged first, as "token TOKEN".
The process ends when its input ends."""
import base64
import json
import os
import sys

log = open(os.environ["FAKE_WINDOW_LOG"], "a", buffering=1)
if os.environ.get("XDG_ACTIVATION_TOKEN"):
    log.write("token " + os.environ["XDG_ACTIVATION_TOKEN"] + "\n")


def send(verb, *args):
    line = " ".join([verb] + [base64.b64encode(a.encode()).decode() for a in args])
    sys.stdout.write(line + "\n")
    sys.stdout.flush()


remembered = False
for line in sys.stdin:
    words = line.rstrip("\n").split(" ")
    verb, args = words[0], [base64.b64decode(w).decode() for w in words[1:]]
    log.write(" ".join([verb] + args) + "\n")
    if verb == "memory":
        remembered = True
    elif verb == "show" and not remembered:
        send("memory", json.dumps({"name": "Bo", "birth": "1980-01-02", "cycles": "1000000"}))
        send("hidden")
    elif verb == "forget":
        send("exit")
