// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// What the USART and EUSART pages build alike: the oscillator frame, the
// rows of generator results under their headings, the "Best match" fields,
// the flagging of an error by its size, and the two copy buttons.

import "./serial.css";
import { engineCall } from "../engine";
import { context } from "../i18n";
import { button, frame, h, result, uniqueId } from "../kit/dom";
import type { EntryField } from "../kit/entry";
import { oscillatorField } from "../kit/oscillator";

const t = context("brevant::serial");

// The "OSC (MHz)" frame holding the oscillator field fOSC (at most 8 characters).
export function oscillatorInput(): { frame: HTMLFieldSetElement; field: EntryField } {
  const field = oscillatorField("fOSC", 8);
  field.input.setAttribute("aria-label", t("OSC (MHz)"));
  const box = frame(t("OSC (MHz)"), field.input);
  box.classList.add("osc-frame");
  return { frame: box, field };
}

// A result field as the windows have them: read-only, and out of the Tab
// order, as the windows' results take no focus.
export function resultField(name: string): HTMLInputElement {
  const field = result(name);
  field.tabIndex = -1;
  return field;
}

// A grid of result rows: the headings over the columns, a caption before each
// row. Each cell is named by its row caption and its heading.
export class ResultGrid {
  readonly element: HTMLDivElement;
  private readonly grid: HTMLDivElement;
  private readonly headingIds: string[];

  constructor(headings: string[]) {
    this.headingIds = headings.map(() => uniqueId("heading"));
    this.grid = h(
      "div",
      { class: "result-grid" },
      h("span", {}),
      ...headings.map((text, i) => h("span", { class: "heading", id: this.headingIds[i] }, text)),
    );
    this.grid.style.setProperty("--columns", String(headings.length));
    this.element = h("div", { class: "grid-box" }, this.grid);
  }

  // A row of result fields named names, in the order of the headings.
  addRow(caption: string, names: string[]): HTMLInputElement[] {
    const captionId = uniqueId("row");
    this.grid.append(h("span", { class: "row-caption", id: captionId }, caption));
    return names.map((name, i) => {
      const cell = resultField(name);
      cell.setAttribute("aria-labelledby", `${captionId} ${this.headingIds[i]}`);
      this.grid.append(cell);
      return cell;
    });
  }
}

// Captioned results in pairs: caption, field, caption, field on a wide
// screen, one pair a line on a narrow one.
export class CaptionedResults {
  readonly element: HTMLDivElement = h("div", { class: "captioned-results" });

  add(caption: string, name: string, tip?: string): HTMLInputElement {
    const field = resultField(name);
    field.id = uniqueId(name);
    if (tip !== undefined) field.title = tip;
    this.element.append(h("label", { for: field.id }, caption), field);
    return field;
  }
}

// The two BRGH rows under "SPBRG", "Calc baud", "Error %" and their "Best
// match" fields, alike on the USART page and in the BRG16 = 0 pair of the
// EUSART page.
export class BrghPair {
  readonly rows: HTMLDivElement;
  readonly tSPBRG: HTMLInputElement[];
  readonly tCalcBaud: HTMLInputElement[];
  readonly tERR: HTMLInputElement[];
  trERR!: HTMLInputElement;
  trCalcBaud!: HTMLInputElement;
  trSPBRG!: HTMLInputElement;
  trSPBRGH!: HTMLInputElement; // the BRGH of the best match

  constructor() {
    const grid = new ResultGrid([t("SPBRG"), t("Calc baud"), t("Error %")]);
    const brgh0 = grid.addRow(t("BRGH = 0"), ["tSPBRG0", "tCalcBaud0", "tERR0"]);
    const brgh1 = grid.addRow(t("BRGH = 1"), ["tSPBRG1", "tCalcBaud1", "tERR1"]);
    this.rows = grid.element;
    this.tSPBRG = [brgh0[0], brgh1[0]];
    this.tCalcBaud = [brgh0[1], brgh1[1]];
    this.tERR = [brgh0[2], brgh1[2]];
    this.tSPBRG[0].title = t("SPBRG = Fosc / (64 × baud) − 1 with BRGH = 0");
    this.tSPBRG[1].title = t("SPBRG = Fosc / (16 × baud) − 1 with BRGH = 1");
    this.tCalcBaud[0].title = t("The baud rate SPBRG gives with BRGH = 0: Fosc / (64 × (SPBRG + 1))");
    this.tCalcBaud[1].title = t("The baud rate SPBRG gives with BRGH = 1: Fosc / (16 × (SPBRG + 1))");
    this.tERR[0].title = t("The error with BRGH = 0: (calc baud − baud) / baud");
    this.tERR[1].title = t("The error with BRGH = 1: (calc baud − baud) / baud");
  }

  // The best-match fields, whose calculated-baud caption differs between the pages.
  buildBest(calcBaudCaption: string): HTMLDivElement {
    const best = new CaptionedResults();
    this.trERR = best.add(t("Error % :"), "trERR", t("The error of the best match, the BRGH row with the smaller error"));
    this.trCalcBaud = best.add(calcBaudCaption, "trCalcBaud", t("The baud rate the best match gives"));
    this.trSPBRG = best.add(t("SPBRG :"), "trSPBRG", t("The value for SPBRG of the best match"));
    this.trSPBRGH = best.add(t("BRGH :"), "trSPBRGH", t("The value for BRGH (TXSTA bit 2) of the best match"));
    return best.element;
  }

  showRow(brgh: number, texts: { spbrg: string; calc_baud: string; error: string }): void {
    this.tSPBRG[brgh].value = texts.spbrg;
    this.tCalcBaud[brgh].value = texts.calc_baud;
    this.tERR[brgh].value = texts.error;
    flagError(this.tERR[brgh]);
  }

  showBest(texts: { error: string; calc_baud: string; spbrg: string; brgh: string }): void {
    this.trERR.value = texts.error;
    flagError(this.trERR);
    this.trCalcBaud.value = texts.calc_baud;
    this.trSPBRG.value = texts.spbrg;
    this.trSPBRGH.value = texts.brgh;
  }
}

// How an error is flagged: the engine's rule for every error the serial
// windows and the baud table show.
export interface ErrorLevel {
  level: "plain" | "amber" | "red";
  reason: string;
}

// Colours an error field's text by the level of the error it shows (the
// engine's rule) and adds the reason to its tooltip; a plain error looks as
// any result. Call after each new text.
const whatItIs = new WeakMap<HTMLInputElement, string>();
export function flagError(field: HTMLInputElement): void {
  if (!whatItIs.has(field)) whatItIs.set(field, field.title);
  const flag = engineCall<ErrorLevel>("serialErrorLevel", field.value);
  field.classList.toggle("amber", flag.level === "amber");
  field.classList.toggle("red", flag.level === "red");
  const what = whatItIs.get(field) ?? "";
  field.title = flag.reason === "" ? what : what === "" ? flag.reason : `${what}. ${flag.reason}`;
}

// cCopyRegister and CopyClip side by side.
export function copyButtons(copy: (form: "basic-registers" | "basic", button: HTMLButtonElement) => void): {
  element: HTMLDivElement;
  cCopyRegister: HTMLButtonElement;
  CopyClip: HTMLButtonElement;
} {
  const cCopyRegister: HTMLButtonElement = button(
    "cCopyRegister",
    t("Copy register settings to clipboard"),
    () => copy("basic-registers", cCopyRegister),
    t("Copy the best match's register settings (RCSTA, TXSTA, SPBRG) to the clipboard"),
  );
  const CopyClip: HTMLButtonElement = button(
    "CopyClip",
    t("Copy PBP DEFINEs to clipboard"),
    () => copy("basic", CopyClip),
    t("Copy the best match as PIC BASIC PRO DEFINE lines to the clipboard"),
  );
  return { element: h("div", { class: "row copy-buttons" }, cCopyRegister, CopyClip), cCopyRegister, CopyClip };
}
