// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// LCD custom character: eight 5 x 8 characters drawn on the grid, the LCD
// settings, and the lines that load them into the display.
//
// The page holds the characters as the engine's designer document and the
// settings as their texts; every click, drag, key or menu command runs one
// operation of the designer's core through the engine (lcdcharEdit), which
// answers with everything shown: the cells, the preview, the thumbnails, the
// row bytes and each slot's texts. Copied text, set files and imported code
// come from the same cores. One undo history holds every change to the set
// and the wiring (Ctrl+Z, Ctrl+Shift+Z or Ctrl+Y anywhere on the page); a
// drag over the grid paints every cell it passes with the value its first
// cell took, and one drag is one step.

import "./lcdchar.css";
import { engineCall } from "../engine";
import { context, plain, tr } from "../i18n";
import { CodeBar } from "../kit/codebar";
import { copyText } from "../kit/copy";
import { messageBox, showDialog } from "../kit/dialog";
import { button, checkBox, h } from "../kit/dom";
import { LcdSettings, type Wiring } from "./lcdchar_settings";
import type { Page } from "./page";
import { store, stored } from "../kit/storage";

const t = context("brevant::lcdchar::CustomCharacterWindow");
const gridText = context("brevant::lcdchar::PixelGrid"); // the grid's own texts

const Slots = 8;
const Rows = 8;
const RowWidth = 5;
const Slug = "lcd-character";
const RecoveryKey = "brevant.lcdchar.lastSet";
const RecoveryName = "last-character-set";
const SetType = "application/x-brevant-lcdset";

interface Character {
  rows: number[];
  description: string;
  alias: string;
}

// The engine's designer document.
interface Designer {
  slot: number;
  characters: Character[];
}

// The designer as the engine shows it.
interface Shown extends Designer {
  grid: boolean[];
  patterns: boolean[][];
  rowLabels: string[];
  characterData: string[];
  descriptions: string[];
  aliases: string[];
  editable: boolean[];
}

interface State {
  designer: Designer;
  wiring: Wiring;
}

const documentOf = (d: Designer): string => JSON.stringify({ slot: d.slot, characters: d.characters });

function edit(d: Designer, operation: string, n = 0, text = ""): Shown {
  return JSON.parse(engineCall<string>("lcdcharEdit", documentOf(d), operation, n, text)) as Shown;
}

const fileFacts = (): { suffix: string; maxBytes: number } => JSON.parse(engineCall<string>("lcdcharFacts"));

// The undo history of the window: a step from one state to the next; steps
// with the same key (>= 0) in a row, the typing in one field, are one step.
class History {
  private steps: { before: State; after: State; key: number }[] = [];
  private index = 0;

  constructor(
    private readonly restore: (state: State) => void,
    private readonly changed: () => void,
  ) {}

  get canUndo(): boolean {
    return this.index > 0;
  }

  get canRedo(): boolean {
    return this.index < this.steps.length;
  }

  record(before: State, after: State, key = -1): void {
    if (JSON.stringify(before) === JSON.stringify(after)) return;
    this.steps.length = this.index;
    const top = this.steps[this.index - 1];
    if (key >= 0 && top && top.key === key) top.after = after;
    else {
      this.steps.push({ before, after, key });
      this.index += 1;
    }
    this.changed();
  }

  undo(): void {
    if (!this.canUndo) return;
    this.index -= 1;
    this.restore(this.steps[this.index].before);
    this.changed();
  }

  redo(): void {
    if (!this.canRedo) return;
    this.restore(this.steps[this.index].after);
    this.index += 1;
    this.changed();
  }
}

// A block of pixels drawn as the window's: 8 rows of 5, the leftmost pixel
// (column 4 of the row byte) first.
function pixelBlock(name: string, kind: string): { element: HTMLDivElement; show(pattern: boolean[]): void } {
  const dots: HTMLSpanElement[] = [];
  const rows: HTMLDivElement[] = [];
  for (let r = 0; r < Rows; ++r) {
    const row = h("div", { class: "pixel-row" });
    for (let column = RowWidth - 1; column >= 0; --column) {
      const dot = h("span", { class: "pixel" });
      dots[r * RowWidth + column] = dot;
      row.append(dot);
    }
    rows.push(row);
  }
  const element = h("div", { class: `pixels ${kind}`, "data-name": name, "aria-hidden": "true" }, ...rows);
  const show = (pattern: boolean[]) => {
    dots.forEach((dot, i) => dot.classList.toggle("on", pattern[i]));
    element.dataset.pixels = rows.map((row) => [...row.children].map((dot) => (dot.classList.contains("on") ? "1" : "0")).join("")).join(",");
  };
  return { element, show };
}

interface MenuItem {
  name: string;
  caption: string;
  keys?: string;
  run: () => void;
}

// The window's menu bar: each menu a button that drops its commands down.
// Up and Down move within a menu, Left and Right to the next menu, Escape
// closes it.
function menuBar(menus: { name: string; caption: string; items: (MenuItem | null)[] }[]): { element: HTMLElement; items: Map<string, HTMLButtonElement> } {
  const items = new Map<string, HTMLButtonElement>();
  const titles: HTMLButtonElement[] = [];
  const lists: HTMLDivElement[] = [];
  const close = (except = -1) =>
    lists.forEach((list, i) => {
      if (i === except) return;
      list.hidden = true;
      titles[i].setAttribute("aria-expanded", "false");
    });
  const open = (i: number, focus: "first" | "last" | null) => {
    close(i);
    lists[i].hidden = false;
    titles[i].setAttribute("aria-expanded", "true");
    const enabled = [...lists[i].querySelectorAll<HTMLButtonElement>("button:not(:disabled)")];
    if (focus) (focus === "first" ? enabled[0] : enabled[enabled.length - 1])?.focus();
  };
  const element = h("nav", { class: "menubar", "data-name": "menuBar" });
  menus.forEach((menu, i) => {
    const listId = `lcdchar-${menu.name}`;
    const title = h("button", { type: "button", class: "menu-title", "aria-haspopup": "menu", "aria-expanded": "false", "aria-controls": listId }, plain(menu.caption));
    const list = h("div", { class: "menu-items", role: "menu", id: listId, hidden: true, "aria-label": plain(menu.caption) });
    for (const item of menu.items) {
      if (item === null) {
        list.append(h("div", { role: "separator", class: "menu-separator" }));
        continue;
      }
      const b = h("button", { type: "button", role: "menuitem", "data-name": item.name, tabindex: "-1" }, h("span", {}, plain(item.caption)), item.keys ? h("kbd", {}, item.keys) : null);
      b.addEventListener("click", () => {
        close();
        title.focus();
        item.run();
      });
      items.set(item.name, b);
      list.append(b);
    }
    title.addEventListener("click", () => (list.hidden ? open(i, null) : close()));
    title.addEventListener("keydown", (event) => {
      if (event.key === "ArrowDown" || event.key === "ArrowUp") {
        event.preventDefault();
        open(i, event.key === "ArrowDown" ? "first" : "last");
      }
    });
    list.addEventListener("keydown", (event) => {
      const enabled = [...list.querySelectorAll<HTMLButtonElement>("button:not(:disabled)")];
      const at = enabled.indexOf(document.activeElement as HTMLButtonElement);
      const step = (to: number) => {
        event.preventDefault();
        enabled[(to + enabled.length) % enabled.length]?.focus();
      };
      if (event.key === "ArrowDown") step(at + 1);
      else if (event.key === "ArrowUp") step(at - 1);
      else if (event.key === "Home") step(0);
      else if (event.key === "End") step(enabled.length - 1);
      else if (event.key === "Escape") {
        event.preventDefault();
        close();
        title.focus();
      } else if (event.key === "ArrowRight" || event.key === "ArrowLeft") {
        event.preventDefault();
        const next = (i + (event.key === "ArrowRight" ? 1 : menus.length - 1)) % menus.length;
        titles[next].focus();
        open(next, "first");
      } else if (event.key === "Tab") close();
    });
    titles.push(title);
    lists.push(list);
    element.append(h("div", { class: "menu", "data-name": menu.name }, title, list));
  });
  // A click anywhere else, or the focus leaving the bar, closes the menu.
  const outside = (event: PointerEvent) => {
    if (!element.isConnected) document.removeEventListener("pointerdown", outside);
    else if (!element.contains(event.target as Node)) close();
  };
  document.addEventListener("pointerdown", outside);
  element.addEventListener("focusout", (event) => {
    if (!element.contains(event.relatedTarget as Node | null)) close();
  });
  return { element, items };
}

function build(): HTMLElement {
  const facts = fileFacts();
  const settings = new LcdSettings();
  let shown: Shown = edit({ slot: 0, characters: [] }, "clear");
  let fileName = "";
  let fileHandle: FileSystemFileHandle | null = null;
  let copied: Character | null = null;

  // --- LCD text, grid buttons ---------------------------------------------
  const textField = (name: string, accessible: string, tip: string) =>
    h("input", { type: "text", "data-name": name, id: `lcdchar-${name}`, maxlength: 2, class: "lcd-text-entry", "aria-label": accessible, title: tip, autocomplete: "off", spellcheck: "false" });
  const uTleft = textField("uTleft", t("Lead"), t("Up to two characters shown on the LCD before the designed one"));
  const uTright = textField("uTright", t("Follow"), t("Up to two characters shown on the LCD after the designed one"));
  const textFrame = h(
    "fieldset",
    { class: "frame lcd-text", "data-name": "Frame1" },
    h("legend", {}, t("LCD text")),
    h("label", { for: uTleft.id, "data-name": "tLabel[0]", class: "caption" }, t("Lead")),
    uTleft,
    h("label", { for: uTright.id, "data-name": "tLabel[1]", class: "caption" }, t("Follow")),
    uTright,
  );

  const cInvertAll = button("cInvertAll", t("Invert all"), () => change("invertAll"), t("Turn every pixel of the character over"));
  const cClear = button("cClear", t("Clear"), () => change("clear"), t("Turn every pixel of the character off"));
  const gridFrame = h("fieldset", { class: "frame grid-buttons", "data-name": "Frame2" }, h("legend", {}, t("Grid")), cInvertAll, cClear);

  // --- the grid -------------------------------------------------------------
  const cells: HTMLSpanElement[] = [];
  const gridRows: HTMLDivElement[] = [];
  for (let r = 0; r < Rows; ++r) {
    const row = h("div", { role: "row", class: "cell-row" });
    for (let column = RowWidth - 1; column >= 0; --column) {
      const i = r * RowWidth + column;
      const cell = h("span", {
        role: "checkbox",
        "data-name": `chk[${i}]`,
        "data-cell": i,
        "aria-checked": "false",
        "aria-label": gridText("Pixel row %1, column %2", r, column),
        tabindex: i === 0 ? "0" : "-1",
        class: "cell",
      });
      cells[i] = cell;
      row.append(h("span", { role: "gridcell", class: "cell-box" }, cell));
    }
    gridRows.push(row);
  }
  const grid = h("div", { role: "grid", class: "cells", "data-name": "gridCells", "aria-label": gridText("Character grid: arrow keys move, Space toggles") }, ...gridRows);
  const lLine = Array.from({ length: Rows }, (_, r) => h("span", { "data-name": `lLine[${r}]`, class: "row-byte" }, "$00"));
  const gridPad = h("div", { class: "grid-pad" }, grid, h("div", { class: "row-bytes" }, ...lLine));

  // --- the preview strip ----------------------------------------------------
  const lcdText = (name: string, tip: string) => h("input", { type: "text", "data-name": name, readOnly: true, tabindex: "-1", maxlength: 2, class: `lcd-glass ${name}`, title: tip, "aria-label": tip });
  const tLeft = lcdText("tLeft", t("The lead text as the LCD shows it"));
  const tRight = lcdText("tRight", t("The follow text as the LCD shows it"));
  const preview = pixelBlock("Preview", "lcd-dots");
  const previewColumn = h(
    "div",
    { class: "preview" },
    h("span", { "data-name": "tLabel[2]", class: "caption" }, t("Preview")),
    h("div", { class: "lcd-panel", "data-name": "Image2" }, tLeft, preview.element, tRight),
  );

  // --- the slots --------------------------------------------------------------
  const slotTable = h("div", { class: "slots" });
  const headings = [t("Character data"), t("Description/comment"), t("Constant alias")];
  slotTable.append(h("span", { class: "slot-option", style: "grid-row: 1; grid-column: 1 / 3; width: auto" }));
  headings.forEach((text, n) => slotTable.append(h("span", { "data-name": `tLabel[${3 + n}]`, class: "caption heading", style: `grid-row: 1; grid-column: ${3 + n}` }, text)));
  const oChar = Array.from({ length: Slots }, (_, k) => {
    const input = h("input", { type: "radio", name: "lcdchar-slot", "data-name": `oChar[${k}]` });
    const label = h("label", { class: "choice slot-option", title: t("Character %1 of the LCD's CGRAM: the designer draws into it", k), style: `grid-row: ${k + 2}; grid-column: 1` }, input, " ", String(k));
    input.addEventListener("change", () => {
      if (input.checked) select(k);
    });
    // The arrow keys stop at the first and the last slot, as in the window.
    input.addEventListener("keydown", (event) => {
      const back = event.key === "ArrowUp" || event.key === "ArrowLeft";
      const on = event.key === "ArrowDown" || event.key === "ArrowRight";
      if ((back && k === 0) || (on && k === Slots - 1)) event.preventDefault();
    });
    slotTable.append(label);
    return input;
  });
  const thumbnails = Array.from({ length: Slots }, (_, k) => {
    const block = pixelBlock(`Char${k}`, "thumbnail");
    slotTable.append(h("span", { class: "slot-thumb", style: `grid-row: ${k + 2}; grid-column: 2` }, block.element));
    return block;
  });
  const tChar: HTMLInputElement[] = [];
  const tName: HTMLInputElement[] = [];
  const tConstant: HTMLInputElement[] = [];
  for (let k = 0; k < Slots; ++k) {
    tChar[k] = h("input", { type: "text", "data-name": `tChar[${k}]`, readOnly: true, tabindex: "-1", class: "result data", title: t("The eight row bytes of character %1, top row first, for CGRAM address %2", k, k * 8), "aria-label": `${headings[0]} ${k}`, style: `grid-row: ${k + 2}; grid-column: 3` });
    slotTable.append(tChar[k]);
  }
  for (let k = 0; k < Slots; ++k) {
    const field = (name: string, label: string, tip: string, column: number) =>
      h("input", { type: "text", "data-name": `${name}[${k}]`, maxlength: 20, class: "code-text", "aria-label": label, title: tip, autocomplete: "off", spellcheck: "false", style: `grid-row: ${k + 2}; grid-column: ${column}` });
    tName[k] = field("tName", t("Description of character %1", k), t("A comment for character %1 in the copied code", k), 4);
    tConstant[k] = field("tConstant", t("Constant alias of character %1", k), t("The name of a constant for code %1 in the copied code", k), 5);
    tName[k].addEventListener("input", () => typed("name", k, tName[k].value, 100 + k));
    tConstant[k].addEventListener("input", () => typed("alias", k, tConstant[k].value, 200 + k));
    slotTable.append(tName[k], tConstant[k]);
  }

  // --- results ----------------------------------------------------------------
  const cInclude = checkBox("cInclude", t("Include LCD Defines"), t("The copied code begins with the LCD DEFINE lines of the settings"));
  const cCopyClip = button(
    "cCopyClip",
    t("Copy results to clipboard"),
    () => void copyText(engineCall<string>("lcdcharBasic", documentOf(shown), JSON.stringify(settings.wiring()), cInclude.input.checked), cCopyClip),
    t("Copy the characters as PIC BASIC PRO code to the clipboard"),
  );
  const resultsFrame = h(
    "fieldset",
    { class: "frame results", "data-name": "Frame3" },
    h("legend", {}, t("Results")),
    button("cDeleteChar", t("Delete selected character"), () => change("deleteSelected"), t("Clear the selected character")),
    button("cDeletedAll", t("Delete all"), () => change("deleteAll"), t("Clear all eight characters")),
    h("span", { class: "stretch" }),
    cCopyClip,
    cInclude.label,
  );

  const bar = new CodeBar({
    request: (choice) => ({ tool: "lcdchar", set: setText(), part: choice === 0 ? "characters" : "routine" }),
    choices: () => [t("The eight characters"), t("Characters and load routine")],
    choiceName: t("Code to generate"),
  });

  // --- files ------------------------------------------------------------------
  const openInput = h("input", { type: "file", "data-name": "openFile", class: "offscreen", tabindex: "-1", "aria-hidden": "true" });
  const importInput = h("input", { type: "file", "data-name": "importFile", class: "offscreen", tabindex: "-1", "aria-hidden": "true", accept: ".bas,.pbp,.inc,.c,.h,.ino,.asm,.txt,text/plain" });
  openInput.addEventListener("change", () => {
    const file = openInput.files?.[0];
    openInput.value = "";
    if (file) void openPath(file);
  });
  importInput.addEventListener("change", () => {
    const file = importInput.files?.[0];
    importInput.value = "";
    if (file) void importFile(file, t("Import code"));
  });

  // --- the menus --------------------------------------------------------------
  const shifts: [string, string, string][] = [
    ["aShiftUp", t("Shift &up"), "shiftUp"],
    ["aShiftDown", t("Shift &down"), "shiftDown"],
    ["aShiftLeft", t("Shift &left"), "shiftLeft"],
    ["aShiftRight", t("Shift &right"), "shiftRight"],
  ];
  const menus = menuBar([
    {
      name: "mFile",
      caption: t("&File"),
      items: [
        { name: "aOpen", caption: t("&Open..."), keys: "Ctrl+O", run: () => openInput.click() },
        { name: "aSave", caption: t("&Save"), keys: "Ctrl+S", run: () => void save() },
        { name: "aSaveAs", caption: t("Save &As..."), keys: "Ctrl+Shift+S", run: () => void saveAs() },
        null,
        { name: "aImportFile", caption: t("&Import code from file..."), run: () => importInput.click() },
        { name: "aRestore", caption: t("Restore &last set"), run: () => void restoreLastSet() },
      ],
    },
    {
      name: "mEdit",
      caption: t("&Edit"),
      items: [
        { name: "aUndo", caption: t("&Undo"), keys: "Ctrl+Z", run: () => history.undo() },
        { name: "aRedo", caption: t("&Redo"), keys: "Ctrl+Shift+Z", run: () => history.redo() },
        null,
        { name: "aImportClipboard", caption: t("Import code from &clipboard"), keys: "Ctrl+Shift+V", run: () => void importClipboard() },
      ],
    },
    {
      name: "mCharacter",
      caption: t("&Character"),
      items: [
        ...shifts.map(([name, caption, operation]) => ({ name, caption, run: () => change(operation) })),
        { name: "aMirrorH", caption: t("Mirror &horizontally"), run: () => change("mirrorH") },
        { name: "aMirrorV", caption: t("Mirror &vertically"), run: () => change("mirrorV") },
        null,
        {
          name: "aCopyChar",
          caption: t("&Copy character"),
          run: () => {
            copied = shown.characters[shown.slot];
            menus.items.get("aPasteChar")!.disabled = false;
          },
        },
        {
          name: "aPasteChar",
          caption: t("&Paste character"),
          run: () => {
            if (copied) change("paste", 0, JSON.stringify(copied));
          },
        },
      ],
    },
  ]);
  menus.items.get("aPasteChar")!.disabled = true;

  const section = h(
    "section",
    { "data-form": "fCustomCharacter", class: "tool lcdchar" },
    h("div", { class: "designer-top" }, settings.element, h("div", { class: "text-and-grid" }, textFrame, gridFrame), gridPad, previewColumn),
    h("div", { class: "designer-bottom" }, h("div", { class: "table-box slots-box" }, slotTable), resultsFrame),
    bar.element,
    menus.element,
    openInput,
    importInput,
  );
  bar.follow(section);

  // --- state, history -----------------------------------------------------------
  const state = (): State => ({ designer: { slot: shown.slot, characters: shown.characters }, wiring: settings.wiring() });
  const history = new History(
    (s) => {
      settings.setWiring(s.wiring);
      showDesigner(edit(s.designer, "show"));
    },
    () => {
      menus.items.get("aUndo")!.disabled = !history.canUndo;
      menus.items.get("aRedo")!.disabled = !history.canRedo;
    },
  );
  menus.items.get("aUndo")!.disabled = true;
  menus.items.get("aRedo")!.disabled = true;

  function setText(): string {
    return engineCall<string>("lcdcharWrite", documentOf(shown), JSON.stringify(settings.wiring()));
  }

  // Sets a text only when it differs, so the caret of a field being typed in stays put.
  const showText = (field: HTMLInputElement, text: string) => {
    if (field.value !== text) field.value = text;
  };

  function showDesigner(next: Shown): void {
    shown = next;
    cells.forEach((cell, i) => {
      cell.setAttribute("aria-checked", String(next.grid[i]));
      cell.classList.toggle("on", next.grid[i]);
    });
    preview.show(next.grid);
    lLine.forEach((label, r) => (label.textContent = next.rowLabels[r]));
    for (let k = 0; k < Slots; ++k) {
      thumbnails[k].show(next.patterns[k]);
      showText(tChar[k], next.characterData[k]);
      showText(tName[k], next.descriptions[k]);
      showText(tConstant[k], next.aliases[k]);
      tName[k].disabled = !next.editable[k];
      tConstant[k].disabled = !next.editable[k];
    }
    oChar[next.slot].checked = true;
    bar.refresh();
  }

  // One operation of the designer as one undo step.
  function change(operation: string, n = 0, text = ""): void {
    const before = state();
    showDesigner(edit(shown, operation, n, text));
    history.record(before, state());
  }

  // Choosing a slot is not a change of the set: it is no undo step.
  function select(slot: number): void {
    showDesigner(edit(shown, "select", slot));
  }

  function typed(operation: string, slot: number, text: string, key: number): void {
    const before = state();
    showDesigner(edit(shown, operation, slot, text));
    history.record(before, state(), key);
  }

  // --- drawing: a stroke of the mouse or a finger, and the keyboard ----------
  let cursor = 0;
  let stroking = false;
  let strokeValue = true;
  let strokeBefore: State | null = null;
  const moveCursor = (cell: number, focus = true) => {
    cells[cursor].tabIndex = -1;
    cursor = cell;
    cells[cursor].tabIndex = 0;
    if (focus) cells[cursor].focus();
  };
  const paint = (cell: number) => {
    moveCursor(cell);
    if (shown.grid[cell] !== strokeValue) showDesigner(edit(shown, "toggle", cell));
  };
  const cellAt = (x: number, y: number): number | null => {
    const found = document.elementFromPoint(x, y)?.closest<HTMLElement>("[data-cell]");
    return found && grid.contains(found) ? Number(found.dataset.cell) : null;
  };
  grid.addEventListener("pointerdown", (event) => {
    const cell = cellAt(event.clientX, event.clientY);
    if (event.button !== 0 || cell === null) return;
    event.preventDefault();
    grid.setPointerCapture(event.pointerId);
    if (!stroking) {
      strokeBefore = state();
      stroking = true;
      // The second press of a double-click goes on with the first one's value.
      if (event.detail < 2) strokeValue = !shown.grid[cell];
    }
    paint(cell);
  });
  grid.addEventListener("pointermove", (event) => {
    if (!stroking) return;
    const cell = cellAt(event.clientX, event.clientY);
    if (cell !== null) paint(cell);
  });
  const endStroke = () => {
    if (!stroking || strokeBefore === null) return;
    stroking = false;
    history.record(strokeBefore, state());
    strokeBefore = null;
  };
  grid.addEventListener("pointerup", endStroke);
  grid.addEventListener("pointercancel", endStroke);
  grid.addEventListener("lostpointercapture", endStroke);
  // Left and Right move across the columns as they are drawn (column 0 at the right).
  grid.addEventListener("keydown", (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey) return;
    const row = Math.floor(cursor / RowWidth);
    const column = cursor % RowWidth;
    const moves: Record<string, number> = {
      ArrowUp: Math.max(row - 1, 0) * RowWidth + column,
      ArrowDown: Math.min(row + 1, Rows - 1) * RowWidth + column,
      ArrowLeft: row * RowWidth + Math.min(column + 1, RowWidth - 1),
      ArrowRight: row * RowWidth + Math.max(column - 1, 0),
    };
    if (event.key in moves) {
      event.preventDefault();
      moveCursor(moves[event.key]);
    } else if (event.key === " ") {
      event.preventDefault();
      change("toggle", cursor);
    }
  });

  // --- lead and follow --------------------------------------------------------
  uTleft.addEventListener("input", () => (tLeft.value = uTleft.value));
  uTright.addEventListener("input", () => (tRight.value = uTright.value));

  // --- sets and code ------------------------------------------------------------
  async function bytesOf(file: File, title: string): Promise<Uint8Array | null> {
    if (file.size > facts.maxBytes) {
      await messageBox(title, t('Cannot open "%1": the file is larger than 1 MiB.', file.name), "warning");
      return null;
    }
    try {
      return new Uint8Array(await file.arrayBuffer());
    } catch (error) {
      await messageBox(title, t('Cannot open "%1": %2.', file.name, String((error as Error).message ?? error)), "warning");
      return null;
    }
  }

  function applySet(bytes: Uint8Array | string, name: string): Promise<boolean> {
    const read = JSON.parse(engineCall<string>("lcdcharRead", bytes)) as { error: string; designer?: Shown; wiring?: Wiring };
    if (read.designer === undefined || read.wiring === undefined)
      return messageBox(t("Open character set"), t('Cannot open "%1": %2.', name, read.error), "warning").then(() => false);
    const before = state();
    settings.setWiring(read.wiring);
    showDesigner(read.designer);
    history.record(before, state());
    return Promise.resolve(true);
  }

  // A character-set file opens as a set; any other file is code to import.
  async function openPath(file: File): Promise<void> {
    const isSet = file.name.toLowerCase().endsWith(`.${facts.suffix}`);
    if (!isSet) return importFile(file, t("Import code"));
    const bytes = await bytesOf(file, t("Open character set"));
    if (bytes && (await applySet(bytes, file.name))) {
      fileName = file.name;
      fileHandle = null;
    }
  }

  async function importFile(file: File, title: string): Promise<void> {
    const bytes = await bytesOf(file, title);
    if (bytes) await importText(bytes);
  }

  async function importText(text: Uint8Array | string): Promise<void> {
    const result = JSON.parse(engineCall<string>("lcdcharImport", documentOf(shown), text)) as { error: string; designer?: Shown };
    if (result.designer === undefined) {
      await messageBox(t("Import code"), t("Nothing was imported: %1.", result.error), "warning");
      return;
    }
    const before = state();
    showDesigner(result.designer);
    history.record(before, state());
  }

  // The clipboard's text where the browser hands it over; otherwise the user
  // pastes it into a box.
  async function importClipboard(): Promise<void> {
    let text: string | null = null;
    try {
      if (navigator.clipboard?.readText) text = await navigator.clipboard.readText();
    } catch {
      text = null;
    }
    if (text === null) text = await pastedCode();
    if (text !== null) await importText(text);
  }

  async function pastedCode(): Promise<string | null> {
    const area = h("textarea", { "data-name": "tImportCode", rows: 10, spellcheck: "false", "aria-labelledby": "lcdchar-import-title" });
    const dialog = h(
      "dialog",
      { class: "import-code", "data-name": "fImportCode", "aria-labelledby": "lcdchar-import-title" },
      h("h2", { id: "lcdchar-import-title" }, t("Import code")),
      h("p", {}, t("Paste the code here and press OK.")),
      area,
      h("div", { class: "buttons" }, button("cmdImportOK", "OK", () => dialog.close("ok")), button("cmdImportCancel", tr("QPlatformTheme", "Cancel"), () => dialog.close(""))),
    );
    return (await showDialog(dialog, area)) === "ok" ? area.value : null;
  }

  function download(name: string): void {
    const url = URL.createObjectURL(new Blob([setText()], { type: SetType }));
    const link = h("a", { href: url, download: name, class: "offscreen" });
    document.body.append(link);
    link.click();
    link.remove();
    window.setTimeout(() => URL.revokeObjectURL(url), 10_000);
  }

  async function writeTo(handle: FileSystemFileHandle): Promise<boolean> {
    try {
      const writable = await handle.createWritable();
      await writable.write(setText());
      await writable.close();
      return true;
    } catch (error) {
      await messageBox(t("Save character set"), t('Cannot save "%1": %2.', handle.name, String((error as Error).message ?? error)), "warning");
      return false;
    }
  }

  const savedName = () => fileName || `characters.${facts.suffix}`;

  // Save writes the file Save As chose again, or hands the set to the browser
  // as a download.
  async function save(): Promise<void> {
    if (fileHandle) await writeTo(fileHandle);
    else download(savedName());
  }

  async function saveAs(): Promise<void> {
    const picker = (window as unknown as { showSaveFilePicker?: (options: unknown) => Promise<FileSystemFileHandle> }).showSaveFilePicker;
    if (!picker) {
      download(savedName());
      return;
    }
    let handle: FileSystemFileHandle;
    try {
      handle = await picker({ suggestedName: savedName(), types: [{ description: tr("brevant", "Character sets (*.%1)", facts.suffix), accept: { [SetType]: [`.${facts.suffix}`] } }] });
    } catch {
      return; // the user cancelled
    }
    if (await writeTo(handle)) {
      fileHandle = handle;
      fileName = handle.name;
    }
  }

  // Leaving the page with any pixel drawn keeps the set for "Restore last set".
  const keepLastSet = () => {
    if (shown.editable.some((drawn) => drawn)) store(RecoveryKey, setText());
  };
  const left = () => {
    if (location.hash.replace(/^#\/?/, "") === Slug && section.isConnected) return;
    keepLastSet();
    window.removeEventListener("hashchange", left);
    window.removeEventListener("pagehide", keepLastSet);
    document.removeEventListener("keydown", shortcuts);
  };
  window.addEventListener("hashchange", left);
  window.addEventListener("pagehide", keepLastSet);

  async function restoreLastSet(): Promise<void> {
    const text = stored(RecoveryKey);
    if (text === null) await messageBox(t("Restore last set"), t("There is no last set to restore."), "information");
    else await applySet(text, `${RecoveryName}.${facts.suffix}`);
  }

  // --- the window's shortcuts, wherever the focus is on the page ---------------
  function shortcuts(event: KeyboardEvent): void {
    if (!section.isConnected || !(event.ctrlKey || event.metaKey) || event.altKey || document.querySelector("dialog[open]")) return;
    const key = event.key.toLowerCase();
    const run = (action: () => void) => {
      event.preventDefault();
      action();
    };
    if (key === "z" && !event.shiftKey) run(() => history.undo());
    else if ((key === "z" && event.shiftKey) || (key === "y" && !event.shiftKey)) run(() => history.redo());
    else if (key === "o" && !event.shiftKey) run(() => openInput.click());
    else if (key === "s") run(() => void (event.shiftKey ? saveAs() : save()));
    else if (key === "v" && event.shiftKey) run(() => void importClipboard());
  }
  document.addEventListener("keydown", shortcuts);

  // A file dropped on the page opens as Open does.
  section.addEventListener("dragover", (event) => {
    if (event.dataTransfer?.types.includes("Files")) event.preventDefault();
  });
  section.addEventListener("drop", (event) => {
    const file = event.dataTransfer?.files[0];
    if (!file) return;
    event.preventDefault();
    void openPath(file);
  });

  // --- start: every slot empty, slot 0 selected, then the strip's texts --------
  showDesigner(shown);
  uTleft.value = "AB";
  tLeft.value = "AB";
  uTright.value = "CD";
  tRight.value = "CD";
  return section;
}

export const lcdcharPage: Page = {
  form: "fCustomCharacter",
  slug: Slug,
  help: Slug,
  title: () => t("LCD Custom character generator"),
  build,
};
