// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Building elements: h("input", {type: "text"}, child...). Attributes are set
// as attributes (data-name, aria-*), except the few that are properties.

type Child = Node | string | null | undefined | false;
type Attributes = Record<string, string | number | boolean | null | undefined>;

const properties = new Set(["value", "checked", "disabled", "readOnly", "hidden", "textContent", "className"]);

export function h<K extends keyof HTMLElementTagNameMap>(
  tag: K,
  attributes: Attributes = {},
  ...children: Child[]
): HTMLElementTagNameMap[K] {
  const element = document.createElement(tag);
  for (const [key, value] of Object.entries(attributes)) {
    if (value === null || value === undefined || value === false) continue;
    if (properties.has(key)) (element as unknown as Record<string, unknown>)[key] = value;
    else element.setAttribute(key, value === true ? "" : String(value));
  }
  for (const child of children) if (child !== null && child !== undefined && child !== false) element.append(child);
  return element;
}

// A frame with a caption, as a window's group box.
export function frame(caption: string, ...children: Child[]): HTMLFieldSetElement {
  return h("fieldset", { class: "frame" }, h("legend", {}, caption), ...children);
}

// A row of controls side by side, wrapping on a narrow screen.
export function row(...children: Child[]): HTMLDivElement {
  return h("div", { class: "row" }, ...children);
}

// A caption and its control on one line of a form grid.
export function labelled(caption: string, control: HTMLElement, after?: Child): HTMLDivElement {
  const id = control.id || (control.id = uniqueId(control.dataset.name ?? "c"));
  return h("div", { class: "labelled" }, h("label", { for: id }, caption), control, after);
}

let counter = 0;
export function uniqueId(stem: string): string {
  counter += 1;
  return `${stem.replace(/[^A-Za-z0-9_-]/g, "_")}-${counter}`;
}

// A read-only result: its shown text is its value, exactly the window's text.
export function result(name: string, label?: string): HTMLInputElement {
  const input = h("input", { type: "text", "data-name": name, readOnly: true, class: "result", "aria-label": label });
  return input;
}

// A multi-line result: the window's lines joined by a line feed.
export function resultList(name: string, label?: string, rows = 4): HTMLTextAreaElement {
  return h("textarea", { "data-name": name, readOnly: true, class: "result", rows, "aria-label": label });
}

export function button(name: string, caption: string, onClick: () => void, title?: string): HTMLButtonElement {
  const b = h("button", { type: "button", "data-name": name, title }, caption);
  b.addEventListener("click", onClick);
  return b;
}

// An option of a group (a radio input) with its caption.
export function option(name: string, group: string, caption: string, title?: string): { label: HTMLLabelElement; input: HTMLInputElement } {
  const input = h("input", { type: "radio", name: group, "data-name": name });
  const label = h("label", { class: "choice", title }, input, " ", caption);
  return { label, input };
}

export function checkBox(name: string, caption: string, title?: string): { label: HTMLLabelElement; input: HTMLInputElement } {
  const input = h("input", { type: "checkbox", "data-name": name });
  const label = h("label", { class: "choice", title }, input, " ", caption);
  return { label, input };
}

export function select(name: string, items: readonly string[], label?: string): HTMLSelectElement {
  const list = h("select", { "data-name": name, "aria-label": label });
  setItems(list, items);
  return list;
}

export function setItems(list: HTMLSelectElement, items: readonly string[], values?: readonly string[]): void {
  const kept = list.selectedIndex;
  list.replaceChildren(...items.map((text, i) => h("option", { value: values?.[i] ?? String(i) }, text)));
  list.selectedIndex = kept >= 0 && kept < items.length ? kept : items.length > 0 ? 0 : -1;
}
