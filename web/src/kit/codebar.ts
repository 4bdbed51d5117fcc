// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The code bar under a page's own controls, as under each window: the device
// ("Device…" opens the list of the table's devices), the dialect (C or
// assembly), what to generate where the page offers a choice, and "Copy
// code", which copies the set-up code the engine builds for that device and
// dialect. When the engine builds no code, the bar shows its reason and Copy
// code is disabled; when the page's oscillator is above the device's maximum,
// it says that. The device and the dialect are kept for every page.

import { button, h, select, setItems } from "./dom";
import { copyText } from "./copy";
import { chooseDevice } from "./device_chooser";
import { type Request, type Response, respond } from "../engine";
import { context, message } from "../i18n";
import { store, stored } from "./storage";

const t = context("brevant::codebar::CodeBar");

export type Dialect = "c" | "asm";

const StoredDevice = "brevant.device";
const StoredDialect = "brevant.dialect";
export const GenericDevice = "Generic PIC";

export function codeDevice(): string {
  return stored(StoredDevice) ?? GenericDevice;
}

export function codeDialect(): Dialect {
  return stored(StoredDialect) === "asm" ? "asm" : "c";
}

// "PIC16F628A runs at up to 20 MHz": the note a response carries among its
// repairs when the request's oscillator is above the device's maximum.
function clockNote(response: Response): string {
  const note = response.repairs?.find((repair) => repair.id === "clock-above-maximum");
  return note ? message(note.id, note.args, note.message) : "";
}

// The engine's reason for a response without code, in the page's language.
export function reasonText(response: Response): string {
  const error = response.error;
  return error ? message(error.id, error.args, error.message) : "";
}

// The bar's "Device…" button on its own, for a page whose results follow the
// device but that has no code to copy (the baud table): it opens the device
// list, marked at the kept device, and keeps the chosen one for every page;
// then chosen runs.
export function deviceButton(chosen: () => void): HTMLButtonElement {
  return button(
    "cmdDevice",
    t("Device…"),
    () =>
      void chooseDevice(codeDevice()).then((name) => {
        if (name === null) return;
        store(StoredDevice, name);
        chosen();
      }),
    t("Choose the PIC the code is written for"),
  );
}

export interface CodeSource {
  // The page's request for the code, without device and code: null while the
  // page has nothing to build from.
  request(choice: number): Request | null;
  // What the page offers to generate, asked again after each change; none:
  // no choice list.
  choices?: () => string[];
  choiceName?: string;
  // The shown reason of a response without code; the engine's message when
  // not given.
  reason?: (response: Response) => string;
  // The device was changed: a page whose results depend on it calculates again.
  deviceChanged?: () => void;
}

export class CodeBar {
  readonly element: HTMLFieldSetElement;
  readonly deviceButton: HTMLButtonElement;
  readonly deviceLabel: HTMLSpanElement;
  readonly dialectList: HTMLSelectElement;
  readonly choiceList: HTMLSelectElement | null = null;
  readonly copyButton: HTMLButtonElement;
  readonly status: HTMLDivElement;

  constructor(private readonly source: CodeSource) {
    this.deviceButton = deviceButton(() => {
      this.source.deviceChanged?.();
      this.refresh();
    });
    this.deviceLabel = h("span", { "data-name": "lblDevice", class: "device" });
    this.dialectList = select("cboDialect", [t("C"), t("Assembly")], t("Dialect"));
    setItems(this.dialectList, [t("C"), t("Assembly")], ["c", "asm"]);
    this.dialectList.title = t("The language of the code: C or assembly");
    this.dialectList.addEventListener("change", () => {
      store(StoredDialect, this.dialectList.value);
      this.refresh();
    });
    if (source.choices) {
      this.choiceList = select("cboCodeChoice", [], source.choiceName);
      this.choiceList.title = t("Which of the window's results the code sets up");
      this.choiceList.addEventListener("change", () => this.refresh());
    }
    this.copyButton = button("cmdCopyCode", t("Copy code"), () => void this.copy(), t("Copy the set-up code for the chosen PIC to the clipboard"));
    this.status = h("div", { "data-name": "lblCodeStatus", class: "code-status", role: "status" });
    this.element = h(
      "fieldset",
      { class: "frame code-bar", "data-name": "fCode" },
      h("legend", {}, t("Code")),
      h("div", { class: "row" }, this.deviceButton, this.deviceLabel, this.dialectList, this.choiceList, h("span", { class: "stretch" }), this.copyButton),
      this.status,
    );
    this.refresh();
  }

  // Follows the page: any change of its fields, lists or options asks for the
  // code again.
  follow(page: HTMLElement): void {
    const refreshed = (event: Event) => {
      if (!this.element.contains(event.target as Node)) this.refresh();
    };
    page.addEventListener("input", refreshed);
    page.addEventListener("change", refreshed);
  }

  private choice(): number {
    return this.choiceList ? Math.max(this.choiceList.selectedIndex, 0) : 0;
  }

  // Shows index of the choice list, as a pick in the list would.
  setChoice(index: number): void {
    if (this.choiceList && index >= 0 && index < this.choiceList.options.length) {
      this.choiceList.selectedIndex = index;
      this.refresh();
    }
  }

  private build(): Response | null {
    const request = this.source.request(this.choice());
    if (request === null) return null;
    return respond({ ...request, device: codeDevice(), code: codeDialect() });
  }

  // Asks for the code again and shows what the engine gives.
  refresh(): void {
    this.deviceLabel.textContent = codeDevice();
    this.dialectList.value = codeDialect();
    if (this.choiceList && this.source.choices) {
      const choices = this.source.choices();
      const shown = [...this.choiceList.options].map((o) => o.text);
      if (choices.join("\n") !== shown.join("\n")) setItems(this.choiceList, choices);
      this.choiceList.disabled = choices.length === 0;
    }
    const response = this.build();
    // The reason there is no code; with code, the engine's note when the
    // page's oscillator is above the device's maximum.
    const status = response === null ? "" : response.code === undefined ? this.reasonOf(response) : clockNote(response);
    this.status.textContent = status;
    this.status.title = status;
    this.copyButton.disabled = response?.code === undefined;
  }

  private reasonOf(response: Response): string {
    return this.source.reason ? this.source.reason(response) : reasonText(response);
  }

  // Built again at the click: the page's fields may have changed.
  private async copy(): Promise<void> {
    this.refresh();
    const response = this.build();
    if (response?.code !== undefined) await copyText(response.code, this.copyButton);
  }
}
