// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Timer helper: every prescaler and preload of an 8-bit and a 16-bit timer
// that come close to a wanted interval or frequency, and the best of each.
// Every change ends in calculate(): the engine runs the window's search on
// the fields' texts and gives its list texts; a frequency that moves between
// Hz and KHz comes back as the delay's new text and unit. The code bar sets
// up the 8-bit or the 16-bit best match of the last search.

import "./timer_helper.css";
import { type Request, type Response, engineCall, fieldNumber } from "../engine";
import { context, type Quantity, quantityLines } from "../i18n";
import { CodeBar, codeDevice, reasonText } from "../kit/codebar";
import { frame, h, option, result } from "../kit/dom";
import { EntryField } from "../kit/entry";
import { optionGrid } from "../kit/option_grid";
import { tabChain } from "../kit/tab_chain";
import { connectOscillator, oscillatorField } from "../kit/oscillator";
import { type Repair, ScrollEntry } from "../kit/scroll_entry";
import { listText } from "./timer_common";
import type { Page } from "./page";

const t = context("brevant::timer::TimerHelperWindow");

interface PassShown {
  preloadList: string;
  prescalerList: string;
  calcList: Quantity[];
  errList: string;
  bestPreload: string;
  bestPrescaler: string;
  bestErr: string;
}

interface SearchShown {
  delayText: string;
  unit: number;
  matches16: number;
  bits8: PassShown;
  bits16: PassShown;
}

// The request's key of each unit option.
const UnitKeys = ["us", "ms", "hz", "khz"];

interface Columns {
  lists: HTMLElement[]; // preload, prescaler, calc, error
  best: HTMLInputElement[]; // preload, prescaler, error
}

function resultsFrame(index: number, caption: string, bits: string): { element: HTMLFieldSetElement; columns: Columns } {
  const timer = bits === "8" ? "TMR0" : "TMR1";
  const headings = [
    [t("Preload"), `Text4[${index}]`, `tPreload${bits}`, t("The preload of each prescaler that comes close: the value written to %1", timer)],
    [t("Prescaler"), `lprescaler[${index}]`, `tPrescaler${bits}`, t("The prescaler of each match")],
    [t("Calc"), `lcalc16[${index}]`, `tCalc${bits}`, t("The interval each match gives: 4 / Fosc × prescaler × (overflow − preload) + reload cycles")],
    [t("Error %"), `Text5[${index}]`, `tERR${bits}`, t("The error of each match: |wanted − calc| / calc × 100")],
  ];
  const grid = h("div", { class: "match-lists" });
  const lists = headings.map(([heading, headingName, listName, tip]) => {
    // A column of lines, as wide as its longest; up to nine prescalers can
    // be accepted, and the column keeps room for nine lines.
    const list = h("div", { class: "list", "data-name": listName, "aria-label": heading, title: tip });
    grid.append(h("span", { class: "heading", "data-name": headingName }, heading));
    return list;
  });
  grid.append(...lists);

  const bestCaptions = [t("Preload :"), t("Prescaler :"), t("Error % :")];
  const bestNames = [`tfPreload${bits}`, `tfPrescaler${bits}`, `tfERR${bits}`];
  const bestTips = [
    t("The preload of the match with the smallest error: the value written to %1", timer),
    t("The prescaler of the match with the smallest error"),
    t("The smallest error in %: |wanted − calc| / calc × 100"),
  ];
  const bestGrid = h("div", { class: "grid best-grid" });
  const best = bestNames.map((name, row) => {
    const field = result(name);
    field.id = `${name}-field`;
    field.title = bestTips[row];
    field.tabIndex = -1;
    bestGrid.append(h("label", { for: field.id, "data-name": `Text1[${index * 3 + row}]` }, bestCaptions[row]), field);
    return field;
  });
  const element = frame(caption, h("div", { class: "pass" }, h("div", { class: "table-box lists-box" }, grid), frame(t("Best match"), bestGrid)));
  return { element, columns: { lists, best } };
}

function showPass(columns: Columns, pass: PassShown): void {
  const lists = [listText(pass.preloadList), listText(pass.prescalerList), quantityLines(pass.calcList), listText(pass.errList)];
  columns.lists.forEach((list, i) => (list.textContent = lists[i]));
  const best = [pass.bestPreload, pass.bestPrescaler, pass.bestErr];
  columns.best.forEach((field, i) => (field.value = best[i]));
}

function build(): HTMLElement {
  // The 16-bit matches of the last search: the reload field searches again
  // only if there were some.
  let matchCount = 0;
  let lastRequest: Request | null = null;

  const tOSC = oscillatorField("tOSC");
  tOSC.input.setAttribute("aria-label", t("OSC(MHz)"));
  const tReload = new EntryField("tReload", "whole", t("Reload (instr. cycle)"));
  tReload.input.maxLength = 2;
  tReload.input.title = t("The instruction cycles the interrupt routine spends before it reloads the timer");
  const tDelay = new EntryField("tDelay", "decimal", t("Interrupt/Frequency"));
  tDelay.input.title = t("The wanted interrupt interval or frequency, in the unit chosen below");
  const unitTip = t("The unit of the wanted interval or frequency");
  const units = [t("uSec"), t("mSec"), t("Hz"), t("KHz")].map((caption, i) => option(`omSecuSec[${i}]`, "omSecuSec", caption, unitTip));

  const pass8 = resultsFrame(0, t("8 Bit timer results"), "8");
  const pass16 = resultsFrame(1, t("16 Bit timer results"), "16");

  const unitOn = () => Math.max(
    units.findIndex((u) => u.input.checked),
    0,
  );

  const calculate = () => {
    const shown = engineCall<SearchShown>("timerHelperShown", tOSC.text, tReload.text, tDelay.text, unitOn(), codeDevice());
    matchCount = shown.matches16;
    // The search ran on the moved frequency already: the new unit is only
    // shown, its click would search once more for the same result.
    if (shown.delayText !== "") {
      tDelay.text = shown.delayText;
      units[shown.unit].input.checked = true;
    }
    lastRequest = {
      tool: "timer-helper",
      osc: fieldNumber(tOSC.text),
      reload: fieldNumber(tReload.text),
      [UnitKeys[shown.unit]]: fieldNumber(tDelay.text),
    };
    showPass(pass8.columns, shown.bits8);
    showPass(pass16.columns, shown.bits16);
    bar.refresh();
  };

  const reload = new ScrollEntry("HScroll1", tReload, {
    repair: (text) => engineCall<Repair>("timerHelperRepairReload", text),
    textAt: (position) => String(position),
    changed: calculate,
    // Without a 16-bit match another search would show nothing new: the
    // focus goes to the wanted interval instead.
    validated: () => {
      if (matchCount > 0) calculate();
      else tDelay.input.focus();
    },
  });
  reload.bar.title = t("Moves the reload cycles by one");
  reload.bar.setAttribute("aria-label", t("Reload (instr. cycle)"));

  const bar = new CodeBar({
    request: (choice) => (lastRequest === null ? null : { ...lastRequest, timer: choice === 0 ? "8" : "16" }),
    choices: () => [t("8-bit best match"), t("16-bit best match")],
    choiceName: t("Best match"),
    reason: (response: Response) => {
      if (response.error?.id === "no-match")
        return response.error.args[0] === "8" ? t("No 8-bit match to set up") : t("No 16-bit match to set up");
      return reasonText(response);
    },
    deviceChanged: () => calculate(),
  });

  connectOscillator(tOSC, calculate);
  tDelay.onValidate(() => {
    const repaired = engineCall<string>("timerHelperRepairDelay", tDelay.text);
    if (repaired !== "") tDelay.text = repaired;
    calculate();
  });
  units.forEach((u) => u.input.addEventListener("click", calculate));
  optionGrid(
    units.map((u) => u.input),
    2,
  );

  const section = h(
    "section",
    { "data-form": "fTimerHelper", class: "tool timer-helper" },
    h(
      "div",
      { class: "row helper-inputs" },
      frame(t("OSC(MHz)"), tOSC.input),
      frame(t("Reload (instr. cycle)"), h("div", { class: "scrolled" }, tReload.input, reload.bar)),
      frame(t("Interrupt/Frequency"), h("div", { class: "scrolled" }, tDelay.input, h("div", { class: "units", role: "radiogroup" }, ...units.map((u) => u.label)))),
    ),
    pass8.element,
    pass16.element,
    bar.element,
  );
  bar.follow(section);
  tabChain([
    tOSC.input,
    tReload.input,
    reload.bar,
    tDelay.input,
    ...units.map((u) => u.input),
    bar.deviceButton,
    bar.dialectList,
    bar.choiceList,
    bar.copyButton,
  ]);

  // The scroll bar's first move writes "7" over the "1" and searches; the
  // limit of 15 comes after it.
  tOSC.text = "4";
  tReload.text = "1";
  tDelay.text = "10";
  units[0].input.checked = true;
  reload.setRange(1, 99);
  reload.setValue(7);
  reload.setRange(1, 15);
  calculate();
  return section;
}

export const timerHelperPage: Page = {
  form: "fTimerHelper",
  slug: "timer-helper",
  help: "timer-helper",
  title: () => t("Timer helper"),
  build,
};
