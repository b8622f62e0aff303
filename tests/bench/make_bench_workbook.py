#!/usr/bin/env python3
"""Writes the benchmark workbook: 100,000 records of 10 fields under a header row, as LibreOffice
saves them (CSV converted by soffice). RECORDS may be up to 1,048,575, LibreOffice's largest
sheet, which --largest asks for.

    tests/bench/make_bench_workbook.py OUT.xlsx [RECORDS | --largest]
"""
import csv
import os
import random
import shutil
import subprocess
import sys
import tempfile

CITIES = ["Madrid", "Barcelona", "Valencia", "Sevilla", "Zaragoza", "Málaga", "Murcia", "Palma",
          "Bilbao", "Alicante", "Córdoba", "Valladolid", "Vigo", "Gijón", "Granada", "Oviedo"]
COLOURS = ["red", "blue", "green", "black", "white", "grey", "yellow", "orange"]
LARGEST = 1_048_575  # the rows of a sheet, less the header row
HEADER = ["Code", "Name", "City", "Price", "Quantity", "Reference", "Description", "Colour",
          "Lot", "Packed"]


def ean13(number):
    digits = f"{number:012d}"
    total = sum(int(d) * (3 if i % 2 else 1) for i, d in enumerate(digits))
    return digits + str((10 - total % 10) % 10)


def record(index, rng):
    return [ean13(841000000000 + index),
            f"Product {index:06d} {rng.choice(COLOURS)}",
            rng.choice(CITIES),
            f"{rng.randint(1, 99999) / 100:.2f}",
            str(rng.randint(1, 500)),
            f"REF-{index:06d}-{rng.choice('ABCDEFGH')}",
            f"Box of {rng.randint(2, 48)} units, {rng.choice(COLOURS)} label {index}",
            rng.choice(COLOURS),
            f"L{rng.randint(0, 19999) * 4999:08d}",
            f"2025-{rng.randint(1, 12):02d}-{rng.randint(1, 28):02d}"]


def main():
    out = os.path.abspath(sys.argv[1])
    given = sys.argv[2] if len(sys.argv) > 2 else "100000"
    count = LARGEST if given == "--largest" else int(given)
    if not 1 <= count <= LARGEST:
        sys.exit(f"a sheet holds 1 to {LARGEST:,} records under its header")
    rng = random.Random(14)
    with tempfile.TemporaryDirectory() as work:
        source = os.path.join(work, "records.csv")
        with open(source, "w", newline="", encoding="utf-8") as file:
            writer = csv.writer(file)
            writer.writerow(HEADER)
            for index in range(1, count + 1):
                writer.writerow(record(index, rng))
        subprocess.run(["soffice", f"-env:UserInstallation=file://{work}/profile", "--headless",
                        "--infilter=CSV:44,34,76,1", "--convert-to", "xlsx", "--outdir", work,
                        source], check=True, stdout=subprocess.DEVNULL)
        shutil.move(os.path.join(work, "records.xlsx"), out)


if __name__ == "__main__":
    main()
