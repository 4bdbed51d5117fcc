// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The baud-rate group of the three serial pages: the "Baudrate" frame (the
// wanted-rate field and "KBaud") beside the "Common baudrate" list. What
// differs between the pages comes in as the group's rules; the group repairs
// the field (through the engine's rule) and runs the page's recalculation.

import { engineCall, fieldNumber } from "../engine";
import { context } from "../i18n";
import { checkBox, frame, h, row, select } from "../kit/dom";
import { EntryField } from "../kit/entry";

const t = context("brevant::serial::BaudRateGroup");

export interface BaudGroupRules {
  fieldName: string; // the baud field's name
  maxLength: number; // 0: no limit
  enterMovesToKBaud: boolean; // Enter validates, then the focus goes to "KBaud"
  repair: "list-item" | "9600"; // the engine's repair of the field's text
}

export const usartBaudRules: BaudGroupRules = { fieldName: "BaudRate", maxLength: 8, enterMovesToKBaud: false, repair: "list-item" };
export const eusartBaudRules: BaudGroupRules = { ...usartBaudRules, maxLength: 0 };
export const serinSerout2BaudRules: BaudGroupRules = { fieldName: "tBaud", maxLength: 0, enterMovesToKBaud: true, repair: "9600" };

interface BaudList {
  items: string[];
  start: number;
}

export class BaudGroup {
  readonly element: HTMLDivElement;
  readonly field: EntryField;
  readonly kbaudBox: HTMLInputElement;
  readonly list: HTMLSelectElement;
  // The item selected when the page opens.
  readonly startItem: number;

  constructor(
    private readonly rules: BaudGroupRules,
    private readonly recalculate: () => void,
  ) {
    this.field = new EntryField(rules.fieldName, "decimal");
    if (rules.maxLength > 0) this.field.input.maxLength = rules.maxLength;
    this.field.input.title = t("The wanted baud rate, in baud or, with KBaud, in kilobaud");
    this.field.input.setAttribute("aria-label", t("Baudrate"));
    const kbaud = checkBox("cKBaud", t("KBaud"), t("The baud rates are in kilobaud"));
    this.kbaudBox = kbaud.input;

    const baudList = engineCall<BaudList>("serialBaudList");
    this.startItem = baudList.start;
    this.list = select("BaudDropList", baudList.items, t("Common baudrate"));
    this.list.title = t("A common baud rate, typed into the baud rate field when chosen");

    this.element = h(
      "div",
      { class: "row baud-group" },
      frame(t("Baudrate"), row(this.field.input, kbaud.label)),
      frame(t("Common baudrate"), this.list),
    );

    this.field.onValidate(() => this.validate());
    if (rules.enterMovesToKBaud) this.field.setEnterMovesFocusTo(this.kbaudBox);
    this.kbaudBox.addEventListener("click", () => this.recalculate());
    this.list.addEventListener("change", () => this.itemSelected());
  }

  get kbaud(): boolean {
    return this.kbaudBox.checked;
  }

  // The field's text as it stands, as the copied comments give it.
  get baudText(): string {
    return this.field.text;
  }

  // The number the field's text gives, as a request takes it.
  get baudNumber(): string {
    return fieldNumber(this.field.text);
  }

  // A rate in baud typed into the field with "KBaud" cleared, then
  // validated as Enter does: another page's way of handing over a rate.
  async enterRate(baud: string): Promise<void> {
    this.kbaudBox.checked = false;
    this.field.text = baud;
    await this.field.runValidation();
  }

  // Selects a list item as the user would, running the selection's steps.
  selectItem(index: number): void {
    this.list.selectedIndex = index;
    this.itemSelected();
  }

  private itemSelected(): void {
    const item = this.list.selectedIndex >= 0 ? this.list.options[this.list.selectedIndex].text : "";
    this.field.text = item;
    this.kbaudBox.checked = false;
    this.recalculate();
  }

  private validate(): void {
    const selected = this.list.selectedIndex >= 0 ? this.list.options[this.list.selectedIndex].text : "";
    const repaired = engineCall<string>("serialRepairBaud", this.field.text, selected, this.rules.repair);
    if (repaired !== "") this.field.text = repaired;
    this.recalculate();
  }
}

// What a page was opened with, after the "?" of its address: the baud table
// opens a rate as #/usart?osc=20&baud=19200.
export function openedWith(): URLSearchParams {
  return new URLSearchParams(location.hash.replace(/^[^?]*\??/, ""));
}

// The oscillator and the rate a page was opened with, typed into its fields
// and validated in that order, as the window takes them from another tool.
export async function enterOpenedRate(osc: EntryField, baud: BaudGroup): Promise<void> {
  const given = openedWith();
  const oscText = given.get("osc");
  const baudText = given.get("baud");
  if (oscText !== null) {
    osc.text = oscText;
    await osc.runValidation();
  }
  if (baudText !== null) await baud.enterRate(baudText);
}
