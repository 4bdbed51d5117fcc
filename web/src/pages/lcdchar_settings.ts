// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Frame4, "LCD settings", of the LCD character page: how the display is
// wired and timed. Plain texts, read when the results are copied or the set
// is saved. A port list with a text enables the bit list of its row; an
// emptied data, RS or E bit becomes "0" again when the focus moves on to
// another control; the two delays take digits only and Enter moves between
// them.

import { context } from "../i18n";
import { h } from "../kit/dom";
import { EditableList } from "../kit/editable_list";
import { EntryField } from "../kit/entry";

const t = context("brevant::lcdchar::LcdSettingsGroup");

// The wiring as the character-set file names its texts.
export interface Wiring {
  dataPort: string;
  dataBit: string;
  rsPort: string;
  rsBit: string;
  enablePort: string;
  enableBit: string;
  rwPort: string;
  rwBit: string;
  busBits: string;
  lines: string;
  commandUs: string;
  dataUs: string;
}

const PortItems = ["PORTA", "PORTB", "PORTC", "PORTD", "PORTE", "PORTF", "PORTG", "PORTH", "PORTI", "PORTJ"];
const BitItems = ["0", "1", "2", "3", "4", "5", "6", "7"];

export class LcdSettings {
  readonly element: HTMLFieldSetElement;
  private readonly ports: EditableList[];
  private readonly bits: EditableList[];
  private readonly busBits: EditableList;
  private readonly lines: EditableList;
  private readonly commandUs: EntryField;
  private readonly dataUs: EntryField;

  constructor() {
    const wires = [t("LCD data"), t("LCD register select"), t("LCD enable"), t("LCD read/write")];
    const portNames = ["PortData", "PortRS", "PortE", "PortRW"];
    const bitNames = ["BitData", "BitRS", "BitE", "BitRW"];
    this.ports = portNames.map((name, row) => new EditableList(name, PortItems, t("%1 port", wires[row])));
    this.bits = bitNames.map((name, row) => new EditableList(name, row === 0 ? ["0", "4"] : BitItems, t("%1 bit", wires[row])));
    this.ports.forEach((list, row) => (list.input.title = t("The port of the %1 line", wires[row])));
    this.bits.forEach((list, row) => (list.input.title = t("The bit of that port the %1 line is on", wires[row])));
    this.bits[0].input.title = t("The lowest bit of the data lines: 0 for bits 0 to 3, 4 for bits 4 to 7");
    this.busBits = new EditableList("Bits", ["4", "8"], t("LCD data bus size in bits"));
    this.busBits.input.title = t("The LCD data bus size in bits: 4 or 8");
    this.lines = new EditableList("Lines", ["2", "4"], t("Number of lines on the LCD"));
    this.lines.input.title = t("The number of lines on the LCD");
    this.commandUs = new EntryField("tCommandUS", "whole", t("Command delay in microseconds"));
    this.commandUs.input.maxLength = 4;
    this.commandUs.input.title = t("The delay after a command to the LCD, in microseconds");
    this.dataUs = new EntryField("tDataUS", "whole", t("Data delay in microseconds"));
    this.dataUs.input.maxLength = 3;
    this.dataUs.input.title = t("The delay after a character written to the LCD, in microseconds");
    this.commandUs.setEnterMovesFocusTo(this.dataUs.input);
    this.dataUs.setEnterMovesFocusTo(this.commandUs.input);

    // tLabel[6] on, in the window's order.
    let label = 6;
    const caption = (text: string, control?: HTMLInputElement) =>
      h("label", { "data-name": `tLabel[${label++}]`, class: "caption", for: control ? (control.id ||= `lcd-${control.dataset.name}`) : undefined }, text);
    const rowCaptions = [t("Data"), t("RS"), t("E"), t("R/W ")].map((text, row) => caption(text, this.ports[row].input));
    const portCaption = caption(t("Port"));
    const bitCaption = caption(t("Bit"));
    const modeCaption = caption(t("Mode"), this.busBits.input);
    const bitsCaption = caption(t("bits"));
    const linesCaption = caption(t("Lines"), this.lines.input);
    const commandCaption = caption(t("Command (uSec)"), this.commandUs.input);
    const dataCaption = caption(t("Data (uSec)"), this.dataUs.input);

    const wiring = h(
      "div",
      { class: "wiring" },
      h("span"),
      portCaption,
      bitCaption,
      ...rowCaptions.flatMap((c, row) => [c, this.ports[row].element, this.bits[row].element]),
    );
    const timing = h(
      "div",
      { class: "timing" },
      modeCaption,
      h("div", { class: "with-unit" }, this.busBits.element, bitsCaption),
      linesCaption,
      this.lines.element,
      commandCaption,
      this.commandUs.input,
      dataCaption,
      this.dataUs.input,
    );
    this.element = h("fieldset", { class: "frame settings", "data-name": "Frame4" }, h("legend", {}, t("LCD settings")), wiring, timing);

    this.ports.forEach((list, row) => list.onChange(() => this.portCheck(row)));
    // Leaving an emptied data, RS or E bit for another control of the page
    // selects its first item again (an emptied R/W bit stays empty).
    for (const list of this.bits.slice(0, 3))
      list.input.addEventListener("focusout", (event) => {
        const to = event.relatedTarget as HTMLElement | null;
        const page = list.input.closest("section");
        if (to && page?.contains(to) && !list.element.contains(to) && list.text === "") list.setCurrentIndex(0);
      });
    this.loadStartValues();
  }

  private loadStartValues(): void {
    this.dataUs.text = "50";
    this.commandUs.text = "2000";
    this.ports[0].setCurrentIndex(1);
    this.ports[1].setCurrentIndex(1);
    this.ports[2].setCurrentIndex(1);
    this.ports[3].text = "";
    this.bits[0].setCurrentIndex(0);
    this.bits[1].setCurrentIndex(4);
    this.bits[2].setCurrentIndex(5);
    this.bits[3].setCurrentIndex(0);
    this.busBits.setCurrentIndex(0);
    this.lines.setCurrentIndex(0);
    for (let row = 0; row < 4; ++row) this.portCheck(row);
  }

  private portCheck(row: number): void {
    this.bits[row].disabled = this.ports[row].text === "";
  }

  wiring(): Wiring {
    return {
      dataPort: this.ports[0].text,
      dataBit: this.bits[0].text,
      rsPort: this.ports[1].text,
      rsBit: this.bits[1].text,
      enablePort: this.ports[2].text,
      enableBit: this.bits[2].text,
      rwPort: this.ports[3].text,
      rwBit: this.bits[3].text,
      busBits: this.busBits.text,
      lines: this.lines.text,
      commandUs: this.commandUs.text,
      dataUs: this.dataUs.text,
    };
  }

  // Shows these texts (an opened set's, an undone step's); each port runs its
  // row's check.
  setWiring(w: Wiring): void {
    this.ports[0].text = w.dataPort;
    this.bits[0].text = w.dataBit;
    this.ports[1].text = w.rsPort;
    this.bits[1].text = w.rsBit;
    this.ports[2].text = w.enablePort;
    this.bits[2].text = w.enableBit;
    this.ports[3].text = w.rwPort;
    this.bits[3].text = w.rwBit;
    this.busBits.text = w.busBits;
    this.lines.text = w.lines;
    this.commandUs.text = w.commandUs;
    this.dataUs.text = w.dataUs;
    for (let row = 0; row < 4; ++row) this.portCheck(row);
  }
}
