# SPDX-License-Identifier: MIT
"""Types into an interactive bash, with bash-completion and quellmir-cli's
completion (argument 1) loaded, as a user does: a line up to a TAB, then the
line is run through printf, which shows each word it became. Map names with
spaces complete to one word each, quoted as readline quotes file names,
from what was typed plainly, after a backslash or inside quotes, in the
current folder or the one -C names."""

import os
import pty
import select
import sys
import tempfile
import time

LIBRARY = "/usr/share/bash-completion/bash_completion"

# (typed before the TAB, the words the completed line reads as)
CASES = [
    ("quellmir-cli enable wit", ["quellmir-cli", "enable", "with space.mps"]),
    ("quellmir-cli disable with\\ s", ["quellmir-cli", "disable", "with space.mps"]),
    ('quellmir-cli show "with s', ["quellmir-cli", "show", "with space.mps"]),
    ("quellmir-cli view wid", ["quellmir-cli", "view", "wide.MPR"]),
    ("quellmir-cli enable 'with s", ["quellmir-cli", "enable", "with space.mps"]),
    ("quellmir-cli -C ../there enable w", ["quellmir-cli", "-C", "../there", "enable", "winter maps.mpr"]),
    ("quellmir-cli en", ["quellmir-cli", "enable"]),
]


class Shell:
    def __init__(self, folder):
        env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": folder, "TERM": "dumb",
               "INPUTRC": "/dev/null", "PS1": "$ "}
        self.pid, self.fd = pty.fork()
        if self.pid == 0:
            os.chdir(folder)
            os.execve("/bin/bash", ["bash", "--norc", "--noprofile", "-i"], env)
        self.output = b""

    def type(self, text):
        os.write(self.fd, text.encode())

    def until(self, marker, what):
        """Reads until `marker` shows; a shell that stops answering fails."""
        deadline = time.monotonic() + 60
        while marker.encode() not in self.output:
            left = deadline - time.monotonic()
            if left <= 0:
                sys.exit("FAIL: %s; the terminal shows:\n%s" % (what, self.output.decode(errors="replace")))
            ready, _, _ = select.select([self.fd], [], [], left)
            if ready:
                try:
                    self.output += os.read(self.fd, 4096)
                except OSError:
                    sys.exit("FAIL: bash ended; the terminal shows:\n" + self.output.decode(errors="replace"))
        start = self.output.index(marker.encode())
        taken, self.output = self.output[:start], self.output[start + len(marker):]
        return taken.decode(errors="replace")

    def end(self):
        os.kill(self.pid, 9)
        os.waitpid(self.pid, 0)


def main():
    completion = os.path.abspath(sys.argv[1])
    if not os.path.exists(LIBRARY):
        sys.exit("FAIL: %s is missing (bash-completion)" % LIBRARY)
    with tempfile.TemporaryDirectory() as work:
        for name in ["here/with space.mps", "here/wide.MPR", "here/with space.txt", "here/alpha.mpr",
                     "there/winter maps.mpr"]:
            os.makedirs(os.path.dirname(os.path.join(work, name)), exist_ok=True)
            open(os.path.join(work, name), "w").close()
        shell = Shell(os.path.join(work, "here"))
        try:
            shell.type("source %s && source '%s' && complete -p quellmir-cli >/dev/null && echo READY-$((6*7))\n"
                       % (LIBRARY, completion))
            shell.until("READY-42", "bash did not load the completion")
            failures = []
            for number, (typed, words) in enumerate(CASES):
                # TAB completes; Ctrl+A and the printf in front show the words.
                shell.type(typed + "\t\x01printf '<%s>' \x05; echo ' END" + str(number) + "'\n")
                shown = shell.until("> END%d" % number, "no answer to " + typed)
                got = shown[shown.rfind("\n<") + 2:] if "\n<" in shown else shown
                got_words = got.split("><")
                if got_words != words:
                    failures.append("%r<TAB> reads as %r, not %r" % (typed, got_words, words))
        finally:
            shell.end()
    for failure in failures:
        print("FAIL: " + failure)
    if failures:
        sys.exit(1)
    print("PASS")


if __name__ == "__main__":
    main()
