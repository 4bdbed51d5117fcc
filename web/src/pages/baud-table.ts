// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Baud table: two panels over the baud table core, as the window has them.
//   "Rate table"      the oscillator and the device; one row per standard rate with a
//                     generator value and an error per mode of the device, the
//                     best mode in bold (none beyond 2 %), errors above 1 % amber and above 2 %
//                     red; copied as tab-separated lines, saved as CSV. A
//                     double-click, Enter or the row menu opens the row's rate
//                     in the USART or EUSART page: #/usart?osc=20&baud=19200.
//   "Crystal finder"  the rates needed and the largest error; the common
//                     clocks that give them all, best first.
// The device is the one the code bars of the other pages generate for; the
// Device… button beside its name chooses it for them all.

import "./baud-table.css";
import { engineCall, fieldNumber } from "../engine";
import { context, trCount } from "../i18n";
import { codeDevice, deviceButton } from "../kit/codebar";
import { copyText } from "../kit/copy";
import { button, checkBox, frame, h, row } from "../kit/dom";
import { EntryField } from "../kit/entry";
import { connectOscillator, oscillatorField } from "../kit/oscillator";
import { ResultTable } from "../kit/result_table";
import type { Page } from "./page";
import type { ErrorLevel } from "./serial_form";

const Context = "brevant::baudtable::BaudTableWindow";
const t = context(Context);

interface TableTexts {
  device: string;
  modes: string[];
  generators: string[];
  lines: string[][];
  best: number[];
  bestBrg16: boolean[];
  named: number[];
  noneWithinLimit: string;
}

interface FinderStart {
  rates: string[];
  ticked: boolean[];
  maxError: string;
}

interface FitTexts {
  error: string;
  mode: string;
  exact: boolean;
}

interface FinderTexts {
  rates: string[];
  maxError: string;
  clocksTried: number;
  device: string;
  maxClock: string;
  crystals: { mhz: string; worstError: string; exact: boolean; fits: FitTexts[] }[];
}

// An error cell takes the amber or red of the serial pages, with the reason as its tooltip.
function flagError(cell: HTMLTableCellElement): void {
  const shown = engineCall<ErrorLevel>("serialErrorLevel", cell.textContent ?? "");
  if (shown.level === "plain") return;
  cell.classList.add(shown.level);
  cell.title = shown.reason;
}

// The legend's two coloured sentences are spans of the window's rich text;
// here they take the classes of the flagged cells, so that they follow the
// light or dark theme. Only the text and those spans are taken over.
function legend(): HTMLElement {
  const text = t(
    'Error up to 1 %: plain. <span style="color:%1">Above 1 % up to 2 %: amber.</span> <span style="color:%2">Above 2 %: red.</span> Receivers tolerate about 2 % in total, and the other end takes its share. Bold: the best mode of the rate; a dash: the rate is out of that mode\'s reach.',
  );
  const parsed = new DOMParser().parseFromString(`<p>${text}</p>`, "text/html").body.firstElementChild;
  const shown = h("p", { "data-name": "lLegend", class: "legend" });
  const colours = ["amber", "red"];
  let span = 0;
  for (const node of parsed?.childNodes ?? []) {
    if (node.nodeType === Node.TEXT_NODE) shown.append(node.textContent ?? "");
    else if (node instanceof Element) shown.append(h("span", { class: colours[span++] ?? "" }, node.textContent ?? ""));
  }
  return shown;
}

// The tab bar over the two panels: a click, or the arrow keys on the bar,
// shows a panel; the chosen tab alone is in the Tab order.
function tabBar(captions: string[], panels: HTMLElement[]): HTMLElement {
  const tabs = captions.map((caption, i) => {
    const tab = h("button", { type: "button", role: "tab", id: `baud-tab-${i}`, "aria-controls": `baud-panel-${i}` }, caption);
    tab.addEventListener("click", () => choose(i));
    return tab;
  });
  const bar = h("div", { role: "tablist", class: "tabs", "data-name": "tabPanels" }, ...tabs);
  const choose = (index: number) => {
    tabs.forEach((tab, i) => {
      tab.setAttribute("aria-selected", String(i === index));
      tab.tabIndex = i === index ? 0 : -1;
      panels[i].hidden = i !== index;
    });
  };
  bar.addEventListener("keydown", (event) => {
    const at = tabs.indexOf(document.activeElement as HTMLButtonElement);
    if (at < 0) return;
    const to = event.key === "ArrowRight" ? at + 1 : event.key === "ArrowLeft" ? at - 1 : event.key === "Home" ? 0 : event.key === "End" ? tabs.length - 1 : -2;
    if (to === -2) return;
    event.preventDefault();
    const next = (to + tabs.length) % tabs.length;
    choose(next);
    tabs[next].focus();
  });
  panels.forEach((panel, i) => {
    panel.id = `baud-panel-${i}`;
    panel.setAttribute("role", "tabpanel");
    panel.setAttribute("aria-labelledby", `baud-tab-${i}`);
  });
  choose(0);
  return bar;
}

function build(): HTMLElement {
  // ---- the rate table ----
  const tOSC = oscillatorField("tOSC", 8);
  const oscFrame = frame(t("OSC (MHz)"), tOSC.input);
  oscFrame.classList.add("osc");
  const lDevice = h("div", { "data-name": "lDevice", class: "device" });
  // The code bars' device choice: a device chosen here is every page's.
  const cmdDevice = deviceButton(() => {
    CalcTable();
    CalcCrystals();
  });
  const hint = h("div", { class: "hint" }, t("Double-click a row, or press Enter on it, to open its rate in the USART or EUSART window."));
  const gRates = new ResultTable("gRates", t("Rate table"));
  const openOne = button("cOpenRow", t("Open in the USART window"), () => openRow(gRates.current));
  const cCopyTable = button("cCopyTable", t("Copy table"), () => void copyText(delimited("\t"), cCopyTable), t("Copy the rate table to the clipboard, one row a line, the cells separated by tabs"));
  const cSaveCsv = button("cSaveCsv", t("Save as CSV..."), () => saveCsv(), t("Save the rate table as a file of comma-separated values"));
  const ratesPanel = h(
    "div",
    { "data-name": "pRates", class: "panel" },
    row(oscFrame, h("div", { class: "about" }, h("div", { class: "row device-row" }, cmdDevice, lDevice), hint)),
    gRates.box,
    legend(),
    row(openOne, h("span", { class: "stretch" }), cCopyTable, cSaveCsv),
  );

  // ---- the crystal finder ----
  const start = engineCall<FinderStart>("baudFinderStart");
  const cRate = start.rates.map((rate, i) => {
    const box = checkBox(`cRate[${i}]`, rate, t("Look for crystals that give %1 baud", rate));
    box.input.checked = start.ticked[i];
    return box;
  });
  const tMaxError = new EntryField("tMaxError", "decimal", t("Largest error (%)"));
  tMaxError.input.maxLength = 8;
  tMaxError.input.title = t("The largest baud rate error in % a crystal may give for every ticked rate");
  const lFound = h("div", { "data-name": "lFound", class: "found", role: "status" });
  // Where the device's maximum leaves clocks out, the line that says so.
  const lMaxClock = h("div", { "data-name": "lMaxClock", class: "max-clock" });
  const gCrystals = new ResultTable("gCrystals", t("Crystal finder"));
  const finderPanel = h(
    "div",
    { "data-name": "pCrystals", class: "panel" },
    frame(t("Rates needed"), h("div", { class: "rates" }, ...cRate.map((box) => box.label))),
    frame(t("Largest error (%)"), h("div", { class: "row" }, tMaxError.input, lFound)),
    lMaxClock,
    gCrystals.box,
  );

  let table: TableTexts = { device: "", modes: [], generators: [], lines: [], best: [], bestBrg16: [], named: [], noneWithinLimit: "" };

  const CalcTable = () => {
    table = engineCall<TableTexts>("baudTableTexts", tOSC.text, codeDevice());
    // The Best text of a row without a best mode within the limit, translated.
    table.lines = table.lines.map((line) => line.map((text, c) => (c + 1 === line.length && text === table.noneWithinLimit ? t("none within 2 %") : text)));
    const device = table.device;
    const count = table.modes.length;
    lDevice.textContent = count === 0 ? t("%1: no USART", device) : count === 2 ? t("%1: BRGH = 0 and 1, no BRG16", device) : t("%1: BRG16 = 0 and 1, BRGH = 0 and 1", device);
    const headers = [t("Baud")];
    table.modes.forEach((mode, m) => headers.push(`${mode}\n${table.generators[m]}`, t("\nError")));
    headers.push(t("Best"));
    gRates.show(headers, table.lines, (cell, r, c, size) => {
      const isMode = c >= 1 && c + 1 < size;
      const mode = Math.floor((c - 1) / 2);
      if (isMode && (c - 1) % 2 === 1) flagError(cell);
      if (isMode && table.named[r] === mode) cell.classList.add("best");
    });
    showOpen();
  };

  const CalcCrystals = () => {
    const found = engineCall<FinderTexts>(
      "baudFinderTexts",
      cRate.map((box) => box.input.checked),
      tMaxError.text,
      codeDevice(),
    );
    lMaxClock.textContent = found.maxClock === "" ? "" : t("Clocks up to %1 MHz only, the %2's maximum. With a PLL, the clock here is the one after the PLL, not the crystal.", found.maxClock, found.device);
    lMaxClock.hidden = found.maxClock === "";
    lFound.textContent = found.rates.length === 0 ? t("Tick the rates you need") : trCount(Context, "%n of %1 clocks give every ticked rate within %2 %", found.crystals.length, found.clocksTried, found.maxError);
    const headers = [t("MHz"), t("Worst error"), ...found.rates];
    const lines = found.crystals.map((crystal) => [
      crystal.mhz,
      crystal.worstError,
      // Each fit in two lines, its error over its mode.
      ...crystal.fits.map((fit) => `${fit.error}${fit.exact ? ` ${t("exact")}` : ""}\n${fit.mode}`),
    ]);
    gCrystals.show(headers, lines, (cell, r, c) => {
      if (c >= 1) flagError(cell);
      const crystal = found.crystals[r];
      if ((c === 1 && crystal.exact) || (c >= 2 && crystal.fits[c - 2].exact)) cell.classList.add("best");
    });
  };

  // The rate table as copied and saved: a heading line, then a line per rate.
  const tableCells = (): string[][] => {
    const headings = [t("Baud")];
    table.modes.forEach((mode, m) => headings.push(`${mode} ${table.generators[m]}`, t("%1 error", mode)));
    headings.push(t("Best"));
    return [headings, ...table.lines];
  };
  const delimited = (separator: string) => engineCall<string>("baudDelimited", tableCells(), separator);

  const saveCsv = () => {
    const file = new Blob([delimited(",")], { type: "text/csv" });
    const link = h("a", { href: URL.createObjectURL(file), download: `baud-table-${tOSC.text}MHz.csv`, class: "offscreen" });
    document.body.append(link);
    link.click();
    link.remove();
    window.setTimeout(() => URL.revokeObjectURL(link.href), 0);
  };

  // A row's rate wants the EUSART page (its best mode has BRG16 = 1) or the
  // USART page, with the oscillator and the rate to type into them.
  const openRow = (r: number) => {
    if (r < 0 || r >= table.lines.length || table.best[r] < 0) return;
    const page = table.bestBrg16[r] ? "eusart" : "usart";
    location.hash = `#/${page}?osc=${encodeURIComponent(tOSC.text)}&baud=${encodeURIComponent(table.lines[r][0])}`;
  };
  const openCaption = (r: number) => (r >= 0 && table.bestBrg16[r] ? t("Open in the EUSART window") : t("Open in the USART window"));
  const showOpen = () => {
    const r = gRates.current;
    openOne.textContent = openCaption(r);
    openOne.disabled = r < 0 || table.best[r] < 0;
  };
  gRates.onCurrent(showOpen);
  gRates.onOpen(openRow);
  gRates.onMenu((r, x, y) => rowMenu(r, x, y));

  const rowMenu = (r: number, x: number, y: number) => {
    const item = h("button", { type: "button", role: "menuitem", disabled: table.best[r] < 0 }, openCaption(r));
    const menu = h("div", { role: "menu", class: "row-menu", "data-name": "mRow" }, item);
    const close = () => {
      menu.remove();
      document.removeEventListener("pointerdown", outside, true);
      gRates.table.focus();
    };
    const outside = (event: Event) => {
      if (!menu.contains(event.target as Node)) close();
    };
    item.addEventListener("click", () => {
      close();
      openRow(r);
    });
    menu.addEventListener("keydown", (event) => {
      if (event.key === "Escape" || event.key === "Tab") {
        event.preventDefault();
        close();
      }
    });
    document.body.append(menu);
    const box = menu.getBoundingClientRect();
    menu.style.left = `${Math.min(x, window.innerWidth - box.width - 4) + window.scrollX}px`;
    menu.style.top = `${Math.min(y, window.innerHeight - box.height - 4) + window.scrollY}px`;
    document.addEventListener("pointerdown", outside, true);
    item.focus();
  };

  connectOscillator(tOSC, CalcTable);
  tMaxError.onValidate(() => {
    tMaxError.text = fieldNumber(tMaxError.text);
    CalcCrystals();
  });
  for (const box of cRate) box.input.addEventListener("click", CalcCrystals);

  const section = h(
    "section",
    { "data-form": "fBaudTable", class: "tool baud-table" },
    tabBar([t("Rate table"), t("Crystal finder")], [ratesPanel, finderPanel]),
    ratesPanel,
    finderPanel,
  );

  tOSC.text = "20";
  tMaxError.text = start.maxError;
  CalcTable();
  CalcCrystals();
  return section;
}

export const baudTablePage: Page = {
  form: "fBaudTable",
  slug: "baud-table",
  help: "baud-table",
  title: () => t("Baud table"),
  build,
};
