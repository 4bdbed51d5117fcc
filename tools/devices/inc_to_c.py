#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
"""Writes a C header for one PIC from its gputils device header (p<device>.inc), so that generated C
set-up code can be checked with a host compiler: every register as a volatile byte and, for each
register with a bits section, an XC8-style REGbits union holding each of the section's bits (a bit
the header calls <bit>_<register> is <bit> in the union, as in XC8).

    inc_to_c.py p16f877a.inc > pic.h
"""

import os
import sys

sys.dont_write_bytecode = True  # leaves no __pycache__ in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from gen_devices import Header  # noqa: E402


def main():
    if len(sys.argv) != 2:
        sys.stderr.write(__doc__)
        return 2
    h = Header(sys.argv[1])
    out = ["/* Generated from %s by inc_to_c.py. */\n" % os.path.basename(sys.argv[1]),
           "#ifndef PIC_HOST_HEADER\n#define PIC_HOST_HEADER\n"]
    for name, addr in h.regs.items():
        out.append("extern volatile unsigned char %s; /* 0x%03X */\n" % (name, addr))
        bits = h.bits.get(addr)
        if not bits:
            continue
        out.append("typedef union {\n    unsigned char byte;\n")
        members = {}
        for bit, pos in bits.items():
            # PS0_OPTION_REG in assembly is OPTION_REGbits.PS0 in C, as in XC8's headers.
            members.setdefault(bit[: -len(name) - 1] if bit.endswith("_" + name) else bit, pos)
        for bit, pos in members.items():
            pad = "unsigned : %d; " % pos if pos else ""
            out.append("    struct { %sunsigned %s : 1; };\n" % (pad, bit))
        out.append("} %sbits_t;\nextern volatile %sbits_t %sbits;\n" % (name, name, name))
    out.append("#endif\n")
    sys.stdout.write("".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
