#!/usr/bin/env python3
"""Fails each write-side system call of one command at each position in turn and proves that
nothing is lost and that the exit code tells the truth.

The command runs once under strace to list every write-side call that touches its folder; then,
for each of those calls and each error given, a fresh copy of the fixture runs the command with
that one call failed (strace -e inject=SYSCALL:error=E:when=N). After each run:
  * every certificate that is not the command's target is byte-identical (metadata, files and
    backups by SHA-256), before anything loads the store again;
  * once the store is loaded (which finishes or undoes an interrupted replacement), the target
    is either as it was or as a run without a failure leaves it, and exit 0 means the latter;
  * every metadata file left in the store loads;
  * an output file is either the previous one, byte for byte, or the complete new one.

  inject_write_errors.py --vexocert BIN --writer BIN --path NAME [--errors ENOSPC,EIO]
"""

import argparse
import hashlib
import json
import os
import re
import shutil
import socketserver
import subprocess
import sys
import tempfile
import threading
import zipfile
from concurrent.futures import ThreadPoolExecutor

SYSCALLS = ["openat", "write", "pwrite64", "fsync", "fdatasync", "syncfs", "close", "rename", "renameat",
            "renameat2", "link", "linkat", "unlink", "unlinkat", "mkdir", "mkdirat", "rmdir", "ftruncate",
            "fchmod", "chmod", "fchmodat", "flock"]
WRITE_OPEN = re.compile(r"O_WRONLY|O_RDWR|O_CREAT|O_DIRECTORY")
CALL = re.compile(r"^(\d+)\s+(\w+)\((.*)$")

CERT = {"type": "attendance", "recipient": "Carol C", "issuer": "Uni Y", "description": "Talk",
        "date": "2024-06-03", "tags": "keep, me"}
OTHER = {"type": "degree", "recipient": "Dan D", "issuer": "Uni Z", "description": "BSc",
         "date": "2023-01-02"}
NEW = {"type": "honor", "recipient": "Erin E", "issuer": "Club", "description": "Prize",
       "date": "2022-05-06"}
CSV_ROWS = ["type,recipient,issuer,description,date,certificate_id,tags"] + [
    f"attendance,Person {i},Uni,Talk {i},2024-01-{i + 1:02d},,batch" for i in range(6)]


class FakeNode(socketserver.ThreadingMixIn, socketserver.TCPServer):
    """A node that answers every profile look-up with the same profile."""
    daemon_threads = True
    allow_reuse_address = True

    def __init__(self):
        class Handler(socketserver.StreamRequestHandler):
            def handle(self):
                for line in self.rfile:
                    request = json.loads(line)
                    result = ["ElectrumX 1.16.0", "1.4"] if request["method"] == "server.version" else \
                        {"owner": "RXowner", "creator": "RXcreator", "rps": "12"}
                    self.wfile.write(json.dumps({"jsonrpc": "2.0", "id": request["id"], "result": result}).encode()
                                     + b"\n")
        super().__init__(("127.0.0.1", 0), Handler)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    @property
    def port(self):
        return self.server_address[1]


def sha(path):
    with open(path, "rb") as f:
        return hashlib.sha256(f.read()).hexdigest()


class Runner:
    def __init__(self, args):
        self.vexocert = args.vexocert
        self.writer = args.writer
        self.path = args.path
        self.node = FakeNode() if args.path == "profile" else None
        self.hashes = []

    def env(self, work):
        env = dict(os.environ)
        env["XDG_CONFIG_HOME"] = os.path.join(work, "config")
        env["HOME"] = work
        env["TMPDIR"] = os.path.join(work, "tmp")
        os.makedirs(env["TMPDIR"], exist_ok=True)
        env["QT_QPA_PLATFORM"] = "offscreen"
        return env

    def run(self, work, argv, prefix=(), check=False):
        result = subprocess.run(list(prefix) + argv, cwd=work, env=self.env(work), capture_output=True,
                                timeout=120)
        if check and result.returncode != 0:
            raise RuntimeError(f"{argv} failed: {result.stderr.decode(errors='replace')}")
        return result

    def cli(self, work, *argv, check=False):
        return self.run(work, [self.vexocert, "--documents", os.path.join(work, "doc"), *argv], check=check)

    # --- fixture: two certificates with files, one without, an archive of each kind ---
    def build_fixture(self, work):
        os.makedirs(os.path.join(work, "tmp"))
        os.makedirs(os.path.join(work, "config", "VexoCertifier"))
        with open(os.path.join(work, "config", "VexoCertifier", "VexoCertifier.conf"), "w") as f:
            f.write('[General]\nnode_settings="{\\"host\\":\\"node.example\\",\\"port\\":50002,\\"username\\":\\"ada\\"}"\n'
                    "theme_mode=light\n")
        for name, size in (("a.bin", 3000), ("b.pdf", 70000)):
            with open(os.path.join(work, name), "wb") as f:
                f.write(hashlib.sha256(name.encode()).digest() * (size // 32))
        ids = []
        for i, data in enumerate((CERT, OTHER)):
            with open(os.path.join(work, f"c{i}.json"), "w") as f:
                json.dump(data, f)
            out = self.cli(work, "create", "--data", f"c{i}.json", "--file", "a.bin", "--file", "b.pdf", check=True)
            ids.append(json.loads(out.stdout)["id"])
            self.hashes.append(json.loads(out.stdout)["contentHash"])
        with open(os.path.join(work, "bare.json"), "w") as f:
            json.dump(dict(OTHER, recipient="Fay F"), f)
        ids.append(json.loads(self.cli(work, "create", "--data", "bare.json", check=True).stdout)["id"])
        self.cli(work, "export", ids[0], "--out", "existing.pcontent", check=True)
        # An archive of a certificate the store does not hold, made in a store of its own.
        other = os.path.join(work, "elsewhere")
        with open(os.path.join(work, "new.json"), "w") as f:
            json.dump(NEW, f)
        made = self.run(work, [self.vexocert, "--documents", other, "create", "--data", "new.json", "--file", "a.bin"],
                        check=True)
        self.run(work, [self.vexocert, "--documents", other, "export", json.loads(made.stdout)["id"], "--out",
                        "new.pcontent"], check=True)
        shutil.rmtree(other)
        with open(os.path.join(work, "rows.csv"), "w") as f:
            f.write("\n".join(CSV_ROWS) + "\n")
        for name in ("out.csv", "out.pcontent"):
            with open(os.path.join(work, name), "wb") as f:
                f.write(b"the previous output\n")
        if self.path == "repair":
            stored = os.path.join(work, "doc", "pcontent", "files", ids[0])
            victim = os.path.join(stored, sorted(os.listdir(stored))[0])
            with open(victim, "r+b") as f:
                f.write(b"damaged")
        return ids

    # --- the command of each write path, and what it aims at ---
    def command(self, work, ids):
        doc = os.path.join(work, "doc")
        table = {
            "create": ([self.vexocert, "--documents", doc, "create", "--data", "new.json", "--file", "a.bin",
                        "--file", "b.pdf"], "new"),
            "import-new": ([self.vexocert, "--documents", doc, "import", "new.pcontent"], "new"),
            "import-existing": ([self.vexocert, "--documents", doc, "import", "existing.pcontent"], ids[0]),
            "delete": ([self.vexocert, "--documents", doc, "delete", ids[0]], ids[0]),
            "restore": ([self.writer, "--restore", doc], "all"),
            "tag": ([self.writer, "--tag", doc, "edited"], "all"),
            "batch": ([self.vexocert, "--documents", doc, "batch", "rows.csv"], "new"),
            "repair": ([self.vexocert, "--documents", doc, "list"], ids[0]),
            "profile": ([self.vexocert, "--documents", doc, "profile", self.hashes[0], "--record", "--host",
                         "127.0.0.1", "--port", str(self.node.port if self.node else 0)], ids[0]),
            "settings": ([self.vexocert, "--documents", doc, "settings", "--theme", "dark"], "output"),
            "template": ([self.vexocert, "--documents", doc, "template", "--out", "out.csv", "--force"], "output"),
            "export": ([self.vexocert, "--documents", doc, "export", ids[1], "--out", "out.pcontent", "--force"],
                       "output"),
            "export-csv": ([self.vexocert, "--documents", doc, "export-csv", ids[1], ids[2], "--out", "out.csv",
                            "--force"], "output"),
            "pdf": ([self.vexocert, "--documents", doc, "pdf", ids[1], ids[2], "--out", "out.pdf", "--lang", "en",
                     "--paper", "a4"], "output"),
        }
        return table[self.path]

    def output_file(self, work):
        return {"settings": os.path.join(work, "config", "VexoCertifier", "VexoCertifier.conf"),
                "export": os.path.join(work, "out.pcontent"),
                "pdf": os.path.join(work, "out.pdf")}.get(self.path, os.path.join(work, "out.csv"))


def backups_of(work, cid):
    folder = os.path.join(work, "doc", "pcontent", "backup", cid)
    if not os.path.isdir(folder):
        return {}
    return {f: sha(os.path.join(folder, f)) for f in sorted(os.listdir(folder)) if not f.startswith(".")}


def certificates(work):
    """Per stored id: the SHA-256 of its metadata, files and backups as they lie on disk."""
    root = os.path.join(work, "doc", "pcontent")
    found = {}
    contents = os.path.join(root, "contents")
    for name in sorted(os.listdir(contents)) if os.path.isdir(contents) else []:
        if not name.endswith(".json"):
            continue
        cid = name[:-5]
        entry = {"metadata": sha(os.path.join(contents, name))}
        folder = os.path.join(root, "files", cid)
        entry["files"] = {f: sha(os.path.join(folder, f)) for f in sorted(os.listdir(folder))
                          if not f.startswith(".")} if os.path.isdir(folder) else {}
        entry["backup"] = backups_of(work, cid)
        found[cid] = entry
    return found


def meaning(work, cid, fresh=False):
    """What a certificate stands for, whatever its times: its record without them, and its parts."""
    try:
        with open(os.path.join(work, "doc", "pcontent", "contents", cid + ".json")) as f:
            record = json.load(f)
    except ValueError:
        return "unreadable record"
    for key in [k for k in record if k.lower().endswith("at")]:
        del record[key]
    if fresh:
        # A new certificate's ids, and the stored names made of them, are drawn anew each run.
        del record["id"]
        record["parts"] = [{k: v for k, v in part.items() if k not in ("id", "name")} for part in record["parts"]]
    return json.dumps(record, sort_keys=True)


def output_meaning(path):
    if not os.path.exists(path):
        return None
    if path.endswith(".pcontent"):
        try:
            with zipfile.ZipFile(path) as archive:
                return sorted((i.filename, hashlib.sha256(archive.read(i)).hexdigest()) for i in archive.infolist())
        except zipfile.BadZipFile:
            return ("bytes", sha(path))
    if path.endswith(".pdf"):
        # A document's bytes hold the time it was written: what it says and carries stands for it.
        text = subprocess.run(["pdftotext", path, "-"], capture_output=True)
        attached = subprocess.run(["pdfdetach", "-list", path], capture_output=True)
        if text.returncode or attached.returncode:
            return ("bytes", sha(path))
        return ("pdf", text.stdout.decode(errors="replace"), attached.stdout.decode(errors="replace"))
    if path.endswith(".conf"):
        with open(path) as f:
            return sorted(line.strip() for line in f if line.strip())
    return ("bytes", sha(path))


def listed(runner, work):
    out = runner.cli(work, "list", "--json")
    try:
        return {entry["id"] for entry in json.loads(out.stdout)} if out.returncode == 0 else None
    except ValueError:
        return None


def new_ids(before, after):
    return sorted(set(after) - set(before))


def positions(runner, fixture, work, argv, errors):
    argv = [a.replace(fixture, work) for a in argv]
    trace = os.path.join(tempfile.gettempdir(), f"trace-{os.getpid()}-{runner.path}")
    runner.run(work, argv, prefix=["strace", "-f", "-qq", "-y", "-s", "512", "-o", trace,
                                   "-e", "trace=" + ",".join(SYSCALLS)], check=True)
    counts = {}
    found = set()
    with open(trace, errors="replace") as f:
        for line in f:
            match = CALL.match(line)
            if not match:
                continue
            tid, name, rest = match.groups()
            key = (tid, name)
            counts[key] = counts.get(key, 0) + 1
            # The working folder every call shows for AT_FDCWD says nothing of what the call touches.
            touched = re.sub(r"AT_FDCWD<[^>]*>", "AT_FDCWD", rest)
            if work not in touched or (name == "openat" and not WRITE_OPEN.search(rest)):
                continue
            found.add((name, counts[key]))
    os.remove(trace)
    return sorted((name, n, error) for name, n in found for error in errors)


class Case:
    def __init__(self, runner, fixture, ids):
        self.runner = runner
        self.fixture = fixture
        self.ids = ids

    def copy(self, base):
        work = tempfile.mkdtemp(prefix=f"case-{self.runner.path}-", dir=base)
        shutil.rmtree(work)
        shutil.copytree(self.fixture, work, symlinks=True)
        return work

    def outcome(self, work, argv, prefix=()):
        """Runs the command; gives its exit code, the raw certificates after it, and then, once
        the store has been loaded again, what each certificate means and the output's meaning."""
        argv = [a.replace(self.fixture, work) for a in argv]
        result = self.runner.run(work, argv, prefix=prefix)
        raw = certificates(work)
        ids = listed(self.runner, work)
        meanings = {cid: meaning(work, cid, cid not in self.ids) for cid in certificates(work)}
        return result, raw, ids, meanings, output_meaning(self.runner.output_file(work))


def check_case(case, base, before, reference, argv, target, syscall, n, error):
    work = case.copy(base)
    try:
        prefix = ["strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + syscall,
                  "-e", f"inject={syscall}:error={error}:when={n}"]
        result, raw, ids, meanings, output = case.outcome(work, argv, prefix)
        _, ref_raw, ref_ids, ref_meanings, ref_output = reference
        faults = []
        rc = result.returncode
        where = f"{syscall} #{n} {error}: rc={rc}"
        # 127: the loader could not start the program at all (a library it opens failed).
        if rc < 0 or rc not in (0, 1, 2, 127):
            faults.append(f"{where}: crashed ({result.stderr.decode(errors='replace')[-300:]})")
        if ids is None:
            faults.append(f"{where}: the store no longer lists")
            return faults
        loaded_all = set(meanings) - ids
        if loaded_all:
            faults.append(f"{where}: records left that do not load: {sorted(loaded_all)}")
        before_raw, before_meanings = before
        untouched = [cid for cid in before_raw if target not in (cid, "all")]
        for cid in untouched:
            if raw.get(cid) != before_raw[cid]:
                faults.append(f"{where}: certificate {cid} changed on disk")
        if target == "new":
            created = [meanings[c] for c in new_ids(before_raw, meanings)]
            wanted = sorted(ref_meanings[c] for c in new_ids(before_raw, ref_meanings))
            if rc == 0 and sorted(created) != wanted:
                faults.append(f"{where}: exit 0 but {len(created)} of {len(wanted)} certificates stored")
            if any(c not in wanted for c in created):
                faults.append(f"{where}: a certificate was stored that a sound run does not store")
            if case.runner.path == "batch" and rc != 0:
                # A failed batch names the certificates created before the group it lost.
                told = re.search(r"(\d+) certificate\(s\) created before it", result.stderr.decode(errors="replace"))
                if len(created) != (int(told.group(1)) if told else 0):
                    faults.append(f"{where}: {len(created)} certificates stored, but the batch told "
                                  f"{told.group(1) if told else 'none'}")
        elif target == "output":
            old = output_meaning(os.path.join(case.fixture, os.path.relpath(case.runner.output_file(work), work)))
            if output not in (old, ref_output):
                faults.append(f"{where}: the output is neither the previous one nor the new one")
            if rc == 0 and output != ref_output:
                faults.append(f"{where}: exit 0 but the output is not the new one")
        else:
            targets = list(before_raw) if target == "all" else [target]
            for cid in targets:
                states = (before_meanings.get(cid), ref_meanings.get(cid))
                if case.runner.path == "restore":
                    # A failed undo may leave a content deleted, its backups kept to try again.
                    states += (None,)
                    if cid not in meanings and backups_of(work, cid) != before_raw[cid]["backup"]:
                        faults.append(f"{where}: the backups of the deleted {cid} changed")
                if meanings.get(cid) not in states:
                    faults.append(f"{where}: {cid} is neither the old nor the new version")
                if rc == 0 and meanings.get(cid) != ref_meanings.get(cid):
                    faults.append(f"{where}: exit 0 but {cid} is not the new version")
                if cid in meanings and cid not in ids:
                    faults.append(f"{where}: {cid} is stored but does not load")
                backups = raw.get(cid, {}).get("backup")
                if cid in meanings and backups not in (before_raw.get(cid, {}).get("backup"),
                                                       ref_raw.get(cid, {}).get("backup")):
                    faults.append(f"{where}: the backups of {cid} are neither the old nor the new ones")
        return faults
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--vexocert", required=True)
    parser.add_argument("--writer", required=True)
    parser.add_argument("--path", required=True)
    parser.add_argument("--errors", default="ENOSPC,EIO")
    parser.add_argument("--jobs", type=int, default=3)
    args = parser.parse_args()
    if not shutil.which("strace"):
        print("strace is not installed", file=sys.stderr)
        return 1

    runner = Runner(args)
    # Syncs cost nothing on a memory file system, and each case syncs many times.
    base = tempfile.mkdtemp(prefix="write-errors-", dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
    try:
        fixture = os.path.join(base, "fixture")
        os.makedirs(fixture)
        ids = runner.build_fixture(fixture)
        argv, target = runner.command(fixture, ids)
        case = Case(runner, fixture, ids)
        before = (certificates(fixture), {cid: meaning(fixture, cid) for cid in certificates(fixture)})
        clean = case.copy(base)
        reference = case.outcome(clean, argv)
        if reference[0].returncode != 0:
            print(f"the command fails without any fault: {reference[0].stderr.decode(errors='replace')}")
            return 1
        cases = positions(runner, fixture, case.copy(base), argv, args.errors.split(","))
        if not cases:
            print("no write-side call was traced")
            return 1
        with ThreadPoolExecutor(max_workers=args.jobs) as pool:
            results = list(pool.map(lambda c: check_case(case, base, before, reference, argv, target, *c), cases))
        faults = [fault for found in results for fault in found]
        print(f"{runner.path}: {len(cases)} injected failures, {len(faults)} faults")
        sys.stdout.flush()
        for fault in faults[:40]:
            print("  " + fault)
        return 1 if faults else 0
    finally:
        shutil.rmtree(base, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
