#!/usr/bin/env python3
"""Writes a filled-in certificate CSV of ROWS data rows to OUT.

Plain rows are all distinct certificates, as a registrar's sheet would be. With --mixed, the
sheet also holds what real sheets hold: rows repeated within the file, rows the reader leaves
out (too few values, a blank required cell, a two-digit year, no date), rows the standard
refuses (an unknown type), blank lines, quoted cells with commas, quotes and line breaks, and
Turkish letters; --separator and --encoding save it as spreadsheets of other languages do.

  batch_csv.py ROWS OUT [--mixed] [--separator ';'] [--encoding cp1254] [--bom] [--crlf]
"""

import argparse

HEADER = ["type", "recipient", "issuer", "description", "date", "tags", "duration", "event", "location",
          "certificate_id"]


def quoted(value, separator):
    if any(c in value for c in (separator, '"', "\r", "\n")):
        return '"' + value.replace('"', '""') + '"'
    return value


def plain_row(i):
    return ["completion", f"Recipient {i}", "Institute of Examples", f"Course {i % 50}, with distinction",
            f"15/06/{2000 + i % 25}", "online,2024", "3 weeks", "Summer School", "Campus", f"C-{i}"]


def mixed_row(i):
    kind = i % 13
    row = plain_row(i)
    row[1] = f"Öğrenci Şükrü {i}"
    if kind == 1:
        return mixed_row(i - 1) if i > 0 else row  # the row before, again
    if kind == 2:
        return row[:7]  # too few values
    if kind == 3:
        row[2] = "  "  # a required cell left blank
    elif kind == 4:
        row[4] = f"15/06/{i % 100:02d}"  # a two-digit year
    elif kind == 5:
        row[4] = "soon"
    elif kind == 6:
        row[0] = "no-such-type"  # refused by the standard
    elif kind == 7:
        row[3] = f'Line one\nline "two", {i}'
    elif kind == 8:
        row[4] = f"2024-0{1 + i % 9}-1{i % 10}"
    elif kind == 9:
        row[5] = "İstanbul, ödül"
    return row


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("rows", type=int)
    parser.add_argument("out")
    parser.add_argument("--mixed", action="store_true")
    parser.add_argument("--separator", default=",")
    parser.add_argument("--encoding", default="utf-8")
    parser.add_argument("--bom", action="store_true")
    parser.add_argument("--crlf", action="store_true")
    args = parser.parse_args()
    end = "\r\n" if args.crlf else "\n"
    make = mixed_row if args.mixed else plain_row
    with open(args.out, "w", encoding=args.encoding, newline="") as out:
        if args.bom:
            out.write("\ufeff")
        out.write(args.separator.join(HEADER) + end)
        for i in range(args.rows):
            if args.mixed and i % 29 == 28:
                out.write(end)  # a blank line
            out.write(args.separator.join(quoted(v, args.separator) for v in make(i)) + end)


if __name__ == "__main__":
    main()
