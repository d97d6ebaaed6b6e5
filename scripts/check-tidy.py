#!/usr/bin/env python3
"""Runs clang-tidy (the checks of .clang-tidy) over every file of src/, tests/, tools/ and bench/
in the compile database of a configured build folder; any finding fails.

A file that passed is remembered under a key made of everything its result depends on: its text
after the preprocessor with the comments kept (so every header it includes and every NOLINT), its
compile command, the tidy configuration and clang-tidy's version. The next run checks only the
files whose key has changed; preprocessing them all costs about a thirtieth of checking them.

Usage: check-tidy.py BUILD_DIR. TAVRIN_TIDY_JOBS sets how many files are checked at once (default:
every core)."""
import concurrent.futures
import hashlib
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
FOLDERS = ("src", "tests", "tools", "bench")
EXTRA_ARG = "-Wno-unknown-warning-option"
FINDING = re.compile(r"(warning|error):")
COLOUR = re.compile(r"\x1b\[[0-9;]*m")
KEEP_UNUSED_SECONDS = 14 * 24 * 3600


def sources(build):
    with open(build / "compile_commands.json", encoding="utf-8") as f:
        entries = json.load(f)
    wanted = tuple(str(ROOT / folder) + os.sep for folder in FOLDERS)
    return [e for e in entries if e["file"].startswith(wanted)]


def shared_key():
    """What every file's result depends on: clang-tidy itself and every .clang-tidy."""
    digest = hashlib.sha256()
    version = subprocess.run(["clang-tidy", "--version"], capture_output=True, check=True)
    digest.update(version.stdout)
    configs = [ROOT / ".clang-tidy"] + sorted(
        p for folder in FOLDERS for p in (ROOT / folder).rglob(".clang-tidy"))
    for config in configs:
        if config.exists():
            digest.update(str(config).encode() + b"\0" + config.read_bytes() + b"\0")
    digest.update(EXTRA_ARG.encode())
    return digest.hexdigest()


def preprocessed(entry):
    """The file as clang sees it, comments kept; None when it cannot be preprocessed."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    kept = ["clang++"]
    skip = False
    for arg in args[1:]:
        if skip:
            skip = False
        elif arg in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
        elif arg not in ("-c", "-MD", "-MMD"):
            kept.append(arg)
    run = subprocess.run(kept + ["-E", "-C", "-w", EXTRA_ARG, "-o", "-"],
                         cwd=entry["directory"], capture_output=True)
    return run.stdout if run.returncode == 0 else None


def check(entry, build, cache, shared):
    """(key or None, passed, output) for one file; a file whose key is cached is not run."""
    text = preprocessed(entry)
    key = None
    if text is not None:
        digest = hashlib.sha256(shared.encode())
        for part in (entry["directory"], entry["file"], entry.get("command", ""), text):
            digest.update(part.encode() if isinstance(part, str) else part)
            digest.update(b"\0")
        key = digest.hexdigest()
        if (cache / key).exists():
            (cache / key).touch()  # in use: kept
            return key, True, None
    run = subprocess.run(["clang-tidy", "-p", str(build), "--quiet", "--extra-arg=" + EXTRA_ARG,
                          entry["file"]], capture_output=True, text=True)
    # Remembered at once, so a run cut short keeps what it has checked.
    if run.returncode == 0 and key:
        (cache / key).touch()
    return key, run.returncode == 0, run.stdout + run.stderr


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    build = pathlib.Path(sys.argv[1]).resolve()
    cache = build / "tidy-cache"
    cache.mkdir(exist_ok=True)
    shared = shared_key()
    entries = sources(build)
    jobs = int(os.environ.get("TAVRIN_TIDY_JOBS", os.cpu_count() or 1))
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        results = list(pool.map(lambda e: check(e, build, cache, shared), entries))

    log = []
    findings = set()
    ran = 0
    for key, passed, output in results:
        if output is None:
            continue
        ran += 1
        log.append(output)
        if not passed:
            findings.update(line for line in COLOUR.sub("", output).splitlines()
                            if FINDING.search(line))
    # A result unused for a while belongs to code long gone; a recent one may be another branch's.
    for entry in cache.iterdir():
        if time.time() - entry.stat().st_mtime > KEEP_UNUSED_SECONDS:
            entry.unlink()

    log_path = build / "clang-tidy.log"
    log_path.write_text("".join(log), encoding="utf-8")
    print(f"clang-tidy: {ran} of {len(entries)} files checked, the others unchanged since they "
          "passed")
    failed = [e["file"] for (_, passed, _), e in zip(results, entries) if not passed]
    if failed:
        for line in sorted(findings):
            print(line)
        if not findings:
            print("clang-tidy failed on:", *failed, sep="\n  ")
        print(f"clang-tidy found problems (full log: {log_path})")
        sys.exit(1)


if __name__ == "__main__":
    main()
