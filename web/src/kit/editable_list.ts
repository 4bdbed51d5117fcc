// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// An editable list, as a window's editable drop-down: a text field that takes
// any text, beside a list of items to pick from. A pick puts the item's text
// in the field and is reported to onPicked(); typing is not a pick. As in the
// window, a pick is made from the drop-down (the arrow beside the field, or
// Alt+Down / F4, then a click, or the arrow keys and Enter), or with Up, Down,
// PageUp and PageDown in the closed field, which step through the items.
//
// The field carries the list's name (data-name) and role "combobox"; its
// items are the options of the listbox it names in aria-controls.
//
// onPicked() hears the picks only; onChange() every change of the text,
// typed, picked or set by code (the window's editTextChanged).

import "./editable_list.css";
import { h, uniqueId } from "./dom";

export class EditableList {
  readonly element: HTMLDivElement;
  readonly input: HTMLInputElement;
  private readonly popup: HTMLUListElement;
  private readonly options: HTMLLIElement[];
  private current = -1;
  private highlighted = -1;
  private readonly handlers: ((index: number) => void)[] = [];
  private readonly changed: (() => void)[] = [];

  constructor(
    name: string,
    private readonly items: readonly string[],
    label?: string,
  ) {
    const popupId = uniqueId(`${name}-items`);
    this.input = h("input", {
      type: "text",
      "data-name": name,
      role: "combobox",
      "aria-autocomplete": "none",
      "aria-expanded": "false",
      "aria-controls": popupId,
      "aria-label": label,
      autocomplete: "off",
      spellcheck: "false",
      class: "editable-list-text",
    });
    this.options = items.map((text, i) =>
      h("li", { role: "option", id: `${popupId}-${i}`, "aria-selected": "false" }, text),
    );
    this.popup = h("ul", { role: "listbox", id: popupId, class: "editable-list-items", hidden: true }, ...this.options);
    // The arrow is for the mouse; the keyboard opens the list from the field.
    const arrow = h("span", { class: "editable-list-arrow", "aria-hidden": "true" }, "▾");
    this.element = h("div", { class: "editable-list" }, this.input, arrow, this.popup);

    arrow.addEventListener("mousedown", (event) => {
      event.preventDefault();
      if (this.input.disabled) return;
      this.input.focus();
      if (this.popup.hidden) this.open();
      else this.close();
    });
    this.options.forEach((option, i) => {
      // The field keeps the focus while an item is clicked.
      option.addEventListener("mousedown", (event) => event.preventDefault());
      option.addEventListener("click", () => {
        this.close();
        this.pick(i);
      });
    });
    this.input.addEventListener("input", () => this.fire());
    this.input.addEventListener("keydown", (event) => this.key(event));
    this.input.addEventListener("blur", () => this.close());
  }

  get text(): string {
    return this.input.value;
  }

  // Shows text as the window's list does when code sets it: the matching item
  // becomes the current one.
  set text(value: string) {
    this.current = this.items.indexOf(value);
    this.showCurrent();
    if (this.input.value === value) return;
    this.input.value = value;
    this.fire();
  }

  // The item last picked or set, -1 for none.
  get index(): number {
    return this.current;
  }

  // Shows item index without reporting a pick, as code setting the list does.
  setCurrentIndex(index: number): void {
    if (index < 0 || index >= this.items.length) return;
    this.current = index;
    this.showCurrent();
    if (this.input.value === this.items[index]) return;
    this.input.value = this.items[index];
    this.fire();
  }

  private showCurrent(): void {
    this.options.forEach((option, i) => option.setAttribute("aria-selected", String(i === this.current)));
  }

  set disabled(disabled: boolean) {
    this.input.disabled = disabled;
    this.element.classList.toggle("disabled", disabled);
    if (disabled) this.close();
  }

  get disabled(): boolean {
    return this.input.disabled;
  }

  onPicked(handler: (index: number) => void): void {
    this.handlers.push(handler);
  }

  onChange(handler: () => void): void {
    this.changed.push(handler);
  }

  private fire(): void {
    for (const handler of this.changed) handler();
  }

  private pick(index: number): void {
    this.setCurrentIndex(index);
    this.input.dispatchEvent(new Event("change", { bubbles: true }));
    for (const handler of this.handlers) handler(index);
  }

  private open(): void {
    this.popup.hidden = false;
    this.input.setAttribute("aria-expanded", "true");
    this.highlight(this.current >= 0 ? this.current : 0);
  }

  private close(): void {
    if (this.popup.hidden) return;
    this.popup.hidden = true;
    this.input.setAttribute("aria-expanded", "false");
    this.input.removeAttribute("aria-activedescendant");
    this.highlighted = -1;
    this.options.forEach((option) => option.classList.remove("highlighted"));
  }

  private highlight(index: number): void {
    this.highlighted = Math.max(0, Math.min(index, this.items.length - 1));
    this.options.forEach((option, i) => option.classList.toggle("highlighted", i === this.highlighted));
    const option = this.options[this.highlighted];
    if (option) {
      this.input.setAttribute("aria-activedescendant", option.id);
      option.scrollIntoView({ block: "nearest" });
    }
  }

  private key(event: KeyboardEvent): void {
    const open = !this.popup.hidden;
    const step: Record<string, number> = { ArrowDown: 1, ArrowUp: -1, PageDown: 1, PageUp: -1 };
    if ((event.key === "ArrowDown" && event.altKey) || event.key === "F4") {
      event.preventDefault();
      if (open) this.close();
      else this.open();
    } else if (open && event.key in step) {
      event.preventDefault();
      this.highlight(this.highlighted + step[event.key]);
    } else if (open && event.key === "Enter") {
      event.preventDefault();
      const index = this.highlighted;
      this.close();
      if (index >= 0) this.pick(index);
    } else if (open && (event.key === "Escape" || event.key === "Tab")) {
      if (event.key === "Escape") event.preventDefault();
      this.close();
    } else if (!open && event.key in step && !event.altKey) {
      event.preventDefault();
      const next = this.current + step[event.key];
      if (next >= 0 && next < this.items.length) this.pick(next);
    }
  }
}
