#!/usr/bin/env python3
"""Writes the CSV (and its column types) from which ogr2ogr makes the benchmark table.

Usage: make_table.py ROWS OUTPUT.csv
Columns: NAME C(20), STRASSE C(20), PLZ C(5), ORT C(10), DATUM D, MENGE N(3): 67 bytes a row.
"""
import sys

TOWNS = ["Berlin", "Hamburg", "Muenchen", "Koeln", "Bonn", "Graz", "Wien", "Zuerich"]


def main():
    rows, path = int(sys.argv[1]), sys.argv[2]
    with open(path, "w") as out:
        out.write("NAME,STRASSE,PLZ,ORT,DATUM,MENGE\n")
        for i in range(rows):
            out.write("Kunde %d,Hauptstrasse %d,%05d,%s,%04d-%02d-%02d,%d\n"
                      % (i, i % 500, i % 100000, TOWNS[i % 8], 1990 + i % 30, 1 + i % 12, 1 + i % 28, i % 1000))
    with open(path[:-4] + ".csvt", "w") as types:
        types.write('"String(20)","String(20)","String(5)","String(10)","Date","Integer(3)"\n')


if __name__ == "__main__":
    main()
