#!/usr/bin/env python3
"""Writes the CSV (and its column types) from which ogr2ogr makes a benchmark table.

Usage: make_table.py ROWS OUTPUT.csv [wide]
Columns: NAME C(20), STRASSE C(20), PLZ C(5), ORT C(10), DATUM D, MENGE N(3): 67 bytes a row.
wide: NAME C(20), STRASSE C(20), PLZ C(5), ORT C(15), DATUM D, MENGE N(5), PREIS N(8,2),
KZ C(8): 8 fields, 90 bytes a row.
"""
import sys

TOWNS = ["Berlin", "Hamburg", "Muenchen", "Koeln", "Bonn", "Graz", "Wien", "Zuerich"]


def main():
    rows, path = int(sys.argv[1]), sys.argv[2]
    wide = len(sys.argv) > 3 and sys.argv[3] == "wide"
    with open(path, "w") as out:
        if wide:
            out.write("NAME,STRASSE,PLZ,ORT,DATUM,MENGE,PREIS,KZ\n")
        else:
            out.write("NAME,STRASSE,PLZ,ORT,DATUM,MENGE\n")
        for i in range(rows):
            row = "Kunde %d,Hauptstrasse %d,%05d,%s,%04d-%02d-%02d" % (
                i, i % 500, i % 100000, TOWNS[i % 8], 1990 + i % 30, 1 + i % 12, 1 + i % 28)
            if wide:
                out.write("%s,%d,%d.%02d,K%07d\n" % (row, i % 100000, i % 10000, i % 100, i % 10000000))
            else:
                out.write("%s,%d\n" % (row, i % 1000))
    with open(path[:-4] + ".csvt", "w") as types:
        if wide:
            types.write('"String(20)","String(20)","String(5)","String(15)","Date","Integer(5)","Real(8.2)",'
                        '"String(8)"\n')
        else:
            types.write('"String(20)","String(20)","String(5)","String(10)","Date","Integer(3)"\n')


if __name__ == "__main__":
    main()
