// SPDX-FileCopyrightText: 2026 Talvik Brevant developers
// SPDX-License-Identifier: MIT

// PWM calc: the Timer2 prescaler and PR2 of every match for an oscillator and
// a wanted frequency, and the duty register of each for a duty cycle. The
// oscillator, the frequency and its unit end in CalcPWM, which rewrites every
// column; the duty field and its scroll bar end in CalcDuty, which rewrites
// the duty register and calculated duty columns from the frequency of the
// last CalcPWM.

import "./pwm.css";
import { type Request, type Response, engineCall, fieldNumber } from "../engine";
import { context, type Quantity, quantityLines, quantityText } from "../i18n";
import { CodeBar, codeDevice, reasonText } from "../kit/codebar";
import { frame, h, option, result, resultList, row } from "../kit/dom";
import { EntryField } from "../kit/entry";
import { connectOscillator, oscillatorField } from "../kit/oscillator";
import { tabChain } from "../kit/tab_chain";
import type { Page } from "./page";

const t = context("brevant::pwm::PwmWindow");

// What the engine gives for the columns (web/engine/pwm.cpp).
interface Columns {
  minFrequency: Quantity;
  maxFrequency: Quantity;
  frequencies: Quantity[];
  prescalers: string;
  resolutions: Quantity[];
  maxDutyValues: string;
  dutySteps: string;
  pr2Values: string;
  dutyRegisters: string;
  dutyCycles: string;
  matched: boolean;
  lines: number[];
  prescalerCount: number;
}

// The field texts the last CalcPWM read: its slot table is theirs.
interface Period {
  osc: string;
  frequency: string;
  kHz: boolean;
  device: string;
}

interface Column {
  heading: string;
  name: string;
  tip: string;
}

// A frame of result columns, each a heading (the array Text5, numbered on
// from firstHeading) over a list of one line per matching prescaler.
function columnFrame(caption: string, columns: Column[], firstHeading: number): { box: HTMLFieldSetElement; lists: HTMLTextAreaElement[] } {
  const grid = h("div", { class: "pwm-columns", style: `--columns: ${columns.length}` });
  const lists = columns.map((column, i) => {
    const list = resultList(column.name, column.heading, 3);
    list.id = `${column.name}-list`;
    list.title = column.tip;
    grid.append(h("label", { for: list.id, class: "heading", "data-name": `Text5[${firstHeading + i}]` }, column.heading));
    return list;
  });
  for (const list of lists) grid.append(list);
  return { box: frame(caption, h("div", { class: "table-box" }, grid)), lists };
}

function build(): HTMLElement {
  const tOSC = oscillatorField("tOSC");
  const tFreq = new EntryField("tFreq", "decimal");
  tFreq.input.title = t("The wanted PWM frequency, in Hz or KHz as chosen beside");
  const unitTip = t("The unit of the wanted and the calculated frequencies");
  const units = [option("oHzKhz[0]", "oHzKhz", t("Hz"), unitTip), option("oHzKhz[1]", "oHzKhz", t("KHz"), unitTip)];
  const kHz = units[1].input;

  const tMinFreq = result("tMinFreq");
  tMinFreq.title = t("The lowest PWM frequency: Fosc / (4 × largest prescaler × 256), with PR2 = 255");
  const tMaxFreq = result("tMaxFreq");
  tMaxFreq.title = t("The highest PWM frequency: Fosc / (4 × 2), with PR2 = 1 and prescaler 1:1");
  tMinFreq.id = "tMinFreq-field";
  tMaxFreq.id = "tMaxFreq-field";
  const range = h(
    "div",
    { class: "grid pwm-range" },
    h("label", { for: tMinFreq.id, "data-name": "Text1[0]" }, t("Min :")),
    tMinFreq,
    h("label", { for: tMaxFreq.id, "data-name": "Text1[1]" }, t("Max :")),
    tMaxFreq,
  );

  const tDuty = new EntryField("tDuty", "whole", t("Duty cycle (%)"));
  tDuty.input.maxLength = 3;
  tDuty.input.title = t("The wanted duty cycle in %");
  const scrollduty = h("input", { type: "range", "data-name": "scrollduty", min: 0, max: 100, step: 1, "aria-label": t("Duty cycle (%)") });
  scrollduty.title = t("Moves the duty cycle by one percent");

  const matchFrame = columnFrame(
    t("Possible match"),
    [
      { heading: t("Calc. freq."), name: "tCalc", tip: t("The PWM frequency each prescaler gives: Fosc / (4 × prescaler × (PR2 + 1))") },
      { heading: t("Prescaler"), name: "tPrescaler", tip: t("Each Timer2 prescaler (T2CKPS) that reaches the frequency") },
      { heading: t("Resolution"), name: "tResolution", tip: t("The duty resolution in bits: log2(4 × (PR2 + 1))") },
      { heading: t("Max Duty val."), name: "trMaxPR2", tip: t("The duty register value of a full period: 4 × (PR2 + 1)") },
      { heading: t("Duty step (%)"), name: "trDutyStep", tip: t("One duty step: 100 / (4 × (PR2 + 1)) %") },
    ],
    0,
  );
  const resultFrame = columnFrame(
    t("Results"),
    [
      { heading: t("Prescaler"), name: "tPrescaler2", tip: t("The Timer2 prescaler (T2CKPS) of each match") },
      { heading: t("PR2"), name: "tPR2", tip: t("PR2 = Fosc / (4 × prescaler × frequency) − 1, rounded") },
      { heading: t("Duty register"), name: "tDecimal", tip: t("The 10-bit duty register CCPRxL:CCPxCON<5:4> = duty % × 4 × (PR2 + 1) / 100") },
      { heading: t("Calc. duty"), name: "tCalcDuty", tip: t("The duty cycle the duty register gives: register / (4 × (PR2 + 1)) × 100") },
    ],
    5,
  );
  const [tCalc, tPrescaler, tResolution, trMaxPR2, trDutyStep] = matchFrame.lists;
  const [tPrescaler2, tPR2, tDecimal, tCalcDuty] = resultFrame.lists;
  const allLists = [...matchFrame.lists, ...resultFrame.lists];

  let period: Period = { osc: "", frequency: "", kHz: true, device: "" };
  let lines: number[] = [];

  const columns = (): Columns => engineCall<Columns>("pwmColumns", period, { osc: tOSC.text, duty: tDuty.text });

  // Every column shows a line per prescaler the device has, three at least.
  const fitLists = (count: number) => {
    for (const list of allLists) list.rows = Math.max(count, 3);
  };

  const bar = new CodeBar({
    request: (choice: number): Request => {
      const request: Request = { tool: "pwm", osc: fieldNumber(period.osc), duty: fieldNumber(tDuty.text) };
      request[period.kHz ? "khz" : "hz"] = fieldNumber(period.frequency);
      if (choice >= 0 && choice < lines.length) request.prescaler = lines[choice];
      return request;
    },
    choices: () => lines.map((prescaler) => t("Prescaler 1:%1", prescaler)),
    choiceName: t("Prescaler line"),
    reason: (response: Response) => (response.error?.id === "no-prescaler" ? t("No prescaler line to set up") : reasonText(response)),
    // Another device may have other Timer2 prescalers.
    deviceChanged: () => CalcPWM(),
  });

  function CalcDuty(): void {
    const shown = columns();
    tDecimal.value = shown.dutyRegisters;
    tCalcDuty.value = shown.dutyCycles;
    lines = shown.lines;
    bar.refresh();
  }

  function CalcPWM(): void {
    period = { osc: tOSC.text, frequency: tFreq.text, kHz: kHz.checked, device: codeDevice() };
    const shown = columns();
    tMinFreq.value = quantityText(shown.minFrequency);
    tMaxFreq.value = quantityText(shown.maxFrequency);
    trDutyStep.value = shown.dutySteps;
    trMaxPR2.value = shown.maxDutyValues;
    tPR2.value = shown.pr2Values;
    tResolution.value = quantityLines(shown.resolutions);
    tPrescaler.value = shown.prescalers;
    tPrescaler2.value = shown.prescalers;
    tCalc.value = quantityLines(shown.frequencies);
    fitLists(shown.prescalerCount);
    // The focus goes back to the frequency before the duty controls are
    // disabled, so that it never passes through another field on its way.
    if (!shown.matched) tFreq.input.focus();
    tDuty.input.disabled = !shown.matched;
    scrollduty.disabled = !shown.matched;
    // With no line this empties the duty columns too.
    CalcDuty();
  }

  // The bar and the field move together: a change of the bar's value shows
  // it in the field and recalculates the duty; setting the value it already
  // has does nothing.
  const barMoved = () => {
    tDuty.text = fieldNumber(scrollduty.value);
    CalcDuty();
  };
  const setBar = (position: number) => {
    if (scrollduty.valueAsNumber === position) return;
    scrollduty.value = String(position);
    barMoved();
  };
  scrollduty.addEventListener("input", barMoved);
  // One step for the page keys too, as the window's bar.
  scrollduty.addEventListener("keydown", (event) => {
    if (event.key !== "PageUp" && event.key !== "PageDown") return;
    event.preventDefault();
    const position = Math.min(Math.max(scrollduty.valueAsNumber + (event.key === "PageUp" ? 1 : -1), 0), 100);
    setBar(position);
  });

  // The oscillator's validation, by Enter or by leaving the field, always
  // ends in the frequency field.
  connectOscillator(tOSC, () => {
    CalcPWM();
    tFreq.input.focus();
  });
  tFreq.onValidate(() => {
    const repaired = engineCall<string>("pwmRepairFrequency", tFreq.text);
    if (repaired !== "") tFreq.text = repaired;
    CalcPWM();
  });
  for (const unit of units) unit.input.addEventListener("click", () => CalcPWM());
  // Validating the duty repairs it and moves the bar; Enter also
  // recalculates the duty, leaving the field only repairs it.
  tDuty.onValidate(() => {
    const repair = engineCall<{ text: string; position: number }>("pwmRepairDuty", tDuty.text);
    if (repair.text !== "") tDuty.text = repair.text;
    setBar(repair.position);
    if (document.activeElement === tDuty.input) CalcDuty();
  });
  // Leaving the page (for another window, or for the controls around it)
  // validates the duty too.
  tDuty.input.addEventListener("focusout", (event) => {
    const to = event.relatedTarget as Node | null;
    if (to === null ? !document.hasFocus() : !section.contains(to)) void tDuty.runValidation();
  });

  const section = h(
    "section",
    { "data-form": "fPWM", class: "tool pwm" },
    row(
      frame(t("OSC (MHz)"), tOSC.input),
      frame(t("Frequency"), h("div", { class: "row" }, tFreq.input, h("div", { class: "row", role: "radiogroup" }, units[0].label, units[1].label)), range),
      frame(t("Duty cycle (%)"), h("div", { class: "duty" }, tDuty.input, scrollduty)),
    ),
    matchFrame.box,
    resultFrame.box,
    bar.element,
  );
  bar.follow(section);
  tabChain([
    tOSC.input,
    tFreq.input,
    units[0].input,
    units[1].input,
    tDuty.input,
    scrollduty,
    tMinFreq,
    tMaxFreq,
    tCalc,
    tPrescaler,
    tResolution,
    trMaxPR2,
    trDutyStep,
    tPrescaler2,
    tPR2,
    tDecimal,
    tCalcDuty,
    bar.deviceButton,
    bar.dialectList,
    bar.choiceList,
    bar.copyButton,
  ]);

  // Start-up, in the order the window opens in.
  tOSC.text = "4";
  tFreq.text = "1";
  kHz.checked = true;
  tDuty.input.disabled = true;
  tDuty.text = "50";
  scrollduty.value = "0";
  setBar(engineCall<{ text: string; position: number }>("pwmRepairDuty", tDuty.text).position);
  scrollduty.disabled = true;
  CalcPWM();
  return section;
}

export const pwmPage: Page = {
  form: "fPWM",
  slug: "pwm",
  help: "pwm",
  title: () => t("PWM Calc"),
  build,
};
