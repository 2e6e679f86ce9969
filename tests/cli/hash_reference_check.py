#!/usr/bin/env python3
"""Compares `vexocert hash --jsonl` with a second, independent implementation of the
certificate rules (validation, date patterns, canonical JSON, SHA-256) on random data.

usage: hash_reference_check.py VEXOCERT [--seed N] [--count N]
"""
import argparse
import hashlib
import json
import random
import re
import subprocess
import sys

WHITE_SPACE = "".join(map(chr, [*range(0x09, 0x0E), 0x20, 0x85, 0xA0, 0x1680, *range(0x2000, 0x200B),
                                0x2028, 0x2029, 0x202F, 0x205F, 0x3000, 0xFEFF]))
TYPES = ["degree", "attendance", "appreciation", "participation", "completion", "honor"]
REQUIRED = ["recipient", "issuer", "description", "date"]
HASH_FIELDS = ["type", "recipient", "issuer", "description", "date", "duration", "event", "location",
               "certificate_id"]
MONTHS = ["January", "February", "March", "April", "May", "June", "July", "August", "September",
          "October", "November", "December"]
PATTERNS = ["yyyy-MM-dd", "MM/dd/yyyy", "dd/MM/yyyy", "dd-MM-yyyy", "MM-dd-yyyy", "yyyy/MM/dd", "dd.MM.yyyy",
            "MMMM d, yyyy", "d MMMM yyyy", "yyyy-MM-dd HH:mm:ss", "MM/dd/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm:ss"]
OUT_OF_RANGE = 10**9


# --- the reference implementation -------------------------------------------------------------

def trim(text):
    return text.strip(WHITE_SPACE)


def encode(value):
    if isinstance(value, str):
        out = ['"']
        for ch in value:
            if ch in '"\\':
                out.append("\\" + ch)
            elif ch in "\b\t\n\f\r":
                out.append({"\b": "\\b", "\t": "\\t", "\n": "\\n", "\f": "\\f", "\r": "\\r"}[ch])
            elif ord(ch) < 0x20:
                out.append("\\u%04x" % ord(ch))
            else:
                out.append(ch)
        return "".join(out) + '"'
    if value is True:
        return "true"
    if value is False:
        return "false"
    if value is None:
        return "null"
    if isinstance(value, int):
        return str(value)
    if isinstance(value, list):
        return "[" + ",".join(encode(v) for v in value) + "]"
    return "{" + ",".join(encode(k) + ":" + encode(v) for k, v in value.items()) + "}"


def text_form(value):
    return value if isinstance(value, str) else encode(value)


def days_in_month(year, month):
    if month == 2:
        return 29 if (year % 4 == 0 and year % 100 != 0) or year % 400 == 0 else 28
    return 30 if month in (4, 6, 9, 11) else 31


def match_pattern(pattern, text):
    fields = {"H": 0, "m": 0, "s": 0}
    pos = 0
    for token in re.findall(r"y+|M+|d+|H+|m+|s+|[^yMdHms]+", pattern):
        if token == "MMMM":
            names = [name for name in MONTHS if text.startswith(name, pos)]
            if not names:
                return None
            name = max(names, key=len)
            fields["M"] = MONTHS.index(name) + 1
            pos += len(name)
        elif token[0] in "yMdHms":
            digits = re.compile("[0-9]+").match(text, pos)
            if not digits:
                return None
            fields[token[0]] = int(digits.group())
            pos = digits.end()
        elif text.startswith(token, pos):
            pos += len(token)
        else:
            return None
    y, mo, d = fields["y"], fields["M"], fields["d"]
    if not (y < OUT_OF_RANGE and 1 <= mo <= 12 and 1 <= d <= days_in_month(y, mo)):
        return None
    if fields["H"] > 23 or fields["m"] > 59 or fields["s"] > 59:
        return None
    return "%04d-%02d-%02d" % (y, mo, d)


def standard_date(text):
    text = trim(text)
    for pattern in PATTERNS:
        date = match_pattern(pattern, text)
        if date:
            return date
    return None


class Refused(Exception):
    pass


def validate(data):
    if "type" not in data or not trim(text_form(data["type"])):
        raise Refused("Missing or empty required field: type")
    kind = trim(text_form(data["type"]).lower())
    if kind not in TYPES:
        raise Refused("Invalid certificate type: %s. Allowed types: %s" % (kind, ", ".join(TYPES)))
    for key in REQUIRED:
        if key not in data or not trim(text_form(data[key])):
            raise Refused("Missing or empty required field: " + key)
    date_text = text_form(data["date"])
    date = standard_date(date_text)
    if date is None:
        raise Refused('Could not parse date: "%s". Please use a valid date format.' % date_text)
    result = dict(data, type=kind, date=date)
    for key, value in result.items():
        if isinstance(value, str):
            value = trim(value)
        if key == "tags" and isinstance(value, list):
            value = [t for t in (trim(text_form(v)) for v in value) if t]
        elif key == "tags" and isinstance(value, str):
            value = [t for t in (trim(piece) for piece in value.split(",")) if t]
        result[key] = value
    return {k: v for k, v in result.items() if v is not None and v != ""}


def canonical(data):
    kept = [k for k in HASH_FIELDS if k in data and data[k] is not None and data[k] != ""]
    return "{" + ",".join(encode(k) + ":" + encode(data[k]) for k in kept) + "}"


def expected_answer(data):
    try:
        text = canonical(validate(data))
    except Refused as refusal:
        return {"error": str(refusal)}
    return {"hash": hashlib.sha256(text.encode("utf-8")).hexdigest(), "canonical": text}


# --- random certificate data -------------------------------------------------------------------

LETTERS = "abcXYZ09 -_/" + '"\\' + "\u00e7\u011f\u0131\u015f\u00f6\u00fc\u00c7\u011e\u015e\u00d6\u00dc" \
          "\u0627\u0644\u0639\u0631\u0628\u064a\u0629\u4e2d\u6587\u00e9\u0301\U0001F393\U0001F600"
ODD = "".join(map(chr, [*range(0x00, 0x20), 0x7F, 0x200B, 0x2060, 0x180E, 0xFFFD, 0x061C, 0x202E]))


def random_text(rng, pool=None):
    pool = pool or rng.choice([LETTERS, LETTERS + ODD, LETTERS + WHITE_SPACE + ODD])
    core = "".join(rng.choice(pool) for _ in range(rng.randint(0, 10)))
    pad = lambda: "".join(rng.choice(WHITE_SPACE) for _ in range(rng.choice([0, 0, 1, 3])))
    return pad() + core + pad()


def random_value(rng):
    roll = rng.random()
    if roll < 0.6:
        return random_text(rng)
    if roll < 0.75:
        return rng.choice([0, -1, 7, 2**63 - 1, -2**63, 2**64 - 1, rng.randint(-10**12, 10**12)])
    if roll < 0.85:
        return rng.choice([True, False, None])
    return [random_value(rng) for _ in range(rng.randint(0, 3))] if rng.random() < 0.8 else {"k": "v"}


def random_type(rng):
    roll = rng.random()
    if roll < 0.7:
        name = "".join(c.upper() if rng.random() < 0.3 else c for c in rng.choice(TYPES))
        return random_text(rng, WHITE_SPACE)[:2] + name + random_text(rng, WHITE_SPACE)[:2]
    if roll < 0.85:
        return random_text(rng, "abcdegrhoDEGR \u00c7\u011e\u015e\u00e7\u011f\u015f")
    return random_value(rng)


def random_date(rng):
    while True:
        y = rng.choice([rng.randint(1900, 2100), rng.randint(0, 99), rng.randint(10000, 99999), 10**9 + 7])
        mo, d = rng.randint(0, 13), rng.randint(0, 32)
        fields = {"yyyy": y, "MM": mo, "dd": d, "d": d, "HH": rng.randint(0, 25), "mm": rng.randint(0, 61),
                  "ss": rng.randint(0, 61)}
        text = ""
        for token in re.findall(r"y+|M+|d+|H+|m+|s+|[^yMdHms]+", rng.choice(PATTERNS)):
            if token == "MMMM":
                name = MONTHS[(mo - 1) % 12]
                text += rng.choice([name, name, name.lower(), name[:3]])
            elif token in fields:
                text += "0" * rng.choice([0, 0, 1, 5]) + str(fields[token]).zfill(rng.choice([1, 2, 4]))
            else:
                text += token
        text += rng.choice(["", "", " 14:30:00", "T08:00:00Z", "abc", "\u3000x"])
        text = random_text(rng, WHITE_SPACE)[:3] + text + random_text(rng, WHITE_SPACE)[:3]
        if rng.random() < 0.1:
            text = rng.choice(["someday", "", "   ", "June 15,2024", "\u0662\u0660\u0662\u0664-01-01", None, 5])
        # The last-resort ISO-8601 reading is not modelled here: leave out texts it could read.
        if isinstance(text, str) and standard_date(text) is None and re.match(r"[+-]?[0-9]{4}", trim(text)):
            continue
        return text


def random_data(rng):
    fields = {"type": random_type(rng), "recipient": random_value(rng), "issuer": random_text(rng),
              "description": random_text(rng), "date": random_date(rng)}
    for key in ["duration", "event", "location", "certificate_id", "name", "notes", random_text(rng, LETTERS)]:
        if rng.random() < 0.5:
            fields[key] = random_value(rng)
    if rng.random() < 0.6:
        fields["tags"] = rng.choice([random_text(rng, LETTERS + ",, " + WHITE_SPACE),
                                     [random_value(rng) for _ in range(3)], random_value(rng)])
    keys = list(fields)
    rng.shuffle(keys)
    for key in keys:
        if key in HASH_FIELDS[:5] and rng.random() < 0.03:
            keys.remove(key)
    return {key: fields[key] for key in keys}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("vexocert")
    parser.add_argument("--seed", type=int, default=20240615)
    parser.add_argument("--count", type=int, default=5000)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    cases = [random_data(rng) for _ in range(args.count)]
    lines = [json.dumps(data, ensure_ascii=rng.random() < 0.5) for data in cases]
    run = subprocess.run([args.vexocert, "--quiet", "hash", "--jsonl"], input="\n".join(lines).encode("utf-8"),
                         capture_output=True, check=True)
    answers = run.stdout.split(b"\n")
    if answers[-1] != b"" or len(answers) - 1 != len(cases):
        sys.exit("expected %d answer lines, got %d" % (len(cases), len(answers) - 1))

    failures = 0
    for line, data, answer in zip(lines, cases, answers):
        expected = expected_answer(data)
        got = json.loads(answer.decode("utf-8"))
        if got != expected or not answer.startswith(b'{"hash":' if "hash" in expected else b'{"error":'):
            failures += 1
            if failures <= 5:
                print("input:    %s\nexpected: %s\ngot:      %s\n" % (line, json.dumps(expected), answer.decode()))
    hashed = sum("hash" in expected_answer(d) for d in cases)
    print("seed %d: %d of %d lines agree (%d hashed, %d refused)"
          % (args.seed, len(cases) - failures, len(cases), hashed, len(cases) - hashed))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
