// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// Period timer: every Timer2 prescaler and postscaler with the PR2 nearest a
// wanted period or frequency, the smallest error first, and the best line.
// Every change ends in calculate(), which sends the fields' numbers to the
// engine and shows its texts. The code bar sets up the line chosen in its
// list, which follows the line chosen in the table, for the timer chosen
// beside the inputs.

import "./period.css";
import { type Request, type Response, fieldNumber, engineCall, respond } from "../engine";
import { context, quantityText } from "../i18n";
import { CodeBar, codeDevice, reasonText } from "../kit/codebar";
import { frame, h, option, result } from "../kit/dom";
import { EntryField } from "../kit/entry";
import { optionGrid } from "../kit/option_grid";
import { ResultTable } from "../kit/result_table";
import { tabChain } from "../kit/tab_chain";
import { connectOscillator, oscillatorField } from "../kit/oscillator";
import type { Page } from "./page";

const t = context("brevant::period::PeriodTimerWindow");

// The request's key of each unit option, and the timers of the code choice.
const UnitKeys = ["us", "ms", "hz", "khz"];
const Timers = ["2", "4", "6"];

// The lines the table shows at once; a longer list scrolls, and Page Up and
// Page Down move by as many.
const VisibleLines = 12;

interface Match {
  prescaler: number;
  pr2: number;
  postscaler: number;
  exact: boolean;
}

interface Texts {
  wanted_cycles: string;
  prescalers: string[];
  pr2: string[];
  postscalers: string[];
  calc: string[];
  errors: string[];
  best_prescaler: string;
  best_pr2: string;
  best_postscaler: string;
  best_calc: string;
  best_error: string;
}

function build(): HTMLElement {
  let matches: Match[] = [];
  let lastRequest: Request | null = null;

  const tOSC = oscillatorField("tOSC");
  tOSC.input.setAttribute("aria-label", t("OSC (MHz)"));
  const tWanted = new EntryField("tWanted", "decimal", t("Period/Frequency"));
  tWanted.input.title = t("The wanted interrupt period or frequency, in the unit chosen below");
  const unitTip = t("The unit of the wanted period or frequency");
  const oUnit = [t("uSec"), t("mSec"), t("Hz"), t("KHz")].map((caption, i) => option(`oUnit[${i}]`, "oUnit", caption, unitTip));
  const timerTip = t("Which Timer2-type timer the copied code sets up");
  const oTimer = [t("Timer2"), t("Timer4"), t("Timer6")].map((caption, i) => option(`oTimer[${i}]`, "oTimer", caption, timerTip));

  const tWantedCycles = result("tWantedCycles");
  tWantedCycles.id = "tWantedCycles-field";
  tWantedCycles.title = t("The wanted period in instruction cycles: period × Fosc / 4");

  const headings = [t("Prescaler"), t("PR2"), t("Postscaler"), t("Calc"), t("Error %"), ""];
  const matchTable = new ResultTable("tMatches", t("Possible match"), [undefined, undefined, undefined, undefined, undefined, t("exact")], VisibleLines);
  matchTable.table.classList.replace("results", "matches");
  matchTable.box.classList.add("matches-box");
  // The code bar follows the line chosen in the table, when it changes.
  let chosenRow = -1;
  matchTable.onCurrent(() => {
    if (matchTable.current !== chosenRow && matchTable.current >= 0) bar.setChoice(matchTable.current);
    chosenRow = matchTable.current;
  });
  matchTable.table.title = t(
    "Every prescaler and postscaler with the PR2 nearest the wanted period: period = 4 / Fosc × prescaler × (PR2 + 1) × postscaler; the smallest error first",
  );

  const bestCaptions = [t("Prescaler :"), t("PR2 :"), t("Postscaler :"), t("Calc :"), t("Error % :")];
  const bestNames = ["tfPrescaler", "tfPR2", "tfPostscaler", "tfCalc", "tfERR"];
  const bestTips = [
    t("The Timer2 prescaler (T2CKPS) of the best line"),
    t("The period register PR2 of the best line: TMR2 counts 0 .. PR2"),
    t("The postscaler (T2OUTPS) of the best line: matches per interrupt"),
    t("The period or frequency the best line gives"),
    t("The error of the best line in %: (calc − wanted) / wanted × 100, of the period"),
  ];
  const bestGrid = h("div", { class: "grid best-grid" });
  const best = bestNames.map((name, row) => {
    const field = result(name);
    field.id = `${name}-field`;
    field.title = bestTips[row];
    bestGrid.append(h("label", { for: field.id, "data-name": `Text1[${row}]` }, bestCaptions[row]), field);
    return field;
  });

  const unitOn = () => Math.max(
    oUnit.findIndex((u) => u.input.checked),
    0,
  );

  const calculate = () => {
    lastRequest = { tool: "period", osc: fieldNumber(tOSC.text), [UnitKeys[unitOn()]]: fieldNumber(tWanted.text) };
    const response = respond({ ...lastRequest, device: codeDevice() });
    const texts = response.result?.texts as Texts | undefined;
    matches = (response.result?.matches ?? []) as Match[];
    tWantedCycles.value = texts?.wanted_cycles ?? "";
    bar.refresh();
    matchTable.show(
      headings,
      matches.map((m, i) => [
        texts?.prescalers[i] ?? "",
        texts?.pr2[i] ?? "",
        texts?.postscalers[i] ?? "",
        quantityText(response.quantities?.calc?.[i]),
        texts?.errors[i] ?? "",
        m.exact ? t("exact") : "",
      ]),
    );
    const bestTexts = [texts?.best_prescaler, texts?.best_pr2, texts?.best_postscaler, quantityText(response.quantities?.best_calc), texts?.best_error];
    best.forEach((field, i) => (field.value = bestTexts[i] ?? ""));
    bar.refresh();
  };

  const bar = new CodeBar({
    request: (choice) => {
      if (lastRequest === null) return null;
      const timer = Timers[Math.max(oTimer.findIndex((o) => o.input.checked), 0)];
      const line = matches[choice];
      return line === undefined
        ? { ...lastRequest, timer }
        : { ...lastRequest, timer, prescaler: line.prescaler, postscaler: line.postscaler };
    },
    choices: () => matches.map((m) => t("1:%1 × PR2 %2 × 1:%3", m.prescaler, m.pr2, m.postscaler)),
    choiceName: t("Line"),
    reason: (response: Response) => (response.error?.id === "no-line" ? t("No line to set up") : reasonText(response)),
    // Another device may have other Timer2 prescalers.
    deviceChanged: () => calculate(),
  });

  connectOscillator(tOSC, calculate);
  tWanted.onValidate(() => {
    const repaired = engineCall<string>("periodRepairWanted", tWanted.text);
    if (repaired !== "") tWanted.text = repaired;
    calculate();
  });
  oUnit.forEach((u) => u.input.addEventListener("click", calculate));
  optionGrid(
    oUnit.map((u) => u.input),
    2,
  );
  optionGrid(
    oTimer.map((o) => o.input),
    3,
  );

  const section = h(
    "section",
    { "data-form": "fPeriodTimer", class: "tool period" },
    h(
      "div",
      { class: "row period-inputs" },
      frame(t("OSC (MHz)"), tOSC.input),
      frame(
        t("Period/Frequency"),
        h(
          "div",
          { class: "wanted" },
          tWanted.input,
          h("div", { class: "units", role: "radiogroup" }, ...oUnit.map((u) => u.label)),
          h("div", { class: "cycles" }, h("label", { for: tWantedCycles.id, "data-name": "lWantedCycles" }, t("Cycles :")), tWantedCycles),
        ),
      ),
      frame(t("Code for"), h("div", { class: "timers", role: "radiogroup" }, ...oTimer.map((o) => o.label))),
    ),
    h("div", { class: "row period-results" }, frame(t("Possible match"), matchTable.box), frame(t("Best match"), bestGrid)),
    bar.element,
  );
  bar.follow(section);
  // The window's Tab order: the unit, the timer, then the wanted cycles (on
  // the page in the unit's frame) and the table.
  tabChain([
    tOSC.input,
    tWanted.input,
    ...oUnit.map((u) => u.input),
    ...oTimer.map((o) => o.input),
    tWantedCycles,
    matchTable.table,
    ...best,
    bar.deviceButton,
    bar.dialectList,
    bar.choiceList,
    bar.copyButton,
  ]);

  // 1 ms at 4 MHz: the usual tick.
  tOSC.text = "4";
  tWanted.text = "1";
  oUnit[1].input.checked = true;
  oTimer[0].input.checked = true;
  calculate();
  return section;
}

export const periodPage: Page = {
  form: "fPeriodTimer",
  slug: "period-timer",
  help: "period-timer",
  title: () => t("Period timer"),
  build,
};
