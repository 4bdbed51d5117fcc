#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Talvik Brevant developers
# SPDX-License-Identifier: MIT
"""Writes src/devices/device_table.cpp from gputils' device headers (p*.inc).

Every classic mid-range, enhanced mid-range and PIC18 header is read; baseline parts (12-bit core)
are left out. For each role a set-up snippet needs, the first name of the role's list that the
header has wins (SPBRGL before SPBRG, TXSTA before TX1STA, ...), so a device with two EUSARTs gets
the first one's names. Bits are looked up among the bits of every header section whose register
sits at the chosen register's address. The first row is "Generic PIC": the PIC16F877A's names,
marked generic.

    gen_devices.py [--headers DIR] [--output FILE]   (FILE "-" writes to standard output)
"""

import argparse
import os
import re
import sys

DEFAULT_HEADERS = "/usr/share/gputils/header"
# "Generic PIC", the table's first row, calculates generically and writes this part's names.
GENERIC_NAMES_FROM = "16F877A"

EQU = re.compile(r"^([A-Za-z_][A-Za-z0-9_]*)\s+EQU\s+H'([0-9A-Fa-f]+)'")
SECTION = re.compile(r"^;-+\s*(\S+)\s+Bits\s*-*")
PROCESSOR = re.compile(r"^\s*IFNDEF\s+__([0-9A-Za-z]+)")


class Header:
    def __init__(self, path):
        self.regs = {}  # name -> address
        self.bits = {}  # address -> {bit name -> position}, in header order
        self.sections = []  # (register address, {bit -> position}) in header order
        self.processor = None
        self.config = None
        section = None
        in_regs = False
        with open(path, encoding="latin-1") as f:
            for line in f:
                m = PROCESSOR.match(line)
                if m and self.processor is None:
                    self.processor = m.group(1).upper()
                    continue
                if line.startswith(";----- Register Files"):
                    in_regs = True
                    continue
                m = SECTION.match(line)
                if m:
                    in_regs = False
                    addr = self.regs.get(m.group(1))
                    section = {} if addr is not None else None
                    if section is not None:
                        self.sections.append((addr, section))
                        self.bits.setdefault(addr, {})
                    continue
                if line.startswith(";====="):
                    in_regs = False
                    section = None
                    continue
                m = EQU.match(line)
                if not m:
                    continue
                name, value = m.group(1), int(m.group(2), 16)
                if in_regs:
                    self.regs.setdefault(name, value)
                elif section is not None:
                    section.setdefault(name, value)
                    self.bits[addr].setdefault(name, value)
                elif name.startswith("_CONFIG") and self.config is None:
                    self.config = value

    def family(self, filename):
        if self.processor is None or not self.regs:
            return None
        if filename.startswith("p18"):
            return "Pic18"  # the J parts keep their configuration in flash: no _CONFIG address
        if self.config is None:
            return None
        if self.config not in (0x2007, 0x8007):
            return None  # baseline: configuration word at the top of the 12-bit space
        return "EnhancedMidRange" if "BSR" in self.regs else "ClassicMidRange"

    def reg(self, *names):
        for n in names:
            if n in self.regs:
                return (n, self.regs[n])
        return None

    def bit(self, reg, *names):
        """The first of the names the register's sections have; a header that has the name in two
        registers calls one of them <bit>_<register> (PS0_OPTION_REG), which is tried last."""
        if reg is None:
            return None
        bits = self.bits.get(reg[1], {})
        for n in list(names) + ["%s_%s" % (n, reg[0]) for n in names]:
            if n in bits:
                return (n, bits[n])
        return None

    def bit_anywhere(self, *names):
        """The first register section (in header order) holding one of the names."""
        for n in names:
            for addr, section in self.sections:
                if n in section:
                    reg = next(r for r, a in self.regs.items() if a == addr)
                    return (reg, addr), (n, section[n])
        return None, None

    def bit_in_regs(self, regs, *names):
        for r in regs:
            reg = self.reg(r)
            b = self.bit(reg, *names)
            if b:
                return reg, b
        return None, None


def cxx_reg(reg):
    return '{"%s", 0x%03X}' % reg


def cxx_bit(bit):
    return '{"%s", %d}' % bit


class Fields:
    """Designated initializers of one struct. Absent registers and bits keep the record's defaults,
    or, with named_absent, are written with the default name given and no address (a record whose
    defaults are another module's names: Timer4 in a Timer2 record)."""

    def __init__(self, named_absent=False):
        self.items = []
        self.named_absent = named_absent

    def reg(self, member, reg, default=None):
        if reg:
            self.items.append(".%s = %s" % (member, cxx_reg(reg)))
        elif self.named_absent and default:
            self.items.append('.%s = {"%s"}' % (member, default))

    def bit(self, member, bit, default=None):
        if bit:
            self.items.append(".%s = %s" % (member, cxx_bit(bit)))
        elif self.named_absent and default:
            self.items.append('.%s = {"%s"}' % (member, default))

    def bits(self, member, bits, defaults):
        if any(bits) or self.named_absent:
            parts = [cxx_bit(b) if b else '{"%s"}' % d for b, d in zip(bits, defaults)]
            self.items.append(".%s = {{%s}}" % (member, ", ".join(parts)))

    def regbits(self, member, pairs, defaults):
        if any(r for r, _ in pairs):
            parts = []
            for (reg, bit), (dreg, dbit) in zip(pairs, defaults):
                if reg:
                    parts.append("{%s, %s}" % (cxx_reg(reg), cxx_bit(bit)))
                else:
                    parts.append('{{"%s"}, {"%s"}}' % (dreg, dbit))
            self.items.append(".%s = {{%s}}" % (member, ", ".join(parts)))

    def raw(self, text):
        self.items.append(text)

    def text(self):
        return "{" + ", ".join(self.items) + "}"


def flag_regs(prefix):
    return [prefix] + ["%s%d" % (prefix, i) for i in range(0, 8)]


def interrupt(h, f, flags, enables, first=(), defaults=(None, None, None, None)):
    """The interrupt flag and enable bits, in INTCON or the first PIRn / PIEn that has them;
    defaults are the names (flag register, flag, enable register, enable) of a named_absent record."""
    reg, bit = h.bit_in_regs(list(first) + flag_regs("PIR"), *flags)
    f.reg("flagReg", reg, defaults[0])
    f.bit("flag", bit, defaults[1])
    reg, bit = h.bit_in_regs(list(first) + flag_regs("PIE"), *enables)
    f.reg("enableReg", reg, defaults[2])
    f.bit("enable", bit, defaults[3])


def usart(h):
    f = Fields()
    low = h.reg("SPBRGL", "SPBRG", "SP1BRGL", "SPBRG1")
    tx = h.reg("TXSTA", "TX1STA", "TXSTA1")
    if not (low and tx):
        return None
    rc = h.reg("RCSTA", "RC1STA", "RCSTA1")
    baud = h.reg("BAUDCON", "BAUDCTL", "BAUD1CON", "BAUDCON1")
    f.reg("spbrgl", low)
    f.reg("spbrgh", h.reg("SPBRGH", "SP1BRGH", "SPBRGH1"))
    f.reg("txsta", tx)
    f.reg("rcsta", rc)
    f.reg("baudcon", baud)
    for member, name in (("csrc", "CSRC"), ("tx9", "TX9"), ("txen", "TXEN"), ("sync", "SYNC"),
                         ("brgh", "BRGH"), ("trmt", "TRMT")):
        f.bit(member, h.bit(tx, name, name + "1"))
    for member, name in (("spen", "SPEN"), ("rx9", "RX9"), ("cren", "CREN")):
        f.bit(member, h.bit(rc, name, name + "1"))
    f.bit("brg16", h.bit(baud, "BRG16", "BRG161"))
    f.reg("txreg", h.reg("TXREG", "TX1REG", "TXREG1"))
    count = len({a for n, a in h.regs.items() if n in ("TXSTA", "TX1STA", "TXSTA1", "TX2STA", "TXSTA2")})
    f.raw(".count = %d" % count)
    return f.text()


def timer0(h, fam):
    f = Fields()
    if fam == "Pic18":
        ctl = h.reg("T0CON")
        tmrl = h.reg("TMR0L")
    else:
        ctl = h.reg("OPTION_REG")
        tmrl = h.reg("TMR0")
    if not ctl:
        return None
    f.reg("control", ctl)
    f.reg("tmrl", tmrl)
    f.reg("tmrh", h.reg("TMR0H") if fam == "Pic18" else None)
    f.bits("ps", [h.bit(ctl, "PS%d" % i, "T0PS%d" % i) for i in range(3)], ["PS0", "PS1", "PS2"])
    f.bit("psa", h.bit(ctl, "PSA", "T0PSA"))
    # Enhanced mid-range headers name these TMR0CS and TMR0SE first, as their data sheets do.
    enhanced = fam == "EnhancedMidRange"
    f.bit("cs", h.bit(ctl, *(("TMR0CS", "T0CS") if enhanced else ("T0CS", "TMR0CS"))))
    f.bit("se", h.bit(ctl, *(("TMR0SE", "T0SE") if enhanced else ("T0SE", "TMR0SE"))))
    # The 18F2331/2431/4331/4431 call the 8-bit bit (bit 6, set for 8 bits) T016BIT.
    f.bit("t08bit", h.bit(ctl, "T08BIT", "T016BIT"))
    f.bit("on", h.bit(ctl, "TMR0ON"))
    pic18 = fam == "Pic18"
    interrupt(h, f, ("TMR0IF", "T0IF") if pic18 else ("T0IF", "TMR0IF"),
              ("TMR0IE", "T0IE") if pic18 else ("T0IE", "TMR0IE"), ["INTCON"])
    return f.text()


def timer1(h):
    f = Fields()
    ctl = h.reg("T1CON")
    if not ctl:
        return None
    f.reg("control", ctl)
    f.reg("tmrl", h.reg("TMR1L"))
    f.reg("tmrh", h.reg("TMR1H"))
    f.bits("ckps", [h.bit(ctl, "T1CKPS%d" % i) for i in range(2)], ["T1CKPS0", "T1CKPS1"])
    f.bit("on", h.bit(ctl, "TMR1ON"))
    f.bit("cs", h.bit(ctl, "TMR1CS"))
    f.bits("cs2", [h.bit(ctl, "TMR1CS%d" % i) for i in range(2)], ["TMR1CS0", "TMR1CS1"])
    interrupt(h, f, ("TMR1IF",), ("TMR1IE",))
    return f.text()


def timer2_type(h, n):
    """Timer2, Timer4 or Timer6 in a Timer2 record. Parts with T2CKPS2 have the newer layout (ON,
    CKPS2..0, TnTMR, TnPR, TnHLT, TnCLKCON). The record's defaults are Timer2's names, so Timer4's and
    Timer6's absent names are written out; a part without TnCON has no entry and keeps the names the
    Device record gives the missing timer."""
    ctl = h.reg("T%dCON" % n)
    if not ctl:
        return None
    f = Fields(named_absent=n != 2)
    f.reg("control", ctl, "T%dCON" % n)
    f.reg("period", h.reg("PR%d" % n, "T%dPR" % n), "PR%d" % n)
    f.reg("counter", h.reg("TMR%d" % n, "T%dTMR" % n), "TMR%d" % n)
    clk = h.reg("T%dCLKCON" % n)
    f.reg("clock", clk, "T%dCLKCON" % n)
    f.reg("hlt", h.reg("T%dHLT" % n), "T%dHLT" % n)
    f.bits("ckps", [h.bit(ctl, "T%dCKPS%d" % (n, i), "CKPS%d" % i) for i in range(3)],
           ["T%dCKPS%d" % (n, i) for i in range(3)])
    f.bit("on", h.bit(ctl, "TMR%dON" % n, "T%dON" % n, "ON"), "TMR%dON" % n)
    # Classic Timer2 calls its postscaler TOUTPS3..0; Timer4, Timer6 and the newer Timer2 TnOUTPS.
    outps = [h.bit(ctl, "TOUTPS%d" % i, "T%dOUTPS%d" % (n, i), "OUTPS%d" % i) for i in range(4)]
    f.bits("outps", outps, ["TOUTPS%d" % i if n == 2 else "T%dOUTPS%d" % (n, i) for i in range(4)])
    f.bits("cs", [h.bit(clk, "T%dCS%d" % (n, i), "CS%d" % i) for i in range(4)],
           ["T%dCS%d" % (n, i) for i in range(4)])
    interrupt(h, f, ("TMR%dIF" % n,), ("TMR%dIE" % n,),
              defaults=("PIR3", "TMR%dIF" % n, "PIE3", "TMR%dIE" % n) if n != 2 else (None,) * 4)
    return f.text()


def ccp1(h):
    f = Fields()
    ctl = h.reg("CCP1CON", "ECCP1CON")
    if not ctl:
        return None
    f.reg("control", ctl)
    f.reg("ccprl", h.reg("CCPR1L"))
    f.reg("ccprh", h.reg("CCPR1H"))
    f.bits("mode", [h.bit(ctl, "CCP1M%d" % i, "CCP1MODE%d" % i, "MODE%d" % i) for i in range(4)],
           ["CCP1M%d" % i for i in range(4)])
    f.bits("dcb", [h.bit(ctl, "DC1B0", "CCP1Y"), h.bit(ctl, "DC1B1", "CCP1X")], ["DC1B0", "DC1B1"])
    f.bit("en", h.bit(ctl, "CCP1EN", "EN"))
    f.bit("fmt", h.bit(ctl, "CCP1FMT", "FMT"))
    return f.text()


def adc(h, fam):
    f = Fields()
    adcs = [h.bit_anywhere("ADCS%d" % i) for i in range(3)]
    f.regbits("adcs", adcs, [("ADCON0", "ADCS0"), ("ADCON0", "ADCS1"), ("ADCON1", "ADCS2")])
    # Some enhanced mid-range headers (12F1501, 16F1508/1509, 16F1703..1719) name no ADCS bits,
    # though their data sheets put ADCS2..0 in bits 6..4 of ADCON1, beside ADFM in bit 7: the
    # record then gives ADCON1 as the register the code writes those bits of by mask.
    adcon1 = h.reg("ADCON1")
    if (fam == "EnhancedMidRange" and not any(r for r, _ in adcs) and adcon1
            and h.bit(adcon1, "ADFM") == ("ADFM", 7)
            and not any(p in (4, 5, 6) for p in h.bits.get(adcon1[1], {}).values())):
        f.reg("adcsByMask", adcon1)
    f.regbits("acqt", [h.bit_anywhere("ACQT%d" % i) for i in range(3)],
              [("ADCON2", "ACQT%d" % i) for i in range(3)])
    return f.text() if f.items else None


def cvref(h):
    f = Fields()
    cvr = h.reg("CVRCON")
    vr = h.reg("VRCON")
    if cvr and all(h.bit(cvr, "CVR%d" % i) for i in range(4)) and h.bit(cvr, "CVRR"):
        f.raw(".kind = CvrefKind::Cvrcon")
        f.reg("control", cvr)
        for member, name in (("en", "CVREN"), ("oe", "CVROE"), ("rr", "CVRR"), ("ss", "CVRSS")):
            f.bit(member, h.bit(cvr, name))
        f.bits("value", [h.bit(cvr, "CVR%d" % i) for i in range(4)], ["CVR%d" % i for i in range(4)])
        return f.text()
    if vr and all(h.bit(vr, "VR%d" % i) for i in range(4)) and h.bit(vr, "VRR"):
        dual = h.bit(vr, "C1VREN") is not None
        f.raw(".kind = CvrefKind::%s" % ("VrconDual" if dual else "Vrcon"))
        f.reg("control", vr)
        names = (("en", "VREN"), ("oe", "VROE"), ("rr", "VRR"), ("ss", "VRSS"))
        for member, name in names:
            bit = h.bit(vr, name)
            f.raw(".%s = %s" % (member, cxx_bit(bit) if bit else '{"%s"}' % name))
        f.bits("value", [h.bit(vr, "VR%d" % i) for i in range(4)], ["VR%d" % i for i in range(4)])
        f.bit("c1en", h.bit(vr, "C1VREN"))
        f.bit("c2en", h.bit(vr, "C2VREN"))
        return f.text()
    # The 32-step CVRCON (18F46K80, 18F66K22 families): CVR4..0 and no range bit.
    if cvr and all(h.bit(cvr, "CVR%d" % i) for i in range(5)) and not h.bit(cvr, "CVRR"):
        f.raw(".kind = CvrefKind::Cvrcon32")
        f.reg("control", cvr)
        for member, name in (("en", "CVREN"), ("oe", "CVROE"), ("ss", "CVRSS")):
            f.bit(member, h.bit(cvr, name))
        f.bits("value", [h.bit(cvr, "CVR%d" % i) for i in range(5)], ["CVR%d" % i for i in range(5)])
        return f.text()
    return dac(h)


# A DAC's control bits under the names the headers give them, the data sheet's names first; every
# control bit must be one of these, so a DAC with a range or format bit (12F752, 16F753) is left out.
# The 16F170x headers give the DAC1 names and older ones beside them (DACEN, DACOE1 at bit 5, DACOE0
# at bit 4, DACR7..0): under DAC1CON0/DAC1CON1 the DAC1 names are taken first (in_set), so the bits
# read as their registers do.
DAC_CONTROL_BITS = (
    ("en", ("DACEN", "D1EN", "DAC1EN")),
    ("oe", ("DACOE", "DACOE1", "DAC1OE", "DAC1OE1")),
    ("oe2", ("DACOE2", "DACOE0", "DAC1OE2")),
    ("lps", ("DACLPS", "D1LPS")),
    ("nss", ("DACNSS", "D1NSS", "D1NSS0", "DAC1NSS0", "DAC1NSS")),
)
DAC_PSS_BITS = (("DACPSS0", "D1PSS0", "DAC1PSS0", "DACPSS"), ("DACPSS1", "D1PSS1", "DAC1PSS1"))


def in_set(names, control_name):
    """names with those of the register's own prefix (DAC1 under DAC1CON0) first, the rest in order."""
    if not control_name.startswith("DAC1"):
        return tuple(names)
    return tuple(sorted(names, key=lambda n: not n.startswith("DAC1")))


def dac(h):
    """A 5-bit DAC: DACCON0/DACCON1, or VREFCON1/VREFCON2 as the PIC18 K22 and K50 data sheets call
    them (the 18F45K22's header has both names at the same addresses), with DACR4..0 the only bits of
    the step register; or an 8-bit DAC (16F170x, 16F161x, 16F178x: DACCON0/DACCON1 or
    DAC1CON0/DAC1CON1) with DACR7..0 or DAC1R7..0 the only bits. The 8-bit step register is written
    whole, so its record keeps only its lowest bit, for the step's name."""
    for control_name, level_name in (("VREFCON1", "VREFCON2"), ("DACCON0", "DACCON1"), ("DAC1CON0", "DAC1CON1")):
        ctl, level = h.reg(control_name), h.reg(level_name)
        if not (ctl and level):
            continue
        level_bits = h.bits.get(level[1], {})
        width = 1 + max(level_bits.values(), default=-1)
        steps = [h.bit(level, *in_set(("DACR%d" % i, "DAC1R%d" % i), control_name)) for i in range(width)]
        step_names = {n % i for n in ("DACR%d", "DAC1R%d") for i in range(width)}
        if width not in (5, 8) or not all(steps) or not set(level_bits) <= step_names:
            continue
        known = {n for _, names in DAC_CONTROL_BITS for n in names} | {n for names in DAC_PSS_BITS for n in names}
        if not h.bit(ctl, *DAC_CONTROL_BITS[0][1]) or not set(h.bits.get(ctl[1], {})) <= known:
            continue
        f = Fields()
        f.raw(".kind = CvrefKind::Dac%d" % width)
        f.reg("control", ctl)
        bits = {member: h.bit(ctl, *in_set(names, control_name)) for member, names in DAC_CONTROL_BITS}
        # In the record's order: the bits it shares with CVRCON, then the DAC's own.
        for member in ("en", "oe"):
            f.bit(member, bits[member])
        f.bits("value", steps[:5 if width == 5 else 1], ["DACR%d" % i for i in range(5)])
        f.reg("level", level)
        for member in ("oe2", "lps", "nss"):
            f.bit(member, bits[member])
        f.bits("pss", [h.bit(ctl, *in_set(names, control_name)) for names in DAC_PSS_BITS], ["DACPSS0", "DACPSS1"])
        return f.text()
    return None


def device_entry(h, fam, generic=False):
    parts = ['.name = "%s"' % ("Generic PIC" if generic else "PIC" + h.processor), ".family = Family::%s" % fam]
    if generic:
        parts.append(".generic = true")
    for member, text in (("usart", usart(h)), ("timer0", timer0(h, fam)), ("timer1", timer1(h)),
                         ("timer2", timer2_type(h, 2)), ("timer4", timer2_type(h, 4)),
                         ("timer6", timer2_type(h, 6)), ("ccp1", ccp1(h)), ("adc", adc(h, fam)), ("cvref", cvref(h))):
        if text:
            parts.append(".%s = %s" % (member, text))
    return "    {" + ",\n     ".join(parts) + "},\n"


def generate(headers):
    entries = []
    generic = None
    for filename in sorted(os.listdir(headers)):
        if not re.match(r"^p1[0268][a-z].*\.inc$", filename):
            continue
        h = Header(os.path.join(headers, filename))
        fam = h.family(filename)
        if fam is None:
            continue
        entries.append((h.processor, device_entry(h, fam)))
        if h.processor == GENERIC_NAMES_FROM:
            generic = device_entry(h, fam, generic=True)
    if generic is None:
        sys.exit("no p%s.inc among the headers, whose names Generic PIC takes" % GENERIC_NAMES_FROM.lower())
    entries.sort()
    entries.insert(0, ("", generic))
    out = [
        "// SPDX-FileCopyrightText: 2026 Talvik Brevant developers\n",
        "// SPDX-License-Identifier: MIT\n",
        "// Generated by tools/devices/gen_devices.py from gputils' device headers: do not edit.\n",
        '#include "devices/device_table.hpp"\n',
        "\n",
        "#include <array>\n",
        "\n",
        "namespace brevant::devices {\n",
        "\n",
        "namespace {\n",
        "\n",
        "// Each entry names only what the header has; the rest keeps the record's defaults. The table\n",
        "// holds no pointers (a Name keeps its characters), so it is constant data that needs no\n",
        "// relocation when a program starts and is read from the file only where it is used.\n",
        "#if defined(__GNUC__)\n",
        "#pragma GCC diagnostic ignored \"-Wmissing-field-initializers\"\n",
        "#endif\n",
        "\n",
        "// clang-format off\n",
        "constexpr std::array<Device, %d> kDevices {{\n" % len(entries),
    ]
    out += [text for _, text in entries]
    out += [
        "}};\n",
        "// clang-format on\n",
        "\n",
        "} // namespace\n",
        "\n",
        "std::span<const Device> generatedDevices() { return kDevices; }\n",
        "\n",
        "} // namespace brevant::devices\n",
    ]
    return "".join(out)


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--headers", default=DEFAULT_HEADERS)
    ap.add_argument("--output", default=os.path.join(os.path.dirname(__file__), "..", "..", "src", "devices",
                                                     "device_table.cpp"))
    args = ap.parse_args()
    text = generate(args.headers)
    if args.output == "-":
        sys.stdout.write(text)
    else:
        with open(args.output, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
