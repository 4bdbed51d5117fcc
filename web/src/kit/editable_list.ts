// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// An editable list, as a window's editable drop-down: a text field whose
// text is whatever the user types or picks, with the list's items in a
// drop-down beside it (ARIA combobox). Up and Down step through the items as
// in the window; Alt+Down or F4 (or the arrow button) drop the list down,
// where Up, Down, Home and End move, Enter or a click picks and Escape closes
// it. The list only offers texts: nothing typed is refused.

import { h, uniqueId } from "./dom";

export class EditableList {
  readonly element: HTMLDivElement;
  readonly input: HTMLInputElement;
  readonly listbox: HTMLUListElement;
  private readonly opener: HTMLButtonElement;
  private readonly items: string[];
  private current = -1; // the item last picked or set, as the window's current index
  private active = -1; // the highlighted item of the open list
  private readonly changed: (() => void)[] = [];

  constructor(name: string, items: readonly string[], label?: string) {
    this.items = [...items];
    const listId = uniqueId(`${name}-items`);
    this.input = h("input", {
      type: "text",
      "data-name": name,
      role: "combobox",
      "aria-autocomplete": "none",
      "aria-expanded": "false",
      "aria-controls": listId,
      "aria-label": label,
      autocomplete: "off",
      spellcheck: "false",
      class: "editable-list-text",
    });
    this.opener = h("button", { type: "button", tabindex: "-1", "aria-hidden": "true", class: "editable-list-open" }, "▾");
    this.listbox = h("ul", { id: listId, role: "listbox", class: "editable-list-items", hidden: true, "aria-label": label });
    this.items.forEach((text, i) => {
      const item = h("li", { id: `${listId}-${i}`, role: "option", "aria-selected": "false" }, text);
      item.addEventListener("pointerdown", (event) => event.preventDefault()); // the focus stays in the field
      item.addEventListener("click", () => this.pick(i));
      this.listbox.append(item);
    });
    this.element = h("div", { class: "editable-list" }, this.input, this.opener, this.listbox);

    this.opener.addEventListener("pointerdown", (event) => event.preventDefault());
    this.opener.addEventListener("click", () => {
      if (this.input.disabled) return;
      this.input.focus();
      if (this.isOpen) this.close();
      else this.open();
    });
    this.input.addEventListener("input", () => this.fire());
    this.input.addEventListener("keydown", (event) => this.key(event));
    this.input.addEventListener("focusout", () => this.close());
  }

  get text(): string {
    return this.input.value;
  }

  // Shows text as the window's list does when code sets it: the matching item
  // becomes the current one. Runs the change handlers, as editTextChanged does.
  set text(value: string) {
    this.current = this.items.indexOf(value);
    if (this.input.value === value) return;
    this.input.value = value;
    this.fire();
  }

  get enabled(): boolean {
    return !this.input.disabled;
  }

  set enabled(on: boolean) {
    this.input.disabled = !on;
    this.opener.disabled = !on;
    this.element.classList.toggle("disabled", !on);
    if (!on) this.close();
  }

  get itemTexts(): readonly string[] {
    return this.items;
  }

  // Every change of the text, typed, picked or set.
  onChange(handler: () => void): void {
    this.changed.push(handler);
  }

  select(index: number): void {
    if (index < 0 || index >= this.items.length) return;
    this.text = this.items[index];
    this.current = index;
  }

  private get isOpen(): boolean {
    return !this.listbox.hidden;
  }

  private fire(): void {
    for (const handler of this.changed) handler();
  }

  private pick(index: number): void {
    const before = this.input.value;
    this.select(index);
    this.close();
    if (this.input.value !== before) this.input.dispatchEvent(new Event("change", { bubbles: true }));
  }

  private open(): void {
    this.listbox.hidden = false;
    this.input.setAttribute("aria-expanded", "true");
    this.highlight(this.items.indexOf(this.input.value) >= 0 ? this.items.indexOf(this.input.value) : Math.max(this.current, 0));
  }

  private close(): void {
    if (!this.isOpen) return;
    this.listbox.hidden = true;
    this.input.setAttribute("aria-expanded", "false");
    this.input.removeAttribute("aria-activedescendant");
  }

  private highlight(index: number): void {
    this.active = Math.min(Math.max(index, 0), this.items.length - 1);
    [...this.listbox.children].forEach((item, i) => item.setAttribute("aria-selected", String(i === this.active)));
    const item = this.listbox.children[this.active] as HTMLElement | undefined;
    if (item) {
      this.input.setAttribute("aria-activedescendant", item.id);
      item.scrollIntoView({ block: "nearest" });
    }
  }

  private key(event: KeyboardEvent): void {
    const open = this.isOpen;
    const take = () => event.preventDefault();
    if ((event.key === "ArrowDown" && event.altKey) || event.key === "F4") {
      take();
      if (open) this.close();
      else this.open();
    } else if (open && event.key === "ArrowDown") {
      take();
      this.highlight(this.active + 1);
    } else if (open && event.key === "ArrowUp") {
      take();
      this.highlight(this.active - 1);
    } else if (open && (event.key === "Home" || event.key === "End")) {
      take();
      this.highlight(event.key === "Home" ? 0 : this.items.length - 1);
    } else if (open && event.key === "Enter") {
      take();
      this.pick(this.active);
    } else if (open && event.key === "Escape") {
      take();
      this.close();
    } else if (!open && (event.key === "ArrowDown" || event.key === "ArrowUp")) {
      // The window's list steps from its current item, whatever was typed.
      take();
      const next = this.current + (event.key === "ArrowDown" ? 1 : -1);
      if (next >= 0 && next < this.items.length) this.pick(next);
    }
  }
}
