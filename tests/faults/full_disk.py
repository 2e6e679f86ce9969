#!/usr/bin/env python3
"""A store and a settings file on a small memory file system that is then filled up: an import
over a stored certificate, a creation, a batch and a settings change each either happen in full
or fail, and nothing stored before is lost. Needs permission to mount; skipped (exit 77) without.

  full_disk.py VEXOCERT
"""

import json
import os
import subprocess
import sys
import tempfile

SKIP = 77
CERT = {"type": "attendance", "recipient": "Carol C", "issuer": "Uni Y", "description": "Talk",
        "date": "2024-06-03", "tags": "first, second"}


class FullDisk:
    def __init__(self, vexocert, base):
        self.vexocert = vexocert
        self.base = base
        self.fs = os.path.join(base, "fs")
        self.doc = os.path.join(self.fs, "doc")
        self.env = dict(os.environ, XDG_CONFIG_HOME=os.path.join(self.fs, "config"), HOME=base,
                        TMPDIR=base, QT_QPA_PLATFORM="offscreen")
        self.faults = []

    def run(self, *argv):
        return subprocess.run([self.vexocert, "--documents", self.doc, *argv], cwd=self.base, env=self.env,
                              capture_output=True, text=True, timeout=120)

    def expect(self, condition, text):
        if not condition:
            self.faults.append(text)

    def listed(self):
        out = self.run("list", "--json")
        self.expect(out.returncode == 0, f"list failed: {out.stderr}")
        return {entry["id"]: entry for entry in json.loads(out.stdout or "[]")}

    def fill(self):
        with open(os.path.join(self.fs, "fill"), "wb", buffering=0) as f:
            try:
                while True:
                    f.write(b"\0" * 4096)
            except OSError:
                pass

    def empty(self):
        os.remove(os.path.join(self.fs, "fill"))

    def every_record_loads(self):
        contents = os.path.join(self.doc, "pcontent", "contents")
        names = {n[:-5] for n in os.listdir(contents) if n.endswith(".json")}
        missing = names - set(self.listed())
        self.expect(not missing, f"records that do not load: {sorted(missing)}")


def main():
    vexocert = sys.argv[1]
    with tempfile.TemporaryDirectory() as base:
        disk = FullDisk(vexocert, base)
        os.makedirs(disk.fs)
        mounted = subprocess.run(["mount", "-t", "tmpfs", "-o", "size=2m", "tmpfs", disk.fs], capture_output=True)
        if mounted.returncode != 0:
            print("skipped: cannot mount a tmpfs here (needs root):", mounted.stderr.decode().strip())
            return SKIP
        try:
            return scenarios(disk)
        finally:
            subprocess.run(["umount", "-l", disk.fs])


def scenarios(disk):
    base = disk.base
    with open(os.path.join(base, "c.json"), "w") as f:
        json.dump(CERT, f)
    with open(os.path.join(base, "scan.pdf"), "wb") as f:
        f.write(os.urandom(100_000))
    made = disk.run("create", "--data", "c.json", "--file", "scan.pdf")
    cid = json.loads(made.stdout)["id"]
    disk.run("export", cid, "--out", os.path.join(base, "c.pcontent"))
    disk.run("settings", "--host", "node.example", "--theme", "light")
    conf = os.path.join(disk.fs, "config", "VexoCertifier", "VexoCertifier.conf")
    with open(conf, "rb") as f:
        settings_before = f.read()
    before = disk.listed()
    with open(os.path.join(base, "rows.csv"), "w") as f:
        f.write("type,recipient,issuer,description,date,certificate_id,tags\n")
        for i in range(50):
            f.write(f"attendance,Person {i},Uni,Talk {i},2024-01-15,,\n")

    disk.fill()

    # The import replaces the stored version (its tags are not taken over) or keeps it.
    imported = disk.run("import", os.path.join(base, "c.pcontent"))
    after = disk.listed()
    disk.expect(cid in after, f"the certificate is gone after an import on a full disk (rc={imported.returncode})")
    if cid in after:
        replaced = after[cid].get("tags") != before[cid].get("tags")
        disk.expect(replaced == (imported.returncode == 0),
                    f"import rc={imported.returncode} but the stored version is {'new' if replaced else 'old'}")
    disk.every_record_loads()

    created = disk.run("create", "--data", "c.json", "--file", "scan.pdf")
    now = disk.listed()
    disk.expect((created.returncode == 0) == (len(now) == len(after) + 1),
                f"create rc={created.returncode} with {len(now) - len(after)} certificate(s) added")
    disk.expect(cid in now, "a failed creation took the stored certificate with it")
    disk.every_record_loads()

    batch = disk.run("batch", "rows.csv")
    added = len(disk.listed()) - len(now)
    if batch.returncode == 0:
        disk.expect(added == 50, f"batch exit 0 with {added} of 50 stored")
    else:
        disk.expect(f"{added} certificate(s) created before it" in batch.stderr or added == 0,
                    f"batch failed with {added} stored but says: {batch.stderr.strip()}")
    disk.every_record_loads()

    changed = disk.run("settings", "--theme", "dark")
    with open(conf, "rb") as f:
        settings_after = f.read()
    if changed.returncode != 0:
        disk.expect(settings_after == settings_before, "a failed settings change altered the settings file")
    disk.expect(b"node.example" in settings_after, "the node settings were lost")

    disk.empty()
    disk.expect(cid in disk.listed(), "the certificate is gone once the disk has room again")
    disk.every_record_loads()

    for fault in disk.faults:
        print("FAULT:", fault)
    print(f"import rc={imported.returncode}, create rc={created.returncode}, batch rc={batch.returncode}, "
          f"settings rc={changed.returncode}; {len(disk.faults)} faults")
    return 1 if disk.faults else 0


if __name__ == "__main__":
    sys.exit(main())
