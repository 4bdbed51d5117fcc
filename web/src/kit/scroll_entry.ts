// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// An entry field and the scroll bar under it, kept in step as in the windows:
//
//   validating the field shows its repair's text (if any), moves the bar to
//   the repair's position, then runs changed() (or validated(), when given);
//   moving the bar shows textAt(position) in the field, then runs changed().
//
// The bar is a range input stepping by one; every key moves it by one, Page
// Up and Page Down included, Home and End to its ends. Putting it where it
// already stands runs nothing, as a scroll bar reports only a change.

import { h } from "./dom";
import type { EntryField } from "./entry";

export interface Repair {
  text: string; // the replacement text; "" keeps the field as it is
  position: number;
}

export interface ScrollBinding {
  repair: (text: string) => Repair;
  textAt: (position: number) => string;
  changed: () => void;
  validated?: () => void;
}

export class ScrollEntry {
  readonly bar: HTMLInputElement;
  private position = 0;

  constructor(
    name: string,
    readonly field: EntryField,
    private readonly binding: ScrollBinding,
  ) {
    this.bar = h("input", { type: "range", "data-name": name, step: 1, class: "scroll" });
    this.bar.addEventListener("input", () => this.moved());
    this.bar.addEventListener("change", () => this.moved());
    this.bar.addEventListener("keydown", (event) => {
      const by = event.key === "PageUp" ? 1 : event.key === "PageDown" ? -1 : 0;
      if (by === 0) return;
      event.preventDefault();
      this.setValue(this.position + by);
    });
    field.onValidate(() => {
      const r = binding.repair(field.text);
      if (r.text !== "") field.text = r.text;
      this.setValue(r.position);
      (binding.validated ?? binding.changed)();
    });
  }

  get value(): number {
    return this.position;
  }

  // The range; a position outside it moves to its nearer end, as a change.
  setRange(min: number, max: number): void {
    this.bar.min = String(min);
    this.bar.max = String(max);
    this.setValue(this.position);
  }

  setValue(position: number): void {
    this.bar.value = String(position);
    this.moved();
  }

  private moved(): void {
    const now = Number(this.bar.value);
    if (now === this.position) return;
    this.position = now;
    this.field.text = this.binding.textAt(now);
    this.binding.changed();
  }
}
