// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// The numeric entry field of every page, as the windows' one:
//
// Typing goes through the engine's entry rule: a whole-number field takes
// digits, a decimal field also one "." (a typed "," is taken as it); other
// characters are dropped. A paste is not filtered: validation reads the number
// it begins with. Enter validates at once and never reaches the text; so does
// moving the focus to another control of the same page. While a validation
// runs (a message box may be open) the field does not validate again.

import { h } from "./dom";
import { type FieldKind, typed } from "../engine";

export type Validation = () => void | Promise<void>;

export class EntryField {
  readonly input: HTMLInputElement;
  private validating = false;
  private leavingByEnter = false;
  private handlers: Validation[] = [];
  private enterNext: HTMLElement | null = null;

  constructor(
    name: string,
    readonly kind: FieldKind,
    label?: string,
  ) {
    this.input = h("input", {
      type: "text",
      "data-name": name,
      inputmode: kind === "whole" ? "numeric" : "decimal",
      autocomplete: "off",
      spellcheck: "false",
      "aria-label": label,
      class: "entry",
    });
    this.input.addEventListener("beforeinput", (event) => this.filter(event));
    this.input.addEventListener("keydown", (event) => {
      if (event.key === "Enter" && !event.isComposing) {
        event.preventDefault();
        void this.enter();
      }
    });
    // A field reached with Tab does not select its text (the browser selects
    // it all): the caret stands at its end, as in the windows.
    this.input.addEventListener("focus", () => {
      const length = this.input.value.length;
      if (length > 0 && this.input.selectionStart === 0 && this.input.selectionEnd === length)
        this.input.setSelectionRange(length, length);
    });
    this.input.addEventListener("focusout", (event) => {
      const to = event.relatedTarget as HTMLElement | null;
      const page = this.input.closest("section");
      if (this.leavingByEnter) {
        this.leavingByEnter = false;
        return;
      }
      // A message box of the validation takes the focus on its way to the
      // next control; once it is answered, the focus goes on there, as in
      // the windows.
      if (to && page && page.contains(to) && !to.closest("dialog"))
        void this.runValidation().then(() => {
          if (document.activeElement === null || document.activeElement === document.body) to.focus();
        });
    });
  }

  get text(): string {
    return this.input.value;
  }

  // As a window's field, a text set by code is cut to the field's maximum length.
  set text(value: string) {
    this.input.value = this.input.maxLength >= 0 ? value.slice(0, this.input.maxLength) : value;
  }

  onValidate(handler: Validation): void {
    this.handlers.push(handler);
  }

  // After Enter has validated, the focus goes on to next.
  setEnterMovesFocusTo(next: HTMLElement): void {
    this.enterNext = next;
  }

  async runValidation(): Promise<void> {
    if (this.validating) return;
    this.validating = true;
    try {
      for (const handler of this.handlers) await handler();
    } finally {
      this.validating = false;
    }
  }

  private async enter(): Promise<void> {
    await this.runValidation();
    if (this.enterNext && document.activeElement === this.input) {
      this.leavingByEnter = true;
      this.enterNext.focus();
      this.leavingByEnter = false;
    }
  }

  private filter(event: InputEvent): void {
    if (event.inputType !== "insertText" && event.inputType !== "insertCompositionText") return;
    const data = event.data ?? "";
    if (data === "") return;
    const start = this.input.selectionStart ?? this.input.value.length;
    const end = this.input.selectionEnd ?? start;
    let outside = this.input.value.slice(0, start) + this.input.value.slice(end);
    let put = "";
    for (const ch of data) {
      const accepted = typed(this.kind, outside, ch);
      if (accepted === "") continue;
      put += accepted;
      outside += accepted;
    }
    if (put === data) return;
    event.preventDefault();
    if (put === "") return;
    this.input.setRangeText(put, start, end, "end");
    this.input.dispatchEvent(new Event("input", { bubbles: true }));
  }
}
