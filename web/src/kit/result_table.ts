// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// A read-only table of result texts, as the windows' result tables: a heading
// row, one row of cells a line, a current row picked by a click or the arrow
// keys, and a row opened by a double-click or Enter. A table wider than the
// screen scrolls inside its box. A cell's text may hold a line break; it is
// shown as two lines. A heading without a text is an empty cell named for a
// screen reader only (headingNames).

import { h } from "./dom";

export type Decorate = (cell: HTMLTableCellElement, row: number, column: number, width: number) => void;

export class ResultTable {
  readonly table: HTMLTableElement;
  readonly box: HTMLDivElement;
  private readonly head: HTMLTableSectionElement;
  private readonly body: HTMLTableSectionElement;
  private currentRow = -1;
  private byPointer = false;
  private currentChanged: () => void = () => undefined;
  private opened: (row: number) => void = () => undefined;
  private menu: ((row: number, x: number, y: number) => void) | null = null;

  // pageLines: how far Page Up and Page Down move; the rows the box shows
  // when not given.
  constructor(
    name: string,
    label: string,
    private readonly headingNames: readonly (string | undefined)[] = [],
    private readonly pageLines = 0,
  ) {
    this.head = h("thead");
    this.body = h("tbody");
    this.table = h(
      "table",
      { "data-name": name, tabindex: 0, role: "grid", "aria-readonly": "true", "aria-label": label, class: "results" },
      this.head,
      this.body,
    );
    this.box = h("div", { class: "table-box" }, this.table);

    this.table.addEventListener("pointerdown", () => (this.byPointer = true));
    // Reached by the keyboard, the table starts at its first row.
    this.table.addEventListener("focus", () => {
      if (!this.byPointer && this.currentRow < 0 && this.body.rows.length > 0) this.setCurrent(0);
      this.byPointer = false;
    });
    this.body.addEventListener("click", (event) => this.pick(event));
    this.body.addEventListener("dblclick", (event) => {
      const r = this.rowOf(event);
      if (r >= 0) this.opened(r);
    });
    this.body.addEventListener("contextmenu", (event) => {
      const r = this.rowOf(event);
      if (r < 0 || this.menu === null) return;
      event.preventDefault();
      this.setCurrent(r);
      this.menu(r, event.clientX, event.clientY);
    });
    this.table.addEventListener("keydown", (event) => this.key(event));
  }

  get current(): number {
    return this.currentRow;
  }

  onCurrent(handler: () => void): void {
    this.currentChanged = handler;
  }

  onOpen(handler: (row: number) => void): void {
    this.opened = handler;
  }

  onMenu(handler: (row: number, x: number, y: number) => void): void {
    this.menu = handler;
  }

  // The headings and the lines; decorate marks a cell (its colour, bold).
  // The rows and cells are kept and filled again, so a click whose press
  // recalculated the page (a field left for the table) still lands on its
  // row. The current row stays where it was, or moves to the last row of a
  // shorter table, as the windows' tables do.
  show(headers: string[], lines: string[][], decorate: Decorate = () => undefined): void {
    this.head.replaceChildren(
      h("tr", {}, ...headers.map((text, i) => (text === "" ? h("td", { "aria-label": this.headingNames[i] }) : h("th", { scope: "col" }, text)))),
    );
    while (this.body.rows.length > lines.length) this.body.deleteRow(-1);
    lines.forEach((line, r) => {
      const tr = this.body.rows[r] ?? this.body.insertRow();
      while (tr.cells.length > line.length) tr.deleteCell(-1);
      line.forEach((text, c) => {
        const cell = tr.cells[c] ?? tr.insertCell();
        cell.textContent = text;
        cell.removeAttribute("class");
        cell.removeAttribute("title");
        decorate(cell, r, c, line.length);
      });
    });
    this.setCurrent(Math.min(this.currentRow, lines.length - 1));
  }

  private rowOf(event: Event): number {
    const tr = (event.target as Element).closest("tr");
    return tr && tr.parentElement === this.body ? tr.sectionRowIndex : -1;
  }

  private pick(event: Event): void {
    const r = this.rowOf(event);
    if (r >= 0) this.setCurrent(r);
  }

  private setCurrent(r: number): void {
    this.currentRow = r;
    [...this.body.rows].forEach((tr, i) => {
      tr.classList.toggle("current", i === r);
      tr.setAttribute("aria-selected", String(i === r));
    });
    this.body.rows[r]?.scrollIntoView({ block: "nearest", inline: "nearest" });
    this.currentChanged();
  }

  private key(event: KeyboardEvent): void {
    const count = this.body.rows.length;
    if (count === 0 || event.altKey || event.metaKey) return;
    const page = this.pageLines || Math.max(1, Math.floor(this.box.clientHeight / (this.body.rows[0]?.offsetHeight || 24)) - 1);
    const at = this.currentRow;
    let to: number | null = null;
    switch (event.key) {
      case "ArrowDown":
        to = at + 1;
        break;
      case "ArrowUp":
        to = at - 1;
        break;
      case "PageDown":
        to = at + page;
        break;
      case "PageUp":
        to = at - page;
        break;
      // Home and End go along the row; with Ctrl to the first and the last row.
      case "Home":
        if (!event.ctrlKey) return;
        to = 0;
        break;
      case "End":
        if (!event.ctrlKey) return;
        to = count - 1;
        break;
      case "Enter":
        event.preventDefault();
        this.opened(at);
        return;
      case "ContextMenu":
        if (this.menu !== null && at >= 0) {
          event.preventDefault();
          const box = this.body.rows[at].getBoundingClientRect();
          this.menu(at, box.left + 8, box.bottom);
        }
        return;
      default:
        return;
    }
    event.preventDefault();
    this.setCurrent(Math.min(Math.max(to, 0), count - 1));
  }
}
