#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Writes the seed corpus of the fuzz targets from the cases of the test tables.
# Run from anywhere; it replaces fuzz/corpus/. The input layouts are those of the targets.
import pathlib
import shutil
import struct

HERE = pathlib.Path(__file__).resolve().parent
CORPUS = HERE / "corpus"

# str_to_float_fuzz: a pick byte (decimal index | thousands index << 3 into kSeparators
# ".", ",", " ", NUL, "'", U+202F, U+2019, U+00A0), two raw bytes, then the text.
TEXT_SETTINGS = {"german": 0x01, "english": 0x08, "french": 0x29, "swiss": 0x30, "nul": 0x19, "blank": 0x11}
TEXTS = [
    "2,5", "2.5", " 3 ", "", "abc", "1e3", "+4", "-4", "-0", "1.000", "1,5e2", "$10", "0x10", "1,2,3",
    ",5", "5,", "1 000", "1e39", "1e400", "1e400x", "1e309", "1e-50", "1e-400", "4e-320", ",", "+", "1e",
    "1e+", "+-1", "inf", "nan", "2E-1", "007", "\t\n12\r\n", "\u00a012", "1\x002", "12\x00", "0,1", "5.",
    ".5", "1.2345678901234567", "1,2345678901234567", "1e20", "1,8e19", "316,22775", "1010,0002",
    "1010,004", "123456,7", "1e10", "1e18", "12", "100", "4097", "1\u202f234,5", "1\u2019234.5",
    "0" * 254 + "5", "0" * 255 + "5", " " * 10 + "0" * 254 + "5" + " " * 10, "3,4028235677973366e38",
    "2,4703282292062328e-324", "1e99999999999999999999", "0e-99999999999999999999",
]

# float_to_str_fuzz: a header byte (decimal index in ",", ".", "'", U+066B | thousands
# index << 2 into kSeparators | 0x80 for doubles), then 4-byte singles or 8-byte doubles.
VALUE_SETTINGS = {"german": 0x00, "english": 0x05, "french": 0x14, "nul": 0x0C, "swiss": 0x19}
SINGLES = [0.0, 6.25, 0.01, 0.0025, 10.89, 144.0, 10000.0, 99999.99, 1e6, 1020100.37, 1020108.13,
           16785408.0, 152399024.0, 15241558020.0, 1e10, 1e20, 1e36, 3.24e38, 3.4028234663852886e38,
           1.4e-45, 1.17549435e-38, -9.0, -0.0, 0.125, 0.375, 0.625, 0.875, 9.999999046325684]
DOUBLES = [0.125, 0.375, 0.625, 0.875, 10.375, 12345.625, 2.0049999999999999, 2.0050000000000003,
           9.999999046325684, 99999999.995, 123456789.25, 1234567890.5, 12345678905.0, 12345678904.99,
           9.9999999995e35, 9.999999994e35, 1e77, 1.7976931348623157e308, 1e-300, 0.004999, 0.005,
           -0.0, -0.004, -0.005, -1234.5, -123456.0, -0.375, 5e-324]

# worked_solution_fuzz: a header byte (decimal index in ",", ".", "'", U+066B | thousands
# index << 2 into kSeparators), the edge text's length, the edge text, the height text.
PYRAMIDS = [("6", "4"), ("2,5", "1"), ("1", "1"), ("-3", "4"), ("0", "5"), ("1,5", "1,9"), ("2", "0,225"),
            ("1992,35", "0"), ("13,5", "44,5"), ("6", "5,625"), ("0,75", "0,5"), ("4097", "1"),
            ("134217728", "1"), ("1,2621775e-29", "1"), ("1e-45", "1e-45"), ("1,0000001", "2"),
            ("1,8e19", "3,4e38"), ("18446742974197923840", "3,4028234e38"), ("abc", "1"), ("1e20", "1")]

# pyramid_task_fuzz: the two quantities' indices (a h ha s d G S M O V alpha beta gamma), a
# header byte as above (| 0x20 for equal separators), the first text's length, the two texts.
QUANTITIES = ["a", "h", "ha", "s", "d", "G", "S", "M", "O", "V", "alpha", "beta", "gamma"]
TASK_SETTINGS = {"german": 0x00, "english": 0x05, "equal": 0x20}
TASKS = [("a", "6", "h", "4"), ("V", "100", "ha", "5"), ("O", "96", "V", "48"), ("s", "5", "O", "30"),
         ("alpha", "30", "V", "5"), ("S", "1400", "O", "5617"), ("a", "0,25", "ha", "1"), ("G", "-36", "h", "4"),
         ("alpha", "90", "a", "1"), ("S", "15", "M", "60"), ("V", "64,15", "ha", "5"), ("s", "5", "S", "12,5"),
         ("h", "1e20", "a", "1e-20"), ("M", "60", "h", "4"), ("gamma", "61,93", "d", "8,49"), ("O", "1e41", "a", "1e20"),
         ("beta", "43,31", "O", "96"), ("V", "48", "S", "15"), ("ha", "5", "O", "96"), ("d", "8,49", "a", "6"),
         ("O", "1e23", "a", "23e000000000000000000000001")]


def write(folder, name, data):
    (CORPUS / folder).mkdir(parents=True, exist_ok=True)
    (CORPUS / folder / name).write_bytes(data)


def main():
    shutil.rmtree(CORPUS, ignore_errors=True)
    for i, text in enumerate(TEXTS):
        for setting, pick in TEXT_SETTINGS.items():
            write("str_to_float", f"{i:02d}-{setting}", bytes([pick, 0, 0]) + text.encode("utf-8"))
    for setting, header in VALUE_SETTINGS.items():
        write("float_to_str", f"singles-{setting}", bytes([header]) + b"".join(struct.pack("<f", v) for v in SINGLES))
        write("float_to_str", f"doubles-{setting}",
              bytes([header | 0x80]) + b"".join(struct.pack("<d", v) for v in DOUBLES))
        for i, (edge, height) in enumerate(PYRAMIDS):
            local = "," if header & 3 == 0 else "."
            edge_text = edge.replace(",", local).encode("utf-8")
            write("worked_solution", f"{i:02d}-{setting}",
                  bytes([header & 0x7F, len(edge_text)]) + edge_text + height.replace(",", local).encode("utf-8"))
        for i, v in enumerate(SINGLES):
            write("float_to_str", f"single-{i:02d}-{setting}", bytes([header]) + struct.pack("<f", v))
    for setting, header in TASK_SETTINGS.items():
        local = "." if setting == "english" else ","
        for i, (p, first, q, second) in enumerate(TASKS):
            first_text = first.replace(",", local).encode("utf-8")
            write("pyramid_task", f"{i:02d}-{setting}",
                  bytes([QUANTITIES.index(p), QUANTITIES.index(q), header, len(first_text)]) + first_text +
                  second.replace(",", local).encode("utf-8"))


if __name__ == "__main__":
    main()
