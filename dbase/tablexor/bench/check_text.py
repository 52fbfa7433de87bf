#!/usr/bin/env python3
"""Checks an import text file against the table it came from, written out independently.

Usage: check_text.py TABLE.DBF TEXT.TXT DBASE-NAME
"""
import struct
import sys


def main():
    table_path, text_path, name = sys.argv[1], sys.argv[2], sys.argv[3].encode()
    data = open(table_path, "rb").read()
    rows, header_length = struct.unpack_from("<IH", data, 4)
    fields = []
    for f in range((header_length - 1) // 32 - 1):
        d = data[32 + 32 * f: 64 + 32 * f]
        fields.append((d[:10], d[16]))
    text_name = name[: name.index(b".") + 1] + b"TXT" if b"." in name else b"TXT"
    out = [b"TABLEXOR TEXT EXPORT  FORMAT A 12/1992\r\n", b"CONVERT " + name + b" TO " + text_name + b"\r\n",
           b"BEGIN " + name + b"\r\n"]
    at = header_length
    for m in range(1, rows + 1):
        out.append(b"\r\nDATA SET  #%6d / %6d" % (m, rows) + data[at:at + 1] + b"\r\n")
        at += 1
        for field_name, length in fields:
            out.append(field_name + b": " + data[at:at + length] + b"\r\n")
            at += length
    out.append(b"\r\nEND IMPORT " + name + b"\r\n")
    if b"".join(out) != open(text_path, "rb").read():
        sys.exit("%s does not match %s" % (text_path, table_path))
    print("%s matches %s (%d rows)" % (text_path, table_path, rows))


if __name__ == "__main__":
    main()
