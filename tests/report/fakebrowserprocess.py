#!/usr/bin/env python3
"""A stand-in for the browser process, for the tests of the control that talks to it.

   fakebrowserprocess.py WINDOW

Speaks the browser process's line protocol (a word, then base64 arguments) on standard
input and output, and shows nothing. Two environment variables drive it:

TRIVANE_FAKE_BROWSER_LOG     a file to which it appends one JSON list per line: first
                             ["started", PID, ARGUMENTS...], then [VERB, ARGS...] for every
                             message it gets, its arguments decoded as UTF-8, and ["eof"]
                             when its input ends.
TRIVANE_FAKE_BROWSER_SCRIPT  JSON: {"start": [MESSAGE...], VERB: [MESSAGE...], ...,
                             "eof": "exit" | "linger", "crashes": N}. The first N processes
                             that log to the same file are killed (as a crash would end them)
                             as soon as they start, before anything is sent; later ones follow
                             the script. The messages under "start" are sent
                             at once, those under a verb each time a message with that verb
                             comes. A MESSAGE is a list [VERB, ARG...] of plain text, in
                             which "$1", "$2"... stand for the arguments of the message
                             answered and "$n" for how many of its verb have come so far.
                             ["exit", CODE] ends the process instead of sending anything.
                             At the end of its input it exits, or with "linger" stays
                             until it is killed. A "ping" is answered with "pong", as the real
                             process answers it, and left out of the log.
"""

import base64
import json
import os
import signal
import sys


def log(entry):
    # Each entry in one write, so that a reader never sees half of one; a test that has
    # ended and taken its folder away gets no more.
    try:
        with open(os.environ["TRIVANE_FAKE_BROWSER_LOG"], "a", encoding="utf-8") as out:
            out.write(json.dumps(entry) + "\n")
    except OSError:
        pass


def decode(word):
    try:
        return base64.b64decode(word, validate=True).decode("utf-8")
    except ValueError as error:
        return "!bad argument %r: %s" % (word, error)


def fill(text, args, count):
    text = text.replace("$n", str(count))
    for i, arg in enumerate(args, 1):
        text = text.replace("$%d" % i, arg)
    return text


def send(messages, args=(), count=0):
    for message in messages:
        words = [fill(word, args, count) for word in message]
        if words[0] == "exit":
            sys.stdout.flush()
            os._exit(int(words[1]) if len(words) > 1 else 0)
        line = " ".join([words[0]] + [base64.b64encode(w.encode("utf-8")).decode("ascii")
                                      for w in words[1:]])
        sys.stdout.write(line + "\n")
    sys.stdout.flush()


def starts():
    try:
        with open(os.environ["TRIVANE_FAKE_BROWSER_LOG"], encoding="utf-8") as logged:
            return sum(1 for line in logged if json.loads(line)[0] == "started")
    except OSError:
        return 0


def main():
    script = json.loads(os.environ.get("TRIVANE_FAKE_BROWSER_SCRIPT") or "{}")
    log(["started", str(os.getpid())] + sys.argv[1:])
    if starts() <= script.get("crashes", 0):
        os.kill(os.getpid(), signal.SIGKILL)
    send(script.get("start", []))
    counts = {}
    for raw in sys.stdin.buffer:
        words = raw.rstrip(b"\n").decode("ascii").split(" ")
        verb, args = words[0], [decode(w) for w in words[1:]]
        if verb == "ping":
            send([["pong"]])
            continue
        log([verb] + args)
        counts[verb] = counts.get(verb, 0) + 1
        send(script.get(verb, []), args, counts[verb])
    log(["eof"])
    if script.get("eof") == "linger":
        signal.signal(signal.SIGTERM, signal.SIG_IGN)
        while True:
            signal.pause()


if __name__ == "__main__":
    main()
